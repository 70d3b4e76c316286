// A link record between two persons, for the tests and benchmarks that lay out a tree by hand.
#pragma once

#include "storage/ClsKoppelingRecord.h"

namespace nsKoppelingrecord {
// The link under `persoon` to `ander` in the role `rol`, of the link kind and in the relation given.
inline ClsKoppelingRecord link(quint32 persoon, quint32 ander, qint16 rol, qint32 soort = 0,
                               quint32 relatieId = 0) {
    ClsKoppelingRecord k;
    k.persoon = persoon;
    k.anderePersoon = ander;
    k.KoppelingRol = rol;
    k.Koppelingsoort = soort;
    k.relatieId = relatieId;
    return k;
}
} // namespace nsKoppelingrecord

// The small tree the writer's tests export: a person for each branch of the INDI record and a family
// for each form of the FAM record, with fixed ids, plus the settings and the export itself.
#pragma once

#include "../support/ClsTestStamboom.h"

#include <QByteArray>
#include <QString>

namespace nsGedcomExportBoom {
// Fixed relation ids of the families.
constexpr quint32 huwelijk = 101, gescheiden = 102, samenwonend = 103;
// The preferences as a fresh install has them (PreferencesGedcom, PreferencesUser empty), the
// template test mode on, no reference person and no media folder.
void standaardInstellingen();
// Fills the empty tree; returns the number of persons made.
quint32 vul(ClsTestStamboom &boom);
// Exports every listed person of the tree into a file (named below its folder) and returns the file's bytes.
QByteArray exporteer(ClsTestStamboom &boom, const QString &naam = u"export.ged"_qs);
} // namespace nsGedcomExportBoom

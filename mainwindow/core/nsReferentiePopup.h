// Which persons the status bar's popup offers: the reference person, then the persons of the
// forward and back histories, most recent first.
#pragma once

#include "mainwindow/core/ClsNavigatiegeschiedenis.h"

#include <QtGlobal>
#include <functional>
#include <vector>

namespace nsReferentiePopup {

// The most candidates of the histories looked at, whether or not they give an item.
constexpr size_t maxKandidaten = 25;

// The persons of the popup in order. `bestaat` tells whether a person can be shown (found and not
// withheld). The reference person (0: none) comes first when it exists; of the candidates (forward
// history newest first, then the back history newest first) the first 25 are looked at, each that is
// the reference person or already offered passed over.
std::vector<quint32> personen(quint32 referentie, const ClsNavigatiegeschiedenis &geschiedenis,
                              const std::function<bool(quint32)> &bestaat);

} // namespace nsReferentiePopup

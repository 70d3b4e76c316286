// The register of open person lists.
#include "windows/ui/ClsPersonenlijsten.h"

#include "windows/ui/TCmpPersonenlijst.h"

namespace {
// Keeps the set of open person lists and passes a change of column layout on to them. The set is
// made at first use and does not own its pointers, so a list must be taken out before it is
// destroyed.
std::set<TCmpPersonenlijst *> &register_() {
    static std::set<TCmpPersonenlijst *> lijsten;
    return lijsten;
}
} // namespace

void ClsPersonenlijsten::voegToe(TCmpPersonenlijst *lijst) {
    register_().insert(lijst);
}

void ClsPersonenlijsten::verwijder(TCmpPersonenlijst *lijst) {
    register_().erase(lijst);
}

const std::set<TCmpPersonenlijst *> &ClsPersonenlijsten::alle() {
    return register_();
}

void ClsPersonenlijsten::pasKolommenAan(TCmpPersonenlijst *behalve) {
    // The set must not change during this loop, so neemIndelingOver may not open or close lists.
    for (TCmpPersonenlijst *lijst : register_())
        if (lijst != behalve)
            lijst->neemIndelingOver();
}

// The main window's side of the template self-test's window snapshots.
#include "mainwindow/nsHoofdvensterZelftest.h"

#include "genealogy/ClsLevensloop.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/ClsVerwantenverzameling.h"
#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/ClsTabvullers.h"
#include "mainwindow/TFrmPersoon.h"
#include "settings/nsEigenschappen.h"
#include "templates/nsSjabloonZelftest.h"

namespace {
// Lets the template self-test use the main window's relatives display through two global
// callbacks. One stops the running computation and hands out the current person; the other shows
// the test's relatives and returns what the display made of them. Both keep a reference to the
// window, so verwijder has to empty them before the window goes.
ClsTabvullers *tabvullers(TFrmPersoon &hoofdvenster) {
    auto *venster = dynamic_cast<ClsPersoonvenster *>(hoofdvenster.weergave());
    return venster ? &venster->tabvullers() : nullptr;
}
} // namespace

namespace nsHoofdvensterZelftest {

void installeer(TFrmPersoon &venster) {
    nsSjabloonZelftest::bereidVerwantenVoor = [&venster](ClsPersoon &persoon, qint32 &generaties) {
        ClsTabvullers *t = tabvullers(venster);
        if (!t || !huidigPersoonModel)
            return false;
        t->berekening().houder.stop(false);
        persoon = huidigPersoonModel->persoon;
        generaties = nsEigenschappen::maxVerwantschapsgraad;
        // A person without a record id counts as no person, although both output arguments are
        // filled by then.
        return persoon.recordId() != 0;
    };
    nsSjabloonZelftest::toonVerwanten = [&venster](ClsVerwantenverzameling &verwanten, std::vector<ClsLevensloop> &levensloop) {
        ClsTabvullers *t = tabvullers(venster);
        if (!t)
            return;
        ClsVerwantenverzameling &eigen = t->berekening().verwanten;
        eigen = verwanten;
        t->toonVerwanten();
        // Copied back after the showing, so that the caller also gets what the showing changed in
        // the window's own collection.
        verwanten = eigen;
        levensloop.clear();
        // Without a current person the caller gets an empty list, not its old one; otherwise it
        // gets copies of the rows.
        if (huidigPersoonModel)
            for (const auto &rij : huidigPersoonModel->levensloop)
                levensloop.push_back(*rij);
    };
}

void verwijder() {
    nsSjabloonZelftest::bereidVerwantenVoor = nullptr;
    nsSjabloonZelftest::toonVerwanten = nullptr;
}

} // namespace nsHoofdvensterZelftest

// The GEDCOM items of the main window: they reach the dialogs with the keys held, and an import into
// a new tree ends with that tree open in the window; the cursors that tell of a popup menu.
#include "HoofdvensterFixture.h"

#include "../gedcom/ImportRunProef.h"

#include "gedcom/ui/TDlgGedcomExport.h"
#include "gedcom/ui/TDlgGedcomImport.h"
#include "gedcom/ui/nsGedcomVensters.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/nsToetsstatus.h"
#include "support/GetoondVenster.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <QPushButton>

namespace {
// Installs the real GEDCOM dialogs behind the window's hooks for each test and removes them
// afterwards. The key source is reset as well, because a test may have replaced it and it would
// otherwise stay in force for later tests.
class GedcomOpdrachten : public Hoofdvenster {
protected:
    GedcomOpdrachten() { nsGedcomVensters::installeer(); }
    ~GedcomOpdrachten() override {
        nsGedcomVensters::verwijder();
        nsToetsstatus::zetBron({});
    }
    QAction *item(const char *naam) { return venster.findChild<QAction *>(naam); }
};
} // namespace

TEST_F(GedcomOpdrachten, ImportNaarEenNieuweStamboomLaatDieOpenInHetVenster) {
    venster.openStamboom(maakBoom("Oud.kwst"), false);
    ASSERT_TRUE(venster.stamboom());
    const QString gedcom = nsImportRunProef::schrijfGedcom(map.pad("Jansen.ged"), 3);
    bool gezien = false;
    // The handler is registered before the item is triggered, because it has to operate the dialog
    // while the trigger is still waiting for it.
    bijTonen<TDlgGedcomImport>(&venster, [&](TDlgGedcomImport &dialoog) {
        TDlgGedcomImport *d = &dialoog;
        gezien = true;
        EXPECT_FALSE(venster.isEnabled());
        EXPECT_TRUE(d->isEnabled()); // the disabled window leaves its dialog usable
        EXPECT_TRUE(nsKwendel::bezigMetVullen);
        d->Import->setText(gedcom);
        // The name is given without an extension; the import adds it, so "Nieuw" ends up as
        // "Nieuw.kwst".
        d->Output->setText(map.pad("Nieuw"));
        d->ButImport->click();
        // The same button cancels the dialog when no import has run, as the next test uses it, so
        // the run must be over before it is clicked.
        nsImportRunProef::wachtOpEinde(d->run());
        d->butOK->click();
    });
    item("MenuBestandGedcomImport")->trigger();
    ASSERT_TRUE(gezien);
    const QString pad = map.pad("Nieuw.kwst");
    ClsDatabase *db = venster.stamboom();
    ASSERT_NE(db, nullptr);
    // The window and the global pointer to the active database must refer to the same new tree,
    // not to the one that was open before.
    EXPECT_EQ(db, actieveDatabase.load());
    EXPECT_EQ(db->stamboompad, pad);
    ASSERT_EQ(db->personenlijst.aantal(), 3u);
    ASSERT_NE(huidigPersoonModel, nullptr);
    // The first person in the list becomes the current one after an import.
    EXPECT_EQ(huidigPersoonModel->persoonId, db->personenlijst[0]->record.id);
    // The imported tree opens marked as changed, although its file has only just been made.
    EXPECT_TRUE(db->isGewijzigd());
    EXPECT_TRUE(venster.windowTitle().endsWith(pad));
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory.front(), pad);
    EXPECT_TRUE(venster.isEnabled());
    EXPECT_FALSE(nsKwendel::bezigMetVullen);
    EXPECT_TRUE(QFile::exists(map.pad("Oud.kwst")));
}

TEST_F(GedcomOpdrachten, AnnuleerLaatDeOpenStamboomStaan) {
    venster.openStamboom(maakBoom("Oud.kwst"), false);
    ClsDatabase *voor = venster.stamboom();
    bijTonen<TDlgGedcomImport>(&venster, [](TDlgGedcomImport &d) { d.butOK->click(); }); // "Annuleer"
    // An empty result is how a cancelled import is reported. The tree is compared by pointer, so
    // replacing it with another object would show.
    EXPECT_TRUE(venster.importeerGedcom().isEmpty());
    EXPECT_EQ(venster.stamboom(), voor);
    EXPECT_TRUE(venster.isEnabled());
    EXPECT_FALSE(nsKwendel::bezigMetVullen);
}

TEST_F(GedcomOpdrachten, ExportitemGeeftDeToetsenDoorEnBereiktDeDialoog) {
    const struct {
        bool shift, ctrl;
    } gevallen[] = {{false, false}, {true, false}, {true, true}, {false, true}};
    for (const auto &g : gevallen) {
        nsToetsstatus::zetBron([g] { return nsToetsstatus::Toetsen{g.shift, g.ctrl, false}; });
        IGedcomHoofdvenster *gekregen = nullptr;
        // Both flags start as the opposite of what is expected. For Shift alone they begin as
        // false and true, so a hook that is never called cannot pass by accident.
        bool shift = !g.shift, ctrl = !g.ctrl;
        // This replaces the installed hook and refers to variables of this loop pass, so it must
        // not be called after the loop.
        nsGenealogieHaken::exporteerGedcom = [&](IGedcomHoofdvenster &h, bool s, bool c) {
            gekregen = &h;
            shift = s;
            ctrl = c;
        };
        item("MenuBestandExportGedcom")->trigger();
        EXPECT_EQ(gekregen, &venster);
        EXPECT_EQ(shift, g.shift);
        EXPECT_EQ(ctrl, g.ctrl);
    }
    // The last case left Ctrl reported as held, which would otherwise be passed on to the real
    // export below.
    nsToetsstatus::zetBron({});
    // Installing again puts the real export dialog back in place of the recording hook.
    nsGedcomVensters::installeer();
    venster.openStamboom(maakBoom("Oud.kwst"), false);
    bool getoond = false;
    bijTonen<TDlgGedcomExport>(&venster, [&](TDlgGedcomExport &d) {
        getoond = true;
        d.butAnnuleer->click();
    });
    // This is a different item from the one in the loop; both have to lead to the export.
    item("ActBestandGedcomExport")->trigger();
    EXPECT_TRUE(getoond);
}

TEST_F(GedcomOpdrachten, CursorsVolgenDeHintinstelling) {
    QWidget *knop = venster.findChild<QWidget *>("ButOpen");
    ASSERT_NE(knop, nullptr);
    nsInstellingen::PreferencesScreenMain::ShowHint = true;
    // Changing the setting does nothing to the widgets by itself; the cursors and hints follow
    // when this is called, so it is repeated after the second change.
    venster.zetCursorsEnHints();
    EXPECT_EQ(knop->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(venster.findChild<QWidget *>("pagTabPersoon")->toolTip().isEmpty());
    nsInstellingen::PreferencesScreenMain::ShowHint = false;
    venster.zetCursorsEnHints();
    EXPECT_EQ(knop->cursor().shape(), Qt::ArrowCursor);
}

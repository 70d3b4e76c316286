// The main window's commands as the started program has them: each action and menu item of the
// command tables with its caption, hint, key and tool button. The commands of the windows still
// to come (reports, backups and file repair, the tree finder, search, groups, the report wizard,
// the template debugger, text-table maintenance) are not in it yet.
#include "ClsTestStart.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "mainwindow/TFrmPersoon.h"
#include "support/QStringAfdruk.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
struct Rij {
    const char *naam;     // the action or menu item
    const char *tekst;    // its caption
    const char *hint;     // its hint, or nullptr when the table gives none
    QKeySequence toets;   // its key, or none; carried by its menu item where it has one
    const char *knop;     // the tool button that serves it, or nullptr
    const char *menuitem; // the menu item of another name that serves it, or nullptr
};

const Rij rijen[] = {
    {"ActBestandOpen", "Open...", "Open stamboom...", QKeySequence(Qt::CTRL | Qt::Key_O), "ButOpen", nullptr},
    {"ActBestandSave", "Opslaan", nullptr, QKeySequence(Qt::CTRL | Qt::Key_S), "butBestandBewaren", nullptr},
    {"menuBestandSluiten", "Sluiten", nullptr, {}, nullptr, nullptr},
    {"ActBestandAfsluiten", "Afsluiten", "Programma afsluiten", QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr, nullptr},
    {"ActBestandInstellingen", "Instellingen...", nullptr, QKeySequence(Qt::CTRL | Qt::Key_I), "ButInstellingen",
     "MenuBestandInstellingen"},
    {"ActVensterPersonenlijst", "Personenlijst...", nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), "ButIndex",
     nullptr},
    {"ActVensterKalender", "Kalender...", nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), "Butkalender",
     nullptr},
    {"ActVensterMateriaal", "Materiaal...", nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), "ButMateriaal",
     "MitMateriaal"},
    {"MenuExtraNotities", "Aantekeningen...", nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), nullptr, nullptr},
    {"ActVensterVerwantschap", "Verwantschap...", nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
     "ButVerwantschap", nullptr},
    {"ActVensterVenster", "Vensters...", nullptr, {}, nullptr, nullptr},
    {"ActVensterSamenvatting", "Samenvatting...", nullptr, QKeySequence(Qt::CTRL | Qt::Key_K), nullptr,
     "MenuVensterSamenvatting"},
    {"MenuStamboomControleer", "Controleer gegevens... ", nullptr, {}, nullptr, nullptr},
    {"MenuPersoonControleer", "Controleer gegevens", nullptr, {}, nullptr, nullptr},
    {"ActBestandGedcomImport", "Importeer GEDCOM...", nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), nullptr,
     "MenuBestandGedcomImport"},
    {"ActBestandGedcomExport", "GEDCOM...", nullptr, {}, nullptr, "MenuBestandExportGedcom"},
    {"MenuSTamboomTussenvoegselsConverteren", "Tussenvoegsels converteren...", nullptr, {}, nullptr, nullptr},
    {"ActInformatie", "Informatie...", nullptr, {}, nullptr, "MenuHelpInformatie"},
    {"MitPrivacyFilter", "Algemeen privacyfilter uitzetten", nullptr, {}, nullptr, nullptr},
    {"MenuHelpOnlineSupport", "Online Support...", nullptr, {}, nullptr, nullptr},
    {"ActPersoonNieuw", "Nieuw... ", nullptr, QKeySequence(Qt::CTRL | Qt::Key_N), "ButNieuwPersoon", nullptr},
    {"ActPersoonReferentieSet", "Maak referentiepersoon", nullptr, QKeySequence(Qt::CTRL | Qt::Key_R), nullptr, nullptr},
    {"ActReferentieOpheffen", "Referentie opheffen", nullptr, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), nullptr,
     nullptr},
    {"ActGotoReferentie", "Referentie", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Home), "ButHome", nullptr},
    {"ActGotoVorigePersoon", "Vorige persoon in personenlijst", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Up), nullptr,
     nullptr},
    {"ActGotoVolgendePersoon", "Volgende persoon in personenlijst", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Down),
     nullptr, nullptr},
};
} // namespace

TEST(Actietabel, DeCommandosVanHetHoofdvensterVolgenDeTabellen) {
    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    bool gestart = false;
    nsProgrammastart::hoofdroutine(std::nullopt, [&] {
        gestart = true;
        for (const Rij &r : rijen) {
            SCOPED_TRACE(r.naam);
            const auto *a = FrmPersoon->findChild<QAction *>(QString::fromLatin1(r.naam));
            EXPECT_NE(a, nullptr);
            if (!a)
                continue;
            EXPECT_EQ(a->text(), QString::fromUtf8(r.tekst));
            if (r.hint)
                EXPECT_EQ(a->toolTip(), QString::fromUtf8(r.hint));
            // One action per key: the item that shows the key in the menu runs it.
            const QAction *item =
                r.menuitem ? FrmPersoon->findChild<QAction *>(QString::fromLatin1(r.menuitem)) : nullptr;
            if (!r.toets.isEmpty())
                EXPECT_EQ((item ? item : a)->shortcut(), r.toets);
            if (item)
                EXPECT_TRUE(a->shortcut().isEmpty()) << r.menuitem << " carries the key";
            if (r.knop) {
                const auto *knop = FrmPersoon->findChild<QToolButton *>(QString::fromLatin1(r.knop));
                EXPECT_NE(knop, nullptr) << r.knop;
                if (knop)
                    EXPECT_EQ(knop->defaultAction(), a) << r.knop;
            }
            if (r.menuitem) {
                EXPECT_NE(item, nullptr) << r.menuitem;
                if (item)
                    EXPECT_FALSE(item->associatedObjects().isEmpty()) << r.menuitem << " is in a menu";
            }
        }
    });
    EXPECT_TRUE(gestart);
}

TEST(Actietabel, InstellingenOpentDeInstellingendialoog) {
    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    QString getoond;
    nsProgrammastart::hoofdroutine(std::nullopt, [&] {
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == u"DlgInstellingen") {
                    getoond = w->objectName();
                    w->close(); // Annuleer
                }
        });
        FrmPersoon->findChild<QAction *>("MenuBestandInstellingen")->trigger();
    });
    EXPECT_EQ(getoond, "DlgInstellingen");
}

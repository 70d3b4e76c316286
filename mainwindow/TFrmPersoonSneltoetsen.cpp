// The keys that the main window's actions and menu items carry, as one table. Qt fires no key that
// two items share, so each shared key is given to the item the menu would have taken first, and a
// command shown by a menu item of its own gives its key to that item (TFrmPersoon::staatVoor).
#include "mainwindow/TFrmPersoon.h"

#include "foundation/ui/nsKinderenOpNaam.h"

#include <QAction>
#include <QKeySequence>

namespace {
enum class eSoort {
    Toets,  // the item's own key
    Tekst,  // shown beside the item only: the window's key handling takes the key itself
};
struct Sneltoets {
    const char *item;
    QKeyCombination toets;
    eSoort soort = eSoort::Toets;
};

constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers shiftAlt = Qt::ShiftModifier | Qt::AltModifier;

// The Edit items carry their own keys where they are made. Left/Right and Ctrl+Left/Right of the
// person window's navigation items are switched by the person window. F1 stays with the window's
// context help, F2 and F3 with its biological father and mother.
const Sneltoets sneltoetsen[] = {
    {"ActPersoonNieuw", QKeyCombination(ctrl, Qt::Key_N)},
    {"ActBestandOpen", QKeyCombination(ctrl, Qt::Key_O)},
    {"ActBestandSave", QKeyCombination(ctrl, Qt::Key_S)},
    {"ActBestandVeiligheidskopie", QKeyCombination(ctrl, Qt::Key_B)},
    {"ActBestandInstellingen", QKeyCombination(ctrl, Qt::Key_I)},
    {"ActBestandAfsluiten", QKeyCombination(ctrl, Qt::Key_Q)},
    // Shared with the export action; the menu's import item wins.
    {"ActBestandGedcomImport", QKeyCombination(ctrlShift, Qt::Key_I)},
    {"ActBestandSjabloonExport", QKeyCombination(ctrlShift, Qt::Key_H)},
    {"ActPersoonReferentieSet", QKeyCombination(ctrl, Qt::Key_R)},
    {"ActReferentieOpheffen", QKeyCombination(ctrlAlt, Qt::Key_R)},
    {"ActGotoReferentie", QKeyCombination(ctrl, Qt::Key_Home)},
    {"ActGotoVorigePersoon", QKeyCombination(ctrl, Qt::Key_Up)},
    {"ActGotoVolgendePersoon", QKeyCombination(ctrl, Qt::Key_Down)},
    {"ActGotoVader", QKeyCombination(Qt::Key_F2), eSoort::Tekst},
    {"ActGotoMoeder", QKeyCombination(Qt::Key_F3), eSoort::Tekst},
    // The Overzichten menu's own items for the same three reports carry the keys.
    {"ActOvzKSTekst", QKeyCombination(Qt::AltModifier, Qt::Key_F1)},
    {"ActOvzPRS", QKeyCombination(Qt::AltModifier, Qt::Key_F2)},
    {"ActOvzGENTekst", QKeyCombination(Qt::AltModifier, Qt::Key_F3)},
    {"ActVensterSamenvatting", QKeyCombination(ctrl, Qt::Key_K)},
    {"ActStamboomZoeken", QKeyCombination(ctrl, Qt::Key_F)},
    {"ActVensterPersonenlijst", QKeyCombination(ctrlShift, Qt::Key_P)},
    {"ActVensterKalender", QKeyCombination(ctrlShift, Qt::Key_K)},
    {"ActVensterGroep", QKeyCombination(ctrlShift, Qt::Key_G)},
    {"ActVensterRapporten", QKeyCombination(ctrlShift, Qt::Key_R)},
    {"ActVensterMateriaal", QKeyCombination(ctrlShift, Qt::Key_M)},
    // Shared with "Vensters...", whose menu item carries F9.
    {"ActVensterVerwantschap", QKeyCombination(ctrlShift, Qt::Key_V)},
    {"ActVenserWizard", QKeyCombination(ctrlShift, Qt::Key_W)},
    {"ActVensterStandaardInstelling", QKeyCombination(Qt::Key_F11)},
    {"ActVensterStandaardInstellingAlleVensters", QKeyCombination(Qt::ShiftModifier, Qt::Key_F11)},
    {"ActVensterStandaardInstellingHuidigVenster", QKeyCombination(ctrl, Qt::Key_F11)},

    {"MenuBestandExportGedcom", QKeyCombination(ctrlShift, Qt::Key_E)},
    {"MenuExtraNotities", QKeyCombination(ctrlShift, Qt::Key_A)},
    {"MitDebugvenster", QKeyCombination(ctrlShift, Qt::Key_D)},
    {"Venster1", QKeyCombination(Qt::Key_F9)},
    {"ActVensterVenster", QKeyCombination(Qt::Key_F9)},
    {"MitToonLeeftijdoverzicht", QKeyCombination(shiftAlt, Qt::Key_L)},
    {"MitToonMateriaal", QKeyCombination(shiftAlt, Qt::Key_M)},
    {"MitToonNotitie", QKeyCombination(shiftAlt, Qt::Key_N)},
    {"MenuPersoonMaakTab", QKeyCombination(ctrl, Qt::Key_T)},
    {"MenuPersoonVerwijderTabNiet", QKeyCombination(ctrlAlt, Qt::Key_V)},
    {"MenuPersoonBewerkTab", QKeyCombination(ctrlAlt, Qt::Key_B)},
    {"MenuPersoonVerwijderTab", QKeyCombination(ctrlAlt, Qt::Key_T)},
    {"MenuPersoonControleer", QKeyCombination(ctrlAlt, Qt::Key_C)},
    {"MenuPersoonOnlineZoekresultaat", QKeyCombination(ctrlAlt, Qt::Key_F)},
    {"MenuVensterGanaarVader", QKeyCombination(Qt::Key_F2), eSoort::Tekst},
    {"MenuVensterGanaarMoeder", QKeyCombination(Qt::Key_F3), eSoort::Tekst},
    {"Huidigeveld1", QKeyCombination(ctrlShift, Qt::Key_O)},
    {"MenuStamboomControleer", QKeyCombination(ctrlShift, Qt::Key_C)},
    {"MenuStamboomIntegriteit", QKeyCombination(ctrlShift, Qt::Key_S)},
    {"MenuStamboomReparatie", QKeyCombination(ctrlShift, Qt::Key_T)},
    {"Eigenschappen1", QKeyCombination(ctrl, Qt::Key_E)},
    {"MitPrivacyFilter", QKeyCombination(shiftAlt, Qt::Key_P)},
    {"mitAutoComplete", QKeyCombination(shiftAlt, Qt::Key_A)},
    {"mitReadOnly", QKeyCombination(shiftAlt, Qt::Key_R)},
};

// "Vorige/Volgende persoon in venster" keep Ctrl+Left and Ctrl+Right on the frame's actions
// while the person window has no items of its own for them.
const Sneltoets venstertoetsen[] = {
    {"ActGotoVorige", QKeyCombination(ctrl, Qt::Key_Left)},
    {"ActGotoVolgende", QKeyCombination(ctrl, Qt::Key_Right)},
};
} // namespace

void TFrmPersoon::zetSneltoetsen() {
    QStringList namen{QStringLiteral("Venster1"), QStringLiteral("MenuVensterGanaarVorige")};
    for (const Sneltoets &s : sneltoetsen)
        namen << QString::fromLatin1(s.item);
    for (const Sneltoets &s : venstertoetsen)
        namen << QString::fromLatin1(s.item);
    const auto acties = nsKinderenOpNaam::alle<QAction>(*this, namen);
    const auto zet = [&acties](const Sneltoets &s) {
        for (QAction *a : acties.value(QString::fromLatin1(s.item))) {
            a->setShortcut(QKeySequence(s.toets));
            // Only while the menu itself has the focus: elsewhere the key reaches the window.
            a->setShortcutContext(s.soort == eSoort::Tekst ? Qt::WidgetShortcut : Qt::WindowShortcut);
        }
    };
    // Venster1 is the menu item of "Vensters..." when the window has one.
    const bool venster1 = acties.contains(QStringLiteral("Venster1"));
    for (const Sneltoets &s : sneltoetsen)
        if (!(venster1 && qstrcmp(s.item, "ActVensterVenster") == 0))
            zet(s);
    if (!acties.contains(QStringLiteral("MenuVensterGanaarVorige")))
        for (const Sneltoets &s : venstertoetsen)
            zet(s);
}

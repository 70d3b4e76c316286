// The checks of the tree and of the current person, the window list, the particle conversion, the
// log window and the relationship window, as the main window starts them.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/ui/TFrmLogVenster.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsControlePersonen.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/ui/TDlgWizardControle.h"
#include "genealogy/ui/TFrmControle.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"

#include <QAction>
#include <QTabWidget>
#include <array>

namespace {
// The fourteen [Check] options of the person check: set for its run, restored on every way out.
class ClsPersoonscontroleOpties {
public:
    // The addresses are collected first, so the body can save each option just before it
    // overwrites it.
    ClsPersoonscontroleOpties() : m_opties(opties()) {
        // Matched by position with the list in opties(). NoRelation, Database, Age and Mark go
        // off, the other ten go on. A new option needs a place in both lists and a larger array
        // size.
        const bool waarden[] = {false, false, false, true, true, true,  true,
                                true,  true,  true,  true, true, false, true};
        for (size_t i = 0; i < m_opties.size(); ++i) {
            m_bewaard[i] = *m_opties[i];
            *m_opties[i] = waarden[i];
        }
    }
    // Also runs when the check throws. Changes made to these options during the run are
    // overwritten with the saved values.
    ~ClsPersoonscontroleOpties() {
        for (size_t i = 0; i < m_opties.size(); ++i)
            *m_opties[i] = m_bewaard[i];
    }
    // A copy would write the saved values back a second time, possibly over newer settings.
    ClsPersoonscontroleOpties(const ClsPersoonscontroleOpties &) = delete;
    ClsPersoonscontroleOpties &operator=(const ClsPersoonscontroleOpties &) = delete;

private:
    static std::array<bool *, 14> opties() {
        namespace c = nsProgrammaSettings::Check;
        return {&c::NoRelation, &c::Database, &c::Age,     &c::Gender,        &c::Stillborn,
                &c::DateOrder,  &c::Person,   &c::Partner, &c::Child,         &c::Parent,
                &c::Fact,       &c::Excluded, &c::Mark,    &c::DoubleMaterial};
    }
    std::array<bool *, 14> m_opties;
    std::array<bool, 14> m_bewaard{};
};

// The window's enabled state as it was, back on every way out of a long piece of work.
class ClsIngeschakeldBewaard {
public:
    // m_aan is read before the body disables the window. If the window was already disabled it
    // stays so afterwards, which lets uses of this class nest.
    explicit ClsIngeschakeldBewaard(QWidget &venster) : m_venster(venster), m_aan(venster.isEnabled()) {
        venster.setEnabled(false);
    }
    ~ClsIngeschakeldBewaard() { m_venster.setEnabled(m_aan); }
    ClsIngeschakeldBewaard(const ClsIngeschakeldBewaard &) = delete;
    ClsIngeschakeldBewaard &operator=(const ClsIngeschakeldBewaard &) = delete;

private:
    // A reference, so the window must outlive this object.
    QWidget &m_venster;
    bool m_aan;
};
} // namespace

// The wizard is gone before ververs runs, and the refresh follows however the dialog was closed.
void TFrmPersoon::MenuStamboomControleerClick() {
    {
        TDlgWizardControle wizard(this);
        wizard.toonInstellingen();
        wizard.ShowModal();
    }
    ververs(false, 1, false);
}

void TFrmPersoon::MenuPersoonControleerClick() {
    if (!m_stamboom || !m_stamboom->isOpen || !huidigPersoonModel)
        return;
    const quint32 id = huidigPersoonModel->persoonId;
    {
        // Lives until the end of this block, so the user's own options are back before ververs
        // runs.
        const ClsPersoonscontroleOpties opties;
        QString tekst;
        {
            ClsControlePersonen controle;
            tekst = controle.controleerPersoon(id);
        }
        if (tekst.isEmpty()) {
            toonInformatie(QStringLiteral("Er zijn geen fouten gevonden."));
        } else {
            // The findings go to the log as well as to the window. For person 12 the line starts
            // with "Controle persoon [12]: ".
            TFrmLog::Log(QStringLiteral("Controle persoon [") + QString::number(id) + QStringLiteral("]: ") +
                         tekst);
            auto *venster = new TFrmControle;
            venster->zetMeldingen({ClsControleMelding{id, 0, 0, tekst}});
            venster->show();
        }
    }
    ververs(false, 1, false);
}

void TFrmPersoon::Venster1Click() {
    if (FrmVensters)
        FrmVensters->toonVensterlijst();
}

void TFrmPersoon::MenuSTamboomTussenvoegselsConverterenClick() {
    if (!m_stamboom || !m_stamboom->isOpen)
        return;
    const quint8 antwoord = vraagMetOnthouden(
        8, QStringLiteral("Tussenvoegsels converteren? Dit kan niet ongedaan gemaakt worden."));
    // Both Ja and OK count as consent. With another answer nothing has been changed yet.
    if (antwoord != nsAntwoord::Ja && antwoord != nsAntwoord::OK)
        return;
    {
        // Keeps the user out of the window during the conversion; the end of the block enables it
        // again before the refresh.
        const ClsIngeschakeldBewaard uit(*this);
        m_stamboom->converteerTussenvoegsels();
    }
    ververs(false, 1, true);
}

void TFrmPersoon::mitLogClick() {
    if (!FrmLog)
        return;
    FrmLog->show();
    // show alone may leave an already open window behind others.
    FrmLog->raise();
}

// Call this after bouwPersoonCommandos, which makes the menu item hidden: an earlier call would
// store the function but leave the item out of sight. An empty function hides the item again.
void TFrmPersoon::zetVerwantschapsvenster(std::function<void(const ClsPersoon &, const ClsPersoon &)> toon) {
    m_toonVerwantschap = std::move(toon);
    if (auto *actie = findChild<QAction *>(QStringLiteral("ActVensterVerwantschap")))
        actie->setVisible(bool(m_toonVerwantschap));
}

void TFrmPersoon::MitVerwantschapClick() {
    ClsDatabase *db = m_stamboom.get();
    if (!m_toonVerwantschap || !db || !db->isOpen)
        return;
    const quint32 huidigeId = huidigPersoonModel ? huidigPersoonModel->persoonId : 0;
    const ClsPersoon huidige = db->geefPersoon(huidigeId);
    // On the relatives page a selected relative other than the person itself goes to the right.
    const quint32 verwant =
        m_weergave && PageMain->currentIndex() == 5 ? m_weergave->geselecteerdeVerwant() : 0;
    // 0 means that no relative is selected or that another page is open. Then, as when the person
    // itself is selected, the comparison with the reference person follows.
    if (verwant != 0 && verwant != huidigeId) {
        m_toonVerwantschap(huidige, db->geefPersoon(verwant));
        return;
    }
    const ClsPersoon *referentie = nsEigenschappen::referentiepersoon != 0
                                       ? db->zoekPersoon(quint32(nsEigenschappen::referentiepersoon))
                                       : nullptr;
    // With current person 12 and selected relative 30 the pair was 12, 30. Without a selection,
    // reference person 5 gives 5, 12. If there is no reference person, or it isn't found, 12
    // stands on both sides.
    m_toonVerwantschap(referentie ? *referentie : huidige, huidige);
}

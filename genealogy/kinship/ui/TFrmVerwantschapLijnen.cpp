// The relationship window's computing, the chosen line, the two views and their handlers.
#include "genealogy/kinship/ui/TFrmVerwantschap.h"

#include "genealogy/kinship/ui/IVerwantschapPersonenlijst.h"
#include "genealogy/kinship/ui/TGeneratiesInvoer.h"

#include "foundation/Vragen.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsEigenschappen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

void TFrmVerwantschap::berekenVerwantschap() {
    overzicht.bereken(0, 0, 1); // discards the last result
    m_comboStil = true;
    cmbVerwantschap->clear();
    m_comboStil = false;
    for (ClsHtmlGrid *g : {GrdLinks, GrdRechts})
        g->zetAfmetingen(g->aantalKolommen(), 2);
    ververs();
    lblVerwantschap->clear();
    lblNaamLinks->clear();
    lblNaamRechts->clear();
    cmbVerwantschap->setEnabled(false);
    const quint32 proband = lijstProband ? lijstProband->gekozenPersoon() : 0;
    const quint32 verwant = lijstVerwant ? lijstVerwant->gekozenPersoon() : 0;
    // With a person missing nothing is calculated, but overzicht still gets both ids, 0 for the
    // missing one.
    if (proband == 0 || verwant == 0) {
        overzicht.probandId = proband;
        overzicht.verwantId = verwant;
        return;
    }
    lblNaamLinks->setText(ClsVerwantschapsOverzicht::omschrijving(proband));
    lblNaamRechts->setText(ClsVerwantschapsOverzicht::omschrijving(verwant));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the emptied grids and the wait cursor be painted before the calculation occupies this
    // thread.
    QApplication::processEvents();
    const auto uitkomst = overzicht.bereken(proband, verwant, edtGeneraties->generaties());
    QApplication::restoreOverrideCursor();
    if (uitkomst == ClsVerwantschapsOverzicht::eUitkomst::Afgekapt) {
        toonFout(QStringLiteral("Te veel verwantschapslijnen om te berekenen. Kies minder generaties."));
        return;
    }
    if (uitkomst != ClsVerwantschapsOverzicht::eUitkomst::Lijnen)
        return;
    lblVerwantschap->setText(overzicht.samenvatting());
    m_comboStil = true;
    cmbVerwantschap->addItems(overzicht.lijnItems());
    cmbVerwantschap->setEnabled(true);
    cmbVerwantschap->setCurrentIndex(0);
    m_comboStil = false;
    // The combo box was filled with its handler silenced, so the first line has to be chosen and
    // shown here.
    overzicht.gekozenLijn = 0;
    toonLijn();
}

void TFrmVerwantschap::toonLijn() {
    // Must come before the row counts are asked for, so that they belong to the chosen line.
    overzicht.kiesLijn(overzicht.gekozenLijn);
    schikBesturingselementen();
    GrdLinks->zetAfmetingen(GrdLinks->aantalKolommen(), overzicht.rijenLinks(totaalWeergave));
    GrdRechts->zetAfmetingen(2, overzicht.rijenRechts(totaalWeergave));
    zetKolombreedtes();
    if (!totaalWeergave) {
        kiesRijStil(GrdLinks, 1);
        kiesRijStil(GrdRechts, 1);
    } else {
        // A change of the grid's size drops its current row; the chosen line's row stays selected.
        kiesRijStil(GrdLinks, overzicht.gekozenLijn + 1);
    }
    ververs();
}

void TFrmVerwantschap::zetKolombreedtes() {
    GrdLinks->setColumnWidth(0, 64);
    GrdRechts->setColumnWidth(0, 64);
    // Three columns occur only in the total view; the last column is fitted after the fixed ones.
    if (GrdLinks->aantalKolommen() == 3)
        GrdLinks->setColumnWidth(1, 100);
    volgKolom(GrdLinks);
    volgKolom(GrdRechts);
}

void TFrmVerwantschap::zetWeergave(bool totaal) {
    totaalWeergave = totaal;
    // Holds back painting while columns and rows change, so that no half-changed grid appears.
    GrdLinks->setUpdatesEnabled(false);
    GrdRechts->setUpdatesEnabled(false);
    if (!totaal) {
        // The detail view only changes the columns here; its row counts are set by toonLijn.
        GrdLinks->zetAfmetingen(2, GrdLinks->aantalRijen());
    } else {
        GrdLinks->zetAfmetingen(3, overzicht.rijenLinks(true));
        GrdRechts->zetAfmetingen(2, overzicht.rijenRechts(true));
    }
    zetKolombreedtes();
    GrdLinks->setUpdatesEnabled(true);
    GrdRechts->setUpdatesEnabled(true);
    ververs();
}

void TFrmVerwantschap::ververs() {
    GrdLinks->ververs();
    GrdRechts->ververs();
}

void TFrmVerwantschap::kiesRijStil(ClsHtmlGrid *g, int rij) {
    // A row past the end is ignored: in a grid of 2 rows, asking for row 5 changes nothing.
    if (rij < g->aantalRijen())
        g->maakRijHuidig(rij);
}

void TFrmVerwantschap::zetGeneratiesStil(int waarde) {
    // The old state is put back, not simply true, so a call before the first FormShow leaves the
    // handler uncoupled.
    const bool gekoppeld = m_generatiesGekoppeld;
    m_generatiesGekoppeld = false;
    edtGeneraties->tekstveld()->setText(QString::number(waarde));
    m_generatiesGekoppeld = gekoppeld;
}

// --- Handlers.

void TFrmVerwantschap::lstLeftGrdPersonenSelectionChanged() {
    if (chkAutomatisch->isChecked()) {
        berekenVerwantschap();
        m_comboStil = true;
        if (cmbVerwantschap->count() > 0)
            cmbVerwantschap->setCurrentIndex(0);
        m_comboStil = false;
    } else {
        // Without automatic calculation the field returns to the stored number of generations, and
        // the calculation waits for the button.
        zetGeneratiesStil(nsEigenschappen::maxGeneratiesVerwantschap);
        butBereken->setEnabled(true);
    }
    schikBesturingselementen();
}

void TFrmVerwantschap::edtGeneratiesChange() {
    const QString tekst = edtGeneraties->tekstveld()->text();
    const qint64 waarde = tekst.toLongLong();
    // Each correction of the text runs this handler again, with the corrected text.
    if (tekst.isEmpty() || waarde < 1) {
        edtGeneraties->tekstveld()->setText(QStringLiteral("1"));
        return;
    }
    if (waarde > 63) {
        edtGeneraties->tekstveld()->setText(QStringLiteral("63"));
        // With 75 typed, the text becomes 63 and the nested run does the work; stopping here keeps
        // it from being done twice.
        return;
    }
    if (chkAutomatisch->isChecked()) {
        berekenVerwantschap();
        schikBesturingselementen();
    } else {
        butBereken->setEnabled(true);
    }
}

void TFrmVerwantschap::butBerekenClick() {
    // Off until another person or number of generations gives something new to calculate; those
    // handlers switch it on again.
    butBereken->setEnabled(false);
    berekenVerwantschap();
    zetWeergave(totaalWeergave);
    schikBesturingselementen();
}

void TFrmVerwantschap::butTotaalClick() {
    zetWeergave(true);
    kiesRijStil(GrdLinks, overzicht.gekozenLijn + 1);
    if (overzicht.heeftLijnen())
        toonLijn();
}

void TFrmVerwantschap::butDetailClick() {
    zetWeergave(false);
    if (overzicht.heeftLijnen())
        toonLijn();
}

void TFrmVerwantschap::cmbVerwantschapChange(int index) {
    // An emptied combo box reports -1, which is no line.
    if (index < 0 || index >= overzicht.aantalLijnen())
        return;
    overzicht.gekozenLijn = index;
    if (totaalWeergave)
        kiesRijStil(GrdLinks, index + 1);
    toonLijn();
}

void TFrmVerwantschap::GrdLinksSelectCell(int rij) {
    if (!totaalWeergave || rij < 1 || rij > overzicht.aantalLijnen())
        return;
    overzicht.gekozenLijn = rij - 1;
    // The combo box follows the grid silently, so that toonLijn runs once, below.
    m_comboStil = true;
    if (rij - 1 < cmbVerwantschap->count())
        cmbVerwantschap->setCurrentIndex(rij - 1);
    m_comboStil = false;
    toonLijn();
}

void TFrmVerwantschap::GrdLinksClickCell(int rij) {
    if (!totaalWeergave || rij < 1 || rij > overzicht.aantalLijnen() || rij - 1 == overzicht.gekozenLijn)
        return;
    overzicht.gekozenLijn = rij - 1;
    toonLijn();
}

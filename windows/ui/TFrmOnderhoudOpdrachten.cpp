// The commands of the maintenance window: rename, sort-as, the person search and going to a
// person, deleting one unused text, removing all unused texts and the case switch.
#include "windows/ui/TFrmOnderhoud.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/IVoortgang.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsStringTool.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "windows/nsOverbodigeTeksten.h"
#include "windows/nsTekstWijzigen.h"
#include "windows/nsTekstgebruik.h"
#include "windows/nsTekstonderhoudHaken.h"
#include "windows/ui/ClsBalkVoortgang.h"
#include "windows/ui/TFrmTekstEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {
QString vertaal(const QString &tekst) { return ClsVertaaltabel::vertaal(tekst, true); }

// The edited text after OK, or nothing.
std::optional<QString> bewerk(QWidget *eigenaar, const QString &titel, const QString &tekst) {
    TFrmTekstEdit dialoog(eigenaar);
    dialoog.zetTekst(vertaal(titel), tekst);
    if (dialoog.ShowModal() != nsModaal::OK)
        return std::nullopt;
    // Trimming turns an entry of only spaces into an empty text, which wijzigTekst refuses and
    // wijzigSorteerAls passes on.
    return dialoog.tekst().trimmed();
}
} // namespace

void TFrmOnderhoud::wijzigTekst() {
    const qint32 pos = geselecteerdePositie();
    if (!huidigeTabel || !db() || pos < 0 || !nsTekstWijzigen::magHernoemen(huidigeTabel->bestandsnummer))
        return;
    // The id is fetched before the dialog and used for the change, so the rename does not depend
    // on the row afterwards.
    const quint32 id = huidigeTabel->idOpTekstpositie(quint32(pos));
    const auto nieuw = bewerk(this, QStringLiteral("Tekst wijzigen"), huidigeTabel->geefTekst(id));
    if (!nieuw || nieuw->isEmpty())
        return;
    if (!nsTekstWijzigen::hernoem(*db(), *huidigeTabel, id, *nieuw))
        return;
    if (FrmVensters)
        FrmVensters->vernieuwVensters();
    // Rebuilds the list and empties the results. The new text is then searched from the top,
    // because its position may differ from the old one.
    kiesTekstbestand(true);
    zoekInLijst(*nieuw, false);
}

void TFrmOnderhoud::wijzigSorteerAls() {
    const qint32 pos = geselecteerdePositie();
    if (!huidigeTabel || !db() || pos < 0 || !nsTekstWijzigen::magSorteerAls(huidigeTabel->bestandsnummer))
        return;
    const quint32 id = huidigeTabel->idOpTekstpositie(quint32(pos));
    const auto nieuw =
        bewerk(this, QStringLiteral("Sorteren als"), huidigeTabel->geefTekst(huidigeTabel->geefSorteerAls(id)));
    // Only cancelling stops here; an empty entry goes on to the change.
    if (!nieuw)
        return;
    nsTekstWijzigen::wijzigSorteerAls(*db(), *huidigeTabel, id, *nieuw);
    // Sort-as texts are texts of the same table, so the number of rows may have changed. Seven
    // texts under a heading give 8 rows.
    GrdLijst->zetAfmetingen(GrdLijst->aantalKolommen(),
                            vasteRijen() + qint32(qMax(huidigeTabel->aantalTeksten(), 1u)));
    ververs();
    if (FrmVensters)
        FrmVensters->vernieuwVensters();
}

void TFrmOnderhoud::zoekPersonen() {
    if (!huidigeTabel || !db() || huidigeTabel->aantalTeksten() == 0)
        return;
    {
        // The block ends the life of the progress object before the grid is resized and the counts
        // are shown.
        ClsBalkVoortgang balk(pbStatus);
        const qint32 pos = geselecteerdePositie();
        if (pos >= 0)
            geselecteerdeTekstId = huidigeTabel->idOpTekstpositie(quint32(pos));
        nsTekstgebruik::zoekGebruik(*db(), quint32(huidigeTabel->bestandsnummer), geselecteerdeTekstId, resultaten,
                                    &balk);
    }
    // One heading row plus the persons, with one blank row when there are none: 5 results give 6
    // rows, 0 give 2.
    grdResultaat->zetAfmetingen(2, qMax(qint32(resultaten.size()), 1) + 1);
    ververs();
    butRapport->setEnabled(!resultaten.empty());
}

// The cell source of grdResultaat. Row 0 holds the headings and row r shows resultaten[r - 1]; the
// blank row of an empty result lies past the end and stays empty.
QString TFrmOnderhoud::permissie(int kolom, int rij) {
    if (rij == 0)
        return kolom == 0 ? vertaal(QStringLiteral("Persoon")) : vertaal(QStringLiteral("Veld"));
    if (rij > qint32(resultaten.size()) || kolom > 1 || !db())
        return {};
    const ClsPersoonRegel &e = resultaten[size_t(rij - 1)];
    if (kolom == 1)
        return vertaal(nsTekstvelden::label(e.veldcode));
    if (e.persoonId == 0)
        return vertaal(QStringLiteral("[onbekend]"));
    // Made anew at every showing, so that a change of the person shows at once.
    ClsPersoon p = db()->geefPersoon(e.persoonId);
    db()->magPubliceren(p, true);
    return QStringLiteral("<FONT>") + nsStringTool::alsHtml(maakPersoonOmschrijving(*db(), p, true, false), 0, false, false) +
           QStringLiteral("</FONT>");
}

void TFrmOnderhoud::gaNaarGebruik(bool tonen) {
    // Subtracts the heading row. The heading itself and a missing current row both come out
    // negative and are refused below.
    const qint32 rij = grdResultaat->currentIndex().row() - 1;
    if (resultaten.empty() || rij < 0 || rij >= qint32(resultaten.size()))
        return;
    const ClsPersoonRegel &e = resultaten[size_t(rij)];
    // The id 0 stands for a person that is not known, shown as such in the list, so there is
    // nobody to go to.
    if (e.persoonId == 0) {
        toonFout(vertaal(QStringLiteral("Onbekend persoon")));
        return;
    }
    // The hook may be unset, and then nothing happens. The field code picks the tab on which the
    // text is used.
    if (nsTekstonderhoudHaken::gaNaarPersoon)
        nsTekstonderhoudHaken::gaNaarPersoon(e.persoonId, nsTekstvelden::tab(e.veldcode), tonen);
}

// Acts on the release of the key, when the grid has already moved its current row on the press.
void TFrmOnderhoud::grdResultaatKeyUp(QKeyEvent *toets) {
    if (ClsHtmlGrid::isRijtoets(toets->key()))
        gaNaarGebruik(false);
}

void TFrmOnderhoud::GrdLijstKeyDown(QKeyEvent *toets) {
    // Only Delete together with Shift goes on, so a plain Delete leaves the table alone.
    if (!huidigeTabel || !db() || huidigeTabel->aantalTeksten() == 0 || toets->key() != Qt::Key_Delete ||
        !(toets->modifiers() & Qt::ShiftModifier))
        return;
    const qint32 pos = geselecteerdePositie();
    if (pos < 0)
        return;
    nsOverbodigeTeksten::verwijderAlsOngebruikt(*db(), *huidigeTabel, huidigeTabel->idOpTekstpositie(quint32(pos)));
    if (FrmVensters)
        FrmVensters->vernieuwVensters();
    // The count is read again after the attempt, so the grid is right whether or not the text was
    // removed.
    GrdLijst->zetAfmetingen(GrdLijst->aantalKolommen(),
                            vasteRijen() + qint32(qMax(huidigeTabel->aantalTeksten(), 1u)));
    ververs();
}

void TFrmOnderhoud::GrdLijstDblClickCell(int kolom, int rij) {
    if (!huidigeTabel || rij < 0)
        return;
    const qint32 n = qint32(huidigeTabel->aantalTeksten());
    // With a heading the rows 1 to n hold texts, without one 0 to n - 1. In an empty table both
    // tests fail, so its blank row does nothing.
    const bool geldig = vasteRijen() == 0 ? rij < n : rij >= 1 && rij <= n;
    if (!geldig)
        return;
    if (kolom == 1)
        wijzigSorteerAls();
    else
        wijzigTekst();
}

void TFrmOnderhoud::verwijderOverbodigeTeksten() {
    if (!huidigeTabel || !db())
        return;
    // Remembered before the removal, because resizing the grid can change the current row.
    const int rij = GrdLijst->currentIndex().row();
    quint32 aantal = 0;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ClsBalkVoortgang balk(pbStatus);
        aantal = nsOverbodigeTeksten::verwijderOverbodige(*db(), *huidigeTabel, &balk);
        // Override cursors stack, so this must match the one set above, and it must come before
        // the message box.
        QApplication::restoreOverrideCursor();
    }
    if (aantal > 0)
        GrdLijst->zetAfmetingen(GrdLijst->aantalKolommen(), qMax(GrdLijst->aantalRijen() - qint32(aantal), 1));
    // Keeps the row number if it still exists, else takes the first text. With 11 rows, row 10
    // selected and 4 texts removed, 7 rows remain and row 1 is selected.
    selecteerRij(rij < GrdLijst->aantalRijen() ? rij : vasteRijen());
    ververs();
    TFrmLog::HerstelStandaardLog();
    toonInformatie(nsOverbodigeTeksten::melding(aantal));
}

void TFrmOnderhoud::chkCaseClick() {
    if (!huidigeTabel || !db())
        return;
    // The rebuild below can move the selection when a search text is pending, so the row is kept
    // and made current again afterwards.
    const int rij = GrdLijst->currentIndex().row();
    nsOverbodigeTeksten::schakelHoofdlettergevoeligheid(*db(), *huidigeTabel);
    // Reads the case setting back from the table into the check box, so the box shows the state
    // the table really has.
    kiesTekstbestand(true);
    GrdLijst->maakRijHuidig(rij);
}

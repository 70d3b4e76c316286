// The cell texts of the main window's relatives and relationship-line grids.
#include "genealogy/kinship/nsVerwantenCellen.h"

#include "genealogy/kinship/ClsAfstammingsLijst.h"
#include "genealogy/kinship/GetoetstePersoon.h"

#include "genealogy/ClsVerwantenverzameling.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "settings/nsVoorkeurenScherm.h"

namespace {
// Turns rows of two grids into cell markup and finds the person behind a row. Row 0 is the header
// in both. The relatives grid follows its row list from the front, whereas the line grid runs
// backwards through the line of descent, so its first data row shows the last member. Descriptions
// and colours come from a copy read again through the publication test, while kin codes and
// certainties come from the collection or the line.
QString font(const char *tekst) {
    return QStringLiteral("<FONT>") + vertaalAlsString(QString::fromUtf8(tekst)) + QStringLiteral("</FONT>");
}
QString afbeelding(qint64 nummer) {
    return QStringLiteral("<IMG src=\"idx:") + QString::number(nummer) + QStringLiteral("\">");
}
// The caller supplies the heading of column 0; from column 2 on the grid's own text stays.
QString kop(int kolom, const QString &tekst, const char *eerste) {
    return kolom == 0 ? font(eerste) : kolom == 1 ? font("Persoon") : tekst;
}
// The reliability picture of a relative: its kin code's certainty, else the certainty of the link
// kept for a relative without a kin code (not its role, which orders the life course).
qint64 betrouwbaarheidsnummer(const ClsPersoon &p) {
    return qint64(p.verwantschapsGetal());
}
// The published copy's description and status icons, encoded for the cell.
QString omschrijvingMetIconen(ClsDatabase &db, const ClsPersoon &kopie) {
    // The description is encoded before the icons are appended, since encoding the whole would
    // turn the icon markup into visible text.
    return nsStringTool::alsHtml(maakPersoonOmschrijving(db, kopie, false, false), 0, false, false) +
           nsLijstHelper::persoonsIconen(alsLijstPersoon(kopie), false);
}
} // namespace

quint32 nsVerwantenCellen::verwantVanRij(int rij, const std::vector<quint32> &rijen,
                                        const ClsVerwantenverzameling &verwanten) {
    // The header and rows past the list give 0, so a caller can pass any row number.
    if (rij < 1 || size_t(rij) > rijen.size())
        return 0;
    return verwanten.geef(rijen[size_t(rij - 1)]).recordId();
}

// Uses the same reversal as lijnCel, and the two must stay in step. With 3 members row 1 gives
// index 2, row 3 gives index 0, and rows 0 and 4 give 0.
quint32 nsVerwantenCellen::lijnpersoonVanRij(int rij, const ClsAfstammingsLijst &lijn) {
    const qsizetype aantal = qsizetype(lijn.personen.size());
    return rij >= 1 && rij <= aantal ? lijn.personen[size_t(aantal - rij)] : 0;
}

QString nsVerwantenCellen::verwantenCel(ClsDatabase &db, int kolom, int rij, const QString &tekst,
                                        const std::vector<quint32> &rijen, const ClsVerwantenverzameling &verwanten) {
    if (rij == 0)
        return kop(kolom, tekst, "Primaire KinCode");
    // Without rows the grid's own text is kept. Once there are rows, a row past the list is drawn
    // from the empty person instead.
    if (rijen.empty())
        return tekst;
    const ClsPersoon &verwant = rij >= 1 && size_t(rij) <= rijen.size() ? verwanten.geef(rijen[size_t(rij - 1)])
                                                                         : verwanten.legePersoon;
    namespace sm = nsInstellingen::PreferencesScreenMain;
    // Both kin codes share the cell, two spaces apart, with the reliability picture in front only
    // when that preference is on.
    if (kolom == 0)
        return (sm::ShowReliability ? afbeelding(betrouwbaarheidsnummer(verwant)) : QString()) +
               QStringLiteral("<FONT>") + verwant.kincode.alsTekst(false) + QStringLiteral("  ") +
               verwant.kincode2.alsTekst(false) + QStringLiteral("</FONT>");
    if (kolom != 1)
        return QStringLiteral("</FONT>");
    // The published copy gives the colour and the description, so a withheld relative stays hidden.
    const ClsPersoon kopie = getoetstePersoon(db, verwant.recordId());
    // Taken from the collected entry and not from the copy: the kinship text was set on the entry
    // when it was collected, and a fresh read does not carry it.
    const QString verwantschap = verwant.verwantschapAlsTekst(false, !sm::ShowRelationshipWithoutDescription, 0);
    return nsLijstHelper::fontKleurPersoon(alsLijstPersoon(kopie)) +
           (verwantschap.trimmed().isEmpty() ? QString() : verwantschap + u' ') + omschrijvingMetIconen(db, kopie) +
           QStringLiteral("</FONT>");
}

QString nsVerwantenCellen::lijnCel(ClsDatabase &db, int kolom, int rij, const QString &tekst,
                                   const ClsAfstammingsLijst &lijn) {
    if (rij == 0)
        return kop(kolom, tekst, "Kwartier");
    const qsizetype aantal = qsizetype(lijn.personen.size());
    // Besides guarding an empty line, this leaves the text of rows below the line and of further
    // columns as it is.
    if (aantal == 0 || rij > aantal || (kolom != 0 && kolom != 1))
        return tekst;
    // For rows 1 to aantal this runs from aantal - 1 down to 0, so indexing `personen` with it
    // stays in range.
    const size_t k = size_t(aantal - rij);
    const bool vet = rij == 1;
    QString cel = vet ? QStringLiteral("<b>") : QString();
    if (kolom == 0) {
        // The member at index 0 gets a fixed picture number, not its certainty. The certainties
        // may be fewer than the persons; a member without one gets 0, and the same holds for the
        // numbers below.
        if (nsInstellingen::PreferencesScreenMain::ShowReliability)
            cel += afbeelding(k == 0 ? 13 : k < lijn.zekerheden.size() ? qint64(lijn.zekerheden[k]) : 0);
        cel += QStringLiteral("<FONT>") + QString::number(k < lijn.nummers.size() ? lijn.nummers[k] : 0);
    } else {
        const ClsPersoon kopie = getoetstePersoon(db, lijn.personen[k]);
        cel += nsLijstHelper::fontKleurPersoon(alsLijstPersoon(kopie));
        // A copy with record number 0 gets no description or icons, so the cell stays without
        // text.
        if (kopie.recordId() != 0)
            cel += omschrijvingMetIconen(db, kopie);
    }
    return cel + (vet ? QStringLiteral("</b></FONT>") : QStringLiteral("</FONT>"));
}

// The relationship window's result: computing, choosing a line, the summary and the cell texts.
#include "genealogy/kinship/ClsVerwantschapsOverzicht.h"

#include "genealogy/kinship/GetoetstePersoon.h"
#include "genealogy/kinship/nsVerwantschapsLijnen.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"

#include <cmath>

namespace {
// Turns the kinship of two persons into the rows and cell texts of two grids. bereken must come
// first: it stores both ids and the lines found, from which kiesLijn builds the two descents of
// the chosen line. The row functions map a grid row to a member of one of those descents, and the
// cell functions turn that member, or in the total view a whole line, into marked-up text. Row 0
// is the heading in both grids, so data rows count from 1 while lines and members count from 0.
QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}
QString font(const QString &inhoud) {
    return QStringLiteral("<FONT>") + inhoud + QStringLiteral("</FONT>");
}
QString afbeelding(quint64 nummer) {
    return QStringLiteral("<IMG src=\"idx:") + QString::number(nummer) + QStringLiteral("\">");
}
} // namespace

// Drops the previous result before any check, so an early return leaves none of it behind. After
// Afgekapt the cut-off result stays in lijnen, but no line is chosen and both descents are empty.
ClsVerwantschapsOverzicht::eUitkomst ClsVerwantschapsOverzicht::bereken(quint32 proband, quint32 verwant,
                                                                        qint32 generaties) {
    lijnen.reset();
    afstammingProband.reset();
    afstammingVerwant.reset();
    gekozenLijn = 0;
    probandId = proband;
    verwantId = verwant;
    if (proband == 0 || verwant == 0)
        return eUitkomst::Geen;
    // The clamp turns 0 or a negative number of generations into 1, and 100 into 63.
    lijnen = maakVerwantschapsLijn(proband, verwant, quint32(std::clamp(generaties, 1, 63)), false);
    if (lijnen->afgekapt)
        return eUitkomst::Afgekapt;
    if (!heeftLijnen())
        return eUitkomst::Geen;
    kiesLijn(0);
    return eUitkomst::Lijnen;
}

// Rebuilds both descents from the stored ids and the line's two ancestor numbers. An index outside
// the lines leaves them empty, though gekozenLijn still takes its value.
void ClsVerwantschapsOverzicht::kiesLijn(qint32 lijn) {
    gekozenLijn = lijn;
    afstammingProband.reset();
    afstammingVerwant.reset();
    if (lijn < 0 || lijn >= aantalLijnen())
        return;
    afstammingProband.emplace(probandId, lijnen->kwartiernummerEerste(lijn));
    afstammingVerwant.emplace(verwantId, lijnen->kwartiernummerTweede(lijn));
}

QString ClsVerwantschapsOverzicht::samenvatting() const {
    if (!heeftLijnen())
        return {};
    QString tekst = vertaald("Verwantschap");
    if (aantalLijnen() >= 2)
        tekst += " (" + QString::number(aantalLijnen()) + " " + vertaald("lijnen") + ")";
    return tekst + " " + vertaald("consanguïniteit") + ": " + percentage(lijnen->consanguiniteit) + "%";
}

QStringList ClsVerwantschapsOverzicht::lijnItems() const {
    QStringList items;
    ClsDatabase *db = actieveDatabase.load();
    for (qsizetype i = 0; db && i < aantalLijnen(); ++i) {
        const ClsPersoon voorouder = getoetstePersoon(*db, lijnen->voorouder(i));
        if (voorouder.recordId() != 0)
            items << lijnen->kincodeAlsTekst(i, false) + " " + maakPersoonOmschrijving(*db, voorouder, false, false);
    }
    return items;
}

// The 1 added is the heading row; without a result the grid keeps the heading and one blank row.
int ClsVerwantschapsOverzicht::rijenLinks(bool totaal) const {
    if (!heeftLijnen())
        return 2;
    return int(totaal ? aantalLijnen() : aantalProband()) + 1;
}

int ClsVerwantschapsOverzicht::rijenRechts(bool totaal) const {
    if (!heeftLijnen())
        return 2;
    return int(totaal ? aantalProband() + aantalVerwant() : aantalVerwant()) + 1;
}

// Shows the proband's descent from the ancestor down, the reverse of the order in which it is
// stored: with three members, rows 1, 2 and 3 give members 2, 1 and 0. Other rows give an empty
// result, which lidCel shows as an empty cell.
ClsAfstammingsRij ClsVerwantschapsOverzicht::rijLinks(int rij) const {
    const qsizetype p = aantalProband();
    if (rij < 1 || rij > p)
        return {};
    return {&*afstammingProband, p - rij, rij == 1, rij == p};
}

// In the total view the path runs up from the proband to the ancestor and down again to the
// relative. With 3 and 2 members, rows 1 to 3 give the proband's members 0, 1, 2 and rows 4 and 5
// the relative's members 1, 0.
ClsAfstammingsRij ClsVerwantschapsOverzicht::rijRechts(int rij, bool totaal) const {
    const qsizetype p = aantalProband(), v = aantalVerwant();
    if (v == 0 || rij < 1)
        return {};
    if (!totaal)
        return rij <= v ? ClsAfstammingsRij{&*afstammingVerwant, v - rij, rij == 1, rij == v} : ClsAfstammingsRij{};
    // This part climbs, so the two flags change places: the first still marks the ancestor's end
    // of the descent, the second the start person.
    if (rij <= p)
        return {&*afstammingProband, rij - 1, rij == p, rij == 1};
    if (rij <= p + v)
        return {&*afstammingVerwant, p + v - rij, rij == p + 1, rij == p + v};
    return {};
}

// Gives 0 for the heading row and for rows past the last line.
quint32 ClsVerwantschapsOverzicht::voorouderVanRij(int rij) const {
    return rij >= 1 && rij <= aantalLijnen() ? lijnen->voorouder(rij - 1) : 0;
}

// In the total view each row is a line of kinship; otherwise it is a member of the proband's
// chosen descent, with other columns and headings.
QString ClsVerwantschapsOverzicht::celLinks(int kolom, int rij, bool totaal) const {
    if (rij == 0) {
        static const char *const kopTotaal[] = {"KinCode", "Consanguïniteit %", "Persoon"};
        static const char *const kopDetail[] = {"Kwartier", "Persoon"};
        if (totaal)
            return kolom >= 0 && kolom < 3 ? vertaald(kopTotaal[kolom]) : QString();
        return kolom >= 0 && kolom < 2 ? vertaald(kopDetail[kolom]) : QString();
    }
    if (!totaal)
        return lidCel(kolom, rijLinks(rij));
    // Must come before the switch, which uses the row as an index into the lines.
    if (rij > aantalLijnen())
        return {};
    const qsizetype i = rij - 1;
    switch (kolom) {
    case 0:
        return font(afbeelding(quint64(lijnen->afbeeldingsnummer(i))) +
                    (lijnen->isVolledig(i) ? QStringLiteral("     ") : QString()) + lijnen->kincodeAlsTekst(i, false));
    case 1: return font(percentage(lijnen->consanguiniteitVanLijn(i)));
    case 2: return font(omschrijvingMetIconen(lijnen->voorouder(i)));
    default: return {};
    }
}

QString ClsVerwantschapsOverzicht::celRechts(int kolom, int rij, bool totaal) const {
    if (rij == 0)
        return kolom == 0 ? vertaald("Kwartier") : kolom == 1 ? vertaald("Persoon") : QString();
    return lidCel(kolom, rijRechts(rij, totaal));
}

QString ClsVerwantschapsOverzicht::lidCel(int kolom, const ClsAfstammingsRij &rij) const {
    // The column is checked before anything is read, because every column other than 0 would
    // otherwise get the description.
    if (!rij.lijst || (kolom != 0 && kolom != 1))
        return {};
    const size_t k = size_t(rij.lid);
    // The three vectors of a descent run parallel, so one index serves them all. The certainty
    // doubles as the image number, except in an italic row, which takes image 13.
    const QString inhoud = kolom == 0 ? (rij.cursief ? afbeelding(13) : afbeelding(rij.lijst->zekerheden[k])) +
                                            QString::number(rij.lijst->nummers[k])
                                      : omschrijvingMetIconen(rij.lijst->personen[k]);
    return (rij.vet ? QStringLiteral("<b>") : QString()) + (rij.cursief ? QStringLiteral("<i>") : QString()) +
           font(inhoud) + (rij.vet ? QStringLiteral("</b>") : QString()) +
           (rij.cursief ? QStringLiteral("</i>") : QString());
}

// Gives a percentage of at most four decimals without trailing zeros: 0.0625 becomes 6.25, and
// 0.001953125 becomes 0.1953.
QString ClsVerwantschapsOverzicht::percentage(double fractie, const QLocale &landinstelling) {
    // nearbyint rounds ties to the even digit under the default rounding mode.
    const double afgerond = std::nearbyint(fractie * 100.0 * 10000.0) / 10000.0;
    // The smallest value above zero left by the rounding, 0.0001, is still written without an
    // exponent by the 'g' format.
    QString tekst = QString::number(afgerond, 'g', 15);
    // QString::number writes a point whatever the locale, so the locale's own decimal sign is put
    // in afterwards.
    return tekst.replace(QLatin1Char('.'), landinstelling.decimalPoint());
}

QString ClsVerwantschapsOverzicht::omschrijving(quint32 persoon) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || persoon == 0)
        return {};
    return maakPersoonOmschrijving(*db, getoetstePersoon(*db, persoon), false, false);
}

// Reads the person once and uses that copy for both the description and the icons; person 0 or no
// open tree gives an empty text.
QString ClsVerwantschapsOverzicht::omschrijvingMetIconen(quint32 persoon) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || persoon == 0)
        return {};
    const ClsPersoon kopie = getoetstePersoon(*db, persoon);
    return nsStringTool::alsHtml(maakPersoonOmschrijving(*db, kopie, false, false), 0, false, false) +
           nsLijstHelper::persoonsIconen(alsLijstPersoon(kopie), false);
}

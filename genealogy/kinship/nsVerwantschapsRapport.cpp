// The relationship overviews: heading, line-of-descent tables, closing block and the four bodies.
#include "genealogy/kinship/nsVerwantschapsRapport.h"

#include "genealogy/kinship/ClsVerwantschapsBeschrijvingsLijst.h"
#include "genealogy/kinship/GetoetstePersoon.h"
#include "genealogy/kinship/nsVerwantschapsLijnen.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "genealogy/nsPrivacyteksten.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsWebadressen.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsStringTool.h"

#include <QDate>

namespace nsVerwantschapsRapport {

namespace {
// Writes the relationship overviews as HTML by appending fragments to one string. maakRapport is
// the way in: it checks the hook, settles the privacy mode, lets one of the maak functions build
// the body and hands that to the internal report. The overviews with persons go through
// schrijfKop, rows and schrijfVoet in that order, because the heading opens tables that the
// closing block ends. Persons are fetched anew through kopie, so the privacy mode set before the
// writing decides what is shown; the names list has no persons and skips that step.
const QString kRijOpen = QStringLiteral("<tr><td valign=\"top\">");
const QString kCelNaast = QStringLiteral("</td><td valign=\"top\">");
const QString kLegeRij = QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>");
const QString kVijfSpaties = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");

QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// The publication-tested copy of a person; a copy without record number is written as nothing.
ClsPersoon kopie(quint32 id) {
    // Without an open database or with id 0 the result is an empty person, which the callers test
    // by record number.
    ClsDatabase *db = actieveDatabase.load();
    return db && id ? getoetstePersoon(*db, id) : ClsPersoon{};
}
QString beschrijving(const ClsPersoon &p) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || p.recordId() == 0)
        return {};
    return nsStringTool::alsHtml(maakPersoonOmschrijving(*db, p, false, false), 0, false, false);
}
QString beschrijving(quint32 id) {
    return beschrijving(kopie(id));
}

// The numbers are those of eRapport, cast into rapportSoort by maakRapport; the names list, 3, has
// no word here.
QString soortwoord(quint8 soort) {
    switch (soort) {
    case 0: return vertaald("detailoverzicht");
    case 1: return vertaald("totaaloverzicht");
    case 2: return vertaald("totaal- en detailoverzicht");
    default: return {};
    }
}

void kopRijLijnenvanAfstamming(QString &r) {
    const QString cel = QStringLiteral("</td><td bgcolor=\"#F0F0F0\">");
    r += QStringLiteral("<tr><td bgcolor=\"#F0F0F0\">") + vertaald("Kwartier") + cel + vertaald("Persoon") + cel +
         vertaald("Kwartier") + cel + vertaald("Persoon") + QStringLiteral("</td></tr>");
}

void vierLegeCellen(QString &r) {
    r += QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>");
}

// The primary group: the two lines through an ancestral couple, or line 0 alone.
qsizetype eersteSecundaire(const ClsVerwantschapsLijn &l) {
    // The test relies on mate order, which keeps a couple's lines together: 2.2 with 3.3 gives 2,
    // 2.2 with 4.5 gives 1. With a single line the result lies past the list, so no secondary
    // heading appears.
    if (l.lijnen.size() >= 2) {
        const auto &a = l.lijnen[0].kincode, &b = l.lijnen[1].kincode;
        if (b.A == a.A + 1 && b.B == a.B + 1)
            return 2;
    }
    return 1;
}

// One half of a row of a line-of-descent table; `open` is the first fragment, `sluit` the last.
void halveRij(QString &r, const ClsAfstammingsLijst &lijst, size_t k, const QString &open, const QString &sluit) {
    if (k >= lijst.personen.size()) {
        // The shorter side is padded with two empty cells. Only the closing fragment tells which
        // half this is: the right half carries the end of the row and must still write it.
        r += QStringLiteral("<td></td><td></td>") + (sluit.endsWith(QStringLiteral("</tr>")) ? QStringLiteral("</tr>") : QString());
        return;
    }
    // The list runs from the start person up to the ancestor while the table runs down from the
    // ancestor: with four persons row 0 takes entry 3 and row 3 takes entry 0.
    const size_t m = lijst.personen.size() - 1 - k;
    const ClsPersoon p = kopie(lijst.personen[m]);
    if (p.recordId() == 0) {
        if (sluit.endsWith(QStringLiteral("</tr>")))
            r += QStringLiteral("</tr>"); // keeps the row closed when the person is not published
        return;
    }
    r += open;
    // Any certainty value other than 0 puts a question mark before the number.
    if (lijst.zekerheden[m] != 0)
        r += QStringLiteral("?&nbsp;");
    r += QString::number(lijst.nummers[m]) + QStringLiteral("</b>&nbsp;</td><td valign=\"top\">");
    if (k == 0)
        r += QStringLiteral("<b>");
    r += beschrijving(p);
    if (k == 0)
        r += QStringLiteral("</b>");
    r += sluit;
}

// The heading and the rows of both forms of the total overview.
QString totaal(const ClsVerwantschapsOverzicht &o, bool metDetail) {
    if (!o.heeftLijnen())
        return {};
    QString r;
    schrijfKop(r, o, true, 0);
    r += kLegeRij + QStringLiteral("<tr><td bgcolor=\"#F0F0F0\">") + vertaald("KinCode") +
         QStringLiteral("</td><td bgcolor=\"#F0F0F0\">") + vertaald("Persoon") + QStringLiteral("</td></tr>");
    r += kRijOpen + QStringLiteral("<i>") + vertaald("Primair") + QStringLiteral(":</i></td><td></td></tr>");
    const ClsVerwantschapsLijn &l = *o.lijnen;
    const qsizetype secundair = eersteSecundaire(l);
    for (qsizetype i = 0; i < qsizetype(l.lijnen.size()); ++i) {
        // Reached at most once, before the first line outside the primary group; a lone couple
        // never gets here.
        if (i == secundair)
            r += kLegeRij + kRijOpen + QStringLiteral("<i>") + vertaald("Secundair") +
                 QStringLiteral(":</i></td><td></td></tr>");
        const bool volledig = l.isVolledig(i);
        r += kRijOpen + (volledig ? kVijfSpaties : QString()) +
             (l.afbeeldingsnummer(i) != 0 ? QStringLiteral("?&nbsp;") : QString());
        if (!metDetail) {
            r += l.kincodeAlsTekst(i, false) + kCelNaast + beschrijving(l.voorouder(i)) + QStringLiteral("</td></tr>");
            continue;
        }
        r += QStringLiteral("<b>") + l.kincodeAlsTekst(i, false) + QStringLiteral("</b>") + kCelNaast;
        if (const ClsPersoon v = kopie(l.voorouder(i)); v.recordId() != 0)
            r += QStringLiteral("<b>") + beschrijving(v) + QStringLiteral("</b>");
        if (!volledig) {
            // Its partner line, just below, would show the same persons again.
            const ClsAfstammingsLijst proband(o.probandId, l.kwartiernummerEerste(i));
            const ClsAfstammingsLijst verwant(o.verwantId, l.kwartiernummerTweede(i));
            r += QStringLiteral("<table></table><table cellspacing=\"1\">");
            vierLegeCellen(r);
            kopRijLijnenvanAfstamming(r);
            schrijfKwartierRijen(r, proband, verwant);
            r += QStringLiteral("</table>");
        } else {
            r += QStringLiteral("</td></tr>");
        }
        r += kLegeRij;
    }
    schrijfVoet(r);
    return r;
}

// Pads b to two digits: 4 and 5 give 4.05, 4 and 12 give 4.12.
QString code(quint64 a, quint64 b) {
    return QString::number(a) + (b <= 9 ? QStringLiteral(".0") : QStringLiteral(".")) + QString::number(b);
}
} // namespace

QString notatieVermelding() {
    return kNotatieNaam + QStringLiteral(" &copy; ") + QString::number(QDate::currentDate().year());
}

void schrijfKop(QString &r, const ClsVerwantschapsOverzicht &o, bool totaal, qint32 a) {
    // A row has two cells in the total overviews and four in the detail overview, so the detail
    // rows end with two extra empty cells.
    const QString e = totaal ? QStringLiteral("</td></tr>") : QStringLiteral("</td><td></td><td></td></tr>");
    const ClsVerwantschapsLijn &l = *o.lijnen;
    r += QStringLiteral("<style type=text/css>"
                        ".rand { border: 1px; border-style: solid; border-color: #000000;}"
                        "</style>"
                        "<table class=\"rand\" cellpadding =\"10\"><tr><td>"
                        "<table cellspacing=\"3\">");
    r += QStringLiteral("<tr><th colspan=\"2\" valign=\"top\" align=\"left\"><b><h2>") + vertaald("Verwantschap") +
         " (" + soortwoord(o.rapportSoort) + ")" + QStringLiteral("</h2></b></th></tr>");
    r += kRijOpen + vertaald("Proband") + vertaald(":") + kCelNaast + beschrijving(o.probandId) + e;
    const ClsPersoon verwant = kopie(o.verwantId);
    r += kRijOpen + (verwant.record.geslacht == 1 ? vertaald("Verwant") : vertaald("Verwante")) + ":" + kCelNaast +
         beschrijving(verwant) + e;
    if (const QString naam = beschrijvingVolledig(l, a); !naam.isEmpty())
        r += kRijOpen + vertaald("Omschrijving") + ":" + kCelNaast + naam + e;
    if (!totaal)
        r += kRijOpen + vertaald("KinCode") + ":" + kCelNaast + l.kincodeAlsTekst(a, false) +
             QStringLiteral("</td><td></td><td></td></tr>");
    r += kRijOpen + vertaald("Graad") + vertaald(":") + kCelNaast;
    const quint64 nA = l.kwartiernummerEerste(a), nB = l.kwartiernummerTweede(a);
    // With 1 and 2 generations the degree reads 3 (1 + 2); with 0 and 2 it is just 2, as there is
    // nothing to split when one person is the ancestor of the other. A number of 0 leaves the cell
    // empty.
    if (nA != 0 && nB != 0) {
        const quint32 gA = ClsKincodeVerwantschap::generatie(nA), gB = ClsKincodeVerwantschap::generatie(nB);
        r += QString::number(gA + gB);
        if (gA != 0 && gB != 0)
            r += " (" + QString::number(gA) + " + " + QString::number(gB) + ")";
    }
    r += e;
    r += kRijOpen + vertaald("Consanguïniteit") + vertaald(":") + kCelNaast;
    // A total overview, or a single line, shows the sum alone; the detail of one line among
    // several shows its own share first and the sum in brackets.
    if (totaal || l.lijnen.size() == 1)
        r += o.percentage(l.consanguiniteit) + "%";
    else
        r += o.percentage(l.consanguiniteitVanLijn(a)) + "% (" + vertaald("totaal") + " " +
             o.percentage(l.consanguiniteit) + "%)";
    r += e;
    if (totaal)
        return;
    // The detail form swaps the heading's table for a new four-column one and leaves that open for
    // schrijfKwartierRijen and schrijfVoet.
    r += QStringLiteral("</table><table cellspacing=\"1\">");
    vierLegeCellen(r);
    kopRijLijnenvanAfstamming(r);
}

void schrijfKwartierRijen(QString &r, const ClsAfstammingsLijst &proband, const ClsAfstammingsLijst &verwant) {
    // Runs to the end of the longer side. Both halves are called for every row, even past their
    // end, because halveRij also fills up and closes the row.
    for (size_t k = 0; k < proband.personen.size() || k < verwant.personen.size(); ++k) {
        r += QStringLiteral("<tr>");
        halveRij(r, proband, k, QStringLiteral("<td align=\"right\" valign=\"top\">&nbsp;<b>"),
                 QStringLiteral("</td>"));
        halveRij(r, verwant, k, QStringLiteral("<td align=\"right\" valign=\"top\">&nbsp;&nbsp;<b>"),
                 QStringLiteral("</td></tr>"));
    }
}

// Must come last: it ends the inner table still open and then the bordered one around it.
void schrijfVoet(QString &r) {
    r += QStringLiteral("</table><tr colspan=\"2\"><td><small><br /><br />") +
         vertaald("De verwantschapnotatie is gebaseerd op het") + QStringLiteral(" <a href=\"") + nsWebadressen::verwantschapsnotatie +
         QStringLiteral("\" target=\"ks\" class=\"navul\">") + kNotatieNaam + QStringLiteral("</a>") +
         QStringLiteral("<br />") + notatieVermelding() + QStringLiteral("</small></td></tr></table>");
}

QString maakTotaaloverzicht(const ClsVerwantschapsOverzicht &o) {
    return totaal(o, false);
}

QString maakTotaalEnDetailoverzicht(const ClsVerwantschapsOverzicht &o) {
    return totaal(o, true);
}

QString maakDetailoverzicht(const ClsVerwantschapsOverzicht &o, qint32 lijn) {
    if (!o.heeftLijnen())
        return {};
    QString r;
    schrijfKop(r, o, false, lijn);
    // The rows come from the lists stored in `o`, not from `lijn`, so both lists must have been
    // made for that same line. With either one missing only the heading and the closing block are
    // written.
    if (o.afstammingProband && o.afstammingVerwant)
        schrijfKwartierRijen(r, *o.afstammingProband, *o.afstammingVerwant);
    schrijfVoet(r);
    return r;
}

QString maakBenamingenlijst() {
    const ClsVerwantschapsBeschrijvingsLijst &namen = ClsVerwantschapsBeschrijvingsLijst::instantie();
    const auto naam = [&](quint64 a, quint64 b, qint32 geslacht, bool volledig) {
        return namen.beschrijfVolledig(a, b, geslacht, volledig, true);
    };
    QString r = QStringLiteral("<table><tr><td bgcolor=\"#F0F0F0\">") + vertaald("KinCode") +
                QStringLiteral("</td><td bgcolor=\"#F0F0F0\">") + vertaald("Beschrijving") + QStringLiteral("</td></tr>") +
                kLegeRij;
    // Direct ancestors have b = 1. Even numbers are men and odd ones women, so 6 asks for sex 1
    // and 7 for sex 0; number 1 itself is odd and gets 0.
    for (quint64 a = 1; a <= 31; ++a)
        r += QStringLiteral("<tr><td align=\"left\">") + QString::number(a) + QStringLiteral("&nbsp;&nbsp;&nbsp;</td><td>") +
             naam(a, 1, a % 2 == 0 ? 1 : 0, true) + QStringLiteral("</td></tr>");
    r += kLegeRij;
    static const std::pair<qint32, const char *> geslachten[] = {{2, "M/V"}, {1, "M"}, {0, "V"}};
    for (quint64 a = 1; a <= 31; ++a)
        for (quint64 b = 2; b <= 15; ++b) {
            // From a = 16 up the list stops at b = 7, and a pair without a name for sex 0 is left
            // out in all its forms.
            if ((a >= 16 && b > 7) || naam(a, b, 0, false).isEmpty())
                continue;
            for (const auto &[geslacht, woord] : geslachten)
                r += QStringLiteral("<tr><td align=\"left\">") + code(a, b) + " (" + vertaald(woord) +
                     QStringLiteral(")&nbsp;</td><td>") + naam(a, b, geslacht, false) + QStringLiteral("</td></tr>");
            // An even a can be half of a couple, so the name is written again as complete under
            // both codes, such as 4.05 with 5.06.
            if (a % 2 == 0)
                for (const auto &[geslacht, woord] : geslachten)
                    r += QStringLiteral("<tr><td align=\"left\">") + code(a, b) + QStringLiteral("&nbsp;&nbsp;") +
                         code(a + 1, b + 1) + " (" + vertaald(woord) + QStringLiteral(")&nbsp;</td><td>") +
                         naam(a, b, geslacht, true) + QStringLiteral("</td></tr>");
            r += kLegeRij;
        }
    return r + QStringLiteral("</table>");
}

bool kanRapporteren() {
    return bool(nsGenealogieHaken::toonInternRapport);
}

bool maakRapport(ClsVerwantschapsOverzicht &o, eRapport soort) {
    if (!kanRapporteren())
        return false;
    // Comes before the checks on lines and privacy because this list shows no person.
    if (soort == eRapport::Benamingen) {
        nsGenealogieHaken::toonInternRapport(vertaald("Verwantschap"), 22, maakBenamingenlijst());
        return true;
    }
    if (!o.heeftLijnen())
        return false;
    if (nsGenealogieHaken::vraagPrivacyfilter) {
        // True means the question was cancelled: nothing is written, and the object that restores
        // the mode has not been made yet.
        if (nsGenealogieHaken::vraagPrivacyfilter(nsPrivacyteksten::rapport, 1))
            return false;
    } else {
        nsKwendel::privacyModusPerThread.zetModus(1);
    }
    // Mode 2 again however the writing ends, an exception included.
    const auto herstel = ClsTijdelijkePrivacyModus::totAfloop(2);
    // Set before the body is built, as schrijfKop reads it for the word after the title.
    o.rapportSoort = quint8(soort);
    QString body;
    switch (soort) {
    case eRapport::Totaal: body = maakTotaaloverzicht(o); break;
    case eRapport::Detail: body = maakDetailoverzicht(o, o.gekozenLijn); break;
    default: body = maakTotaalEnDetailoverzicht(o); break;
    }
    // Still inside the scope of `herstel`, so mode 2 returns only after the report has been handed
    // over.
    nsGenealogieHaken::toonInternRapport(vertaald("Verwantschap"), 22, body);
    return true;
}

} // namespace nsVerwantschapsRapport

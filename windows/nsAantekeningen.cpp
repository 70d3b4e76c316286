// The category names and texts of the notes window.
#include "windows/nsAantekeningen.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStringTool.h"
#include "foundation/nsTekstbestand.h"
#include "platform/nsAnsi.h"

#include <QFile>
#include <QLocale>
#include <algorithm>

namespace nsAantekeningen {
namespace {

// Supplies the notes window with its category names and with the texts it shows, stamps or prints.
// laadRubrieken is the one function that touches the disk; isGeenRubriek and voegRubriekenToe work
// on a list of names passed in by the caller. Fixed words mostly pass through the translation
// table, and text from the tree is encoded before it enters the printed HTML. The functions share
// no state and can be called in any order.
QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, false, false);
}

} // namespace

QStringList standaardRubrieken() {
    return {QStringLiteral("Aantekeningen"), QStringLiteral("Bronnen"), QStringLiteral("Contacten"),
            QStringLiteral("Logboek"), QStringLiteral("Te doen"), QStringLiteral("Webpagina's")};
}

QStringList laadRubrieken() {
    const QString pad = nsKwendelFolder::programmamap() + QStringLiteral("rubriek.dat");
    if (!QFile::exists(pad)) {
        const QStringList namen = standaardRubrieken();
        QFile uit(pad);
        // A failed open is ignored: the standard names are returned all the same, and the next
        // call tries to write the file again. The file is opened without Text mode, so the "\r\n"
        // written here is not altered.
        if (uit.open(QIODevice::WriteOnly | QIODevice::Truncate))
            uit.write(nsAnsi::naarAnsi(namen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return namen;
    }
    QStringList regels;
    nsBestand::leesRegels(pad, regels);
    // A '\r' left at the end of a line would make "Bronnen\r" differ from "Bronnen" in the exact
    // comparisons of isGeenRubriek and voegRubriekenToe. Empty lines are not filtered out.
    for (QString &regel : regels)
        if (regel.endsWith(u'\r'))
            regel.chop(1);
    return regels;
}

bool isGeenRubriek(const QStringList &rubrieken, const QString &titel) {
    return !rubrieken.contains(titel, Qt::CaseSensitive);
}

bool voegRubriekenToe(const QStringList &rubrieken, QList<ClsAantekeningKnoop> &knopen) {
    bool toegevoegd = false;
    for (const QString &naam : rubrieken) {
        // The search includes nodes appended earlier in this loop, so a name listed twice adds one
        // node. Letter case counts: a node "bronnen" does not stand in for "Bronnen".
        const bool bestaat = std::any_of(knopen.begin(), knopen.end(),
                                         [&](const ClsAantekeningKnoop &k) { return k.titel == naam; });
        if (!bestaat) {
            knopen.append(ClsAantekeningKnoop{naam, 0, 0, false});
            toegevoegd = true;
        }
    }
    return toegevoegd;
}

QString datumstempel(const QDateTime &moment) {
    static const char *const dagen[] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                        "donderdag", "vrijdag", "zaterdag"};
    // The remainder turns Sunday's 7 into index 0, "zondag", and leaves Wednesday's 3 at
    // "woensdag". An invalid date has day 0 and so also lands on index 0, inside the table.
    const int weekdag = moment.date().dayOfWeek() % 7; // Qt: Monday 1 .. Sunday 7
    return QStringLiteral("[") + vertaal(dagen[weekdag]) + QLatin1Char(' ') +
           QLocale().toString(moment.date(), QLocale::ShortFormat) + QStringLiteral("]");
}

QString verwijdervraag(const QString &titel, bool heeftKinderen) {
    return vertaal("De aantekening") + QLatin1Char(' ') + titel + QLatin1Char(' ') +
           vertaal(heeftKinderen ? "met onderliggende aantekeningen verwijderen" : "verwijderen") +
           QStringLiteral("?");
}

QString gereserveerdeNaam(const QString &titel) {
    return titel + QStringLiteral(" is een gereserveerde naam.");
}

QString afdrukTekst(const QString &stamboomnaam, const QString &titel, const QStringList &regels) {
    // The tags are added outside html(), which would otherwise encode them as visible text.
    // Without stored lines the result is just the heading and the caption.
    QString tekst = QStringLiteral("<p><b>") + vertaal("Aantekeningen behorende bij") + QLatin1Char(' ') +
                    html(stamboomnaam) + QStringLiteral("</b></p><p><i>") + html(titel) + QStringLiteral("</i></p>");
    for (const QString &regel : regels)
        tekst += html(regel) + QStringLiteral("<br />");
    return tekst;
}

qint32 editorLettergrootte(qint32 lettergrootte) {
    // Multiplying comes first because 9 / 10 in integers is 0. The result is rounded down: 11
    // gives 99 / 10 = 9.
    return lettergrootte * 9 / 10;
}

qint32 positieOfStandaard(qint32 opgeslagen, qint32 standaard) {
    // Negative values are kept, so a position left of or above the screen's origin survives; a
    // real position of 0 cannot be told from an unset one.
    return opgeslagen == 0 ? standaard : opgeslagen;
}

} // namespace nsAantekeningen

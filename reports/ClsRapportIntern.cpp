// The page head and footer of the quick overviews, and writing and showing the page.
#include "reports/ClsRapportIntern.h"

#include "dates/nsDatum.h"
#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/EKwendelFout.h"
#include "settings/nsInstellingen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

// Builds an HTML page in `tekst`: the constructor puts down the head, the caller appends the body,
// and toon adds the footer, writes the file and shows it. The head and footer builders are static
// and take the font, title, version, time and user as arguments; the constructor and toon fetch
// those from the preferences and the program. Since toon appends to `tekst` itself, a second call
// would add another footer after the closing tags.
ClsRapportIntern::ClsRapportIntern(const QString &titel, qint32 soort_)
    : tekst(kop(nsInstellingen::PreferencesReport::Font, nsInstellingen::PreferencesReport::FontSize, titel)),
      soort(soort_) {}

QString ClsRapportIntern::kop(const QString &lettertype, qint32 lettergrootte, const QString &titel) {
    QString kop = QStringLiteral("<html><head>"
                                 "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                                 "<style type=text/css> body,td{ font-family: ");
    // With no name the comma must go too, or the font-family list would start with one and the
    // browser would drop the declaration.
    if (!lettertype.isEmpty())
        kop += lettertype + QStringLiteral(", ");
    kop += QStringLiteral("Helvetica, sans-serif; font-size: ") + QString::number(lettergrootte) +
           QStringLiteral("pt;}"
                          ".navul {color: #000000;text-decoration: underline;}"
                          "A.nav {color: #000000;text-decoration: none;}"
                          "A.link {color: #0000FF;text-decoration: none;}"
                          "A.hover {helvetica;text-decoration: underline;}"
                          "</style><title>") +
           titel + QStringLiteral("</title></head><body>");
    return kop;
}

QString ClsRapportIntern::voet(const QString &versie, const QString &datumTijd, const QString &gebruiker) {
    QString voet = QStringLiteral("<p><small>") + ClsVertaaltabel::vertaal(QStringLiteral("Gegenereerd met"), true) +
                   QStringLiteral(" Kwendel-") + ClsVertaaltabel::vertaal(QStringLiteral("versie"), true) +
                   QLatin1Char(' ') + versie + QLatin1Char(' ') + datumTijd;
    if (!gebruiker.isEmpty())
        voet += QLatin1Char(' ') + ClsVertaaltabel::vertaal(QStringLiteral("door"), true) + QLatin1Char(' ') +
                gebruiker;
    // Closes the body and html elements that kop opened, so the caller's HTML in between must
    // close its own tags.
    return voet + QStringLiteral("</small></p></body></html>");
}

QString ClsRapportIntern::toon() {
    // The program's own month names: the system's locale may well be C or English.
    const QDateTime nu = QDateTime::currentDateTime();
    // The day has no leading zero but the time has: 5, not 05, beside 09:07:03.
    const QString datumTijd = QString::number(nu.date().day()) + QLatin1Char(' ') +
                              nsDatum::naamVanMaand(nu.date().month(), true) + QLatin1Char(' ') +
                              QString::number(nu.date().year()) + QLatin1Char(' ') +
                              nu.time().toString(QStringLiteral("HH:mm:ss"));
    // The footer is in `tekst` before anything is written, so after an exception the object
    // already holds a finished page and toon cannot simply be tried again.
    tekst += voet(ClsVersie::vanProgramma().alsWeergave(QStringLiteral("-")), datumTijd,
                  nsInstellingen::PreferencesUser::Name);

    // The file name is fixed; the numbered folder is what keeps one overview from overwriting
    // another.
    const QString map = nsKwendelFolder::rapportuitvoermap() + QString::number(nieuwVolgnummer());
    // mkpath makes missing parent folders as well and also succeeds when the folder is already
    // there.
    if (!QDir().mkpath(map))
        throw EKwendelFout(QStringLiteral("Kan map niet aanmaken: ") + map, eFoutsoort::InvoerUitvoer);
    const QString bestand = map + QStringLiteral("/tmpkwendel.html");
    QFile uit(bestand);
    // The size compared below must be that of the UTF-8 bytes: "é" is one character in `tekst` but
    // two bytes in the file.
    const QByteArray bytes = tekst.toUtf8();
    if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate) || uit.write(bytes) != bytes.size())
        throw EKwendelFout(QStringLiteral("Kan bestand niet aanmaken: ") + bestand, eFoutsoort::InvoerUitvoer);
    // Closing flushes QFile's buffer, so the viewer started next finds the whole page.
    uit.close();

    if (toonVoorbeeld)
        toonVoorbeeld(bestand);
    else
        openMetStandaardprogramma(bestand);
    return bestand;
}

// The quick overviews' page: head with the report font, footer, and a new numbered folder per page.
#include "reports/ClsRapportIntern.h"

#include "dates/nsDatum.h"
#include "foundation/nsKwendelFolder.h"
#include "genealogy/nsGenealogieHaken.h"
#include "reports/nsRapportenStart.h"
#include "settings/nsInstellingen.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// A font name goes in front of the fixed fallback fonts. Without one the list must start at
// Helvetica, with no loose comma, since a browser drops a font-family rule that it cannot parse.
TEST(RapportIntern, KopNoemtHetLettertypeAlleenAlsHetEenNaamHeeft) {
    const QString metNaam = ClsRapportIntern::kop(QStringLiteral("Tahoma"), 12, QStringLiteral("Kalender"));
    EXPECT_TRUE(metNaam.startsWith(QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
        "<style type=text/css> body,td{ font-family: Tahoma, Helvetica, sans-serif; font-size: 12pt;}")));
    EXPECT_TRUE(metNaam.endsWith(QStringLiteral("</style><title>Kalender</title></head><body>")));

    const QString zonderNaam = ClsRapportIntern::kop(QString(), 10, QString());
    EXPECT_TRUE(zonderNaam.contains(
        QStringLiteral("body,td{ font-family: Helvetica, sans-serif; font-size: 10pt;}")));
    EXPECT_TRUE(zonderNaam.contains(QStringLiteral("<title></title>")));
}

// The footer also closes body and html, which the head leaves open. An empty user name drops the
// word "door" along with the name.
TEST(RapportIntern, VoetMetEnZonderGebruiker) {
    EXPECT_EQ(
        ClsRapportIntern::voet(QStringLiteral("8.0"), QStringLiteral("1-2-2026 10:00:00"), QString()),
        QStringLiteral(
            "<p><small>Gegenereerd met Kwendel-versie 8.0 1-2-2026 10:00:00</small></p></body></html>"));
    EXPECT_EQ(
        ClsRapportIntern::voet(QStringLiteral("8.0"), QStringLiteral("nu"), QStringLiteral("Jan")),
        QStringLiteral("<p><small>Gegenereerd met Kwendel-versie 8.0 nu door Jan</small></p></body></html>"));
}

// Two pages in a row, because both files have the same name and only a new folder keeps the second
// from overwriting the first.
TEST(RapportIntern, ElkeToonSchrijftInEenNieuweMapEnToontDieBladzijde) {
    nsInstellingen::PreferencesReport::Font = QStringLiteral("Verdana");
    nsInstellingen::PreferencesReport::FontSize = 10;
    QStringList getoond;
    // The hook is static and refers to a local list, so it is cleared before the test ends; a
    // later call would otherwise write to a list that is gone.
    ClsRapportIntern::toonVoorbeeld = [&](const QString &bestand) { getoond << bestand; };

    ClsRapportIntern eerste(QStringLiteral("Een"));
    eerste.tekst += QStringLiteral("<p>é</p>");
    const QString a = eerste.toon();
    ClsRapportIntern tweede(QStringLiteral("Twee"));
    const QString b = tweede.toon();
    ClsRapportIntern::toonVoorbeeld = nullptr;

    // toon returns the same path that it hands to the preview hook, in the order of the calls.
    EXPECT_EQ(getoond, QStringList({a, b}));
    EXPECT_NE(QFileInfo(a).path(), QFileInfo(b).path());
    EXPECT_TRUE(a.startsWith(nsKwendelFolder::rapportuitvoermap()));
    EXPECT_EQ(QFileInfo(a).fileName(), QStringLiteral("tmpkwendel.html"));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("<html>"));
    // The bytes C3 A9 are "é" in UTF-8, the encoding that the head announces. Comparing raw bytes
    // shows what is in the file without decoding it first.
    EXPECT_TRUE(bytes.contains("<p>\xC3\xA9</p>"));
    EXPECT_TRUE(bytes.endsWith("</small></p></body></html>"));
    // The date in the program's own month names, whatever the system's locale ("19 december 2026").
    const QDate vandaag = QDate::currentDate();
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QString::number(vandaag.day()) + u' ' +
                                                  nsDatum::naamVanMaand(vandaag.month()) + u' ' +
                                                  QString::number(vandaag.year())));
}

// Follows the route of the quick overviews: installeer fills the hook in nsGenealogieHaken, the
// call through it writes a page, and verwijder empties the hook again, which the last check
// confirms.
TEST(RapportIntern, DeOverzichtshaakSchrijftTitelEnInhoud) {
    nsRapportenStart::installeer();
    QStringList getoond;
    // Set after installeer, so the page goes to this list whatever installeer may have put there.
    ClsRapportIntern::toonVoorbeeld = [&](const QString &bestand) { getoond << bestand; };
    nsGenealogieHaken::toonInternRapport(QStringLiteral("Controle"), 22, QStringLiteral("<p>regel</p>"));
    ClsRapportIntern::toonVoorbeeld = nullptr;
    nsRapportenStart::verwijder();

    // Must stop the test on failure, since front on an empty list is not allowed.
    ASSERT_EQ(getoond.size(), 1);
    QFile f(getoond.front());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("Controle"));
    EXPECT_TRUE(bytes.contains("<p>regel</p>"));
    EXPECT_FALSE(nsGenealogieHaken::toonInternRapport);
}

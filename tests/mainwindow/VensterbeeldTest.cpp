// The relatives and life course of the real main window written by a test template.
#include "FamilieFixture.h"

#include "foundation/nsKwendel.h"
#include "mainwindow/nsHoofdvensterZelftest.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/Bestandsinhoud.h"
#include "support/ClsSjabloonProef.h"
#include "templates/nsSjabloonZelftest.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "genealogy/ClsLevensloop.h"

namespace {
class Vensterbeeld : public Familie {
protected:
    Vensterbeeld() {
        vorigeModus = nsInstellingen::isOntwikkelaarsmodus;
        nsInstellingen::isOntwikkelaarsmodus = [] { return true; };
        nsHoofdvensterZelftest::installeer(venster);
    }
    ~Vensterbeeld() override {
        nsHoofdvensterZelftest::verwijder();
        nsInstellingen::isOntwikkelaarsmodus = vorigeModus;
        nsKwendel::testmodusActief = false;
        nsInstellingen::PreferencesScreenMain::ShowReliability = false;
    }
    // Runs the test block for the current person with the output folder "uit".
    void draai(const QString &blok) {
        schrijfTekst(map.pad("t.ksj"), QStringLiteral("_TESTBEGI ") + blok + QStringLiteral(" _TESTEND"));
        ClsOpnameRapportThread thread;
        ClsRapportOpdracht verzoek;
        thread.verzoek = &verzoek;
        verzoek.sjabloonpad = map.pad("t.ksj");
        verzoek.uitvoermap = map.pad("uit/");
        verzoek.personen.push_back(venster.stamboom()->geefPersoon(kees));
        nsSjabloonRapport::voerUit(&thread, verzoek, nullptr);
        fouten = thread.logregels.filter(QStringLiteral("Fout - "));
    }
    static void schrijfTekst(const QString &pad, const QString &tekst) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, tekst.toUtf8()));
    }
    // The file's bytes as UTF-16LE text; "<geen bestand>" when it is missing.
    QString lees(const QString &naam) const {
        QFile f(map.pad("uit/") + naam);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<geen bestand>");
        return QStringDecoder(QStringDecoder::Utf16LE)(f.readAll());
    }
    std::function<bool()> vorigeModus;
    QStringList fouten;
};
} // namespace

TEST_F(Vensterbeeld, VerwantenEnLevensloopVanHetHoofdvenster) {
    open();
    draai(QStringLiteral("_TESTSHOWKINS(\"k.txt\") _TESTSHOWCHRO(\"c.txt\")"));
    EXPECT_EQ(fouten, QStringList());
    const QString verwanten = lees(QStringLiteral("k.txt"));
    ASSERT_FALSE(verwanten.isEmpty());
    EXPECT_FALSE(verwanten.startsWith(QChar(0xFEFF)));
    EXPECT_TRUE(verwanten.endsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(verwanten.contains(u"<IMG"));
    const QStringList regels = verwanten.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // In record-number order: the tree's persons were made in the order of their ids.
    const QStringList namen{QStringLiteral("Kees"), QStringLiteral("Piet"), QStringLiteral("Marie"), QStringLiteral("Anton"),
                           QStringLiteral("Cor")};
    qsizetype vorige = -1;
    for (const QString &naam : namen) {
        const qsizetype regel = regels.indexOf(QRegularExpression(QStringLiteral(".*") + naam + QStringLiteral(".*")));
        EXPECT_GT(regel, vorige) << qPrintable(naam) << qPrintable(verwanten);
        vorige = regel;
    }
    // A relative without a relationship description: the kin codes, one blank, the description.
    EXPECT_TRUE(regels.contains(QStringLiteral("1.02   Anton Jansen"))) << qPrintable(verwanten);
    const QString levensloop = lees(QStringLiteral("c.txt"));
    EXPECT_TRUE(levensloop.isEmpty() || levensloop.endsWith(QStringLiteral("\r\n")));
    // With the reliability shown every relative line starts with its image; a second call replaces the file.
    nsInstellingen::PreferencesScreenMain::ShowReliability = true;
    draai(QStringLiteral("_TESTSHOWKINS(\"k.txt\")"));
    const QStringList metBeeld = lees(QStringLiteral("k.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(metBeeld.size(), regels.size());
    for (const QString &regel : metBeeld)
        EXPECT_TRUE(regel.startsWith(u"<IMG src=\"idx:")) << qPrintable(regel);
    // Names that lead out of the output folder are refused.
    draai(QStringLiteral("_TESTSHOWKINS(\"..\\k.txt\")"));
    EXPECT_EQ(fouten.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(map.pad("k.txt")));
}

TEST(VensterbeeldRegels, LevensloopInVolgordeEnZonderLegeTekst) {
    ClsLevensloop a, b;
    a.leeftijd = QStringLiteral("3<");
    a.tekst1 = QStringLiteral("Jan");
    a.tekst2 = QStringLiteral("Smit");
    a.tekst3 = QStringLiteral("geboren");
    b.leeftijd = QStringLiteral("40");
    b.tekst2 = QStringLiteral("Lies");
    b.tekst3 = QStringLiteral("overleden");
    b.pictogram = 7;
    EXPECT_EQ(nsSjabloonZelftest::levensloopregels({a, b}),
              QStringLiteral("3&lt;  Jan Smit geboren\r\n40  Lies overleden\r\n"));
    EXPECT_EQ(nsSjabloonZelftest::levensloopregels({}), QString());
    nsInstellingen::PreferencesScreenMain::ShowReliability = true;
    EXPECT_EQ(nsSjabloonZelftest::levensloopregels({b}), QStringLiteral("40  <IMG src=\"idx:7\">Lies overleden\r\n"));
    nsInstellingen::PreferencesScreenMain::ShowReliability = false;
}

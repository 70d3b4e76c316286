// The overviews of the maintenance window: their HTML on a small table, the privacy question and
// the privacy mode after the report.
#include "database/PrivacyFixture.h"
#include "foundation/IVoortgang.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "reports/ClsRapportIntern.h"
#include "support/ClsTestStamboom.h"
#include "windows/nsPrivacyvraag.h"
#include "windows/nsTekstOverzichten.h"
#include "windows/nsTekstgebruik.h"

#include <gtest/gtest.h>

namespace {
// Answers the privacy question with a preset value. It installs itself as the dialog when
// constructed and removes itself when destroyed, so the global pointer does not outlive the
// object.
struct Privacy : IPrivacyDialoog {
    Privacy() { installeer(this); }
    ~Privacy() override { installeer(nullptr); }
    qint32 vraag(const QString &) override {
        ++gevraagd;
        return antwoord;
    }
    // The answer codes used here are 6 for yes (filter the persons), 7 for no and 2 for Annuleer.
    qint32 antwoord = 6;
    int gevraagd = 0;
};

// The body a report wrote after its head.
QString romp(const ClsRapportIntern &r, const QString &kop) { return r.tekst.mid(r.tekst.indexOf(kop)); }
} // namespace

using namespace PrivacyHulp;

class TekstOverzichten : public ::testing::Test {
protected:
    void SetUp() override {
        // Counts the previews instead of opening them. The lambda holds this fixture's address, so
        // TearDown has to clear the hook before the fixture is gone.
        ClsRapportIntern::toonVoorbeeld = [this](const QString &) { ++getoond; };
    }
    void TearDown() override {
        ClsRapportIntern::toonVoorbeeld = nullptr;
        // The mode belongs to the thread and would otherwise carry over into the next test.
        nsKwendel::privacyModusPerThread.zetModus(2);
    }
    quint32 tekst(ClsBestandMetTekstrecords &tabel, const QString &s) { return ClsTestStamboom::tekst(tabel, s); }

    ClsPrivacyStandaard standaard;
    ClsTestStamboom t;
    // Must stay below t: members are initialised in the order of declaration, and this reference
    // is bound to a part of t.
    ClsDatabase &db = t.db;
    Privacy privacy;
    int getoond = 0;
};

TEST_F(TekstOverzichten, Bereik) {
    // The third argument is subtracted from the selected rows: 3 to 5 with 1 gives 2 to 4. A
    // selection of a single row stands for the whole list, so 2 to 2 with a fourth argument of 4
    // gives 0 to 3.
    EXPECT_EQ(nsTekstOverzichten::bereik(2, 2, 1, 4), (std::vector<quint32>{0, 1, 2, 3})) << "one row: all";
    EXPECT_EQ(nsTekstOverzichten::bereik(3, 5, 1, 9), (std::vector<quint32>{2, 3, 4}));
    EXPECT_EQ(nsTekstOverzichten::bereik(0, 2, 0, 9), (std::vector<quint32>{0, 1, 2}));
}

TEST_F(TekstOverzichten, TekstoverzichtMetSorteerAls) {
    // Serves both as a text of its own and as the sort-as text of Bree, so the encoding is checked
    // in both columns.
    const quint32 a = tekst(db.plaatsen, QStringLiteral("<a&b>"));
    const quint32 b = tekst(db.plaatsen, QStringLiteral("Bree"));
    tekst(db.plaatsen, QStringLiteral("Cuijk"));
    db.plaatsen.zetSorteerAls(b, a, true);
    ClsRapportIntern r(QStringLiteral("Teksten"));
    const QString kop = nsTekstOverzichten::kop(QStringLiteral("Onderhoud Plaats"), QStringLiteral("Boom"));
    EXPECT_EQ(kop, QStringLiteral("<p><b>Onderhoud Plaats Boom</b></p>"));
    r.tekst += kop;
    // The numbers are positions in the list, counted from 0, and not text ids. The flag adds the
    // "Sorteren als" column, which stays empty for texts without a sort-as text.
    nsTekstOverzichten::schrijfOverzicht(r, db.plaatsen, {0, 1, 2}, true, nullptr);
    EXPECT_EQ(romp(r, kop), kop + QStringLiteral("<table><tr><td><i>Tekst</i></td><td><i>Sorteren als</i></td></tr>"
                                                 "<tr><td>&lt;a&amp;b&gt;</td><td></td></tr>"
                                                 "<tr><td>Bree</td><td>&lt;a&amp;b&gt;</td></tr>"
                                                 "<tr><td>Cuijk</td><td></td></tr></table>"));
    ClsRapportIntern een(QStringLiteral("Teksten"));
    // Position 2 is the third text, Cuijk. With the flag off both the heading and the cell of the
    // second column disappear.
    nsTekstOverzichten::schrijfOverzicht(een, db.plaatsen, {2}, false, nullptr);
    EXPECT_TRUE(een.tekst.endsWith(
        QStringLiteral("<table><tr><td><i>Tekst</i></td></tr><tr><td>Cuijk</td></tr></table>")));
}

TEST_F(TekstOverzichten, TotaaloverzichtMetPrivacyJaNeeEnAnnuleer) {
    const quint32 p = tekst(db.plaatsen, QStringLiteral("Leiden"));
    tekst(db.plaatsen, QStringLiteral("Zwolle"));
    // Born ten years ago: the filter hides the person altogether.
    const quint32 jong = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // Jan becomes the only user of Leiden, while Zwolle has no user at all. The difference matters
    // once the filter hides Jan.
    t.wijzig(jong, [&](ClsPersoonRecord &r) { r.geboortePlaats = p; r.geboorteDatum = geleden(10); });
    const auto maak = [&](qint32 antwoord) {
        privacy.antwoord = antwoord;
        ClsRapportIntern r(QStringLiteral("Teksten"));
        quint32 laatste = 0;
        // metPrivacy asks the question first, runs the callback unless the answer is Annuleer, and
        // returns whether a report was made.
        const bool gemaakt = nsTekstOverzichten::metPrivacy(r, [&] {
            nsTekstOverzichten::schrijfTotaaloverzicht(r, db, db.plaatsen, {0, 1}, laatste, nullptr);
        });
        // Checked after both yes and no: whatever mode the answer chose for the writing, the
        // thread is back at 2 afterwards.
        EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
        return gemaakt ? r.tekst : QString();
    };
    const QString leidenRij = QStringLiteral("<tr><td bgcolor=\"#F0F0F0\">Leiden</td><td bgcolor=\"#F0F0F0\">&nbsp;</td></tr>");
    const QString spatie = QStringLiteral("<tr><td>&nbsp;</td><td>&nbsp;</td></tr>");
    const QString ja = maak(6);
    EXPECT_TRUE(ja.contains(leidenRij + spatie)) << "the only user is hidden: no [Geen personen]";
    // Zwolle really has no users and does get the note, even with the filter on.
    EXPECT_TRUE(ja.contains(QStringLiteral("Zwolle</td><td bgcolor=\"#F0F0F0\">&nbsp;</td></tr>"
                                           "<tr><td>[Geen personen]</td><td></td></tr>")));
    // Without the filter Jan's row follows Leiden directly: his id as a jump link, his
    // description, and the label of the field that uses the place.
    const QString nee = maak(7);
    EXPECT_TRUE(nee.contains(leidenRij + QStringLiteral("<tr><td><a href=\"[JUMP]%1\">%1</a> ").arg(jong)));
    EXPECT_TRUE(nee.contains(QStringLiteral("</td><td>Plaats geboorte</td></tr>") + spatie));
    const int voor = getoond;
    // A mode other than 2 shows that Annuleer leaves the mode untouched; starting from 2, a reset
    // to 2 would look the same.
    nsKwendel::privacyModusPerThread.zetModus(1);
    privacy.antwoord = 2;
    ClsRapportIntern r(QStringLiteral("Teksten"));
    // The callback fails the test if it is run at all.
    EXPECT_FALSE(nsTekstOverzichten::metPrivacy(r, [] { ADD_FAILURE() << "written after Annuleer"; }));
    EXPECT_EQ(getoond, voor);
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 1);
}

// Descriptions come from the tree: markup in a name is shown, never run.
TEST_F(TekstOverzichten, MarkupInEenNaamWordtGecodeerd) {
    const QString naam = QStringLiteral("<script>alert('x')</script>&<b>");
    const quint32 p = tekst(db.plaatsen, QStringLiteral("Leiden"));
    const quint32 a = t.persoon(naam, QStringLiteral("<img src=x onerror=alert(1)>"));
    t.wijzig(a, [&](ClsPersoonRecord &r) { r.geboortePlaats = p; });
    // With "no" the names are written in full, so the markup really reaches the output.
    privacy.antwoord = 7;
    ClsRapportIntern totaal(QStringLiteral("Teksten")), gevonden(QStringLiteral("Teksten"));
    quint32 laatste = 0;
    ASSERT_TRUE(nsTekstOverzichten::metPrivacy(totaal, [&] {
        nsTekstOverzichten::schrijfTotaaloverzicht(totaal, db, db.plaatsen, {0}, laatste, nullptr);
    }));
    // The raw name is also handed over as the description in the result row, so that route into
    // the page is covered too.
    const ClsPersoonRegels resultaten{{a, 175, naam}};
    ASSERT_TRUE(nsTekstOverzichten::metPrivacy(
        gevonden, [&] { nsTekstOverzichten::schrijfGevonden(gevonden, db, resultaten, {0}, nullptr); }));
    const QString kop = nsTekstOverzichten::kop(QStringLiteral("Teksten"), naam, naam);
    for (const QString &uit : {totaal.tekst, gevonden.tekst, kop}) {
        EXPECT_FALSE(uit.contains(QStringLiteral("<script"))) << uit.toStdString();
        EXPECT_FALSE(uit.contains(QStringLiteral("<img"))) << uit.toStdString();
        // Proves that the name is there in encoded form; a page that dropped the name would pass
        // the two checks above.
        EXPECT_TRUE(uit.contains(QStringLiteral("&lt;script&gt;"))) << uit.toStdString();
    }
}

TEST_F(TekstOverzichten, GevondenMetOnbekendEnEenFoutHersteltModus2) {
    const quint32 a = t.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // Person id 0 has to become "[onbekend]" while its field label is still shown: 263 gives
    // "Notitie privacy" and 175 gives "Feit vermelding".
    const ClsPersoonRegels resultaten{{0, 263, QString()}, {a, 175, QStringLiteral("Jan Jansen")}};
    ClsRapportIntern r(QStringLiteral("Teksten"));
    privacy.antwoord = 7;
    ASSERT_TRUE(nsTekstOverzichten::metPrivacy(
        r, [&] { nsTekstOverzichten::schrijfGevonden(r, db, resultaten, {0, 1}, nullptr); }));
    EXPECT_TRUE(r.tekst.contains(QStringLiteral("<table><tr><td><i>Persoon</i></td><td><i>Veld</i></td></tr>"
                                                "<tr><td>[onbekend]</td><td>Notitie privacy</td></tr>"
                                                "<tr><td>Jan Jansen</td><td>Feit vermelding</td></tr></table>")));
    EXPECT_EQ(getoond, 1);

    ClsRapportIntern fout(QStringLiteral("Teksten"));
    // The exception has to pass through metPrivacy to the caller, but only after the mode is
    // restored and the page is shown, as the next two checks require.
    EXPECT_THROW(nsTekstOverzichten::metPrivacy(fout, [] { throw EKwendelFout(QStringLiteral("proef")); }),
                 EKwendelFout);
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    EXPECT_EQ(getoond, 2) << "the page shows what was written";
}

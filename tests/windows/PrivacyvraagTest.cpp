// The privacy question's answers as the thread's privacy mode, and the calendar overviews around it.
#include "windows/nsKalenderOverzicht.h"
#include "windows/nsPrivacyvraag.h"

#include "dates/ClsDatum.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsInstellingen.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Stands in for the question window: it returns the answer set beforehand and keeps the text of
// each question, so a test can also prove that nothing was asked.
class GescriptePrivacyDialoog : public IPrivacyDialoog {
public:
    // The tests below fix the meaning: 6 sets mode 0, 7 sets the mode the caller passed for "nee",
    // and 2 cancels.
    qint32 antwoord = 6;
    QStringList gevraagd;
    qint32 vraag(const QString &tekst) override {
        gevraagd << tekst;
        return antwoord;
    }
};

class Privacyvraag : public ::testing::Test {
protected:
    void SetUp() override {
        // Set again for each test, since some of them switch the filter off and TearDown does not
        // restore it.
        nsInstellingen::PreferencesPrivacy::Active = true;
        IPrivacyDialoog::installeer(&dialoog);
        // Takes the place of the preview and reads the report file at once, so paginas holds one
        // entry for each page that was really shown.
        ClsRapportIntern::toonVoorbeeld = [this](const QString &bestand) {
            QFile f(bestand);
            f.open(QIODevice::ReadOnly);
            paginas << QString::fromUtf8(f.readAll());
        };
        nsGenealogieHaken::geefPubliceerbarePersoon = [](quint32 id) -> std::optional<ClsPersoon> {
            if (id == 99)
                return std::nullopt; // blanked by the filter
            ClsPersoon p;
            p.record.id = id;
            return p;
        };
        nsGenealogieHaken::persoonOmschrijving = [](const ClsPersoon &p) {
            // The tag in the description is there to prove that the overview encodes it before it
            // goes into the HTML.
            return QStringLiteral("<script>Jan %1").arg(p.recordId());
        };
        // A starting value that none of the answers sets, so an untouched mode can be told from
        // one that was written.
        modi().zetModus(5);
    }
    // The dialog and the preview hook point into this fixture object, which is destroyed after
    // each test, so the globals must not keep them.
    void TearDown() override {
        IPrivacyDialoog::installeer(nullptr);
        ClsRapportIntern::toonVoorbeeld = nullptr;
        nsGenealogieHaken::geefPubliceerbarePersoon = nullptr;
        nsGenealogieHaken::persoonOmschrijving = nullptr;
    }
    static ClsPrivacyModusPerThread &modi() { return nsKwendel::privacyModusPerThread; }

    GescriptePrivacyDialoog dialoog;
    QStringList paginas;
    // The middle line refers to person 99, who is blanked by the filter; the ones around it show
    // that the walk goes on after a skipped line.
    const std::vector<ClsKalenderRegel> regels = {
        {ClsDatum::vanDagMaandJaar(1, 2, 1900).waarde(), 1, 0, false},
        {ClsDatum::vanDagMaandJaar(2, 2, 1900).waarde(), 99, 0, false},
        {ClsDatum::vanDagMaandJaar(3, 2, 1900).waarde(), 3, 2, false}};
};

} // namespace

TEST_F(Privacyvraag, AntwoordenAlsModus) {
    struct Geval {
        qint32 antwoord;
        qint32 nee;
        bool stop;
        qint32 modus;
    };
    for (const Geval g : {Geval{6, 1, false, 0}, Geval{7, 1, false, 1}, Geval{7, 2, false, 2}, Geval{2, 1, true, 5}}) {
        // Without this reset a case would start with the mode of the one before it, and the
        // cancelled case could not show that the mode stays at 5.
        modi().zetModus(5);
        // Answer 7 occurs twice with a different second argument, 1 and 2, and the mode follows
        // that argument. Only answer 2 returns true, which tells the caller to stop.
        dialoog.antwoord = g.antwoord;
        EXPECT_EQ(nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, g.nee), g.stop) << g.antwoord;
        EXPECT_EQ(modi().modus(), g.modus) << g.antwoord;
    }
    EXPECT_EQ(dialoog.gevraagd.size(), 4);
    EXPECT_EQ(dialoog.gevraagd[0], nsPrivacyvraag::tekstRapport);
}

TEST_F(Privacyvraag, FilterUitVraagtNietsEnZetDeNeeWaarde) {
    nsInstellingen::PreferencesPrivacy::Active = false;
    EXPECT_FALSE(nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstGedcom, 2));
    // With the filter off the mode is still written, to the caller's "nee" value, so nothing
    // remains from an earlier report.
    EXPECT_EQ(modi().modus(), 2);
    EXPECT_TRUE(dialoog.gevraagd.isEmpty());
}

TEST_F(Privacyvraag, HaakVoorDeLagenEronder) {
    nsPrivacyvraag::installeerHaak();
    dialoog.antwoord = 2;
    EXPECT_TRUE(nsGenealogieHaken::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1));
    // TearDown does not clear this hook, so the test does it itself.
    nsGenealogieHaken::vraagPrivacyfilter = nullptr;
}

TEST_F(Privacyvraag, PersonenoverzichtSlaatGeblankteOverEnCodeertDeOmschrijving) {
    dialoog.antwoord = 6;
    ASSERT_TRUE(nsKalenderOverzicht::schrijfPersonen(regels, 1, 1, QStringLiteral("Boom")));
    ASSERT_EQ(paginas.size(), 1);
    const QString &p = paginas[0];
    // The first data row follows directly on the heading row, so the fragment also proves that
    // nothing stands between them.
    EXPECT_TRUE(p.contains(QStringLiteral("<p><b>Kalender</b></p><table><tr><td><i>Datum</i></td><td><i>Soort"
                                          "</i></td><td><i>Persoon</i></td></tr><tr><td><nobr>")));
    EXPECT_TRUE(p.contains(QStringLiteral("&lt;script&gt;Jan 1")));
    EXPECT_TRUE(p.contains(QStringLiteral("&lt;script&gt;Jan 3")));
    EXPECT_FALSE(p.contains(QStringLiteral("Jan 99")));
    EXPECT_FALSE(p.contains(QStringLiteral("<script>")));
    // Answer 6 put the mode at 0 for the report. Afterwards it is 2, not 0 and not the 5 from
    // before.
    EXPECT_EQ(modi().modus(), 2);
}

TEST_F(Privacyvraag, PersonenoverzichtZonderVraagAnnuleerEnLeeg) {
    nsInstellingen::PreferencesPrivacy::Active = false;
    EXPECT_TRUE(nsKalenderOverzicht::schrijfPersonen(regels, 2, 3, QStringLiteral("Boom")));
    EXPECT_TRUE(dialoog.gevraagd.isEmpty());
    EXPECT_EQ(modi().modus(), 2);

    nsInstellingen::PreferencesPrivacy::Active = true;
    modi().zetModus(5);
    dialoog.antwoord = 2;
    // A cancelled question ends the work before a page is made: the mode stays at 5 and the one
    // page is still that of the first call.
    EXPECT_FALSE(nsKalenderOverzicht::schrijfPersonen(regels, 1, 1, QStringLiteral("Boom")));
    EXPECT_EQ(modi().modus(), 5);
    EXPECT_EQ(paginas.size(), 1);

    dialoog.gevraagd.clear();
    // Without lines there is nothing to ask about, so the check for an empty list comes before the
    // question.
    EXPECT_FALSE(nsKalenderOverzicht::schrijfPersonen({}, 1, 1, QStringLiteral("Boom")));
    EXPECT_TRUE(dialoog.gevraagd.isEmpty());
    EXPECT_EQ(paginas.size(), 1);
}

TEST_F(Privacyvraag, ModusTerugOpTweeOokNaEenFout) {
    dialoog.antwoord = 6;
    // Replaces the preview by one that throws, which happens after the answer has already set the
    // mode to 0. The reset must therefore also run while the exception passes through, or the
    // thread would keep mode 0.
    ClsRapportIntern::toonVoorbeeld = [](const QString &) { throw std::runtime_error("kapot"); };
    EXPECT_THROW(nsKalenderOverzicht::schrijfPersonen(regels, 1, 1, QStringLiteral("Boom")), std::runtime_error);
    EXPECT_EQ(modi().modus(), 2);
}

TEST_F(Privacyvraag, FeestdagenoverzichtAlleJarenOfDeSelectie) {
    // Two equal bounds mean no selection and give all years; 10 to 12 gives just those rows.
    ASSERT_TRUE(nsKalenderOverzicht::schrijfFeestdagen(4, 4));
    ASSERT_TRUE(nsKalenderOverzicht::schrijfFeestdagen(10, 12));
    ASSERT_EQ(paginas.size(), 2);
    // One heading row and the years 4098 down to 326: 4098 - 326 + 1 = 3773, plus 1 is 3774.
    EXPECT_EQ(paginas[0].count(QStringLiteral("<tr>")), 3774);
    EXPECT_LT(paginas[0].indexOf(QStringLiteral("<tr><td>4098</td>")), paginas[0].indexOf(QStringLiteral("<tr><td>4097</td>")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("<tr><td>326</td>")));
    // The heading and three years. Row 10 is 4099 - 10 = 4089 and row 12 is 4087, so both ends
    // belong to the selection and 4090 falls outside it.
    EXPECT_EQ(paginas[1].count(QStringLiteral("<tr>")), 4);
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("<tr><td>4089</td>")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("<tr><td>4087</td>")));
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("<tr><td>4090</td>")));
    EXPECT_EQ(modi().modus(), 2);
    EXPECT_TRUE(dialoog.gevraagd.isEmpty());
}

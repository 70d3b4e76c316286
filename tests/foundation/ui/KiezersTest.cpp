// The colour chooser and the file dialog behind their replaceable functions.
#include "foundation/ui/nsBestandsdialoog.h"
#include "support/ClsGescripteBestandsdialoog.h"
#include "support/ClsGescripteKleurkiezer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Kiezers, AColourChangesOnlyWhenConfirmed) {
    ClsGescripteKleurkiezer kiezer;
    // The -1 is a cancelled choice: the second call returns false and leaves kleur at 0x00FF00.
    kiezer.antwoorden = {0x00FF00, -1};
    qint32 kleur = 0x0000FF;
    EXPECT_TRUE(nsKleurkiezer::kiesKleur(nullptr, kleur));
    EXPECT_EQ(kleur, 0x00FF00);
    EXPECT_FALSE(nsKleurkiezer::kiesKleur(nullptr, kleur));
    EXPECT_EQ(kleur, 0x00FF00);
    // Each question starts from the caller's current colour, so the second is asked with the first
    // one's answer.
    EXPECT_EQ(kiezer.gevraagd, (QList<qint32>{0x0000FF, 0x00FF00}));
}

TEST(Kiezers, TheFileDialogAnswersFromItsQueue) {
    ClsGescripteBestandsdialoog dialoog;
    dialoog.antwoorden = {"/map/een.ksj"};
    nsBestandsdialoog::Vraag vraag;
    vraag.map = "/map/";
    EXPECT_EQ(nsBestandsdialoog::kies(nullptr, vraag), "/map/een.ksj");
    EXPECT_EQ(nsBestandsdialoog::kies(nullptr, vraag), ""); // the queue is empty: cancelled
    // The cancelled question is recorded too. ASSERT stops the test here, before an index into a
    // shorter list.
    ASSERT_EQ(dialoog.gevraagd.size(), 2);
    EXPECT_EQ(dialoog.gevraagd[0].map, "/map/");
}

TEST(Kiezers, FormFiltersBecomeNameFilters) {
    // Descriptions and patterns alternate between the bars, so four parts give two filters, each
    // named by its description.
    EXPECT_EQ(nsBestandsdialoog::alsNaamfilters("Kwendel sjabloon (*.ksj)|*.ksj|Alle bestanden (*.*)|*.*"),
              (QStringList{"Kwendel sjabloon (*.ksj)", "Alle bestanden (*.*)"}));
    EXPECT_TRUE(nsBestandsdialoog::alsNaamfilters("").isEmpty());
}

namespace {
// The files a Qt name filter lets through, read as the Qt dialog reads it: the patterns inside
// the last brackets, separated by blanks.
bool laatDoor(const QString &naamfilter, const QString &bestand) {
    // The bracket pair has to close the text, and the pair itself holds no brackets: "GEDCOM
    // 5.5.1(*.ged)" gives "*.ged" in the second group.
    static const QRegularExpression haakjes(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const QRegularExpressionMatch m = haakjes.match(naamfilter);
    const QString patronen = m.hasMatch() ? m.captured(2) : naamfilter;
    // Blanks alone separate patterns here. A semicolon left in "*.kwst; *.kwo" would give the
    // pattern "*.kwst;", which does not match "familie.kwst", so an incomplete conversion shows up
    // as a refused file.
    for (const QString &patroon : patronen.split(u' ', Qt::SkipEmptyParts))
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(patroon),
                               QRegularExpression::CaseInsensitiveOption)
                .match(bestand)
                .hasMatch())
            return true;
    return false;
}
} // namespace

TEST(Kiezers, EveryFilterOfTheProgramsDialogsShowsItsOwnFiles) {
    const struct {
        QString filter;
        QStringList doorgelaten; // by the first name filter
        QString tegengehouden;
    } gevallen[] = {
        {"Kwendel-bestanden (*.kwst; *.kwo)|*.kwst;*.kwo", {"familie.kwst", "oud.kwo"}, "familie.ged"},
        {"Afbeelding (*.bmp; *.jpg; *.jpeg; *.png)|*.bmp; *.jpg; *.jpeg; *.png|Film (*.avi; *.mpe)|*.avi;*.mpe|"
         "Geluid (*.wav)|*.wav|Alle bestanden (*.*)|*.*",
         {"a.bmp", "b.jpg", "c.jpeg", "d.png"}, "e.wav"},
        {"Kwendel sjabloon (*.ksj)|*.ksj|Alle bestanden (*.*)|*.*", {"Kwartierstaat.ksj"}, "x.txt"},
        {"GEDCOM 5.5.1(*.ged)|*.ged", {"stamboom.ged"}, "stamboom.kwst"},
        {"GEDCOM (*.ged)|*.ged", {"STAMBOOM.GED"}, "stamboom.txt"},
        {"Kwendel (*.kwst)|*.kwst", {"nieuw.kwst"}, "nieuw.kwo"},
    };
    for (const auto &g : gevallen) {
        const QStringList filters = nsBestandsdialoog::alsNaamfilters(g.filter);
        ASSERT_FALSE(filters.isEmpty()) << g.filter.toStdString();
        for (const QString &bestand : g.doorgelaten)
            EXPECT_TRUE(laatDoor(filters.first(), bestand)) << filters.first().toStdString() << " " << bestand.toStdString();
        // The counterpart of the loop above: a filter that lets everything through would pass that
        // loop, but fails here.
        EXPECT_FALSE(laatDoor(filters.first(), g.tegengehouden)) << filters.first().toStdString();
    }
    // The semicolons inside the brackets become blanks, while the patterns after the bar leave no
    // trace in the result.
    EXPECT_EQ(nsBestandsdialoog::alsNaamfilters("Kwendel-bestanden (*.kwst; *.kwo)|*.kwst;*.kwo|Alle (*.*)|*.*"),
              (QStringList{"Kwendel-bestanden (*.kwst *.kwo)", "Alle (*.*)"}));
    // Case 1 has eight parts and so four filters: images at 0, film at 1, sound at 2 and all files
    // at 3.
    const QStringList media = nsBestandsdialoog::alsNaamfilters(gevallen[1].filter);
    ASSERT_EQ(media.size(), 4);
    EXPECT_TRUE(laatDoor(media[1], "film.mpe"));
    // The pattern "*.*" asks for no more than a dot somewhere, so a name with two dots matches as
    // well.
    EXPECT_TRUE(laatDoor(media[3], "wat.dan.ook"));
}

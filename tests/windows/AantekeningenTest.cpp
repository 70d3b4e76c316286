// The notes window's categories and texts.
#include "windows/nsAantekeningen.h"

#include "foundation/nsKwendelFolder.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Aantekeningen, OntbrekendRubriekbestandWordtGeschreven) {
    const QString pad = nsKwendelFolder::programmamap() + QStringLiteral("rubriek.dat");
    // The file lies in the program folder and outlives a test run, so it is removed first to be
    // sure of starting without one.
    QFile::remove(pad);
    EXPECT_EQ(nsAantekeningen::laadRubrieken(), nsAantekeningen::standaardRubrieken());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every line ends in CR LF, the last one included.
    EXPECT_EQ(f.readAll(), QByteArray("Aantekeningen\r\nBronnen\r\nContacten\r\nLogboek\r\nTe doen\r\nWebpagina's\r\n"));
    f.close();

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A bare LF is accepted as a line end as well, and the one at the end of the file does not
    // produce an empty category.
    f.write("Eigen\r\nTwee\n");
    f.close();
    EXPECT_EQ(nsAantekeningen::laadRubrieken(), QStringList({"Eigen", "Twee"}));
}

TEST(Aantekeningen, RubriekenOpElkeDiepteExacteHoofdletters) {
    const QStringList rubrieken = {"Bronnen", "Logboek"};
    EXPECT_FALSE(nsAantekeningen::isGeenRubriek(rubrieken, QStringLiteral("Bronnen")));
    EXPECT_TRUE(nsAantekeningen::isGeenRubriek(rubrieken, QStringLiteral("bronnen")));

    // "Bronnen" nested below another node counts; "logboek" does not.
    QList<ClsAantekeningKnoop> knopen = {{"Map", 0, 2, true}, {"Bronnen", 7, 0, false}, {"logboek", 0, 0, false}};
    // "Bronnen" is found inside "Map", so only "Logboek" is missing. It is appended as the fourth
    // node, without children, and the result is true because something was added.
    EXPECT_TRUE(nsAantekeningen::voegRubriekenToe(rubrieken, knopen));
    ASSERT_EQ(knopen.size(), 4);
    EXPECT_EQ(knopen[3], (ClsAantekeningKnoop{"Logboek", 0, 0, false}));
    // Now nothing is missing, so a second call adds no duplicates and returns false.
    EXPECT_FALSE(nsAantekeningen::voegRubriekenToe(rubrieken, knopen));
}

TEST(Aantekeningen, Teksten) {
    EXPECT_EQ(nsAantekeningen::verwijdervraag(QStringLiteral("X"), true),
              QStringLiteral("De aantekening X met onderliggende aantekeningen verwijderen?"));
    EXPECT_EQ(nsAantekeningen::verwijdervraag(QStringLiteral("X"), false), QStringLiteral("De aantekening X verwijderen?"));
    EXPECT_EQ(nsAantekeningen::gereserveerdeNaam(QStringLiteral("Bronnen")),
              QStringLiteral("Bronnen is een gereserveerde naam."));
    // 31 March 2024 was a Sunday and 1 April a Monday. Qt numbers these days 7 and 1, so the two
    // dates test both ends of the day names and would expose a shift by one.
    EXPECT_TRUE(nsAantekeningen::datumstempel(QDateTime(QDate(2024, 3, 31), QTime(10, 0))).startsWith(
        QStringLiteral("[zondag ")));
    EXPECT_TRUE(nsAantekeningen::datumstempel(QDateTime(QDate(2024, 4, 1), QTime(10, 0))).startsWith(
        QStringLiteral("[maandag ")));
    EXPECT_EQ(nsAantekeningen::editorLettergrootte(12), 10);
    // A position of 0 counts as not set and gives the default; another value, such as 5, is kept.
    EXPECT_EQ(nsAantekeningen::positieOfStandaard(0, 80), 80);
    EXPECT_EQ(nsAantekeningen::positieOfStandaard(5, 80), 5);
}

TEST(Aantekeningen, AfdrukToontMarkupAlsTekst) {
    // Tree name, title and note text each contain markup, and all three must come out escaped.
    // Only the tags that the function adds itself remain tags.
    const QString tekst = nsAantekeningen::afdrukTekst(QStringLiteral("Boom<b>"), QStringLiteral("<script>x"),
                                                       {QStringLiteral("<script>alert(1)</script>"), QString()});
    EXPECT_EQ(tekst, QStringLiteral("<p><b>Aantekeningen behorende bij Boom&lt;b&gt;</b></p><p><i>&lt;script&gt;x</i></p>"
                                    "&lt;script&gt;alert(1)&lt;/script&gt;<br /><br />"));
    // Without texts just the two headings remain, with no line breaks after them.
    EXPECT_EQ(nsAantekeningen::afdrukTekst(QStringLiteral("B"), QStringLiteral("T"), {}),
              QStringLiteral("<p><b>Aantekeningen behorende bij B</b></p><p><i>T</i></p>"));
}

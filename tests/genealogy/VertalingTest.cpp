// The findings through a translation table: each message translated on its own, numbers and
// suffixes appended after it, log lines in Dutch.
#include "ControleFixture.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVertaaltabel.h"

#include <QFile>

// Writes a small Dutch-to-English table to the test's own folder, loads it, and runs the person
// checks against it. Each test builds persons with known errors and compares the complete text, so
// the order of the findings counts too.
class VertalingTest : public ControleFixture {
protected:
    VertalingTest() {
        QFile f(boom.map.pad("English.ktr"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("_LANG(2)\r\n"
                "\"Datum geboorte na datum geboorte van kind\" \"Born after child\"\r\n"
                "\"Datum burgerlijk huwelijk voor datum geboorte\" \"Married before birth\"\r\n"
                "\"partner\" \"spouse\"\r\n"
                "\"Datum begin feit\" \"Start of fact\"\r\n"
                "\"na datum eind feit\" \"after its end\"\r\n"
                "\"Leeftijd\" \"Age\"\r\n"
                "\"(automatisch gemarkeerd als overleden)\" \"(marked deceased)\"\r\n");
        f.close();
        EXPECT_TRUE(ClsVertaaltabel::laad(boom.map.pad("English.ktr"), boom.map.pad("ontbreekt.utr")));
    }
    // The table is shared by the whole process; left loaded, it would turn the Dutch texts
    // expected by other tests into English.
    ~VertalingTest() override { ClsVertaaltabel::leeg(); }
    QString bevindingen(quint32 id) { return controleer(id).mid(kop(id).size()); }
    ClsGescripteVraagDialoog dialoog;
};

TEST_F(VertalingTest, NummersEnAchtervoegselsNaDeVertaling) {
    Check::DateOrder = Check::Child = Check::Partner = Check::Fact = true;
    const quint32 ik = geboren("Jan", jaar(1900));
    boom.ouderEnKind(ik, geboren("Kind", jaar(1899)));
    // Two identical marriages in 1890, ten years before the birth, show that the number alone
    // tells them apart.
    for (int i = 0; i < 2; ++i)
        boom.relatie(ik, persoon("Marie", "Smit", 0),
                     [](ClsRelatieRecord &r) { r.relatieDatum = jaar(1890); });
    boom.feit(ik, 1, [](ClsFeitRecord &f) {
        f.begindatum = jaar(1930).waarde();
        f.einddatum = jaar(1920).waarde();
    });
    // The fact message is built from two entries with the number between them: "Start of fact", 1,
    // "after its end". "partner" is likewise translated separately, inside its brackets.
    EXPECT_EQ(bevindingen(ik), "Married before birth (spouse 1)\r\n"
                               "Married before birth (spouse 2)\r\n"
                               "Born after child 1\r\n"
                               "Start of fact 1 after its end\r\n");
}

TEST_F(VertalingTest, LogregelBlijftNederlands) {
    Check::Mark = true;
    // Born on 1 January, he is 110 on whatever day of the year the test runs.
    const quint32 ik = geboren("Jan", dmj(1, 1, ClsDatum::vandaag().jaar() - 110));
    EXPECT_EQ(ClsControlePersonen().controleerLeeftijd(db.geefPersoon(ik)), "Age 110 (marked deceased)\r\n");
    EXPECT_EQ(controleLog(),
              QStringList{"Controle personen: Leeftijd 110 (automatisch gemarkeerd als overleden)\r\n"});
}

// The check of one person from the main window: its fixed rules, and the stored switches put back.
#include "ControleFixture.h"

#include "genealogy/nsControleerGegevens.h"

#include <stdexcept>

class ControleerGegevensTest : public ControleFixture {};

TEST_F(ControleerGegevensTest, VasteSchakelaarsEnTerugzetten) {
    // Excluded, of unknown sex, born after its baptism, without relations and long ago.
    const quint32 id = persoon("Jan", "Jansen", 2, [](ClsPersoonRecord &r) {
        r.geboorteDatum = jaar(1801);
        r.doopDatum = jaar(1800);
        r.vlaggen |= 1u << 21;
    });
    Check::NoRelation = Check::Age = Check::Mark = Check::Database = true;
    const auto meldingen = nsControleerGegevens::controleer(id);
    const QString tekst = kop(id) + "Geslacht niet bekend\r\nDatum geboorte na datum doop\r\n";
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], (ClsControleMelding{id, 0, 0, tekst}));
    EXPECT_EQ(controleLog(), QStringList{"Controle persoon [" + QString::number(id) + "]: " + tekst});
    EXPECT_FALSE(boom.opgeslagen(id).heeftVlag(ePersoonVlag::Overleden));
    // The stored values are back.
    EXPECT_TRUE(Check::NoRelation && Check::Age && Check::Mark && Check::Database);
    EXPECT_FALSE(Check::Gender || Check::DateOrder || Check::Person || Check::Excluded ||
                 Check::DoubleMaterial);
    EXPECT_TRUE(nsControleerGegevens::controleer(persoon("Piet")).empty());
}

TEST_F(ControleerGegevensTest, SchakelaarsTerugOokBijEenFout) {
    Check::NoRelation = Check::Database = true;
    try {
        const nsControleerGegevens::ClsVasteSchakelaars schakelaars;
        EXPECT_TRUE(Check::Gender && Check::Excluded && Check::DoubleMaterial);
        EXPECT_FALSE(Check::NoRelation || Check::Database);
        throw std::runtime_error("check failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(Check::NoRelation && Check::Database);
    EXPECT_FALSE(Check::Gender || Check::Excluded || Check::DoubleMaterial);
}

// The search run over the tree: the criterion an open starts from, the hits in their order, the
// progress steps and the text without hits.
#include "mainwindow/core/nsStamboomZoeken.h"

#include "foundation/IVoortgang.h"
#include "selection/ConditieOmschrijving.h"
#include "support/ClsTestStamboom.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class Voortgangsopnemer : public IVoortgang {
public:
    void toon(const QString &titel, const QString &tekst, qint32 maximum) override {
        oproepen << QStringLiteral("toon %1 '%2' %3").arg(titel, tekst).arg(maximum);
    }
    void zetPositie(qint32 positie) override { posities.push_back(positie); }
    void verberg() override { oproepen << QStringLiteral("verberg"); }
    QStringList oproepen;
    std::vector<qint32> posities;
};

ClsConditieRegel achternaamBevat(const QString &tekst) {
    ClsConditieRegel regel;
    regel.zetTekst(81, 3, -1991, tekst, false, false, 0);
    return regel;
}

TEST(StamboomZoeken, BegincriteriumIsAlleTekstveldenBevatLeeg) {
    const ClsConditieRegel regel = nsStamboomZoeken::beginCriterium();
    EXPECT_EQ(regel.onderwerp, -980);
    EXPECT_EQ(regel.veld, -983);
    EXPECT_EQ(regel.operatorCode, -1991);
    EXPECT_TRUE(regel.tekstwaarde().isEmpty());
    EXPECT_EQ(regel.opties, 0u);
}

TEST(StamboomZoeken, TreffersInDeVolgordeVanGroepsleden) {
    ClsTestStamboom boom;
    const auto geboren = [](int jaar) {
        return [jaar](ClsPersoonRecord &r) { r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1, jaar); };
    };
    // Each row: first names, surname, birth year (0: none) and the place among the hits (-1: none).
    struct Rij {
        const char *voornamen, *achternaam;
        int jaar;
        int plaats;
    };
    // clang-format off
    const Rij rijen[] = {
        {"Piet", "Jansen", 1900, 4},  // equal names: the later birth last
        {"Anna", "Jansen", 0, 1},     // equal surnames: by first names
        {"Piet", "Jansen", 1880, 2},  // equal names and birth: by id
        {"Piet", "Jansen", 1880, 3},
        {"Kees", "Bakker", 1850, -1}, // no hit
        {"Anna", "Jan", 1990, 0},     // "Jan" before "Jansen"
    };
    // clang-format on
    std::vector<quint32> verwacht(5);
    for (const Rij &r : rijen) {
        std::function<void(ClsPersoonRecord &)> vul;
        if (r.jaar)
            vul = geboren(r.jaar);
        const quint32 id =
            boom.persoon({QString::fromUtf8(r.voornamen), QString::fromUtf8(r.achternaam), {}, {}}, vul);
        if (r.plaats >= 0)
            verwacht[size_t(r.plaats)] = id;
    }
    Voortgangsopnemer voortgang;
    IVoortgang::installeer(&voortgang);
    const std::vector<ClsPersoon> treffers = nsStamboomZoeken::zoek(boom.db, achternaamBevat("jan"));
    IVoortgang::installeer(nullptr);
    std::vector<quint32> ids;
    for (const ClsPersoon &p : treffers)
        ids.push_back(p.recordId());
    EXPECT_EQ(ids, verwacht);
    EXPECT_EQ(voortgang.oproepen, (QStringList{"toon Zoeken '' 6", "verberg"}));
    EXPECT_EQ(voortgang.posities, (std::vector<qint32>{1, 2, 3, 4, 5, 6}));
}

TEST(StamboomZoeken, GeenTreffers) {
    ClsTestStamboom boom;
    boom.persoon(QStringLiteral("Kees"), QStringLiteral("Bakker"));
    const ClsConditieRegel regel = achternaamBevat("zzz");
    EXPECT_TRUE(nsStamboomZoeken::zoek(boom.db, regel).empty());
    EXPECT_EQ(nsStamboomZoeken::geenTreffersTekst(regel),
              omschrijving(regel) + "\r\n\r\nGeen personen gevonden");
}

} // namespace

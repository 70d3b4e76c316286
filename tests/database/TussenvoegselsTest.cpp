// Splitting a particle off a name and the tree-wide conversion of particles held in names.
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
// Keeps the calls in two lists, so that a test can compare the shown and hidden steps exactly and
// the positions only as far as it wants.
class Voortgangsmeter : public IVoortgang {
public:
    void toon(const QString &titel, const QString &tekst, qint32 maximum) override {
        stappen << QString("toon %1|%2|%3").arg(titel, tekst).arg(maximum);
    }
    void zetPositie(qint32 positie) override { posities << positie; }
    void verberg() override { stappen << "verberg"; }
    QStringList stappen;
    QList<qint32> posities;
};

class TussenvoegselsTest : public ::testing::Test {
protected:
    QString tekst(ClsBestandMetTekstrecords &tabel, quint32 id) { return tabel.geefTekst(id); }
    // Surname, particle and first names as the person file holds them.
    QStringList opgeslagen(quint32 id) {
        // The record holds text ids, and each id belongs to its own table: surnames, particles or
        // first names.
        const ClsPersoonRecord r = boom.opgeslagen(id);
        return {tekst(boom.db.achternamen, r.achternaam), tekst(boom.db.tussenvoegsels, r.tussenvoegsel),
                tekst(boom.db.voornamen, r.voornamen)};
    }
    QString laatsteRegel() const {
        const QStringList regels = log.regels();
        return regels.isEmpty() ? QString() : regels.last();
    }
    ClsTestStamboom boom;
    LogOpvanger log;
};
} // namespace

TEST(Tussenvoegsel, SplitsenVoorAanOfAchterAan) {
    // A particle comes off only at the start or the end: "van der Berg" and "Jan van" are split,
    // "Jan de Berg" is not. It must also end at a blank or an apostrophe, which keeps "Vanderberg"
    // whole.
    const struct {
        QString naam, rest, tussenvoegsel;
    } gevallen[] = {
        {"van der Berg", "Berg", "van der"},
        {"Van Der Berg", "Berg", "Van Der"}, // the case of the name stays
        {"d'Olde", "Olde", "d'"},
        {"'t Hart", "Hart", "'t"},
        {"Jan van", "Jan", "van"},
        {"van der", "", "van der"},
        {"Vanderberg", "Vanderberg", ""},
        {"Berg", "Berg", ""},
        {"van", "van", ""}, // no blank and no apostrophe: never split
        {"Jan de Berg", "Jan de Berg", ""},
        {"  Berg ", "Berg", ""},
        {"Tussenvoegsel van", "van", "Tussenvoegsel"},
        {"", "", ""},
    };
    for (const auto &g : gevallen) {
        // The old value in rest shows that the function assigns it even when nothing is left, as
        // for "van der" and the empty name.
        QString rest = "oud", tussenvoegsel;
        ClsDatabase::splitsTussenvoegsel(g.naam, rest, tussenvoegsel);
        EXPECT_EQ(rest, g.rest) << g.naam.toStdString();
        EXPECT_EQ(tussenvoegsel, g.tussenvoegsel) << g.naam.toStdString();
    }
}

TEST_F(TussenvoegselsTest, ConversieOverDeHeleBoom) {
    const quint32 achter = boom.persoon("Piet", "van der Berg");
    const quint32 zonder = boom.persoon("Klaas", "Berg");
    // Has a particle already, so "van Dijk" must stay whole and "de" must not be overwritten.
    const quint32 alMet = boom.persoon("Kees", "van Dijk", "de");
    const quint32 voor = boom.persoon("Jan van", "Olde");
    // The surname field holds a special value here instead of a text id; the particle comes from
    // the first name and that value must survive.
    const quint32 verborgen = boom.persoon({"Wim de"}, [](ClsPersoonRecord &r) { r.achternaam = achternaamNietPubliceren; });
    const quint32 alleen = boom.persoon("Ad", "van der");
    Voortgangsmeter meter;
    // The meter is a local object, so it is taken out again right after the conversion and no
    // pointer to it outlives the test.
    IVoortgang::installeer(&meter);
    boom.db.converteerTussenvoegsels();
    IVoortgang::installeer(nullptr);

    EXPECT_EQ(opgeslagen(achter), (QStringList{"Berg", "van der", "Piet"}));
    EXPECT_EQ(opgeslagen(zonder), (QStringList{"Berg", "", "Klaas"}));
    EXPECT_EQ(opgeslagen(alMet), (QStringList{"van Dijk", "de", "Kees"}));
    EXPECT_EQ(opgeslagen(voor), (QStringList{"Olde", "van", "Jan"}));
    EXPECT_EQ(opgeslagen(verborgen), (QStringList{"", "de", "Wim"}));
    EXPECT_EQ(boom.opgeslagen(verborgen).achternaam, achternaamNietPubliceren);
    // The whole surname was particle, so no text is left and the id becomes 0.
    EXPECT_EQ(boom.opgeslagen(alleen).achternaam, 0u);
    // The list holds what the file holds.
    EXPECT_EQ(boom.db.zoekPersoon(achter)->record.tussenvoegsel, boom.opgeslagen(achter).tussenvoegsel);
    // Counted are achter, voor, verborgen and alleen; zonder has no particle and alMet already had
    // one.
    EXPECT_EQ(laatsteRegel(), "4 tussenvoegsels geconverteerd");
    // The second maximum, 6, equals the number of persons made above.
    EXPECT_EQ(meter.stappen, (QStringList{"toon Tussenvoegsels converteren||13", "toon Tussenvoegsels converteren||6",
                                          "verberg"}));
    EXPECT_EQ(meter.posities.mid(0, 7), (QList<qint32>{0, 1, 2, 3, 4, 5, 6}));

    boom.db.converteerTussenvoegsels(); // nothing left to convert
    EXPECT_EQ(laatsteRegel(), "0 tussenvoegsels geconverteerd");
}

TEST_F(TussenvoegselsTest, EenEnkeleConversieEnEenMisluktSchrijvenTeltNiet) {
    const quint32 p = boom.persoon("Piet", "van Dijk");
    const quint32 q = boom.persoon("Jan", "de Vries");
    // Changes only the record in memory; the file still holds "de Vries" under its real number.
    boom.db.zoekPersoon(q)->record.recordnummer = 99; // beyond the file: its write fails
    boom.db.converteerTussenvoegsels();
    // One conversion out of two succeeded, which also selects the singular form of the message.
    EXPECT_EQ(laatsteRegel(), "1 tussenvoegsel geconverteerd");
    EXPECT_EQ(opgeslagen(p), (QStringList{"Dijk", "van", "Piet"}));
    EXPECT_EQ(opgeslagen(q), (QStringList{"de Vries", "", "Jan"}));
    EXPECT_EQ(boom.db.zoekPersoon(q)->record.tussenvoegsel, 0u); // read again from the file
}

// The citation lines of a note as the writer reads them back: a source of several lines with its
// further lines indented, and a line written before that indent, which only a source of the tree
// can carry over the lines after it.
#include "gedcom/nsGedcomNotitieregels.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <map>

namespace {
struct Geval {
    const char *naam;
    QString notitie;
    QStringList bronnen;     // the sources the lines name, in order
    QString zonderDeRegels;  // the note without those lines
};

// The tree holds these sources; every other text gets a number of its own after them.
const QStringList tabel{u"Rol\r\nStad Delft"_qs, u"Akte"_qs};
} // namespace

TEST(GedcomNotitieregels, BronregelsMetEnZonderInspringing) {
    const Geval gevallen[] = {
        {"ingesprongen bron van twee regels en een van een",
         u"Thuis\r\nBron geboorte: Brief\r\n  van de pastoor\r\nBron geboorte: Kohier"_qs,
         {u"Brief\r\nvan de pastoor"_qs, u"Kohier"_qs},
         u"Thuis"_qs},
        {"de notitie gaat door na de bron",
         u"Bron geboorte: Brief\r\n  blad 3\r\nGeboren in de nacht"_qs,
         {u"Brief\r\nblad 3"_qs},
         u"Geboren in de nacht"_qs},
        {"oude regel zonder inspringing: de langste lezing die de boom kent",
         u"Thuis\r\nBron geboorte: Rol\r\nStad Delft\r\nMeer"_qs,
         {u"Rol\r\nStad Delft"_qs},
         u"Thuis\r\nMeer"_qs},
        {"oude regel van een bron die de boom niet kent: de regel alleen",
         u"Bron geboorte: Krant\r\nStad Delft"_qs,
         {u"Krant"_qs},
         u"Stad Delft"_qs},
        {"een lezing loopt nooit over de volgende bronregel",
         u"Bron geboorte: Rol\r\nBron geboorte: Akte"_qs,
         {u"Rol"_qs, u"Akte"_qs},
         QString()},
        {"regels van een andere gebeurtenis en midden in een regel",
         u"Bron doop: Akte\r\nZie Bron geboorte: Akte\r\nBron geboorte:   \r\nBron geboorte: Akte"_qs,
         {u"Akte"_qs},
         u"Bron doop: Akte\r\nZie Bron geboorte: Akte\r\nBron geboorte:   "_qs},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::map<quint32, QString> genoemd;
        const auto bekend = [](const QString &bron) { return quint32(tabel.indexOf(bron) + 1); };
        const auto bronId = [&](const QString &bron) {
            const quint32 id = bekend(bron) ? bekend(bron) : quint32(tabel.size() + genoemd.size() + 1);
            genoemd.emplace(id, bron);
            return id;
        };
        const auto regels = nsGedcomNotitieregels::bronregels(g.notitie, nsGedcomNotitieregels::geboorte, bekend, bronId);
        QStringList bronnen;
        std::vector<std::pair<qsizetype, qsizetype>> plekken;
        for (const nsGedcomNotitieregels::Bronregel &r : regels) {
            bronnen << (r.id <= quint32(tabel.size()) ? tabel[r.id - 1] : genoemd.at(r.id));
            plekken.emplace_back(r.begin, r.eind);
        }
        EXPECT_EQ(bronnen, g.bronnen);
        EXPECT_EQ(nsGedcomNotitieregels::zonderRegels(g.notitie, plekken), g.zonderDeRegels);
    }
}

// What the import writes is what the writer reads: a source's text of several lines comes back whole.
TEST(GedcomNotitieregels, EenGeschrevenBronregelLeestTerug) {
    const QString bron = u"Rol\r\nStad Delft\r\n\r\nblad 3"_qs;
    const QString notitie = u"Thuis\r\n"_qs + nsGedcomNotitieregels::bronregel(nsGedcomNotitieregels::doop, bron);
    EXPECT_EQ(notitie, u"Thuis\r\nBron doop: Rol\r\n  Stad Delft\r\n  \r\n  blad 3"_qs);
    QString gelezen;
    const auto regels = nsGedcomNotitieregels::bronregels(
        notitie, nsGedcomNotitieregels::doop, [](const QString &) { return 0u; },
        [&](const QString &tekst) {
            gelezen = tekst;
            return 1u;
        });
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(gelezen, bron);
    EXPECT_EQ(regels[0].eind, notitie.size());
}

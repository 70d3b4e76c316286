// The recent-files list: its order, the value written at once, and the popup's entries.
#include "mainwindow/core/nsRecenteBestanden.h"

#include "foundation/nsKwendel.h"
#include "platform/ClsIniBestand.h"
#include "settings/nsProgrammastatus.h"
#include "support/LogOpvanger.h"

#include <gtest/gtest.h>

namespace {
// Fills the first n entries and leaves the others empty: n = 2 gives "/b/0.kwst" and "/b/1.kwst",
// then eight empty strings. The list has a fixed length of ten, so n may not go above that.
nsRecenteBestanden::Lijst genummerd(int n) {
    nsRecenteBestanden::Lijst l;
    for (int i = 0; i < n; ++i)
        l[size_t(i)] = QStringLiteral("/b/%1.kwst").arg(i);
    return l;
}
// A QStringList can be joined and cut with + and mid(), which the expected values below rely on,
// and empty entries stay in it so that the length is compared too.
QStringList alsLijst(const nsRecenteBestanden::Lijst &l) { return QStringList(l.begin(), l.end()); }
} // namespace

TEST(RecenteBestanden, Volgorde) {
    struct Geval {
        const char *naam;
        int gevuld;
        QString nieuw;
        QStringList verwacht;
    };
    const QStringList tien = alsLijst(genummerd(10));
    // Moving entry 5 to the top shifts entries 0 to 4 down one place and leaves 6 to 9 where they
    // are. An unknown path shifts the whole list, so "/b/9.kwst" falls off the end. Paths are
    // compared with their letter case: "/B/0.kwst" does not replace "/b/0.kwst".
    const Geval gevallen[] = {
        {"entry 0 stays", 10, "/b/0.kwst", tien},
        {"entry 5 to the top", 10, "/b/5.kwst",
         {"/b/5.kwst", "/b/0.kwst", "/b/1.kwst", "/b/2.kwst", "/b/3.kwst", "/b/4.kwst", "/b/6.kwst", "/b/7.kwst",
          "/b/8.kwst", "/b/9.kwst"}},
        {"an eleventh drops entry 9", 10, "/b/x.kwst",
         QStringList{"/b/x.kwst"} + tien.mid(0, 9)},
        {"case makes another entry", 2, "/B/0.kwst",
         {"/B/0.kwst", "/b/0.kwst", "/b/1.kwst", "", "", "", "", "", "", ""}},
        {"into an empty list", 0, "/b/a.kwst", {"/b/a.kwst", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Geval &g : gevallen) {
        // voegToe changes the list in place, so every case starts from a fresh one.
        nsRecenteBestanden::Lijst l = genummerd(g.gevuld);
        nsRecenteBestanden::voegToe(l, g.nieuw);
        EXPECT_EQ(alsLijst(l), g.verwacht) << g.naam;
    }
}

TEST(RecenteBestanden, RecentStaatMeteenInHetBestand) {
    nsRecenteBestanden::zetRecentDirect(QStringLiteral("/b/Jansen.kwst"));
    EXPECT_EQ(nsProgrammaSettings::Main::Recent, "/b/Jansen.kwst");
    // Reads the value back from disk through a new object, apart from the setting in memory
    // checked above. The default "?" would show up if the key had not been written.
    EXPECT_EQ(ClsIniBestand(nsKwendel::programmaIniPad()).leesTekst("Main", "Recent", "?"), "/b/Jansen.kwst");
}

TEST(RecenteBestanden, PopupEindigtBijDeEersteLegeEnToontHetPadOngewijzigd) {
    nsRecenteBestanden::Lijst l;
    l[0] = QStringLiteral("/b/map\\nieuw/A.kwst"); // "\n" in a path is no line break
    l[1] = QStringLiteral("/b/weg.kwst");
    l[2] = QStringLiteral("/b/elders.kwst");
    l[3] = QStringLiteral("/b/hier.kwst");
    // Entry 4 stays empty, so this filled entry lies behind the gap and must not be reached.
    l[5] = QStringLiteral("/b/na-de-lege.kwst");
    // The first answer tells whether the file exists, the second gives the prefix about another
    // session, and the third disables the entry. "hier" gets only the third, which shows that an
    // entry can be disabled without a prefix.
    const nsRecenteBestanden::Bestandstoestand toestand{
        [](const QString &p) { return !p.contains("weg"); },
        [](const QString &p) { return p.contains("elders"); },
        [](const QString &p) { return p.contains("elders") || p.contains("hier"); }};
    LogOpvanger log;
    const auto items = nsRecenteBestanden::popupItems(l, true, toestand);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].bijschrift, "/b/map\\nieuw/A.kwst");
    EXPECT_EQ(items[0].index, 0);
    EXPECT_TRUE(items[0].ingeschakeld);
    EXPECT_EQ(items[1].bijschrift, "[Geopend in andere Kwendel-sessie] /b/elders.kwst");
    // The index is the place in the list, not in the popup: "weg" at 1 was left out, so the second
    // item still carries 2.
    EXPECT_EQ(items[1].index, 2);
    EXPECT_FALSE(items[1].ingeschakeld);
    EXPECT_EQ(items[2].bijschrift, "/b/hier.kwst");
    EXPECT_FALSE(items[2].ingeschakeld);
    const QStringList regels = log.regels();
    EXPECT_TRUE(regels.contains("Menu bestandenlijst: [FOUT] /b/weg.kwst bestaat niet."));
    EXPECT_TRUE(regels.contains("Menu bestandenlijst: voeg toe /b/hier.kwst"));
    // The lines are joined first because contains() on a string list matches whole lines only, and
    // here no part of a line may hold the path.
    EXPECT_FALSE(regels.join('\n').contains("na-de-lege"));

    // Without an open tree nothing is logged.
    log.wis();
    nsRecenteBestanden::popupItems(l, false, toestand);
    EXPECT_TRUE(log.regels().isEmpty());
}

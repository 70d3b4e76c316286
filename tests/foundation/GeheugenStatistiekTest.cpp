// The statistics file of the pool: its exact layout, and a second write replacing the first.
#include "foundation/nsGeheugen.h"
#include "foundation/nsGeheugenStatistiek.h"
#include "foundation/nsKwendelFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// The bytes are read as two-byte units in the order of the machine, without looking for a mark. A
// file that cannot be opened gives a text that no statistics can equal, so the comparison fails
// visibly.
QString leesUtf16(const QString &pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return "<ontbreekt>";
    const QByteArray b = f.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData()), b.size() / 2);
}
}  // namespace

TEST(GeheugenStatistiek, KopregelLegeRegelEn22Rijen) {
    QDir().mkpath(nsKwendelFolder::basismap());
    // One block taken and returned makes row 7 count something: 100 bytes and the 8 of the header
    // need a block of 128.
    void *blok = nsGeheugen::reserveer(100);
    nsGeheugen::geefVrij(blok);
    const QString pad = nsKwendelFolder::basismap() + "Geheugengebruik.txt";
    nsGeheugen::schrijfStatistiek("Geheugengebruik.txt");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.read(2).startsWith("\xFF\xFE"));  // no byte-order mark
    const QString tekst = leesUtf16(pad);
    EXPECT_TRUE(tekst.startsWith("\tB\tR\tV\tA\r\n\r\n"));
    // The heading is 12 characters long: four tabs, four letters and two line ends of two
    // characters each.
    const QStringList rijen = tekst.mid(12).split("\r\n");
    ASSERT_EQ(rijen.size(), 23);  // 22 rows and the empty text after the last CR LF
    EXPECT_TRUE(rijen[0].startsWith("0\t1\t"));
    EXPECT_TRUE(rijen[20].startsWith("20\t1048576\t"));
    EXPECT_TRUE(rijen[21].startsWith("21\tDe rest\t"));
    EXPECT_EQ(rijen[22], "");
    // The counters are read after the file was written, so row 7 only matches if class 7 has not
    // been used in between.
    const nsGeheugen::Statistiek s = nsGeheugen::statistiek();
    EXPECT_EQ(rijen[7], QStringLiteral("7\t128\t%1\t%2\t%3").arg(s[7].gereserveerd).arg(s[7].vrijgegeven).arg(s[7].aangemaakt));
}

TEST(GeheugenStatistiek, TweedeKeerVervangtDeEerste) {
    QDir().mkpath(nsKwendelFolder::basismap());
    const QString pad = nsKwendelFolder::basismap() + "Geheugengebruik.txt";
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The old content is longer than the new text, so a write that did not truncate would leave
    // some of these bytes behind. Writing twice afterwards shows that nothing is appended either.
    f.write(QByteArray(10000, 'x'));
    f.close();
    nsGeheugen::schrijfStatistiek("Geheugengebruik.txt");
    nsGeheugen::schrijfStatistiek("Geheugengebruik.txt");
    EXPECT_EQ(leesUtf16(pad), nsGeheugen::statistiekTekst());
}

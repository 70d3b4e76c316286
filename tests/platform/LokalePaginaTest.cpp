// Local pages judged by the descriptor: files of the kernel's file systems, which say they are
// empty or a page long and have no end, pipes and devices are refused at once; a file is read up
// to the limit and no further, whatever size it reports.
#include "platform/nsLokalePagina.h"

#include "support/TijdelijkeMap.h"

#include <QFile>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void schrijf(const QString &pad, const QByteArray &inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhoud), inhoud.size());
}

// Whether someone holds the pipe open for reading.
bool heeftLezer(const QString &pijp) {
    const int fd = ::open(QFile::encodeName(pijp).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
} // namespace

TEST(LokalePagina, AlleenGewoneBestandenMetEenEchteGrootte) {
    TijdelijkeMap map;
    schrijf(map.pad("a.html"), "<html>A</html>");
    const QString pijp = map.pad("pijp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/environ"), map.pad("omgeving.html")));
    const struct {
        const char *wat;
        QString pad;
        bool toonbaar;
    } gevallen[] = {
        {"een pagina", map.pad("a.html"), true},
        {"/proc/self/pagemap", QStringLiteral("/proc/self/pagemap"), false},
        {"/proc/self/environ", QStringLiteral("/proc/self/environ"), false},
        {"een link naar /proc", map.pad("omgeving.html"), false},
        {"/sys", QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"), false},
        {"/dev/zero", QStringLiteral("/dev/zero"), false},
        {"een pijp", pijp, false},
        {"een map", map.pad(), false},
        {"niets", map.pad("weg.html"), false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.wat);
        EXPECT_EQ(nsLokalePagina::isToonbaar(g.pad, 1 << 20), g.toonbaar);
        const auto inhoud = nsLokalePagina::lees(g.pad, 1 << 20);
        EXPECT_EQ(inhoud.has_value(), g.toonbaar);
        EXPECT_FALSE(heeftLezer(pijp));
    }
    EXPECT_EQ(nsLokalePagina::lees(map.pad("a.html"), 1 << 20).value_or(QByteArray()), "<html>A</html>");
}

// The limit holds for the bytes read, at the limit and one past it.
TEST(LokalePagina, LeestTotDeGrensEnNietVerder) {
    TijdelijkeMap map;
    schrijf(map.pad("a.html"), QByteArray(100, 'x'));
    EXPECT_EQ(nsLokalePagina::lees(map.pad("a.html"), 100).value_or(QByteArray()).size(), 100);
    EXPECT_FALSE(nsLokalePagina::lees(map.pad("a.html"), 99).has_value());
    EXPECT_FALSE(nsLokalePagina::isToonbaar(map.pad("a.html"), 99));
}

// A reader left waiting at a pipe (as a browser's thread that opened a swapped file) is let go;
// a file is left alone.
TEST(LokalePagina, EenWachtendeLezerWordtLosgelaten) {
    TijdelijkeMap map;
    const QString pijp = map.pad("pijp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    std::atomic<bool> klaar = false;
    QByteArray gelezen = "nog niet";
    std::thread lezer([&] {
        QFile f(pijp);
        gelezen = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fout");
        klaar = true;
    });
    // Without the release the reader would wait for ever: the test cannot end then.
    while (!klaar) {
        nsLokalePagina::laatWachtendeLezerLos(pijp);
        std::this_thread::yield();
    }
    lezer.join();
    EXPECT_EQ(gelezen, QByteArray());
    schrijf(map.pad("a.html"), "A");
    nsLokalePagina::laatWachtendeLezerLos(map.pad("a.html"));
    EXPECT_EQ(nsLokalePagina::lees(map.pad("a.html"), 10).value_or(QByteArray()), "A");
}

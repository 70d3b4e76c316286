// The log file byte for byte, its opening rules, and what reaches the window.
#include "support/LogOpvanger.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsLoginhoud.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsThreadId.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {
// Replaces the clock, so that the start of a line can be compared literally.
QString vasteTijd() { return QStringLiteral("05-03-2024 14:07:09:42"); }

// Low byte first: the letter A, U+0041, becomes 41 00. A character outside the basic plane is two
// QChars and so gives four bytes.
QByteArray utf16le(const QString &tekst) {
    QByteArray b;
    for (QChar c : tekst) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}
// A file that cannot be read gives a recognisable text instead of an empty array, which would look
// the same as an empty file.
QByteArray inhoud(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}
const QByteArray bom("\xFF\xFE", 2);
// The length has to be given: without it QByteArray stops at the first zero byte and keeps only
// the carriage return.
const QByteArray crlf("\r\0\n\0", 4);

// The log is shared by the whole process, so it is reset before and after each test; otherwise an
// open file or a remembered name would reach the next one.
class Log : public ::testing::Test {
protected:
    void SetUp() override {
        TFrmLog::HerstelStandaardLog();
        TFrmLog::zetTijdstempel(&vasteTijd);
        nsKwendel::zetVersieTekst(QStringLiteral("versie 8.0.0.1"));
        exclusieveThread = 0;
        pad = map.pad("Jansen.log");
    }
    void TearDown() override {
        // Runs while map still exists, since members are destroyed only after TearDown.
        TFrmLog::HerstelStandaardLog();
        TFrmLog::zetTijdstempel(nullptr);
        exclusieveThread = 0;
    }
    // Gives the number of the calling thread, so it matches a log line only when called on the
    // thread that wrote it.
    QString draad() const { return QString::number(nsThreadId::huidige(), 16).toUpper().rightJustified(8, u'0'); }
    TijdelijkeMap map;
    QString pad;
};
}  // namespace

TEST_F(Log, RegelStaatByteVoorByteInHetBestand) {
    TFrmLog::OpenLog(pad);
    ASSERT_TRUE(TFrmLog::isOpen());
    TFrmLog::Log("Boom geopend");
    // An empty message becomes a bare line end without the prefix. A line break inside a message,
    // as in the next call, starts no new prefix either.
    TFrmLog::Log("");
    TFrmLog::Log("twee\r\nregels");
    TFrmLog::SluitLog();
    const QString voor = "05-03-2024 14:07:09:42 versie 8.0.0.1[0x" + draad() + "]  -> ";
    EXPECT_EQ(inhoud(pad), bom + utf16le(voor + "Boom geopend\r\n") + crlf + utf16le(voor + "twee\r\nregels\r\n"));
}

TEST_F(Log, RegelsInEenKeerStaanAlsEenVoorEen) {
    TFrmLog::OpenLog(pad);
    TFrmLog::LogRegels({"Boom geopend", "", "twee\r\nregels"});
    // An empty list writes nothing, not even a line end.
    TFrmLog::LogRegels({});
    TFrmLog::SluitLog();
    const QString voor = "05-03-2024 14:07:09:42 versie 8.0.0.1[0x" + draad() + "]  -> ";
    EXPECT_EQ(inhoud(pad), bom + utf16le(voor + "Boom geopend\r\n") + crlf + utf16le(voor + "twee\r\nregels\r\n"));
}

TEST_F(Log, DraadnummerAchtHoofdletterHexCijfers) {
    const QString v = TFrmLog::voorvoegsel();
    const QRegularExpression vorm("^05-03-2024 14:07:09:42 versie 8\\.0\\.0\\.1\\[0x[0-9A-F]{8}\\]  -> $");
    EXPECT_TRUE(vorm.match(v).hasMatch()) << v.toStdString();
    // Tests the formatting that draad() relies on: four hex digits are filled up with zeros to
    // eight.
    EXPECT_EQ(QString::number(0x1A2C, 16).toUpper().rightJustified(8, u'0'), "00001A2C");
}

TEST_F(Log, AnsiOfUtf8LogWordtVervangenDoorEenNieuwBestand) {
    // Neither text starts with FF FE: the first has no mark at all, the second has that of UTF-8.
    // UTF-16 lines added to them would leave two encodings in one file.
    for (const QByteArray &oud : {QByteArray("oude ansi regel \xE9\r\n"), QByteArray("\xEF\xBB\xBFutf8")}) {
        // Closes the log and forgets its name, so that the second round starts like the first.
        TFrmLog::HerstelStandaardLog();
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(oud);
        f.close();
        TFrmLog::OpenLog(pad);
        TFrmLog::SluitLog();
        EXPECT_EQ(inhoud(pad), bom);
    }
}

TEST_F(Log, BestaandeUtf16LogWordtAangevuldZonderTweedeBom) {
    TFrmLog::OpenLog(pad);
    TFrmLog::Log("een");
    TFrmLog::SluitLog();
    const QByteArray eerst = inhoud(pad);
    ASSERT_TRUE(nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_READONLY));  // made writable again
    TFrmLog::OpenLog(pad);
    TFrmLog::Log("twee");
    TFrmLog::SluitLog();
    const QByteArray daarna = inhoud(pad);
    EXPECT_TRUE(daarna.startsWith(eerst));
    // FF FE may occur once in the whole file, so opening it again has written no second mark.
    EXPECT_EQ(daarna.count(bom), 1);
    EXPECT_TRUE(daarna.endsWith(utf16le("twee\r\n")));
}

TEST_F(Log, OpenLogTerwijlOpenVeranderdNietsEnHeropenenZonderBestandOok) {
    // No name is known yet, so there is nothing to reopen.
    TFrmLog::HeropenLog();
    EXPECT_FALSE(TFrmLog::isOpen());
    TFrmLog::OpenLog(pad);
    // While a log is open another name is ignored, and its file is not even created.
    TFrmLog::OpenLog(map.pad("ander.log"));
    EXPECT_EQ(TFrmLog::bestandsnaam(), pad);
    EXPECT_FALSE(QFile::exists(map.pad("ander.log")));
    TFrmLog::HeropenLog();
    EXPECT_TRUE(TFrmLog::isOpen());
    TFrmLog::SluitLog();
    // Closing keeps the name, unlike HerstelStandaardLog, which clears it.
    EXPECT_EQ(TFrmLog::bestandsnaam(), pad);
}

TEST_F(Log, WisLogLaatAlleenDeBomEnWatDaarnaKomt) {
    TFrmLog::OpenLog(pad);
    TFrmLog::Log("weg");
    TFrmLog::WisLog();
    // Wiping leaves the log open, so this line lands right after the mark without a new OpenLog.
    TFrmLog::Log("nieuw");
    TFrmLog::SluitLog();
    EXPECT_EQ(inhoud(pad), bom + utf16le(TFrmLog::voorvoegsel() + "nieuw\r\n"));
}

TEST_F(Log, HerstelStandaardLogSluitEnVergeetDeNaam) {
    TFrmLog::OpenLog(pad);
    TFrmLog::HerstelStandaardLog();
    EXPECT_FALSE(TFrmLog::isOpen());
    EXPECT_TRUE(TFrmLog::bestandsnaam().isEmpty());
    TFrmLog::WisLog();  // no name: nothing to empty
    EXPECT_FALSE(TFrmLog::isOpen());
}

TEST_F(Log, VensterKrijgtAlleenDeKaleTekstBijUitgebreidLoggenZonderExclusieveThread) {
    LogOpvanger venster(false);
    TFrmLog::OpenLog(pad);
    // Three messages miss the window, each for its own reason: this one because detailed logging
    // is still off, the empty one because it has no text, and the last because exclusieveThread is
    // set. The file receives lines in all these states.
    TFrmLog::Log("stil");
    uitgebreidLoggen = true;
    TFrmLog::Log("");
    TFrmLog::Log("zichtbaar");
    exclusieveThread = 1234;
    TFrmLog::Log("alleen in het bestand");
    TFrmLog::SluitLog();
    EXPECT_EQ(venster.regels(), QStringList({"zichtbaar"}));
    EXPECT_TRUE(inhoud(pad).contains(utf16le("stil\r\n")));
    EXPECT_TRUE(inhoud(pad).contains(utf16le("alleen in het bestand\r\n")));
}

// A log file that cannot be opened is reported once, and the log does not count as open.
TEST_F(Log, OnopenbaarLogbestandWordtEenmaalGemeldEnTeltNietAlsOpen) {
    LogOpvanger venster(false);
    // The folders in this path do not exist, and opening a log does not create them.
    const QString fout = map.pad("bestaat/niet/Jansen.log");
    TFrmLog::OpenLog(fout);
    TFrmLog::OpenLog(fout);
    EXPECT_FALSE(TFrmLog::isOpen());
    // Stops the test when the list is empty, because the next check reads its first element.
    ASSERT_EQ(venster.problemen().size(), 1);
    EXPECT_EQ(venster.problemen()[0],
              "Het logbestand " + fout + " kan niet geopend worden: het bestand of de map bestaat niet");
    TFrmLog::OpenLog(pad);  // a later good name still opens
    EXPECT_TRUE(TFrmLog::isOpen());
}

TEST_F(Log, RegelsVanVeleThreadsBlijvenHeel) {
    TFrmLog::OpenLog(pad);
    constexpr int draden = 8, perDraad = 500;
    std::vector<std::thread> werkers;
    for (int d = 0; d < draden; ++d)
        werkers.emplace_back([d] {
            for (int i = 0; i < perDraad; ++i)
                TFrmLog::Log(QStringLiteral("draad %1 regel %2").arg(d).arg(i));
        });
    for (auto &w : werkers)
        w.join();
    // Must come after the joins, so that no worker is still writing when the file closes.
    TFrmLog::SluitLog();
    // Skips the two bytes of the mark. fromUtf16 counts in units of two bytes, hence the division
    // by two below.
    const QByteArray bytes = inhoud(pad).mid(2);
    const QString tekst = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    const QStringList regels = tekst.split("\r\n", Qt::SkipEmptyParts);
    // 8 threads of 500 lines give 4000. Lines that ran into each other would change this number or
    // fail the pattern below.
    ASSERT_EQ(regels.size(), draden * perDraad);
    // One digit is enough for threads 0 to 7; with more than ten threads the pattern has to grow
    // along.
    const QRegularExpression vorm("^05-03-2024 14:07:09:42 versie 8\\.0\\.0\\.1\\[0x[0-9A-F]{8}\\]  -> draad (\\d) "
                                  "regel (\\d+)$");
    // The threads may mix in any order, so each has its own next expected number.
    std::vector<int> volgende(draden, 0);
    for (const QString &r : regels) {
        const auto m = vorm.match(r);
        ASSERT_TRUE(m.hasMatch()) << r.toStdString();
        const int d = m.captured(1).toInt();
        EXPECT_EQ(m.captured(2).toInt(), volgende[d]++);  // each thread's own lines stay in order
    }
}

// The window's reading of the file: whole, or first and last whole lines of a large one.
TEST_F(Log, DeInhoudVoorHetVensterHeelOfBeginEnEinde) {
    TFrmLog::OpenLog(pad);
    // Three digits at each number keep the lines equally long, on which the sizes further down
    // rest.
    for (int i = 0; i < 200; ++i)
        TFrmLog::Log(QStringLiteral("regel %1").arg(i, 3, 10, QChar(u'0')));
    TFrmLog::SluitLog();
    const QString voor = TFrmLog::voorvoegsel();
    const QString heel = nsLoginhoud::lees(pad);
    const QStringList regels = heel.split(u'\n');
    // The last line end yields no empty piece, which would make 201.
    ASSERT_EQ(regels.size(), 200);
    EXPECT_EQ(regels.first(), voor + "regel 000");
    EXPECT_EQ(regels.last(), voor + "regel 199");

    // Pieces of an odd number of bytes, cutting lines: only whole lines, and what is left out.
    const qint64 regel = (voor.size() + 9 + 2) * 2;
    // The first piece is 395 bytes: the mark, three lines of 130 and 3 bytes of the fourth, which
    // are dropped. The last is 267 bytes: two lines and the final 7 bytes of the line before them,
    // dropped as well.
    const QStringList stukken = nsLoginhoud::lees(pad, regel * 3 + 5, regel * 2 + 7).split(u'\n');
    // Three lines from the start, one notice about what was left out and two lines from the end.
    ASSERT_EQ(stukken.size(), 3 + 1 + 2);
    EXPECT_EQ(stukken[0], voor + "regel 000");
    EXPECT_EQ(stukken[2], voor + "regel 002");
    EXPECT_TRUE(stukken[3].startsWith("[... ")) << stukken[3].toStdString();
    EXPECT_TRUE(stukken[3].endsWith(" MB van het log niet getoond ...]")) << stukken[3].toStdString();
    EXPECT_EQ(stukken[4], voor + "regel 198");
    EXPECT_EQ(stukken[5], voor + "regel 199");

    // A file that does not exist reads as empty text.
    EXPECT_EQ(nsLoginhoud::lees(map.pad("ontbreekt.log")), QString());
}

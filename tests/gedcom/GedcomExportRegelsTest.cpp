// The writer's line output: CONT and CONC lines, the cut of over-long lines and the seven encodings.
#include "gedcom/ClsGedcomExport.h"

#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "foundation/TFrmLog.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Feeds the writer's line functions into a memory buffer and checks the bytes that arrive. The
// tests on long values go through regelsVan, which writes one logical line as UTF-8 and splits the
// result at CR LF; samengevoegd then joins the parts again, so a test can check both where a cut
// fell and that no text was lost. The encoding tests compare raw bytes instead, since two of the
// encodings use two bytes per unit. The last tests cover a device that refuses to write and the
// log message for characters ANSEL cannot hold.
QByteArray geschreven(qint32 karakterset, const std::function<void(ClsGedcomExport &)> &schrijf) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        ClsGedcomExport uit(&buffer);
        uit.zetKarakterset(karakterset);
        schrijf(uit);
    }
    return bytes;
}

// niveau is the level of the logical line itself; its continuation lines come out one deeper, so 1
// gives "2 CONT" and "2 CONC". The level inside the text is not derived from it.
QStringList regelsVan(const QString &logisch, qint32 niveau = 1, bool verdubbel = false) {
    const QByteArray bytes =
        geschreven(4, [&](ClsGedcomExport &uit) { uit.schrijfWaarde(niveau, logisch, verdubbel); });
    // Output ending in CR LF leaves one empty piece after the split, which is checked and then
    // removed.
    QStringList regels = QString::fromUtf8(bytes).split(u"\r\n"_qs);
    EXPECT_TRUE(regels.last().isEmpty()) << "every line ends in CR LF";
    regels.removeLast();
    return regels;
}

// The value again, as a reader joins CONC parts without and CONT parts with a line break.
QString samengevoegd(const QStringList &regels) {
    QString tekst = regels.value(0);
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QString &r = regels[i];
        // Finds the second blank and steps past it. In "2 CONC aa" the blanks are at 1 and 6, so
        // the value starts at 7; a two-digit level shifts this to 8 without special care.
        const qsizetype na = r.indexOf(u' ', r.indexOf(u' ') + 1) + 1;
        tekst += (r.contains(u" CONT "_qs) ? u"\r\n"_qs : QString()) + r.mid(na);
    }
    return tekst;
}

QString herhaal(QChar c, qsizetype n) {
    return QString(n, c);
}
} // namespace

TEST(GedcomExportRegels, Voorbeelden) {
    // "1 NOTE " takes 7 units, so 243 letters make 250, the shortest line that gets cut.
    const QString a243 = herhaal(u'a', 243);
    const struct {
        QString logisch;
        bool verdubbel;
        QStringList regels;
    } gevallen[] = {
        {u"1 NOTE a@b"_qs, true, {u"1 NOTE a@@b"_qs}},
        {u"1 NOTE a@b"_qs, false, {u"1 NOTE a@b"_qs}},
        {u"1 NOTE x\r\ny"_qs, false, {u"1 NOTE x"_qs, u"2 CONT y"_qs}},
        {u"1 NOTE x\r\n"_qs, false, {u"1 NOTE x"_qs}},
        {u"1 NOTE x\r\n\r\ny"_qs, false, {u"1 NOTE x"_qs, u"2 CONT "_qs, u"2 CONT y"_qs}},
        // 249 units stay one line; 250 give 248 and a CONC line with the last two.
        {u"1 NOTE "_qs + herhaal(u'a', 242), false, {u"1 NOTE "_qs + herhaal(u'a', 242)}},
        {u"1 NOTE "_qs + a243, false, {u"1 NOTE "_qs + herhaal(u'a', 241), u"2 CONC aa"_qs}},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(regelsVan(g.logisch, 1, g.verdubbel), g.regels) << g.logisch.toStdString();
}

TEST(GedcomExportRegels, SnedeVoorEenLetter) {
    // Unit 249 a blank and 248 a letter: the CONC line starts with that letter.
    QString logisch = u"1 NOTE "_qs + herhaal(u'b', 293);
    // Indexes count from 0, so this is unit 249. A cut after 248 units would make the next value
    // start with this blank; it moves back one, leaving 247 units and a CONC value that opens with
    // "x ".
    logisch[248] = u' ';
    logisch[247] = u'x';
    const QStringList regels = regelsVan(logisch);
    // ASSERT rather than EXPECT, because the lines below index both parts.
    ASSERT_EQ(regels.size(), 2);
    EXPECT_EQ(regels[0].size(), 247);
    EXPECT_TRUE(regels[1].startsWith(u"2 CONC x "_qs));
    EXPECT_EQ(samengevoegd(regels), logisch);
}

TEST(GedcomExportRegels, AlleenBlancos) {
    // With no letter to move back to, the search returns the limit it was given. The line below
    // keeps 248 units, so the result is the first unit of the next part, counted from 1.
    EXPECT_EQ(ClsGedcomExport::zoekSplitspositie(herhaal(u' ', 300), 249), 249);
    const QStringList regels = regelsVan(herhaal(u' ', 300), 0);
    ASSERT_EQ(regels.size(), 2);
    EXPECT_EQ(regels[0].size(), 248);
    // The tag itself is never cut, even when the value holds only blanks.
    const QStringList notitie = regelsVan(u"1 NOTE "_qs + herhaal(u' ', 293));
    EXPECT_TRUE(notitie[0].startsWith(u"1 NOTE "_qs));
    EXPECT_EQ(notitie[0].size(), 248);
}

TEST(GedcomExportRegels, SnedeLaatEenhedenHeel) {
    // The cut falls where a surrogate pair, a doubled at-sign or a blank would be split.
    const QString a240 = u"1 NOTE "_qs + herhaal(u'a', 240);
    // a240 is 247 units long, so the text added to it starts at unit 248. The emoji fills units
    // 248 and 249, and a cut after 248 would separate its surrogates; a doubled "@" lies in the
    // same place. With "a@" the pair sits at 249 and 250, just behind that cut.
    const struct {
        QString logisch;
        bool verdubbel;
    } gevallen[] = {
        {a240 + u"\U0001F600"_qs + herhaal(u'c', 100), false},
        {a240 + u"@"_qs + herhaal(u'c', 100), true},
        {a240 + u"a@"_qs + herhaal(u'c', 100), true},
        {a240 + u"@@@"_qs + herhaal(u'c', 100), true},
        {u"1 NOTE "_qs + QString(u"abc "_qs).repeated(150), false},
        {u"1 NOTE "_qs + QString(u"ab  "_qs).repeated(150), false},
    };
    for (const auto &g : gevallen) {
        const QStringList regels = regelsVan(g.logisch, 1, g.verdubbel);
        QString verwacht = g.logisch;
        // The joined lines still hold the doubled signs, so the expected text is doubled as well.
        if (g.verdubbel)
            verwacht.replace(u"@"_qs, u"@@"_qs);
        EXPECT_EQ(samengevoegd(regels), verwacht) << g.logisch.toStdString();
        // Looks at neighbouring pairs only. The last part is exempt from the end checks, as a
        // value such as "abc " repeated may really end in a blank.
        for (qsizetype i = 0; i + 1 < regels.size(); ++i) {
            const QString &deel = regels[i];
            const QString &volgende = regels[i + 1];
            EXPECT_FALSE(deel.back().isHighSurrogate()) << deel.toStdString();
            EXPECT_FALSE(deel.endsWith(u' ')) << deel.toStdString();
            EXPECT_FALSE(volgende.endsWith(u"CONC "_qs)) << volgende.toStdString();
            // 7 is the length of "2 CONC ", which holds because this test writes at level 1.
            EXPECT_FALSE(volgende.mid(7).startsWith(u' ')) << volgende.toStdString();
            qsizetype apen = 0;
            // Counts the at-signs at the end of the part. An odd number would mean that a doubled
            // sign was split over two lines.
            while (apen < deel.size() && deel[deel.size() - 1 - apen] == u'@')
                ++apen;
            EXPECT_EQ(apen % 2, 0) << deel.toStdString();
        }
    }
}

TEST(GedcomExportRegels, GeenRegelBoven255) {
    const QString lang = herhaal(u'w', 1000);
    const QString gevallen[] = {
        u"1 NOTE "_qs + lang,
        u"1 NOTE x\r\n"_qs + lang,
        u"1 NOTE "_qs + QString(herhaal(u'v', 246) + u"\r\n"_qs).repeated(4),
        u"1 NOTE "_qs + QString(herhaal(u'v', 249) + u"\r\n"_qs).repeated(4),
        u"1 NOTE "_qs + QString(herhaal(u'v', 250) + u"\r\n"_qs).repeated(4),
        u"1 NOTE "_qs + QString(herhaal(u'v', 300) + u"\r\n"_qs).repeated(4),
        // Line breaks that several cuts reach first.
        u"1 NOTE "_qs + QString(herhaal(u'v', 1000) + u"\r\n"_qs + herhaal(u'w', 600)).repeated(3),
    };
    // Higher levels lengthen the prefix of the continuation lines, "43 CONC " against "2 CONC ",
    // which leaves less room for text under the same limit.
    for (qint32 niveau : {1, 9, 42})
        for (const QString &g : gevallen) {
            const QStringList regels = regelsVan(g, niveau);
            // A line break at the very end produces no CONT line, so it is missing after joining
            // and is trimmed from the expected text too.
            EXPECT_EQ(samengevoegd(regels), g.trimmed());
            for (const QString &r : regels)
                EXPECT_LE(r.size() + 2, 255) << r.toStdString();
        }
}

TEST(GedcomExportRegels, Karaktersets) {
    const struct {
        qint32 set;
        QString tekst;
        // UTF-16 cases need an explicit length because they contain zero bytes. Literals are
        // broken after a hex escape when a letter such as e or C follows, since the compiler would
        // otherwise read it as another hex digit. In ANSEL the accent comes before its letter, so
        // a composed and a decomposed é give the same bytes.
        QByteArray bytes;
    } gevallen[] = {
        {1, u"é"_qs,
         "\xE2"
         "e"},
        {0, u"é"_qs, "e"},
        {2, u"é"_qs, "\xE9"},
        {3, u"é"_qs, "\xC3\xA9"},
        {4, u"é"_qs, "\xC3\xA9"},
        {5, u"é"_qs, QByteArray("\0\xE9", 2)},
        {6, u"é"_qs, QByteArray("\xE9\0", 2)},
        {6, u"\uFEFF"_qs, "\x60\x20"},
        {5, u"\uFEFF"_qs, "\x20\x60"},
        {3, u"\uFEFF"_qs, "\xEF\xBB\xBF"},
        {0, u"§"_qs, "\xA7"},
        // ANSEL has no section sign: byte A7 would read back as another letter.
        {1, u"§"_qs, "?"},
        {1, u"Łł"_qs, "\xA1\xB1"},
        {1, u"e\u0301"_qs, "\xE2"
                            "e"},
        {1, u"ệ"_qs, "\xF2\xE3"
                     "e"},
        {1, u"ęı"_qs, "\xF1"
                      "e\xB8"},
        {1, u"Ωa"_qs, "?a"},
        {0, u"ßÆŒ€Øø±Ÿ"_qs, "szAEOEe00 Y"},
        {1, u"ß€ŸÇå"_qs,
         "\xC7\xC8\xE8Y\xF0"
         "C\xEA"
         "a"},
        {2, u"€Ω"_qs, "\x80?"},
        {1, u"Ab"_qs, "Ab"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(geschreven(g.set, [&](ClsGedcomExport &uit) { uit.schrijfTekst(g.tekst); }), g.bytes)
            << g.set << " " << g.tekst.toStdString();
}

TEST(GedcomExportRegels, BomEnRegeleinde) {
    // Indexed by encoding code. Codes 3 and 4 are both UTF-8 and differ only in the mark. The
    // UTF-16 length of 12 is 2 bytes of mark plus 5 units of 2 bytes; "\0" and "0" are kept apart
    // because "\00" would be a single octal escape.
    const QByteArray verwacht[] = {"0 X\r\n",
                                   "0 X\r\n",
                                   "0 X\r\n",
                                   "\xEF\xBB\xBF"
                                   "0 X\r\n",
                                   "0 X\r\n",
                                   QByteArray("\xFE\xFF\0"
                                              "0\0 \0X\0\r\0\n",
                                              12),
                                   QByteArray("\xFF\xFE"
                                              "0\0 \0X\0\r\0\n\0",
                                              12)};
    for (qint32 set = 0; set < 7; ++set)
        EXPECT_EQ(geschreven(set,
                             [](ClsGedcomExport &uit) {
                                 // Called for each code, also those without a mark, where it must
                                 // write nothing. It has to precede the first line.
                                 uit.schrijfBom();
                                 uit.schrijfRegel(0, u"0 X");
                             }),
                  verwacht[set])
            << set;
}

TEST(GedcomExportRegels, WeigerendeUitvoer) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Opened for reading only, so that each write to the device fails.
    buffer.open(QIODevice::ReadOnly);
    ClsGedcomExport uit(&buffer);
    uit.schrijfRegel(0, u"0 HEAD");
    // The line above goes into the writer's buffer; the failure is asked for when that buffer is
    // emptied, and fout() must still report it afterwards.
    EXPECT_FALSE(uit.leegBuffer());
    EXPECT_TRUE(uit.fout());
}

// What ANSEL cannot hold is replaced and reported once per character.
TEST(GedcomExportRegels, AnselMeldtWatHetNietKanSchrijven) {
    TijdelijkeMap map;
    TFrmLog::OpenLog(map.pad("programma.log"));
    // The same character comes in two separate calls on one writer, so the memory of what was
    // reported must outlast a single call. Both are replaced, while ł has an ANSEL byte.
    EXPECT_EQ(geschreven(1, [](ClsGedcomExport &uit) {
                  uit.schrijfTekst(u"Ω"_qs);
                  uit.schrijfTekst(u"Ωł"_qs);
              }),
              "??\xB1");
    // Closed before reading, so the file is complete.
    TFrmLog::SluitLog();
    QFile f(map.pad("programma.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The log is stored in UTF-16, hence half as many units as bytes.
    const QString log = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    EXPECT_EQ(log.count(u"GEDCOM-export: teken U+03A9 kan niet in ANSEL geschreven worden; vervangen door ?"_qs), 1)
        << log.toStdString();
    // The log is global state and would otherwise stay redirected to the temporary folder for
    // later tests.
    TFrmLog::HerstelStandaardLog();
}

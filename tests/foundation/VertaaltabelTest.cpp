/*
 * Loads small language files into the shared translation table and looks texts up in both
 * directions. The fixture writes a program file and optionally a user file, which are loaded as
 * one sequence of lines, with messages collected by the scripted dialog. A load replaces the whole
 * table, and one that fails leaves it empty, so that texts come back in Dutch. Tests also cover
 * the walk over window components and lookups from a second thread while the table is reloaded.
 */
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVertaalWandeling.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsStringTool.h"
#include "platform/EKwendelFout.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {
class Vertaaltabel : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so the shared table and both global switches are back at
    // their start values for the next test.
    void TearDown() override {
        ClsVertaaltabel::leeg();
        uitgebreidLoggen = false;
        nsStringTool::natuurlijkSorteren = true;
    }

    QString schrijf(const QString &naam, const QByteArray &inhoud) {
        EXPECT_TRUE(nsBestandsinhoud::schrijf(map.pad(naam), inhoud));
        return map.pad(naam);
    }

    bool laad(const QByteArray &programma, const QByteArray &gebruiker = {}) {
        const QString p = schrijf("English.ktr", programma);
        // A null array means no user file, and the path then points at nothing. An empty but
        // non-null array would write an empty file instead.
        const QString g = gebruiker.isNull() ? map.pad("ontbreekt.utr") : schrijf("English.utr", gebruiker);
        return ClsVertaaltabel::laad(p, g);
    }

    static QString v(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }

    TijdelijkeMap map;
    // Not passed to the table anywhere; messages the table shows still end up in its getoond().
    ClsGescripteVraagDialoog dialoog;
};

// Holds the variations a good file may have: a header, a comment, a blank line, an equals sign or
// tab between the texts, words after the second text, and both kinds of line end.
const QByteArray standaard = "_LANG(2)\r\n"
                             ":. comment line \"x\"\r\n"
                             "\r\n"
                             "\"Bestand\" = \"File\"\r\n"
                             "\"Opslaan\"\t\"Save\" trailing\r\n"
                             "\"Leeg\" \"\"\r\n"
                             "\"Geboren\" \"Born\"\n";
} // namespace

TEST_F(Vertaaltabel, LeegBijStartGeeftNederlands) {
    EXPECT_EQ(v("Bestand"), "Bestand");
    EXPECT_EQ(ClsVertaaltabel::taalnummer(), 0);
}

TEST_F(Vertaaltabel, VertaaltBeideKanten) {
    ASSERT_TRUE(laad(standaard));
    EXPECT_EQ(ClsVertaaltabel::taalnummer(), 2);
    EXPECT_EQ(v("Bestand"), "File");
    EXPECT_EQ(v("Opslaan"), "Save");
    EXPECT_EQ(v("Geboren"), "Born");
    EXPECT_EQ(v("bestand"), "bestand"); // other case: not found
    EXPECT_EQ(v("Onbekend"), "Onbekend");
    EXPECT_EQ(v(""), "");
    // An empty translation counts as found, unlike an unknown text, which comes back unchanged.
    EXPECT_EQ(v("Leeg"), ""); // an empty translation
    EXPECT_EQ(ClsVertaaltabel::vertaal("Bestand", false), "Bestand");
    EXPECT_EQ(vertaalAlsString("Opslaan"), "Save");
    EXPECT_EQ(ClsVertaaltabel::vertaalTerug("File"), "Bestand");
    EXPECT_EQ(ClsVertaaltabel::vertaalTerug("Bestand"), "Bestand");
    EXPECT_EQ(v("File"), "File"); // the way back is no side effect on later lookups
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    // The header is taken out of the kept lines, whereas comments stay, including their carriage
    // return.
    EXPECT_EQ(ClsVertaaltabel::regels().first(), ":. comment line \"x\"\r");
}

TEST_F(Vertaaltabel, GebruikersbestandVolgtEnWint) {
    // The user file comes after the program file and wins for the same text; texts it does not
    // mention keep the program's translation.
    ASSERT_TRUE(laad("\"Bestand\" \"File\"\n\"Venster\" \"Window\"\n", "\"Bestand\" \"My file\"\n"));
    EXPECT_EQ(v("Bestand"), "My file");
    EXPECT_EQ(v("Venster"), "Window");
    // A missing program file with a user file loads the user file alone.
    EXPECT_TRUE(ClsVertaaltabel::laad(map.pad("weg.ktr"), schrijf("u.utr", "\"Ja\" \"Yes\"\n")));
    EXPECT_EQ(v("Ja"), "Yes");
    // The second load started from nothing, so the word from the first is gone.
    EXPECT_EQ(v("Venster"), "Venster");
}

TEST_F(Vertaaltabel, FouteRegelMaaktDeTabelLeeg) {
    // Without this switch a faulty line shows no message, as the next test checks.
    uitgebreidLoggen = true;
    struct Geval {
        QByteArray inhoud;
        QString melding;
    };
    const Geval gevallen[] = {
        {"_LANG(2)\n\"Bestand\" \"File\"\n\"a\" \"b\" \"c\n", "Fout in vertaaltabel English.ktr (regel 3)"},
        {"\"Bestand\" \"File\"\n\"a\" \"b\"\"\"\"\n", "Fout in vertaaltabel English.ktr (regel 3)"},
        {"\"Bestand\" \"File\"\n :. not a comment\n", "Fout in vertaaltabel English.ktr (regel 3)"},
        {"_LANG(31\n\"Bestand\" \"File\"\n", "Fout in vertaaltabel English.ktr (regel 2)"},
    };
    for (const Geval &g : gevallen) {
        // First a good table, so that the empty result shows that the failed load removed it.
        ASSERT_TRUE(laad(standaard));
        EXPECT_FALSE(laad(g.inhoud)) << g.inhoud.constData();
        EXPECT_EQ(v("Bestand"), "Bestand");
        ASSERT_FALSE(dialoog.getoond().isEmpty());
        EXPECT_EQ(dialoog.getoond().last().tekst, g.melding);
        EXPECT_EQ(dialoog.getoond().last().soort, 2);
    }
    // A bad line of the user file is counted on from the program file's lines.
    EXPECT_FALSE(laad("\"Bestand\" \"File\"\n", "\"x\" \"y\"\nfout\n"));
    EXPECT_EQ(dialoog.getoond().last().tekst, "Fout in vertaaltabel English.ktr (regel 4)");
}

TEST_F(Vertaaltabel, FouteRegelZonderUitgebreidLoggenToontNiets) {
    EXPECT_FALSE(laad("\"Bestand\" \"File\" \"x\"\n"));
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(v("Bestand"), "Bestand");
}

TEST_F(Vertaaltabel, GeenRegelsIsEenFout) {
    EXPECT_FALSE(ClsVertaaltabel::laad(map.pad("Deutsch.ktr"), map.pad("Deutsch.utr")));
    // Having no lines at all is reported even with extended logging off, in contrast to a faulty
    // line.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond().first().tekst, "Fout tijdens openen vertaaltabel Deutsch.ktr");
}

TEST_F(Vertaaltabel, Kopregel) {
    ASSERT_TRUE(laad("_LANG(31)\n\"Ja\" \"Yes\"\n"));
    EXPECT_EQ(ClsVertaaltabel::taalnummer(), 31);
    EXPECT_EQ(ClsVertaaltabel::regels(), QStringList{"\"Ja\" \"Yes\""});
    // Only the very first line can be a header.
    EXPECT_FALSE(laad("\"Ja\" \"Yes\"\n_LANG(5)\n"));
    ASSERT_TRUE(laad(standaard));
    // A header with a number that cannot be read throws instead of returning false. The old table
    // and language number are gone by then, as the next two checks show.
    EXPECT_THROW(laad("_LANG(x)\n\"Ja\" \"Yes\"\n"), EKwendelFout);
    EXPECT_EQ(v("Bestand"), "Bestand");
    EXPECT_EQ(ClsVertaaltabel::taalnummer(), 0);
}

TEST_F(Vertaaltabel, Utf16BestandMetAnsiGebruikersbestand) {
    QByteArray utf16("\xFF\xFE", 2);
    const QString tekst = QString::fromUtf8("\"Geboorte\" \"Naissance\"\r\n\"Overleden\" \"Décédé\"\r\n");
    // The size counts UTF-16 units, hence twice as many bytes. They are copied in the machine's
    // own byte order, which matches the FF FE mark on a little-endian machine.
    utf16.append(reinterpret_cast<const char *>(tekst.utf16()), tekst.size() * 2);
    // Each file is decoded by its own encoding before the lines are joined: C9 is É in the ANSI
    // user file.
    ASSERT_TRUE(laad(utf16, "\"Kerk\" \"\xC9glise\"\r\n"));
    EXPECT_EQ(v("Overleden"), QString::fromUtf8("Décédé"));
    EXPECT_EQ(v("Kerk"), QString::fromUtf8("Église"));
    EXPECT_EQ(ClsVertaaltabel::vertaalTerug(QString::fromUtf8("Décédé")), "Overleden");
}

TEST_F(Vertaaltabel, VolgordeBlijftDieVanHetLaden) {
    QByteArray veel;
    for (int i = 0; i < 300; ++i)
        veel += "\"Akte " + QByteArray::number(i) + "\" \"Deed " + QByteArray::number(i) + "\"\n";
    ASSERT_TRUE(laad(veel));
    // The switch may change after the load; every text must still be found.
    nsStringTool::natuurlijkSorteren = false;
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(v(("Akte " + QByteArray::number(i)).constData()), "Deed " + QString::number(i)) << i;
}

TEST_F(Vertaaltabel, VensterwandelingKrijgtRichtingEnTaalversie) {
    // Uses the object name as the text to translate and remembers the arguments it got. The start
    // value -1 shows whether a version was passed on.
    struct Wandeling : ClsVertaalWandeling {
        void vertaalComponent(QObject *component, const Vertaling &vertaling, bool terug,
                              int taalversie) override {
            component->setObjectName(vertaling(component->objectName()));
            richting = terug;
            versie = taalversie;
        }
        bool richting = false;
        int versie = -1;
    } wandeling;
    QObject venster;
    venster.setObjectName("Bestand");
    ClsVertaaltabel::vertaalComponent(&venster); // no walk installed: nothing happens
    EXPECT_EQ(venster.objectName(), "Bestand");

    ClsVertaalWandeling::installeer(&wandeling);
    ASSERT_TRUE(laad(standaard));
    const int eerste = ClsVertaaltabel::taalversie();
    ClsVertaaltabel::vertaalComponent(&venster);
    EXPECT_EQ(venster.objectName(), "File");
    EXPECT_FALSE(wandeling.richting);
    EXPECT_EQ(wandeling.versie, eerste);
    ClsVertaaltabel::vertaalVensterTerug(&venster);
    EXPECT_EQ(venster.objectName(), "Bestand");
    EXPECT_TRUE(wandeling.richting);
    // Loading the same content again must still give another language version, so the number marks
    // the load and not the contents.
    ASSERT_TRUE(laad(standaard));
    EXPECT_NE(ClsVertaaltabel::taalversie(), eerste);
    ClsVertaaltabel::vertaalComponent(nullptr);
    // The walk is a local object registered by its address, so it has to be removed before the
    // test returns.
    ClsVertaalWandeling::installeer(nullptr);
}

TEST_F(Vertaaltabel, OpzoekenUitThreadsTijdensHerladen) {
    ASSERT_TRUE(laad(standaard));
    const QString pad = map.pad("English.ktr");
    std::atomic<bool> klaar{false};
    std::atomic<int> fout{0};
    std::thread lezer([&] {
        while (!klaar) {
            const QString t = ClsVertaaltabel::vertaal("Bestand", true);
            // Both answers are right during a reload: the translation, or the Dutch text while the
            // table is empty. Anything else would be a mix of two states.
            if (t != "File" && t != "Bestand")
                ++fout;
        }
    });
    for (int i = 0; i < 50; ++i)
        ClsVertaaltabel::laad(pad, {});
    klaar = true;
    // Wait for the thread before reading the count, and before the fixture clears the table and
    // goes away.
    lezer.join();
    EXPECT_EQ(fout, 0);
}

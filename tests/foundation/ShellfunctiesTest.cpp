/*
 * Tests how addresses, files and programs are opened, and how paths with macros are expanded. The
 * fixture replaces the desktop services by lambdas that only record, so nothing is really opened
 * or started. A test makes files in a temporary folder, queues answers in the scripted dialog,
 * calls a function, and then compares the recorded openings, starts and questions with what it
 * expects. Services and settings are global to the process, so they are put in place before use
 * and cleared after each test.
 */
#include "foundation/Shellfuncties.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsWebadressen.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"
#include "support/QStringAfdruk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using nsShell::eDoelsoort;

namespace {

// The desktop as the tests script it: what was opened or started, and what was asked.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        nsShell::Diensten diensten;
        // Reports success each time, so a false result in a test comes from the code that decides,
        // not from the desktop.
        diensten.open = [this](const QUrl &doel) {
            geopend.append(doel);
            return true;
        };
        diensten.start = [this](const QString &programma, const QStringList &argumenten) {
            // Joined with "|" so that the borders between arguments show: "twee woorden" as one
            // argument reads differently from two separate words.
            gestart.append(programma + u'|' + argumenten.join(u'|'));
            return true;
        };
        // Reads the field at the moment of the call, so a test can still change shift after SetUp.
        diensten.isShiftIngedrukt = [this] { return shift; };
        nsShell::zetDiensten(diensten);
    }
    void TearDown() override {
        // The lambdas hold a pointer to this fixture, which is destroyed after the test, so they
        // must not stay installed.
        nsShell::zetDiensten({});
        nsFundamentHaken::zetInstellingen({});
    }
    // Makes a small file in the temporary folder and returns its full path. Only the owner's
    // execute bit is added, on top of the rights the file already has.
    QString maakBestand(const QString &naam, bool uitvoerbaar = false) {
        const QString pad = map.pad(naam);
        EXPECT_TRUE(nsBestandsinhoud::schrijf(pad, naam.endsWith(".sh") ? "#!/bin/sh\n" : "tekst\n"));
        if (uitvoerbaar)
            QFile::setPermissions(pad, QFile::permissions(pad) | QFile::ExeOwner);
        return pad;
    }

    // The questions asked, each answered Ja or Nee from the queue.
    QStringList gevraagd() const {
        // Built anew from all questions shown so far, so the count keeps growing during a test.
        QStringList vragen;
        for (const ClsVraagopdracht &opdracht : dialoog.getoond())
            vragen.append(opdracht.tekst);
        return vragen;
    }

    ClsGescripteVraagDialoog dialoog;
    TijdelijkeMap map;
    // Every target handed to the desktop, in order of opening.
    QList<QUrl> geopend;
    // Every program started, with its arguments, one text per start.
    QStringList gestart;
    bool shift = false;
};

} // namespace

TEST_F(ShellTest, BeoordeeltWatGeopendMagWorden) {
    const QString tekst = maakBestand("brief.txt");
    const QString programma = maakBestand("programma", true);
    const QString starter = maakBestand("starter.desktop");
    const QString windows = maakBestand("setup.exe");
    // The link has a harmless name but leads to an executable file, so it must be judged by its
    // target: Vragen.
    QFile::link(programma, map.pad("koppeling"));
    QDir().mkdir(map.pad("map"));
    struct Geval {
        QString doel;
        eDoelsoort soort;
    };
    // Schemes and hosts are matched without regard to case, and http without a host is not yet a
    // web address. Other schemes lead to a question. An existing plain file or folder is Veilig,
    // also written as a file URL; an executable, a .desktop or .exe file without the execute bit,
    // and a device are asked about. Blank or missing targets are Ongeldig.
    const Geval gevallen[] = {
        {"https://www.example.org/a?b=c", eDoelsoort::Webadres},
        {"HTTP://WWW.EXAMPLE.ORG", eDoelsoort::Webadres},
        {"http://", eDoelsoort::Vragen},
        {"mailto:iemand@example.org", eDoelsoort::Vragen},
        {"javascript:alert(1)", eDoelsoort::Vragen},
        {"", eDoelsoort::Ongeldig},
        {"   ", eDoelsoort::Ongeldig},
        {map.pad("bestaat-niet.txt"), eDoelsoort::Ongeldig},
        {tekst, eDoelsoort::Veilig},
        {QString(tekst).replace(u'/', u'\\'), eDoelsoort::Veilig}, // a stored Windows-style path
        {QUrl::fromLocalFile(tekst).toString(), eDoelsoort::Veilig},
        {map.pad("map"), eDoelsoort::Veilig},
        {programma, eDoelsoort::Vragen},
        {map.pad("koppeling"), eDoelsoort::Vragen},
        {QUrl::fromLocalFile(programma).toString(), eDoelsoort::Vragen},
        {starter, eDoelsoort::Vragen},
        {windows, eDoelsoort::Vragen},
        {"/dev/null", eDoelsoort::Vragen},
    };
    for (const Geval &geval : gevallen)
        EXPECT_EQ(nsShell::beoordeel(geval.doel), geval.soort) << geval.doel.toStdString();
}

TEST_F(ShellTest, OpentVeiligeDoelenMeteenEnVraagtBijDeRest) {
    const QString tekst = maakBestand("brief.txt");
    const QString programma = maakBestand("programma.sh", true);
    EXPECT_TRUE(openMetStandaardprogramma("https://www.example.org"));
    EXPECT_TRUE(openMetStandaardprogramma(tekst));
    // Neither the two openings nor a question may have happened by asking: both targets were
    // judged good enough to open at once.
    EXPECT_TRUE(gevraagd().isEmpty());
    // A missing file is refused without a question; the count of one further on includes this
    // call.
    EXPECT_FALSE(openMetStandaardprogramma(map.pad("weg.txt")));

    // 7 is the answer Nee and 6 the answer Ja; each answer serves one question.
    dialoog.voegAntwoordToe(7);
    EXPECT_FALSE(openMetStandaardprogramma(programma));
    ASSERT_EQ(gevraagd().size(), 1);
    EXPECT_TRUE(gevraagd()[0].contains(programma));
    // No is the preselected button, so an absent-minded Enter does not start the program.
    EXPECT_TRUE(dialoog.getoond()[0].standaardNee);
    dialoog.voegAntwoordToe(6);
    EXPECT_TRUE(openMetStandaardprogramma(programma));
    // The refused attempt has left no trace; the program appears only once, after the text file.
    EXPECT_EQ(geopend, (QList<QUrl>{QUrl("https://www.example.org"), QUrl::fromLocalFile(tekst),
                                    QUrl::fromLocalFile(programma)}));

    // A question nobody answers counts as no.
    EXPECT_FALSE(openMetStandaardprogramma(programma));
    EXPECT_EQ(geopend.size(), 3);
}

TEST_F(ShellTest, ProgrammaMetParametersNaToestemmingZonderShell) {
    const QString programma = maakBestand("programma", true);
    dialoog.voegAntwoordToe(6);
    EXPECT_TRUE(openMetParameters(programma, R"(-a "twee woorden" ; rm -rf x)"));
    ASSERT_EQ(gestart.size(), 1);
    // The quotes keep two words together, and ";" and "rm" arrive as plain arguments. A shell
    // would have read them as a second command.
    EXPECT_EQ(gestart[0], programma + R"(|-a|twee woorden|;|rm|-rf|x)");
    dialoog.voegAntwoordToe(7);
    EXPECT_FALSE(openMetParameters(programma, "-b"));
    // After the refusal the earlier start is still the only one.
    EXPECT_EQ(gestart.size(), 1);
    // A document opens in its own program; the parameters have nowhere to go.
    EXPECT_TRUE(openMetParameters(maakBestand("brief.txt"), "-c"));
    // The document went to the opener, not to the starter, and needed no answer from the queue.
    EXPECT_EQ(geopend.size(), 1);
}

TEST_F(ShellTest, OpenBijShift) {
    const QString tekst = maakBestand("brief.txt");
    // Without shift the function returns false and leaves the target alone, even though the file
    // exists.
    EXPECT_FALSE(openBijShift(tekst));
    EXPECT_TRUE(geopend.isEmpty());
    shift = true;
    // An empty path gives false with shift down too, so the result only says that there was
    // something to try.
    EXPECT_FALSE(openBijShift(QString()));
    EXPECT_TRUE(openBijShift(tekst));
    EXPECT_TRUE(openBijShift(map.pad("weg.txt"))); // the outcome is not looked at
    EXPECT_EQ(geopend, QList<QUrl>{QUrl::fromLocalFile(tekst)});
}

TEST_F(ShellTest, ZoekadressenCoderenElkeWaarde) {
    // The base addresses are globals, set here to example hosts so that the expected texts are
    // complete and fixed.
    nsWebadressen::kaart = "https://kaart.example";
    nsWebadressen::achternamen = "https://namen.example";
    nsWebadressen::voornamen = "https://voornamen.example";
    nsWebadressen::archieven = "https://archief.example";
    // The first value is wholly lower case; in the second only the prefix is lowered and the
    // surname keeps its capital. Without a prefix no space is left in front of the name.
    EXPECT_EQ(
        achternaamAdres("Berg", "Van den"),
        "https://namen.example/nfb/detail_naam.php?gba_lcnaam=van%20den%20berg&gba_naam=van%20den%20Berg"
        "&operator=eq");
    EXPECT_EQ(achternaamAdres("Berg", ""),
              "https://namen.example/nfb/detail_naam.php?gba_lcnaam=berg&gba_naam=Berg"
              "&operator=eq");
    // In this address the name is a part of the path, and a space becomes a hyphen instead of %20.
    EXPECT_EQ(voornaamAdres("Anna Maria"), "https://voornamen.example/nvb/verspreiding/naam/Anna-Maria");
    EXPECT_EQ(kaartAdres("Den Haag"), "https://kaart.example/maps/search/?api=1&query=Den%20Haag");
    EXPECT_EQ(archievenAdres("Berg", "Van"), "https://archief.example/#q=van%20Berg");
    // Characters that would change the address stay inside their value.
    EXPECT_EQ(kaartAdres("a&b#c/../?d"),
              "https://kaart.example/maps/search/?api=1&query=a%26b%23c%2F..%2F%3Fd");
    // An encoded slash cannot begin a new path part, so "/../" stays text within the name.
    EXPECT_EQ(voornaamAdres("Jo/../x?y"), "https://voornamen.example/nvb/verspreiding/naam/Jo%2F..%2Fx%3Fy");
    // Lowering works on letters beyond ASCII: Ë (C3 8B) becomes ë (C3 AB), and only then are the
    // UTF-8 bytes encoded.
    EXPECT_EQ(achternaamAdres("Ëlsé&x", ""),
              "https://namen.example/nfb/detail_naam.php?gba_lcnaam=%C3%ABls%C3%A9%26x"
              "&gba_naam=%C3%8Bls%C3%A9%26x&operator=eq");

    toonAchternaamVerspreiding("Berg", "Van den");
    toonVoornaamVerspreidingVanTekst(u"Anna Maria");
    // Empty and null texts open nothing, and neither does a prefix without a surname. Of these
    // five calls only the first two reach the desktop.
    toonPlaatsOpKaart(QString());
    toonPlaatsOpKaartVanTekst(nullptr);
    zoekPersoonInArchieven(QString(), "van");
    ASSERT_EQ(geopend.size(), 2);
    // Compared in fully encoded form, since the default text of a QUrl may show some characters
    // decoded.
    EXPECT_EQ(geopend[0].toString(QUrl::FullyEncoded), achternaamAdres("Berg", "Van den"));
    EXPECT_EQ(geopend[1].toString(QUrl::FullyEncoded), voornaamAdres("Anna Maria"));
    EXPECT_TRUE(gevraagd().isEmpty());
}

TEST_F(ShellTest, PadMacros) {
    nsFundamentHaken::Instellingen instellingen;
    instellingen.leesTekst = [](nsFundamentHaken::eTekstInstelling soort) {
        // Aliases without a case of their own give an empty text, so their macro simply vanishes
        // from the path.
        switch (soort) {
        case nsFundamentHaken::eTekstInstelling::Materiaalmap:
            return QStringLiteral("/media/$MATERIAAL/");
        case nsFundamentHaken::eTekstInstelling::Alias1:
            return QStringLiteral("/een/");
        case nsFundamentHaken::eTekstInstelling::Alias4:
            return QStringLiteral("/vier/");
        default:
            return QString();
        }
    };
    nsFundamentHaken::zetInstellingen(instellingen);
    struct Geval {
        QString pad;
        qint32 modus;
        bool zonderMappen;
        QString verwacht;
    };
    // Mode 0 removes marked parts with their contents, 1 removes only the markers, 2 leaves them,
    // and another mode gives an empty text. An unclosed "[*" runs to the end in mode 0; a loose
    // "*]" is dropped. With zonderMappen a macro becomes nothing. Tracing "a[[**]b" in mode 1:
    // taking out the inner "[*" leaves "a[*]b", whose "[*" goes next, giving "a]b". The last row
    // has over a million markers, so rescanning from the start after each removal would be far too
    // slow.
    const Geval gevallen[] = {
        {"a[*b[*c*]d*]e", 0, false, "ae"},
        {"a[*b[*c*]d*]e", 1, false, "abcde"},
        {"a[*b[*c*]d*]e", 2, false, "a[*b[*c*]d*]e"},
        {"a[*b", 0, false, "a"},
        {"a*]b", 0, false, "ab"},
        {"a[*b", 7, false, ""},
        {"", 0, false, ""},
        {"$MATERIAAL\\foto.jpg", 0, true, "/foto.jpg"},
        // a folder holding a macro name is not expanded again
        {"$MATERIAAL\\foto.jpg", 0, false, "/media/$MATERIAAL//foto.jpg"},
        {"$KWENDEL1x$KWENDEL2y$KWENDEL4z$KWENDEL5", 0, false, "/een/xy/vier/z$KWENDEL5"},
        {"[*$KWENDEL1*]b", 1, false, "/een/b"},
        // a marker that a removal makes goes too, "[*" before "*]"; in one pass however many
        {"a[[**]b", 1, false, "a]b"},
        {"*[*]]", 1, false, "]"},
        {QStringLiteral("x[*").repeated(1 << 20), 1, false, QString(1 << 20, u'x')},
    };
    for (const Geval &geval : gevallen)
        EXPECT_EQ(vervangPadMacros(geval.pad, geval.modus, geval.zonderMappen), geval.verwacht)
            << geval.pad.toStdString() << " " << geval.modus;
}

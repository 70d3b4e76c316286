// Test blocks in developer mode on real files: the gate, approving a template's output and a file,
// the nested run, the test state and the guard that ends test mode with the run.
#include "support/Bestandsinhoud.h"
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "platform/nsAnsi.h"
#include "foundation/nsKwendelFolder.h"
#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/nsSjabloonZelftest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace Pr = nsInstellingen::PreferencesPrivacy;

// Writes the bytes as they are, so that a test decides on the byte order mark and the encoding
// itself. A failed ASSERT only leaves this helper; the calling test goes on.
void schrijfBytes(const QString &pad, const QByteArray &bytes) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, bytes));
}
// A file that cannot be opened gives a marker text and not an empty string, so a comparison can
// tell a missing file from an empty one.
QString lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<geen bestand>");
}

// The folders "rapport" and "plugins" in a temporary folder, developer mode on, and a tree with
// eleven fillers and Van Dijk, Jan (id 12); the report starts with the first filler.
struct Zelftest {
    // The folders, the developer mode hook and the privacy setting are global, so two of these
    // objects must not be alive at the same time.
    Zelftest() {
        nsKwendelFolder::instellingRapportuitvoer = map.pad("rapport");
        nsKwendelFolder::instellingInvoegtoepassingen = map.pad("plugins");
        QDir().mkpath(map.pad("rapport"));
        QDir().mkpath(map.pad("plugins"));
        // The hook reads the member on every call, so a test can switch developer mode off between
        // two runs. It holds a pointer to this object and therefore has to be cleared in the
        // destructor.
        nsInstellingen::isOntwikkelaarsmodus = [this] { return ontwikkelaar; };
        for (int i = 0; i < 11; ++i) {
            const quint32 id = boom.persoon(QStringLiteral("Vulling"), QString::number(i));
            if (i == 0)
                eerste = id;
        }
        // Must be added after the eleven fillers, since the test with _TESTGOTOPERS writes id 12
        // literally. Another person added earlier would shift the number.
        jan = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Van Dijk"));
        Pr::Active = false;
    }
    // Also resets test mode and the privacy filter, which the runs themselves can change, so that
    // a failed test does not affect the next one. This body runs before the members are destroyed,
    // so the global folder settings no longer point into the temporary folder when it goes.
    ~Zelftest() {
        nsKwendelFolder::instellingRapportuitvoer.clear();
        nsKwendelFolder::instellingInvoegtoepassingen.clear();
        nsInstellingen::isOntwikkelaarsmodus = {};
        nsKwendel::testmodusActief = false;
        Pr::Active = false;
    }
    QString rapport(const QString &naam = {}) const { return map.pad("rapport/") + naam; }
    QString plugin(const QString &naam) const { return map.pad("plugins/") + naam; }
    // Each call overwrites the template and starts with a new thread object, but the folders and
    // the tree stay. Files made by one run are therefore there for the next, which the approval
    // tests depend on.
    ClsSjabloonUitkomst draai(const QString &tekst) {
        nsSjabloonProef::schrijf(map.pad("sjablonen/t.ksj"), tekst);
        thread = std::make_unique<ClsOpnameRapportThread>();
        return nsSjabloonProef::draaiBestand(map.pad("sjablonen/t.ksj"), boom, eerste, thread.get());
    }
    // The output without the messages.
    QString uitvoer(const QString &tekst) {
        const ClsSjabloonUitkomst u = draai(tekst);
        return u.logregels.join(u'\n');
    }
    TijdelijkeMap map;
    ClsTestStamboom boom;
    quint32 eerste = 0, jan = 0;
    bool ontwikkelaar = true;
    std::unique_ptr<ClsOpnameRapportThread> thread;
};

// Keeps only log lines with "Fout - " in them and cuts off everything up to and including those
// seven characters. "Fout - t.ksj [1]: x" becomes "t.ksj [1]: x", the form that fout() builds.
QStringList fouten(const ClsSjabloonUitkomst &u) {
    QStringList r;
    for (const QString &regel : u.logregels)
        if (const qsizetype i = regel.indexOf(u"Fout - "); i >= 0)
            r << regel.mid(i + 7);
    return r;
}
QString fout(const QString &tekst, int regel = 1) {
    return QStringLiteral("t.ksj [%1]: ").arg(regel) + tekst;
}
// The spaces around the words belong to the output: with the first filler as person the file holds
// " inhoud Vulling ", with a space at both ends.
const QString kTestsjabloon = QStringLiteral("_FILEMODE(\"txt\")_WRITBEGI inhoud _NAME _WRITEND");
// The square brackets make the result visible: "[1]" when the output is approved and "[]" when it
// is not. The backslash in the path is accepted and leads to files under tests/.
const QString kApprove = QStringLiteral("_TESTBEGI[_TESTAPPR(_PLUGPATH,\"tests\\a.ksj\")]_TESTEND");
} // namespace

// Two gates are tested. In developer mode the command is refused outside a test block; without
// developer mode the block itself does not exist.
TEST(SjabloonZelftest, PoortBuitenTestblokEnZonderOntwikkelaarsmodus) {
    Zelftest z;
    nsSjabloonProef::schrijf(z.plugin("a.ksj"), kTestsjabloon);
    const ClsSjabloonUitkomst buiten = z.draai(QStringLiteral("[_TESTAPPR(_PLUGPATH,\"a.ksj\")][_TESTMODE]"));
    EXPECT_EQ(fouten(buiten), QStringList{fout(QStringLiteral("_TESTAPPR kan alleen binnen _TESTBEGI en _TESTEND gebruikt worden."))});
    // The search text starts at a line break and the first closing bracket, not at the opening
    // one, because an error message can stand in the output between the two. Both commands give an
    // empty value.
    EXPECT_TRUE(buiten.uitvoer.contains(u"\n][]")) << qPrintable(buiten.uitvoer);
    EXPECT_FALSE(QFileInfo::exists(z.rapport("a.test")));
    z.ontwikkelaar = false;
    const ClsSjabloonUitkomst geweigerd = z.draai(QStringLiteral("_TESTBEGI{_TESTMODE}_TESTEND"));
    // Without developer mode _TESTBEGI is treated like any unknown tag, so _TESTMODE does not give
    // 1 and test mode is not switched on.
    EXPECT_TRUE(geweigerd.uitvoer.contains(u"Onbekende tag _TESTBEGI")) << qPrintable(geweigerd.uitvoer);
    EXPECT_FALSE(geweigerd.uitvoer.contains(u"{1}"));
    EXPECT_FALSE(nsKwendel::testmodusActief.load());
}

TEST(SjabloonZelftest, GoedkeurenVanEenSjabloon) {
    Zelftest z;
    nsSjabloonProef::schrijf(z.plugin("tests/a.ksj"), kTestsjabloon);
    // The first run makes the test, approved and message files and passes.
    const ClsSjabloonUitkomst eerste = z.draai(kApprove + QStringLiteral("[_TESTMODE]"));
    EXPECT_EQ(fouten(eerste), QStringList());
    // The first pair is the approval. The second is _TESTMODE after _TESTEND, which is empty
    // because test mode ends with the block.
    EXPECT_TRUE(eerste.uitvoer.contains(u"[1][]")) << qPrintable(eerste.uitvoer);
    // The names come from the template's relative path with another extension: tests\a.ksj gives
    // a.test, a.approved and a.venster in the folder tests of the report folder. There was nothing
    // approved yet, so the first output becomes the approved one.
    EXPECT_EQ(lees(z.rapport("tests/a.test")), QStringLiteral(" inhoud Vulling "));
    EXPECT_EQ(lees(z.rapport("tests/a.approved")), QStringLiteral(" inhoud Vulling "));
    EXPECT_TRUE(QFileInfo::exists(z.rapport("tests/a.venster")));
    // The default clean-up: stray and old test files go, in sub-folders too; approved files and folders stay.
    nsSjabloonProef::schrijf(z.rapport("tests/los.txt"), QStringLiteral("x"));
    nsSjabloonProef::schrijf(z.rapport("tests/sub/oud.test"), QStringLiteral("x"));
    nsSjabloonProef::schrijf(z.rapport("tests/sub/b.approved"), QStringLiteral("x"));
    // Lies one level above the tests folder, so it shows that the clean-up does not reach beyond
    // the folder of the test files.
    nsSjabloonProef::schrijf(z.rapport("buiten.txt"), QStringLiteral("x"));
    // A changed output fails and leaves the approved file as it was.
    nsSjabloonProef::schrijf(z.plugin("tests/a.ksj"), QStringLiteral("_FILEMODE(\"txt\")_WRITBEGI inhoud _NAME !_WRITEND"));
    const ClsSjabloonUitkomst tweede = z.draai(kApprove);
    EXPECT_TRUE(tweede.uitvoer.contains(u"[]")) << qPrintable(tweede.uitvoer);
    // The new output is kept beside the old approved text, so the two can be compared after a
    // failure. As the approved file is not renewed, the difference does not disappear with the
    // next run.
    EXPECT_EQ(lees(z.rapport("tests/a.test")), QStringLiteral(" inhoud Vulling !"));
    EXPECT_EQ(lees(z.rapport("tests/a.approved")), QStringLiteral(" inhoud Vulling "));
    EXPECT_FALSE(QFileInfo::exists(z.rapport("tests/los.txt")));
    EXPECT_FALSE(QFileInfo::exists(z.rapport("tests/sub/oud.test")));
    EXPECT_TRUE(QFileInfo::exists(z.rapport("tests/sub/b.approved")));
    EXPECT_TRUE(QFileInfo::exists(z.rapport("buiten.txt")));
}

TEST(SjabloonZelftest, ParametersVanGoedkeuren) {
    Zelftest z;
    nsSjabloonProef::schrijf(z.plugin("tests/a.ksj"), kTestsjabloon);
    // This file lies outside the report folder. The last row aims at a k.txt through "..", and the
    // check on its content further down shows that it was left alone.
    nsSjabloonProef::schrijf(z.map.pad("k.txt"), QStringLiteral("blijft"));
    // Each row holds the parameters, the one error expected and the value of the call. Error and
    // value are separate: the first row reports a wrong number of parameters and still gives 1.
    struct Geval {
        QString aanroep, melding, waarde;
    } gevallen[] = {
        {QStringLiteral("_PLUGPATH,\"tests\\a.ksj\",\"x.test\""), QStringLiteral("_TESTAPPR heeft twee of vier parameters nodig."), QStringLiteral("[1]")},
        {QStringLiteral("_PLUGPATH,\"tests\\b.ksj\""), QStringLiteral("Sjabloon ") + z.plugin("tests/b.ksj") + QStringLiteral(" bestaat niet."), QStringLiteral("[]")},
        {QStringLiteral("_PLUGPATH,\"..\\x.ksj\""), QStringLiteral("_TESTAPPR: alleen relatieve paden toegestaan"), QStringLiteral("[]")},
        {QStringLiteral("_PLUGPATH,\"tests\\a.ksj\",\"..\\..\\k.txt\",\"a.approved\""), QStringLiteral("_TESTAPPR: alleen relatieve paden toegestaan"), QStringLiteral("[]")},
    };
    for (const Geval &g : gevallen) {
        // The template uses braces because the messages themselves contain "[1]", the line number
        // in "t.ksj [1]:". Searching for "[1]" would therefore succeed on a failed call too.
        const ClsSjabloonUitkomst u = z.draai(QStringLiteral("_TESTBEGI{_TESTAPPR(") + g.aanroep + QStringLiteral(")}_TESTEND"));
        EXPECT_EQ(fouten(u), QStringList{fout(g.melding)}) << qPrintable(g.aanroep);
        // Only "1}" is searched for, without the opening brace, since a message can come between
        // the brace and the value.
        EXPECT_EQ(u.uitvoer.contains(u"1}"), g.waarde == u"[1]") << qPrintable(g.aanroep) << qPrintable(u.uitvoer);
    }
    EXPECT_TRUE(QFileInfo::exists(z.rapport("tests/a.approved"))); // three parameters ran with default names
    // A plain text as first parameter is refused, even though it is the name of the plugin folder.
    // That there is no .venster file shows that the nested run was not started.
    const ClsSjabloonUitkomst tekst = z.draai(QStringLiteral("_TESTBEGI[_TESTAPPR(\"plugins\",\"tests\\c.ksj\")]_TESTEND"));
    EXPECT_EQ(tekst.fouten, 1);
    EXPECT_TRUE(tekst.uitvoer.contains(u"_TESTAPPR")) << qPrintable(tekst.uitvoer);
    EXPECT_FALSE(QFileInfo::exists(z.rapport("tests/c.venster")));
    EXPECT_EQ(lees(z.map.pad("k.txt")), QStringLiteral("blijft"));
    // Given names: only the test file is replaced.
    nsSjabloonProef::schrijf(z.rapport("eigen/los.txt"), QStringLiteral("x"));
    const ClsSjabloonUitkomst eigen = z.draai(QStringLiteral(
        "_TESTBEGI[_TESTAPPR(_PLUGPATH,\"tests\\a.ksj\",\"eigen\\t.test\",\"eigen\\t.approved\")]_TESTEND"));
    EXPECT_TRUE(eigen.uitvoer.contains(u"[1]")) << qPrintable(eigen.uitvoer);
    // With the default names a stray file beside the test file is cleared away; with names given
    // by the caller it has to stay.
    EXPECT_TRUE(QFileInfo::exists(z.rapport("eigen/los.txt")));
    EXPECT_EQ(lees(z.rapport("eigen/t.approved")), QStringLiteral(" inhoud Vulling "));
}

// The comparison is on decoded text, not on bytes. The same text must be equal in UTF-16, UTF-8
// and ANSI, as long as the encoding can be recognised.
TEST(SjabloonZelftest, TekstvergelijkingOverCoderingen) {
    TijdelijkeMap m;
    const QString tekst = QStringLiteral("één\r\ntwee");
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    schrijfBytes(m.pad("utf8"), "\xEF\xBB\xBF" + tekst.toUtf8());
    // The encoder writes no byte order mark by default, so it is put in front by hand.
    schrijfBytes(m.pad("utf16"), QByteArray("\xFF\xFE") + QByteArray(utf16(tekst)));
    schrijfBytes(m.pad("ansi"), nsAnsi::naarAnsi(tekst));
    // Only a line break at the end is extra, and that already counts as a difference.
    schrijfBytes(m.pad("langer"), "\xEF\xBB\xBF" + tekst.toUtf8() + "\r\n");
    schrijfBytes(m.pad("zonderbom"), tekst.toUtf8());
    EXPECT_TRUE(nsSjabloonZelftest::zelfdeTekst(m.pad("utf16"), m.pad("utf8")));
    EXPECT_TRUE(nsSjabloonZelftest::zelfdeTekst(m.pad("ansi"), m.pad("utf8")));
    EXPECT_FALSE(nsSjabloonZelftest::zelfdeTekst(m.pad("langer"), m.pad("utf8")));
    // Without the mark each "é" is read as two characters, so the text is no longer the same.
    EXPECT_FALSE(nsSjabloonZelftest::zelfdeTekst(m.pad("zonderbom"), m.pad("utf8"))); // read as Windows-1252
    // A missing file is an exception and not simply "different", so a caller has to be ready for
    // it.
    EXPECT_THROW(nsSjabloonZelftest::zelfdeTekst(m.pad("weg"), m.pad("utf8")), EKwendelFout);
}

TEST(SjabloonZelftest, BestandGoedkeuren) {
    Zelftest z;
    nsSjabloonProef::schrijf(z.rapport("uit.txt"), QStringLiteral("gegevens"));
    const QString absoluut = z.rapport("uit.txt");
    // A relative name is looked up in the report folder. An absolute path cannot give the approved
    // file its place there, so it needs a second, relative name, and that one may not contain
    // "..".
    struct Geval {
        QString aanroep, melding, waarde;
    } gevallen[] = {
        {QStringLiteral("\"uit.txt\""), QString(), QStringLiteral("[1]")},
        {QStringLiteral("\"weg.txt\""), QStringLiteral("Bestand ") + z.rapport("weg.txt") + QStringLiteral(" bestaat niet."), QStringLiteral("[]")},
        {u'"' + absoluut + u'"', QStringLiteral("_TESTFILEAPPR: als de eerste parameter geen relatief pad is, moet in de tweede parameter een bestandsnaam worden opgegeven."), QStringLiteral("[]")},
        {u'"' + absoluut + QStringLiteral("\",\"..\\x.txt\""), QStringLiteral("_TESTFILEAPPR: alleen relatieve paden toegestaan (2e parameter)"), QStringLiteral("[]")},
        {u'"' + absoluut + QStringLiteral("\",\"kopie\\k.txt\""), QString(), QStringLiteral("[1]")},
    };
    for (const Geval &g : gevallen) {
        const ClsSjabloonUitkomst u = z.draai(QStringLiteral("_TESTBEGI{_TESTFILEAPPR(") + g.aanroep + QStringLiteral(")}_TESTEND"));
        EXPECT_EQ(fouten(u), g.melding.isEmpty() ? QStringList() : QStringList{fout(g.melding)}) << qPrintable(g.aanroep);
        EXPECT_EQ(u.uitvoer.contains(u"1}"), g.waarde == u"[1]") << qPrintable(g.aanroep) << qPrintable(u.uitvoer);
    }
    EXPECT_EQ(lees(z.rapport("uit.approved")), QStringLiteral("gegevens"));
    // The second parameter decides the place and name: kopie\k.txt becomes kopie/k.approved, and
    // the missing sub-folder is made.
    EXPECT_EQ(lees(z.rapport("kopie/k.approved")), QStringLiteral("gegevens"));
    nsSjabloonProef::schrijf(z.rapport("uit.txt"), QStringLiteral("anders"));
    // The file now differs from the copy approved above, so the call gives an empty value and
    // leaves the approved text as it was.
    EXPECT_TRUE(z.draai(QStringLiteral("_TESTBEGI[_TESTFILEAPPR(\"uit.txt\")]_TESTEND")).uitvoer.contains(u"[]"));
    EXPECT_EQ(lees(z.rapport("uit.approved")), QStringLiteral("gegevens"));
}

TEST(SjabloonZelftest, TestpersoonPrivacyEnKlok) {
    Zelftest z;
    nsSjabloonProef::schrijf(z.plugin("p.ksj"), QStringLiteral("_FILEMODE(\"txt\")_WRITBEGI _NAME _WRITEND"));
    // The id may be given as a text or as a number; both must lead to the same person.
    for (const QString &id : {QStringLiteral("\"12\""), QStringLiteral("12")}) {
        const ClsSjabloonUitkomst u = z.draai(QStringLiteral("_TESTBEGI _TESTGOTOPERS(") + id +
                                              QStringLiteral(") _TESTAPPR(_PLUGPATH,\"p.ksj\")_TESTEND"));
        EXPECT_EQ(fouten(u), QStringList());
        // The report starts with the first filler, so without the jump the nested run would have
        // written "Vulling".
        EXPECT_EQ(lees(z.rapport("p.test")), QStringLiteral(" Jan ")) << qPrintable(id);
    }
    Pr::Active = false;
    z.draai(QStringLiteral("_TESTBEGI _TESTPRIVFILTON _TESTEND"));
    // The filter was switched on inside the block; after the run the value from before it is back.
    EXPECT_FALSE(Pr::Active);
    EXPECT_FALSE(nsKwendel::testmodusActief.load());
    // In a test block date and time are empty, so that approved output does not change from day to
    // day. _TESTCURRTIME still gives the real time.
    const ClsSjabloonUitkomst klok = z.draai(QStringLiteral("_TESTBEGI[_CURRDATE][_CURRTIME][_TESTCURRTIME]_TESTEND"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\[\\]\\[\\]\\[\\d\\d:\\d\\d:\\d\\d\\]")).match(klok.uitvoer).hasMatch())
        << qPrintable(klok.uitvoer);
}

TEST(SjabloonZelftest, UitzonderingInGenesteRunStaatInVenster) {
    Zelftest z;
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first one.
    schrijfBytes(z.plugin("tests/u.ksj"), QByteArray("\xFF\xFE\0\0x\0\0\0", 8)); // UTF-32 cannot be read
    const ClsSjabloonUitkomst u = z.draai(QStringLiteral("_TESTBEGI{_TESTAPPR(_PLUGPATH,\"tests\\u.ksj\")}_TESTEND"));
    const QStringList regels = lees(z.rapport("tests/u.venster")).split(u'\n', Qt::SkipEmptyParts);
    // Asking for the last line of an empty list is not allowed, so the test has to stop here if
    // nothing was written.
    ASSERT_FALSE(regels.isEmpty());
    // The exception ends only the nested run. Its text becomes the last line of the message file,
    // and the outer run goes on to report its own error.
    EXPECT_TRUE(regels.last().startsWith(u"Afgebroken met fout: ")) << qPrintable(regels.last());
    EXPECT_EQ(fouten(u).size(), 1); // no test file to compare
    EXPECT_FALSE(u.uitvoer.contains(u"1}"));
}

TEST(SjabloonZelftest, AfgebrokenRunLaatGeenTestmodusAchter) {
    Zelftest z;
    // Starts from true, unlike the privacy test above. That it is true again afterwards proves
    // that the old value is put back, and not just a fixed false.
    Pr::Active = true;
    // An absolute _METAPATH cancels the run inside the block, before its _TESTEND.
    const ClsSjabloonUitkomst u = z.draai(QStringLiteral("_TESTBEGI _TESTPRIVFILTOFF _METAPATH(\"/elders\") _TESTEND"));
    // The run stops before _TESTEND is reached, so the clean-up of the test state cannot depend on
    // that tag being carried out.
    EXPECT_EQ(u.status, eRapportStatus::Afgebroken);
    EXPECT_FALSE(nsKwendel::testmodusActief.load());
    EXPECT_TRUE(Pr::Active);
}

TEST(SjabloonZelftest, BewarenEnBewarenAls) {
    Zelftest z;
    // The file is removed first, so its existence after the run proves that _TESTEXECFILESAVE
    // wrote it.
    QFile::remove(z.boom.db.stamboompad);
    std::vector<QString> alsPaden;
    bool heleStamboom = false;
    // The hook is global and refers to local variables of this test, so it must be cleared before
    // they go out of scope.
    nsGenealogieHaken::bewaarAls = [&](const QString &pad, const QString &materiaal, const std::vector<ClsPersoon> &selectie,
                                       bool alleenSelectie) {
        alsPaden.push_back(pad);
        // No material, an empty selection and no restriction to the selection together mean that
        // the whole tree is saved.
        heleStamboom = materiaal.isEmpty() && selectie.empty() && !alleenSelectie;
    };
    const ClsSjabloonUitkomst u = z.draai(QStringLiteral("_TESTBEGI{_TESTEXECFILESAVE}_TESTEXECFILESAVEAS(\"nieuw.kwst\")_TESTEND"));
    nsGenealogieHaken::bewaarAls = {};
    EXPECT_EQ(fouten(u), QStringList());
    EXPECT_TRUE(u.uitvoer.contains(u"{}"));
    EXPECT_TRUE(QFileInfo(z.boom.db.stamboompad).isFile()) << qPrintable(z.boom.db.stamboompad);
    // One entry only: the plain save does not go through this hook, and the name is passed on as
    // written in the template.
    EXPECT_EQ(alsPaden, std::vector<QString>{QStringLiteral("nieuw.kwst")});
    EXPECT_TRUE(heleStamboom);
}

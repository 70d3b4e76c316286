// Deleting a found row: the questions of each kind and their No, the refusals, and exactly which
// files of a made tree folder go.
#include "maintenance/nsStamboomVerwijderen.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVersie.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/Bestandsinhoud.h"

#include <gtest/gtest.h>

using namespace nsStamboomVerwijderen;

namespace {
constexpr qint32 ja = 6, nee = 7;

// ASSERT_TRUE needs a void function and leaves only this helper: after a failed write the test is
// marked failed but its body runs on. The tests rely on missing parent folders being made by the
// write, as none of them creates Genealogie or Archief first.
void schrijf(const QString &pad, const QByteArray &inhoud = "x") {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
}

// Folders count as entries of their own, so a test also sees whether an emptied folder was
// removed. The iterator promises no order, hence the sort; an expected list must be sorted the
// same way.
QStringList inhoud(const QString &map) {
    QStringList uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        uit << QDir(map).relativeFilePath(it.next());
    uit.sort();
    return uit;
}

// The row the search would make for the file now.
ClsStamboomzoekerRij rijVoor(const QString &pad, const char *soort, const char *versie = "8.2") {
    ClsStamboomzoekerRij r;
    r.naam = QFileInfo(pad).fileName();
    r.soort = QString::fromUtf8(soort);
    r.versie = QString::fromUtf8(versie);
    r.map = QFileInfo(pad).path();
    r.pad = pad;
    // Size and time are those of this moment. A file written after its row was made no longer
    // matches it, which the test of the refusals uses.
    r.grootte = QFileInfo(pad).size();
    r.gewijzigd = QFileInfo(pad).lastModified();
    return r;
}

// Holds refusals as well as questions: a message that takes no scripted answer is found in getoond
// too.
QStringList teksten(const ClsGescripteVraagDialoog &d) {
    QStringList uit;
    for (const ClsVraagopdracht &o : d.getoond())
        uit << o.tekst;
    return uit;
}

// The made folder mixes files that go with Familie.kwst, a part file of another tree, material
// with a subfolder, an archive and a loose note. Each test gets its own temporary folder, which is
// removed with the fixture.
class StamboomVerwijderenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(basis.isValid());
        map = basis.filePath("Familie");
        for (const char *naam : {"Familie.kwst", "Familie.log", "Genealogie/Familie.sp", "Genealogie/Familie.ma",
                                 "Genealogie/Familie.sts", "Genealogie/Familie.xp", "Genealogie/Ander.sp",
                                 "Materiaal/foto.jpg", "Materiaal/sub/x.jpg", "Archief/a.zip", "Notities.txt"})
            schrijf(map + u'/' + QString::fromUtf8(naam));
    }
    QTemporaryDir basis;
    QString map;
};
} // namespace

// Whether an extension belongs to a tree depends on the version: .ma does for 3.3 but not for 8.2,
// .sts the other way round for 8.2 and 3.4. With the unknown version "-" .sts still counts. The
// tree file's own extension and a bare dot are no part files.
TEST(StamboomVerwijderen, DeelbestandenPerVersie) {
    const struct {
        const char *extensie, *versie;
        bool hoort;
    } gevallen[] = {{".ma", "3.3", true},  {".ma", "8.2", false}, {".sts", "8.2", true}, {".sts", "3.4", false},
                    {".vt", "3.5", true},  {".sts", "-", true},   {".xp", "8.2", true},  {".xp", "3.3", true},
                    {".kwst", "8.2", false}, {".", "8.2", false}};
    for (const auto &g : gevallen)
        EXPECT_EQ(isDeelbestandextensie(QString::fromUtf8(g.extensie), QString::fromUtf8(g.versie)), g.hoort)
            << g.extensie << " " << g.versie;
}

// The third yes is for the material. It removes foto.jpg but leaves the subfolder and what is in
// it, so Materiaal itself stays as well. Archief goes without a question of its own. The part file
// that does not fit the row's version stays: Familie.ma for 8.2, Familie.sts for 3.3.
TEST_F(StamboomVerwijderenTest, StamboomMetZijnBestandenWegNaTweeVragen) {
    const struct {
        const char *versie;
        QStringList blijft; // besides Notities.txt, Materiaal/sub and Genealogie/Ander.sp
    } gevallen[] = {{"8.2", {"Genealogie/Familie.ma"}}, {"3.3", {"Genealogie/Familie.sts"}}};
    for (const auto &g : gevallen) {
        // The framework has already called SetUp once before the body; this call makes the folder
        // again for the second round, after the first has removed it.
        SetUp();
        ClsGescripteVraagDialoog vragen;
        for (qint32 a : {ja, ja, ja})
            vragen.voegAntwoordToe(a);
        EXPECT_TRUE(verwijderRij(rijVoor(map + "/Familie.kwst", "Stamboom", g.versie), QString()));
        EXPECT_EQ(teksten(vragen), (QStringList{u"Stamboom verwijderen?"_qs,
                                               u"De gegevens gaan voorgoed verloren. Doorgaan?"_qs,
                                               u"Materiaal ook verwijderen?"_qs}));
        QStringList verwacht{u"Genealogie"_qs, u"Genealogie/Ander.sp"_qs, u"Materiaal"_qs, u"Materiaal/sub"_qs,
                             u"Materiaal/sub/x.jpg"_qs, u"Notities.txt"_qs};
        verwacht += g.blijft;
        verwacht.sort();
        EXPECT_EQ(inhoud(map), verwacht) << g.versie;
        QDir(map).removeRecursively();
    }
}

// Material and archive cannot be told apart by tree, so a second tree file in the folder keeps
// both, and the question about the material is not asked.
TEST_F(StamboomVerwijderenTest, NaastEenAndereStamboomBlijvenMateriaalEnArchief) {
    schrijf(map + "/Ander.kwst");
    const QStringList voor = inhoud(map);
    ClsGescripteVraagDialoog vragen;
    vragen.voegAntwoordToe(ja);
    vragen.voegAntwoordToe(ja);
    EXPECT_TRUE(verwijderRij(rijVoor(map + "/Familie.kwst", "Stamboom"), QString()));
    EXPECT_EQ(vragen.resterend(), 0);
    // Starting from the full listing means everything not named below must survive, including
    // Familie.ma, which does not belong to a tree of version 8.2.
    QStringList verwacht = voor;
    for (const char *weg : {"Familie.kwst", "Familie.log", "Genealogie/Familie.sp", "Genealogie/Familie.sts",
                            "Genealogie/Familie.xp"})
        verwacht.removeAll(QString::fromUtf8(weg));
    EXPECT_EQ(inhoud(map), verwacht);
}

// The material folder is written in lower case here and is still recognised. Being empty it goes
// without a third question, and as nothing is left after that, the tree's folder goes too.
TEST_F(StamboomVerwijderenTest, LeegMateriaalZonderVraagEnLegeMapWeg) {
    QDir(map).removeRecursively();
    schrijf(map + "/Klein.kwo");
    QDir().mkpath(map + "/materiaal");
    ClsGescripteVraagDialoog vragen;
    vragen.voegAntwoordToe(ja);
    vragen.voegAntwoordToe(ja);
    EXPECT_TRUE(verwijderRij(rijVoor(map + "/Klein.kwo", "Stamboom", "3.3"), QString()));
    EXPECT_EQ(teksten(vragen).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(map));
}

// The row for the open tree passes its path in capitals, so the comparison with the open file must
// ignore case. The kinds Fout and TEST-Programma are refused without showing anything.
TEST_F(StamboomVerwijderenTest, NeeEnWeigeringenLatenAllesStaan) {
    const QString boom = map + "/Familie.kwst";
    const QStringList voor = inhoud(map);
    const struct {
        const char *soort;
        std::vector<qint32> antwoorden;
        QString open;
        bool wijzig;
        QStringList getoond;
    } gevallen[] = {
        {"Stamboom", {nee}, {}, false, {u"Stamboom verwijderen?"_qs}},
        {"Stamboom", {ja, nee}, {}, false, {u"Stamboom verwijderen?"_qs, u"De gegevens gaan voorgoed verloren. Doorgaan?"_qs}},
        {"TEST-Stamboom", {}, boom.toUpper(), false, {u"Deze stamboom is in gebruik en kan niet verwijderd worden."_qs}},
        {"Stamboom", {}, {}, true, {u"Het bestand is na het zoeken gewijzigd en wordt niet verwijderd: "_qs + boom}},
        {"Fout", {}, {}, false, {}},
        {"TEST-Programma", {}, {}, false, {}},
    };
    for (const auto &g : gevallen) {
        ClsStamboomzoekerRij rij = rijVoor(boom, g.soort);
        // The row must exist before this write. The content grows from 1 to 16 bytes, so the
        // change shows in the size even if both writes get the same time.
        if (g.wijzig)
            schrijf(boom, "langer dan eerst");
        ClsGescripteVraagDialoog vragen;
        for (qint32 a : g.antwoorden)
            vragen.voegAntwoordToe(a);
        EXPECT_FALSE(verwijderRij(rij, g.open)) << g.soort;
        EXPECT_EQ(teksten(vragen), g.getoond) << g.soort;
        EXPECT_EQ(inhoud(map), voor) << g.soort;
    }
}

TEST_F(StamboomVerwijderenTest, KopieEnProgrammabestanden) {
    const QString kopie = basis.filePath("Familie_2024.kwx");
    schrijf(kopie);
    const struct {
        const char *naam, *soort;
        QStringList vragen;
    } gevallen[] = {
        {"Familie_2024.kwx", "Veiligh.Kopie",
         {u"Veiligheidskopie verwijderen?"_qs, u"Veiligheidskopie verwijderen?\r\nAlle gegevens in deze kopie gaan verloren"_qs}},
        {"kwendel412.exe", "Installatie",
         {u"Installatiebestand verwijderen?\r\nDit bestand is niet meer nodig of kan opnieuw worden opgehaald"_qs}},
        {"kwendel.chm", "Helpbestand",
         {u"Helpbestand verwijderen?\r\nDit bestand is niet meer nodig of kan opnieuw worden opgehaald"_qs}},
        {"kwendel.ini", "Configuratie",
         {u"Configuratie verwijderen?\r\nAlle instellingen van Kwendel moeten dan opnieuw gedaan worden"_qs}},
        {"Kwendel.exe", "Programma",
         {u"Programmabestand verwijderen?\r\nDit bestand is niet meer nodig of kan opnieuw worden opgehaald"_qs}},
    };
    for (const auto &g : gevallen) {
        const QString bestand = basis.filePath(QString::fromUtf8(g.naam));
        schrijf(bestand);
        // No comes first: it must leave the file in place, and the round with yes then needs that
        // file to delete.
        for (const bool doen : {false, true}) {
            ClsGescripteVraagDialoog vragen;
            for (int i = 0; i < g.vragen.size(); ++i)
                vragen.voegAntwoordToe(i + 1 < g.vragen.size() || doen ? ja : nee);
            EXPECT_EQ(verwijderRij(rijVoor(bestand, g.soort), QString()), doen) << g.naam;
            EXPECT_EQ(teksten(vragen), g.vragen) << g.naam;
            EXPECT_EQ(QFileInfo::exists(bestand), !doen) << g.naam;
        }
    }
    // No answer is scripted, since the program that is running must be refused with a message
    // before any question.
    ClsGescripteVraagDialoog vragen;
    EXPECT_FALSE(verwijderRij(rijVoor(ClsVersie::programmapad(), "Programma"), QString()));
    EXPECT_EQ(teksten(vragen), QStringList{u"Huidig programma kan niet worden verwijderd"_qs});
    EXPECT_TRUE(QFileInfo::exists(ClsVersie::programmapad()));
}

// The tree finder's search over a made folder tree: the rows it lists, what it passes over, the
// backups it looks into, and that it always ends with its final calls and changes nothing.
#include "maintenance/ClsThreadStamboomzoeker.h"
#include "maintenance/nsStamboomVerwijderen.h"

#include "foundation/ClsVersie.h"
#include "platform/ClsZipArchief.h"

#include "support/Stamboomkop.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include "support/Bestandsinhoud.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using nsStamboomkop::maak;
const auto boom = maak;

// A person file of the older formats: a 20-byte head with the record size at byte 8, then records.
QByteArray personenbestand(quint32 recordgrootte, int records) {
    QByteArray b(20 + int(recordgrootte) * records, '\0');
    qToLittleEndian(recordgrootte, b.data() + 8);
    return b;
}

void schrijf(const QString &pad, const QByteArray &inhoud = "x") {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
}

// Every path below the folder with its size and time: the search must leave them as they were.
std::map<QString, QString> lijst(const QString &map) {
    std::map<QString, QString> uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        uit[info.filePath()] = QString::number(info.size()) + u' ' + info.lastModified().toString(Qt::ISODateWithMs);
    }
    return uit;
}

struct Uitkomst {
    std::vector<ClsStamboomzoekerRij> rijen;
    QStringList status;
    QStringList voortgang;
    int klaar = 0;
    // Naam|Soort|Versie|#Personen|Map by name, for the table below.
    std::map<QString, QString> perNaam() const {
        std::map<QString, QString> uit;
        for (const ClsStamboomzoekerRij &r : rijen)
            uit[r.naam + u'@' + r.map] = r.soort + u'|' + r.versie + u'|' + r.aantalPersonen;
        return uit;
    }
};

Uitkomst zoek(ClsStamboomzoekerKeuzes keuzes, bool stopVooraf = false) {
    Uitkomst u;
    ClsThreadStamboomzoeker zoeker(std::move(keuzes));
    zoeker.voegResultaatToe = [&](const ClsStamboomzoekerRij &r) { u.rijen.push_back(r); };
    zoeker.toonStatustekst = [&](const QString &t) { u.status << t; };
    zoeker.toonVoortgangstekst = [&](const QString &t) { u.voortgang << t; };
    zoeker.zoekenKlaar = [&] { ++u.klaar; };
    if (stopVooraf)
        zoeker.Terminate();
    zoeker.Start();
    zoeker.WaitFor();
    return u;
}

class StamboomzoekerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(basis.isValid());
        vast = basis.filePath("Vast");
        verwisselbaar = basis.filePath("Verwisselbaar");
        ASSERT_TRUE(eigen.isValid());
        inspectie = eigen.filePath("Inspectie");
        QDir().mkpath(inspectie);
        schrijf(vast + "/Familie.kwst", boom(0xBE7C4400, 8020000, 42));
        schrijf(vast + "/Familie.kwo", boom(999, 3500, 7));
        schrijf(vast + "/Familie.kwox", boom(999, 3500, 7));
        schrijf(vast + "/Vreemd.kwst", boom(0x12345678, 8020000, 1));
        schrijf(vast + "/Hoog.kwst", boom(0xBE7C4999, 8020000, 5));
        schrijf(vast + "/Laag.kwst", boom(0xBE7C4300, 8020000, 6));
        schrijf(vast + "/Test.kwst", boom(0xBE7C4400, 8020015, 3));
        schrijf(vast + "/Oud/Oud.kwo", boom(999, 3400, 0));
        schrijf(vast + "/Oud/Genealogie/Oud_sp.kwl", personenbestand(10, 3));
        schrijf(vast + "/Oud/Ouder.kwo", boom(999, 3300, 0));
        schrijf(vast + "/Oud/Genealogie/Ouder.sp", personenbestand(5, 10));
        schrijf(vast + "/Oud/Kapot.kwo", boom(999, 3300, 0));
        schrijf(vast + "/Kort.kwst", QByteArray(2, 'x')); // cannot be read: logged and passed over
        for (const char *naam : {"kwendel412.exe", "kwendel5.exe", "KWENDEL.EXE", "kwendel812.exe",
                                 "kwendel12345.exe", "kwendel-setup.exe", "kwendel.chm", "kwendel.iniprogram",
                                 "Kwendel.exe"})
            schrijf(vast + "/Programma/" + naam, "MZ");
        schrijf(vast + "/Programma/" + QFileInfo(ClsVersie::programmapad()).fileName(), "ELF");
        // A backup with the tree in a folder of its own, one without a tree, and one that is no ZIP.
        schrijf(basis.filePath("bron/Familie.kwst"), boom(0xBE7C4400, 8020000, 11));
        QDir().mkpath(vast + "/Map");
        {
            ClsZipArchief z(vast + "/Map/Familie_2024.kwx");
            z.voegBestandToe(basis.filePath("bron/Familie.kwst"), "Veiligh/Familie.kwst");
            ASSERT_TRUE(z.sluit());
        }
        {
            schrijf(basis.filePath("bron/foto.jpg"), "jpg");
            ClsZipArchief z(vast + "/Map/Zonder.kwx");
            z.voegBestandToe(basis.filePath("bron/foto.jpg"), "foto.jpg");
            ASSERT_TRUE(z.sluit());
        }
        schrijf(vast + "/Map/Kapot.kwx", "geen zip");
        // Nothing here may hang or lead the walk round in circles or off the volume.
        ASSERT_EQ(symlink(QFile::encodeName(vast).constData(), QFile::encodeName(vast + "/lus").constData()), 0);
        ASSERT_EQ(mkfifo(QFile::encodeName(vast + "/Pijp.kwst").constData(), 0600), 0);
        schrijf(basis.filePath("buiten/Buiten.kwst"), boom(0xBE7C4400, 8020000, 9));
        ASSERT_EQ(symlink(QFile::encodeName(basis.filePath("buiten/Buiten.kwst")).constData(),
                          QFile::encodeName(vast + "/Buiten.kwst").constData()),
                  0);
        schrijf(verwisselbaar + "/Stick.kwst", boom(0xBE7C4400, 8020000, 2));
    }

    ClsStamboomzoekerKeuzes keuzes() const {
        ClsStamboomzoekerKeuzes k;
        k.standaardlocatie = false;
        k.mappen = {vast, verwisselbaar};
        k.inspectiemap = inspectie;
        return k;
    }

    QTemporaryDir basis;
    QTemporaryDir eigen; // the search's own inspection folder lies outside the searched tree
    QString vast, verwisselbaar, inspectie;
};
} // namespace

TEST(Stamboomzoeker, VersieMetPunten) {
    const std::pair<const char *, const char *> gevallen[] = {
        {"412", "4.1.2"}, {"4.1", "4.1"}, {"-", "-"}, {"", ""}, {"5", "5"}, {"12a", "1.2.a"}};
    for (const auto &[in, uit] : gevallen)
        EXPECT_EQ(ClsThreadStamboomzoeker::versieMetPunten(QString::fromUtf8(in)), QString::fromUtf8(uit)) << in;
}

TEST_F(StamboomzoekerTest, RijenPerBestand) {
    const auto voor = lijst(basis.path());
    const Uitkomst u = zoek(keuzes());
    const QString archief = vast + "/Map/Familie_2024.kwx";
    const QString programma = vast + "/Programma";
    const std::map<QString, QString> verwacht{
        {"Familie.kwst@" + vast, "Stamboom|8.2|42"},
        {"Familie.kwo@" + vast, "Stamboom|3.5|7"},
        {"Hoog.kwst@" + vast, "Stamboom|8.2|5"},
        {"Laag.kwst@" + vast, "Stamboom|8.2|6"},
        {"Test.kwst@" + vast, "TEST-Stamboom|8.2.0.15 (Beta)|3"},
        {"Oud.kwo@" + vast + "/Oud", "Stamboom|3.4|3"},
        {"Ouder.kwo@" + vast + "/Oud", "Stamboom|3.3|10"},
        {"Kapot.kwo@" + vast + "/Oud", "Fout|3.3|-"},
        {"Familie.kwst@" + archief, "Veiligh.Kopie|8.2|11"},
        {"kwendel412.exe@" + programma, "Installatie|4.1.2|-"},
        {"kwendel5.exe@" + programma, "Installatie|5|-"},
        {"kwendel.chm@" + programma, "Helpbestand||-"},
        {"kwendel.iniprogram@" + programma, "Configuratie||-"},
        {"Kwendel.exe@" + programma, "Programma|-|-"},
        {QFileInfo(ClsVersie::programmapad()).fileName() + "@" + programma, "Programma|-|-"},
        {"Stick.kwst@" + verwisselbaar, "Stamboom|8.2|2"},
    };
    EXPECT_EQ(u.perNaam(), verwacht);
    // The row keeps the path of what was found: the archive for a tree inside a backup.
    for (const ClsStamboomzoekerRij &r : u.rijen) {
        EXPECT_EQ(r.datum.size(), 16) << r.naam.toStdString();
        EXPECT_EQ(r.pad, r.map == archief ? archief : r.map + u'/' + r.naam) << r.naam.toStdString();
    }
    EXPECT_EQ(u.status.last(), u"Klaar"_qs);
    EXPECT_EQ(u.voortgang.last(), u"16 bestanden gevonden."_qs);
    EXPECT_EQ(u.klaar, 1);
    EXPECT_TRUE(u.voortgang.contains(vast + "/Oud/Genealogie"));
    EXPECT_FALSE(u.voortgang.contains(vast + "/lus"));
    EXPECT_EQ(lijst(basis.path()), voor);
    EXPECT_TRUE(QDir(inspectie).isEmpty());
}

TEST_F(StamboomzoekerTest, ZonderInspectiemapStaanArchievenAlsBestand) {
    ClsStamboomzoekerKeuzes k = keuzes();
    k.inspectiemap.clear();
    k.stambomen = k.programmas = false;
    const Uitkomst u = zoek(k);
    const std::map<QString, QString> verwacht{{"Familie_2024@" + vast + "/Map", "Veiligh.Kopie|-|-"},
                                              {"Zonder@" + vast + "/Map", "Veiligh.Kopie|-|-"},
                                              {"Kapot@" + vast + "/Map", "Veiligh.Kopie|-|-"}};
    EXPECT_EQ(u.perNaam(), verwacht);
    for (const ClsStamboomzoekerRij &r : u.rijen)
        EXPECT_EQ(r.pad, r.map + u'/' + r.naam + u".kwx"_qs);
}

TEST_F(StamboomzoekerTest, GestoptOfNietsGekozenEindigtMetKlaar) {
    ClsStamboomzoekerKeuzes niets;
    niets.standaardlocatie = false;
    for (const auto &[k, stop] : {std::pair{keuzes(), true}, std::pair{niets, false}}) {
        const Uitkomst u = zoek(k, stop);
        EXPECT_TRUE(u.rijen.empty());
        EXPECT_EQ(u.status.last(), u"Klaar"_qs);
        EXPECT_EQ(u.voortgang.last(), u"0 bestanden gevonden."_qs);
        EXPECT_EQ(u.klaar, 1);
    }
}

// A tree whose name is no valid text is listed with the name as Qt shows it, read through its
// bytes, and keeps those bytes for opening; it cannot be deleted by its shown name.
TEST(Stamboomzoeker, EenNaamDieGeenTekstIsStaatInDeLijst) {
    QTemporaryDir map;
    const QByteArray mapBytes = QFile::encodeName(map.path());
    const QByteArray boomBytes = mapBytes + "/M\xFC" "ller.kwst";
    ASSERT_TRUE(nsBestandsinhoud::schrijfOpBytepad(boomBytes, boom(0xBE7C4400, 8020000, 4)));
    ASSERT_TRUE(nsBestandsinhoud::schrijfOpBytepad(mapBytes + "/\xFF.txt", "geen boom"));
    ClsStamboomzoekerKeuzes k;
    k.standaardlocatie = false;
    k.mappen = {map.path()};
    const Uitkomst u = zoek(k);
    ASSERT_EQ(u.rijen.size(), 1u);
    const ClsStamboomzoekerRij &r = u.rijen[0];
    EXPECT_EQ(r.naam, QFile::decodeName("M\xFC" "ller.kwst"));
    EXPECT_EQ(r.soort + u'|' + r.aantalPersonen + u'|' + r.map, u"Stamboom|4|"_qs + map.path());
    EXPECT_EQ(r.padBytes, boomBytes);
    EXPECT_EQ(r.grootte, boom(0xBE7C4400, 8020000, 4).size());
    EXPECT_TRUE(r.gewijzigd.isValid());
    EXPECT_TRUE(nsStamboomVerwijderen::weigering(r).contains(u"geen geldige tekst"_qs));
    // The folder's own removal reaches such names no more than Qt does.
    EXPECT_EQ(unlink(boomBytes.constData()), 0);
    EXPECT_EQ(unlink((mapBytes + "/\xFF.txt").constData()), 0);
}

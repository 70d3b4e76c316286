// The tree finder window offscreen: its volume rows, the states of a search, sorting, the saved
// list, opening a row and closing during a search.
#include "maintenance/ui/TFrmStamboomZoeker.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendel.h"
#include "support/Bestandsinhoud.h"
#include "support/Stamboomkop.h"
#include "support/Wachten.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <unistd.h>

using nsStamboomzoekerLijst::ClsVolumeGegevens;

namespace {
// Runs the event loop until the search has made its final calls.
void wachtOpEinde(TFrmStamboomZoeker &venster) {
    // Button1 starts a search, is disabled while one runs and is enabled again by the final calls,
    // so its state serves as the end signal.
    EXPECT_TRUE(nsWachten::tot([&] { return venster.Button1->isEnabled(); })) << "the search never ended";
}

// Gives each test a temporary disk with thirteen files to find: twelve trees with 0 to 11 persons,
// each in a folder of its own, and one file of an older kind that cannot be opened.
class FrmStamboomZoekerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(schijf.isValid());
        // The number i serves as folder, name and person count: m0/Boom0.kwst has 0 persons,
        // m11/Boom11.kwst has 11. Counts past 9 are needed to tell sorting by number from sorting
        // by text.
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(nsBestandsinhoud::schrijf(schijf.filePath(QStringLiteral("m%1/Boom%1.kwst").arg(i)),
                                                  nsStamboomkop::maak(0xBE7C4400, 8020000, quint32(i))));
        ASSERT_TRUE(nsBestandsinhoud::schrijf(schijf.filePath("Oud.kwo"), nsStamboomkop::maak(999, 3300, 0)));
    }
    // Stands in for the machine's real volumes, so the rows do not depend on where the test runs.
    // Only the first volume is the temporary disk. The path is captured by value, so the returned
    // function does not need the fixture.
    TFrmStamboomZoeker::Volumebron bron() const {
        const QString wortel = schijf.path();
        return [wortel] {
            return std::vector<ClsVolumeGegevens>{{wortel, u"ext4"_qs, false}, {u"/mnt/z"_qs, u"nfs"_qs, false},
                                                  {u"/media/dvd"_qs, u"iso9660"_qs, true}};
        };
    }
    QTemporaryDir schijf;
};
} // namespace

TEST_F(FrmStamboomZoekerTest, VolumerijenUitDeBron) {
    TFrmStamboomZoeker venster(nullptr, bron());
    // The file system type decides the row: ext4 goes to FixedCheck, nfs to RemoteCheck and
    // iso9660 to CdromCheck. No volume is left for RemovableCheck, so that row is empty and
    // disabled.
    EXPECT_EQ(venster.FixedCheck->text(), schijf.path());
    EXPECT_EQ(venster.RemoteCheck->text(), u"/mnt/z"_qs);
    EXPECT_EQ(venster.CdromCheck->text(), u"/media/dvd"_qs);
    EXPECT_TRUE(venster.RemovableCheck->text().isEmpty());
    EXPECT_FALSE(venster.RemovableCheck->isEnabled());
    for (QCheckBox *vak : {venster.FixedCheck, venster.RemoteCheck, venster.CdromCheck}) {
        EXPECT_TRUE(vak->isEnabled());
        EXPECT_FALSE(vak->isChecked());
    }
    // The standard location is the only place ticked at the start, which is why tests that count
    // or look up files untick it first.
    EXPECT_TRUE(venster.ChkStandaardlocatie->isChecked());
    EXPECT_TRUE(venster.Button1->isEnabled());
    EXPECT_FALSE(venster.Button2->isEnabled() || venster.Button3->isEnabled() || venster.Button5->isEnabled());
}

TEST_F(FrmStamboomZoekerTest, ZoekenSorterenBewarenEnOpenen) {
    ClsGescripteVraagDialoog vragen;
    TFrmStamboomZoeker venster(nullptr, bron());
    // Only the temporary disk may be searched; trees in the standard location of this machine
    // would change the count of 13.
    venster.ChkStandaardlocatie->setChecked(false);
    venster.FixedCheck->setChecked(true);
    venster.Button1Click();
    // Checked before the event loop gets a turn, while the window is still in its searching state.
    EXPECT_FALSE(venster.Button1->isEnabled());
    EXPECT_FALSE(venster.Stambomen->isEnabled());
    wachtOpEinde(venster);
    QStringList namen;
    // Collected only for the message of the assertion below, so a wrong count shows which files
    // were found.
    for (const ClsStamboomzoekerRij &r : venster.rijen())
        namen << r.naam + u'|' + r.soort + u'|' + r.aantalPersonen;
    ASSERT_EQ(venster.rijen().size(), 13u) << namen.join(u' ').toStdString();
    EXPECT_EQ(venster.paneel[0]->text(), u"Klaar"_qs);
    EXPECT_EQ(venster.paneel[2]->text(), u"13 bestanden gevonden."_qs);
    EXPECT_TRUE(venster.Button3->isEnabled() && venster.Stambomen->isEnabled());
    EXPECT_FALSE(venster.Button2->isEnabled());

    // "#Personen": "-" first (the tree without person file), then 0, 1, ... 9, 10, 11.
    venster.ListView1ColumnClick(3);
    EXPECT_EQ(venster.paneel[1]->text(), u"#Personen v"_qs);
    EXPECT_EQ(venster.ListView1->topLevelItem(0)->text(3), u"-"_qs);
    // The "-" row takes index 0, so a count of n stands at index n + 1: 9 at index 10 and 10 at
    // index 11. Sorted as text, 10 would have come right after 1.
    EXPECT_EQ(venster.ListView1->topLevelItem(10)->text(3), u"9"_qs);
    EXPECT_EQ(venster.ListView1->topLevelItem(11)->text(3), u"10"_qs);

    const QString lijst = schijf.filePath("lijst.txt");
    ASSERT_TRUE(venster.bewaarLijst(lijst));
    EXPECT_EQ(nsBestandsinhoud::lees(lijst), nsStamboomzoekerLijst::alsBestand(venster.rijen()));
    // The folder does not exist and is not created: saving returns false and tells the user, which
    // the last message shown confirms.
    EXPECT_FALSE(venster.bewaarLijst(schijf.filePath("geen/map/lijst.txt")));
    ASSERT_FALSE(vragen.getoond().isEmpty());
    EXPECT_EQ(vragen.getoond().last().tekst, u"Bestand kan niet gemaakt worden"_qs);

    QStringList geopend;
    QObject::connect(&venster, &TFrmStamboomZoeker::openStamboom,
                     [&](const QString &pad, bool kopie) { geopend << pad + (kopie ? u" kopie"_qs : QString()); });
    venster.ListView1->setCurrentItem(venster.ListView1->topLevelItem(0)); // "Fout": not opened
    EXPECT_FALSE(venster.Button5->isEnabled());
    // Calling the handler directly passes by the disabled button, so the handler itself has to
    // refuse the row. The list of opened paths at the end shows that it did.
    venster.Button5Click();
    // Still sorted by persons, so index 1 is the tree with 0 persons, Boom0.
    venster.ListView1->setCurrentItem(venster.ListView1->topLevelItem(1));
    EXPECT_TRUE(venster.Button5->isEnabled());
    venster.Button5Click();
    EXPECT_EQ(geopend, QStringList{schijf.filePath("m0/Boom0.kwst")});
}

// Stop waits for the search; its final calls still run and turn the window back on.
TEST_F(FrmStamboomZoekerTest, GestoptHoudtDeRijenEnZetDeKnoppenTerug) {
    TFrmStamboomZoeker venster(nullptr, bron());
    venster.ChkStandaardlocatie->setChecked(false);
    venster.FixedCheck->setChecked(true);
    venster.Button1Click();
    EXPECT_TRUE(venster.Button2->isEnabled());
    // Returns only when the search has ended and its final calls have run, so the checks below
    // need no wachtOpEinde().
    venster.Button2Click();
    EXPECT_FALSE(venster.zoekt());
    EXPECT_EQ(venster.paneel[0]->text(), u"Klaar"_qs);
    // How many files were found before the stop differs from run to run, so the text, the list and
    // the rows are compared with each other and not with 13.
    EXPECT_EQ(venster.paneel[2]->text(),
              QString::number(venster.rijen().size()) + u" bestanden gevonden."_qs);
    EXPECT_EQ(size_t(venster.ListView1->topLevelItemCount()), venster.rijen().size());
    EXPECT_TRUE(venster.Button1->isEnabled() && venster.Button3->isEnabled() && venster.Stambomen->isEnabled());
    EXPECT_FALSE(venster.Button2->isEnabled() || venster.Button5->isEnabled());
}

TEST_F(FrmStamboomZoekerTest, SluitenTijdensZoekenWachtEnRuimtDeInspectiemapOp) {
    auto *een = new TFrmStamboomZoeker(nullptr, bron());
    // A second window shows that each has an inspection folder of its own, and that closing one
    // leaves the folder of the other alone.
    TFrmStamboomZoeker twee(nullptr, bron());
    // Copied now, since the window can no longer be asked for it after it is closed.
    const QString map = een->inspectiemap();
    ASSERT_FALSE(map.isEmpty());
    EXPECT_NE(map, twee.inspectiemap());
    EXPECT_TRUE(QFileInfo(map).isDir());
    QPointer<TFrmStamboomZoeker> bewaakt(een);
    een->show();
    een->FixedCheck->setChecked(true);
    een->Button1Click();
    een->close();
    // Checked straight after close(), so the search must have ended and the folder been removed
    // before close() returned.
    EXPECT_FALSE(QFileInfo::exists(map));
    // The window object outlives close() until its deferred delete is handled; without this line
    // the pointer below would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bewaakt.isNull());
    EXPECT_TRUE(QFileInfo(twee.inspectiemap()).isDir());
}

TEST_F(FrmStamboomZoekerTest, TitelKrijgtDeToevoegingVanDeSessies) {
    // A program-wide text that is put behind the window's own title. It is set before the window
    // is made and cleared at the end, or windows in later tests would carry it too.
    nsKwendel::titelToevoeging = QStringLiteral(" - Familie (/bomen)");
    TFrmStamboomZoeker venster(nullptr, bron());
    venster.show();
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Stamboomzoeker - Familie (/bomen)"));
    nsKwendel::titelToevoeging.clear();
}

// A tree whose name is no valid text opens only after the user agrees to rename it.
TEST_F(FrmStamboomZoekerTest, EenNaamDieGeenTekstIsWordtNaEenVraagHernoemdEnGeopend) {
    // The single byte FC is not valid UTF-8, so this name cannot go through a QString and come
    // back unchanged. The path is therefore built and used as raw bytes.
    const QByteArray oud = QFile::encodeName(schijf.path()) + "/M\xFC" "ller.kwst";
    ASSERT_TRUE(nsBestandsinhoud::schrijfOpBytepad(oud, nsStamboomkop::maak(0xBE7C4400, 8020000, 3)));
    ClsGescripteVraagDialoog vragen;
    TFrmStamboomZoeker venster(nullptr, bron());
    venster.ChkStandaardlocatie->setChecked(false);
    venster.FixedCheck->setChecked(true);
    venster.Button1Click();
    wachtOpEinde(venster);
    QStringList geopend;
    QObject::connect(&venster, &TFrmStamboomZoeker::openStamboom,
                     [&](const QString &pad, bool) { geopend << pad; });
    // Selects the row whose name starts with M, which none of the fixture's own files does. It
    // relies on rijen() and the list having the same order, and is used again after the rename
    // because the row may have to be found anew.
    const auto kies = [&] {
        for (size_t i = 0; i < venster.rijen().size(); ++i)
            if (venster.rijen()[i].naam.startsWith(u'M'))
                venster.ListView1->setCurrentItem(venster.ListView1->topLevelItem(int(i)));
    };
    kies();
    vragen.voegAntwoordToe(7); // Nee: nothing happens
    venster.Button5Click();
    EXPECT_TRUE(geopend.isEmpty());
    // access() takes the raw bytes, so it can tell whether the file still has its old name; after
    // No it must.
    EXPECT_EQ(access(oud.constData(), F_OK), 0);
    vragen.voegAntwoordToe(6);
    venster.Button5Click();
    // The byte FC is read as Latin-1, where it stands for ü, and the new name is written as proper
    // text.
    const QString nieuw = schijf.filePath(u"Müller.kwst"_qs);
    EXPECT_EQ(geopend, QStringList{nieuw});
    EXPECT_TRUE(QFileInfo(nieuw).isFile());
    // The file was renamed and not copied: the old name no longer exists.
    EXPECT_NE(access(oud.constData(), F_OK), 0);
    kies();
    ASSERT_NE(venster.ListView1->currentItem(), nullptr);
    // The row itself was updated along with the file, so opening it again uses the new name.
    EXPECT_EQ(venster.ListView1->currentItem()->text(0), u"Müller.kwst"_qs);
    venster.Button5Click(); // a valid name now: opened without a question
    EXPECT_EQ(geopend.size(), 2);
    // Both scripted answers were used and no question came without one, so the third click really
    // asked nothing.
    EXPECT_EQ(vragen.resterend(), 0);
    EXPECT_EQ(vragen.onbeantwoord(), 0);
}

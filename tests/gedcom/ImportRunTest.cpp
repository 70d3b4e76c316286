// The import run without windows: the enable rule and the proposals, new trees and their refusals,
// the open tree, the modifier keys, the abort, and the tree left as it was after a failed run.
#include "ImportRunProef.h"

#include "../support/ClsSlothoudendKind.h"
#include "../support/ClsTestStamboom.h"
#include "../support/LogOpvanger.h"
#include "database/ClsDatabaseHeader.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVersie.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/QStringAfdruk.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace nsImportRunProef;

namespace {
// The folder is a macro joined to the literal beside it, so the build must define it as a quoted
// string.
QString fixture(const char *naam) {
    return QStringLiteral(KWENDEL_GEDCOM_FIXTURES "/") + QLatin1String(naam);
}

// Shared set-up of the runs: a temporary folder, scripted answers to questions, and a dialog and
// main window that record their calls. A test makes its run with maakRun, fills in choices with
// nieuw and mostly goes through voerUit; the recorded calls are then compared.
class ImportRun : public ::testing::Test {
protected:
    // The run goes first, since it works with the window and the main window. Then the tree that
    // was taken over is closed, and last the global pointer is cleared, which also covers a tree
    // that a test set there itself.
    void TearDown() override {
        run.reset();
        hoofdvenster.sluitBoom();
        actieveDatabase.store(nullptr);
    }
    // Without a main window there is nobody to take over the new tree; it then stays in
    // nieuweDatabase of the run, and the test must close it.
    ClsGedcomImport &maakRun(bool metEigenaar = true) {
        run = std::make_unique<ClsGedcomImport>(venster, metEigenaar ? &hoofdvenster : nullptr);
        return *run;
    }
    // Fills in the two paths; the modifier keys and the choice of the open tree keep their
    // defaults until a test changes them.
    ClsGedcomImport::Keuzes nieuw(const QString &gedcom, const QString &boom) {
        ClsGedcomImport::Keuzes k;
        k.gedcompad = gedcom;
        k.stamboompad = boom;
        return k;
    }
    // Runs to the end; true when the thread started.
    bool voerUit(const ClsGedcomImport::Keuzes &k) {
        // After a refusal there is no thread and the wait returns at once, so this serves refused
        // and started runs alike.
        const bool gestart = run->importeer(k);
        wachtOpEinde(*run);
        return gestart;
    }

    TijdelijkeMap map;
    ClsGescripteVraagDialoog vragen;
    ClsOpnameImportVenster venster;
    ClsOpnameHoofdvenster hoofdvenster;
    // Declared last and so destroyed first, before the dialog and main window it was given.
    std::unique_ptr<ClsGedcomImport> run;
};
} // namespace

TEST(ImportRegel, ImportAlleenMetDePadenDieDeModusVraagt) {
    // The GEDCOM path is needed in both modes. The tree path counts for a new tree, where it may
    // be neither empty nor inside this folder; for the open tree the same forbidden path does no
    // harm, as the last case shows.
    const QString sub = nsKwendelFolder::gedcomSubmap();
    const struct {
        bool huidig;
        QString gedcom, boom;
        bool kan;
    } gevallen[] = {
        {false, {}, u"/a/b.kwst"_qs, false},      {true, {}, u"/a/b.kwst"_qs, false},
        {true, u"/a/x.ged"_qs, {}, true},         {false, u"/a/x.ged"_qs, {}, false},
        {false, u"/a/x.ged"_qs, u"/a/b"_qs, true}, {false, u"/a/x.ged"_qs, sub + u"b.kwst"_qs, false},
        {true, u"/a/x.ged"_qs, sub + u"b.kwst"_qs, true},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsGedcomImport::kanImporteren(g.huidig, g.gedcom, g.boom), g.kan)
            << g.huidig << ' ' << g.gedcom.toStdString() << ' ' << g.boom.toStdString();
    EXPECT_EQ(ClsGedcomImport::stamboompadFout(), u"Stamboombestand mag niet opgeslagen worden in de map "_qs + sub);
}

TEST(ImportRegel, FamilieEnDanGenummerdTenzijEenGedcomGekozenIs) {
    // The counter is static and outlives the test, so it is set before each expectation and put
    // back to 0 at the end.
    ClsGedcomImport::familieTeller = 0;
    EXPECT_EQ(ClsGedcomImport::voorgesteldeBestandsnaam({}), u"Familie"_qs);
    ClsGedcomImport::familieTeller = 1;
    EXPECT_EQ(ClsGedcomImport::voorgesteldeBestandsnaam({}), u"Familie1"_qs);
    ClsGedcomImport::familieTeller = 2;
    EXPECT_EQ(ClsGedcomImport::voorgesteldeBestandsnaam({}), u"Familie2"_qs);
    // With a GEDCOM file chosen the counter plays no part: at 2 the proposal is still "Jansen" and
    // not "Jansen2".
    EXPECT_EQ(ClsGedcomImport::voorgesteldeBestandsnaam(u"/x/Jansen.ged"_qs),
              nsKwendelFolder::stambomenmap() + u"Jansen"_qs);
    ClsGedcomImport::familieTeller = 0;
}

TEST(ImportRegel, VoorgesteldStamboompadNietVoorDeOpenBoomOfDeImportmap) {
    const QString boommap = nsKwendelFolder::stambomenmap();
    EXPECT_EQ(ClsGedcomImport::voorgesteldStamboompad(u"/x/Jansen.ged"_qs, false), boommap + u"Jansen.kwst"_qs);
    // With the second argument true no path is proposed at all.
    EXPECT_EQ(ClsGedcomImport::voorgesteldStamboompad(u"/x/Jansen.ged"_qs, true), QString());

    ClsTestStamboom boom;
    // Setting the path is enough to make this tree count as the one at the proposed place; the
    // proposal then has to stay empty.
    boom.db.stamboompad = boommap + u"Jansen.kwst"_qs;
    actieveDatabase.store(&boom.db);
    EXPECT_EQ(ClsGedcomImport::voorgesteldStamboompad(u"/x/Jansen.ged"_qs, false), QString());
    actieveDatabase.store(nullptr);

    // The tree folder set inside the import folder: every proposal lies in it.
    const QString oud = nsKwendelFolder::instellingStambomen;
    nsKwendelFolder::instellingStambomen = nsKwendelFolder::gedcomImportmap() + u"Bomen"_qs;
    EXPECT_EQ(ClsGedcomImport::voorgesteldStamboompad(u"/x/Jansen.ged"_qs, false), QString());
    // The setting is global, so the old folder is put back.
    nsKwendelFolder::instellingStambomen = oud;
}

TEST_F(ImportRun, NieuweBoomUitEenKaleNaam) {
    // The log is opened before the run, so that its very first lines are in it; logregels closes
    // it again before reading.
    TFrmLog::OpenLog(map.pad("programma.log"));
    const QString gedcom = schrijfGedcom(map.pad("in/Jansen.ged"), 3);
    maakRun();
    ASSERT_TRUE(voerUit(nieuw(gedcom, u"Familie"_qs)));
    // A bare name gets the folder of the GEDCOM file and the extension .kwst.
    const QString pad = map.pad("in/Familie.kwst");
    EXPECT_EQ(run->stamboompad, pad);
    EXPECT_EQ(venster.oproepen,
              QStringList({u"pad "_qs + pad, u"logpagina"_qs, u"einde"_qs}));
    EXPECT_EQ(venster.fases.last(), u"GEDCOM-import gereed"_qs);
    // The order matters: the main window is first asked to save and close its own tree, and gets
    // the new one at the end.
    EXPECT_EQ(hoofdvenster.oproepen,
              QStringList({u"vraagOpslaanEnSluit"_qs, u"recent "_qs + pad, u"neemOver"_qs}));
    ASSERT_TRUE(hoofdvenster.boom);
    ClsDatabase &db = *hoofdvenster.boom;
    EXPECT_EQ(actieveDatabase.load(), &db);
    EXPECT_EQ(db.personenlijst.aantal(), 3u);
    // Without Ctrl the import may work in another mode, but the finished tree is handed over in
    // directeModus.
    EXPECT_EQ(db.modus, directeModus);
    EXPECT_TRUE(db.isGewijzigd()); // until it is saved
    EXPECT_EQ(db.kopregel().programmaversie(), ClsVersie::vanProgramma().alsGetal());
    EXPECT_EQ(nsProgrammaSettings::Main::Recent, pad);
    // The media folder a new tree is offered, there for the first linked file.
    EXPECT_EQ(nsEigenschappen::materiaalmap, nsKwendelFolder::standaardMateriaalmap());
    EXPECT_TRUE(QFileInfo(nsKwendelFolder::standaardMateriaalmap()).isDir());
    const QStringList regels = logregels(map.pad("programma.log"));
    const qsizetype start = regels.indexOf(u"START GEDCOM-IMPORT"_qs);
    // Greater than 0 and not just found, because the line before it is read next; indexOf would
    // give -1 for a missing line.
    ASSERT_GT(start, 0) << regels.join(u'\n').toStdString();
    EXPECT_EQ(regels[start - 1], QString());
    // The end is followed by an empty line, just as the start is preceded by one, which sets the
    // import apart in the log.
    EXPECT_EQ(regels.mid(regels.size() - 2), QStringList({u"EINDE GEDCOM-IMPORT"_qs, QString()}));
    EXPECT_TRUE(regels.contains(u"GEDCOM-import: Initialiseer GEDCOM-import"_qs));
}

TEST_F(ImportRun, EenKwstInHoofdlettersKrijgtKwstErbij) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 1);
    maakRun(false);
    ASSERT_TRUE(voerUit(nieuw(gedcom, map.pad("Boom.KWST"))));
    // The extension is compared with its case: ".KWST" is not recognised, so ".kwst" is added
    // behind it.
    EXPECT_EQ(run->stamboompad, map.pad("Boom.KWST.kwst"));
    ASSERT_TRUE(run->nieuweDatabase);
    EXPECT_TRUE(QFileInfo::exists(map.pad("Boom.KWST.kwst")));
    // No main window took the tree, so it is closed here before the temporary folder goes.
    run->nieuweDatabase->sluit();
}

TEST_F(ImportRun, EenBestaandBestandAlleenNaJa) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 2);
    const QString pad = map.pad("Boom.kwst");
    QFile oud(pad);
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    // Three bytes that are no tree at all: the size alone tells later whether the old file is
    // still there.
    oud.write("oud");
    oud.close();
    maakRun();
    // Answer 7 is No and 6 is Yes, to the question whether to overwrite.
    vragen.voegAntwoordToe(7);
    EXPECT_FALSE(voerUit(nieuw(gedcom, pad)));
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, pad + u" bestaat al. Overschrijven?"_qs);
    EXPECT_EQ(nsBestand::bestandsgrootte(pad), 3);
    // The question comes before the main window is asked to close its tree, so a No leaves that
    // tree open.
    EXPECT_TRUE(hoofdvenster.oproepen.isEmpty());

    // The same run is used again: a refusal must not keep it from starting later.
    vragen.voegAntwoordToe(6);
    ASSERT_TRUE(voerUit(nieuw(gedcom, pad)));
    ASSERT_TRUE(hoofdvenster.boom);
    EXPECT_EQ(hoofdvenster.boom->personenlijst.aantal(), 2u);
    EXPECT_GT(nsBestand::bestandsgrootte(pad), 3);
    EXPECT_FALSE(QFileInfo::exists(nsBestand::oudeKopie(pad))); // the old file went after success
}

TEST_F(ImportRun, WeigeringenVanHetStamboompad) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 1);
    // A plain file takes the name of a folder on the way to the tree, so "bestand/sub" cannot be
    // made below it.
    QFile blokkade(map.pad("bestand"));
    ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
    blokkade.close();
    ClsTestStamboom open;
    actieveDatabase.store(&open.db);
    maakRun();
    EXPECT_FALSE(voerUit(nieuw(map.pad("Geen.ged"), u"x"_qs)));
    EXPECT_FALSE(voerUit(nieuw(gedcom, map.pad("bestand/sub/Boom"))));
    EXPECT_FALSE(voerUit(nieuw(gedcom, open.db.stamboompad)));
    QStringList teksten;
    for (const auto &v : vragen.getoond())
        teksten.append(v.tekst);
    // One message for each refusal, in the order of the three calls. None of them reaches the main
    // window, so the open tree stays active.
    EXPECT_EQ(teksten, QStringList({u"GEDCOM-bestand "_qs + map.pad("Geen.ged") + u" bestaat niet."_qs,
                                    u"Map "_qs + map.pad("bestand/sub/") + u" kan niet gemaakt worden."_qs,
                                    open.db.stamboompad + u" is momenteel geopend en kan niet overschreven worden."_qs}));
    // The missing GEDCOM file sends the user back to its field; the two refusals of the tree path
    // do not.
    EXPECT_EQ(venster.oproepen, QStringList({u"selecteer"_qs}));
    EXPECT_EQ(actieveDatabase.load(), &open.db);
    EXPECT_TRUE(hoofdvenster.oproepen.isEmpty());
}

TEST_F(ImportRun, EenBoomDieEenAnderProcesOpenHeeftWordtGeweigerd) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 1);
    const QString pad = map.pad("Elders.kwst");
    // The temporary QFile makes an empty file and closes it at the end of the statement.
    QFile(pad).open(QIODevice::WriteOnly);
    QDir().mkpath(nsBestand::werkmap(pad));
    // The working folder has to exist before the child can hold the lock file in it.
    ClsSlothoudendKind kind(nsBestand::slotbestand(nsBestand::werkmap(pad)));
    ASSERT_TRUE(kind.houdtSlot());
    maakRun();
    EXPECT_FALSE(voerUit(nieuw(gedcom, pad)));
    // The file exists, and yet this is the single message: the lock is noticed before the question
    // about overwriting is put.
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst,
              u"Het bestand kan niet exclusief geopend worden. Start daarom geen tweede Kwendel-sessie"_qs);
    EXPECT_TRUE(QFileInfo::exists(pad));
    EXPECT_TRUE(QFileInfo::exists(nsBestand::slotbestand(nsBestand::werkmap(pad))));
    EXPECT_TRUE(hoofdvenster.oproepen.isEmpty());
}

TEST_F(ImportRun, AnnuleerBijOpslaanStoptVoorDeBoom) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 1);
    ClsTestStamboom open;
    actieveDatabase.store(&open.db);
    // With 0 the recording main window keeps its tree open, as after Cancel; with the default 2 it
    // clears the active tree.
    hoofdvenster.antwoord = 0;
    maakRun();
    EXPECT_FALSE(voerUit(nieuw(gedcom, map.pad("Nieuw"))));
    EXPECT_EQ(actieveDatabase.load(), &open.db);
    // Cancel comes before anything is made, so there is no new file, and the dialog has not been
    // shown a path.
    EXPECT_FALSE(QFileInfo::exists(map.pad("Nieuw.kwst")));
    EXPECT_TRUE(venster.oproepen.isEmpty());
}

TEST_F(ImportRun, EenMisluktNieuweBoomLaatHetOudeBestandEnGeenHalveBoom) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 1);
    // A name so long that the tree cannot be made.
    const QString pad = map.pad(QString(200, u'x') + u".kwst"_qs);
    // The name has 205 characters, which a plain file still takes, as the open below asserts. The
    // failure thus comes later, while the tree is being made.
    QFile oud(pad);
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("oud");
    oud.close();
    vragen.voegAntwoordToe(6);
    maakRun();
    EXPECT_FALSE(voerUit(nieuw(gedcom, pad)));
    // The main window had already closed its tree, so there is no active one; above all the
    // half-made tree must not be left as such.
    EXPECT_EQ(actieveDatabase.load(), nullptr);
    EXPECT_FALSE(run->nieuweDatabase);
    // The old file is back under its own name with its three bytes, and neither the copy set aside
    // nor a working folder remains.
    EXPECT_EQ(nsBestand::bestandsgrootte(pad), 3);
    EXPECT_FALSE(QFileInfo::exists(nsBestand::oudeKopie(pad)));
    EXPECT_FALSE(QFileInfo::exists(nsBestand::werkmap(pad)));
    ASSERT_EQ(venster.regels.size(), 1u);
    EXPECT_TRUE(venster.regels[0].first.endsWith(u" -> Fout bij maken stamboom"_qs));
    EXPECT_TRUE(venster.regels[0].second);
}

TEST_F(ImportRun, EenUtf32BestandVeranderdNiets) {
    ClsTestStamboom open;
    actieveDatabase.store(&open.db);
    maakRun();
    // The encoding is refused before the main window is asked to close its tree, so the open tree
    // stays and no new file appears.
    EXPECT_FALSE(voerUit(nieuw(fixture("utf32.ged"), map.pad("Nieuw"))));
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, u"Kwendel kan geen UTF32-bestanden lezen"_qs);
    EXPECT_EQ(actieveDatabase.load(), &open.db);
    EXPECT_TRUE(hoofdvenster.oproepen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(map.pad("Nieuw.kwst")));
}

TEST_F(ImportRun, InDeOpenBoomEnMetCtrlInDirecteModus) {
    for (const bool ctrl : {false, true}) {
        ClsTestStamboom open(directeModus);
        open.persoon(u"Jan"_qs, u"Bestaand"_qs);
        actieveDatabase.store(&open.db);
        const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 2);
        std::vector<qint32> modi;
        // Records the mode during the run, since afterwards it is directeModus in both rounds.
        venster.bijFase = [&](const QString &) { modi.push_back(open.db.modus); };
        maakRun();
        auto k = nieuw(gedcom, {});
        k.inHuidigeStamboom = true;
        k.ctrl = ctrl;
        ASSERT_TRUE(voerUit(k));
        // Jan, who was there, and the two from the file.
        EXPECT_EQ(open.db.personenlijst.aantal(), 3u);
        EXPECT_EQ(open.db.modus, directeModus);
        // Without Ctrl the open tree works in geheugenModus for the duration of the import; with
        // Ctrl it stays in directeModus throughout.
        for (qint32 m : modi)
            EXPECT_EQ(m, ctrl ? directeModus : geheugenModus) << ctrl;
        // An import into the open tree neither asks to close it nor hands it over.
        EXPECT_TRUE(hoofdvenster.oproepen.isEmpty());
        // The run and the global pointer are let go before the tree of this round is destroyed at
        // the end of the block.
        run.reset();
        actieveDatabase.store(nullptr);
    }
}

// A file cut short is imported as far as it goes, into a new tree and into the open one alike, and
// both the log and the closing words say that it ended early.
TEST_F(ImportRun, EenAfgekaptBestandZegtDatHetVoortijdigEindigde) {
    for (const bool inOpen : {false, true}) {
        SCOPED_TRACE(inOpen);
        ClsTestStamboom open(directeModus);
        open.persoon(u"Jan"_qs, u"Bestaand"_qs);
        if (inOpen)
            actieveDatabase.store(&open.db);
        maakRun();
        auto k = nieuw(fixture("geentrlr.ged"), inOpen ? QString() : map.pad("Boom"));
        k.inHuidigeStamboom = inOpen;
        // The dialog is shared by both rounds; lines of the first would otherwise satisfy the
        // search in the second.
        venster.regels.clear();
        ASSERT_TRUE(voerUit(k));
        EXPECT_EQ(venster.fases.last(), u"GEDCOM-import gereed; het bestand eindigde voortijdig"_qs);
        // Looks for an error line by its ending, because the time stands in front of the text.
        const bool gemeld = std::any_of(venster.regels.begin(), venster.regels.end(), [](const auto &r) {
            return r.second && r.first.endsWith(u"Het GEDCOM-bestand eindigt voortijdig (zonder TRLR) na regel 4"_qs);
        });
        EXPECT_TRUE(gemeld);
        ClsDatabase *db = inOpen ? &open.db : hoofdvenster.boom.get();
        ASSERT_TRUE(db);
        // The file yields one person; in the open tree Jan is there as well, which makes two.
        EXPECT_EQ(db->personenlijst.aantal(), inOpen ? 2u : 1u);
        run.reset();
        hoofdvenster.sluitBoom();
        actieveDatabase.store(nullptr);
    }
}

TEST_F(ImportRun, MetShiftSluitHetVensterZichAanHetEinde) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 1);
    maakRun();
    auto k = nieuw(gedcom, map.pad("Boom"));
    k.shift = true;
    ASSERT_TRUE(voerUit(k));
    // The close must be the last call, after everything else the run had to show.
    EXPECT_EQ(venster.oproepen.last(), u"sluit"_qs);
}

TEST_F(ImportRun, FoutregelsInRoodMetHunTijd) {
    LogOpvanger log;
    maakRun();
    // The second argument decides: 1 marks an error, which gives a red line in the dialog and
    // "[FOUT]" in the log, while 0 gives a plain line in both.
    run->toonMelding(u"Kapot"_qs, 1);
    run->toonMelding(u"Goed"_qs, 0);
    ASSERT_EQ(venster.regels.size(), 2u);
    // The time is checked by its form, hh:mm:ss, as its value differs in each run.
    const QRegularExpression tijd(u"^\\d\\d:\\d\\d:\\d\\d -> "_qs);
    EXPECT_TRUE(tijd.match(venster.regels[0].first).hasMatch()) << venster.regels[0].first.toStdString();
    EXPECT_TRUE(venster.regels[0].first.endsWith(u"-> Kapot"_qs));
    EXPECT_TRUE(venster.regels[0].second);
    EXPECT_FALSE(venster.regels[1].second);
    EXPECT_EQ(log.regels().filter(u"GEDCOM-import"_qs),
              QStringList({u"GEDCOM-import: [FOUT] Kapot"_qs, u"GEDCOM-import: Goed"_qs}));
}

TEST_F(ImportRun, AfbrekenNeeLaatDeImportDoorgaanJaLaatGeenBoom) {
    // So many persons keep the import thread busy until the request to close has been answered.
    const QString gedcom = schrijfGedcom(map.pad("Groot.ged"), 20000);
    for (const bool ja : {false, true}) {
        maakRun();
        // Started directly and not with voerUit, which would wait for the end and leave nothing to
        // abort.
        ASSERT_TRUE(run->importeer(nieuw(gedcom, map.pad(ja ? "Ja" : "Nee"))));
        vragen.voegAntwoordToe(ja ? 6 : 7);
        const qint32 resultaat = run->sluitVerzoek(ClsGedcomImport::resultaatAnnuleer);
        EXPECT_EQ(vragen.getoond().last().tekst, u"GEDCOM-import afbreken?"_qs);
        if (!ja) {
            // After No the dialog is told to stay open and the thread goes on; all 20000 persons
            // must arrive, so the question itself costs no data.
            EXPECT_EQ(resultaat, ClsGedcomImport::blijfOpen);
            EXPECT_TRUE(run->isBezig());
            wachtOpEinde(*run);
            EXPECT_FALSE(run->importThread()->afgebroken);
            // Once the import has ended, the request passes without a question and returns the
            // result it was given.
            EXPECT_EQ(run->sluitVerzoek(ClsGedcomImport::resultaatOK), ClsGedcomImport::resultaatOK);
            ASSERT_TRUE(hoofdvenster.boom);
            EXPECT_EQ(hoofdvenster.boom->personenlijst.aantal(), 20000u);
            hoofdvenster.sluitBoom();
            continue;
        }
        EXPECT_EQ(resultaat, ClsGedcomImport::resultaatAnnuleer);
        // After Yes the thread is already gone when the request returns, so what follows can be
        // checked without waiting.
        EXPECT_EQ(run->importThread(), nullptr);
        EXPECT_EQ(actieveDatabase.load(), nullptr);
        EXPECT_FALSE(hoofdvenster.boom);
        // An aborted new tree leaves neither its file nor its working folder.
        EXPECT_FALSE(QFileInfo::exists(map.pad("Ja.kwst")));
        EXPECT_FALSE(QFileInfo::exists(nsBestand::werkmap(map.pad("Ja.kwst"))));
    }
}

// After an abort, a character-set refusal or a failure in a handler the open tree is as it was:
// its member files byte for byte, its lists, the user settings and the reference person.
TEST_F(ImportRun, DeOpenBoomNaAfbrekenOfFoutZoalsHijWas) {
    // The two families contradict each other: @I1@ is the husband in @F1@ and one of two wives in
    // @F2@. The "handler" case relies on this to make the import fail after the persons and the
    // first family are in the file.
    const QString tweeWives = u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n0 @F2@ FAM\n1 WIFE @I1@\n1 WIFE @I2@\n"_qs;
    const struct {
        const char *naam;
        QString gedcom;
        bool afbreken;
    } gevallen[] = {
        {"afbreken", schrijfGedcom(map.pad("Groot.ged"), 20000), true},
        {"karakterset", fixture("geenchar.ged"), false},
        {"handler", schrijfGedcom(map.pad("Fout.ged"), 3, tweeWives), false},
    };
    for (const bool ctrl : {false, true}) {
        for (const auto &g : gevallen) {
            ClsTestStamboom open(directeModus);
            open.persoon(u"Jan"_qs, u"Bestaand"_qs);
            open.persoon(u"Piet"_qs, u"Bestaand"_qs);
            actieveDatabase.store(&open.db);
            nsEigenschappen::referentiepersoon = 0;
            nsInstellingen::PreferencesUser::Name = u"Ik"_qs;
            // Taken with the tree open and before the run, as the measure for the comparison
            // afterwards.
            const auto bytes = deelbestanden(open.db);
            const auto lijst = personen(open.db);
            if (g.afbreken)
                venster.bijFase = [&](const QString &fase) {
                    // The queued answer has two uses: it is the Yes to the question about
                    // aborting, and its presence tells the loop below that the processing has
                    // begun.
                    if (fase == u"GEDCOM-bestand verwerken"_qs)
                        vragen.voegAntwoordToe(6);
                };
            maakRun();
            auto k = nieuw(g.gedcom, {});
            k.inHuidigeStamboom = true;
            k.ctrl = ctrl;
            // Taking over the submitter is switched on, so that the user name is open to change
            // and its survival means something.
            k.importeerInstellingen = true;
            ASSERT_TRUE(run->importeer(k)) << g.naam;
            if (g.afbreken) {
                // Abort once the processing pass has begun.
                while (vragen.resterend() == 0 && run->isBezig())
                    QCoreApplication::processEvents();
                // The loop also ends if the import finishes too soon; the result then is the same,
                // but the comparisons below would fail on the imported persons.
                EXPECT_EQ(run->sluitVerzoek(ClsGedcomImport::resultaatAnnuleer), ClsGedcomImport::resultaatAnnuleer);
            }
            wachtOpEinde(*run);
            // An abort through the request removes the thread, whereas a failure leaves it there
            // with afgebroken set; both count as not completed.
            EXPECT_TRUE(!run->importThread() || run->importThread()->afgebroken) << g.naam;
            EXPECT_EQ(open.db.modus, directeModus) << g.naam;
            // Compared as one truth value, so that a difference does not print whole files.
            EXPECT_TRUE(deelbestanden(open.db) == bytes) << g.naam << ' ' << ctrl;
            EXPECT_EQ(personen(open.db), lijst) << g.naam;
            // The tree had no links to begin with, so any link found here would come from the
            // families in the file.
            EXPECT_EQ(open.db.koppelingen.aantal(), 0u) << g.naam;
            EXPECT_EQ(nsInstellingen::PreferencesUser::Name, u"Ik"_qs) << g.naam;
            EXPECT_EQ(nsEigenschappen::referentiepersoon, 0) << g.naam;
            // The callback, the run and the global pointer are cleared in turn, so the next case
            // starts with none of them and a tree of its own.
            venster.bijFase = nullptr;
            run.reset();
            actieveDatabase.store(nullptr);
        }
    }
    nsInstellingen::PreferencesUser::Name.clear();
}

TEST_F(ImportRun, EenNieuweBoomMetCtrlBlijftInDirecteModus) {
    const QString gedcom = schrijfGedcom(map.pad("Jansen.ged"), 2);
    std::vector<qint32> modi;
    venster.bijFase = [&](const QString &) {
        // A phase may be reported while there is no active tree yet, so those are left out.
        if (ClsDatabase *db = actieveDatabase.load())
            modi.push_back(db->modus);
    };
    maakRun();
    auto k = nieuw(gedcom, map.pad("Direct"));
    k.ctrl = true;
    ASSERT_TRUE(voerUit(k));
    // Without this the loop over an empty list would pass without having compared anything.
    ASSERT_FALSE(modi.empty());
    for (qint32 m : modi)
        EXPECT_EQ(m, directeModus);
    ASSERT_TRUE(hoofdvenster.boom);
    EXPECT_EQ(hoofdvenster.boom->personenlijst.aantal(), 2u);
}

TEST_F(ImportRun, EenLeegBestandEindigtZonderBoomTeBreken) {
    QFile leeg(map.pad("Leeg.ged"));
    ASSERT_TRUE(leeg.open(QIODevice::WriteOnly));
    leeg.close();
    maakRun();
    // An empty file is not refused beforehand: the thread starts and runs to its end, and the
    // dialog gets its closing call.
    ASSERT_TRUE(voerUit(nieuw(map.pad("Leeg.ged"), map.pad("Leeg"))));
    EXPECT_TRUE(run->isBeeindigd());
    EXPECT_EQ(venster.oproepen.last(), u"einde"_qs);
    // The user must be told something about such a file, so at least one line is expected; its
    // wording is left open.
    EXPECT_FALSE(venster.regels.empty());
}

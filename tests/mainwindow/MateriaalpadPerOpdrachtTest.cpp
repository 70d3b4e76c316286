// Every command that copies or opens a tree's media file against every form a stored path takes:
// each takes what lies inside the media folder once links are followed and nothing else, says so in
// the log with the path, and tells at its end how many it left out. And a tree imported with absolute
// paths keeps its pictures through a group split and a backup restored.
#include "../gedcom/ImportRunProef.h"
#include "database/ClsBewaardeEigenschappen.h"
#include "database/ClsDatabase.h"
#include "database/nsBewaarAls.h"
#include "database/nsMateriaalPad.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "gedcom/ClsGedcomExport.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsNieuwBestandVraag.h"
#include "maintenance/nsVeiligheidskopieTerugzetten.h"
#include "maintenance/ui/TDlgVeiligheidskopie.h"
#include "platform/ClsZipLezer.h"
#include "selection/ui/TFrmGroep.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsSjabloonProef.h"
#include "support/LogOpvanger.h"
#include "support/Wachten.h"
#include "windows/ui/TFrmViewerFoto.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
using nsBestandsinhoud::lees;
namespace G = nsInstellingen::PreferencesGedcom;
constexpr const char *kWeggelaten = "3 bestanden buiten de materiaalmap zijn niet meegenomen";

// The tree's persons as a manual group split off into a new tree through the groups window; the
// save is the main window's (nsBewaarAls, without its window's enabling).
void splitsAf(ClsDatabase &db, const QString &doel, const QString &map) {
    ClsGroepRecord g;
    g.naam = db.groepnamen.schrijfTekstrecord(QStringLiteral("Allen"), true);
    g.soortwoord = ClsGroepRecord::handmatigeGroep;
    ASSERT_TRUE(db.voegGroepToe(g));
    std::vector<ClsGroepJoinRecord> leden;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        leden.emplace_back(db.personenlijst[i]->recordId(), 1, g.id, 6);
    ASSERT_TRUE(db.voegGroepskoppelingenToe(leden));
    nsNieuwBestandVraag::vraag = [&](QObject *, const QString &, const QString &) {
        return std::optional<nsNieuwBestandVraag::Keuze>(nsNieuwBestandVraag::Keuze{doel, map, true});
    };
    nsGenealogieHaken::bewaarAls = [&db](const QString &pad, const QString &media,
                                         const std::vector<ClsPersoon> &selectie, bool alleen) {
        nsBewaarAls::bewaarAls(db, pad, media, selectie, alleen);
    };
    {
        TFrmGroep venster(nullptr, &db);
        venster.selecteerGroep(g.id);
        nsWachten::tot([&] { return venster.personenKlaar; });
        venster.findChild<QAction *>(QStringLiteral("ButSplitst"))->trigger();
    }
    nsGenealogieHaken::bewaarAls = nullptr;
    nsNieuwBestandVraag::vraag = nullptr;
}

// A backup with media as the main window makes one: the log closed before, reopened after.
void maakVeiligheidskopie(ClsDatabase &db, const QString &archief) {
    nsInstellingen::PreferencesBackup::Files = true;
    nsVeiligheidskopie::voorbereiden();
    auto *dlg = new TDlgVeiligheidskopie(nullptr, true, db, archief, false,
                                         [&db](nsVeiligheidskopie::eUitkomst uitkomst, const QString &fout,
                                               const ClsWeggelatenMateriaal &weggelaten) {
                                             nsVeiligheidskopie::afronden(db, uitkomst, fout, weggelaten);
                                         });
    dlg->start();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    nsInstellingen::PreferencesBackup::Files = false;
}

// The backup restored as the main window restores it: the tree at `stamboompad`, the media into
// `materiaalmap`, both folders made first.
void zetTerug(const QString &archief, const QString &stamboompad, const QString &materiaalmap) {
    nsVeiligheidskopie::ClsTerugzetKeuze keuze;
    keuze.archiefpad = archief;
    keuze.stamboompad = stamboompad;
    keuze.materiaalmap = materiaalmap;
    keuze.stamboom = keuze.materiaal = true;
    ASSERT_TRUE(nsVeiligheidskopie::controleerRuimteVoorTerugzetten(keuze));
    EXPECT_FALSE(nsVeiligheidskopie::pakVeiligheidskopieUit(keuze));
}

// The stored paths of the tree at the path, and whether each shows there with its bytes (as the
// tree's own media folder has them): opened aside, the program's properties kept.
std::map<QString, QByteArray> getoond(const QString &pad) {
    const ClsBewaardeEigenschappen open;
    ClsDatabase db(pad, geheugenModus);
    EXPECT_TRUE(db.openStamboom(false)) << pad.toStdString();
    std::map<QString, QByteArray> uit;
    for (quint32 i = 0; i < db.materiaallijst.aantal(); ++i) {
        const QString opgeslagen = db.materiaalteksten.geefTekst(db.materiaallijst[i]->pad);
        uit[opgeslagen] =
            nsMateriaalPad::bestaat(opgeslagen) ? lees(nsMateriaalPad::opSchijf(opgeslagen)) : "<weg>";
    }
    db.sluit();
    return uit;
}

// The media folder "Materiaal" and, beside it, "Buiten". Seven files of Jan, one in each form, each
// file holding its own word.
class MateriaalpadPerOpdracht : public ::testing::Test {
protected:
    struct Vorm {
        const char *naam;
        QString woord;      // the file's bytes, and its name (lower case, ".png") where a report puts it
        QString opgeslagen; // the stored path
        QString relatief;   // where a copy of it lies below another folder
    };

    MateriaalpadPerOpdracht() {
        nsKwendel::privacyModusPerThread.zetModus(2);
        nsEigenschappen::materiaalmap = media;
        nsKwendelFolder::instellingRapportuitvoer = map.pad("rapport");
        QDir().mkpath(map.pad("rapport"));
        schrijf(media + "een.png", "een");
        schrijf(media + "twee.png", "twee");
        schrijf(media + "drie.png", "drie");
        schrijf(map.pad("Buiten/vier.png"), "vier");
        schrijf(map.pad("Buiten/vijf.png"), "vijf");
        schrijf(map.pad("Buiten/zes.png"), "zes");
        schrijf(media + "sub/zeven.png", "zeven");
        EXPECT_TRUE(QFile::link(map.pad("Buiten/zes.png"), media + "zes.png"));
        EXPECT_TRUE(QFile::link(media + "sub/zeven.png", media + "zeven.png"));
        jan = boom.persoon("Jan", "Jansen");
        qint32 positie = 0;
        for (const Vorm &v : vormen) {
            ClsMateriaalRecord m(ClsTestStamboom::tekst(boom.db.materiaalteksten, v.opgeslagen));
            m.pad = m.id;
            m.soort = 0;
            m.publiceren = 1;
            ClsMateriaalJoinRecord k;
            k.volgorde = positie++;
            k.publiceren = 1;
            k.gebeurteniscode = 81;
            k.gebeurtenisId = qint32(jan);
            EXPECT_TRUE(boom.db.voegMateriaalToe(jan, 1, m, k, false));
        }
        actieveDatabase = &boom.db;
        nsEigenschappen::bewaar(boom.db.basispad + QStringLiteral(".ini"));
        EXPECT_TRUE(boom.db.bewaar());
    }
    ~MateriaalpadPerOpdracht() override {
        // The split and the backup leave the tree's log open, as the program does.
        TFrmLog::HerstelStandaardLog();
        actieveDatabase = nullptr;
        nsEigenschappen::materiaalmap.clear();
        nsKwendelFolder::instellingRapportuitvoer.clear();
    }
    static void schrijf(const QString &pad, const QByteArray &inhoud) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud)) << pad.toStdString();
    }
    // The file a report or an opener meets for the form: the stored path on disk.
    static QString opSchijf(const Vorm &v) { return nsMateriaalPad::opSchijf(v.opgeslagen); }
    // Per form, whether the copy lies below the folder at its place, with the form's bytes.
    std::vector<bool> gekopieerd(const QString &doelmap, bool alsInRapport = false) const {
        std::vector<bool> uit;
        for (const Vorm &v : vormen)
            uit.push_back(lees(doelmap + (alsInRapport ? v.woord + ".png" : v.relatief)) == v.woord.toUtf8());
        return uit;
    }
    // Each form left out has its log line with the path the command met it under; the others none.
    void logregels(const LogOpvanger &log, const QString &voorvoegsel, const std::vector<bool> &genomen,
                   const std::function<QString(const Vorm &)> &pad) const {
        for (size_t i = 0; i < vormen.size(); ++i)
            EXPECT_EQ(log.regels().contains(voorvoegsel + pad(vormen[i])), !genomen[i]) << vormen[i].naam;
    }

    TijdelijkeMap map;
    const QString media = map.pad("Materiaal/");
    ClsTestStamboom boom{directeModus};
    quint32 jan = 0;
    const std::vector<Vorm> vormen = {
        {"relatief", "een", "een.png", "een.png"},
        {"absoluut binnen de map", "twee", media + "twee.png", "twee.png"},
        {"absoluut, andere hoofdletters", "drie", map.pad("MATERIAAL/DRIE.PNG"), "DRIE.PNG"},
        {"absoluut buiten de map", "vier", map.pad("Buiten/vier.png"), "vier.png"},
        {".. uit de map", "vijf", "../Buiten/vijf.png", "vijf.png"},
        {"koppeling naar buiten", "zes", "zes.png", "zes.png"},
        {"koppeling naar binnen", "zeven", "zeven.png", "zeven.png"},
    };
};
} // namespace

TEST_F(MateriaalpadPerOpdracht, ElkeOpdrachtVolgtDeEneRegel) {
    const QString opgeslagenPad = QStringLiteral("[FOUT] Materiaal buiten de materiaalmap overgeslagen: ");
    const auto opgeslagen = [](const Vorm &v) { return v.opgeslagen; };
    struct Opdracht {
        const char *naam;
        const char *verwacht; // per form: j taken (copied, opened, there), n left out
        std::function<std::vector<bool>(ClsGescripteVraagDialoog &, LogOpvanger &)> voerUit;
    };
    const auto tekstGetoond = [](const ClsGescripteVraagDialoog &d, const char *begin) {
        return d.getoond().size() == 1 && d.getoond()[0].tekst.startsWith(QString::fromUtf8(begin));
    };
    const auto uitDeBoom = [this](const QString &boompad, const QString &doelmap) {
        const std::map<QString, QByteArray> inhoud = getoond(boompad);
        std::vector<bool> uit = gekopieerd(doelmap);
        for (size_t i = 0; i < vormen.size(); ++i)
            uit[i] = uit[i] && inhoud.count(vormen[i].relatief) &&
                     inhoud.at(vormen[i].relatief) == vormen[i].woord.toUtf8();
        EXPECT_EQ(inhoud.size(), 4u);
        return uit;
    };
    // Into a new tree named so, with its media folder of that name.
    const auto naarNieuweBoom =
        [&](const QString &naam,
            const std::function<void(const QString &doel, const QString &map)> &schrijf) {
            return [&, naam, schrijf](ClsGescripteVraagDialoog &d, LogOpvanger &log) {
                const QString doel = map.pad(naam + ".kwst"), doelmap = map.pad(naam + "/");
                schrijf(doel, doelmap);
                EXPECT_TRUE(tekstGetoond(d, kWeggelaten));
                const std::vector<bool> uit = uitDeBoom(doel, doelmap);
                logregels(log, "Bewaar selectie: " + opgeslagenPad, uit, opgeslagen);
                return uit;
            };
        };
    const Opdracht opdrachten[] = {
        {"Bewaar als stamboombestand", "jjjnnnj",
         naarNieuweBoom(
             "Selectie",
             [&](const QString &doel, const QString &map) {
                 EXPECT_TRUE(
                     nsBewaarAls::bewaarAls(boom.db, doel, map, {boom.db.geefPersoon(jan)}, true).isEmpty());
             })},
        {"afsplitsen van een groep", "jjjnnnj",
         naarNieuweBoom("Groep",
                        [&](const QString &doel, const QString &map) { splitsAf(boom.db, doel, map); })},
        {"veiligheidskopie", "jjjnnnj",
         [&](ClsGescripteVraagDialoog &d, LogOpvanger &log) {
             maakVeiligheidskopie(boom.db, map.pad("kopie.kwx"));
             EXPECT_TRUE(tekstGetoond(d, kWeggelaten));
             QStringList namen;
             const ClsZipLezer lezer(map.pad("kopie.kwx"));
             for (const ClsZipItem &item : lezer.items())
                 namen << item.naam;
             std::vector<bool> uit;
             for (const Vorm &v : vormen)
                 uit.push_back(namen.contains(v.relatief));
             EXPECT_EQ(namen.filter(QStringLiteral(".png"), Qt::CaseInsensitive).size(), 4);
             logregels(log, "Veiligheidskopie: " + opgeslagenPad, uit, opgeslagen);
             return uit;
         }},
        {"GEDCOM-export met kopie van het materiaal", "jjjnnnj",
         [&](ClsGescripteVraagDialoog &d, LogOpvanger &log) {
             G::ExportImage = G::ImageCopy = true;
             ClsGedcomExport uit;
             uit.personen.push_back(boom.db.geefPersoon(jan));
             uit.exporteer(map.pad("export/jan.ged"), 2);
             G::ExportImage = G::ImageCopy = false;
             EXPECT_TRUE(tekstGetoond(d, kWeggelaten));
             const std::vector<bool> genomen =
                 gekopieerd(ClsGedcomExport::materiaalmapVoor(map.pad("export/jan.ged")) + '/');
             logregels(log, "GEDCOM-export: " + opgeslagenPad, genomen, opgeslagen);
             return genomen;
         }},
        {"rapport met foto's", "jjjnnnj",
         [&](ClsGescripteVraagDialoog &, LogOpvanger &log) {
             const ClsSjabloonUitkomst u = nsSjabloonProef::draai(
                 QStringLiteral("_PHOTBEGI<img src=\"[:_PHOT:]\">_PHOTEND"), boom, jan);
             EXPECT_TRUE(u.logregels.filter(QString::fromUtf8(kWeggelaten)).size() == 1)
                 << u.uitvoer.toStdString();
             const std::vector<bool> genomen = gekopieerd(map.pad("rapport/"), true);
             logregels(log, "Rapport: " + opgeslagenPad, genomen, opSchijf);
             return genomen;
         }},
        {"website", "jjjnnnj",
         [&](ClsGescripteVraagDialoog &, LogOpvanger &log) {
             const ClsSjabloonUitkomst u = nsSjabloonProef::draai(
                 QStringLiteral("_FILEMODE(\"html\")_METAPATH(\"site\",\"g\")_FILENAME(\"jan\")"
                                "_WRITBEGI _PHOTBEGI<img src=\"[:_PHOT:]\">_PHOTEND _WRITEND"),
                 boom, jan);
             EXPECT_TRUE(u.logregels.filter(QString::fromUtf8(kWeggelaten)).size() == 1)
                 << u.uitvoer.toStdString();
             EXPECT_TRUE(QFile::exists(map.pad("rapport/site/jan.html")));
             const std::vector<bool> genomen = gekopieerd(map.pad("rapport/site/"), true);
             logregels(log, "Rapport: " + opgeslagenPad, genomen, opSchijf);
             return genomen;
         }},
        {"\"Bewerken\" in de fotoviewer", "jjjnnnj",
         [&](ClsGescripteVraagDialoog &d, LogOpvanger &log) {
             QStringList geopend;
             nsShell::Diensten diensten;
             diensten.open = [&](const QUrl &doel) {
                 geopend << doel.toLocalFile();
                 return true;
             };
             nsShell::zetDiensten(diensten);
             std::vector<bool> uit;
             for (const Vorm &v : vormen) {
                 TFrmViewerFoto viewer(nullptr, opSchijf(v));
                 viewer.ButEdit->click();
                 uit.push_back(geopend.contains(opSchijf(v)));
             }
             nsShell::zetDiensten({});
             EXPECT_EQ(d.getoond().size(), 3);
             for (const ClsVraagopdracht &box : d.getoond())
                 EXPECT_TRUE(box.tekst.startsWith(
                     "Het bestand staat niet in de map met materiaal en wordt niet geopend:"));
             logregels(log,
                       "Materiaal openen: [FOUT] Het bestand staat niet in de map met materiaal en wordt "
                       "niet geopend: ",
                       uit, opSchijf);
             return uit;
         }},
        // The template's own files: only a relative path is taken (absolute ones are refused as
        // such), and only what lies inside the template's folder once links are followed.
        {"_FILECOPY", "jnnnnnj",
         [&](ClsGescripteVraagDialoog &, LogOpvanger &) {
             std::vector<bool> uit;
             for (const Vorm &v : vormen) {
                 const ClsSjabloonUitkomst u = nsSjabloonProef::draai(
                     "_FILECOPY(\"" + v.opgeslagen + "\",\"kopie-" + v.woord + ".png\")", boom, jan, media);
                 uit.push_back(lees(map.pad("rapport/kopie-") + v.woord + ".png") == v.woord.toUtf8());
                 EXPECT_EQ(u.fouten, uit.back() ? 0 : 1) << v.naam;
             }
             return uit;
         }},
        // Asked of the file the stored path names, the template in the media folder.
        {"_FILEEXIS", "jjnnnnj",
         [&](ClsGescripteVraagDialoog &, LogOpvanger &) {
             std::vector<bool> uit;
             for (const Vorm &v : vormen)
                 uit.push_back(
                     nsSjabloonProef::draai("_FILEEXIS(\"" + nsMateriaalPad::volledig(v.opgeslagen) + "\")",
                                            boom, jan, media)
                         .uitvoer == u"1");
             return uit;
         }},
        // Last: the media folder and the files outside it are gone, as on another computer.
        {"terugzetten van de veiligheidskopie", "jjjnnnj",
         [&](ClsGescripteVraagDialoog &, LogOpvanger &) {
             QDir(media).removeRecursively();
             QDir(map.pad("Buiten")).removeRecursively();
             zetTerug(map.pad("kopie.kwx"), map.pad("terug/Teruggezet.kwst"), media);
             const std::map<QString, QByteArray> terug = getoond(map.pad("terug/Teruggezet.kwst"));
             std::vector<bool> uit;
             for (const Vorm &v : vormen)
                 uit.push_back(terug.count(v.opgeslagen) && terug.at(v.opgeslagen) == v.woord.toUtf8());
             EXPECT_EQ(terug.size(), vormen.size()) << "the stored paths stay as they were";
             return uit;
         }},
    };
    for (const Opdracht &o : opdrachten) {
        SCOPED_TRACE(o.naam);
        LogOpvanger log;
        ClsGescripteVraagDialoog dialoog;
        const std::vector<bool> genomen = o.voerUit(dialoog, log);
        ASSERT_EQ(genomen.size(), vormen.size());
        for (size_t i = 0; i < vormen.size(); ++i)
            EXPECT_EQ(genomen[i], o.verwacht[i] == 'j') << vormen[i].naam;
    }
    // Nothing rewrote a stored path of the open tree.
    for (const Vorm &v : vormen)
        EXPECT_NE(boom.db.materiaalteksten.zoekTekst(v.opgeslagen).id, 0u) << v.naam;
}

// A tree brought from another program: its GEDCOM names each picture by its full path, and the
// pictures lie in the media folder the import gives the new tree (one named in other case). Split
// off by a group, and restored from a backup after the media folder was lost, the tree shows every
// picture with its bytes, by the paths the import stored.
TEST(MateriaalpadRondgang, EenGeimporteerdeBoomHoudtZijnFotosInEenGroepEnNaHetTerugzetten) {
    TijdelijkeMap map;
    ClsGescripteVraagDialoog vragen;
    LogOpvanger log;
    nsKwendel::privacyModusPerThread.zetModus(2);
    const QString media = nsKwendelFolder::standaardMateriaalmap();
    const QStringList bestanden{"opa.jpg", "fam/oma.jpg", "fam/Bruiloft.png", "Tante.JPG"};
    for (const QString &naam : bestanden)
        ASSERT_TRUE(nsBestandsinhoud::schrijf(media + naam, naam.toUtf8()));
    QString anders = media;
    anders.replace(QStringLiteral("/Materiaal/"), QStringLiteral("/MATERIAAL/"));
    const QStringList genoemd{media + "opa.jpg", media + "fam/oma.jpg", media + "fam/Bruiloft.png",
                              anders + "tante.jpg"};
    QString gedcom = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n");
    for (int i = 0; i < 4; ++i)
        gedcom += QStringLiteral("0 @I%1@ INDI\n1 NAME Persoon /Smit%1/\n1 OBJE\n2 FILE %2\n2 FORM jpg\n")
                      .arg(i + 1)
                      .arg(genoemd[i]);
    gedcom += QStringLiteral("0 TRLR\n");
    ASSERT_TRUE(nsBestandsinhoud::schrijf(map.pad("smit.ged"), gedcom.toUtf8()));

    ClsOpnameImportVenster importvenster;
    ClsOpnameHoofdvenster hoofdvenster;
    const QString recent = nsProgrammaSettings::Main::Recent; // the import makes its tree the recent one
    {
        ClsGedcomImport run(importvenster, &hoofdvenster);
        ClsGedcomImport::Keuzes keuzes;
        keuzes.gedcompad = map.pad("smit.ged");
        keuzes.stamboompad = map.pad("Smit.kwst");
        ASSERT_TRUE(run.importeer(keuzes));
        nsImportRunProef::wachtOpEinde(run);
    }
    ASSERT_TRUE(hoofdvenster.boom);
    ClsDatabase &db = *hoofdvenster.boom;
    ASSERT_EQ(nsEigenschappen::materiaalmap, media);
    QStringList opgeslagen;
    for (quint32 i = 0; i < db.materiaallijst.aantal(); ++i)
        opgeslagen << db.materiaalteksten.geefTekst(db.materiaallijst[i]->pad);
    opgeslagen.sort();
    QStringList verwacht = genoemd;
    verwacht.sort();
    ASSERT_EQ(opgeslagen, verwacht) << "the import stores the full paths";
    nsEigenschappen::bewaar(db.basispad + QStringLiteral(".ini"));
    ASSERT_TRUE(db.bewaar());

    const auto elkeFoto = [&](const std::map<QString, QByteArray> &getoond, bool zoalsGeimporteerd) {
        ASSERT_EQ(getoond.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // A new tree names them below its own folder; the restored one as the import stored them.
            const QString pad = zoalsGeimporteerd ? genoemd[i] : QString(genoemd[i]).mid(media.size());
            ASSERT_TRUE(getoond.count(pad)) << pad.toStdString();
            EXPECT_EQ(getoond.at(pad), bestanden[i].toUtf8()) << pad.toStdString();
        }
    };
    splitsAf(db, map.pad("Deel.kwst"), map.pad("Deel-media"));
    elkeFoto(getoond(map.pad("Deel.kwst")), false);

    maakVeiligheidskopie(db, map.pad("Smit.kwx"));
    QDir(media).removeRecursively();
    zetTerug(map.pad("Smit.kwx"), map.pad("terug/Smit.kwst"), media);
    elkeFoto(getoond(map.pad("terug/Smit.kwst")), true);

    EXPECT_TRUE(log.regels().filter(QStringLiteral("buiten de materiaalmap")).isEmpty())
        << log.regels().join('\n').toStdString();
    EXPECT_TRUE(vragen.getoond().isEmpty());
    hoofdvenster.sluitBoom();
    nsProgrammaSettings::Main::Recent = recent;
    TFrmLog::HerstelStandaardLog();
    nsEigenschappen::materiaalmap.clear();
    QDir(media).removeRecursively();
}

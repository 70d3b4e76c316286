// Killed at any change of the disk while it edits and saves, the program leaves a tree whose member
// files agree with each other once it is reopened, with every save that reported success in it.
#include "DodelijkBestandssysteem.h"
#include "OpenenFixture.h"
#include "ProgrammaKind.h"
#include "support/Samenhang.h"
#include "support/QStringAfdruk.h"

#include "database/eKoppelingRol.h"
#include "database/nsBewaarSelectie.h"
#include "database/nsWerkmap.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/nsRestbestanden.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QStringDecoder>
#include <iostream>
#include <random>
#include <set>

namespace {
// How many persons carry the first name.
int aantalMetNaam(ClsDatabase &db, const QString &naam) {
    int n = 0;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        n += db.voornamen.geefTekst(db.personenlijst[i]->record.voornamen) == naam;
    return n;
}

// Dies at the n-th change of a path that ends in the text.
DodelijkBestandssysteem::Keuze opPad(const QString &einde, int n = 1) {
    return [einde, n, gezien = 0](int, const QString &pad) mutable { return pad.endsWith(einde) && ++gezien == n; };
}
// Dies `verder` changes after the first change of a path that ends in the text.
DodelijkBestandssysteem::Keuze naPad(const QString &einde, int verder) {
    return [einde, verder, vanaf = 0](int i, const QString &pad) mutable {
        if (vanaf == 0 && pad.endsWith(einde))
            vanaf = i;
        return vanaf != 0 && i == vanaf + verder;
    };
}

class OnderbrekingTest : public OpenenTest {
protected:
    // In memory when the machine offers it: hundreds of opens and saves, whose syncs a kill test does
    // not need, stay quick on a busy disk.
    OnderbrekingTest()
        : m_snel(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/kwendel-XXXXXX")
                                           : QDir::tempPath() + QStringLiteral("/kwendel-XXXXXX")) {
        pad = hier("Familie.kwst");
    }
    QString hier(const QString &naam) const { return m_snel.path() + u'/' + naam; }
    QTemporaryDir m_snel;

    // A tree with batch 1 saved, kept aside so that every kill starts from the same tree.
    void maakBasis(qint32 modus, int batches = 1) {
        nsBestandssysteem::verwijderRecursief(werkmap());
        QFile::remove(pad);
        QFile::remove(basis());
        maakNieuw();
        auto db = geopend(modus);
        for (int b = 1; b <= batches; ++b)
            nsSamenhang::voerBatchUit(*db, b);
        ASSERT_TRUE(db->bewaar());
        db->sluit();
        ASSERT_TRUE(QFile::copy(pad, basis()));
    }
    QString basis() const { return hier("basis.kwst"); }

    struct Uitkomst {
        bool bewaard = false; // the save reported success before the kill
        bool gedood = false;
        int wijzigingen = 0;
    };
    // From the base: opens it, runs batch 2 and saves, killed at the change `sterf` picks.
    Uitkomst werkTot(qint32 modus, DodelijkBestandssysteem::Keuze sterf,
                     const std::function<void(ClsDatabase &)> &werk = {}) {
        nsBestandssysteem::verwijderRecursief(werkmap());
        QFile::remove(pad);
        EXPECT_TRUE(QFile::copy(basis(), pad));
        auto db = geopend(modus);
        DodelijkBestandssysteem fs(std::move(sterf));
        // The lock file again, through the killing file system (uncounted): its marks are changes too.
        fs.telt = false;
        db->slot.reset();
        EXPECT_TRUE(nsWerkmap::neemSlot(*db));
        fs.telt = true;
        bool bewaard = false;
        // After the kill the program runs on without reaching the disk; what it raises then is part of its death.
        try {
            if (werk)
                werk(*db);
            else
                nsSamenhang::voerBatchUit(*db, 2);
            bewaard = db->bewaar();
        } catch (const EKwendelFout &) {
            if (!fs.dood)
                throw;
        }
        const Uitkomst uitkomst{bewaard && !fs.dood, fs.dood, fs.wijzigingen};
        laatAchterAlsCrash(std::move(db));
        return uitkomst;
    }
    // Reopens as the user would and checks the tree; then the next batch and save must succeed and
    // leave it sound.
    QStringList heropenEnControleer(qint32 modus, const Uitkomst &uitkomst,
                                    const std::function<void(ClsDatabase &)> &bekijk = {}) {
        ClsDatabase db(pad, modus);
        if (!db.openStamboom(false))
            return {"niet geopend: " + boxen().join(" | ")};
        if (bekijk)
            bekijk(db);
        QStringList fouten = nsSamenhang::controleer(db) + nsSamenhang::ontbrekendeBatches(db, uitkomst.bewaard ? QList{1, 2} : QList{1});
        // In memory mode nothing of a batch reaches the disk but with its save: all of it or none.
        if (modus == geheugenModus) {
            const int eerste = aantalMetNaam(db, "B2-1");
            for (const char *naam : {"B2-2", "B2-3"})
                if (aantalMetNaam(db, naam) != eerste)
                    fouten << QString("half opgeslagen batch: %1").arg(naam);
        }
        nsSamenhang::voerBatchUit(db, 3);
        if (!db.bewaar())
            fouten << "de volgende bewaring mislukt";
        for (const QString &fout : nsSamenhang::controleer(db))
            fouten << "na batch 3: " + fout;
        db.sluit();
        return fouten;
    }

    // What the reopen wrote to the tree's log.
    QString boomlog() const {
        QFile f(hier("Familie.log"));
        return f.open(QIODevice::ReadOnly) ? QStringDecoder(QStringDecoder::Utf16LE)(f.readAll()) : QString();
    }

    // Kills at `aantal` changes picked by a fixed seed over the whole batch and save (and once past
    // its end), reopening and checking after each.
    void doodOpWillekeurigePlekken(qint32 modus, int aantal) {
        maakBasis(modus);
        const Uitkomst heel = werkTot(modus, [](int, const QString &) { return false; });
        ASSERT_TRUE(heel.bewaard);
        const QStringList zonderDood = heropenEnControleer(modus, heel);
        ASSERT_TRUE(zonderDood.isEmpty()) << zonderDood.join("\n").toStdString();
        std::mt19937 toeval(66u + quint32(modus));
        std::set<int> plekken{1, heel.wijzigingen};
        // KWENDEL_ALLE_PLEKKEN=1 kills at every change in turn instead.
        if (qEnvironmentVariableIntValue("KWENDEL_ALLE_PLEKKEN") == 1)
            for (int plek = 1; plek <= heel.wijzigingen; ++plek)
                plekken.insert(plek);
        while (int(plekken.size()) < qMin(aantal, heel.wijzigingen))
            plekken.insert(std::uniform_int_distribution<int>(1, heel.wijzigingen)(toeval));
        int onsamenhangend = 0, verloren = 0;
        for (int plek : plekken) {
            const Uitkomst uitkomst = werkTot(modus, [plek](int i, const QString &) { return i == plek; });
            const QStringList fouten = heropenEnControleer(modus, uitkomst);
            onsamenhangend += !fouten.isEmpty();
            EXPECT_TRUE(fouten.isEmpty()) << "dood bij wijziging " << plek << " van " << heel.wijzigingen << ":\n"
                                          << fouten.join("\n").toStdString();
            verloren += fouten.filter(QStringLiteral(" keer")).size() != 0;
        }
        std::cout << "dood op " << plekken.size() << " van " << heel.wijzigingen << " wijzigingen: " << onsamenhangend
                  << " onsamenhangend, " << verloren << " met verloren of dubbele personen\n";
        EXPECT_EQ(onsamenhangend, 0);
        EXPECT_EQ(verloren, 0);
    }

    // Kills at `aantal` changes picked by the seed during `werk` and the save after it, on a tree of
    // four batches; after each the tree is reopened and must be sound, name nothing that is not
    // there, and pass `oordeel` (which may also tidy up for the next round).
    void doodTijdensWerk(qint32 modus, int aantal, quint32 zaad, const std::function<void(ClsDatabase &)> &werk,
                         const std::function<QStringList(ClsDatabase &)> &oordeel) {
        maakBasis(modus, 4);
        // The work may reopen the program's log (a new tree's open and close do) through the killing
        // file system; it is opened again through the real one once that is gone.
        const Uitkomst heel = werkTot(modus, [](int, const QString &) { return false; }, werk);
        TFrmLog::HeropenLog();
        ASSERT_TRUE(heel.bewaard);
        std::mt19937 toeval(zaad);
        std::set<int> plekken{1, heel.wijzigingen};
        while (int(plekken.size()) < qMin(aantal, heel.wijzigingen))
            plekken.insert(std::uniform_int_distribution<int>(1, heel.wijzigingen)(toeval));
        plekken.insert(heel.wijzigingen + 1); // past the end: the whole work
        int beschadigd = 0;
        for (int plek : plekken) {
            werkTot(modus, [plek](int i, const QString &) { return i == plek; }, werk);
            TFrmLog::HeropenLog();
            ClsDatabase db(pad, modus);
            QStringList fouten;
            if (!db.openStamboom(false)) {
                fouten << "niet geopend: " + boxen().join(" | ");
            } else {
                fouten = nsSamenhang::controleer(db) + nsSamenhang::controleerVerwijzingen(db) + oordeel(db);
                db.sluit();
            }
            beschadigd += !fouten.isEmpty();
            EXPECT_TRUE(fouten.isEmpty()) << "dood bij wijziging " << plek << " van " << heel.wijzigingen << ":\n"
                                          << fouten.join("\n").toStdString();
        }
        std::cout << "dood op " << plekken.size() << " van " << heel.wijzigingen << " wijzigingen: " << beschadigd
                  << " beschadigd\n";
        EXPECT_EQ(beschadigd, 0);
    }

    // The persons with these first names, as the list holds them.
    static std::vector<ClsPersoon> personenMetNaam(ClsDatabase &db, const QStringList &namen) {
        std::vector<ClsPersoon> gevonden;
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
            if (namen.contains(db.voornamen.geefTekst(db.personenlijst[i]->record.voornamen)))
                gevonden.push_back(*db.personenlijst[i]);
        return gevonden;
    }
    // All of the persons there or none of them.
    static QStringList heelOfNiets(ClsDatabase &db, const QStringList &namen) {
        const qsizetype er = qsizetype(personenMetNaam(db, namen).size());
        if (er == 0 || er == namen.size())
            return {};
        return {QString("half verwijderd: %1 van %2 personen over").arg(er).arg(namen.size())};
    }
    // A selection written into a new tree beside the open one: afterwards the target is the earlier
    // file (or none) or a tree that opens with the selected persons.
    QStringList selectieOordeel(const QByteArray &eerder, int personen) {
        const QString doel = hier("Deel.kwst");
        QStringList fouten;
        QFile f(doel);
        const QByteArray nu = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (nu != eerder) {
            ClsDatabase deel(doel, directeModus);
            if (!deel.openStamboom(false))
                fouten << "nieuwe stamboom niet geopend";
            else if (int(deel.personenlijst.aantal()) != personen)
                fouten << QString("nieuwe stamboom met %1 personen").arg(deel.personenlijst.aantal());
            deel.sluit();
        }
        return fouten;
    }
    // Before each round, outside the counted changes: the earlier target back, and what a killed
    // build left removed (its process, this one, still runs, so no later run would take it).
    void zetDoelKlaar(const QByteArray &eerder) {
        const QString doel = hier("Deel.kwst");
        QDir(nsBestand::werkmap(doel)).removeRecursively();
        for (const QFileInfo &i : QDir(m_snel.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (nsRestbestanden::isRest(i.fileName()))
                i.isDir() ? (void)QDir(i.filePath()).removeRecursively() : (void)QFile::remove(i.filePath());
        QFile::remove(doel);
        QFile::remove(nsBestand::logbestand(doel));
        if (!eerder.isEmpty()) {
            QFile f(doel);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(eerder);
        }
    }
};
} // namespace

TEST_F(OnderbrekingTest, GeheugenmodusNaElkeDoodSamenhangendEnZonderVerlorenBewaring) {
    doodOpWillekeurigePlekken(geheugenModus, 200);
}

TEST_F(OnderbrekingTest, DirecteModusNaElkeDoodSamenhangendEnZonderVerlorenBewaring) {
    doodOpWillekeurigePlekken(directeModus, 200);
}

// Each shape that a kill can leave, made by a kill at the one change that produces it (the last two
// as the old write order left them), and what the reopen does with it.
TEST_F(OnderbrekingTest, ElkeVormNaEenDoodHerstelt) {
    // The next group, its index entry written before its record.
    const auto groepIngangVoorRecord = [](ClsDatabase &db) {
        ClsGroepRecord groep;
        groep.id = 99;
        db.groepIndex.voegToe(ClsIndexRecord(groep.id, db.groepen.aantalRecords()));
        db.groepen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep, true);
    };
    // A partner link of batch 1's man and child, one direction at a time.
    const auto koppelingPerRichting = [](ClsDatabase &db) {
        ClsKoppelingRecord k;
        k.persoon = 1;
        k.anderePersoon = 3;
        k.KoppelingRol = 7;
        db.koppelingen.voegToe(k);
        db.koppelingen.voegToe(nsKoppelingRol::omgekeerd(k));
    };
    struct Vorm {
        const char *naam;
        qint32 modus;
        DodelijkBestandssysteem::Keuze sterf;
        std::function<void(ClsDatabase &)> werk; // batch 2 when empty
        int batch2;                              // persons of batch 2 after the reopen
        const char *logregel;                    // what the reopen logs, or empty
    };
    const Vorm vormen[] = {
        {"bewaring: bij het schrijven van de nieuwe leden", geheugenModus, opPad("_sp.kwl$$$"), {}, 0, ""},
        {"bewaring: midden in het inwisselen", geheugenModus, naPad("kwlbak", 10), {}, 1, "Onderbroken bewaring afgemaakt"},
        {"bewaring: na het inwisselen, met het merk nog staand", geheugenModus, opPad("/HK", 4), {}, 1,
         "Onderbroken bewaring afgemaakt"},
        {"bewaring: tijdens het inpakken", geheugenModus, opPad(".kwst_tmp"), {}, 1, ""},
        {"persoon zonder geboorte-ingang", directeModus, opPad("_xpi.kwl$$$"), {}, 1, "aangevuld"},
        {"partner: relatie niet geschreven", directeModus, opPad("_sh.kwl"), {}, 1, ""},
        {"feit zonder koppeling", directeModus, opPad("_sfkp.kwl$$$"), {}, 1, ""},
        {"groepsingang op een slot zonder zijn record", directeModus, opPad("_gr.kwl"), groepIngangVoorRecord, 0,
         "Groep index: 1 ingangen verwijderd"},
        {"koppeling zonder omgekeerde", directeModus, opPad("_kp.kwl$$$", 6), koppelingPerRichting, 0,
         "Koppelingen index: 1 ingangen verwijderd"},
    };
    for (qint32 modus : {geheugenModus, directeModus}) {
        maakBasis(modus);
        for (const Vorm &vorm : vormen) {
            if (vorm.modus != modus)
                continue;
            SCOPED_TRACE(vorm.naam);
            QFile::remove(hier("Familie.log"));
            const Uitkomst uitkomst = werkTot(modus, vorm.sterf, vorm.werk);
            ASSERT_TRUE(uitkomst.gedood);
            const auto bekijk = [&](ClsDatabase &db) {
                // In direct mode a batch cut short keeps what was done before the kill.
                if (!vorm.werk && (modus == geheugenModus || vorm.batch2 == 0)) {
                    for (const char *naam : {"B2-1", "B2-2", "B2-3"})
                        EXPECT_EQ(aantalMetNaam(db, naam), vorm.batch2) << naam;
                }
                EXPECT_FALSE(QFileInfo::exists(werkmap() + "/Familie_sp.kwl$$$"));
                if (*vorm.logregel) {
                    EXPECT_TRUE(boomlog().contains(vorm.logregel)) << boomlog().right(600).toStdString();
                }
            };
            EXPECT_EQ(heropenEnControleer(modus, uitkomst, bekijk), QStringList());
        }
        QFile::remove(basis());
    }
}

// A save whose swaps failed leaves the save mark; the next save finishes those swaps before it writes
// copies of its own, so that a kill during its writing never has the reopen take half-written copies.
TEST_F(OnderbrekingTest, NaMisluktInwisselenWordtEenVolgendeDoodNietHalfAfgemaakt) {
    maakBasis(geheugenModus);
    auto db = geopend(geheugenModus);
    nsSamenhang::voerBatchUit(*db, 2);
    {
        ClsFoutBestandssysteem fout;
        fout.faalHernoemen("_sh.kwl");
        EXPECT_FALSE(db->bewaar());
    }
    EXPECT_EQ(nsWerkmap::leesMerk(*db), nsWerkmap::eWerkmapMerk::Bewaren);
    nsSamenhang::voerBatchUit(*db, 3);
    {
        DodelijkBestandssysteem fs(opPad("_sp.kwl$$$", 2));
        db->bewaar();
        ASSERT_TRUE(fs.dood);
    }
    laatAchterAlsCrash(std::move(db));
    ClsDatabase heropend(pad, geheugenModus);
    ASSERT_TRUE(heropend.openStamboom(false));
    EXPECT_EQ(nsSamenhang::controleer(heropend), QStringList());
    // The failed save's copies went in before the kill: batch 2 is there whole, batch 3 is not.
    EXPECT_EQ(nsSamenhang::ontbrekendeBatches(heropend, {1, 2}), QStringList());
    EXPECT_EQ(aantalMetNaam(heropend, "B3-1"), 0);
    heropend.sluit();
}

// The long loop with real kills (scripts/doodslus): KWENDEL_DOODSLUS kills in each access mode of a
// child that edits and saves, each SIGKILL at a random moment; after each the tree is reopened and
// checked, then left as a crash leaves it for the next child. A new tree every 100 kills.
TEST_F(OnderbrekingTest, DoodslusMetEchteKills) {
    const int kills = qEnvironmentVariableIntValue("KWENDEL_DOODSLUS");
    if (kills <= 0)
        GTEST_SKIP() << "only from scripts/doodslus";
    std::mt19937 toeval(6601);
    for (qint32 modus : {geheugenModus, directeModus}) {
        int onsamenhangend = 0, verloren = 0, nietGeopend = 0, bewaringen = 0;
        QList<int> bewaard;
        for (int i = 0; i < kills; ++i) {
            if (i % 100 == 0) {
                nsBestandssysteem::verwijderRecursief(werkmap());
                QFile::remove(pad);
                maakNieuw();
                bewaard.clear();
            }
            const QString kindmap = hier(QString("kind%1").arg(i));
            QDir().mkpath(kindmap);
            QFile start(kindmap + "/start");
            ASSERT_TRUE(start.open(QIODevice::WriteOnly));
            start.write(QByteArray::number(i * 1000 + 1));
            start.close();
            {
                ProgrammaKind kind("batchlus", pad, kindmap, modus);
                QThread::msleep(std::uniform_int_distribution<int>(20, 700)(toeval));
                kind.dood();
            }
            for (const QString &regel : ProgrammaKind::leesBestand(kindmap + "/bewaard").split('\n', Qt::SkipEmptyParts)) {
                bewaard << regel.toInt();
                ++bewaringen;
            }
            auto db = std::make_unique<ClsDatabase>(pad, modus);
            if (!db->openStamboom(false)) {
                ++nietGeopend;
                ADD_FAILURE() << "kill " << i << ": niet geopend: " << boxen().join(" | ").toStdString();
                continue;
            }
            const QStringList fouten = nsSamenhang::controleer(*db);
            const QStringList weg = nsSamenhang::ontbrekendeBatches(*db, bewaard);
            onsamenhangend += !fouten.isEmpty();
            verloren += !weg.isEmpty();
            EXPECT_TRUE(fouten.isEmpty() && weg.isEmpty())
                << "kill " << i << ":\n" << (fouten + weg).mid(0, 10).join("\n").toStdString();
            laatAchterAlsCrash(std::move(db));
            nsBestandssysteem::verwijderRecursief(kindmap);
        }
        std::cout << (modus == geheugenModus ? "geheugenmodus" : "directe modus") << ": " << kills << " kills, "
                  << bewaringen << " gemelde bewaringen, " << onsamenhangend << " onsamenhangend, " << verloren
                  << " met verloren bewaring, " << nietGeopend << " niet geopend\n";
        EXPECT_EQ(onsamenhangend + verloren + nietGeopend, 0);
    }
}

// Deleting persons in direct mode runs whole or not at all whatever the moment of the kill: one
// person with partner, child, fact, group and picture, and a batch across families.
TEST_F(OnderbrekingTest, VerwijderenInDirecteModusHeelOfNiets) {
    const QStringList een{"B1-1"};
    doodTijdensWerk(directeModus, 80, 10301, [&](ClsDatabase &db) { db.verwijderPersoon(personenMetNaam(db, een).at(0)); },
                    [&](ClsDatabase &db) { return heelOfNiets(db, een); });
    const QStringList veel{"B1-1", "B1-2", "B1-3", "B2-1", "B3-2", "B4-3"};
    doodTijdensWerk(directeModus, 40, 10302, [&](ClsDatabase &db) { db.verwijderPersonen(personenMetNaam(db, veel)); },
                    [&](ClsDatabase &db) { return heelOfNiets(db, veel); });
}

// A selection written into a new tree: a kill leaves no tree at the target, or the earlier one, or
// the whole new one; never an empty tree.
TEST_F(OnderbrekingTest, SelectieInNieuweStamboomHeelOfNiets) {
    const QStringList deel{"B2-1", "B2-2", "B2-3"};
    for (const QByteArray &eerder : {QByteArray(), QByteArray("een eerdere stamboom")}) {
        SCOPED_TRACE(eerder.isEmpty() ? "nieuw doel" : "bestaand doel");
        const auto werk = [&](ClsDatabase &db) {
            zetDoelKlaar(eerder);
            nsBewaarSelectie::bewaarSelectieInNieuwBestand(db, hier("Deel.kwst"), QString(), personenMetNaam(db, deel));
        };
        doodTijdensWerk(directeModus, 30, 10303, werk, [&](ClsDatabase &) { return selectieOordeel(eerder, 3); });
    }
}

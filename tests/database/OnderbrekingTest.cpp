// Killed at any change of the disk while it edits and saves, the program leaves a tree whose member
// files agree with each other once it is reopened, with every save that reported success in it.
#include "DodelijkBestandssysteem.h"
#include "OpenenFixture.h"
#include "Samenhang.h"

#include "platform/EKwendelFout.h"

#include <QFile>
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

class OnderbrekingTest : public OpenenTest {
protected:
    // A tree with batch 1 saved, kept aside so that every kill starts from the same tree.
    void maakBasis(qint32 modus) {
        maakNieuw();
        auto db = geopend(modus);
        nsSamenhang::voerBatchUit(*db, 1);
        ASSERT_TRUE(db->bewaar());
        db->sluit();
        ASSERT_TRUE(QFile::copy(pad, basis()));
    }
    QString basis() const { return map.pad("basis.kwst"); }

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
    QStringList heropenEnControleer(qint32 modus, const Uitkomst &uitkomst) {
        ClsDatabase db(pad, modus);
        if (!db.openStamboom(false))
            return {"niet geopend: " + boxen().join(" | ")};
        QStringList fouten = nsSamenhang::controleer(db) + nsSamenhang::ontbrekendeBatches(db, uitkomst.bewaard ? 2 : 1);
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
        while (int(plekken.size()) < aantal)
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
};
} // namespace

TEST_F(OnderbrekingTest, GeheugenmodusNaElkeDoodSamenhangendEnZonderVerlorenBewaring) {
    doodOpWillekeurigePlekken(geheugenModus, 150);
}

TEST_F(OnderbrekingTest, DirecteModusNaElkeDoodSamenhangendEnZonderVerlorenBewaring) {
    doodOpWillekeurigePlekken(directeModus, 150);
}

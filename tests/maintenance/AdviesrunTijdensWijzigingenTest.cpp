// The advice run after an open walks the tree's lists while the user goes on working: every
// command that changes the tree runs while the worker is held inside a walk, with a record in hand,
// and the advice still comes out as it should.
#include "maintenance/ClsThreadBestandherstel.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/TFrmLog.h"
#include "gedcom/ClsGedcom.h"
#include "settings/nsProgrammastatus.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsTestStamboom.h"
#include "support/TijdelijkeMap.h"
#include "windows/nsTekstWijzigen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace {
// Holds the worker at each call of the hook until the main thread lets it go, or the run is stopped.
class Vasthouder {
public:
    Vasthouder() {
        ClsThreadBestandherstel::inDeTekstwalk = [this](ClsThreadBestandherstel &t) { houdVast(t); };
    }
    ~Vasthouder() { ClsThreadBestandherstel::inDeTekstwalk = {}; }

    // On the main thread: true once the worker stands in the hook, false when the run ended first.
    bool wachtTotVast(const ClsThreadBestandherstel &t) {
        std::unique_lock slot(m_mutex);
        while (!m_vast) {
            if (t.Finished())
                return false;
            m_cv.wait_for(slot, std::chrono::milliseconds(5));
        }
        return true;
    }
    void laatGaan() {
        std::lock_guard slot(m_mutex);
        m_vast = false;
        m_cv.notify_all();
    }
    // From here on the walks run free.
    void laatAllesGaan() {
        std::lock_guard slot(m_mutex);
        m_vasthouden = false;
        m_vast = false;
        m_cv.notify_all();
    }

private:
    void houdVast(const ClsThreadBestandherstel &t) {
        std::unique_lock slot(m_mutex);
        if (!m_vasthouden)
            return;
        m_vast = true;
        m_cv.notify_all();
        while (m_vast && !t.Terminated())
            m_cv.wait_for(slot, std::chrono::milliseconds(5));
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_vasthouden = true;
    bool m_vast = false;
};

// A tree with persons, births, marriages and facts, so that every walk of the text pass has records.
void vul(ClsTestStamboom &t) {
    for (int i = 0; i < 30; ++i) {
        const quint32 ouder = t.persoon(QStringLiteral("Ouder%1").arg(i), QStringLiteral("van Dijk%1").arg(i % 5));
        const quint32 kind = t.persoon(QStringLiteral("Kind%1").arg(i), QStringLiteral("de Vries%1").arg(i % 3));
        t.geboorte(kind);
        t.ouderEnKind(ouder, kind);
        t.feit(ouder, 1, [&](ClsFeitRecord &f) { f.plaats = ClsTestStamboom::tekst(t.db.plaatsen, QStringLiteral("Leiden")); });
    }
}

// A GEDCOM import into the active tree.
void importeer(int n) {
    QString tekst = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Geimporteerd%1 /Smit/\n"
                                   "1 BIRT\n2 PLAC Delft\n0 TRLR\n")
                        .arg(n);
    ClsGedcom gedcom([](qint32, qint32) {}, [](const QString &, qint32) {}, [](const QString &) {});
    gedcom.zetParameters(reinterpret_cast<char16_t *>(tekst.data()), quint32(tekst.size()), 4, 0);
    gedcom.Execute();
}

// Each command of the main window that changes the tree, through the call it makes; `n` makes each
// round's names new.
std::vector<std::function<void(ClsTestStamboom &, int)>> commandos() {
    return {
        [](ClsTestStamboom &t, int n) {
            t.persoon(QStringLiteral("Jan%1").arg(n), QStringLiteral("van der Berg%1").arg(n));
            t.db.converteerTussenvoegsels();
        },
        [](ClsTestStamboom &t, int n) { t.persoon(QStringLiteral("Nieuw%1").arg(n), QStringLiteral("Smit")); },
        [](ClsTestStamboom &t, int) {
            // The first person of the list: the one a walk that was just held has in hand.
            const ClsPersoon eerste = *t.db.personenlijst[0];
            t.db.verwijderPersoon(eerste);
        },
        [](ClsTestStamboom &t, int n) {
            t.partners(t.persoon(QStringLiteral("Man%1").arg(n), QStringLiteral("Bos")),
                       t.persoon(QStringLiteral("Vrouw%1").arg(n), QStringLiteral("Bos")));
        },
        [](ClsTestStamboom &t, int) { t.feit(t.db.personenlijst[0]->record.id, 1); },
        [](ClsTestStamboom &, int n) { importeer(n); },
        [](ClsTestStamboom &t, int n) {
            const quint32 oud = ClsTestStamboom::tekst(t.db.voornamen, QStringLiteral("Oud%1").arg(n));
            const quint32 nieuw = ClsTestStamboom::tekst(t.db.voornamen, QStringLiteral("Samen%1").arg(n));
            t.wijzig(t.db.personenlijst[0]->record.id, [&](ClsPersoonRecord &r) { r.voornamen = oud; });
            nsTekstWijzigen::voegTekstenSamen(t.db, t.db.voornamen, oud, nieuw);
        },
    };
}

struct Geval {
    const char *naam;
    qint32 packMinimum;
    quint32 losseAantekeningen; // texts of the notes table that no note names: the table walked last
    bool advies;
};
} // namespace

TEST(AdviesrunTijdensWijzigingen, ElkeWijzigingTerwijlDeWorkerInEenWalkStaat) {
    TijdelijkeMap logmap;
    TFrmLog::OpenLog(logmap.pad("/advies.log"));
    const qint32 oudMinimum = nsProgrammaSettings::Main::PackMinimum;
    const Geval gevallen[] = {
        {"geen tabel aan de drempels: elke tabel doorlopen", 1 << 30, 0, false},
        {"de laatste tabel aan de drempels", 25, 40, true},
    };
    const auto lijst = commandos();
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        nsProgrammaSettings::Main::PackMinimum = g.packMinimum;
        ClsTestStamboom t;
        actieveDatabase.store(&t.db);
        vul(t);
        for (quint32 i = 0; i < g.losseAantekeningen; ++i)
            ClsTestStamboom::tekst(t.db.aantekeningen, QStringLiteral("Los%1").arg(i));
        int n = 0;
        for (int ronde = 0; ronde < 2; ++ronde) {
            Vasthouder vasthouder;
            ClsThreadBestandherstel advies(t.db, true, nullptr);
            advies.Start();
            // Every command several times, each while the worker stands inside a walk.
            for (int keer = 0; keer < 3 * int(lijst.size()) && vasthouder.wachtTotVast(advies); ++keer) {
                lijst[size_t(keer) % lijst.size()](t, ++n);
                vasthouder.laatGaan();
            }
            vasthouder.laatAllesGaan();
            advies.WaitFor();
            EXPECT_FALSE(advies.fout) << advies.foutmelding.toStdString();
            EXPECT_EQ(advies.packAdvies(), g.advies) << "ronde " << ronde;
        }
        actieveDatabase.store(nullptr);
    }
    toegestaneThreadId = 0;
    nsProgrammaSettings::Main::PackMinimum = oudMinimum;
    TFrmLog::SluitLog();
}

// Mutated GEDCOM files read into a tree held in memory mode: the reader must neither crash nor hang,
// and may refuse only with its own Dutch messages. Fixed seed; the count follows the build.
#include "GedcomProef.h"

#include "platform/EKwendelFout.h"
#include "support/GedcomGenerator.h"
#include "support/QStringAfdruk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace {
// The error lines the reader may send for a damaged file.
const char16_t *const toegestaan[] = {
    u"Onbekende tag ",
    u"Regel ",
    u"GEDCOM-structuur onjuist op regel ",
    u"Dubbele verwijzing ",
    u"GEDCOM-bestand heeft geen HEADER record",
    u"Kan GEDCOM-bestand niet verwerken",
    u"Het importeren van de GEDCOM is gestopt op regel ",
    u"Tag HEAD.CHAR ontbreekt.",
    u"Kwendel ondersteunt encoding ",
    u"Encoding van het bestand (",
    u"Bestand is leeg.",
    u"Onbekende verwijzing ",
    u"Onbekende datum ",
    u"Fout: Meer dan een HUSB in FAM-record",
    u"Fout: Meer dan een WIFE in FAM-record",
    u"Het GEDCOM-bestand eindigt voortijdig (zonder TRLR) na regel ",
    u"NUL-teken vervangen op regel ",
    u"Ongeldig UTF-8-teken vervangen op regel ",
};
// The messages of the record handlers, whose first part is a line number, a tag or a value.
bool isHandlermelding(const QString &tekst) {
    return (tekst.contains(u" GEDCOM-tag "_qs) && tekst.endsWith(u" wordt niet ondersteund"_qs)) ||
           tekst.contains(u"-records niet ingelezen: "_qs) ||
           tekst.contains(u"' is geen geldige integerwaarde op regel "_qs);
}
// What reading the file itself may refuse with.
const char16_t *const toegestaanBijLezen[] = {u"Kwendel kan geen UTF32-bestanden lezen", u"Fout "};

bool begintMetEen(const QString &tekst, const auto &lijst) {
    for (const char16_t *begin : lijst)
        if (tekst.startsWith(QStringView(begin)))
            return true;
    return false;
}

int aantalRondes() {
    const QByteArray uitOmgeving = qgetenv("KWENDEL_FUZZ_RONDES");
    return uitOmgeving.isEmpty() ? KWENDEL_FUZZ_RONDES : uitOmgeving.toInt();
}

std::vector<QByteArray> bronnen() {
    std::vector<QByteArray> l;
    const QDir map(QStringLiteral(KWENDEL_GEDCOM_FIXTURES));
    for (const QString &naam : map.entryList({u"*.ged"_qs}, QDir::Files, QDir::Name)) {
        QFile f(map.filePath(naam));
        if (f.open(QIODevice::ReadOnly))
            l.push_back(f.readAll());
    }
    l.push_back(nsGedcomGenerator::maak(40));
    return l;
}

class ClsMuteerder {
public:
    explicit ClsMuteerder(std::mt19937 &toeval) : m_toeval(toeval) {}
    int getal(int n) { return n <= 0 ? 0 : int(m_toeval() % unsigned(n)); }

    void muteer(QByteArray &b) {
        switch (getal(8)) {
        case 0: // flip bits of a few bytes
            for (int i = getal(4) + 1; i > 0 && !b.isEmpty(); --i)
                b[getal(int(b.size()))] = char(b[getal(int(b.size()))] ^ char(1 << getal(8)));
            break;
        case 1:
            b.insert(getal(int(b.size()) + 1), char(getal(256)));
            break;
        case 2:
            if (!b.isEmpty())
                b.remove(getal(int(b.size())), getal(8) + 1);
            break;
        case 3:
            b.truncate(getal(int(b.size()) + 1));
            break;
        case 4:
        case 5:
        case 6: {
            QList<QByteArray> regels = b.split('\n');
            const int i = getal(int(regels.size())), j = getal(int(regels.size()));
            if (regels.isEmpty())
                break;
            if (getal(3) == 0)
                regels.insert(i, regels[j]);
            else if (getal(2) == 0)
                regels.swapItemsAt(i, j);
            else if (!regels[i].isEmpty())
                regels[i][0] = char('0' + getal(10)); // another level
            b = regels.join('\n');
            break;
        }
        default:
            b.insert(getal(int(b.size()) + 1), '@');
            break;
        }
    }

private:
    std::mt19937 &m_toeval;
};

// One watch thread for all runs: it terminates the reader of a run that takes longer than the limit.
class ClsWaakhond {
public:
    explicit ClsWaakhond(std::chrono::seconds grens) : m_grens(grens), m_draad([this] { waak(); }) {}
    ~ClsWaakhond() {
        {
            std::lock_guard slot(m_mutex);
            m_stoppen = true;
        }
        m_cv.notify_all();
        m_draad.join();
    }
    void begin(ClsGedcom &gedcom) {
        std::lock_guard slot(m_mutex);
        m_huidige = &gedcom;
        m_verlopen = false;
        ++m_ronde;
        m_cv.notify_all();
    }
    // True when the run was stopped for taking too long.
    bool einde() {
        std::lock_guard slot(m_mutex);
        m_huidige = nullptr;
        ++m_ronde;
        m_cv.notify_all();
        return m_verlopen;
    }

private:
    void waak() {
        std::unique_lock slot(m_mutex);
        while (!m_stoppen) {
            if (!m_huidige) {
                m_cv.wait(slot, [this] { return m_stoppen || m_huidige; });
                continue;
            }
            const quint64 ronde = m_ronde;
            if (!m_cv.wait_for(slot, m_grens, [&] { return m_stoppen || m_ronde != ronde; })) {
                m_verlopen = true;
                m_huidige->Terminate();
                m_cv.wait(slot, [&] { return m_stoppen || m_ronde != ronde; });
            }
        }
    }

    std::chrono::seconds m_grens;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    ClsGedcom *m_huidige = nullptr;
    quint64 m_ronde = 0;
    bool m_verlopen = false;
    bool m_stoppen = false;
    std::thread m_draad;
};
} // namespace

// The rounds run in twelve slices of their own seed, so that a parallel test run spreads them and no
// slice comes near the per-test time limit on a busy machine.
constexpr int fuzzDelen = 12;

class GedcomFuzz : public ::testing::TestWithParam<int> {};

TEST_P(GedcomFuzz, GemuteerdeBestandenGevenAlleenNederlandseWeigeringen) {
    std::mt19937 toeval(20261219 + unsigned(GetParam()));
    ClsMuteerder muteerder(toeval);
    const std::vector<QByteArray> basis = bronnen();
    const int rondes = (aantalRondes() + fuzzDelen - 1) / fuzzDelen;
    ClsWaakhond waakhond(std::chrono::seconds(10));
    // One tree for many rounds, renewed now and then so that it stays small.
    std::unique_ptr<ClsTestStamboom> boom;
    for (int ronde = 0; ronde < rondes; ++ronde) {
        if (ronde % 250 == 0)
            boom = std::make_unique<ClsTestStamboom>();
        QByteArray bytes = basis[size_t(muteerder.getal(int(basis.size())))];
        for (int m = muteerder.getal(4) + 1; m > 0; --m)
            muteerder.muteer(bytes);
        ClsGedcomProef proef(&boom->db);
        try {
            proef.zetBytes(bytes);
        } catch (const EKwendelFout &fout) {
            EXPECT_TRUE(begintMetEen(fout.bericht(), toegestaanBijLezen))
                << ronde << fout.bericht().toStdString();
            continue;
        }
        waakhond.begin(*proef.gedcom);
        proef.voerUit();
        ASSERT_FALSE(waakhond.einde()) << "ronde " << ronde << " duurde te lang";
        for (const QString &fout : proef.ontvangen.fouten())
            ASSERT_TRUE(begintMetEen(fout, toegestaan) || isHandlermelding(fout))
                << "ronde " << ronde << ": " << fout.toStdString();
        ASSERT_FALSE(proef.ontvangen.voortgang.empty());
        EXPECT_EQ(proef.ontvangen.voortgang.back(), std::make_pair(0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Delen, GedcomFuzz, ::testing::Range(0, fuzzDelen));

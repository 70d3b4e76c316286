// A child exporting a tree over an existing GEDCOM file is killed where the file is replaced (just
// before and just after each rename that touches it) and after the export: after the next start the
// name holds the old file or the whole new one, and nothing else of the export is left.
#include "GedcomControle.h"
#include "GedcomExportBoom.h"

#include "../support/ClsProgrammaKind.h"
#include "../support/ClsTestStamboom.h"
#include "../support/Doorgeefbestandssysteem.h"
#include "../support/TijdelijkeMap.h"
#include "database/ActieveDatabase.h"
#include "foundation/nsStamboomResten.h"
#include "gedcom/ClsGedcomExport.h"
#include "platform/nsBestandssysteem.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Stops the child at the chosen rename of the export's file: mode 2n - 1 just before the n-th rename
// that names it, mode 2n just after it. The child signals there and waits to be killed.
class StopBijHernoemen final : public ClsDoorgeefbestandssysteem {
public:
    StopBijHernoemen(QString doel, qint32 modus) : m_doel(std::move(doel)), m_modus(modus) {
        nsBestandssysteem::installeer(this);
    }
    ~StopBijHernoemen() override { nsBestandssysteem::installeer(nullptr); }
    bool hernoem(const QString &o, const QString &n) override {
        return stop(o, n, [&] { return m_echt.hernoem(o, n); });
    }
    bool vervang(const QString &o, const QString &n) override {
        return stop(o, n, [&] { return m_echt.vervang(o, n); });
    }

private:
    template <typename F>
    bool stop(const QString &o, const QString &n, F doe) {
        if (!o.startsWith(m_doel) && !n.startsWith(m_doel))
            return doe();
        m_keer += 2;
        if (m_modus == m_keer - 1)
            seinEnWacht();
        const bool gelukt = doe();
        if (m_modus == m_keer)
            seinEnWacht();
        return gelukt;
    }
    static void seinEnWacht() {
        nsProgrammaKind::sein();
        nsProgrammaKind::wachtOpDood();
    }
    const QString m_doel;
    const qint32 m_modus;
    qint32 m_keer = 0;
};

QByteArray inhoud(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The child's side: exports a tree of its own over the file named as its tree, with the program
// folder in its own folder; mode 0 lets the export end and stops after it.
TEST(GedcomExportKindRol, Rol) {
    if (nsProgrammaKind::rol() != "gedcomexport")
        GTEST_SKIP() << "only as the child of a test";
    qputenv("KWENDEL_HOME", QFile::encodeName(nsProgrammaKind::inMap("programma/")));
    QDir().mkpath(nsProgrammaKind::inMap("programma"));
    const QString doel = nsProgrammaKind::stamboom();
    nsGedcomExportBoom::standaardInstellingen();
    ClsTestStamboom boom;
    for (int i = 0; i < 200; ++i)
        boom.persoon(u"Nieuw"_qs, u"Persoon %1"_qs.arg(i));
    actieveDatabase = &boom.db;
    ClsGedcomExport uit;
    for (quint32 i = 0; i < boom.db.personenlijst.aantal(); ++i)
        uit.personen.push_back(*boom.db.personenlijst[i]);
    {
        const StopBijHernoemen fs(doel, qEnvironmentVariable(nsProgrammaKind::omgevingModus).toInt());
        uit.exporteer(doel, 2);
    }
    nsProgrammaKind::sein();
    nsProgrammaKind::wachtOpDood();
}

TEST(GedcomExportKind, GedoodBijHetVervangenBlijftHetOudeOfHetHeleNieuweBestand) {
    TijdelijkeMap map;
    const QString doel = map.pad(u"uit/Familie.ged"_qs);
    QDir().mkpath(map.pad(u"uit"_qs));
    const QByteArray oud = "0 HEAD\r\n1 CHAR UTF-8\r\n0 TRLR\r\n";
    // Before and after the first and second rename (a swap through a bak copy has two), and after
    // the export.
    const qint32 momenten[] = {1, 2, 3, 4, 0};
    int oudGebleven = 0, nieuwHeel = 0;
    for (const qint32 moment : momenten) {
        SCOPED_TRACE(moment);
        QDir(map.pad(u"uit"_qs)).removeRecursively();
        QDir().mkpath(map.pad(u"uit"_qs));
        {
            QFile f(doel);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(oud);
        }
        const QString kindmap = map.pad(u"kind%1"_qs.arg(moment));
        {
            ClsProgrammaKind kind(u"GedcomExportKindRol.Rol"_qs, u"gedcomexport"_qs, doel, kindmap, moment);
            // A mode past the renames the export does lets it end: the child signals after it.
            ASSERT_TRUE(kind.wachtOpSein());
            kind.dood();
        }
        // The next start.
        nsBestand::ruimGenoteerdeRestbestandenOp(kindmap + u"/programma/"_qs);
        EXPECT_EQ(QDir(kindmap + u"/programma"_qs).entryList({u"kwtmp-map-*"_qs}, QDir::Files | QDir::Hidden),
                  QStringList());
        EXPECT_EQ(QDir(map.pad(u"uit"_qs)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{u"Familie.ged"_qs});
        const QByteArray nu = inhoud(doel);
        if (nu == oud) {
            ++oudGebleven;
            continue;
        }
        // The whole new file: every line sound, the last person and the trailer in it.
        EXPECT_EQ(nsGedcomControle::fouten(nu), QStringList()) << nu.right(200).toStdString();
        EXPECT_TRUE(nu.contains("1 NAME Nieuw/Persoon 199/\r\n"));
        EXPECT_TRUE(nu.endsWith("0 TRLR\r\n"));
        ++nieuwHeel;
    }
    // Killed before the rename the old file stays; from the rename on the new one stands.
    EXPECT_GE(oudGebleven, 1);
    EXPECT_GE(nieuwHeel, 2);
}

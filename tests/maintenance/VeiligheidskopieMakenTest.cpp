// The closing road's archive name and checks, and the pruning that follows a complete archive.
#include "foundation/ClsGescripteVraagDialoog.h"
#include "maintenance/nsVeiligheidskopieMaken.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/LogOpvanger.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace nsVeiligheidskopie;

namespace {
// Gives the file a modification time the stated number of seconds in the past, so a larger number
// means an older archive. A failed open ends only this helper; the calling test runs on.
void schrijf(const QString &pad, qint64 ouderdomSeconden) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    // The byte must reach the file before its time is set: a buffered write at close would set the
    // time to now again.
    f.flush();
    f.setFileTime(QDateTime::currentDateTime().addSecs(-ouderdomSeconden), QFileDevice::FileModificationTime);
}
}  // namespace

TEST(VeiligheidskopieMaken, NaamMetDatumEnTijd) {
    // The 59 seconds are dropped, not rounded up: 09:05:59 gives 0905 in the name.
    const QDateTime moment(QDate(2026, 3, 4), QTime(9, 5, 59));
    EXPECT_EQ(archiefnaamBijSluiten("/b", "familie", moment), "/b/familie_202603040905.kwx");
    EXPECT_EQ(archiefnaamBijSluiten("/b/", "familie", moment), "/b/familie_202603040905.kwx");
}

TEST(VeiligheidskopieMaken, OpruimenNaSucces) {
    struct Geval { qint32 maximum; int blijven; };
    // With eight archives, a maximum of 7 removes one and 1 leaves just the newest; 0 means no
    // limit, so all eight stay.
    for (const Geval &g : {Geval{7, 7}, Geval{1, 1}, Geval{0, 8}}) {
        TijdelijkeMap map;
        for (int i = 0; i < 8; ++i)  // the newest, i = 0, stands for the archive just written
            schrijf(map.pad(QString("familie_%1.kwx").arg(i)), i * 100);
        // Older than all the others and sharing the prefix "familie_", this would go first if
        // pruning matched on the prefix alone.
        schrijf(map.pad("familie_oud_1.kwx"), 5000);
        nsInstellingen::PreferencesBackup::BackupMaximum = g.maximum;
        ruimOpNaSucces(map.pad(), "familie");
        // The ? matches exactly one character, which keeps familie_oud_1.kwx out of the count.
        QStringList namen = QDir(map.pad()).entryList({"familie_?.kwx"}, QDir::Files, QDir::Name);
        EXPECT_EQ(namen.size(), g.blijven) << g.maximum;
        EXPECT_TRUE(namen.contains("familie_0.kwx"));
        EXPECT_TRUE(QFile::exists(map.pad("familie_oud_1.kwx")));
    }
    // The setting is static and would otherwise stay 0, from the last row, for later tests in this
    // process.
    nsInstellingen::PreferencesBackup::BackupMaximum = 7;
}

TEST(VeiligheidskopieMaken, OntbrekendeMapEnTeLangPad) {
    ClsGescripteVraagDialoog dialoog;
    LogOpvanger log;
    TijdelijkeMap map;
    EXPECT_TRUE(magKopieBijSluiten(map.pad(), map.pad("familie_1.kwx")));
    EXPECT_FALSE(magKopieBijSluiten(map.pad("weg/"), map.pad("weg/familie_1.kwx")));
    // The folder exists here, so only the length can cause the refusal.
    const QString lang = map.pad(QString(240, 'a') + ".kwx");
    EXPECT_FALSE(magKopieBijSluiten(map.pad(), lang));
    // Two messages for three calls: the allowed one shows none.
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_EQ(dialoog.getoond()[0].tekst,
              QString::fromUtf8("Kan geen veiligheidskopie maken. De ingestelde map voor de veiligheidskopieën bestaat niet: ") + map.pad("weg/"));
    EXPECT_EQ(dialoog.getoond()[1].tekst, "Kan geen veiligheidskopie maken. De padnaam is te lang: " + lang);
    EXPECT_TRUE(log.regels().contains("Bestand openen: [FOUT] Kan geen veiligheidskopie maken. De padnaam is te lang: " + lang));
}

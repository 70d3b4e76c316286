/*
 * Checks state that lives as long as the program runs: the privacy mode of each thread, the
 * register of open windows, the path of the ini file and the number of running instances, counted
 * by lock files. The thread and window tests work on local objects. The instance test uses the
 * real folder below KWENDEL_HOME and expects a count of 0 at its start, so nothing in the process
 * may have registered before it.
 */
#include "foundation/ClsVersie.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/nsThreadId.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

TEST(Kwendel, PrivacymodusPerThread) {
    ClsPrivacyModusPerThread modi;
    // Asking whether an entry exists creates none, whereas asking for its mode does.
    EXPECT_FALSE(modi.bevat(77));
    EXPECT_EQ(modi.modus(77), 0); // entered with mode 0
    EXPECT_TRUE(modi.bevat(77));
    modi.zetModus(77, 2);
    EXPECT_EQ(modi.modus(77), 2);
    modi.verwijder(77);
    EXPECT_FALSE(modi.bevat(77));

    // Every worker changes its own entry at the same time as the others.
    std::vector<std::thread> threads;
    // Each worker writes its own element only, so no lock is needed; the main thread reads them
    // after the joins.
    std::vector<int> fouten(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&modi, &fouten, t] {
            for (int i = 0; i < 2000; ++i) {
                // Without a number the calls work on the entry of the calling thread. A mix-up
                // between entries can show as a different value on the next line.
                modi.zetModus(t * 1000 + i);
                if (modi.modus() != t * 1000 + i)
                    ++fouten[t];
            }
        });
    }
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(fouten, std::vector<int>(8, 0));
    // Entries outlive their threads, so eight remain. The main thread has none, having used only
    // the number 77.
    EXPECT_EQ(modi.aantal(), 8u);
    EXPECT_FALSE(modi.bevat(nsThreadId::huidige()));
}

TEST(Kwendel, OpenVenstersGeordendOpSoort) {
    ClsOpenVensters lijst;
    QObject groep, personen, nieuwerePersonen;
    lijst.registreer(14, &groep);
    lijst.registreer(2, &personen);
    lijst.registreer(2, &nieuwerePersonen);
    EXPECT_EQ(lijst.zoek(2), &nieuwerePersonen); // among equal kinds the newest comes first
    EXPECT_EQ(lijst.zoek(14), &groep);
    EXPECT_EQ(lijst.zoek(5), nullptr);
    const auto alle = lijst.alle();
    ASSERT_EQ(alle.size(), 3);
    // Kind 14 was registered first but stands last: the list is ordered by kind, not by time.
    EXPECT_EQ(alle[2].soort, 14);
    {
        QObject kortLevend;
        lijst.registreer(19, &kortLevend);
    }
    EXPECT_EQ(lijst.zoek(19), nullptr); // a destroyed window leaves no dangling entry
    lijst.leeg();
    EXPECT_EQ(lijst.zoek(14), nullptr);
}

TEST(Kwendel, OpenVensterVerversenAlleenAlsHetErIs) {
    ClsOpenVensters lijst;
    int oud = 0, nieuw = 0;
    QObject zonderVerversen, ouder, nieuwer;
    EXPECT_FALSE(lijst.ververs(14));
    lijst.registreer(2, &zonderVerversen);
    // The window is registered, but without a function to call there is nothing to refresh.
    EXPECT_FALSE(lijst.ververs(2));
    lijst.registreer(14, &ouder, [&] { ++oud; });
    lijst.registreer(14, &nieuwer, [&] { ++nieuw; });
    EXPECT_TRUE(lijst.ververs(14)); // the first entry of the kind alone
    // nieuwer was registered last and so comes first within kind 14: its counter is 1 and that of
    // ouder stays 0.
    EXPECT_EQ(std::pair(oud, nieuw), std::pair(0, 1));
    {
        QObject weg;
        lijst.registreer(19, &weg, [&] { ++oud; });
    }
    EXPECT_FALSE(lijst.ververs(19)); // a destroyed window is not refreshed
    EXPECT_EQ(oud, 0);
}

TEST(Kwendel, ProgrammaIniPadLigtInDeProgrammamap) {
    // completeBaseName cuts at the last dot only: a program called a.b.exe gives a.b.
    const QString naam = QFileInfo(ClsVersie::programmapad()).completeBaseName();
    EXPECT_EQ(nsKwendel::programmaIniPad(), nsKwendelFolder::programmamap() + naam + ".iniprogram");
    EXPECT_TRUE(
        nsKwendel::programmaIniPad().startsWith(QDir::cleanPath(qEnvironmentVariable("KWENDEL_HOME"))));
}

TEST(Kwendel, InstantiesTellenAlleenGehoudenLockbestanden) {
    const QString map = nsKwendel::instantiemap();
    EXPECT_TRUE(map.startsWith(QDir::cleanPath(qEnvironmentVariable("KWENDEL_HOME"))));
    EXPECT_EQ(nsKwendel::telProgrammavensters(), 0);
    ASSERT_TRUE(nsKwendel::meldInstantieAan());
    ASSERT_TRUE(nsKwendel::meldInstantieAan()); // once per process
    EXPECT_EQ(nsKwendel::telProgrammavensters(), 1);

    // Another running instance holds its own file; a crashed one left a file nobody holds.
    const QByteArray ander = QFile::encodeName(map + "kwendel-999999.lock");
    // An flock belongs to the open file description and not to the process, so this separate open
    // counts as a foreign holder although it is made here.
    const int fd = ::open(ander.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    QFile verlaten(map + "kwendel-999998.lock");
    ASSERT_TRUE(verlaten.open(QIODevice::WriteOnly));
    verlaten.close();

    // The own lock and the one on fd make two. Counting also stores the result in
    // aantalProgrammavensters and removes the file that nobody holds.
    EXPECT_EQ(nsKwendel::telProgrammavensters(), 2);
    EXPECT_EQ(nsKwendel::aantalProgrammavensters, 2);
    EXPECT_FALSE(QFile::exists(verlaten.fileName()));
    ::close(fd);
    // Closing the descriptor released its lock, so that file no longer counts.
    EXPECT_EQ(nsKwendel::telProgrammavensters(), 1);
}

TEST(Kwendel, TokenserverOverHttps) {
    EXPECT_TRUE(nsKwendel::quelpServerAdres.startsWith("https://"));
    EXPECT_TRUE(nsKwendel::quelpServerAdres.endsWith("/Quelpserver.ashx"));
}

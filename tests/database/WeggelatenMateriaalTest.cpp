// The files a command leaves out: one log line per path, and the end message.
#include "database/ClsWeggelatenMateriaal.h"

#include "support/LogOpvanger.h"

#include <gtest/gtest.h>

// Walks one collector through empty, filled, logged and wiped, reading the message between the
// steps because its wording follows the count. Adding a path only stores it; the log lines come
// from the separate log() call, in the order in which the paths were first added.
TEST(WeggelatenMateriaal, EenRegelPerPadEnHetAantalInDeMelding) {
    LogOpvanger log;
    ClsWeggelatenMateriaal w(QStringLiteral("Veiligheidskopie"));
    EXPECT_EQ(w.melding(), QString());
    w.laatWeg(QStringLiteral("/elders/a.jpg"));
    EXPECT_TRUE(
        w.melding().startsWith("1 bestand buiten de materiaalmap is niet meegenomen (zie het logbestand)."));
    w.laatWeg(QStringLiteral("..\\b.jpg"));
    w.laatWeg(QStringLiteral("/elders/a.jpg")); // met again: counted once
    EXPECT_EQ(w.aantal(), 2);
    EXPECT_TRUE(w.melding().startsWith(
        "2 bestanden buiten de materiaalmap zijn niet meegenomen (zie het logbestand)."));
    EXPECT_TRUE(w.melding().contains("Toevoegen afbeelding, video of geluid..."));
    EXPECT_TRUE(log.regels().isEmpty()) << "logged at the command's end";
    w.log();
    // The repeated path gives no second line, and the backslash path is logged as it was given.
    EXPECT_EQ(
        log.regels(),
        (QStringList{"Veiligheidskopie: [FOUT] Materiaal buiten de materiaalmap overgeslagen: /elders/a.jpg",
                     "Veiligheidskopie: [FOUT] Materiaal buiten de materiaalmap overgeslagen: ..\\b.jpg"}));
    w.wis();
    EXPECT_EQ(w.aantal(), 0);
}

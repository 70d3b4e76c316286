// The browser-emulation value by compatibility mode, written into the registry store.
#include "mainwindow/core/nsBrowseremulatie.h"

#include "platform/ClsRegister.h"

#include <gtest/gtest.h>

// Writes each compatibility mode with zet and reads the Kwendel.exe value back through a fresh
// ClsRegister. Modes outside 0 to 8, here 9 and -1, get the same 7000 as mode 0.
TEST(Browseremulatie, WaardePerModusInHetRegister) {
    const struct {
        qint32 modus, waarde;
    } gevallen[] = {{0, 7000}, {1, 8000}, {2, 8888}, {3, 9000}, {4, 9999}, {5, 10000},
                    {6, 10001}, {7, 11000}, {8, 11001}, {9, 7000}, {-1, 7000}};
    for (const auto &g : gevallen) {
        nsBrowseremulatie::zet(g.modus);
        ClsRegister r;
        ASSERT_TRUE(r.openSleutel(nsBrowseremulatie::kSleutel, false));
        EXPECT_EQ(r.leesGetal(QStringLiteral("Kwendel.exe")), g.waarde) << g.modus;
    }
}

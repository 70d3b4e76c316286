// The browser-emulation value.
#include "mainwindow/core/nsBrowseremulatie.h"

#include "platform/ClsRegister.h"

qint32 nsBrowseremulatie::waarde(qint32 modus) {
    // Mode 1 takes the first entry (8000) and mode 8 the last (11001). The range test guards the
    // index, so 0 and 9 both give 7000.
    constexpr qint32 waarden[] = {8000, 8888, 9000, 9999, 10000, 10001, 11000, 11001};
    return modus >= 1 && modus <= 8 ? waarden[modus - 1] : 7000;
}

void nsBrowseremulatie::zet(qint32 modus) {
    ClsRegister r;
    r.openSleutel(kSleutel, true);
    r.schrijfGetal(kNaam, waarde(modus));
    r.sluitSleutel();
}

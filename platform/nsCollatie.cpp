#include "platform/nsCollatie.h"

#include "platform/nsAnsi.h"

#include <QCollator>

QLocale nsCollatie::locale() {
    // Without a user's locale (the "C" locale) the Dutch order, the program's own language.
    const QLocale gebruiker;
    return gebruiker.language() == QLocale::C ? QLocale(QLocale::Dutch, QLocale::Netherlands) : gebruiker;
}

namespace {
QCollator maakCollator(Qt::CaseSensitivity hoofdletters) {
    QCollator c{nsCollatie::locale()};
    c.setNumericMode(true);
    c.setCaseSensitivity(hoofdletters);
    c.setIgnorePunctuation(false);
    return c;
}

int teken(int waarde) { return waarde < 0 ? -1 : (waarde > 0 ? 1 : 0); }

unsigned char kleineLetter(unsigned char b) { return (b >= 'A' && b <= 'Z') ? b + 32 : b; }
}  // namespace

int nsCollatie::vergelijkLinguistisch(QStringView a, QStringView b, bool negeerHoofdletters) {
    // A collator is expensive to build and not safe to share between threads.
    thread_local QCollator metHoofdletters = maakCollator(Qt::CaseSensitive);
    thread_local QCollator zonderHoofdletters = maakCollator(Qt::CaseInsensitive);
    const QCollator &c = negeerHoofdletters ? zonderHoofdletters : metHoofdletters;
    return teken(c.compare(a, b));
}

int nsCollatie::vergelijk8Bit(QStringView a, QStringView b, bool negeerHoofdletters) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;  // equal characters have equal bytes: only differences need the code page
        auto x = static_cast<unsigned char>(nsAnsi::naarAnsiTeken(a[i].unicode()));
        auto y = static_cast<unsigned char>(nsAnsi::naarAnsiTeken(b[i].unicode()));
        if (negeerHoofdletters) {
            x = kleineLetter(x);
            y = kleineLetter(y);
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

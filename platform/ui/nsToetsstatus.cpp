// The modifier keys from the keyboard, or from a replacement.
#include "platform/ui/nsToetsstatus.h"

#include <QGuiApplication>

namespace {
// Answers which modifier keys are held, from the function kept in bron when there is one and from
// Qt otherwise. The local static is made at its first use, so nu and zetBron share one object
// whichever is called first.
std::function<nsToetsstatus::Toetsen()> &bron() {
    static std::function<nsToetsstatus::Toetsen()> b;
    return b;
}
} // namespace

nsToetsstatus::Toetsen nsToetsstatus::nu() {
    if (bron())
        return bron()();
    const Qt::KeyboardModifiers toetsen = QGuiApplication::queryKeyboardModifiers();
    return {toetsen.testFlag(Qt::ShiftModifier), toetsen.testFlag(Qt::ControlModifier),
            toetsen.testFlag(Qt::AltModifier)};
}

void nsToetsstatus::zetBron(std::function<Toetsen()> nieuw) {
    bron() = std::move(nieuw);
}

// The installed fonts.
#include "foundation/ui/nsLettertypen.h"

#include <QFontDatabase>

namespace {
std::function<QStringList()> &bron() {
    static std::function<QStringList()> b;
    return b;
}
} // namespace

QStringList nsLettertypen::geinstalleerd() {
    return bron() ? bron()() : QFontDatabase::families();
}

void nsLettertypen::zetBron(std::function<QStringList()> nieuw) {
    bron() = std::move(nieuw);
}

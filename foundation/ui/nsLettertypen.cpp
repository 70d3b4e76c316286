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
    if (bron())
        return bron()();
    // A family that several foundries make is listed as "family [foundry]": a name no page or
    // printer knows. Each family counts once, by its own name.
    QStringList namen;
    for (QString naam : QFontDatabase::families()) {
        if (const qsizetype haak = naam.lastIndexOf(QStringLiteral(" [")); haak > 0 && naam.endsWith(u']'))
            naam.truncate(haak);
        if (!namen.contains(naam))
            namen.append(naam);
    }
    return namen;
}

void nsLettertypen::zetBron(std::function<QStringList()> nieuw) {
    bron() = std::move(nieuw);
}

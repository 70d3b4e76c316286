#include "settings/nsRecenteLijst.h"

namespace {
QStringList nietLeeg(QStringList lijst) {
    lijst.removeIf([](const QString &t) { return t.isEmpty(); });
    return lijst;
}
} // namespace

std::optional<QStringList> nsRecenteLijst::voegSamen(const QStringList &mijn, const QStringList &gelezen,
                                                     const QStringList &nu, qsizetype lengte) {
    const QStringList eigen = nietLeeg(mijn), oud = nietLeeg(gelezen);
    // Entries put in front always stand before every entry that was not: the new ones are the
    // shortest front part after which the rest is the list as read without them.
    for (qsizetype k = 0; k <= eigen.size(); ++k) {
        const QStringList voor = eigen.first(k);
        QStringList rest = oud;
        rest.removeIf([&](const QString &t) { return voor.contains(t); });
        const QStringList achter = eigen.sliced(k);
        if (achter.size() != qMin(rest.size(), qMax<qsizetype>(lengte - k, 0)) || rest.first(achter.size()) != achter)
            continue;
        QStringList uit = voor;
        for (const QString &t : nietLeeg(nu))
            if (uit.size() < lengte && !uit.contains(t))
                uit.append(t);
        return uit;
    }
    return std::nullopt;
}

// The plug-in manager's decisions.
#include "plugins/nsPluginbeheer.h"

#include "plugins/ClsThreadPlugin.h"

#include "foundation/ClsVertaaltabel.h"
#include "platform/nsBestandssysteem.h"

#include <QDir>
#include <algorithm>

namespace {
QString vt(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Both items and details decide through this one comparison, so an entry shown bold in the list
// also gets its red label and its update state from the same answer.
bool isNieuwer(const ClsPlugin &p) {
    return ClsVersie::isNieuwerDan(p.currentversion, p.version);
}
} // namespace

QString nsPluginbeheer::titel(qint32 modus) {
    return vt(modus == 1 ? "Versiebeheer Kwendel" : "Versiebeheer invoegtoepassingen");
}

QString nsPluginbeheer::lijstkop(qint32 modus) {
    return vt(modus == 1 ? "Onderdelen" : "Invoegtoepassingen");
}

QString nsPluginbeheer::bijwerktekst(qint32 modus) {
    return vt(modus == 1 ? "Onderdeel bijwerken" : "Invoegtoepassing bijwerken");
}

std::vector<ClsBeheeritem> nsPluginbeheer::items(const std::vector<ClsPlugin> &lijst, qint32 modus) {
    std::vector<ClsBeheeritem> items;
    for (std::size_t n = 0; n < lijst.size(); ++n) {
        const ClsPlugin &p = lijst[n];
        const bool nieuwer = isNieuwer(p);
        // A newer version wins in both modes. The 8 + n counts the place in `lijst` before the
        // sort below, so the third descriptor keeps picture 10 wherever its name ends up.
        const qint32 afbeelding = nieuwer ? 7 : modus == 2 ? (p.checkautoupdate ? 1 : 0) : 8 + qint32(n);
        items.push_back({p.pluginname, afbeelding, nieuwer});
    }
    // Stable, so entries with equal names stay in the order of `lijst`.
    std::stable_sort(items.begin(), items.end(), [](const ClsBeheeritem &a, const ClsBeheeritem &b) {
        return QString::compare(a.naam, b.naam, Qt::CaseSensitive) < 0;
    });
    return items;
}

ClsPlugin nsPluginbeheer::zoek(const std::vector<ClsPlugin> &lijst, const QString &naam) {
    const auto it = std::find_if(lijst.begin(), lijst.end(), [&](const ClsPlugin &p) { return p.pluginname == naam; });
    return it != lijst.end() ? *it : ClsPlugin();
}

ClsBeheerdetails nsPluginbeheer::details(const ClsPlugin &p, const ClsVersie &programma) {
    ClsBeheerdetails d;
    const bool nieuwer = isNieuwer(p);
    // Newer alone is not enough: with a program older than p.kwendelversion the labels still turn
    // red, but bijwerken stays false.
    d.bijwerken = nieuwer && ClsVersie::isNieuwerOfGelijk(programma, p.kwendelversion);
    d.naam = p.pluginname;
    d.geinstalleerd = p.version.alsTekst();
    // Without an automatic check nothing is known of a newer version: the label stays empty.
    if (!p.checkautoupdate)
        return d;
    // The version file could not be read, so no number is shown; only the value turns red, as
    // kopRood keeps its false.
    if (p.versiebestandOngelezen) {
        d.nieuwste = vt("Onbekend");
        d.nieuwsteRood = true;
        return d;
    }
    d.nieuwste = p.currentversion.alsTekst();
    if (nieuwer)
        d.nieuwste += QStringLiteral(" (") + vt("vanaf") + u' ' + p.kwendelversion.alsTekst() + u')';
    d.nieuwsteRood = d.kopRood = nieuwer;
    return d;
}

bool nsPluginbeheer::verwijder(const ClsPlugin &plugin) {
    // The check must come before the recursive delete, which removes whatever path the descriptor
    // holds.
    if (!ClsThreadPlugin::isInvoegtoepassingsmap(plugin.doelmap))
        return false;
    return nsBestandssysteem::verwijderRecursief(QDir::cleanPath(plugin.doelmap));
}

QRect nsPluginbeheer::plaats(qint32 links, qint32 boven, qint32 breedte, qint32 hoogte) {
    // The 0 is replaced before the minimum applies: 0 gives 600, while 100 and -20 both give 150.
    const auto maat = [](qint32 w) { return std::max(w == 0 ? 600 : w, 150); };
    return {links, boven, maat(breedte), maat(hoogte)};
}

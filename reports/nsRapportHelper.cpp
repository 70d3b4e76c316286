// The report menus, the recent reports and the template path of an entry.
#include "reports/nsRapportHelper.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsSnelkoppeling.h"
#include "settings/nsProgrammastatus.h"

#include <QDir>
#include <QFileInfo>

namespace nsRapportHelper {
namespace {
using Items = std::vector<ClsRapportmenuItem>;
// This is a reference to the settings' own list, so every shift or clear below changes the stored
// recent reports directly.
auto &recent() { return nsProgrammaSettings::Path::RecentReports; }

bool bevat(const QString &naam, std::initializer_list<const char *> delen) {
    for (const char *d : delen)
        if (naam.contains(QLatin1String(d)))
            return true;
    return false;
}

} // namespace

// Names that start with "-" and the two lib folders are refused for every kind, before the kind is
// looked at. The texts in the switch are matched case-sensitively and anywhere in the name, so a
// folder name with something before or after them still counts.
bool hoortErbij(const QString &naam, qint32 soort) {
    if (naam.startsWith(u'-') || naam.compare(QLatin1String("lib Kwendel"), Qt::CaseInsensitive) == 0 ||
        naam.compare(QLatin1String("lib User"), Qt::CaseInsensitive) == 0)
        return false;
    switch (soort) {
    case kMapinhoud:
        return true;
    case kTekst:
        return bevat(naam, {"Kwendel-rapporten", "ZAV-rapporten"});
    case kGrafisch:
        return bevat(naam, {"Grafische rapporten"});
    default:
        // The exact complement of the text and graphic kinds: a name that one of those menus
        // claims does not appear here, and everything else does.
        return !bevat(naam, {"Kwendel-rapporten", "Grafische rapporten", "ZAV-rapporten"});
    }
}

namespace {

bool naKomt(const ClsRapportmenuItem &a, const ClsRapportmenuItem &b) {
    return a.titel.toLower().compare(b.titel.toLower()) > 0;
}

// Sub-menus in order before the reports, reports in order after them.
void voegIn(Items &menu, ClsRapportmenuItem item) {
    // The new item goes in front of the first entry of its own sort whose title comes after it.
    // Entries with an equal title are passed over, so twins keep the order in which they were
    // read. The menu must already be ordered this way, which holds because vul fills it only
    // through this function.
    auto plek = menu.begin();
    if (item.isMap) {
        while (plek != menu.end() && plek->isMap && !naKomt(*plek, item))
            ++plek;
    } else {
        while (plek != menu.end() && (plek->isMap || !naKomt(*plek, item)))
            ++plek;
    }
    menu.insert(plek, std::move(item));
}

void vul(Items &menu, const QString &map, qint32 soort, qint32 tag) {
    const QFileInfoList inhoud = QDir(map).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &info : inhoud) {
        const QString naam = info.fileName();
        if (!hoortErbij(naam, soort))
            continue;
        if (info.isDir()) {
            // Graphic folders get no sub-menu of their own: their contents go straight into this
            // menu. That is why the paths of graphic entries lack the folder name and
            // sjabloonpadVanMenu puts it back.
            if (soort == kGrafisch) {
                vul(menu, info.filePath(), kMapinhoud, tag);
                continue;
            }
            ClsRapportmenuItem sub{ClsVertaaltabel::vertaal(naam, true), tag, {}, 0, true, {}};
            // Below the first level the kind changes to kMapinhoud, because names inside a folder
            // no longer carry the texts that hoortErbij looks for. The tag is passed on unchanged,
            // so entries deep in the tree still know which root folder they belong to.
            vul(sub.kinderen, info.filePath(), kMapinhoud, tag);
            // Checked only after the recursion: a folder without any report, also in its
            // sub-folders, leaves no empty sub-menu.
            if (!sub.kinderen.empty())
                voegIn(menu, std::move(sub));
            continue;
        }
        const QString extensie = info.suffix().toLower();
        if (extensie != u"ksj" && extensie != u"lnk" && extensie != u"klnk")
            continue;
        // The title loses its extension, so the tag has to remember it: sjabloonpadVanMenu adds
        // ".lnk" or ".klnk" again on the strength of this value.
        const qint32 eigenTag = extensie == u"lnk" ? kSnelkoppeling : extensie == u"klnk" ? kLink : tag;
        voegIn(menu, {ClsVertaaltabel::vertaal(info.completeBaseName(), true), eigenTag, QStringLiteral("|2"), 0,
                      false, {}});
    }
}

QString metScheiding(QString map) {
    if (!map.endsWith(u'/'))
        map += u'/';
    return map;
}
} // namespace

std::vector<ClsRapportmenuItem> vulRapportmenu(const QString &map, qint32 soort, qint32 tag) {
    Items menu;
    vul(menu, map, soort, tag);
    return menu;
}

bool isDubbeleRecente(int index) {
    // Only earlier slots are compared, so of two twins the first, more recent one stays and the
    // later one counts as the double.
    for (int i = 0; i < index && !recent()[i].isEmpty(); ++i)
        if (recent()[i].compare(recent()[index], Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void verwijderRecente(int index) {
    // Moves the later entries up one slot and empties the last, so the list keeps its size and has
    // no gap. Loops elsewhere stop at the first empty slot and would miss whatever came after a
    // gap.
    for (int i = index; i + 1 < int(recent().size()); ++i)
        recent()[i] = recent()[i + 1];
    recent().back().clear();
}

void voegRecenteToe(const QString &pad) {
    // Finds the slot to give up: that of the same path, else the first empty one, else slot 9,
    // whose entry drops off. With A, B, C in the list, adding C stops at 2, moves A and B down and
    // gives C, A, B.
    int plek = 0;
    while (plek < 9 && !recent()[plek].isEmpty() && recent()[plek].compare(pad, Qt::CaseInsensitive) != 0)
        ++plek;
    for (int i = plek; i > 0; --i)
        recent()[i] = recent()[i - 1];
    recent()[0] = pad;
}

std::vector<ClsRapportmenuItem> vulRecenteRapportenmenu() {
    Items menu;
    const QString plugins = metScheiding(nsKwendelFolder::invoegtoepassingenmap()).toUpper();
    const QString sjablonen = metScheiding(nsKwendelFolder::sjablonenmap()).toUpper();
    int i = 0;
    while (i < 10 && !recent()[i].isEmpty()) {
        const QString pad = recent()[i];
        if (isDubbeleRecente(i) || !QFileInfo(pad).isFile()) {
            // The next entry has now moved into slot i, so i is not raised; raising it would skip
            // that entry. The loop still ends, because each removal shortens the list.
            verwijderRecente(i);
            continue;
        }
        const QString zonder = nsBestand::zonderExtensie(pad);
        QString relatief;
        // The search runs on upper-case text to ignore case, but the piece is cut from the path as
        // it was written. The plug-in folder is tried first, and a path that contains neither
        // folder is dropped from the list.
        if (const int p = zonder.toUpper().indexOf(plugins); p >= 0)
            relatief = zonder.mid(p + plugins.size()).remove(QStringLiteral("-Alle sjablonen/"));
        else if (const int s = zonder.toUpper().indexOf(sjablonen); s >= 0)
            relatief = zonder.mid(s + sjablonen.size());
        else {
            verwijderRecente(i);
            continue;
        }
        relatief.replace(u'/', QStringLiteral(" > "));
        // Slot i can be stored here because later removals only touch higher slots, so
        // sjabloonpadVanMenu finds the same path through it.
        menu.push_back({ClsVertaaltabel::vertaal(QFileInfo(zonder).fileName(), true) + QStringLiteral("\\n") + relatief,
                        kRecent, pad, i, false, {}});
        ++i;
    }
    return menu;
}

QString menupad(const QString &titel, const std::vector<ClsMenuniveau> &ouders) {
    QString pad = ClsVertaaltabel::vertaalTerug(titel);
    const QString tekst = ClsVertaaltabel::vertaal(QStringLiteral("tekst"), true).toLower();
    // Walks upwards and puts each level in front: title X under B under A becomes "A/B/X". It
    // stops at the first menu that stands for a root folder rather than a real sub-folder, since
    // sjabloonpadVanMenu supplies the root itself.
    for (const ClsMenuniveau &ouder : ouders) {
        const QString naam = ouder.naam.toLower();
        if (ouder.titel.isEmpty() || ouder.titel.toLower() == tekst || naam == u"menuoverzichtentekst" ||
            naam == u"menuoverzichtengrafisch" || naam == u"menugebruiker")
            break;
        pad = ClsVertaaltabel::vertaalTerug(ouder.titel) + u'/' + pad;
    }
    return pad.remove(u'&');
}

QString sjabloonpadVanMenu(const QString &pad, qint32 tag, qint32 index) {
    const QString plugins = metScheiding(nsKwendelFolder::invoegtoepassingenmap());
    switch (tag) {
    case kTekst:
        return metScheiding(nsKwendelFolder::sjablonenmap()) + pad + QStringLiteral(".ksj");
    case kGrafisch:
        return metScheiding(nsKwendelFolder::sjablonenmap()) + QStringLiteral("Grafische rapporten/") + pad +
               QStringLiteral(".ksj");
    case kOverig:
        return plugins + pad + QStringLiteral(".ksj");
    case kSnelkoppeling:
        return nsBestand::volgSnelkoppeling(plugins + pad + QStringLiteral(".lnk"));
    case kLink:
        return nsBestand::volgSnelkoppeling(plugins + pad + QStringLiteral(".klnk"));
    case kRecent:
        // A slot outside 0 to 9 gives an empty path, which startRapport answers with its "not
        // found" message.
        return index >= 0 && index < 10 ? recent()[index] : QString();
    default:
        return pad;
    }
}

} // namespace nsRapportHelper

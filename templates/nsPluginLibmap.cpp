// The package library folder of a template.
#include "templates/nsPluginLibmap.h"

#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString metScheiding(QString map) {
    if (!map.endsWith(u'/'))
        map += u'/';
    return map;
}
} // namespace

QString nsRapportHelper::pluginLibmap(const QString &sjabloon) {
    const QString plugins = QDir::cleanPath(nsKwendelFolder::invoegtoepassingenmap());
    QString map = QFileInfo(sjabloon).absolutePath();
    for (;;) {
        // Tested before the folder is searched, so a package file lying directly in the plug-in
        // folder does not count.
        if (QDir::cleanPath(map).compare(plugins, Qt::CaseInsensitive) == 0)
            return {};
        const QDir d(map);
        // Hidden files are listed too, and lowering the name lets "X.KPLG" match.
        for (const QString &naam : d.entryList(QDir::Files | QDir::Hidden))
            if (naam.toLower().endsWith(QLatin1String(".kplg")))
                return metScheiding(map) + QStringLiteral("Lib");
        const QString boven = QFileInfo(QDir::cleanPath(map)).absolutePath();
        // The root is its own parent; without this test a template outside the plug-in folder
        // would loop forever.
        if (boven == QDir::cleanPath(map))
            return {};
        map = boven;
    }
}

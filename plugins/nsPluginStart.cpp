// The plug-in layer's readers for the version of a package file and of the download page.
#include "plugins/nsPluginStart.h"

#include "plugins/ClsPlugin.h"

#include "foundation/nsKwendelUpdate.h"

void nsPluginStart::installeer() {
    ClsVersie::zetPluginlezer([](const QStringList &regels) {
        ClsPlugin plugin;
        ClsPlugin::leesBeschrijving(plugin, regels);
        return plugin.version;
    });
    nsKwendel::zetBeschrijvinglezer([](const QStringList &regels) {
        ClsPlugin plugin;
        ClsPlugin::leesBeschrijving(plugin, regels, {QStringLiteral("currentversion")});
        return plugin.currentversion;
    });
}

void nsPluginStart::verwijder() {
    ClsVersie::zetPluginlezer({});
    nsKwendel::zetBeschrijvinglezer({});
}

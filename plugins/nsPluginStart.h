// What the plug-in layer fills for the layers below it.
#pragma once

namespace nsPluginStart {
// Installs ClsVersie::zetPluginlezer (a .kplg file's version) and nsKwendel::zetBeschrijvinglezer
// (the download page's current version), both read with ClsPlugin::leesBeschrijving.
void installeer();
void verwijder();
} // namespace nsPluginStart

// Whether the maker has published a newer version than the one running.
#pragma once

#include "foundation/ClsVersie.h"

#include <QStringList>
#include <functional>

namespace nsKwendel {
// The address of the download page: the site setting and "/site/files/downloads/kwendel.html".
QString downloadpaginaAdres();
// True when the download page (over HTTPS, certificate checked) announces in its descriptor line
// "currentversion" a version newer than the running one. False without a connection, when the page
// cannot be fetched or does not start with descriptor lines. Safe on a worker thread.
bool isNieuwereVersieBeschikbaar();

// The current version announced by descriptor lines; the plug-in layer may install its own reader.
// The default reads "key=value" lines as plug-in descriptors do: a first line without a known key
// makes the lines no descriptor (version 0).
using Beschrijvinglezer = std::function<ClsVersie(const QStringList &regels)>;
void zetBeschrijvinglezer(Beschrijvinglezer lezer);
bool heeftBeschrijvinglezer();
ClsVersie huidigeVersieUitBeschrijving(const QStringList &regels);
} // namespace nsKwendel

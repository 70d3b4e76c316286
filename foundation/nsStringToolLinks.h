// Web addresses in free texts: finding them and making them clickable.
#pragma once

#include <QString>
#include <QStringList>

namespace nsStringTool {
// The web addresses in the text ("www." or "http(s)://" addresses), ascending by code units, each
// once. Empty while [PreferencesScreenMain] MarkUrl is off. Safe on any thread.
QStringList zoekLinks(const QString &tekst);
// Turns the first occurrence of each address into "<nt><a href="target">address</a></nt>", the target
// getting "http://" in front unless it starts with "http". An address inside a verbatim section, or
// already the target of an anchor or the source of an image, stays as it is.
void maakLinksKlikbaar(QString &tekst);
} // namespace nsStringTool

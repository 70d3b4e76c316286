// Saving a shown report elsewhere with the files beside it, and removing a report's temporary
// folder when its preview closes.
#pragma once

#include <QByteArray>
#include <QString>

namespace nsVoorbeeldOpslaan {

// The save dialog's filter for a format name or extension without its dot ("html", "rtf", empty).
QString filter(const QString &formaat);

// Writes the document to the file (created or truncated; a link or special file at the name is
// replaced, never written through); false, with nothing written, when the file cannot be made.
bool schrijfDocument(const QString &bestand, const QByteArray &document);

// Copies every file of the shown folder (hidden ones too, no sub-folders) into the target folder,
// overwriting. The shown file itself only with `metGetoondBestand`: otherwise it has just been
// saved under its new name. Nothing when both name the same folder. Only plain files are copied,
// never a link's target, and a link in the target folder is replaced, not written through.
// Failed copies are skipped.
// Returns the names copied.
QStringList kopieerMap(const QString &getoondeMap, const QString &doelmap, const QString &getoondBestand,
                       bool metGetoondBestand);

// Deletes the folder with everything below it, but only when it lies strictly below the report
// output folder; links below it are removed as links, never followed. False when refused.
bool verwijderRapportmap(const QString &map);

} // namespace nsVoorbeeldOpslaan

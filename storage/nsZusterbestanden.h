// The sibling copies of a member file and the crash-safe swap that writes a file through them.
#pragma once

#include <QByteArray>
#include <QString>

// The copies are named by appending "bak" or "$$$" to the file's full name, extension included. A
// new content is written whole as the $$$ copy first; then the file becomes the bak copy, the $$$
// copy takes the file's name and the bak copy goes. Wherever a crash stops this, one whole version
// remains: initialising the file settles what is left (the old file when it is still in place,
// otherwise the $$$ copy, otherwise the bak copy).
namespace nsZusterbestanden {
QString bakKopie(const QString &bestandsnaam);
QString tijdelijkeKopie(const QString &bestandsnaam);
// The copy an index or join file moves its previous content to while it is rewritten.
QString oudeKopie(const QString &bestandsnaam);

// Writes the bytes as the $$$ copy (made durable before anything is renamed) and swaps it in.
// Leaves the file normal (0x80); raises EKwendelFout naming the alias when a step fails, with the
// file itself still in place, or back in place.
void schrijfVeilig(const QString &bestandsnaam, const QByteArray &inhoud, const QString &alias);

// The swap alone, for a $$$ copy that has been written and synchronised already.
void wisselIn(const QString &bestandsnaam, const QString &alias);

// The renames of that swap without making them durable: true when the file was there before and now
// lies as its bak copy, which may go only once the folder has been synchronised. For a round of many
// files that synchronises their folder once.
bool wisselInZonderVastleggen(const QString &bestandsnaam, const QString &alias);

// Settles what an interrupted swap left behind, before the file is opened: with the file in place
// both copies go; without it the $$$ copy, else the bak copy, takes the file's name. A copy that
// cannot be removed or renamed is logged and raised (EKwendelFout) with the file named by its alias
// (by its path when a $$$ copy next to the file stays).
void herstel(const QString &bestandsnaam, const QString &alias);

// Finishes the swap of a save round that a crash stopped after its copies were all written (the
// folder's mark says so): a $$$ copy takes the file's place, a bak copy goes, and a file that was
// swapped is left archived and read-only. False when a copy cannot be put in place or removed.
bool maakAf(const QString &bestandsnaam);
} // namespace nsZusterbestanden

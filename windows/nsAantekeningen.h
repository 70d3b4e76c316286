// The notes window's logic: the category names of "rubriek.dat", the tree's categories, and the
// texts the window writes (date stamp, delete question, print).
#pragma once

#include "storage/ClsAantekeningKnoop.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace nsAantekeningen {

// "Aantekeningen", "Bronnen", "Contacten", "Logboek", "Te doen", "Webpagina's".
QStringList standaardRubrieken();
// The names of "rubriek.dat" in the program folder, one a line; a missing file is written with the
// six standard names first.
QStringList laadRubrieken();
// A caption that is none of the names (exact comparison, letter case counts).
bool isGeenRubriek(const QStringList &rubrieken, const QString &titel);
// Appends a root node (no text, collapsed) for every name that no node carries at any depth, in the
// order of the names; true when one was added.
bool voegRubriekenToe(const QStringList &rubrieken, QList<ClsAantekeningKnoop> &knopen);

// "[<day name> <short date>]" for the stamp of the editor.
QString datumstempel(const QDateTime &moment);
// "De aantekening <titel> met onderliggende aantekeningen verwijderen?" or "… verwijderen?".
QString verwijdervraag(const QString &titel, bool heeftKinderen);
// "<caption> is een gereserveerde naam."
QString gereserveerdeNaam(const QString &titel);
// The body of a printed note: heading with the tree's name, the caption, every stored line followed
// by "<br />". Each is encoded as text, since notes and names come from the tree.
QString afdrukTekst(const QString &stamboomnaam, const QString &titel, const QStringList &regels);
// The editor's point size for the font-size preference (12 gives 10).
qint32 editorLettergrootte(qint32 lettergrootte);
// A stored position or size of 0 counts as not set.
qint32 positieOfStandaard(qint32 opgeslagen, qint32 standaard);

} // namespace nsAantekeningen

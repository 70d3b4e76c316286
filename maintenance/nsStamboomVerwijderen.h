// Deleting what a row of the tree finder stands for: a tree with the files that belong to it by
// name, a backup archive, or one of the program's own files, after the user's questions.
#pragma once

#include "maintenance/ClsThreadStamboomzoeker.h"

#include <QString>
#include <QStringList>

namespace nsStamboomVerwijderen {
// Whether a member file's extension (dot included) belongs to a tree of the version: "3..." has
// the older list. A part of a listed extension counts too, as ".xp" of ".xpi".
bool isDeelbestandextensie(const QString &extensie, const QString &versie);

// Empty when the row's file is still what the search found; else the refusal to show: the file is
// gone, changed in size or time, now a link, or no longer a plain file.
QString weigering(const ClsStamboomzoekerRij &rij);

// The tree's own files in its folder: the tree file itself and its ".log"; in "genealogie" the
// base name's member files of the version, unless another tree file of that base name lies beside
// it; "materiaal" (after the question, when it holds anything) and "archief" only when no other
// tree file lies in the folder. Empty folders it leaves are removed. The paths that could not be
// deleted.
QStringList verwijderStamboommap(const QString &map, const QString &boomnaam, const QString &versie);

// Shift+Delete on a row: the refusals, the questions of its kind, then the deletion. True when the
// row goes from the list: everything it stands for was deleted. A file that remains is named in
// an error box and keeps the row. `openStamboom` is the path of the tree open in this program.
bool verwijderRij(const ClsStamboomzoekerRij &rij, const QString &openStamboom);
} // namespace nsStamboomVerwijderen

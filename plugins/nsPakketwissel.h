// A package of the program's own files (program, help, reports) put in place as one step, as a
// plug-in's folder is: the new files are built in a hidden folder inside the target, and only once
// all of them are on disk does a rename mark the package complete. From that mark on, the new files
// are renamed over the old ones, the package's descriptor last, and whatever cut that short (a kill,
// a crash) is finished by the next start or install. Before the mark nothing of the target changed,
// and the build folder is simply removed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace nsPakketwissel {

// What a complete package brings and what of the old version it replaces.
struct ClsInhoud {
    QStringList bestanden; // the package's files, relative to the target with '/', in archive order
    QStringList laatst;    // of those, the ones renamed in after all others: the descriptor
    // Files and folders (ending in '/') of the old version, relative to the target: every file there
    // that the package does not bring goes, except those with an extension (lower case) in `behouden`.
    QStringList vervangen;
    QStringList behouden;
};

// The folder, inside `doelmap` (with a trailing '/'), below which the package's files are written
// under their relative names; with a trailing '/'.
QString bouwmap(const QString &doelmap);

// Finishes or removes what an earlier install left in `doelmap` (see ruimOp), then makes the build
// folder anew, empty; false when it cannot be made.
bool maakBouwmap(const QString &doelmap);

// Every file of `inhoud.bestanden` lies complete below bouwmap: brings them to disk, marks the
// package complete and puts it in place. False, with the reason, when the mark could not be made or a
// folder or link stands where a file goes; the target is then unchanged and the build folder gone.
bool zetInPlaats(const QString &doelmap, const ClsInhoud &inhoud, QString *reden);

// At a start and before an install: a package marked complete is put in place to the end, an
// unmarked build folder is removed.
void ruimOp(const QString &doelmap);

// A seam for crash tests: called after each file of a marked package is renamed into place.
inline std::function<void()> naHernoemen;

} // namespace nsPakketwissel

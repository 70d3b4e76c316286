// The installed file system (the real one unless a test replaced it) and the operations built on it.
#pragma once

#include "platform/IBestandssysteem.h"

namespace nsBestandssysteem {
// The file system in use. Tests install their own and put back the one returned.
IBestandssysteem &huidig();
IBestandssysteem *installeer(IBestandssysteem *systeem);  // nullptr puts the real one back
IBestandssysteem &echt();
// Whether files may be read and written on several threads at once: only on the real file system.
// A stand-in (a test's, or one that counts changes) sees one file after the other.
inline bool verdraagtDraden() { return &huidig() == &echt(); }

// Shortcuts to the installed file system.
inline std::unique_ptr<ClsStroom> probeerOpen(const QString &pad, eToegang toegang, eDelen delen,
                                              eAanmaak aanmaak = eAanmaak::Bestaand) {
    return huidig().open(pad, toegang, delen, aanmaak);
}
// As probeerOpen, but a failure raises EKwendelFout (InvoerUitvoer) that names the file and the reason.
std::unique_ptr<ClsStroom> openStroom(const QString &pad, eToegang toegang, eDelen delen,
                                      eAanmaak aanmaak = eAanmaak::Bestaand);
// A regular file, or a link to one: a named pipe, socket or device is no file of the program.
inline bool bestaatBestand(const QString &pad) {
    const ClsBestandInfo i = huidig().info(pad);
    return i.bestaat && !i.isMap && !i.isAnders;
}
inline bool bestaatMap(const QString &pad) {
    const ClsBestandInfo i = huidig().info(pad);
    return i.bestaat && i.isMap;
}
inline bool bestaat(const QString &pad) { return huidig().info(pad).bestaat; }
inline quint32 leesAttributen(const QString &pad) { return huidig().leesAttributen(pad); }
inline bool zetAttributen(const QString &pad, quint32 woord) { return huidig().zetAttributen(pad, woord); }
inline bool hernoem(const QString &oud, const QString &nieuw) { return huidig().hernoem(oud, nieuw); }
inline bool vervang(const QString &bron, const QString &doel) { return huidig().vervang(bron, doel); }
inline bool verwijder(const QString &pad) { return huidig().verwijder(pad); }
inline bool kopieer(const QString &bron, const QString &doel, bool faalAlsBestaat) {
    return huidig().kopieer(bron, doel, faalAlsBestaat);
}
inline bool maakMap(const QString &pad) { return huidig().maakMap(pad); }
inline QList<ClsMapItem> lijstMap(const QString &map) { return huidig().lijstMap(map); }
inline qint64 vrijeRuimte(const QString &pad) { return huidig().vrijeRuimte(pad); }

// Creates an empty file; false when it exists already or cannot be created.
bool maakNieuwBestand(const QString &pad);
// Deletes a folder with everything in it, making read-only entries writable first; true when the
// folder is gone afterwards (also when it did not exist).
bool verwijderRecursief(const QString &map);
// Whether another open holds the file: it cannot be opened without sharing, or its lock is held.
// False for a missing file. Linux lets anyone delete an open file, so this is the only sound test.
bool isInGebruik(const QString &pad);
// Makes the renames and deletes in the folder of a path durable (fsync of the folder); false when the
// folder cannot be opened or synced. The one folder sync of the program.
bool synchroniseerMap(const QString &pad);
// Closes a descriptor that ClsDescriptor::geefAf handed over.
void sluitDescriptor(int fd);
// The text of an errno value, in Dutch for the common cases.
QString foutTekst(int fout);
}  // namespace nsBestandssysteem

// The main window's handling of clicks on the thumbnails of the current person's media.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/Vragen.h"
#include "platform/ui/nsToetsstatus.h"
#include "windows/ui/TFrmViewerFoto.h"

namespace {
// The file of the thumbnail on disk; empty when the tag names no text or the file is missing.
QString bestandVanMiniatuur(ClsDatabase *db, qint32 tag, QString *opgeslagen) {
    if (!db || tag <= 0)
        return {};
    *opgeslagen = db->materiaalteksten.geefTekst(quint32(tag));
    if (opgeslagen->isEmpty())
        return {};
    const QString pad = nsMateriaalPad::opSchijf(*opgeslagen);
    return nsMateriaalPad::isGewoonBestand(pad) ? pad : QString();
}
} // namespace

void TFrmPersoon::ThumbnailListEnkelklik(qint32 tag) {
    const auto toetsen = nsToetsstatus::nu();
    if (!toetsen.shift && !toetsen.ctrl)
        return;
    QString opgeslagen;
    const QString pad = bestandVanMiniatuur(stamboom(), tag, &opgeslagen);
    if (pad.isEmpty())
        return;
    if (toetsen.shift)
        toonInformatie(pad);
    else
        nsMateriaalPad::openMateriaal(opgeslagen);
}

void TFrmPersoon::ThumbnailListDubbelklik(qint32 tag) {
    const auto toetsen = nsToetsstatus::nu();
    if (toetsen.shift || toetsen.ctrl)
        return;
    QString opgeslagen;
    const QString pad = bestandVanMiniatuur(stamboom(), tag, &opgeslagen);
    if (pad.isEmpty())
        return;
    auto *viewer = new TFrmViewerFoto(this, pad);
    viewer->setWindowTitle(pad);
    viewer->show();
}

// The window-free decisions of opening a file.
#include "mainwindow/core/nsStamboomOpenen.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"

#include <QFileInfo>

// Sorts a path by its extension, refuses paths that cannot be opened, builds the texts for files
// in use or not renameable, and picks the first person to show. The functions keep no state of
// their own, and the renaming itself is left to the caller. Both the sorting and the change from
// kwo to kwst look at the part after the last dot.
nsStamboomOpenen::eBestandsoort nsStamboomOpenen::soortVan(const QString &pad) {
    const QString ext = QFileInfo(pad).suffix().toUpper();
    if (ext == u"KWST")
        return eBestandsoort::Stamboom;
    if (ext == u"KWO")
        return eBestandsoort::OudeStamboom;
    if (ext == u"KWX")
        return eBestandsoort::Veiligheidskopie;
    if (ext == u"HTM" || ext == u"HTML" || ext == u"SHTM" || ext == u"SHTML")
        return eBestandsoort::Overzicht;
    return eBestandsoort::Anders;
}

// A folder is refused as well, since isFile is false for it. Existence is tested before length, so
// a path that fails both gets only the first message.
bool nsStamboomOpenen::controleerPad(const QString &pad) {
    if (!QFileInfo(pad).isFile()) {
        toonFout(QStringLiteral("Bestand bestaat niet"));
        TFrmLog::Log(QStringLiteral("Bestand openen: [FOUT] Bestand ") + pad + QStringLiteral(" bestaat niet."));
        return false;
    }
    if (!nsBestand::isPadKortGenoeg(pad)) {
        toonFout(vertaalAlsString(QStringLiteral("Padnaam is te lang")) + QStringLiteral(": ") + pad);
        TFrmLog::Log(QStringLiteral("Bestand openen: [FOUT] Padnaam is te lang: ") + pad);
        return false;
    }
    return true;
}

QString nsStamboomOpenen::alGeopendTekst(const QString &pad, bool vervolg) {
    if (!vervolg)
        return nsBestand::eldersGeopendMelding(pad);
    return vertaalAlsString(QStringLiteral("Het bestand")) + u' ' + pad + u' ' +
           vertaalAlsString(QStringLiteral("is al in een andere Kwendel-sessie geopend.")) + QStringLiteral("\r\n") +
           vertaalAlsString(QStringLiteral(
               "Als u een nieuwe Kwendel-sessie hebt gestart kunt u een ander bestand openen via Bestand -> Open..."));
}

// Only the suffix is cut off and the dot stays: "map/oud.KWO" loses three characters and becomes
// "map/oud.kwst".
QString nsStamboomOpenen::alsKwst(const QString &pad) {
    if (soortVan(pad) != eBestandsoort::OudeStamboom)
        return pad;
    return pad.left(pad.size() - QFileInfo(pad).suffix().size()) + QStringLiteral("kwst");
}

// Looks at the disk at the moment of the call, so ask it just before the renaming. With "oud.kwo"
// and "oud.kwst" side by side the text names both files without their folders.
QString nsStamboomOpenen::kwoTweelingFout(const QString &pad) {
    if (QFileInfo(pad).suffix().toLower() != u"kwo" || !QFileInfo::exists(alsKwst(pad)))
        return {};
    return QStringLiteral("Kwendel kan het bestand ") + QFileInfo(pad).fileName() + QStringLiteral(" niet hernoemen in ") +
           QFileInfo(alsKwst(pad)).fileName() + QStringLiteral(", omdat het laatstgenoemde bestand al aanwezig is.") +
           QStringLiteral("\r\n\r\nHernoem één van de beide bestanden en probeer het dan opnieuw.");
}

quint32 nsStamboomOpenen::eerstePersoon(const ClsDatabase &db) {
    if (db.personenlijst.aantal() == 0)
        return 0;
    // The id in the header may be 0 or belong to nobody in the list, so it is checked before use.
    // Index 0 below is valid because an empty list has already returned.
    const quint32 kop = db.kopregel().huidigePersoon();
    if (kop != 0 && db.personenlijst.bevatId(kop))
        return kop;
    return db.personenlijst[0]->recordId();
}

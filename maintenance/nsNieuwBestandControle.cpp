// The new-file dialog's checks, in the order the user meets them.
#include "maintenance/nsNieuwBestandControle.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"

#include <QDir>

namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Every slash at the end goes, but a lone "/" stays: "/a/b//" gives "/a/b".
QString zonderSlotteken(QString pad) {
    while (pad.size() > 1 && pad.endsWith(u'/'))
        pad.chop(1);
    return pad;
}

// An empty folder stays empty. With a '/' added it would name the root and pass the test for
// nothing typed.
QString metSlotteken(const QString &map) {
    return map.isEmpty() || map.endsWith(u'/') ? map : map + u'/';
}

// The folder exists, or is made now with every missing level.
bool maakMap(const QString &map) {
    return !map.isEmpty() && (nsBestandssysteem::bestaatMap(map) || QDir().mkpath(map));
}

QString alsStamboompad(const QString &getypt) {
    const QString volledig = nsBestand::volledigPad(zonderSlotteken(getypt.trimmed()));
    return nsBestand::zonderExtensie(volledig) + QStringLiteral(".kwst");
}
} // namespace

bool nsNieuwBestandControle::controleer(const ClsInvoer &invoer, ClsUitkomst &uit) {
    const QString getypt = invoer.stamboom.trimmed();
    if (invoer.stamboomAangevinkt && !nsBestand::isGeldigeBestandsnaam(getypt)) {
        toonFout(QStringLiteral("Bestandsnaam ontbreekt of is onjuist"));
        return false;
    }
    // Nothing typed stays empty, since alsStamboompad would still append ".kwst" and make it look
    // like a chosen file.
    const QString pad = getypt.isEmpty() ? QString() : alsStamboompad(getypt);
    // A bare file name has the current folder as its folder, so it is completed, never refused.
    if (invoer.stamboomAangevinkt &&
        (getypt.isEmpty() || !nsBestand::isPadKortGenoeg(pad) || !maakMap(nsBestand::mapUitPad(pad)))) {
        // maakMap stands last in the test above, so a path refused as empty or too long leaves no
        // new folders behind.
        toonFout(QStringLiteral("Padnaam stamboombestand te lang of onjuist"));
        return false;
    }
    // The slash is added before the length is checked, so that the path measured is the one handed
    // back.
    const QString materiaal = metSlotteken(invoer.materiaal.trimmed());
    if (invoer.materiaalAangevinkt &&
        (materiaal.isEmpty() || !nsBestand::isPadKortGenoeg(materiaal) || !maakMap(materiaal))) {
        toonFout(QStringLiteral("Padnaam materiaal te lang of onjuist"));
        return false;
    }
    uit.stamboomveld = pad;
    // The completed path is compared, exactly and with case. Without an open tree, an empty path
    // must not count as a match.
    const bool deOpenStamboom = !invoer.geopendeStamboom.isEmpty() && pad == invoer.geopendeStamboom;
    if (deOpenStamboom && !invoer.geopendeVervangen) {
        toonFout(pad + v(" is momenteel geopend en kan niet overschreven worden."));
        return false;
    }
    // The open tree itself is left out here: with geopendeVervangen set, its own file may be
    // chosen.
    if (!deOpenStamboom && invoer.geopendeVervangen && !pad.isEmpty() && nsBestand::isStamboomGeopend(pad)) {
        toonFout(nsBestand::eldersGeopendMelding(pad));
        return false;
    }
    // With an empty path this is just ".kwo"; the empty branch below keeps it from being looked
    // up.
    const QString kwo = nsBestand::zonderExtensie(pad) + QStringLiteral(".kwo");
    if (pad.isEmpty()) {
    } else if (nsBestandssysteem::bestaatBestand(pad)) {
        if (!vraagStandaardNee(pad + v(" bestaat al.") + QStringLiteral("\r\n\r\n") + v("Wilt u het vervangen?")))
            return false;
        // Only after Ja, so a refusal leaves the file as it was. Nothing is overwritten here.
        nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    } else if (nsBestandssysteem::bestaatBestand(kwo)) {
        if (!vraagStandaardNee(kwo + v(" bestaat al en wordt overschreven door ") + pad + QStringLiteral(". ") +
                               QStringLiteral("\r\n\r\n") + v("Wilt u doorgaan?")))
            return false;
    }
    // Reached only when no check refused; until here these fields keep what the caller put in
    // them.
    uit.stamboombestand = pad;
    uit.materiaalmap = materiaal;
    // The path of an unticked row is handed back too, but does not count as chosen.
    uit.materiaalGekozen = !materiaal.isEmpty() && invoer.materiaalAangevinkt;
    uit.stamboomGekozen = !pad.isEmpty() && invoer.stamboomAangevinkt;
    return true;
}

// The notes import: check the file, unpack it apart, take over its two notes files.
#include "windows/nsAantekeningImport.h"

#include "database/ClsDatabase.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "storage/nsZusterbestanden.h"

#include <QDir>
#include <QtEndian>
#include <array>

namespace nsAantekeningImport {
namespace {

// Replaces the two notes files of the open tree with those taken out of another family-tree file.
// importeer checks the header, unpacks the container into a working folder and hands both database
// objects to neemOver, which makes checked copies beside the targets before it swaps anything in.
// Once unpacking has been tried, the working folder is removed on success and on failure alike.
// maakPad and controleer deal with the typed path beforehand and touch no tree.
constexpr quint32 normaal = 0x80;
const QString tekstenAchtervoegsel = QStringLiteral("_aa.kwl");
const QString boomAchtervoegsel = QStringLiteral("_at.kwl");

// Removes the other tree's working folder with everything in it.
void ruimOp(const QString &werkmap) {
    nsBestand::verwijderMapInhoud(werkmap, false);
}

// A copy of the file beside the target, normal, of the source's length; false (nothing left
// behind) when any of that fails.
bool kopieerNaast(const QString &bron, const QString &doel) {
    const QString kopie = nsZusterbestanden::tijdelijkeKopie(doel);
    // A copy left by an earlier run may be read-only, and Windows refuses to delete such a file,
    // so its attributes are reset first. The results are ignored because usually no such copy
    // exists.
    nsBestandssysteem::zetAttributen(kopie, normaal);
    nsBestandssysteem::verwijder(kopie);
    // The chain stops at the first step that fails. The lengths are compared last, so a copy that
    // was cut short counts as a failure even when the copying itself reported success.
    const bool gelukt = nsBestandssysteem::kopieer(bron, kopie, true) &&
                        nsBestandssysteem::zetAttributen(kopie, normaal) &&
                        nsBestandssysteem::huidig().info(kopie).grootte == nsBestandssysteem::huidig().info(bron).grootte;
    if (!gelukt)
        nsBestandssysteem::verwijder(kopie);
    return gelukt;
}

// Both files in place of the open tree's, or neither: the copies are made and checked first.
bool neemOver(ClsDatabase &open, const ClsDatabase &ander) {
    const QString teksten = open.basispad + tekstenAchtervoegsel;
    const QString boom = open.basispad + boomAchtervoegsel;
    if (!kopieerNaast(ander.basispad + tekstenAchtervoegsel, teksten))
        return false;
    if (!kopieerNaast(ander.basispad + boomAchtervoegsel, boom)) {
        // The first copy already exists at this point and has to go too. The open tree's own files
        // are still untouched.
        nsBestandssysteem::verwijder(nsZusterbestanden::tijdelijkeKopie(teksten));
        return false;
    }
    // The texts file must be closed before another file takes its place; both the normal path and
    // the catch block initialise it again.
    open.aantekeningen.sluit();
    try {
        nsZusterbestanden::wisselIn(teksten, open.aantekeningen.alias);
        nsZusterbestanden::wisselIn(boom, open.aantekeningNodes.alias);
    } catch (const EKwendelFout &) {
        open.aantekeningen.initialiseer(teksten);
        nsBestandssysteem::verwijder(nsZusterbestanden::tijdelijkeKopie(boom));
        return false;
    }
    open.aantekeningen.initialiseer(teksten);
    open.aantekeningNodes.initialiseer(boom);
    // The content changed through a file swap and not through an edit, so the changed mark is set
    // by hand.
    open.aantekeningen.zetDirty(true);
    return true;
}

} // namespace

QString maakPad(const QString &getypt) {
    const QString pad = nsBestand::volledigPad(getypt.trimmed());
    const int schuin = pad.lastIndexOf(u'/');
    const int punt = pad.lastIndexOf(u'.');
    // A dot counts only behind the last '/': "C:/a.b/boom" has no extension and becomes
    // "C:/a.b/boom.kwst", while "C:/a/boom.old" becomes "C:/a/boom.kwst". Without a dot punt is -1
    // and the path is kept whole.
    const QString zonder = punt > schuin ? pad.left(punt) : pad;
    return zonder + QStringLiteral(".kwst");
}

QString controleer(const QString &pad) {
    // Tested before existence, so that a missing or malformed name gets its own message.
    if (!nsBestand::isGeldigeBestandsnaam(pad))
        return QStringLiteral("Bestandsnaam ontbreekt of is onjuist");
    if (!nsBestandssysteem::bestaatBestand(pad))
        return QStringLiteral("Bestand bestaat niet");
    return {};
}

bool isStamboombestand(const QString &pad) {
    const auto stroom = nsBestandssysteem::openStroom(pad, eToegang::Lezen, eDelen::Lezers);
    std::array<uchar, kopgrootte> kop{};
    const qint64 gelezen = stroom->lees(kop.data(), kopgrootte);
    if (gelezen < kopgrootte)
        return false;
    const quint32 kenmerk = qFromLittleEndian<quint32>(kop.data());
    // Both bounds are included, so a first word of exactly 0xBE7C4800 still passes.
    return kenmerk >= laagsteKenmerk && kenmerk <= hoogsteKenmerk;
}

bool importeer(ClsDatabase &open, const QString &pad) {
    if (!isStamboombestand(pad)) {
        toonFout(QStringLiteral("De aantekeningen kunnen niet worden overgenomen."));
        return false;
    }
    ClsDatabase ander(pad, 1);
    // mkdir also returns false when the folder already exists. That case leaves without ruimOp, so
    // a folder this call did not make is never emptied.
    if (!QDir().mkdir(ander.werkmap)) {
        toonFout(QStringLiteral("De stamboom kan niet worden geopend. Controleer of de schijf vol is, of dat er "
                                "niet op de schijf geschreven mag worden."));
        return false;
    }
    const quint32 attributen = nsBestandssysteem::leesAttributen(pad);
    nsBestandssysteem::zetAttributen(pad, normaal);
    const bool uitgepakt = nsBestand::pakStamboomUit(&ander, ander.werkmap, ander.stamboomnaam, pad);
    // The attributes go back before the result is looked at, so the source file gets them back
    // whether or not unpacking worked.
    nsBestandssysteem::zetAttributen(pad, attributen);
    if (!uitgepakt) {
        toonFout(QStringLiteral("De stamboom kan niet worden geopend."));
        ruimOp(ander.werkmap);
        return false;
    }
    const bool overgenomen = neemOver(open, ander);
    // Only now may the folder go, since neemOver copies from the unpacked files.
    ruimOp(ander.werkmap);
    if (!overgenomen)
        toonFout(QStringLiteral("De aantekeningen kunnen niet worden overgenomen."));
    return overgenomen;
}

} // namespace nsAantekeningImport

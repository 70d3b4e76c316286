// Saving under another name: the target's checks, the space rule, and the whole-tree and selection roads.
#include "database/nsBewaarAls.h"

#include "database/ClsDatabase.h"
#include "database/nsBewaarSelectie.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"

namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

const QString LF = QStringLiteral("\r\n");
constexpr qint64 minimum = 5 * 1024 * 1024;

// The target is refused before anything is written: the open tree's own file (saving there is the
// normal save), a tree another session has open (its working
// folder would be deleted under it), or a path the open road would refuse afterwards.
bool isToegestaan(const ClsDatabase &open, const QString &pad) {
    if (pad == open.stamboompad) {
        toonFout(pad + v(" is momenteel geopend en kan niet overschreven worden."));
        return false;
    }
    if (nsBestand::isStamboomGeopend(pad)) {
        toonFout(nsBestand::eldersGeopendMelding(pad));
        return false;
    }
    if (!nsBestand::isPadKortGenoeg(pad)) {
        toonFout(v("Padnaam is te lang") + QStringLiteral(": ") + pad);
        return false;
    }
    return true;
}

// Room for the copy, and for opening it from there afterwards (asked).
bool isGenoegRuimte(const ClsDatabase &open, const QString &pad) {
    const qint64 grootte = nsBestand::bestandsgrootte(open.stamboompad);
    const qint64 vrij = nsBestand::vrijeSchijfruimte(pad);
    const float nodig = float(qMax(2 * grootte, minimum));
    const QString megabytes = QString::number(double(nodig / 1048576.0f), 'f', 0);
    if (vrij != -1 && vrij < grootte) {
        toonFout(v("Er is onvoldoende ruimte om de stamboom te bewaren.") +
                 v(" Maak ruimte op de schijf of bewaar de stamboom op een schijf met minimaal ") + megabytes +
                 v(" Mb beschikbare ruimte."));
        return false;
    }
    if (vrij < minimum || 2 * grootte > vrij) {
        const QString tekst =
            v("Er is voldoende ruimte om de stamboom te bewaren, maar er is onvoldoende ruimte om de stamboom vanaf deze schijf te openen.") +
            LF + v("Om het bestand te kunnen openen moet er namelijk minimaal ") + megabytes +
            v(" Mb beschikbare ruimte zijn.") + LF + v("Het bestand toch bewaren?");
        return vraag(tekst) != nsAntwoord::Nee;
    }
    return true;
}

void verwijderOudeKwo(const QString &pad) {
    const QString kwo = nsBestand::zonderExtensie(pad) + QStringLiteral(".kwo");
    if (nsBestandssysteem::bestaatBestand(kwo)) {
        nsBestand::zetAttributen(kwo, FILE_ATTRIBUTE_NORMAL);
        nsBestand::verwijderBestand(kwo);
    }
}
} // namespace

QString nsBewaarAls::doelpad(const QString &pad) {
    return pad.endsWith(QStringLiteral(".kwst")) ? pad : pad + QStringLiteral(".kwst");
}

QString nsBewaarAls::bewaarAls(ClsDatabase &open, const QString &invoer, const QString &materiaalmap,
                               const std::vector<ClsPersoon> &selectie, bool alleenSelectie) {
    if (invoer.endsWith(QStringLiteral(".sqlite3")))
        return {};
    const QString pad = doelpad(invoer);
    if (!isToegestaan(open, pad) || !isGenoegRuimte(open, pad))
        return {};
    if (alleenSelectie) {
        if (nsBewaarSelectie::bewaarSelectieInNieuwBestand(open, pad, materiaalmap, selectie) == 1)
            verwijderOudeKwo(pad);
        return {};
    }
    bool gepakt = false;
    try {
        nsEigenschappen::bewaar(open.basispad + QStringLiteral(".ini"));
        gepakt = open.pakInNaar(pad);
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
    if (!gepakt) {
        toonFout(v("Bestand is niet onder een andere naam bewaard. Controleer of de schijf vol is, of dat er niet op de schijf geschreven mag worden."));
        return {};
    }
    // An earlier tree of this name must not look like the remains of a crash when the new file opens.
    const QString werkmap = nsBestand::werkmap(pad);
    if (nsBestandssysteem::bestaatMap(werkmap)) {
        nsBestand::zetAttributenRecursief(werkmap, FILE_ATTRIBUTE_NORMAL);
        nsBestandssysteem::verwijderRecursief(werkmap);
    }
    verwijderOudeKwo(pad);
    open.zetGewijzigd(0);
    return pad;
}

// Opening a tree: classifying its file, the edition questions, reusing a working folder that a crash
// left, the free-space rule, unpacking, the lock, and opening the working folder with one retry.
#include "database/ClsDatabase.h"
#include "database/nsWerkmap.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVensterindeling.h"

#include <cmath>

namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

const QString LF = QStringLiteral("\r\n");

// The questions of step 5 by classification bit: the remark on the file and the risk.
struct Editievraag {
    quint32 bit;
    const char *opmerking;
    const char *gevolg;
};
constexpr Editievraag editievragen[] = {
    {nsKopregel::eersteKeerTestversie, "is niet gemarkeerd als testbestand.",
     "Als u dit bestand in de testversie opent kan dit tot gegevensverlies leiden."},
    {nsKopregel::eersteKeerRc, "is niet gemarkeerd als RC-bestand.",
     "Als u dit bestand in de RC-versie opent kan dit tot gegevensverlies leiden."},
    {nsKopregel::eersteKeerRelease, "is gemarkeerd als testbestand.",
     "Mogelijk is er sprake van gegevensverlies."},
};

bool stelEditievragen(quint32 classificatie, const QString &pad) {
    for (const Editievraag &e : editievragen) {
        if (!(classificatie & e.bit))
            continue;
        const QString tekst = v("LET OP!") + LF + LF + v("Het bestand") + u' ' + pad + u' ' + v(e.opmerking) +
                              u' ' + v(e.gevolg) + LF + LF + v("Wilt u het bestand toch openen?");
        if (vraag(tekst) == nsAntwoord::Nee)
            return false;
    }
    return true;
}

void meldNietExclusief() {
    toonFout(v("Het bestand kan niet exclusief geopend worden. Start daarom geen tweede Kwendel-sessie"));
}

// Too little room to unpack: at least 5 MiB, and twice the tree file.
bool isGenoegRuimte(const QString &stamboompad, const QString &stamboommap) {
    constexpr qint64 minimum = 5 * 1024 * 1024;
    const qint64 grootte = nsBestand::bestandsgrootte(stamboompad);
    const qint64 vrij = nsBestand::vrijeSchijfruimte(stamboommap);
    if (vrij == -1 || (vrij >= minimum && 2 * grootte <= vrij))
        return true;
    const qint64 nodig = qMax(2 * grootte, minimum);
    toonFout(v("Er is onvoldoende ruimte om stamboom ") + stamboompad + v(" te openen.") + LF +
             v("Maak ruimte op de schijf of verplaats de stamboom naar een schijf met minimaal ") +
             QString::number(std::llround(double(nodig) / 1048576.0)) + v(" Mb beschikbare ruimte."));
    return false;
}

void meldUitpakfout() {
    toonFout(v("De stamboom kan niet worden geopend. Dit kan één van de volgende oorzaken hebben:") + LF +
             LF + v("1. Het stamboombestand is beschadigd, of") + LF +
             v("2. Er is te weinig vrije ruimte op de schijf beschikbaar, of") + LF +
             v("3. Er mag niet naar de schijf geschreven worden.") + LF +
             v("4. De padnaam van één of meer uitgepakte bestanden is te lang."));
}
} // namespace

bool ClsDatabase::openStamboom(bool vragen) {
    // Whatever way a failed open leaves, raised failures included, it holds no lock afterwards.
    struct Slotbewaking {
        ClsDatabase &db;
        ~Slotbewaking() {
            if (!db.isOpen)
                db.slot.reset();
        }
    } bewaking{*this};
    kopregelClassificatie = leesKopregel(stamboompad);
    if (kopregelClassificatie & nsKopregel::nieuwereVersie) {
        toonFout(
            v("Dit bestand is gemaakt door een nieuwere versie van Kwendel. Download de nieuwste versie van "
              "Kwendel van ") +
            nsWebadressen::site);
        return false;
    }
    if (kopregelClassificatie & nsKopregel::teKortOfGeenStamboom) {
        toonInformatie(
            v("Dit bestand wordt niet herkend als een Kwendel-bestand. Zet een recente veiligheidskopie "
              "terug."));
        return false;
    }
    if (kopregelClassificatie & nsKopregel::nietConverteerbaar) {
        toonInformatie(
            v("Dit bestand is gemaakt in een eerdere versie en kan niet automatisch worden geconverteerd. "
              "Gebruik GEDCOM-import of converteer de stamboom via versie 7.2 (te vinden op ") +
            nsWebadressen::site + u')');
        return false;
    }
    // Another program has this tree open: its working folder is its own, and nothing here may
    // reuse, mark or delete it.
    if (nsBestand::isStamboomGeopend(stamboompad)) {
        meldNietExclusief();
        return false;
    }
    if (vragen && !stelEditievragen(kopregelClassificatie, stamboompad))
        return false;
    if (kopregelClassificatie & nsKopregel::ouderFormaat) {
        if (!converteerNaar8 || !converteerNaar8(stamboompad))
            return false;
    }

    // A working folder that is a link is none of ours: only the link goes, and the tree is unpacked
    // into a real folder.
    if (nsBestand::isLink(werkmap)) {
        TFrmLog::Log(QStringLiteral("Verwijder koppeling in plaats van werkmap ") + werkmap);
        nsBestand::verwijderBestand(werkmap);
    }
    if (nsBestand::bestaatMap(werkmap) && !nsBestand::isLink(werkmap)) {
        // The lock first: from here on no other program can take the folder over or delete it.
        if (!nsWerkmap::neemSlot(*this)) {
            meldNietExclusief();
            return false;
        }
        // A save that was swapping its members in is finished first: the folder then holds that
        // save whole, never part of it beside the one before.
        if (nsWerkmap::leesMerk(*this) == nsWerkmap::eWerkmapMerk::Bewaren && !nsWerkmap::maakBewaringAf(*this)) {
            toonFout(v("De stamboom kan niet worden geopend. Controleer of de schijf vol is, of dat er niet op de "
                       "schijf geschreven mag worden."));
            return false;
        }
        // An unpacking that did not finish, or a folder without any member file (what a killed
        // creation or close leaves), holds no work of a session: it is unpacked afresh.
        if (nsWerkmap::leesMerk(*this) != nsWerkmap::eWerkmapMerk::Geen ||
            nsWerkmap::isZonderDeelbestanden(werkmap, stamboomnaam)) {
            TFrmLog::Log(QStringLiteral("Verwijder onvolledige werkmap ") + werkmap);
            nsWerkmap::verwijder(*this);
        } else if (herstelWerkmap(werkmap)) {
            const bool open = openWerkmap();
            if (open) {
                // What the folder holds was never saved: closing must ask, and a next crash must
                // find the folder marked as changed still.
                zetGewijzigd(alleenLezenModus ? 0 : 1);
                if (!alleenLezenModus) {
                    nsWerkmap::markeerGewijzigd(*this);
                    // A crash may have stopped a record operation halfway; what cannot be mended
                    // now is left for the file restore.
                    try {
                        herstelHalveBewerkingen();
                    } catch (const EKwendelFout &fout) {
                        TFrmLog::Log(QStringLiteral("Herstel na onderbreking: [FOUT] ") + fout.bericht());
                    }
                }
            }
            return open;
        }
    }

    if (!isGenoegRuimte(stamboompad, stamboommap))
        return false;
    // One level: the tree's folder exists. A folder that could not be removed, or that another
    // program has made meanwhile, is not taken over.
    if (nsBestandssysteem::bestaat(werkmap) || nsBestand::isLink(werkmap) ||
        !nsBestandssysteem::maakMap(werkmap)) {
        // A real folder here now is another program's, opening or closing the tree.
        if (nsBestand::isStamboomGeopend(stamboompad) ||
            (nsBestand::bestaatMap(werkmap) && !nsBestand::isLink(werkmap)))
            meldNietExclusief();
        else
            toonFout(
                v("De stamboom kan niet worden geopend. Controleer of de schijf vol is, of dat er niet op de "
                  "schijf geschreven mag worden."));
        return false;
    }
    if (!nsWerkmap::neemSlot(*this)) {
        meldNietExclusief();
        return false;
    }
    nsBestand::zetAttributen(werkmap, FILE_ATTRIBUTE_HIDDEN);
    bool uitgepakt = false;
    try {
        using nsWerkmap::eWerkmapMerk;
        uitgepakt = nsWerkmap::zetMerk(*this, eWerkmapMerk::Uitpakken) &&
                    nsBestand::pakStamboomUit(this, werkmap, stamboomnaam, stamboompad) &&
                    nsWerkmap::zetMerk(*this, eWerkmapMerk::Geen);
    } catch (const EKwendelFout &fout) {
        // A container that ends inside an entry (bytes too many or too few) is damaged like any
        // other malformed one: the user gets the causes, not the reader's bare word.
        if (fout.soort() != eFoutsoort::Beschadigd) {
            nsWerkmap::verwijder(*this);
            throw;
        }
        TFrmLog::Log(QStringLiteral("Stamboombestand openen: [FOUT] ") + fout.bericht() + QStringLiteral(": ") +
                     stamboompad + QStringLiteral(" eindigt midden in een ingang"));
    } catch (...) {
        nsWerkmap::verwijder(*this);
        throw;
    }
    if (uitgepakt)
        return openWerkmap();
    meldUitpakfout();
    nsWerkmap::verwijder(*this);
    return false;
}

bool ClsDatabase::herstelWerkmap(const QString &map) {
    bool kopieen = false;
    if (nsWerkmap::zijnDeelbestandenAanwezig(map, stamboomnaam, kopieen)) {
        // A copy beside a member file is a save that a crash interrupted: unsaved work as well.
        if (kopieen || heeftGewijzigdeBestanden(map, false) || nsWerkmap::isInGebruikBehalveSlot(map)) {
            // Unsaved work: the header comes from the container, the member files from the folder.
            nsWerkmap::leesKopregelUitContainer(*this);
            return true;
        }
        nsWerkmap::verwijder(*this);
        return false;
    }
    QString stamboomfolder = stamboommap;
    if (stamboomfolder.size() > 1 && stamboomfolder.endsWith(u'/'))
        stamboomfolder.chop(1);
    toonInformatie(
        v("Kwendel is de vorige keer niet goed afgesloten. De gegevens die u de laatste keer in stamboom ") +
        stamboomfolder +
        v(" hebt aangebracht zijn mogelijk niet allemaal goed opgeslagen. Kwendel gaat nu verder met de "
          "laatst bewaarde stamboom. Het kan zijn dat u uw laatste wijzigingen opnieuw in deze stamboom "
          "moet aanbrengen."));
    nsWerkmap::verwijder(*this);
    return false;
}

bool ClsDatabase::heeftGewijzigdeBestanden(const QString &map, bool submappen) {
    const QString &m = map;
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(m)) {
        const QString pad = m + u'/' + item.naam;
        if (item.info.isMap && submappen) {
            if (heeftGewijzigdeBestanden(pad, true))
                return true;
            continue;
        }
        if (nsWerkmap::isGewijzigd(pad))
            return true;
    }
    return false;
}

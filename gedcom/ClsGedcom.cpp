// The reader's life: construction, parameters, abort, the thread body with its failure rules, and
// the release of the working data.
#include "gedcom/ClsGedcom.h"

#include "gedcom/nsGedcomTekst.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/KleineFuncties.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "platform/nsThreadId.h"

#include <new>

using nsGedcomTekst::vertaal;

namespace {
// A relation id that the open tree holds neither in its relations nor in its links.
quint32 trekUitBoom() {
    ClsDatabase *db = actieveDatabase.load();
    return db ? db->nieuwRelatieId() : nieuwVolgnummer();
}

// The privacy mode of the calling thread set to 2 for the import, and put back afterwards (the
// import may run on a caller's own thread).
class ClsPrivacyVoorImport {
public:
    ClsPrivacyVoorImport() : m_thread(nsThreadId::huidige()) {
        auto &modi = nsKwendel::privacyModusPerThread;
        m_had = modi.bevat(m_thread);
        m_oud = m_had ? modi.modus(m_thread) : 0;
        modi.zetModus(m_thread, 2);
    }
    ~ClsPrivacyVoorImport() {
        auto &modi = nsKwendel::privacyModusPerThread;
        if (m_had)
            modi.zetModus(m_thread, m_oud);
        else
            modi.verwijder(m_thread);
    }

private:
    quint32 m_thread;
    bool m_had = false;
    qint32 m_oud = 0;
};
} // namespace

ClsGedcom::ClsGedcom(FnVoortgang opVoortgang, FnMelding opMelding, FnFase opFase)
    : OnVoortgang(std::move(opVoortgang)), OnMelding(std::move(opMelding)), OnFase(std::move(opFase)),
      trekRelatieId(trekUitBoom) {
    setNaam(QStringLiteral("GEDCOM-import"));
}

ClsGedcom::~ClsGedcom() {
    // Execute works on this object's fields: it must have ended before they go.
    if (!Suspended() && !Finished()) {
        Terminate();
        WaitFor();
    }
    // A text handed over is freed by Execute; this covers a thread that never ran.
    if (eigenaarTekst == 1 && tekst)
        nsGeheugen::geefVrij(tekst);
}

void ClsGedcom::zetParameters(char16_t *t, quint32 n, qint32 code, qint32 eigenaar) {
    tekst = t;
    lengte = n;
    codering = code;
    eigenaarTekst = eigenaar;
}

void ClsGedcom::afbreken() {
    afgebroken = true;
    Terminate();
    if (Suspended())
        Start();
    WaitFor();
}

ClsDatabase *ClsGedcom::database() const {
    return actieveDatabase.load();
}

void ClsGedcom::Execute() {
    ClsDatabase *db = database();
    if (!db)
        return;
    ClsPrivacyVoorImport privacy;
    // The facts' joins are put in order once, also when the run stops on a failure.
    struct Verzamelen {
        ClsDatabase &db;
        explicit Verzamelen(ClsDatabase &d) : db(d) { db.beginVerzamelen(); }
        ~Verzamelen() {
            try {
                db.eindVerzamelen();
            } catch (...) {
                // A failing merge already stopped the run; the tree is put back or discarded.
            }
        }
    } verzamelen(*db);
    m_sindsVerzenden.start();
    regelInBehandeling = 0;
    try {
        meld(vertaal("Initialiseer GEDCOM-import"), 0);
        // Above what the entries of a damaged tree still name, as for any new person.
        volgendPersoonsnummer = db->nieuwPersoonId();
        verwerkKarakterset();
        controleerStructuur();
        if (Terminated())
            afgebroken = true;
        else
            verdichtTekst();
        verwerkRecords();
        if (Terminated())
            afgebroken = true;
    } catch (...) {
        // Every failure stops the import as a failure, whatever raised it, and names its line.
        QString bericht;
        try {
            throw;
        } catch (const EKwendelFout &fout) {
            bericht = fout.bericht();
        } catch (const std::bad_alloc &) {
            bericht = QStringLiteral("Onvoldoende geheugen");
        } catch (...) {
            bericht = vertaal("Onverwachte fout bij het importeren");
        }
        afgebroken = true;
        meld(bericht, 1);
        meld(vertaal("Het importeren van de GEDCOM is gestopt op regel ") +
                 QString::number(regelInBehandeling),
             1);
    }
    meldVoortgang(0, 0);
    geefWerkgegevensVrij();
    if (eigenaarTekst == 1 && tekst) {
        nsGeheugen::geefVrij(tekst);
        lengte = 0;
    }
    verzendMeldingen(true);
}

void ClsGedcom::geefWerkgegevensVrij() {
    std::vector<ClsGedcomLine>().swap(regels);
    std::vector<std::pair<quint32, quint32>>().swap(m_regelnummers);
    std::vector<std::pair<quint32, quint32>>().swap(m_diepeNiveaus);
    std::vector<qint32>().swap(familieRegels);
    std::vector<qint32>().swap(persoonRegels);
    std::vector<quint32>().swap(familienummers);
    std::vector<quint32>().swap(persoonsnummers);
    std::vector<ClsKoppelingRecord>().swap(nieuweKoppelingen);
    verwijzingen.clear();
    gemeldeTags.clear();
    gemeldeVerwijzingen.clear();
    std::vector<bool>().swap(gelezenRecords);
    getrokkenRelatieIds.clear();
    m_gemeldeDubbelen.clear();
    huidigeRegel = ClsGedcomHuidigeRegel();
    aantalPersonen = aantalFamilies = aantalNotities = aantalBronnen = aantalMateriaal = 0;
    inKopRecord = false;
    aantalKoppelingen = aantalHusbRegels = aantalWifeRegels = aantalChilRegels = 0;
    leespositie = 0;
    leesregel = 1;
    headRegel = huidigeRegelIndex = volgendeRegelIndex = 0;
    naamOmzetten = voorvoegselApart = true;
    onbekendNaarNotitie = importeerInstellingen = false;
    eindeTekst = regeleinde = true;
}

quint32 ClsGedcom::nieuwRelatieIdVoorBestand() {
    // The tree knows only the ids it holds, not the ones drawn earlier for this file.
    for (int poging = 0; poging < 1000; ++poging) {
        const quint32 id = trekRelatieId();
        if (getrokkenRelatieIds.insert(id).second)
            return id;
    }
    throw EKwendelFout(vertaal("Geen nieuw relatienummer te vinden"));
}

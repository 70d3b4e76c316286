// The processing pass: HEAD, then every FAM record, the collected links into the index, then every
// INDI record, each through the handler of its first line.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"

#include <span>

using nsGedcomTekst::vertaal;

void ClsGedcom::verwerkRecords() {
    const QString fase = vertaal("GEDCOM-bestand verwerken");
    meld(fase, 0);
    meldFase(fase);
    if (regels.empty()) {
        // Nothing could be read: the import has failed, whatever the owner does with the tree.
        meld(vertaal("Kan GEDCOM-bestand niet verwerken"), 1);
        afgebroken = true;
        return;
    }
    const qint32 totaal = aantalFamilies + aantalPersonen;
    bool resultaat = false;

    volgendeRegelIndex = headRegel;
    if (regels[size_t(headRegel)].tagcode != nsGedcomTag::Head || !volgendeRegel())
        meld(vertaal("GEDCOM-bestand heeft geen HEADER record"), 1);
    else
        roepHandlerAan(huidigeRegel.handler, ClsGedcomDoel::geen(), 0, resultaat);

    for (size_t i = 0; i < familieRegels.size(); ++i) {
        if (Terminated())
            break;
        volgendeRegelIndex = familieRegels[i];
        if (!volgendeRegel())
            break;
        roepHandlerAan(huidigeRegel.handler, ClsGedcomDoel::geen(), 0, resultaat);
        if (i % 100 == 0)
            meldVoortgang(totaal, qint32(i));
    }
    if (Terminated())
        return;

    if (ClsDatabase *db = database(); db && !nieuweKoppelingen.empty())
        db->koppelingen.voegRecordsToe(std::span<const ClsKoppelingRecord>(nieuweKoppelingen));
    // The index holds them now; kept here as well they would stay twice in memory all through the
    // persons.
    std::vector<ClsKoppelingRecord>().swap(nieuweKoppelingen);

    for (size_t i = 0; i < persoonRegels.size(); ++i) {
        if (Terminated())
            break;
        volgendeRegelIndex = persoonRegels[i];
        if (!volgendeRegel())
            break;
        roepHandlerAan(huidigeRegel.handler, ClsGedcomDoel::geen(), 0, resultaat);
        if (i % 100 == 0)
            meldVoortgang(totaal, aantalFamilies + qint32(i));
    }
    if (Terminated())
        return;
    meldOngelezenRecords();
    meld(vertaal("GEDCOM-bestand verwerken gereed"), 0);
}

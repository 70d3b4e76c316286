// Following a pointer to the record it names, with the record's result kept in its entry; the
// small walking and storing helpers the handlers share.
#include "gedcom/ClsGedcom.h"

#include "gedcom/nsGedcomTekst.h"

#include <utility>

using nsGedcomTekst::vertaal;

const ClsGedcomXreference *ClsGedcom::recordVan(QStringView sleutel, qint32 soortcode) {
    const ClsGedcomXreference *plek = verwijzingen.find(sleutel);
    // A pointer that no record of its kind registered would read some other line as the record.
    return plek && plek->regelIndex >= 0 && size_t(plek->regelIndex) < regels.size() &&
                   regels[size_t(plek->regelIndex)].tagcode == soortcode
               ? plek
               : nullptr;
}

bool ClsGedcom::leesRecord(qint32 soortcode, const std::function<void()> &lees) {
    const ClsGedcomXreference *plek = recordVan(huidigeRegel.pointer, soortcode);
    if (!plek) {
        if (gemeldeVerwijzingen.insert(huidigeRegel.pointer.toString()).second)
            meld(vertaal("Onbekende verwijzing ") + huidigeRegel.pointer.toString() + vertaal(" op regel ") +
                     QString::number(huidigeRegel.regelnummer),
                 1);
        return false;
    }
    const qint32 recordRegel = plek->regelIndex;
    // The caller's line and position come back after the record, whatever its walk fetched.
    const ClsGedcomHuidigeRegel regel = huidigeRegel;
    const qint32 index = huidigeRegelIndex;
    const qint32 volgende = volgendeRegelIndex;
    volgendeRegelIndex = recordRegel;
    const quint32 vorigeVerwijzingsregel = std::exchange(verwijzingsregel, regel.regelnummer);
    if (volgendeRegel()) {
        if (gelezenRecords.size() < regels.size())
            gelezenRecords.resize(regels.size());
        gelezenRecords[size_t(recordRegel)] = true;
        lees();
    }
    verwijzingsregel = vorigeVerwijzingsregel;
    huidigeRegel = regel;
    huidigeRegelIndex = index;
    volgendeRegelIndex = volgende;
    regelInBehandeling = huidigeRegel.regelnummer;
    return true;
}

quint32 ClsGedcom::volgVerwijzing(qint32 soortcode, bool altijdLezen, const std::function<quint32()> &lees) {
    const QString sleutel = huidigeRegel.pointer.toString();
    if (const ClsGedcomXreference *plek = recordVan(sleutel, soortcode); plek && !altijdLezen && plek->nummer != 0)
        return plek->nummer;
    // The record's walk may add entries (pointers it names but no record declares), which moves
    // them: the entry is looked up again for its result.
    if (!leesRecord(soortcode, [&] {
            const quint32 nummer = lees();
            verwijzingen.find(sleutel)->nummer = nummer;
        }))
        return 0;
    return verwijzingen.find(sleutel)->nummer;
}

bool ClsGedcom::volgendOnderdeel(quint32 niveau) {
    if (volgendeRegelIndex < 0 || size_t(volgendeRegelIndex) >= regels.size() ||
        this->niveau(size_t(volgendeRegelIndex)) <= niveau)
        return false;
    return volgendeRegel();
}

bool ClsGedcom::volgendOnderdeel(quint32 niveau, ClsPersoon &persoon, qint32 &code) {
    return volgendOnderdeel(niveau, ClsGedcomDoel::van(persoon), code);
}

bool ClsGedcom::volgendOnderdeel(quint32 niveau, ClsGedcomDoel doel, qint32 &code) {
    while (volgendOnderdeel(niveau)) {
        bool resultaat = false;
        switch (roepHandlerAan(huidigeRegel.handler, doel, 0, resultaat)) {
        case eGedcomAanroep::Uitgevoerd:
            continue;
        case eGedcomAanroep::AnderDoel:
            code = 0;
            return true;
        case eGedcomAanroep::GeenHandler:
            code = huidigeRegel.tagcode;
            return true;
        }
    }
    return false;
}

quint32 ClsGedcom::bewaar(ClsBestandMetTekstrecords &tabel, const QString &tekst) {
    return tekst.isEmpty() ? 0 : tabel.bewaarTekstrecord(0, tekst, true);
}

void ClsGedcom::zetSorteerAls(ClsBestandMetTekstrecords &tabel, quint32 id, const QString &als) {
    if (const quint32 alsId = bewaar(tabel, als); id && alsId)
        tabel.zetSorteerAls(id, alsId, true);
}

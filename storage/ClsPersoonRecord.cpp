// The person record's bytes, its copy and its comparison.
#include "storage/ClsPersoonRecord.h"

#include <QtEndian>
#include <array>
#include <cstring>

namespace {
// The value is 8, a bit of the lowest flag byte, so masking byte 33 of the stored form is enough
// for persoonRecordsGelijk to leave it out.
constexpr quint32 bit3 = 1u << quint8(ePersoonVlag::Ongebruikt3);

void zet32(quint8 *p, quint32 w) {
    qToLittleEndian<quint32>(w, p);
}
quint32 lees32(const quint8 *p) {
    return qFromLittleEndian<quint32>(p);
}
} // namespace

ClsPersoonRecord &ClsPersoonRecord::operator=(const ClsPersoonRecord &ander) {
    // Must be taken before the base assignment, which overwrites vlaggen as a whole. With 0x08 in
    // the target and 0x01 in the source the result is 0x09. Assigning a record to itself changes
    // nothing.
    const quint32 eigenBit3 = vlaggen & bit3;
    ClsPersoonVelden::operator=(ander);
    vlaggen = (vlaggen & ~bit3) | eigenBit3;
    return *this;
}

void ClsPersoonRecord::schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
    quint8 *p = doel.data();
    // Clears bytes 22-23, 37-39 and 69-71, which no later line writes. The comparison passes
    // uninitialised arrays, so without this equal records could differ in their padding.
    std::memset(p, 0, opgeslagenGrootte);
    zet32(p, id);
    zet32(p + 4, aanmaakDatum.waarde());
    zet32(p + 8, aanmaakTijd.waarde());
    zet32(p + 12, wijzigDatum.waarde());
    zet32(p + 16, wijzigTijd.waarde());
    p[20] = invoersoort;
    p[21] = lijkbezorging;
    zet32(p + 24, geboorteDatum.waarde());
    zet32(p + 28, overlijdensDatum.waarde());
    p[32] = geslacht;
    zet32(p + 33, vlaggen);
    zet32(p + 40, recordnummer);
    // The cast keeps the bit pattern, so a negative number survives the round trip: -1 is stored
    // as 0xFFFFFFFF and leesVan casts it back to -1.
    zet32(p + 44, quint32(aantalMatches));
    zet32(p + 48, quint32(kleur));
    zet32(p + 52, doopDatum.waarde());
    zet32(p + 56, begrafenisDatum.waarde());
    zet32(p + 60, aangifteGeboorteDatum.waarde());
    zet32(p + 64, aangifteOverlijdenDatum.waarde());
    p[68] = aanvullingen;
    zet32(p + 72, geboorteTijd.waarde());
    // The position in this list is the file layout: code (i = 0) goes to 76, toestemmingNotitie (i
    // = 16) to 140, ending at 144. The list in leesVan must keep the same order.
    const std::array<quint32, 17> teksten = {code,       achternaam,        tussenvoegsel,      voornamen,
                                             roepnaam,   ongebruikt,        geboortePlaats,     doopPlaats,
                                             overlijdensPlaats, begrafenisPlaats, uitzoeken1,    uitzoeken2,
                                             uitzoeken3, notitie,           geboorteNotitie,    overlijdensNotitie,
                                             toestemmingNotitie};
    for (size_t i = 0; i < teksten.size(); ++i)
        zet32(p + 76 + 4 * i, teksten[i]);
}

void ClsPersoonRecord::leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
    const quint8 *p = bron.data();
    id = lees32(p);
    aanmaakDatum = ClsDatum::vanWaarde(lees32(p + 4));
    aanmaakTijd = ClsTijd::vanWaarde(lees32(p + 8));
    wijzigDatum = ClsDatum::vanWaarde(lees32(p + 12));
    wijzigTijd = ClsTijd::vanWaarde(lees32(p + 16));
    invoersoort = p[20];
    lijkbezorging = p[21];
    geboorteDatum = ClsDatum::vanWaarde(lees32(p + 24));
    overlijdensDatum = ClsDatum::vanWaarde(lees32(p + 28));
    geslacht = p[32];
    // Takes the whole word, bit 3 included, unlike a copy: a record that was read has the stored
    // bit, a new copy of it does not.
    vlaggen = lees32(p + 33);
    recordnummer = lees32(p + 40);
    aantalMatches = qint32(lees32(p + 44));
    kleur = qint32(lees32(p + 48));
    doopDatum = ClsDatum::vanWaarde(lees32(p + 52));
    begrafenisDatum = ClsDatum::vanWaarde(lees32(p + 56));
    aangifteGeboorteDatum = ClsDatum::vanWaarde(lees32(p + 60));
    aangifteOverlijdenDatum = ClsDatum::vanWaarde(lees32(p + 64));
    aanvullingen = p[68];
    geboorteTijd = ClsTijd::vanWaarde(lees32(p + 72));
    quint32 *teksten[] = {&code,       &achternaam,        &tussenvoegsel,    &voornamen,
                          &roepnaam,   &ongebruikt,        &geboortePlaats,   &doopPlaats,
                          &overlijdensPlaats, &begrafenisPlaats, &uitzoeken1, &uitzoeken2,
                          &uitzoeken3, &notitie,           &geboorteNotitie,  &overlijdensNotitie,
                          &toestemmingNotitie};
    for (size_t i = 0; i < std::size(teksten); ++i)
        *teksten[i] = lees32(p + 76 + 4 * i);
}

bool persoonRecordsGelijk(const ClsPersoonRecord &a, const ClsPersoonRecord &b) {
    // The stored form holds every field once with zero padding, so equal bytes are equal fields.
    std::array<quint8, ClsPersoonRecord::opgeslagenGrootte> x, y;
    a.schrijfNaar(x);
    b.schrijfNaar(y);
    // Byte 33 holds flags 0-7, because the word is stored low byte first. The mask is 0xF7, so the
    // other flags still count.
    x[33] &= quint8(~bit3);
    y[33] &= quint8(~bit3);
    return x == y;
}

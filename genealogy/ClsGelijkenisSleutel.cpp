// The similarity keys of persons and the numbering of the texts they compare.
#include "genealogy/ClsGelijkenisSleutel.h"

#include "database/ClsDatabase.h"

namespace {
quint32 ofVervanger(quint32 id, quint32 vervanger) {
    return id != 0 ? id : vervanger;
}
// The 15-bit year field of the date, or of its substitute when that field is 0; the era and the
// codes of open years take part as they stand.
int jaarOfVervanger(ClsDatum datum, ClsDatum vervanger) {
    return datum.jaar() != 0 ? datum.jaar() : vervanger.jaar();
}
} // namespace

ClsTekstklassen::ClsTekstklassen(const ClsDatabase &db)
    : m_achternamen{&db.achternamen, {}, {}}, m_voornamen{&db.voornamen, {}, {}}, m_plaatsen{&db.plaatsen, {}, {}} {}

quint32 ClsTekstklassen::klasse(Tabel &t, quint32 id) {
    if (id == 0)
        return 0;
    const auto [plaats, nieuw] = t.perId.try_emplace(id, 0);
    if (!nieuw)
        return plaats->second;
    const QString tekst = t.tabel->geefTekst(id);
    if (tekst.isEmpty())
        return 0;
    const auto gevonden = t.perTekst.constFind(tekst);
    if (gevonden != t.perTekst.cend())
        return plaats->second = *gevonden;
    const quint32 nummer = quint32(t.eersteTeken.size());
    t.perTekst.insert(tekst, nummer);
    t.eersteTeken.push_back(tekst.front().unicode());
    return plaats->second = nummer;
}

ClsGelijkenisSleutel ClsTekstklassen::sleutel(const ClsPersoonRecord &r) {
    ClsGelijkenisSleutel s;
    s.achternaam = klasse(m_achternamen, r.achternaam);
    s.voornamen = klasse(m_voornamen, ofVervanger(r.voornamen, r.roepnaam));
    s.geboorteplaats = klasse(m_plaatsen, ofVervanger(r.geboortePlaats, r.doopPlaats));
    s.overlijdensplaats = klasse(m_plaatsen, ofVervanger(r.overlijdensPlaats, r.begrafenisPlaats));
    s.geboortejaar = jaarOfVervanger(r.geboorteDatum, r.doopDatum);
    s.overlijdensjaar = jaarOfVervanger(r.overlijdensDatum, r.begrafenisDatum);
    s.geslacht = r.geslacht;
    return s;
}

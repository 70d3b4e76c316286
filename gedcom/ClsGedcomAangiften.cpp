// The birth and death registrations that an EVEN line carries, from its TYPE line on.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTagcodes.h"

#include "database/ClsDatabase.h"

namespace T = nsGedcomTag;

namespace {
// Walks the TYPE line and every following line at its level or deeper into the registration's
// date, source, note and media (linked under the event code); its place, for which the record has
// no field, becomes a line of the note that the writer gives back as the registration's PLAC. The
// rest is kept in the note as unsupported data. True when the registration gave a place.
template <typename Record>
bool leesAangifte(ClsGedcom &gedcom, ClsPersoon &persoon, Record &record, quint32 &notitie,
                  qint32 gebeurteniscode, QStringView naam) {
    bool plaats = false;
    const quint32 typeNiveau = gedcom.niveau(size_t(gedcom.volgendeRegelIndex));
    bool type = true; // the first line is the TYPE line that named the registration
    while (size_t(gedcom.volgendeRegelIndex) < gedcom.regels.size() &&
           gedcom.niveau(size_t(gedcom.volgendeRegelIndex)) >= typeNiveau && gedcom.volgendeRegel()) {
        const ClsGedcomHuidigeRegel &regel = gedcom.huidigeRegel;
        if (std::exchange(type, false))
            continue;
        switch (regel.tagcode) {
        case T::Date:
        case T::PrivateDate: {
            ClsDatum datum = ClsDatum::vanWaarde(record.aangifteDatum);
            gedcom.leesGebeurtenisdatum(datum, notitie, naam);
            record.aangifteDatum = datum.waarde();
            break;
        }
        case T::Sour:
            gedcom.leesGebeurtenisbron(record.aangifteBron, notitie, naam);
            break;
        case T::Plac:
            if (const QString lijn = nsGedcomNotitieregels::plaatsregel(naam, regel.waarde.trimmed());
                !regel.waarde.trimmed().isEmpty()) {
                plaats = true;
                if (!gedcom.notitieHeeftRegels(notitie, lijn))
                    notitie = gedcom.voegRegelAchteraanToe(notitie, lijn);
            }
            break;
        case T::Note:
            notitie = gedcom.voegRegelAanNotitieToe(notitie, gedcom.leesNotitie(), QString());
            break;
        case T::Obje:
        case T::PrivateObje:
            gedcom.verwerkGebeurtenisObje(persoon, gebeurteniscode, qint32(persoon.record.id), notitie, T::Even,
                                          u"EVEN");
            break;
        default:
            notitie = gedcom.meldNietOndersteund(T::Even, notitie);
            break;
        }
    }
    return plaats;
}
} // namespace

bool ClsGedcom::verwerkGeboorteaangifte(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsGeboorteRecord geboorte(persoon.record.id);
    db->leesGeboorte(persoon, geboorte);
    leesAangifte(*this, persoon, geboorte, persoon.record.geboorteNotitie, 589,
                 nsGedcomNotitieregels::aangifteGeboorte);
    db->schrijfGeboorte(geboorte);
    return true;
}

bool ClsGedcom::verwerkOverlijdensaangifte(ClsPersoon &persoon, qint32) {
    ClsDatabase *db = database();
    if (!db)
        return slaOnderdelenOver();
    ClsOverlijdenRecord overlijden(persoon.record.id);
    db->leesOverlijden(persoon, overlijden);
    const bool plaats = leesAangifte(*this, persoon, overlijden, persoon.record.overlijdensNotitie, 591,
                                     nsGedcomNotitieregels::aangifteOverlijden);
    // A registered death is a death, as the person window holds it when one of the death's fields
    // is filled in: the export then writes the DEAT that a peer needs to read the person deceased.
    if (overlijden.aangifteDatum != 0 || overlijden.aangifteBron != 0 || plaats)
        persoon.record.zetVlag(ePersoonVlag::Overleden, true);
    db->schrijfOverlijden(overlijden);
    return true;
}

// The GEDCOM writer's INDI record: its head, the name, and birth, baptism, death and disposal.
#include "ClsGedcomExport.h"
#include "nsGedcomNotitieregels.h"
#include "nsTussenvoegsel.h"

#include "database/ClsDatabase.h"
#include "dates/ClsTijd.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>

namespace G = nsInstellingen::PreferencesGedcom;
namespace N = nsGedcomNotitieregels;

namespace {
QString getal(qint64 n) {
    return QString::number(n);
}
} // namespace

// Writes one INDI record from top to bottom, each helper adding its own lines below the "0 @I"
// head. The order counts: a level 2 line belongs to the last level 1 line before it, so no helper
// may leave a heading open for another to fill.
void ClsGedcomExport::schrijfPersoon(ClsPersoon persoon) {
    // A person of the export is judged once, also when others point to it.
    const qint8 besluit = publicatie(persoon.recordId());
    // A decision of 0 leaves the person out and a positive one lets the person in. Only a negative
    // one, not yet decided, asks magPubliceren.
    if (besluit == 0 || (besluit < 0 && !db().magPubliceren(persoon, false)))
        return;
    const ClsPersoonRecord &r = persoon.record;
    // What was known of a note holds for this record only: a caller may change the tree between.
    m_bekendeNotitie = 0;
    // The at-signs delimit the record's pointer here, so the line goes through schrijfRegel. Text
    // from the tree goes through schrijfWaarde, which doubles an at-sign so that it cannot pass
    // for a pointer.
    schrijfRegel(0, u"0 @I"_qs + getal(r.id) + u"@ INDI"_qs);
    schrijfWaarde(1, u"1 RIN "_qs + getal(r.id), true);
    if (G::ExportCode) {
        const QString code = tekst(db().codes, r.code);
        if (!code.isEmpty()) {
            schrijfWaarde(1, u"1 REFN "_qs + code, true);
            schrijfSorteerAls(2, u"_REFN"_qs, db().codes, r.code);
        }
    }
    schrijfNaam(r);
    // The value 2 gives no SEX line at all, 1 gives M, and every other value, 0 included, gives F.
    if (r.geslacht != 2)
        schrijfRegel(1, r.geslacht == 1 ? u"1 SEX M" : u"1 SEX F");
    schrijfGeboorteEnDoop(persoon);
    schrijfOverlijdenEnLijkbezorging(persoon);
    schrijfFeiten(r);
    schrijfPersoonMateriaal(r);
    schrijfVlaggen(r);
    if (G::ExportNotePerson)
        schrijfNotitieverwijzing(1, r.notitie);
    schrijfGetuigen(r);
    schrijfGezinnen(r);
    schrijfAanmaakEnWijziging(r);
}

// Builds NAME as first names, slash, particle and surname, slash: "Jan", "van" and "Dijk" give "1
// NAME Jan/van Dijk/". The parts follow as level 2 lines, so NAME has to be written first in both
// branches.
void ClsGedcomExport::schrijfNaam(const ClsPersoonRecord &r) {
    ClsDatabase &d = db();
    const QString voorvoegsel = tekst(d.tussenvoegsels, r.tussenvoegsel);
    const bool verborgen = r.achternaam == achternaamNietPubliceren;
    // Stays empty for a surname that is not to be published, which also keeps the SURN line
    // further down from being written.
    QString zonderVoorvoegsel;
    if (verborgen) {
        schrijfWaarde(1, u"1 NAME /"_qs + nsInstellingen::PreferencesPrivacy::TextToPublish + u'/', true);
    } else {
        const QString achternaam = tekst(d.achternamen, r.achternaam);
        const QString voornamen = tekst(d.voornamen, r.voornamen);
        QString waarde = voornamen + u'/';
        // A surname that already begins with its particle gets it once.
        const qsizetype binnen = nsTussenvoegsel::lengteAanBegin(achternaam, voorvoegsel);
        // A particle ending in an apostrophe joins the surname directly, others get a blank
        // between: "d'" and "Hondt" give "d'Hondt", "van" and "Dijk" give "van Dijk".
        if (!voorvoegsel.isEmpty() && binnen == 0)
            waarde += voorvoegsel + (voorvoegsel.endsWith(u'\'') ? u""_qs : u" "_qs);
        waarde += achternaam + u'/';
        // With binnen at 0 this is the whole surname; otherwise the part the particle takes up at
        // the start is cut off.
        zonderVoorvoegsel = achternaam.mid(binnen);
        schrijfWaarde(1, u"1 NAME "_qs + waarde, true);
        // schrijfSorteerAls puts "AS" behind the tag it is given, so this line comes out as "2
        // _SURNAS". It writes nothing when private tags are off or the text has no sort-as entry.
        if (!achternaam.isEmpty())
            schrijfSorteerAls(2, u"_SURN"_qs, d.achternamen, r.achternaam);
        if (!voornamen.isEmpty())
            schrijfSorteerAls(2, u"_NAMEFIRS"_qs, d.voornamen, r.voornamen);
    }
    if (!voorvoegsel.isEmpty()) {
        if (G::UseSpfx) {
            schrijfWaarde(2, u"2 SPFX "_qs + voorvoegsel, true);
            schrijfSorteerAls(3, u"_SPFX"_qs, d.tussenvoegsels, r.tussenvoegsel);
            // Beside SPFX the surname without it, so that a reader building the name from its
            // parts does not get the particle twice.
            if (!zonderVoorvoegsel.isEmpty())
                schrijfWaarde(2, u"2 SURN "_qs + zonderVoorvoegsel, true);
        } else if (!verborgen) {
            // Without an SPFX line to stand under, the particle's sort-as text goes directly under
            // NAME, one level higher than in the branch above.
            schrijfSorteerAls(2, u"_NAMEPREF"_qs, d.tussenvoegsels, r.tussenvoegsel);
        }
    }
    // The nickname is an entry of the first names table, so its text and its sort-as entry are
    // both looked up there.
    const QString roepnaam = tekst(d.voornamen, r.roepnaam);
    if (!roepnaam.isEmpty()) {
        schrijfWaarde(2, u"2 NICK "_qs + roepnaam, true);
        schrijfSorteerAls(3, u"_NICK"_qs, d.voornamen, r.roepnaam);
    }
}

// Writes BIRT, the birth registration and CHR, in that order. One note serves all three and is
// pointed to at most once: under BIRT when there is anything of the birth or no baptism, else
// under CHR.
void ClsGedcomExport::schrijfGeboorteEnDoop(const ClsPersoon &p) {
    // Until a pointer is written below, no note is current. With an older value left here, sources
    // written from the same note text would be struck from the lines of that earlier pointer.
    m_huidigeNotitie = 0;
    ClsDatabase &d = db();
    const ClsPersoonRecord &r = p.record;
    ClsGeboorteRecord geboorte;
    d.leesGeboorte(p, geboorte);
    const QString tijd =
        geboorte.geboorteTijd ? ClsTijd::vanWaarde(geboorte.geboorteTijd).alsTekst(1) : QString();
    // A source or place counts by its text and not by its id, since the protected-text mode may
    // leave nothing of it to write.
    const bool heeftBron = !tekst(d.bronnen, geboorte.geboorteBron).isEmpty();
    const bool heeftPlaats = !tekst(d.plaatsen, r.geboortePlaats).isEmpty();
    // The note is left out of this test on purpose: a note alone must not claim a BIRT when it can
    // stand under the baptism instead.
    const bool geboorteRegels = geboorte.gewicht != 0 || geboorte.lengte != 0 || geboorte.geboorteTijd != 0 ||
                                !r.geboorteDatum.isLeeg() || r.isLevenloosGeboren() || heeftBron ||
                                heeftPlaats;
    const bool heeftDoop = !r.doopDatum.isLeeg() || !tekst(d.plaatsen, r.doopPlaats).isEmpty() ||
                           !tekst(d.bronnen, geboorte.doopBron).isEmpty();
    bool notitieBijDoop = false;
    // The birth note's pointer is decided on what it keeps once the events after it (up to the
    // baptism) wrote their further sources.
    const Latere aangifteLater{N::aangifteGeboorte, geboorte.aangifteBron, true};
    const Latere doopLater{N::doop, geboorte.doopBron};
    if (geboorteRegels) {
        schrijfRegel(1, u"1 BIRT ");
        if (r.isLevenloosGeboren())
            schrijfRegel(2, u"2 TYPE stillborn");
        schrijfDatum(2, r.geboorteDatum);
        schrijfPlaats(r.geboortePlaats);
        if (m_priveTags) {
            if (geboorte.gewicht != 0)
                schrijfWaarde(2, u"2 _WEIGHT "_qs + getal(geboorte.gewicht), true);
            if (geboorte.lengte != 0)
                schrijfWaarde(2, u"2 _LENGTH "_qs + getal(geboorte.lengte), true);
            if (!tijd.isEmpty())
                schrijfRegel(2, u"2 _KWENDEL_TIME "_qs + tijd);
        }
        schrijfBronverwijzing(geboorte.geboorteBron);
        if (G::ExportNoteBirth) {
            const Latere latere[] = {{N::geboorte, geboorte.geboorteBron}, aangifteLater, doopLater};
            // The pointer has to precede schrijfVerdereBronnen: it makes the note current and
            // opens the list of omitted lines that the sources then add to. In the other order
            // those sources would stay in the note as well.
            schrijfNotitieverwijzing(2, r.geboorteNotitie, latere);
        }
        schrijfVerdereBronnen(r.geboorteNotitie, N::geboorte, geboorte.geboorteBron);
        schrijfEigenGebeurtenisMateriaal(r.id, 590, r.id);
    } else if (!heeftDoop) {
        // A BIRT only for the note: not when the registration's sources take all its text.
        const Latere latere[] = {aangifteLater};
        // Tested before the heading is written, so that a note which keeps no text does not leave
        // a bare BIRT behind.
        if (G::ExportNoteBirth && heeftNotitietekst(r.geboorteNotitie, latere)) {
            schrijfRegel(1, u"1 BIRT ");
            schrijfNotitieverwijzing(2, r.geboorteNotitie, latere);
            schrijfEigenGebeurtenisMateriaal(r.id, 590, r.id);
        }
    } else {
        notitieBijDoop = true;
    }
    // The registration lives in the birth record, where the person window and the import keep it.
    schrijfAangifte(u"2 TYPE birth registration", ClsDatum::vanWaarde(geboorte.aangifteDatum), geboorte.aangifteBron,
                    r.geboorteNotitie, N::aangifteGeboorte, notitieBijDoop, 589, r.id);
    if (heeftDoop) {
        schrijfRegel(1, u"1 CHR ");
        schrijfDatumPlaatsBron(r.doopDatum, r.doopPlaats, geboorte.doopBron);
        if (notitieBijDoop && G::ExportNoteBirth)
            schrijfNotitieverwijzing(2, r.geboorteNotitie, std::span(&doopLater, 1));
        schrijfVerdereBronnen(r.geboorteNotitie, N::doop, geboorte.doopBron);
        schrijfEigenGebeurtenisMateriaal(r.id, 15, r.id);
    }
}

// Writes DEAT, the death registration and the disposal from the person and the death record. As
// with the birth, the one note goes to a single place, chosen beforehand in
// notitieBijLijkbezorging.
void ClsGedcomExport::schrijfOverlijdenEnLijkbezorging(const ClsPersoon &p) {
    m_huidigeNotitie = 0;
    ClsDatabase &d = db();
    const ClsPersoonRecord &r = p.record;
    ClsOverlijdenRecord overlijden;
    d.leesOverlijden(p, overlijden);
    const QString plaats = tekst(d.plaatsen, r.overlijdensPlaats);
    const QString oorzaak = tekst(d.oorzakenOverlijden, overlijden.oorzaak);
    const bool heeftBron = !tekst(d.bronnen, overlijden.overlijdensBron).isEmpty();
    const bool heeftAangifteBron = !tekst(d.bronnen, overlijden.aangifteBron).isEmpty();
    const ClsDatum aangifte = ClsDatum::vanWaarde(overlijden.aangifteDatum);
    const bool heeftLijkbezorging = !r.begrafenisDatum.isLeeg() ||
                                    !tekst(d.plaatsen, r.begrafenisPlaats).isEmpty() ||
                                    !tekst(d.bronnen, overlijden.begrafenisBron).isEmpty();
    // The registration's place exists only as a line in the note; an eind of 0 means that no such
    // line was found.
    const bool heeftAangifteplaats =
        nsGedcomNotitieregels::plaatsUitNotitie(notitietekst(r.overlijdensNotitie), N::aangifteOverlijden).eind != 0;
    // A death note with nothing of the death itself to stand under goes with the disposal.
    const bool notitieBijLijkbezorging = heeftLijkbezorging && r.overlijdensDatum.isLeeg() &&
                                         aangifte.isLeeg() && plaats.isEmpty() && !heeftBron &&
                                         oorzaak.isEmpty() && !heeftAangifteBron && !heeftAangifteplaats;
    const Latere aangifteLater{N::aangifteOverlijden, overlijden.aangifteBron, true};
    const Latere begrafenisLater{N::begrafenis, overlijden.begrafenisBron};
    if (r.isOverleden()) {
        bool kopGeschreven = false;
        // Writes the DEAT heading at the first detail that needs it and does nothing on later
        // calls. Each detail below must call it before its own line, or that line would fall under
        // the previous level 1 line.
        const auto kop = [&] {
            if (!kopGeschreven)
                schrijfRegel(1, u"1 DEAT ");
            kopGeschreven = true;
        };
        if (!r.overlijdensDatum.isLeeg()) {
            kop();
            schrijfDatum(2, r.overlijdensDatum);
        }
        if (!plaats.isEmpty()) {
            kop();
            schrijfPlaats(r.overlijdensPlaats);
        }
        // All three events still have to write their further sources at this point, so the note is
        // judged on what remains after them.
        const Latere latere[] = {{N::overlijden, overlijden.overlijdensBron}, aangifteLater, begrafenisLater};
        if (G::ExportNoteDeath && !notitieBijLijkbezorging && heeftNotitietekst(r.overlijdensNotitie, latere)) {
            kop();
            schrijfNotitieverwijzing(2, r.overlijdensNotitie, latere);
        }
        if (!oorzaak.isEmpty()) {
            kop();
            schrijfWaarde(2, u"2 CAUS "_qs + oorzaak, true);
            schrijfSorteerAls(3, u"_CAUS"_qs, d.oorzakenOverlijden, overlijden.oorzaak);
        }
        const QString tijd = overlijden.overlijdensTijd
                                 ? ClsTijd::vanWaarde(overlijden.overlijdensTijd).alsTekst(1)
                                 : QString();
        // An empty time must not open the heading, so both conditions are tested before kop.
        if (m_priveTags && !tijd.isEmpty()) {
            kop();
            schrijfRegel(2, u"2 _KWENDEL_TIME "_qs + tijd);
        }
        if (heeftBron) {
            kop();
            schrijfBronverwijzing(overlijden.overlijdensBron);
            schrijfVerdereBronnen(r.overlijdensNotitie, N::overlijden, overlijden.overlijdensBron);
        }
        // Deceased with no details: 5.5.1 states the bare fact with a Y. The other form loses its
        // trailing blank in schrijfRegel and ends up as "1 DEAT".
        if (!kopGeschreven)
            schrijfRegel(1, G::ExportAs551 ? u"1 DEAT Y" : u"1 DEAT ");
        schrijfEigenGebeurtenisMateriaal(r.id, 73, r.id);
    } else if (G::ExportNoteDeath && !notitieBijLijkbezorging) {
        // The death's own sources are missing from this list because this branch does not write
        // them; their lines stay in the note.
        const Latere latere[] = {aangifteLater, begrafenisLater};
        schrijfLosseOverlijdensnotitie(r, latere);
    }
    // Whatever the flag says: what the death record holds is written (a tree imported before the
    // import marked such a person deceased may hold a registration alone).
    schrijfAangifte(u"2 TYPE death registration", aangifte, overlijden.aangifteBron, r.overlijdensNotitie,
                    N::aangifteOverlijden, false, 591, r.id);
    if (!heeftLijkbezorging)
        return;
    // Kinds above 5 count as not known; without private tags the private kinds become an EVEN.
    static const char16_t *const koppen[] = {u"1 CREM ",         u"1 BURI ",         u"1 _KWENDEL_TBS ",
                                             u"1 _KWENDEL_VRM ", u"1 _KWENDEL_ONB ", u"1 _KWENDEL_RESO "};
    static const char16_t *const woorden[] = {nullptr, nullptr,
                                              u"2 TYPE ter beschikking aan de wetenschap gesteld",
                                              u"2 TYPE vermist", u"2 TYPE onbekend"};
    // A stored 9, for example, becomes 4 and is written as "1 _KWENDEL_ONB", or without private
    // tags as "1 EVEN" with "2 TYPE onbekend". The cap also keeps the index within koppen.
    const int soort = r.lijkbezorging > 5 ? 4 : r.lijkbezorging;
    // The bounds match woorden, which has text for 2, 3 and 4 only; widening the test needs an
    // entry there first.
    if (soort >= 2 && soort <= 4 && !m_priveTags) {
        schrijfRegel(1, u"1 EVEN");
        schrijfRegel(2, woorden[soort]);
    } else {
        schrijfRegel(1, koppen[soort]);
    }
    schrijfDatumPlaatsBron(r.begrafenisDatum, r.begrafenisPlaats, overlijden.begrafenisBron);
    // Only the disposal's own lines count here: notitieBijLijkbezorging already requires that the
    // registration has neither a source nor a place to take from the note.
    if (notitieBijLijkbezorging && G::ExportNoteDeath)
        schrijfNotitieverwijzing(2, r.overlijdensNotitie, std::span(&begrafenisLater, 1));
    schrijfVerdereBronnen(r.overlijdensNotitie, N::begrafenis, overlijden.begrafenisBron);
    schrijfEigenGebeurtenisMateriaal(r.id, 592, r.id);
}

// Points to the death note of someone not marked deceased at level 1, without a DEAT that would
// declare the death. The private _DEATNOTE below the pointer tells it apart from the person's
// ordinary note.
void ClsGedcomExport::schrijfLosseOverlijdensnotitie(const ClsPersoonRecord &r, std::span<const Latere> latere) {
    if (!heeftNotitietekst(r.overlijdensNotitie, latere))
        return;
    schrijfNotitieverwijzing(1, r.overlijdensNotitie, latere);
    if (m_priveTags)
        schrijfRegel(2, u"2 _DEATNOTE");
}

// Writes a birth or death registration as an EVEN with its TYPE, date, place and sources. The
// caller passes the TYPE line complete with its level. notitieVolgt says the note's pointer is
// still to come, in which case nothing is taken from the note.
void ClsGedcomExport::schrijfAangifte(const char16_t *type, ClsDatum datum, quint32 bron, quint32 notitieId,
                                      QStringView gebeurtenis, bool notitieVolgt, qint32 gebeurtenisCode,
                                      quint32 persoonId) {
    // With the note still to come its lines of this registration stay lines of it.
    const nsGedcomNotitieregels::Plaatsregel plaats =
        notitieVolgt ? nsGedcomNotitieregels::Plaatsregel{}
                     : nsGedcomNotitieregels::plaatsUitNotitie(notitietekst(notitieId), gebeurtenis);
    // Without a date, a source text or a place there is no registration, and the caller need not
    // test for that.
    if (datum.isLeeg() && tekst(db().bronnen, bron).isEmpty() && plaats.eind == 0)
        return;
    schrijfRegel(1, u"1 EVEN");
    schrijfRegel(2, type);
    schrijfDatum(2, datum);
    if (plaats.eind != 0) {
        schrijfWaarde(2, u"2 PLAC "_qs + plaats.plaats, true);
        // Marks the place line as written elsewhere, so that the NOTE record can drop it. back()
        // needs a list with an entry: schrijfNotitieverwijzing adds one before it makes the note
        // current, and the test on m_huidigeNotitie relies on that.
        if (notitieId != 0 && notitieId == m_huidigeNotitie)
            m_weglatingen[notitieId].back().emplace_back(plaats.begin, plaats.eind);
    }
    schrijfBronverwijzing(bron);
    if (!notitieVolgt)
        schrijfVerdereBronnen(notitieId, gebeurtenis, bron);
    schrijfEigenGebeurtenisMateriaal(persoonId, gebeurtenisCode, persoonId);
}

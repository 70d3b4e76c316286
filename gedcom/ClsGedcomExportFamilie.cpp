// The GEDCOM writer's FAM records: the partners, the events of their relation and the children.
#include "ClsGedcomExport.h"
#include "nsGedcomHuwelijk.h"
#include "nsGedcomNotitieregels.h"

#include "database/ClsDatabase.h"
#include "settings/nsVoorkeurenScherm.h"

namespace G = nsInstellingen::PreferencesGedcom;

bool ClsGedcomExport::heeftOndertrouw(const ClsRelatieRecord &r) const {
    return r.relatievorm() == quint16(eRelatievorm::Huwelijk) &&
           (!r.ondertrouwDatum.isLeeg() || !tekst(db().plaatsen, r.ondertrouwPlaats).isEmpty() ||
            !tekst(db().bronnen, r.ondertrouwBron).isEmpty());
}

bool ClsGedcomExport::heeftRelatiegebeurtenis(const ClsRelatieRecord &r) const {
    return !r.relatieDatum.isLeeg() || !tekst(db().plaatsen, r.relatiePlaats).isEmpty() ||
           !tekst(db().bronnen, r.relatieBron).isEmpty();
}

bool ClsGedcomExport::heeftKerkelijkHuwelijk(const ClsRelatieRecord &r) const {
    return r.relatievorm() == quint16(eRelatievorm::Huwelijk) &&
           (!r.kerkelijkDatum.isLeeg() || !tekst(db().plaatsen, r.kerkelijkPlaats).isEmpty() ||
            !tekst(db().bronnen, r.kerkelijkBron).isEmpty());
}

bool ClsGedcomExport::heeftScheiding(const ClsRelatieRecord &r) const {
    return r.scheidingstype() != 0 || !r.scheidingDatum.isLeeg() ||
           !tekst(db().bronnen, r.scheidingBron).isEmpty() ||
           !tekst(db().plaatsen, r.scheidingPlaats).isEmpty() ||
           !tekst(db().redenenScheiding, r.scheidingReden).isEmpty();
}

void ClsGedcomExport::schrijfFamilies() {
    for (const auto &[relatieId, f] : families) {
        if (!schrijfFamilie(f.manId, f.vrouwId, relatieId, f.zekerheid))
            continue;
        for (const ClsFeitRecord &feit : f.feiten)
            schrijfFeit(feit, 0, true);
        for (const GedcomKind &k : f.kinderen) {
            schrijfRegel(1, u"1 CHIL @I"_qs + QString::number(k.kindId) + u'@');
            if (!m_priveTags)
                continue;
            if (k.zekerheidVader != 0)
                schrijfRegel(2, u"2 _QUAYHUSB "_qs + QString::number(k.zekerheidVader));
            if (k.zekerheidMoeder != 0)
                schrijfRegel(2, u"2 _QUAYWIFE "_qs + QString::number(k.zekerheidMoeder));
        }
    }
    families.clear();
    m_gezinsfeiten.clear();
}

bool ClsGedcomExport::schrijfFamilie(quint32 manId, quint32 vrouwId, quint32 relatieId, qint32 zekerheid) {
    if (manId == 0 && vrouwId == 0)
        return false;
    m_huidigeNotitie = 0;
    m_bekendeNotitie = 0;
    schrijfRegel(0, u"0 @F"_qs + QString::number(relatieId) + u"@ FAM"_qs);
    if (manId != 0)
        schrijfRegel(1, u"1 HUSB @I"_qs + QString::number(manId) + u'@');
    if (vrouwId != 0)
        schrijfRegel(1, u"1 WIFE @I"_qs + QString::number(vrouwId) + u'@');
    if (m_priveTags && zekerheid != 0)
        schrijfRegel(2, u"2 _QUAY "_qs + QString::number(zekerheid));
    const bool paar = manId != 0 && vrouwId != 0;
    ClsRelatieRecord r;
    // Of a relation with an unknown partner (or none) the exported partner is all there is to test.
    db().leesRelatie(relatieId, r, paar);
    if (r.relatieId != relatieId)
        return true;
    // A couple of which one partner stays out of the file keeps its events out too.
    if (!paar && r.persoon1 != 0 && r.persoon2 != 0)
        return true;
    const auto materiaal = [&](qint32 gebeurtenis) { schrijfGezinsmateriaal(manId, vrouwId, gebeurtenis, relatieId); };
    const bool ondertrouw = heeftOndertrouw(r), burgerlijk = heeftRelatiegebeurtenis(r),
               kerkelijk = heeftKerkelijkHuwelijk(r), scheiding = heeftScheiding(r);
    // A divorce alone still gets the civil MARR, so that the form of the relation is not lost. A
    // couple without any event is written by its form: a marriage or another form the user or the
    // file chose keeps the MARR; "not given" (where the link dialog leaves a new couple, and what
    // the import makes of a family without any relation event) gets none unless the civil marriage
    // has media. Each reads back as the same relation.
    const auto burgerlijkMateriaal = [&] {
        if (!G::ExportImage)
            return false;
        for (const quint32 partner : {manId, vrouwId})
            if (db().aantalMateriaalBijGebeurtenis(partner, eigenaarPersoon, 123, relatieId) > 0)
                return true;
        return false;
    };
    const bool nietGegeven = r.relatievorm() == quint16(eRelatievorm::Onbekend);
    const bool marr = burgerlijk || (!ondertrouw && !kerkelijk &&
                                     (scheiding || (paar && (!nietGegeven || burgerlijkMateriaal()))));
    // A family without events gets no marriage it does not hold; its note stands in the FAM itself.
    if (!ondertrouw && !marr && !kerkelijk && !scheiding) {
        if (G::ExportNoteRelation)
            schrijfNotitieverwijzing(1, r.notitie);
        return true;
    }
    enum { nergens, bijOndertrouw, bijBurgerlijk, bijKerkelijk, bijScheiding } notitie = nergens;
    if (G::ExportNoteRelation && r.notitie != 0)
        notitie = burgerlijk   ? bijBurgerlijk
                  : kerkelijk  ? bijKerkelijk
                  : ondertrouw ? bijOndertrouw
                  : scheiding  ? bijScheiding
                               : bijBurgerlijk;
    // Both marriages name their further sources alike: they go with the civil one when it writes
    // its own source.
    const bool huwelijkBronnenBurgerlijk = marr && !tekst(db().bronnen, r.relatieBron).isEmpty();
    // The pointer only when the note keeps text once this event and those after it wrote their
    // further sources (as below).
    const auto notitieregel = [&](int hier) {
        if (notitie != hier)
            return;
        std::vector<Latere> latere;
        if (ondertrouw && hier <= bijOndertrouw)
            latere.push_back({nsGedcomNotitieregels::ondertrouw, r.ondertrouwBron});
        if (marr && hier <= bijBurgerlijk)
            latere.push_back({nsGedcomNotitieregels::huwelijk, r.relatieBron});
        if (kerkelijk && !huwelijkBronnenBurgerlijk && hier <= bijKerkelijk)
            latere.push_back({nsGedcomNotitieregels::huwelijk, r.kerkelijkBron});
        if (scheiding)
            latere.push_back({nsGedcomNotitieregels::scheiding, r.scheidingBron});
        schrijfNotitieverwijzing(2, r.notitie, latere);
    };
    // As under a person's events: the further sources that the note's citation lines name follow
    // the note; an event written before the note keeps them as its lines.
    const auto verdereBronnen = [&](int hier, QStringView gebeurtenis, quint32 eigenBron) {
        if (notitie == nergens || notitie <= hier)
            schrijfVerdereBronnen(r.notitie, gebeurtenis, eigenBron);
    };
    if (ondertrouw) {
        schrijfRegel(1, u"1 MARL");
        schrijfDatumPlaatsBron(r.ondertrouwDatum, r.ondertrouwPlaats, r.ondertrouwBron);
        notitieregel(bijOndertrouw);
        verdereBronnen(bijOndertrouw, nsGedcomNotitieregels::ondertrouw, r.ondertrouwBron);
        materiaal(130);
    }
    if (marr) {
        static const char16_t *const vormen[] = {u"2 TYPE civil",    u"2 TYPE registered",
                                                 u"2 TYPE partners", u"2 TYPE unknown",
                                                 u"2 TYPE none",     u"2 TYPE not given"};
        schrijfRegel(1, u"1 MARR");
        schrijfRegel(2, vormen[r.relatievorm() <= quint16(eRelatievorm::Onbekend) ? r.relatievorm() : 0]);
        schrijfDatumPlaatsBron(r.relatieDatum == nsGedcomHuwelijk::zonderDatum ? ClsDatum() : r.relatieDatum,
                               r.relatiePlaats, r.relatieBron);
        materiaal(123);
        notitieregel(bijBurgerlijk);
        verdereBronnen(bijBurgerlijk, nsGedcomNotitieregels::huwelijk, r.relatieBron);
    }
    if (kerkelijk) {
        schrijfRegel(1, u"1 MARR");
        schrijfRegel(2, u"2 TYPE religious");
        const bool zonderDatum = r.kerkelijkDatum == nsGedcomHuwelijk::zonderDatum;
        schrijfDatumPlaatsBron(zonderDatum ? ClsDatum() : r.kerkelijkDatum, r.kerkelijkPlaats, r.kerkelijkBron);
        notitieregel(bijKerkelijk);
        if (!huwelijkBronnenBurgerlijk)
            verdereBronnen(bijKerkelijk, nsGedcomNotitieregels::huwelijk, r.kerkelijkBron);
        materiaal(277);
    }
    if (scheiding) {
        schrijfRegel(1, u"1 DIV");
        schrijfDatum(2, r.scheidingDatum);
        if (r.scheidingstype() == 1)
            schrijfRegel(2, u"2 TYPE uitgesproken");
        else if (r.scheidingstype() == 2)
            schrijfRegel(2, u"2 TYPE geregistreerd");
        schrijfPlaats(r.scheidingPlaats);
        const QString reden = tekst(db().redenenScheiding, r.scheidingReden);
        if (!reden.isEmpty()) {
            schrijfWaarde(2, u"2 CAUS "_qs + reden, true);
            schrijfSorteerAls(3, u"_CAUS"_qs, db().redenenScheiding, r.scheidingReden);
        }
        schrijfBronverwijzing(r.scheidingBron);
        notitieregel(bijScheiding);
        verdereBronnen(bijScheiding, nsGedcomNotitieregels::scheiding, r.scheidingBron);
        materiaal(278);
    }
    return true;
}

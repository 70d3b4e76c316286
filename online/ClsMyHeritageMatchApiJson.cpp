// One person's object of the match request: names, life data, parents, photos and events.
#include "online/ClsMyHeritageMatchApi.h"

#include "online/JsonTekst.h"

#include "database/ClsDatabase.h"
#include "database/ClsMateriaalHoofdvenster.h"
#include "dates/nsDatum.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsWebadressen.h"
#include "platform/nsAnsi.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>
#include <cstring>

namespace {
// Leaves the end date and the header empty; voegFeitEventToe fills them in afterwards for facts.
ClsMyHeritageMatchApiEventRecord event(qint32 soort, const QString &type, ClsDatum datum, quint32 plaats) {
    ClsMyHeritageMatchApiEventRecord e;
    e.soort = soort;
    e.eventType = type;
    e.datum = datum;
    e.plaats = plaats;
    return e;
}

// Code 1 gives "BURI"; from 6 on the text is empty, on which voegPersoonEventsToe adds no event at
// all.
QString lijkbezorgingType(quint8 soort) {
    static const char *const types[] = {"CREM", "BURI", "Science", "Missing", "Unknown", "RESO"};
    return soort < 6 ? QLatin1String(types[soort]) : QString();
}

// Adds events without looking whether they hold a date or place, since maakEventsJson drops the
// empty ones. Forms 0 to 3 leave the switch with break to reach the shared separation event at the
// end.
void voegRelatieEventsToe(const ClsRelatieRecord &r, ClsMyHeritageMatchApiEvents &events) {
    const QString scheiding = QStringLiteral("DIV");
    switch (r.relatievorm()) {
    case 0:
        events.push_back(event(1, QStringLiteral("MARL"), r.ondertrouwDatum, r.ondertrouwPlaats));
        events.push_back(event(1, QStringLiteral("MARR"), r.relatieDatum, r.relatiePlaats));
        break;
    case 1:
        events.push_back(event(1, QStringLiteral("Registered partnership"), r.relatieDatum, r.relatiePlaats));
        break;
    case 2:
        events.push_back(event(1, QStringLiteral("Live together"), r.relatieDatum, r.relatiePlaats));
        break;
    case 3:
        events.push_back(event(1, QStringLiteral("Partners"), r.relatieDatum, r.relatiePlaats));
        break;
    case 4:
        events.push_back(event(1, QStringLiteral("No partners"), r.relatieDatum, r.relatiePlaats));
        // Returns instead of breaking: this form gets no separation event.
        return;
    default:
        return;
    }
    events.push_back(event(1, scheiding, r.scheidingDatum, r.scheidingPlaats));
}

// The event type does not count as content: a "BIRT" without date, place and header is empty.
bool isLeeg(const ClsMyHeritageMatchApiEventRecord &e) {
    return e.soort == -1 || (e.datum.isLeeg() && e.einddatum.isLeeg() && e.plaats == 0 && e.header.isEmpty());
}
} // namespace

// Builds the object from left to right and leaves it open, so that maakMatchAanvraag can still add
// close_family to the proband before closing it. The names are read again by id under the thread's
// privacy mode; sex, dates and places come from the record passed in.
QString ClsMyHeritageMatchApi::maakPersoonJson(const QString &relatie, const ClsPersoon &persoon,
                                               const std::vector<ClsFeitRecord> *feiten,
                                               const ClsRelatieRecord *relatieRecord, bool komma) {
    ClsMyHeritageMatchApiNamesRecord namen;
    vulNamenRecord(persoon.recordId(), namen);
    if (namen.isLeeg())
        return {};
    const bool proband = relatie == u"proband";
    const ClsPersoonRecord &r = persoon.record;
    QString t = jsonObjectBegin();
    if (proband) {
        t += jsonSleutelWaarde(QStringLiteral("client_key"), nsWebadressen::myHeritagePartner, true);
        static const char *const soorten[] = {"all", "record_matches", "smart_matches"};
        const qint32 type = nsInstellingen::PreferencesOnlineServicesMyHeritage::Type;
        if (type >= 0 && type <= 2)
            t += jsonSleutelWaarde(QStringLiteral("match_type"), QLatin1String(soorten[type]), true);
    } else {
        t += jsonSleutelWaarde(QStringLiteral("relationship_type"), relatie, true);
    }
    t += jsonSleutelWaarde(QStringLiteral("individual_id"), individueelId(persoon.recordId()), true);
    t += namen.schrijfJson();
    t += jsonSleutelWaarde(QStringLiteral("is_alive"), r.isOverleden() ? QStringLiteral("false") : QStringLiteral("true"), true);
    // Written without a comma, because parent_ids and the events arrays each start with their own.
    t += jsonSleutelWaarde(QStringLiteral("gender"),
                           r.geslacht == 0 ? QStringLiteral("F") : r.geslacht == 1 ? QStringLiteral("M") : QStringLiteral("U"),
                           false);
    t += parentIds(persoon.recordId());
    if (proband) {
        // Neither the gender pair nor parent_ids ends in a comma, and photos_count does not bring
        // one.
        if (!t.endsWith(u','))
            t += u',';
        qint32 aantalFotos = m_db.aantalZichtbaarMateriaal(persoon.recordId());
        // Must run before photos_count is written, as it lowers the number by reference. With 4
        // visible items and a JPG among them, photos_count becomes 3 and images holds the one
        // taken off.
        const QString images = afbeeldingen(persoon.recordId(), aantalFotos);
        t += jsonSleutelGetal(QStringLiteral("photos_count"), aantalFotos, false) + images;
    }
    ClsMyHeritageMatchApiEvents events;
    voegPersoonEventsToe(persoon, events);
    if (feiten)
        for (const ClsFeitRecord &feit : *feiten)
            voegFeitEventToe(feit, events);
    t += maakEventsJson(events, komma);
    // The couple's events need a list of their own, since maakEventsJson names the array after its
    // first event. A second array is only correct with komma false, or two commas would meet; the
    // proband, written with komma true, comes without a relation.
    if (relatieRecord) {
        ClsMyHeritageMatchApiEvents gezin;
        voegRelatieEventsToe(*relatieRecord, gezin);
        t += maakEventsJson(gezin, komma);
    }
    return t;
}

// Changes aantalFotos only when a JPG is found; otherwise the count stands and no images array is
// written.
QString ClsMyHeritageMatchApi::afbeeldingen(quint32 persoonId, qint32 &aantalFotos) {
    ClsMateriaalHoofdvenster jpg;
    if (!m_db.zoekEersteJpgVanPersoon(persoonId, jpg))
        return {};
    --aantalFotos;
    // The picture itself is not sent: the service is only told that there is one.
    return u',' + jsonArrayBegin(QStringLiteral("images")) + jsonObjectBegin() +
           jsonSleutelWaarde(QStringLiteral("url"), QStringLiteral("data:image/jpg;base64,B3E743"), true) +
           jsonSleutelGetal(QStringLiteral("width"), 96, true) + jsonSleutelGetal(QStringLiteral("height"), 128, false) +
           jsonObjectEinde(false) + jsonArrayEinde(false);
}

// Adds birth, baptism and death even when they are blank and leaves the weeding to maakEventsJson.
void ClsMyHeritageMatchApi::voegPersoonEventsToe(const ClsPersoon &persoon, ClsMyHeritageMatchApiEvents &events) {
    const ClsPersoonRecord &r = persoon.record;
    events.push_back(event(0, QStringLiteral("BIRT"), r.geboorteDatum, r.geboortePlaats));
    events.push_back(event(0, QStringLiteral("BAPT"), r.doopDatum, r.doopPlaats));
    events.push_back(event(0, QStringLiteral("DEAT"), r.overlijdensDatum, r.overlijdensPlaats));
    const QString begrafenis = lijkbezorgingType(r.lijkbezorging);
    if (!begrafenis.isEmpty())
        events.push_back(event(0, begrafenis, r.begrafenisDatum, r.begrafenisPlaats));
}

void ClsMyHeritageMatchApi::voegFeitEventToe(const ClsFeitRecord &feit, ClsMyHeritageMatchApiEvents &events) {
    auto tekst = [this](ClsBestandMetTekstrecords &tabel, quint32 id) { return verborgenTekstGefilterd(tabel.geefTekst(id)); };
    // Starts with the fact's place for every kind; the address below takes it out again.
    ClsMyHeritageMatchApiEventRecord e = event(0, {}, ClsDatum::vanWaarde(feit.begindatum), feit.plaats);
    e.einddatum = ClsDatum::vanWaarde(feit.einddatum);
    switch (feit.soort) {
    case nsFeitsoort::Adres: {
        // The length is bounded by the size of the field, so a postcode that fills it without a
        // closing zero is not read past its end.
        const QString postcode =
            nsAnsi::vanAnsi(feit.postcode.data(), qsizetype(strnlen(feit.postcode.data(), feit.postcode.size())));
        QStringList delen;
        // Empty parts are passed over, so no loose separators appear: street "Kerkstraat", no
        // postcode, place "Delft" and no country give "Kerkstraat, Delft".
        for (const QString &deel : {tekst(m_db.straten, feit.waarde), postcode, tekst(m_db.plaatsen, feit.plaats),
                                    tekst(m_db.landen, feit.land)})
            if (!deel.isEmpty())
                delen << deel;
        e.eventType = QStringLiteral("RESI");
        e.header = delen.join(QStringLiteral(", "));
        // The place is already part of the header and would otherwise be sent twice.
        e.plaats = 0;
        break;
    }
    case nsFeitsoort::Beroep:
        e.eventType = QStringLiteral("OCCU");
        e.header = tekst(m_db.beroepen, feit.beroep);
        break;
    case nsFeitsoort::Religie:
        e.eventType = QStringLiteral("RELI");
        e.header = tekst(m_db.religies, feit.religie);
        break;
    case nsFeitsoort::Heerlijkheid:
        e.eventType = QStringLiteral("PROP");
        e.header = tekst(m_db.heerlijkheden, feit.waarde);
        break;
    case nsFeitsoort::Opleiding:
        e.eventType = QStringLiteral("EDUC");
        e.header = tekst(m_db.opleidingen, feit.waarde);
        break;
    default:
        // Facts of other kinds are not sent.
        return;
    }
    events.push_back(e);
}

QString ClsMyHeritageMatchApi::verborgenTekstGefilterd(const QString &tekst) const {
    // An empty text goes back as it is, so a fact without text keeps an empty header and can still
    // be dropped as empty.
    if (tekst.isEmpty())
        return tekst;
    return vervangPadMacros(tekst, nsInstellingen::PreferencesReportText::PublishSecretText ? 1 : 0, false);
}

QString ClsMyHeritageMatchApi::maakEventsJson(ClsMyHeritageMatchApiEvents &events, bool komma) {
    // Comes first because the rest counts on it: front() needs a list that is not empty, and the
    // comma between objects depends on the final size.
    events.erase(std::remove_if(events.begin(), events.end(), isLeeg), events.end());
    if (events.empty())
        return {};
    // The first event decides the name for the whole array, so a list must not mix events of a
    // person with those of a couple.
    QString t = u',' + jsonArrayBegin(events.front().soort != 0 ? QStringLiteral("family_events") : QStringLiteral("events"));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ClsMyHeritageMatchApiEventRecord &e = events[i];
        const bool heeftDatum = !e.datum.isLeeg() || !e.einddatum.isLeeg();
        const bool heeftHeader = !e.header.isEmpty();
        t += jsonObjectBegin();
        // Each pair asks for a comma only if a later pair follows. With a date and a header but no
        // place, the type and the date get one and the header does not.
        t += jsonSleutelWaarde(QStringLiteral("event_type"), e.eventType, heeftDatum || e.plaats != 0 || heeftHeader);
        if (heeftDatum)
            t += jsonSleutelWaarde(QStringLiteral("date"), datumAlsGedcomTekst(e.datum), e.plaats != 0 || heeftHeader);
        if (e.plaats != 0)
            t += jsonSleutelWaarde(QStringLiteral("place"), m_db.plaatsen.geefTekst(e.plaats), heeftHeader);
        if (heeftHeader)
            t += jsonSleutelWaarde(QStringLiteral("header"), e.header, false);
        t += jsonObjectEinde(i + 1 < events.size());
    }
    return t + jsonArrayEinde(komma);
}

// Builds the text from the year outwards: "1850", "MAR 1850", "12 MAR 1850", then the qualifier in
// front, as in "ABT 12 MAR 1850", and "BC" at the end.
QString ClsMyHeritageMatchApi::datumAlsGedcomTekst(ClsDatum d) {
    const int jaar = d.jaar();
    if (d.isLeeg() || jaar == 0 || jaar == ClsDatum::OnbekendJaar || jaar == ClsDatum::GeenJaar)
        return {};
    static const char *const maanden[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    QString t = QString::number(jaar);
    const int maand = d.maand();
    // Without a usable month the day is left out as well, so only the year remains.
    if (maand >= 1 && maand <= 12) {
        t = QLatin1String(maanden[maand - 1]) + u' ' + t;
        const int dag = d.dag();
        // The era goes along because the length of February depends on the year. When the day is
        // refused, month and year stay: "FEB 1850".
        if (nsDatum::bestaatDag(dag, unsigned(maand), jaar, d.voorChristus()))
            t = QString::number(dag) + u' ' + t;
    }
    // Has to follow the month and day, which are also put in front and would otherwise end up
    // before the qualifier.
    switch (d.kwalificatie()) {
    case eDatumKwalificatie::Voor:
        t = QStringLiteral("BEF ") + t;
        break;
    case eDatumKwalificatie::Omstreeks:
        t = QStringLiteral("ABT ") + t;
        break;
    case eDatumKwalificatie::Na:
        t = QStringLiteral("AFT ") + t;
        break;
    case eDatumKwalificatie::Exact:
        break;
    }
    return d.voorChristus() ? t + QStringLiteral(" BC") : t;
}

// Breaks are removed, not replaced by a blank: "a", a line break and "b" become "ab".
QString ClsMyHeritageMatchApi::verwijderRegeleinden(const QString &tekst) {
    QString uit = tekst;
    uit.remove(u'\r');
    uit.remove(u'\n');
    return uit;
}

// The canonical dump of a tree for the GEDCOM round trips.
#include "GedcomDump.h"

#include "foundation/Shellfuncties.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>

namespace {
// Protected sections are left out of the file, so the source tree's texts count without them.
QString t(const ClsBestandMetTekstrecords &tabel, quint32 id) {
    // trimmed() strips both ends, so leading whitespace is ignored in the comparison just as
    // trailing whitespace is. Spacing inside a text still counts.
    return vervangPadMacros(tabel.geefTekst(id), 0, true).trimmed();
}
// The raw value is printed rather than day, month and year, so a qualifier such as "after" counts
// as well. A value of zero prints as "0", which relatieregel() treats as no content.
QString d(ClsDatum datum) {
    return QString::number(datum.waarde(), 16);
}
} // namespace

// Use a new object for each dump. m_relaties and m_beschreven are not cleared here, so a second
// call would leave out the relation lines that the first one wrote.
QStringList ClsGedcomDump::maak() {
    QStringList uit;
    for (quint32 i = 0; i < m_db.personenlijst.aantal(); ++i)
        persoon(*m_db.personenlijst[i], uit);
    return uit;
}

// Turns a relation id into a number by first appearance: ids 101, 57, 101 give R1, R2, R1. Two
// trees with different ids therefore compare equal as long as they mention their relations in the
// same order. Id 0 means no relation and takes no number.
QString ClsGedcomDump::relatie(quint32 id) {
    if (id == 0)
        return u"-"_qs;
    // emplace() leaves an existing entry as it is, so a known id keeps its number. The size is
    // taken before the insertion, hence the + 1 that makes the first number 1.
    const auto [plek, nieuw] = m_relaties.emplace(id, quint32(m_relaties.size() + 1));
    return u"R"_qs + QString::number(plek->second);
}

// The caller's prefix goes in front of the line, and m_beschreven is shared by all persons, so a
// relation is described under the first person that reaches it.
void ClsGedcomDump::relatieregel(const QString &id, quint32 relatieId, QStringList &uit, bool altijd) {
    ClsDatabase &db = m_db;
    // The position is tested first, so an id without a relation record is not marked as described.
    // The mark is set before the content is looked at: a relation skipped as empty is not tried
    // again by a later call, not even with altijd.
    if (db.zoekRelatiePositie(relatieId) < 0 || !m_beschreven.insert(relatieId).second)
        return;
    ClsRelatieRecord rel;
    db.leesRelatie(relatieId, rel, false);
    // Only the low 18 bits of the type word are compared; differences in higher bits do not show
    // up in the dump.
    const QStringList velden{QString::number(rel.typewoord & 0x3FFFF, 16),
                             d(rel.ondertrouwDatum),
                             t(db.plaatsen, rel.ondertrouwPlaats),
                             t(db.bronnen, rel.ondertrouwBron),
                             d(rel.relatieDatum),
                             t(db.plaatsen, rel.relatiePlaats),
                             t(db.bronnen, rel.relatieBron),
                             d(rel.kerkelijkDatum),
                             t(db.plaatsen, rel.kerkelijkPlaats),
                             t(db.bronnen, rel.kerkelijkBron),
                             d(rel.scheidingDatum),
                             t(db.plaatsen, rel.scheidingPlaats),
                             t(db.redenenScheiding, rel.scheidingReden),
                             t(db.bronnen, rel.scheidingBron),
                             t(db.notities, rel.notitie)};
    // A single parent's relation without content is the import's own bookkeeping.
    const bool leeg = std::all_of(velden.begin(), velden.end(),
                                  [](const QString &v) { return v.isEmpty() || v == u"0"_qs; });
    // With altijd a relation without any content still gives a line, so a couple whose relation
    // got lost on the way shows up as a difference.
    if (altijd || !leeg)
        uit << id + u"relatie "_qs + relatie(relatieId) + u'|' + velden.join(u'|');
}

// Writes the lines of one person in a fixed order. That order matters beyond layout: relatie()
// hands out its numbers along the way, first for the links, then for relations with a single
// partner, then for media.
void ClsGedcomDump::persoon(const ClsPersoon &p, QStringList &uit) {
    ClsDatabase &db = m_db;
    const ClsPersoonRecord &r = p.record;
    // Not carried: the record number, match data, the unused bit 3 and the online-matching
    // bits; the research flags without their texts are checked apart.
    constexpr quint32 gedragen = ~((1u << 3) | (1u << 25) | (1u << 26) | (1u << 27) | (1u << 9) | (1u << 10));
    // The person's own id opens each of the lines, so the two trees must number their persons
    // alike to compare equal.
    const QString id = u"I"_qs + QString::number(r.id) + u": "_qs;
    // Empty fields stay in place between the bars, which keeps a value recognisable by its
    // position. The marker achternaamNietPubliceren is not looked up in the surname table; the
    // text from the settings stands in for it, so that setting must be the same when both trees
    // are dumped.
    uit << id + QStringList{t(db.voornamen, r.voornamen),
                            t(db.tussenvoegsels, r.tussenvoegsel),
                            r.achternaam == achternaamNietPubliceren
                                ? nsInstellingen::PreferencesPrivacy::TextToPublish
                                : t(db.achternamen, r.achternaam),
                            t(db.voornamen, r.roepnaam),
                            t(db.codes, r.code),
                            QString::number(r.geslacht),
                            QString::number(r.vlaggen & gedragen, 16),
                            QString::number(r.kleur)}
                    .join(u'|');
    // geefSorteerAls() yields a text id, which is looked up in the same table as the text it
    // belongs to.
    uit << id + u"sorteer "_qs + t(db.achternamen, db.achternamen.geefSorteerAls(r.achternaam)) + u'|' +
               t(db.plaatsen, db.plaatsen.geefSorteerAls(r.geboortePlaats));
    uit << id + u"datums "_qs +
               QStringList{d(r.geboorteDatum),
                           d(r.doopDatum),
                           d(r.overlijdensDatum),
                           d(r.begrafenisDatum),
                           QString::number(r.lijkbezorging)}
                   .join(u'|');
    uit << id + u"plaatsen "_qs +
               QStringList{t(db.plaatsen, r.geboortePlaats), t(db.plaatsen, r.doopPlaats),
                           t(db.plaatsen, r.overlijdensPlaats), t(db.plaatsen, r.begrafenisPlaats)}
                   .join(u'|');
    uit << id + u"notities "_qs +
               QStringList{t(db.notities, r.notitie), t(db.notities, r.geboorteNotitie),
                           t(db.notities, r.overlijdensNotitie), t(db.notities, r.toestemmingNotitie),
                           t(db.uitzoeken, r.uitzoeken1)}
                   .join(u'|');
    // A person without a creation date gets the import's moment.
    if (!r.aanmaakDatum.isLeeg() && r.invoersoort != 3)
        uit << id + u"aanmaak "_qs + d(r.aanmaakDatum) + u'|' + QString::number(r.invoersoort) + u'|' +
                   d(r.wijzigDatum);
    // The birth line is written for each person, whatever leesGeboorte() finds. The date of the
    // report is stored as a plain number here, so vanWaarde() has to wrap it before d() can print
    // it.
    ClsGeboorteRecord g;
    db.leesGeboorte(p, g);
    uit << id + u"geboorte "_qs +
               QStringList{QString::number(g.gewicht),          QString::number(g.lengte),
                           QString::number(g.geboorteTijd, 16), d(ClsDatum::vanWaarde(g.aangifteDatum)),
                           t(db.bronnen, g.geboorteBron),
                           t(db.bronnen, g.aangifteBron),       t(db.bronnen, g.doopBron)}
                   .join(u'|');
    ClsOverlijdenRecord o;
    db.leesOverlijden(p, o);
    uit << id + u"overlijden "_qs +
               QStringList{QString::number(o.overlijdensTijd, 16), d(ClsDatum::vanWaarde(o.aangifteDatum)),
                           t(db.oorzakenOverlijden, o.oorzaak),
                           t(db.bronnen, o.overlijdensBron), t(db.bronnen, o.begrafenisBron),
                           t(db.bronnen, o.aangifteBron)}
                   .join(u'|');
    // Facts come out in the order leesFeiten() delivers them, so two trees with the same facts in
    // another order do not compare equal.
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(r.id, 1, feiten);
    for (const ClsFeitRecord &f : feiten) {
        // Indexed by the kind of the fact, so the order must follow the kind numbers and f.soort
        // must lie in 0 to 10. Kind 0 reads from straten, kind 7 from opleidingen, kind 10 from
        // vermeldingen. A new kind needs its table added at the matching place.
        const ClsBestandMetTekstrecords *tabellen[] = {
            &db.straten,    &db.beroepen,      &db.religies,         &db.categorieen,
            &db.functies,   &db.heerlijkheden, &db.onderscheidingen, &db.opleidingen,
            &db.predikaten, &db.titels,        &db.vermeldingen};
        // Occupation (1) and religion (2) keep their text id in a field of their own; the other
        // kinds use waarde.
        const quint32 waarde = f.soort == 1 ? f.beroep : f.soort == 2 ? f.religie : f.waarde;
        uit << id + u"feit "_qs +
                   QStringList{QString::number(f.soort),
                               t(*tabellen[f.soort], waarde),
                               f.postcodeAlsTekst(),
                               t(db.plaatsen, f.plaats),
                               t(db.landen, f.land),
                               QString::number(f.begindatum, 16),
                               QString::number(f.einddatum, 16),
                               t(db.bronnen, f.bron),
                               t(db.notities, f.notitie)}
                       .join(u'|');
    }
    // A couple has the link from both sides. Of the links with role 1 the test persoon <
    // anderePersoon lets one through: for persons 1 and 2 the link from 1 to 2 describes the
    // relation, the one from 2 to 1 does not.
    for (const ClsPersoonKoppeling &k : db.geefAlleKoppelingen(r.id)) {
        const ClsKoppelingRecord &l = k.koppeling;
        uit << id + u"link "_qs +
                   QStringList{QString::number(l.anderePersoon), QString::number(l.KoppelingRol),
                               QString::number(l.Koppelingsoort), QString::number(l.zekerheid),
                               relatie(l.relatieId)}
                       .join(u'|');
        // A couple's relation, or the relation a parent link carries when it holds anything.
        if (l.relatieId != 0 && (l.KoppelingRol == 2 || (l.KoppelingRol == 1 && l.persoon < l.anderePersoon)))
            relatieregel(id, l.relatieId, uit, l.KoppelingRol == 1);
    }
    // A relation with this person as its only partner, reached through its index entry.
    for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
        const ClsRelatieIndexRecord &ingang = *db.relatieIndex.geefRecord(i);
        // The single partner may be in either slot. For person 5 the line then starts with "I5:
        // alleen relatie R", followed by the relation's number. A relation already described
        // through a link is not repeated.
        if ((ingang.persoon1 == r.id && ingang.persoon2 == 0) ||
            (ingang.persoon2 == r.id && ingang.persoon1 == 0))
            relatieregel(id + u"alleen "_qs, ingang.relatieId, uit, true);
    }
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db.leesMateriaalVanEigenaar(r.id, 1, rijen);
    for (const ClsMateriaalHoofdvenster &m : rijen) {
        // A file of the person itself: event code 0, or 81 with the person's id as the import
        // links it.
        const bool eigen = m.gebeurtenis == 0 || (m.gebeurtenis == 81 && m.gebeurtenisId == r.id);
        // For the codes 123, 130, 277 and 278 the event id is a relation id, so it goes through
        // relatie() and compares by order of appearance. Other event ids are printed as they are
        // and must be equal in both trees. For a file of the person itself code and id are
        // dropped, so code 0 and the import's 81 give the same line.
        uit << id + u"materiaal "_qs +
                   QStringList{t(db.materiaalteksten, m.pad),
                               t(db.materiaalteksten, m.omschrijving),
                               QString::number(m.publiceren),
                               QString::number(m.soort),
                               QString::number(m.positie),
                               eigen ? u"eigen"_qs : QString::number(m.gebeurtenis),
                               eigen ? QString()
                               : m.gebeurtenis == 123 || m.gebeurtenis == 130 || m.gebeurtenis == 277 ||
                                       m.gebeurtenis == 278
                                   ? relatie(m.gebeurtenisId)
                                   : QString::number(m.gebeurtenisId)}
                       .join(u'|');
    }
}

// The writer's fixture tree and its export.
#include "GedcomExportBoom.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "gedcom/ClsGedcomExport.h"
#include "platform/ClsIniBestand.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsInstellingenSecties.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QFile>
#include <gtest/gtest.h>

namespace nsGedcomExportBoom {
namespace {
ClsDatum datum(int dag, int maand, int jaar) {
    return ClsDatum::vanDagMaandJaar(dag, maand, jaar);
}
quint32 t(ClsBestandMetTekstrecords &tabel, const QString &tekst) {
    return ClsTestStamboom::tekst(tabel, tekst);
}
// A text with a sort-as text.
quint32 metSorteerAls(ClsBestandMetTekstrecords &tabel, const QString &tekst, const QString &als) {
    // Both texts go into the same table; the second one's id is then attached to the first. The
    // sort-as text thus belongs to the text, and whoever uses that text shares it.
    const quint32 id = t(tabel, tekst);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // function has to return the id.
    EXPECT_TRUE(tabel.zetSorteerAls(id, t(tabel, als), true));
    return id;
}
// Adds a medium and its link to the owner. The code and gebeurtenisId name the event: code 0 with
// id 0 for the person itself, otherwise the id of the person, fact or relation the picture belongs
// to. publiek is set on the medium as well as on the link.
void media(ClsDatabase &db, quint32 eigenaar, const QString &pad, qint32 volgorde, qint32 code,
           quint32 gebeurtenisId, quint8 publiek = 1, const QString &titel = {}) {
    const quint32 padId = t(db.materiaalteksten, pad);
    ClsMateriaalRecord m(padId);
    m.pad = padId;
    // The kind follows from the extension, compared with case: ".mp3" gives 3, anything else 0.
    m.soort = pad.endsWith(u".mp3"_qs) ? 3 : 0;
    m.publiceren = publiek;
    ClsMateriaalJoinRecord j;
    j.volgorde = volgorde;
    j.publiceren = publiek;
    j.beschrijvingTekstId = qint32(t(db.materiaalteksten, titel));
    j.gebeurteniscode = code;
    j.gebeurtenisId = qint32(gebeurtenisId);
    EXPECT_TRUE(db.voegMateriaalToe(eigenaar, 1, m, j, false));
}
// The link runs from the witness (persoon) to the person witnessed for (anderePersoon). A relation
// id ties it to that relation, as for Jan's marriage; 0 leaves it with the person.
void getuige(ClsTestStamboom &boom, quint32 getuige, quint32 getuigde, qint16 rol, qint32 soort,
             quint32 relatie, qint32 zekerheid) {
    ClsKoppelingRecord k;
    k.persoon = getuige;
    k.anderePersoon = getuigde;
    k.KoppelingRol = rol;
    k.Koppelingsoort = soort;
    k.relatieId = relatie;
    k.zekerheid = zekerheid;
    boom.koppeling(k);
}
// The link runs from parent to child. Parents form one family for the child by passing the same
// relation id, as Jan and Marie do for Kees with 101.
void ouder(ClsTestStamboom &boom, quint32 ouder, quint32 kind, quint32 relatie, qint32 soort = 0,
           qint32 zekerheid = 0) {
    ClsKoppelingRecord k;
    k.persoon = ouder;
    k.anderePersoon = kind;
    k.KoppelingRol = 3;
    k.relatieId = relatie;
    k.Koppelingsoort = soort;
    k.zekerheid = zekerheid;
    boom.koppeling(k);
}
} // namespace

// Settings are globals that outlive a test, so they are put back here before and after each one.
// Call this before vul(): it clears the reference person that vul() sets.
void standaardInstellingen() {
    ClsIniBestand leeg(QString{});
    // With the direction Lezen the section functions fill the global settings from the ini file;
    // as it has no keys, they get their defaults.
    ClsIniDoorloop d(leeg, ClsIniDoorloop::eRichting::Lezen);
    nsInstellingen::nsSecties::preferencesGedcom(d);
    nsInstellingen::nsSecties::preferencesUser(d);
    nsInstellingen::PreferencesPrivacy::TextToPublish = u"Niet publiceren"_qs;
    nsKwendel::testmodusActief = true;
    nsEigenschappen::referentiepersoon = 0;
}

// The tree must be empty: ids are handed out in order of creation, and the golden file and the
// tests refer to them, such as 1 for Jan and 6 for Piet. A new person therefore goes at the end,
// and its id must then be returned, as the last id serves as the number of persons.
quint32 vul(ClsTestStamboom &boom) {
    ClsDatabase &db = boom.db;
    using V = ePersoonVlag;
    // 1: every detail of birth, baptism and death, all facts, media, flags and notes.
    const quint32 jan = boom.persoon({u"Jan"_qs, {}, u"van"_qs, u"Jantje"_qs}, [&](ClsPersoonRecord &r) {
        // The sort-as text hangs on "Dam" in the table, so Kees, made later with the same surname,
        // is exported with it too. Its protected part is left out by default: "Dam, Van".
        r.achternaam = metSorteerAls(db.achternamen, u"Dam"_qs, u"Dam, Van[* geheim*]"_qs);
        r.geslacht = 1;
        r.code = t(db.codes, u"A-1"_qs);
        r.geboorteDatum = datum(15, 3, 1900);
        r.geboortePlaats = metSorteerAls(db.plaatsen, u"'s-Hertogenbosch"_qs, u"Hertogenbosch"_qs);
        r.doopDatum = datum(20, 3, 1900);
        r.doopPlaats = t(db.plaatsen, u"Utrecht"_qs);
        r.zetVlag(V::Overleden, true);
        // Month 13 gives a date with a day and a year but no known month; the export has it as "2
        // _DATE 15 UNKNOWN 1970".
        r.overlijdensDatum = ClsDatum::vanDagMaandJaar(15, 13, 1970);
        r.overlijdensPlaats = t(db.plaatsen, u"Utrecht"_qs);
        r.begrafenisDatum = datum(5, 1, 1971);
        r.begrafenisPlaats = t(db.plaatsen, u"Ede"_qs);
        r.lijkbezorging = 1;
        // Three things in one note: the @ has to be doubled in the file (a@@b), the line break has
        // to become a CONT line, and the protected section has to disappear in front of "tweede
        // regel".
        r.notitie = t(db.notities, u"Notitie van Jan met a@b\r\n[*geheim*]tweede regel"_qs);
        r.geboorteNotitie = t(db.notities, u"Over de geboorte"_qs);
        r.overlijdensNotitie = t(db.notities, u"Over het overlijden"_qs);
        r.toestemmingNotitie = t(db.notities, u"Toestemming gegeven"_qs);
        r.uitzoeken1 = t(db.uitzoeken, u"Doopboek nakijken"_qs);
        for (V v : {V::Vet, V::Schuin, V::Onderstreept, V::UitzoekenGeboorte, V::UitzoekenRelatie,
                    V::UitzoekenKinderen, V::UitzoekenOverlijden, V::Uitzoeken1, V::Uitzoeken2, V::Kinderloos,
                    V::Ongehuwd, V::UitsluitenControle, V::Toestemming, V::Kleur})
            r.zetVlag(v, true);
        r.kleur = 255;
        r.aanmaakDatum = datum(1, 2, 2003);
        // A time is packed with the hour from bit 22, the minute from bit 16 and the second from
        // bit 10; this one is exported as 10:11:12. The time of birth below, 8 and 5 without
        // seconds, comes out as 08:05.
        r.aanmaakTijd = ClsTijd::vanWaarde((10u << 22) | (11u << 16) | (12u << 10));
        r.invoersoort = 1;
        r.wijzigDatum = datum(3, 4, 2005);
    });
    boom.geboorte(jan, [&](ClsGeboorteRecord &g) {
        g.gewicht = 3500;
        g.lengte = 51;
        g.geboorteTijd = (8u << 22) | (5u << 16);
        // The first line of a source becomes its title, the rest its text: TITL "Geboorteakte 12",
        // then TEXT with "Amsterdam, blad 3".
        g.geboorteBron = t(db.bronnen, u"Geboorteakte 12\r\nAmsterdam, blad 3"_qs);
        g.aangifteDatum = datum(16, 3, 1900).waarde();
        // "Register" serves the report of the birth and, further on, that of the death. Both refer
        // to @S2@ in the export, which holds a single SOUR record for it.
        g.aangifteBron = t(db.bronnen, u"Register"_qs);
        g.doopBron = t(db.bronnen, u"Doopboek"_qs);
    });
    boom.overlijden(jan, [&](ClsOverlijdenRecord &o) {
        o.oorzaak = t(db.oorzakenOverlijden, u"Griep"_qs);
        o.overlijdensTijd = (23u << 22) | (59u << 16);
        o.overlijdensBron = t(db.bronnen, u"Overlijdensakte"_qs);
        o.begrafenisBron = t(db.bronnen, u"Grafregister"_qs);
        o.aangifteDatum = datum(2, 1, 1971).waarde();
        o.aangifteBron = t(db.bronnen, u"Register"_qs);
    });
    nsEigenschappen::referentiepersoon = qint32(jan);
    // The start date is set before the caller's function runs, so a fact may still replace it.
    // Inside the lambda vul is that argument, not the function around it. The fact's id is
    // returned for media that belong to the fact.
    const auto feit = [&](qint32 soort, const std::function<void(ClsFeitRecord &)> &vul) {
        return boom.feit(jan, soort, [&](ClsFeitRecord &f) {
            f.begindatum = datum(1, 1, 1920).waarde();
            vul(f);
        });
    };
    // The id is kept because adres.jpg is linked to this fact.
    const quint32 adres = feit(nsFeitsoort::Adres, [&](ClsFeitRecord &f) {
        f.waarde = metSorteerAls(db.straten, u"Dorpsstraat 1"_qs, u"Dorpsstraat 0001"_qs);
        f.zetPostcode(u"1234 AB"_qs);
        f.plaats = t(db.plaatsen, u"Utrecht"_qs);
        f.land = t(db.landen, u"Nederland"_qs);
        f.einddatum = datum(1, 1, 1930).waarde();
        f.bron = t(db.bronnen, u"Bevolkingsregister"_qs);
        f.notitie = t(db.notities, u"Bij zijn ouders"_qs);
    });
    feit(nsFeitsoort::Beroep, [&](ClsFeitRecord &f) { f.beroep = t(db.beroepen, u"Bakker"_qs); });
    feit(nsFeitsoort::Religie, [&](ClsFeitRecord &f) { f.religie = t(db.religies, u"Doopsgezind"_qs); });
    feit(nsFeitsoort::Categorie,
         [&](ClsFeitRecord &f) { f.waarde = t(db.categorieen, u"Lid schutterij"_qs); });
    feit(nsFeitsoort::Functie, [&](ClsFeitRecord &f) { f.waarde = t(db.functies, u"Wethouder"_qs); });
    feit(nsFeitsoort::Heerlijkheid, [&](ClsFeitRecord &f) { f.waarde = t(db.heerlijkheden, u"Heeze"_qs); });
    feit(nsFeitsoort::Onderscheiding,
         [&](ClsFeitRecord &f) { f.waarde = t(db.onderscheidingen, u"Lintje"_qs); });
    feit(nsFeitsoort::Opleiding, [&](ClsFeitRecord &f) { f.waarde = t(db.opleidingen, u"Kweekschool"_qs); });
    feit(nsFeitsoort::Predikaat, [&](ClsFeitRecord &f) { f.waarde = t(db.predikaten, u"Jonkheer"_qs); });
    feit(nsFeitsoort::Titel, [&](ClsFeitRecord &f) { f.waarde = t(db.titels, u"Mr."_qs); });
    feit(nsFeitsoort::Vermelding, [&](ClsFeitRecord &f) { f.waarde = t(db.vermeldingen, u"Krant"_qs); });
    // The numbers 1 to 5 come back as _ORDER. A picture of an event is exported twice, under the
    // event and among the person's own media; foto.JPG, with code 0, only once. Its upper case
    // extension has to survive in FORM JPG. The last one, geheim.jpg, is not public and stays out
    // of the default export.
    media(db, jan, u"foto.JPG"_qs, 1, 0, 0, 1, u"Jan als kind"_qs);
    media(db, jan, u"geboorte.jpg"_qs, 2, 590, jan);
    media(db, jan, u"adres.jpg"_qs, 3, 164, adres);
    media(db, jan, u"geheim.jpg"_qs, 4, 0, 0, 0);

    // 2, 3: his wife and their stillborn son; the couple with banns, both weddings and a note.
    const quint32 marie = boom.persoon(u"Marie"_qs, u"Jansen"_qs);
    boom.wijzig(marie, [](ClsPersoonRecord &r) { r.geslacht = 0; });
    boom.relatie(jan, marie, [&](ClsRelatieRecord &r) {
        // A fixed id gives the family a fixed name in the file, @F101@, which the tests look for.
        r.relatieId = huwelijk;
        r.ondertrouwDatum = datum(1, 5, 1925);
        r.relatieDatum = datum(20, 5, 1925);
        r.relatiePlaats = t(db.plaatsen, u"Utrecht"_qs);
        r.relatieBron = t(db.bronnen, u"Huwelijksakte"_qs);
        r.kerkelijkDatum = datum(21, 5, 1925);
        r.notitie = t(db.notities, u"Een mooi feest"_qs);
    });
    media(db, jan, u"bruiloft.jpg"_qs, 5, 123, huwelijk);
    const quint32 kees = boom.persoon(u"Kees"_qs, u"Dam"_qs, u"van"_qs);
    boom.wijzig(kees, [](ClsPersoonRecord &r) {
        r.geslacht = 1;
        r.zetVlag(ePersoonVlag::LevenloosGeboren, true);
    });
    // Certainty 1 appears as "2 _QUAYHUSB 1" with the child; Marie's link keeps the default 0 and
    // writes no such line.
    ouder(boom, jan, kees, huwelijk, 0, 1);
    ouder(boom, marie, kees, huwelijk);

    // 4, 5: a hidden name and unknown sex, deceased without details, resomated, a death note that
    // goes with the disposal; the single parent of an adopted child.
    const quint32 anoniem = boom.persoon({}, u"Y"_qs, u"d'"_qs);
    boom.wijzig(anoniem, [&](ClsPersoonRecord &r) {
        // Replaces the surname "Y" given at creation by the marker for a hidden name. The particle
        // stays, so the export has "2 SPFX d'" without a SURN line.
        r.achternaam = achternaamNietPubliceren;
        r.zetVlag(V::Overleden, true);
        r.lijkbezorging = 5;
        r.begrafenisPlaats = t(db.plaatsen, u"Ede"_qs);
        r.overlijdensNotitie = t(db.notities, u"Onbekende doodsoorzaak"_qs);
        // There is no date or place of birth, so this note alone must make the export open a BIRT.
        r.geboorteNotitie = t(db.notities, u"Alleen een notitie"_qs);
    });
    const quint32 pleegkind = boom.persoon(u"Lotte"_qs, u"Bos"_qs);
    boom.wijzig(pleegkind, [](ClsPersoonRecord &r) { r.geslacht = 0; });
    // Relation 104 gets no boom.relatie() call, unlike the three with a named id; the family
    // exists through this parent link only. It is the fourth family in the file.
    ouder(boom, anoniem, pleegkind, samenwonend + 1, 1, 2);

    // 6, 7: a witness, missing; a couple with only a divorce.
    const quint32 piet = boom.persoon(u"Piet"_qs, u"Smit"_qs);
    boom.wijzig(piet, [&](ClsPersoonRecord &r) {
        r.geslacht = 1;
        r.zetVlag(V::Overleden, true);
        r.lijkbezorging = 3;
        r.begrafenisDatum = datum(33, 14, 1950);
    });
    // A fact without an occupation: beroep is not filled, only the note is.
    boom.feit(piet, nsFeitsoort::Beroep,
              [&](ClsFeitRecord &f) { f.notitie = t(db.notities, u"Beroep onbekend"_qs); });
    // Piet is a witness twice, once for Jan himself with certainty 2 and once for the marriage, so
    // both forms of the association are written.
    getuige(boom, piet, jan, 15, 1, 0, 2);
    getuige(boom, piet, jan, 13, 0, huwelijk, 0);
    const quint32 anna = boom.persoon(u"Anna"_qs, u"Smit"_qs);
    boom.wijzig(anna, [](ClsPersoonRecord &r) { r.geslacht = 0; });
    boom.relatie(piet, anna, [&](ClsRelatieRecord &r) {
        // No date or place for the relation itself, so the divorce has to carry the family.
        r.relatieId = gescheiden;
        r.zetScheidingstype(1);
        r.scheidingReden = t(db.redenenScheiding, u"Onenigheid"_qs);
        r.notitie = t(db.notities, u"Kort getrouwd"_qs);
    });

    // 8, 9: living together, with only a relation date.
    const quint32 a = boom.persoon(u"Bram"_qs, u"Vos"_qs);
    boom.wijzig(a, [](ClsPersoonRecord &r) { r.geslacht = 1; });
    const quint32 b = boom.persoon(u"Sara"_qs, u"Vos"_qs);
    boom.relatie(a, b, [&](ClsRelatieRecord &r) {
        r.relatieId = samenwonend;
        r.zetRelatievorm(eRelatievorm::Samenleven);
        r.relatieDatum = ClsDatum::vanDagMaandJaar(33, 14, 1980);
        r.notitie = t(db.notities, u"Samen"_qs);
    });
    // Sara is the last person made, so her id, 9, is also the number of persons.
    return b;
}

// Leaves actieveDatabase pointing at this tree; the caller must reset it before the tree goes. The
// folder of naam must exist below the tree's own.
QByteArray exporteer(ClsTestStamboom &boom, const QString &naam) {
    actieveDatabase = &boom.db;
    ClsGedcomExport uit;
    for (quint32 i = 0; i < boom.db.personenlijst.aantal(); ++i)
        uit.personen.push_back(*boom.db.personenlijst[i]);
    const QString pad = boom.map.pad(naam);
    uit.exporteer(pad, 2);
    QFile f(pad);
    // A file that cannot be opened gives empty bytes, which then fail the caller's comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace nsGedcomExportBoom

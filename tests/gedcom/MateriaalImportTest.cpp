// OBJE structures into media records and links of persons and of family events.
#include "GedcomProef.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Matches on soort1 as well as id1, so a number alone does not make a link the person's. The
// records are copied out in the order in which they are stored.
std::vector<ClsMateriaalJoinRecord> koppelingenVan(const ClsGedcomProef &proef, quint32 persoon) {
    std::vector<ClsMateriaalJoinRecord> l;
    for (quint32 i = 0; i < proef.boom.materiaalkoppelingen.aantal(); ++i) {
        const ClsMateriaalJoinRecord &k = *proef.boom.materiaalkoppelingen.geefRecord(i);
        if (k.id1 == persoon && k.soort1 == 1)
            l.push_back(k);
    }
    return l;
}
} // namespace

TEST(GedcomMateriaal, RecordVoorTweePersonen) {
    ClsGedcomProef proef;
    // The OBJE record stands after both persons that point to it, so the pointers must resolve to
    // a record further on in the text.
    proef.importeer(u"0 @I1@ INDI\n1 OBJE @O1@\n0 @I2@ INDI\n1 OBJE @O1@\n"
                    u"0 @O1@ OBJE\n1 FILE foto.jpg\n1 FORM JPG\n1 TITL Portret\n1 NOTE Bij het huis\n"_qs);
    ClsDatabase &db = proef.boom;
    // Two pointers to one record give one media record; what is doubled is the link, one for each
    // person.
    EXPECT_EQ(db.materialen.aantalRecords(), 1u);
    for (const quint32 p : {1u, 2u}) {
        const std::vector<ClsMateriaalJoinRecord> l = koppelingenVan(proef, p);
        ASSERT_EQ(l.size(), 1u) << p;
        EXPECT_EQ(l[0].gebeurteniscode, 81);
        // Media directly under a person carry the person's own number as the event id, here 1 and
        // 2.
        EXPECT_EQ(l[0].gebeurtenisId, qint32(p));
        // The NOTE follows the TITL on a new line. That holds for this order of lines; the next
        // test has the NOTE first, and there the title alone remains.
        EXPECT_EQ(db.materiaalteksten.geefTekst(quint32(l[0].beschrijvingTekstId)), u"Portret\r\nBij het huis"_qs);
        // The link's second id is also the id of the file's path in the media texts, which is how
        // the other tests tell their links apart.
        EXPECT_EQ(db.materiaalteksten.geefTekst(l[0].id2), u"foto.jpg"_qs);
    }
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"|"_qs).toStdString();
}

TEST(GedcomMateriaal, SoortenVolgordeEnZonderBestand) {
    ClsGedcomProef proef;
    // The third OBJE sets everything itself: _ORDER 7 replaces its place in the row, _PRIVATE
    // turns publishing off, and the TITL after the NOTE takes the place of the note's text. The
    // fourth has no FILE and so yields neither a record nor a link.
    proef.importeer(u"0 @I1@ INDI\n1 OBJE\n2 FILE a.jpg\n2 FORM JPG\n1 OBJE\n2 FILE b.mp3\n2 FORM mp3\n"
                    u"1 OBJE\n2 FILE c\n2 FORM\n2 NOTE Eerst\n2 TITL Daarna\n2 _PRIVATE\n2 _ORDER 7\n"
                    u"1 OBJE\n2 TITL Zonder bestand\n"_qs);
    ClsDatabase &db = proef.boom;
    const std::vector<ClsMateriaalJoinRecord> l = koppelingenVan(proef, 1);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(db.materialen.aantalRecords(), 3u);
    for (const ClsMateriaalJoinRecord &k : l) {
        const QString pad = db.materiaalteksten.geefTekst(k.id2);
        if (pad == u"c"_qs) {
            EXPECT_EQ(k.volgorde, 7);
            EXPECT_EQ(k.publiceren, 0);
            EXPECT_EQ(db.materiaalteksten.geefTekst(quint32(k.beschrijvingTekstId)), u"Daarna"_qs);
        } else {
            // Without _ORDER the links are numbered from 0 in the order of their lines, so a.jpg
            // gets 0 and b.mp3 gets 1.
            EXPECT_EQ(k.volgorde, pad == u"a.jpg"_qs ? 0 : 1);
        }
    }
    // The reported line is two more than the line's place in the text above: the OBJE without FILE
    // is the fifteenth line and is reported as 17. The other tests that expect line numbers count
    // in the same way.
    EXPECT_TRUE(proef.ontvangen.fouten().contains(u"17 GEDCOM-tag INDI::OBJE wordt niet ondersteund"_qs))
        << proef.ontvangen.fouten().join(u"|"_qs).toStdString();
}

TEST(GedcomMateriaal, BijEenHuwelijk) {
    for (const bool alleenPartner : {false, true}) {
        ClsGedcomProef proef;
        // The inner parentheses are needed, because + binds tighter than the conditional operator.
        proef.importeer(u"0 @I1@ INDI\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 OBJE\n3 FILE trouw.jpg\n"_qs +
                        (alleenPartner ? u"3 _PARTNER @I2@\n"_qs : QString()) + u"1 DIV\n2 OBJE\n3 FILE scheiding.pdf\n"_qs);
        const std::vector<ClsMateriaalJoinRecord> man = koppelingenVan(proef, 1), vrouw = koppelingenVan(proef, 2);
        ASSERT_EQ(vrouw.size(), 2u) << proef.ontvangen.fouten().join(u"|"_qs).toStdString();
        // A family's media are linked to both partners. With _PARTNER @I2@ the wedding picture
        // goes to the wife alone, which leaves the husband only the file of the divorce.
        ASSERT_EQ(man.size(), alleenPartner ? 1u : 2u);
        for (const ClsMateriaalJoinRecord &k : vrouw) {
            const bool trouw = proef.boom.materiaalteksten.geefTekst(k.id2) == u"trouw.jpg"_qs;
            // The wife has both files in either round, so her links can show both codes: 123 for
            // the marriage and 278 for the divorce.
            EXPECT_EQ(k.gebeurteniscode, trouw ? 123 : 278);
            // Media of a family event have the relation id as their event id. There is one couple
            // here, so the first link record already holds it.
            EXPECT_EQ(quint32(k.gebeurtenisId), proef.boom.koppelingen.geefRecord(0)->relatieId);
        }
    }
}

TEST(GedcomMateriaal, BijEenFeit) {
    ClsGedcomProef proef;
    proef.importeer(u"0 @I1@ INDI\n1 OCCU Smid\n2 OBJE\n3 FILE a.jpg\n2 OBJE\n3 FILE b.jpg\n"_qs);
    std::vector<ClsFeitRecord> feiten;
    proef.boom.leesFeiten(1, 1, feiten);
    // Has to hold before the loop below takes the id of the first fact.
    ASSERT_EQ(feiten.size(), 1u);
    const std::vector<ClsMateriaalJoinRecord> l = koppelingenVan(proef, 1);
    ASSERT_EQ(l.size(), 2u);
    // Both media belong to the fact; only the last one carries its id.
    for (const ClsMateriaalJoinRecord &k : l) {
        // Both links have the code of the fact, so the one with event id 0 can still be recognised
        // as belonging to an occupation.
        EXPECT_EQ(k.gebeurteniscode, 164);
        const bool laatste = proef.boom.materiaalteksten.geefTekst(k.id2) == u"b.jpg"_qs;
        EXPECT_EQ(k.gebeurtenisId, laatste ? qint32(feiten[0].id) : 0);
    }
}

TEST(GedcomMateriaal, EenBestandBijGeboorteEnOverlijden) {
    ClsGedcomProef proef;
    // The same path under two events makes one medium, and a person gets one link to it. BIRT
    // comes first and keeps it.
    proef.importeer(u"0 @I1@ INDI\n1 BIRT\n2 OBJE\n3 FILE akte.jpg\n1 DEAT\n2 OBJE\n3 FILE akte.jpg\n"_qs);
    const std::vector<ClsMateriaalJoinRecord> l = koppelingenVan(proef, 1);
    // One link, which stays with the first event; the later event's tie is kept in its note.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].gebeurteniscode, 590);
    EXPECT_EQ(l[0].gebeurtenisId, 1);
    EXPECT_EQ(proef.tekst(proef.boom.notities, proef.persoon(1).record.overlijdensNotitie),
              u"Materiaal overlijden: akte.jpg"_qs);
}

TEST(GedcomMateriaal, AangiftenKrijgenHunMateriaal) {
    ClsGedcomProef proef;
    // The TYPE of the EVEN decides the code, 589 for the birth registration and 591 for the death
    // registration. The second event uses _OBJE, which is read just like OBJE.
    proef.importeer(u"0 @I1@ INDI\n1 EVEN\n2 TYPE birth registration\n2 OBJE\n3 FILE geboorteakte.jpg\n"
                    u"1 EVEN\n2 TYPE death registration\n2 _OBJE\n3 FILE overlijdensakte.jpg\n"_qs);
    const std::vector<ClsMateriaalJoinRecord> l = koppelingenVan(proef, 1);
    ASSERT_EQ(l.size(), 2u);
    for (const ClsMateriaalJoinRecord &k : l) {
        const bool geboorte = proef.boom.materiaalteksten.geefTekst(k.id2) == u"geboorteakte.jpg"_qs;
        EXPECT_EQ(k.gebeurteniscode, geboorte ? 589 : 591);
        EXPECT_EQ(k.gebeurtenisId, 1);
        // Publishing is on when no _PRIVATE line says otherwise.
        EXPECT_EQ(k.publiceren, 1);
    }
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"|"_qs).toStdString();
}

TEST(GedcomMateriaal, VolgordeGeenGetalEnSorteerAlsVanDeTitel) {
    ClsGedcomProef proef;
    proef.importeer(u"0 @I1@ INDI\n1 OBJE\n2 FILE a.jpg\n2 TITL Het portret\n2 _TITLAS Portret, het\n2 _ORDER x\n"
                    u"1 OBJE\n2 FILE b.jpg\n2 TITL Tweede\n0 @I2@ INDI\n1 NAME Piet\n"_qs);
    ClsDatabase &db = proef.boom;
    const std::vector<ClsMateriaalJoinRecord> l = koppelingenVan(proef, 1);
    ASSERT_EQ(l.size(), 2u);
    // The order that is no number is reported and left at the line's place; the import goes on.
    for (const ClsMateriaalJoinRecord &k : l)
        EXPECT_EQ(k.volgorde, db.materiaalteksten.geefTekst(k.id2) == u"a.jpg"_qs ? 0 : 1);
    EXPECT_TRUE(proef.ontvangen.fouten().contains(u"'x' is geen geldige integerwaarde op regel 8"_qs))
        << proef.ontvangen.fouten().join(u"|"_qs).toStdString();
    // Person 2 comes after the faulty _ORDER, so a count of two shows that the import read past
    // it.
    EXPECT_EQ(db.personenlijst.aantal(), 2u);
    // Relies on the first link being that of a.jpg, whose title has the _TITLAS; b.jpg has none.
    // The path goes from link to medium, from medium to the text id of its title, and from there
    // to the id of the sort text.
    const quint32 titel = db.materiaallijst.zoekOpId(l[0].id2)->omschrijving;
    const quint32 sorteerAls = db.materiaalteksten.geefSorteerAls(titel);
    // An id of 0 would mean that the title has no sort text, and looking that up would say nothing
    // about the import.
    ASSERT_NE(sorteerAls, 0u);
    EXPECT_EQ(db.materiaalteksten.geefTekst(sorteerAls), u"Portret, het"_qs);
}

TEST(GedcomMateriaal, HuwelijksmateriaalVoorEnNaHetType) {
    // The OBJE takes the event code of the TYPE read so far: a civil one before, a church one after.
    ClsGedcomProef proef;
    // The position of the TYPE line between the two OBJE lines is the point of the test. Above
    // both of them it would give both files 277.
    proef.importeer(u"0 @I1@ INDI\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                    u"1 MARR\n2 OBJE\n3 FILE voor.jpg\n2 TYPE religious\n2 OBJE\n3 FILE na.jpg\n"_qs);
    const std::vector<ClsMateriaalJoinRecord> l = koppelingenVan(proef, 1);
    ASSERT_EQ(l.size(), 2u);
    for (const ClsMateriaalJoinRecord &k : l)
        EXPECT_EQ(k.gebeurteniscode, proef.boom.materiaalteksten.geefTekst(k.id2) == u"voor.jpg"_qs ? 123 : 277);
}

// An OBJE without FILE in an event, a fact or a family event is reported under the tag it stands
// in (families are read before persons).
TEST(GedcomMateriaal, ZonderBestandNoemtZijnGebeurtenis) {
    ClsGedcomProef proef;
    proef.importeer(u"0 @I1@ INDI\n1 BIRT\n2 OBJE\n3 TITL Akte\n1 OCCU Smid\n2 OBJE\n3 TITL Smidse\n"
                    u"1 EVEN\n2 TYPE death registration\n2 OBJE\n3 TITL Register\n1 DEAT\n2 OBJE @O9@\n"
                    u"0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 OBJE\n3 TITL Trouwfoto\n"_qs);
    // The whole list is compared, so the TITL lines under a rejected OBJE must not be reported on
    // their own. The pointer to the missing @O9@ is reported as an unknown reference and not as an
    // unsupported tag.
    EXPECT_EQ(proef.ontvangen.fouten(),
              (QStringList{u"21 GEDCOM-tag MARR::OBJE wordt niet ondersteund"_qs,
                           u"5 GEDCOM-tag BIRT::OBJE wordt niet ondersteund"_qs,
                           u"8 GEDCOM-tag OCCU::OBJE wordt niet ondersteund"_qs,
                           u"12 GEDCOM-tag EVEN::OBJE wordt niet ondersteund"_qs,
                           u"Onbekende verwijzing @O9@ op regel 15"_qs}));
    EXPECT_TRUE(koppelingenVan(proef, 1).empty());
}

// Adding persons with their birth and death records, writing changed persons, and the change date.
#include "RecordopslagFixture.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

// Persons are added, overwritten or given a new change date, and each time the stored record is
// compared with the entry in the memory list, because both have to tell the same story. A new
// person brings a birth and a death record with it, and its id and slot number are settled while
// it is added. The failure tests make storage read-only or let a write raise an exception; the
// list must then stand as it was before the call. The log and the message boxes are checked too,
// since a refused addition itself returns only id 0.
TEST_F(RecordopslagTest, EerstePersoonVanEenLegeStamboomOpSchijf) {
    EXPECT_EQ(db.voegPersoonToe(ClsPersoon()), 1u);
    // The files are compared on disk, so everything has to be saved first.
    db.bewaarAlleBestanden();
    EXPECT_EQ(leesBestand(db.geboorteIndex.bestandsnaam), QByteArray(20, '\0') + hex("0100000000000000"));
    // An empty birth record takes 4 + 4 + 36 = 44 bytes after the first 20, with the person's id 1
    // stored low byte first.
    EXPECT_EQ(leesBestand(db.geboortes.bestandsnaam),
              QByteArray(20, '\0') + hex("00000000" "01000000") + QByteArray(36, '\0'));
    EXPECT_EQ(leesBestand(db.overlijdenIndex.bestandsnaam), QByteArray(20, '\0') + hex("0100000000000000"));

    ClsGeboorteRecord geboorte;
    ClsOverlijdenRecord overlijden;
    db.leesGeboorte(persoonMet(1), geboorte);
    db.leesOverlijden(persoonMet(1), overlijden);
    EXPECT_EQ(geboorte, ClsGeboorteRecord(1));
    EXPECT_EQ(overlijden, ClsOverlijdenRecord(1));
}

// A person without an id gets the highest id plus one: after 41 comes 42, not 1. A free id such as
// 7 is accepted as given.
TEST_F(RecordopslagTest, IdsHoogstePlusEenVrijGekozenOfGeweigerd) {
    EXPECT_EQ(db.voegPersoonToe(persoonMet(41)), 41u);
    EXPECT_EQ(db.voegPersoonToe(ClsPersoon()), 42u); // lower ids stay free
    EXPECT_EQ(db.voegPersoonToe(persoonMet(7)), 7u);
    // Slots follow the order of adding and count from 0, so the third person has slot 2 although
    // its id is the lowest.
    EXPECT_EQ(db.personenlijst.zoekOpId(7)->recordnummer(), 2);

    // An id that is taken is refused before anything is stored: the result is 0, and persons and
    // births both stay at three records.
    EXPECT_EQ(db.voegPersoonToe(persoonMet(7)), 0u);
    EXPECT_TRUE(log.regels().contains("Persoon toevoegen (7): [FOUT] intern nummer is niet uniek."));
    EXPECT_EQ(boxen(), QStringList{"Intern nummer is niet uniek."});
    EXPECT_EQ(db.personen.aantalRecords(), 3u);
    EXPECT_EQ(db.geboortes.aantalRecords(), 3u);
}

// Entry kind 0 is stored as 1; other kinds stay as they are. Today's date is filled in when there
// is no creation date, except for kind 3, which stays without one. A date that came with the
// person is kept, together with its time.
TEST_F(RecordopslagTest, AanmaakstempelEnInvoersoort) {
    const ClsDatum eerder = ClsDatum::vanDagMaandJaar(2, 1, 2001);
    const ClsTijd tijd = ClsTijd::vanWaarde(12345);
    const struct {
        quint8 soort;
        bool metDatum;
        quint8 verwachtSoort;
        bool gestempeld;
    } gevallen[] = {{0, false, 1, true}, {2, false, 2, true}, {3, false, 3, false}, {0, true, 1, false}};
    for (const auto &g : gevallen) {
        ClsPersoon p;
        p.record.invoersoort = g.soort;
        if (g.metDatum) {
            p.record.aanmaakDatum = eerder;
            p.record.aanmaakTijd = tijd;
        }
        const quint32 id = db.voegPersoonToe(p);
        const ClsPersoonRecord r = t.opgeslagen(id);
        EXPECT_EQ(r.invoersoort, g.verwachtSoort) << int(g.soort);
        // Three outcomes: today when the date is filled in, the supplied date when there was one,
        // and otherwise an empty date.
        const ClsDatum verwacht = g.gestempeld ? ClsDatum::vandaag() : g.metDatum ? eerder : ClsDatum();
        EXPECT_EQ(r.aanmaakDatum, verwacht) << int(g.soort);
        if (g.metDatum) {
            EXPECT_EQ(r.aanmaakTijd, tijd);
        }
        // The list entry must carry the adjusted kind as well, not the 0 that was passed in.
        EXPECT_EQ(db.personenlijst.zoekOpId(id)->record.invoersoort, g.verwachtSoort);
    }
}

TEST_F(RecordopslagTest, EenMisluktToevoegenLaatLijstEnBestandenOngemoeid) {
    t.persoon("Jan", "Smit");
    {
        // Storage is read-only for as long as this object lives; the braces end that before the
        // addition further down.
        AlleenLezenAan alleenLezen;
        EXPECT_EQ(db.voegPersoonToe(ClsPersoon()), 0u);
    }
    EXPECT_TRUE(log.regels().contains("Persoon toevoegen (2): [FOUT] Kwendel kan record niet schrijven."));
    EXPECT_EQ(boxen(), QStringList{"Kwendel kan record niet schrijven."});
    EXPECT_EQ(db.personenlijst.aantal(), 1u);
    EXPECT_FALSE(db.personenlijst.bevatId(2));
    // Jan was stored without a birth record, so an entry here could come only from the failed
    // addition.
    EXPECT_EQ(db.geboorteIndex.aantal(), 0u);
    // The failed attempt uses up neither the id nor the slot: the next person still gets id 2 and
    // slot 1.
    EXPECT_EQ(db.voegPersoonToe(ClsPersoon()), 2u);
    EXPECT_EQ(db.personenlijst.zoekOpId(2)->recordnummer(), 1);
}

TEST_F(RecordopslagTest, SchrijvenVanEenPersoon) {
    const quint32 a = t.persoon("Jan", "Smit");
    const quint32 b = t.persoon("Piet", "Bos");
    // Adding the two persons marked the file as changed. Resetting the mark shows which of the
    // writes below sets it again.
    db.personen.dirty = 0;
    const ClsPersoon oud = db.geefPersoon(b);

    // Unchanged: nothing written, also with the change-date flag.
    EXPECT_TRUE(db.schrijfPersoon(oud, oud, true));
    EXPECT_EQ(db.personen.dirty, 0);
    EXPECT_TRUE(db.geefPersoon(b).record.wijzigDatum.isLeeg());

    // Without the flag: the slot of the listed person, not the one the new version carries, and
    // the file marked changed so that the change is saved.
    ClsPersoon nieuw = oud;
    nieuw.record.geslacht = 1;
    // Slot 0 belongs to Jan. If the write followed the slot in the new version, Jan would get the
    // sex 1 meant for Piet; his stored 2 is checked below.
    nieuw.record.recordnummer = 0;
    EXPECT_TRUE(db.schrijfPersoon(oud, nieuw, false));
    EXPECT_EQ(db.personen.dirty, 1);
    EXPECT_EQ(t.opgeslagen(b).geslacht, 1);
    EXPECT_EQ(db.geefPersoon(b).recordnummer(), 1);
    EXPECT_EQ(t.opgeslagen(a).geslacht, 2);
    EXPECT_TRUE(db.geefPersoon(b).record.wijzigDatum.isLeeg());

    // With the flag: today in the file and in the list, the new version itself untouched.
    const ClsPersoon tweede = db.geefPersoon(b);
    nieuw = tweede;
    nieuw.record.kleur = 5;
    EXPECT_TRUE(db.schrijfPersoon(tweede, nieuw, true));
    EXPECT_EQ(t.opgeslagen(b).wijzigDatum, ClsDatum::vandaag());
    EXPECT_EQ(db.geefPersoon(b).record.wijzigDatum, ClsDatum::vandaag());
    EXPECT_NE(db.geefPersoon(b).record.wijzigTijd, ClsTijd());
    EXPECT_TRUE(nieuw.record.wijzigDatum.isLeeg());
    EXPECT_EQ(db.personenlijst.aantal(), 2u);

    // An empty person as the old version has id 0 and names no one in the list, so the write is
    // refused.
    EXPECT_FALSE(db.schrijfPersoon(ClsPersoon(), nieuw, true)); // id 0
}

TEST_F(RecordopslagTest, EenMisluktOverschrijvenLaatDeLijstZoalsHijWas) {
    const quint32 id = t.persoon("Jan", "Smit");
    const ClsPersoon oud = db.geefPersoon(id);
    ClsPersoon nieuw = oud;
    nieuw.record.kleur = 7;
    {
        AlleenLezenAan alleenLezen;
        // The change date was asked for as well; neither it nor the colour may reach the list when
        // the write is refused.
        EXPECT_FALSE(db.schrijfPersoon(oud, nieuw, true));
    }
    EXPECT_EQ(boxen(), QStringList{"Kwendel kan het record niet schrijven."});
    ASSERT_EQ(db.personenlijst.aantal(), 1u);
    // The entry is looked up by position and by id, as both ways must still lead to the old
    // colour.
    EXPECT_EQ(db.personenlijst[0]->record.kleur, 0);
    EXPECT_EQ(db.personenlijst.zoekOpId(id)->record.kleur, 0);

    // A write that raises (a full disk) passes the exception on, with the list as it was.
    ClsTestStamboom direct(directeModus);
    const quint32 d = direct.persoon("Piet", "Bos");
    const ClsPersoon p = direct.db.geefPersoon(d);
    ClsPersoon q = p;
    q.record.kleur = 3;
    // Created only after Piet is stored. With a count of 0 the first write to a matching file
    // already fails, and that has to be the one under test.
    ClsFoutBestandssysteem fouten;
    fouten.faalSchrijvenNa(QStringLiteral("_sp.kwl"), 0);
    EXPECT_THROW(direct.db.schrijfPersoon(p, q, false), EKwendelFout);
    EXPECT_EQ(direct.db.personenlijst.zoekOpId(d)->record.kleur, 0);
    EXPECT_EQ(direct.db.personenlijst.aantal(), 1u);
}

// Only owner kind 1 with the flag set changes the date. Kind 4, a false flag and an id that is not
// listed each leave everything as it is, and id 99 is not added to the list either.
TEST_F(RecordopslagTest, WijzigingsdatumBijwerken) {
    const quint32 id = t.persoon("Jan", "Smit");
    db.werkWijzigingsdatumBij(id, 4, true); // a fact as owner: nothing
    EXPECT_TRUE(t.opgeslagen(id).wijzigDatum.isLeeg());
    db.werkWijzigingsdatumBij(id, 1, false); // nothing to change
    EXPECT_TRUE(t.opgeslagen(id).wijzigDatum.isLeeg());
    db.werkWijzigingsdatumBij(id, 1, true);
    EXPECT_EQ(t.opgeslagen(id).wijzigDatum, ClsDatum::vandaag());
    EXPECT_EQ(db.geefPersoon(id).record.wijzigDatum, ClsDatum::vandaag());
    db.werkWijzigingsdatumBij(99, 1, true); // not listed
    EXPECT_EQ(db.personenlijst.aantal(), 1u);
}

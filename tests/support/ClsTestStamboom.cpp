/*
 * Builds a real tree on disk and fills it by writing records straight into the database's files,
 * indexes and in-memory lists. The constructor must have unpacked and initialised the tree before
 * a builder method runs, and persons come first, because links, relations, births and facts refer
 * to them by id. Each new record gets as its number the record count before it is appended, so
 * that count has to be read before the write. Most steps are checked with EXPECT, so a failed
 * write is reported and the building goes on.
 */
#include "support/ClsTestStamboom.h"

#include "foundation/nsKwendel.h"
#include "database/eKoppelingRol.h"
#include "foundation/nsStamboomBestand.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// Enters one direction only; the callers add the opposite link themselves. Fields not set here
// keep the record's defaults.
void koppel(ClsDatabase &db, quint32 persoon, quint32 ander, qint16 rol) {
    ClsKoppelingRecord k;
    k.persoon = persoon;
    k.anderePersoon = ander;
    k.KoppelingRol = rol;
    EXPECT_GE(db.koppelingen.voegToe(k), 0);
}
} // namespace

ClsTestStamboom::ClsTestStamboom(qint32 modus) : db(map.pad("Test.kwst"), modus) {
    nsKwendel::privacyModusPerThread.zetModus(2);
    {
        // A separate database object makes the tree file and is gone at the end of this block,
        // before db unpacks that same file.
        ClsDatabase nieuw(db.stamboompad, modus);
        EXPECT_TRUE(nieuw.maakNieuweStamboom(QString()));
    }
    QDir().mkpath(db.werkmap);
    EXPECT_TRUE(nsBestand::pakStamboomUit(&db, db.werkmap, db.stamboomnaam, db.stamboompad));
    db.initialiseerBestanden();
    db.isOpen = true;
}

ClsTestStamboom::~ClsTestStamboom() {
    // The member files are closed here, before db and then map are destroyed in reverse order of
    // their declaration.
    for (const auto &[sleutel, lid] : db.bestanden())
        lid->sluit();
}

quint32 ClsTestStamboom::persoon(const Naam &naam, const std::function<void(ClsPersoonRecord &)> &vul) {
    auto p = std::make_unique<ClsPersoon>();
    ClsPersoonRecord &r = p->record;
    r.id = db.personenlijst.hoogsteId() + 1;
    r.invoersoort = 1;
    r.voornamen = tekst(db.voornamen, naam.voornamen);
    r.achternaam = tekst(db.achternamen, naam.achternaam);
    r.tussenvoegsel = tekst(db.tussenvoegsels, naam.tussenvoegsel);
    r.roepnaam = tekst(db.voornamen, naam.roepnaam);
    // Runs after the id and names are filled in, so it can replace them, but before the record
    // number is set, which it therefore cannot influence.
    if (vul)
        vul(r);
    // Slots count from 0: with three records in the file the new one becomes number 3.
    r.recordnummer = db.personen.aantalRecords();
    EXPECT_TRUE(db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true));
    // Read while p still owns the record; after release() the list has the pointer.
    const quint32 id = r.id;
    db.personenlijst.voegToeGesorteerd(p.release(), db.persoonVolgorde());
    return id;
}

void ClsTestStamboom::wijzig(quint32 id, const std::function<void(ClsPersoonRecord &)> &wijziging) {
    ClsPersoon *p = db.personenlijst.zoekOpId(id);
    // A failed ASSERT returns from this method, so an unknown id changes nothing.
    ASSERT_NE(p, nullptr) << id;
    wijziging(p->record);
    EXPECT_TRUE(db.personen.schrijfRecord(p->record, p->record.recordnummer, true));
    // The change may touch a field the list is ordered by, such as the name.
    db.sorteerPersonenlijst();
}

ClsPersoonRecord ClsTestStamboom::opgeslagen(quint32 id) {
    const ClsPersoon *p = db.personenlijst.zoekOpId(id);
    ClsPersoonRecord r;
    EXPECT_NE(p, nullptr) << id;
    // ASSERT cannot be used in a function that returns a value, so an unknown id is reported and a
    // default record is returned.
    if (p) {
        EXPECT_EQ(db.personen.leesRecord(r, p->record.recordnummer), eLeesresultaat::Gelezen);
    }
    return r;
}

void ClsTestStamboom::ouderEnKind(quint32 ouder, quint32 kind) {
    koppel(db, ouder, kind, 3);
    koppel(db, kind, ouder, 2);
}

// These links get no relation id; relatie() makes partners that share a stored relation.
void ClsTestStamboom::partners(quint32 a, quint32 b) {
    koppel(db, a, b, 1);
    koppel(db, b, a, 1);
}

quint32 ClsTestStamboom::tekst(ClsBestandMetTekstrecords &tabel, const QString &t) {
    return t.isEmpty() ? 0 : tabel.schrijfTekstrecord(t, true);
}

namespace {
template <typename R>
void schrijfMetIndex(ClsBestandMetDatarecords<R> &bestand, ClsSleutelIndexbestand &index, R record) {
    // The index entry goes first because it needs the count before the append: with two records it
    // points to slot 2, where the next line puts the record.
    EXPECT_GE(index.voegToe(ClsIndexRecord(record.persoonId, bestand.aantalRecords())), 0);
    EXPECT_TRUE(bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(record, true));
}
} // namespace

void ClsTestStamboom::geboorte(quint32 id, const std::function<void(ClsGeboorteRecord &)> &vul) {
    ClsGeboorteRecord r(id);
    if (vul)
        vul(r);
    schrijfMetIndex(db.geboortes, db.geboorteIndex, r);
}

void ClsTestStamboom::overlijden(quint32 id, const std::function<void(ClsOverlijdenRecord &)> &vul) {
    ClsOverlijdenRecord r(id);
    if (vul)
        vul(r);
    schrijfMetIndex(db.overlijdens, db.overlijdenIndex, r);
}

quint32 ClsTestStamboom::feit(quint32 persoon, qint32 soort, const std::function<void(ClsFeitRecord &)> &vul) {
    auto f = std::make_unique<ClsFeitRecord>();
    f->id = db.feitenlijst.hoogsteId() + 1;
    f->soort = soort;
    if (vul)
        vul(*f);
    f->recordnummer = db.feiten.aantalRecords();
    EXPECT_TRUE(db.feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(*f, true));
    const quint32 id = f->id;
    db.feitenlijst.voegToeGesorteerd(f.release(), db.feitVolgorde());
    if (persoon != 0) {
        // The join is entered from both sides, so it can be found from either: person 7 and fact 3
        // give (7, 1, 3, 4) and (3, 4, 7, 1).
        EXPECT_GE(db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(persoon, 1, id, 4)), 0);
        EXPECT_GE(db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(id, 4, persoon, 1)), 0);
    }
    return id;
}

quint32 ClsTestStamboom::relatie(quint32 a, quint32 b, const std::function<void(ClsRelatieRecord &)> &vul) {
    ClsRelatieRecord r(db.nieuwRelatieId());
    r.persoon1 = a;
    r.persoon2 = b;
    if (vul)
        vul(r);
    ClsRelatieIndexRecord ingang(r.relatieId);
    // Taken from the arguments, not from r: a `vul` that changes the persons of the record does
    // not change the index entry.
    ingang.persoon1 = a;
    ingang.persoon2 = b;
    ingang.recordnummer = db.relaties.aantalRecords();
    EXPECT_TRUE(db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true));
    EXPECT_GE(db.relatieIndex.voegToe(ingang), 0);
    ClsKoppelingRecord k;
    k.persoon = a;
    k.anderePersoon = b;
    k.relatieId = r.relatieId;
    k.KoppelingRol = 1;
    koppeling(k);
    return r.relatieId;
}

void ClsTestStamboom::koppeling(const ClsKoppelingRecord &k) {
    // The copy keeps all other fields, so both directions agree on relation id, certainty and sort
    // position, as familieFouten() expects.
    ClsKoppelingRecord omgekeerd = k;
    omgekeerd.persoon = k.anderePersoon;
    omgekeerd.anderePersoon = k.persoon;
    omgekeerd.KoppelingRol = nsKoppelingRol::keerOm(k.KoppelingRol);
    EXPECT_GE(db.koppelingen.voegToe(k), 0);
    EXPECT_GE(db.koppelingen.voegToe(omgekeerd), 0);
    db.koppelingRelatieIds.noteer(k.relatieId);
}

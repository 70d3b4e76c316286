// The check and repair from the main window, tried as a user would: damaged trees made on disk,
// opened, cleaned, repaired, closed and opened again with everything readable still there.
#include "HoofdvensterFixture.h"

#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ui/TDlgBestandherstel.h"

#include "mainwindow/ClsBladwijzerTabbalk.h"
#include "mainwindow/ClsBladwijzerstrook.h"

#include "foundation/nsBestand.h"
#include "settings/nsEigenschappen.h"
#include "storage/AlleenLezenModus.h"
#include "storage/nsIdBereik.h"
#include "support/Logbestand.h"
#include "support/Wachten.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <set>

namespace {

// What a user can read of an open tree, one line per item: persons with their names, their births
// and deaths, relations, facts, media, links between listed persons.
std::set<QString> leesbaar(ClsDatabase &db) {
    // A set, so neither record order nor a repeated line matters. The test only asks whether each
    // line from before is still there afterwards; extra lines after a repair do not fail it.
    std::set<QString> uit;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
        const ClsPersoon p = *db.personenlijst[i];
        const quint32 id = p.recordId();
        uit.insert(QStringLiteral("P %1 %2 %3")
                       .arg(id)
                       .arg(db.voornamen.geefTekst(p.record.voornamen), db.achternamen.geefTekst(p.record.achternaam)));
        // The result of the read is not looked at. A birth counts only when the record that comes
        // back carries this person's own id, so an index entry leading to somebody else's slot
        // gives no line. Deaths below go the same way.
        ClsGeboorteRecord g;
        db.leesGeboorte(p, g);
        if (g.persoonId == id)
            uit.insert(QStringLiteral("G %1 %2").arg(id).arg(g.gewicht));
        ClsOverlijdenRecord o;
        db.leesOverlijden(p, o);
        if (o.persoonId == id)
            uit.insert(QStringLiteral("O %1").arg(id));
        // The lambda builds the search key for the range with only the person filled in. Links
        // whose other end is not a listed person are left out, because the repair is free to
        // remove those and the comparison would then miss them.
        for (const ClsKoppelingRecord &k : db.koppelingen.geefReeks([&] {
                 ClsKoppelingRecord s;
                 s.persoon = id;
                 return s;
             }()))
            if (db.personenlijst.bevatId(k.anderePersoon))
                uit.insert(QStringLiteral("K %1 %2 %3").arg(k.persoon).arg(k.anderePersoon).arg(k.KoppelingRol));
        std::vector<ClsFeitRecord> feiten;
        db.leesFeiten(id, 1, feiten);
        for (const ClsFeitRecord &f : feiten)
            uit.insert(QStringLiteral("F %1 %2 %3").arg(id).arg(f.id).arg(f.soort));
        // Media entries with id 0 give no line, so only items with an id of their own must survive
        // the repair.
        std::vector<ClsMateriaalHoofdvenster> media;
        db.leesMateriaalVanEigenaar(id, 1, media);
        for (const ClsMateriaalHoofdvenster &m : media)
            if (m.id != 0)
                uit.insert(QStringLiteral("M %1 %2").arg(id).arg(m.id));
    }
    // Relations are walked by position in their index, and one counts only if it can be read and
    // both partners are listed.
    for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
        ClsRelatieRecord r;
        if (db.leesRelatieOpPositie(qint32(i), r) && db.personenlijst.bevatId(r.persoon1) &&
            db.personenlijst.bevatId(r.persoon2))
            uit.insert(QStringLiteral("R %1 %2 %3").arg(r.relatieId).arg(r.persoon1).arg(r.persoon2));
    }
    return uit;
}

// One kind of damage with the trace it leaves. The test loop runs the same steps for each of them.
struct Schade {
    // Also the name of the media folder and of the packed file, so it must be unique among the
    // cases and usable in a file name.
    const char *naam;
    // Damages the tree (open in direct mode, files on disk) before it is packed.
    std::function<void(ClsTestStamboom &, quint32 anna, quint32 bert)> toebrengen;
    // A line the log must hold afterwards, or null.
    const char *logregel;
};

class Bestandsreparatie : public Hoofdvenster {
protected:
    // beschadigdeBoom points the program-wide media folder at a folder of its own; the value kept
    // here is put back by the destructor.
    Bestandsreparatie() { oud = nsEigenschappen::materiaalmap; }
    // Runs also when a failed ASSERT ends a test early, so read-only mode, the repair switch and
    // the media folder do not carry over into the next test.
    ~Bestandsreparatie() override {
        alleenLezenModus = false;
        nsKwendel::herstelBijCorruptBestand = false;
        nsEigenschappen::materiaalmap = oud;
    }
    // Anna and Bert, partners with a child Carl and a last person Dirk; births, deaths, a fact and a
    // picture in the media folder; then the damage, and the tree packed at the name.
    QString beschadigdeBoom(const Schade &schade) {
        const QString media = map.pad(QStringLiteral("/media_") + QString::fromLatin1(schade.naam));
        QDir().mkpath(media + "/foto");
        // The temporary object creates an empty a.jpg and closes it at the end of the statement.
        // The folder must exist by then, as open does not make it.
        QFile(media + "/foto/a.jpg").open(QIODevice::WriteOnly);
        nsEigenschappen::materiaalmap = media;
        ClsTestStamboom boom(directeModus);
        // The fixture's anna and bert take the ids of this tree, so that checks made after the
        // packing name the right persons.
        const quint32 a = anna = boom.persoon("Anna", "Jansen"), b = bert = boom.persoon("Bert", "Bakker");
        const quint32 c = boom.persoon("Carl", "Bakker"), d = boom.persoon("Dirk", "Zwart");
        for (quint32 id : {a, b, c, d}) {
            // The weight is derived from the id, so that a birth linked to the wrong person shows
            // up as a different line: id 2 weighs 3002, and "G 2 3001" would not match.
            boom.geboorte(id, [&](ClsGeboorteRecord &g) { g.gewicht = qint32(3000 + id); });
            boom.overlijden(id);
        }
        const quint32 relatie = boom.relatie(a, b);
        // Carl is linked to both parents under the same relation, one call for each parent.
        for (quint32 ouder : {a, b}) {
            ClsKoppelingRecord k;
            k.persoon = ouder;
            k.anderePersoon = c;
            k.relatieId = relatie;
            k.KoppelingRol = 3;
            boom.koppeling(k);
        }
        boom.feit(a, 1);
        ClsMateriaalRecord m;
        // The media record takes the id of its path text as its own id.
        m.id = m.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, QStringLiteral("foto/a.jpg"));
        m.omschrijving = ClsTestStamboom::tekst(boom.db.materiaalteksten, QStringLiteral("a"));
        m.soort = 0;
        boom.db.voegMateriaalToe(a, 1, m, ClsMateriaalJoinRecord(), false);
        boom.db.kopregel().zetHuidigePersoon(a);
        // Saved before the damage, so that the damage falls on complete files. A case that changes
        // records or the header and needs them saved has to do that itself, as the one with the
        // highest id does.
        EXPECT_TRUE(boom.db.bewaar());
        EXPECT_TRUE(boom.db.schrijfKopregel());
        schade.toebrengen(boom, a, b);
        const QString pad = map.pad(QStringLiteral("/") + QString::fromLatin1(schade.naam) + ".kwst");
        // Packing comes last and has to succeed on the damaged files: that is how the damage gets
        // into the tree that is opened later.
        EXPECT_TRUE(boom.db.pakInNaar(pad));
        return pad;
    }
    bool wachtOpDialoog() {
        // The dialog pointer becoming null is the sign that the run is over. Events still queued
        // are handled after that, and the pointer is read once more, so a wait that ended with the
        // dialog still there returns false.
        nsWachten::tot([&] { return !venster.herstelDialoog; });
        QCoreApplication::processEvents();
        return !venster.herstelDialoog;
    }
    void voerUit(const char *actie) {
        // The action is found by its object name, not by its caption.
        venster.findChild<QAction *>(QString::fromLatin1(actie))->trigger();
        ASSERT_TRUE(wachtOpDialoog()) << actie;
    }
    // Looked up at each call instead of kept, because the tests close and reopen the tree. Needs
    // an open tree.
    ClsDatabase &db() { return *venster.stamboom(); }
    QString oud;
};

// Shortens a file by the given number of bytes at its end; the file must be at least that long.
// The permissions are set first, since resizing needs the right to write.
void kapAf(const QString &pad, qint64 bytes) {
    QFile f(pad);
    QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(f.resize(f.size() - bytes)) << pad.toStdString();
}

TEST_F(Bestandsreparatie, BeschadigdeBomenWordenWeerOpenbaar) {
    // In the first case the ten bytes come off the end of the persons file, where Dirk stands as
    // the last person added. His birth is then without a person, which is the 1 in the expected
    // log line.
    const Schade gevallen[] = {
        {"persoonAfgesneden",
         [](ClsTestStamboom &boom, quint32, quint32) { kapAf(boom.db.personen.bestandsnaam, 10); },
         "Bestandsreparatie geboorte: 1 verweesde records verwijderd"},
        {"tekstGescheurd",
         [](ClsTestStamboom &boom, quint32, quint32) {
             // Read again as torn, so that the pack's size test counts what is on disk.
             const QString naam = boom.db.voornamen.bestandsnaam;
             // Closed before the cut, so that the table does not hold the file open while it is
             // shortened. The name was copied beforehand for use after the closing.
             boom.db.voornamen.sluit();
             kapAf(naam, 3);
             boom.db.voornamen.initialiseer(naam);
         },
         nullptr},
        {"joinZonderOmkering",
         [](ClsTestStamboom &boom, quint32 a, quint32) {
             // The fact is made for person 0 and then joined to Anna by hand in one direction
             // only, from (a, 1) to (f, 4). The join from (f, 4) back to (a, 1) is absent, and
             // that is the 1 the repair reports as added.
             const quint32 f = boom.feit(0, 2);
             EXPECT_GE(boom.db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(a, 1, f, 4)), 0);
         },
         "Bestandsherstel Feitenkoppelingen: 1 omgekeerde koppelingen aangevuld"},
        {"koppelingNaarVerwijderde",
         [](ClsTestStamboom &boom, quint32 a, quint32) {
             // Nobody with id 99 is made in this tree. One call adds the link, while the expected
             // log line counts 2 orphaned ones.
             ClsKoppelingRecord k;
             k.persoon = a;
             k.anderePersoon = 99;
             k.KoppelingRol = 1;
             boom.koppeling(k);
         },
         "Bestandsreparatie koppeling: 2 koppelingen verweesd"},
        {"materiaalOntbreekt",
         [](ClsTestStamboom &boom, quint32 a, quint32) {
             // Both directions are written here, so the pair of joins is complete in itself; what
             // is absent is the media record 555 they lead to.
             ClsMateriaalJoinRecord j(a, 1, 555, 5), terug(555, 5, a, 1);
             EXPECT_GE(boom.db.materiaalkoppelingen.voegToe(j), 0);
             EXPECT_GE(boom.db.materiaalkoppelingen.voegToe(terug), 0);
         },
         ": record verwijderd"},
        {"bestandVerplaatst",
         [](ClsTestStamboom &, quint32, quint32) {
             // The tree keeps naming foto/a.jpg while the file now lies one folder deeper. The
             // repair has to find it there, and the check near the end of the loop expects the
             // stored path to be foto/oud/a.jpg. The target folder is made first, as rename does
             // not create it.
             const QString media = nsEigenschappen::materiaalmap;
             QDir().mkpath(media + "/foto/oud");
             EXPECT_TRUE(QFile::rename(media + "/foto/a.jpg", media + "/foto/oud/a.jpg"));
         },
         nullptr},
        {"geboorteindex",
         [](ClsTestStamboom &boom, quint32 a, quint32 b) {
             // Anna's entry gone, Bert's naming a deleted slot of nobody.
             ClsGeboorteRecord leeg(b);
             // The count before the append is the position of the new record: with the four births
             // at 0 to 3, slot becomes 4. It is deleted straight away, so Bert's index entry will
             // lead to a slot without a live birth.
             const quint32 slot = boom.db.geboortes.aantalRecords();
             EXPECT_TRUE(boom.db.geboortes.voegNieuwRecordToeAanHetEindeVanHetDatabestand(leeg, true));
             EXPECT_TRUE(boom.db.geboortes.verwijderRecord(slot, true));
             // Both births stay in their file; only the index loses its way to them, so the repair
             // has to work from the records. The change is made in memory and reaches the disk
             // through schrijfIndex.
             boom.db.geboorteIndex.wijzigRecords([&](std::vector<ClsIndexRecord> &r) {
                 std::erase_if(r, [&](const ClsIndexRecord &i) { return i.sleutel == a; });
                 for (ClsIndexRecord &i : r)
                     if (i.sleutel == b)
                         i.recordnummer = slot;
             });
             EXPECT_TRUE(boom.db.geboorteIndex.schrijfIndex(true));
         },
         nullptr},
    };
    for (const Schade &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString pad = beschadigdeBoom(g);
        venster.openStamboom(pad, false);
        ASSERT_TRUE(venster.stamboom());
        wachtOpAdviesrun();
        // Taken after the damaged tree is opened, so it holds what could still be read then and
        // not what was there before the damage.
        const std::set<QString> voor = leesbaar(db());
        // With wrong file sizes the repair refuses to start unless this switch is on, so it is set
        // only for the cases that fail the size test.
        nsKwendel::herstelBijCorruptBestand = !db().controleerBestandsgroottes();
        // Messages so far are counted, so that the check below sees only those that came after
        // this point.
        const qsizetype vragen = teksten().size();
        voerUit("ActBestandscontrole");
        voerUit("MenuStamboomReparatie");
        nsKwendel::herstelBijCorruptBestand = false;
        const QString logtekst = nsLogbestand::inhoud(TFrmLog::bestandsnaam());
        // Written by the person step of the repair. It proves that the repair ran, also for the
        // cases without a log line of their own.
        EXPECT_TRUE(logtekst.contains("Bestandsreparatie persoon: controleer op dubbelen"));
        if (g.logregel)
            EXPECT_TRUE(logtekst.contains(QString::fromUtf8(g.logregel))) << logtekst.toStdString();
        // The run has to leave nothing unsaved, or the reopening below would test the old files.
        EXPECT_FALSE(db().isGewijzigd());
        venster.sluitStamboom(true);
        venster.openStamboom(pad, false);
        ASSERT_TRUE(venster.stamboom());
        wachtOpAdviesrun();
        // No error box and no size warning after the repair (the repair's deletions may bring the
        // clean-up's advice).
        const QStringList nieuw = teksten().mid(vragen).filter(QRegularExpression("^(?!U wordt geadviseerd)"));
        EXPECT_TRUE(nieuw.isEmpty()) << nieuw.join('|').toStdString();
        // Read from the reopened tree, so a repair that only held in memory fails here.
        const std::set<QString> na = leesbaar(db());
        for (const QString &regel : voor)
            EXPECT_TRUE(na.count(regel)) << regel.toStdString();
        if (QByteArray(g.naam) == "bestandVerplaatst")
            EXPECT_EQ(db().materiaalteksten.geefTekst(db().materiaallijst[0]->pad), "foto/oud/a.jpg");
        if (QByteArray(g.naam) == "geboorteindex") {
            // Both real births are reached again, and no empty one was added beside them.
            EXPECT_TRUE(na.count(QStringLiteral("G %1 %2").arg(anna).arg(3000 + anna)));
            EXPECT_TRUE(na.count(QStringLiteral("G %1 %2").arg(bert).arg(3000 + bert)));
            // The total includes deleted slots, so these are subtracted. What remains is one birth
            // each for Anna, Bert, Carl and Dirk; a fifth would mean the repair had added an empty
            // one.
            EXPECT_EQ(db().geboortes.aantalRecords() - db().geboortes.aantalVerwijderdeRecords(), 4u);
        }
        venster.sluitStamboom(true);
    }
}

} // namespace

namespace {
TEST_F(Bestandsreparatie, VerkeerdeGroottesZonderEnMetDeSchakelaar) {
    // No damage of its own: the tree is packed whole and its size is spoiled further on.
    const Schade geen{"groottes", [](ClsTestStamboom &, quint32, quint32) {}, nullptr};
    venster.openStamboom(beschadigdeBoom(geen), false);
    ASSERT_TRUE(venster.stamboom());
    wachtOpAdviesrun();
    // The open mends a torn tail: the size goes wrong while the tree is open.
    const QString personen = db().personen.bestandsnaam;
    QFile::setPermissions(personen, QFile::ReadOwner | QFile::WriteOwner);
    QFile f(personen);
    ASSERT_TRUE(f.open(QIODevice::Append));
    // Ten zero bytes at the end make the persons file longer than its records account for; the
    // assertion below confirms that the size test notices.
    f.write(QByteArray(10, '\0'));
    f.close();
    ASSERT_FALSE(db().controleerBestandsgroottes());
    const QString melding = QStringLiteral("Dit bestand is de vorige keer niet goed opgeslagen. "
                                           "Bestandscontrole en -reparatie kan niet uitgevoerd worden.");
    // The order matters: the refused run leaves the sizes wrong for the second pass, while a
    // repair that went first could have put them right.
    for (const bool schakelaar : {false, true}) {
        SCOPED_TRACE(schakelaar);
        nsKwendel::herstelBijCorruptBestand = schakelaar;
        const qsizetype voor = teksten().size();
        venster.findChild<QAction *>(QStringLiteral("MenuStamboomReparatie"))->trigger();
        // Read right after the trigger, before any waiting: without the switch no dialog may
        // appear, with it the dialog must be there. The wait that follows has nothing to wait for
        // in the first case.
        EXPECT_EQ(bool(venster.herstelDialoog), schakelaar);
        ASSERT_TRUE(wachtOpDialoog());
        EXPECT_EQ(teksten().mid(voor).contains(melding), !schakelaar) << teksten().mid(voor).join('|').toStdString();
    }
}
} // namespace

namespace {
// A person whose id leaves no room above it is moved by the repair: the window shows him under his
// new id, and his bookmark, the navigation history and the tree's current person follow him, also
// after a reopen.
TEST_F(Bestandsreparatie, DeVerplaatstePersoonBlijftDeHuidigeEnHoudtZijnBladwijzer) {
    const Schade top{"persoonBijDeTop",
                     [](ClsTestStamboom &boom, quint32, quint32) {
                         // One below the top of the id range: 4294967294, the number the log line
                         // names.
                         const quint32 id = nsIdBereik::top - 1;
                         boom.persoon(ClsTestStamboom::Naam{QStringLiteral("Frits")}, [&](ClsPersoonRecord &r) { r.id = id; });
                         boom.geboorte(id);
                         boom.overlijden(id);
                         ClsBladwijzer b;
                         // A bookmark stores the id signed, so 4294967294 becomes -2 here. Later
                         // checks cast it back to quint32 before comparing.
                         b.persoonId = qint32(id);
                         b.tekst = QStringLiteral("Frits");
                         nsEigenschappen::bladwijzers = {b};
                         boom.db.kopregel().zetHuidigePersoon(id);
                         // The helper saved before calling this, so Frits and the new current
                         // person need a save of their own before the packing.
                         EXPECT_TRUE(boom.db.bewaar());
                         EXPECT_TRUE(boom.db.schrijfKopregel());
                     },
                     "Bestandsreparatie persoon: intern nummer 4294967294 vervangen door "};
    const QString pad = beschadigdeBoom(top);
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.stamboom());
    wachtOpAdviesrun();
    // The tree opens at the current person stored in its header, which is still the old id.
    ASSERT_EQ(venster.huidigePersoon(), nsIdBereik::top - 1);
    // To Anna and back: his old id stands in the back history.
    venster.gaNaarPersoon(anna, 1, true);
    // Going to Anna puts Frits in the back history and returning puts Anna behind him, so it reads
    // old id, Anna, with the oldest in front.
    venster.gaNaarPersoon(nsIdBereik::top - 1, 1, true);
    ASSERT_EQ(venster.geschiedenis.terugGeschiedenis, (std::deque<quint32>{nsIdBereik::top - 1, anna}));
    voerUit("MenuStamboomReparatie");
    EXPECT_TRUE(nsLogbestand::inhoud(TFrmLog::bestandsnaam()).contains(QString::fromUtf8(top.logregel)));
    // Searches by first name, because the id is the very thing that changes. Returns 0 if nobody
    // carries the name.
    const auto frits = [&] {
        for (quint32 i = 0; i < db().personenlijst.aantal(); ++i)
            if (db().voornamen.geefTekst(db().personenlijst[i]->record.voornamen) == u"Frits")
                return db().personenlijst[i]->recordId();
        return 0u;
    };
    const quint32 nieuw = frits();
    ASSERT_NE(nieuw, 0u);
    EXPECT_FALSE(nsIdBereik::isBovenaan(nieuw));
    // The history follows him to his new id; showing him there is no step of its own.
    EXPECT_EQ(venster.geschiedenis.terugGeschiedenis, (std::deque<quint32>{nieuw, anna}));
    EXPECT_TRUE(venster.geschiedenis.vooruitGeschiedenis.empty());
    // The first pass checks the state straight after the repair, the second the same things after
    // a close and reopen. The history is checked before the loop only.
    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        EXPECT_EQ(venster.huidigePersoon(), nieuw);
        ASSERT_EQ(nsEigenschappen::bladwijzers.size(), 1);
        EXPECT_EQ(quint32(nsEigenschappen::bladwijzers[0].persoonId), nieuw);
        EXPECT_GE(venster.bladwijzerstrook->balk()->indexVan(nieuw), 0);
        // Saved by the run's end, and the same after a reopen.
        venster.sluitStamboom(true);
        venster.openStamboom(pad, false);
        ASSERT_TRUE(venster.stamboom());
        wachtOpAdviesrun();
        EXPECT_EQ(frits(), nieuw);
    }
    venster.sluitStamboom(true);
}
} // namespace

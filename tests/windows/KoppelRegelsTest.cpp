// The relation dialog's rules: the kinds per role, the entry table of reading back, the check and
// the probe person for the list.
#include "OpenBoom.h"

#include "database/ActieveDatabase.h"
#include "support/TijdelijkeMap.h"
#include "windows/nsKoppelRegels.h"

#include <gtest/gtest.h>

using namespace nsKoppelRegels;

TEST(KoppelRegels, SoortenEnTitelsPerRol) {
    struct Geval {
        qint32 rol;
        const char *toevoegen;
        const char *koppelen;
        qint32 aantal;
        bool levenloos;
    };
    // Columns: role, title for adding, title for linking, number of kinds, and whether the
    // stillborn box is shown. Roles 8 and 14 do have their own row, but with no kinds to choose
    // from.
    const Geval gevallen[] = {
        {-1, "Persoon toevoegen", "Persoon toevoegen", 0, true},
        {1, "Partner toevoegen", "Partner koppelen", 6, false},
        {2, "Ouder toevoegen", "Ouder koppelen", 5, false},
        {3, "Kind toevoegen", "Kind koppelen", 5, true},
        {7, "Getuige toevoegen", "Getuige koppelen", 3, false},
        {8, "Getuige toevoegen", "Getuige koppelen", 0, false},
        {14, "Getuige toevoegen", "Getuige koppelen", 0, false},
        {17, "Getuige toevoegen", "Getuige koppelen", 2, false},
        {12, "Getuige toevoegen", "Getuige koppelen", 2, false},
    };
    for (const Geval &g : gevallen) {
        const ClsRolInrichting r = inrichting(g.rol);
        EXPECT_TRUE(r.eigenRij) << g.rol;
        EXPECT_EQ(titel(g.rol, true), g.toevoegen) << g.rol;
        EXPECT_EQ(titel(g.rol, false), g.koppelen) << g.rol;
        EXPECT_EQ(r.soorten.size(), g.aantal) << g.rol;
        EXPECT_EQ(r.levenloosZichtbaar, g.levenloos) << g.rol;
        // The highest kind is the count less one, so a role without kinds gives -1, which is no
        // usable index.
        EXPECT_EQ(hoogsteSoort(g.rol), g.aantal - 1) << g.rol;
    }
    // Roles without a row of their own must give an empty title and not borrow that of another
    // role.
    for (qint32 rol : {0, 4, 5, 6, 19, -2}) {
        EXPECT_FALSE(inrichting(rol).eigenRij) << rol;
        EXPECT_TRUE(titel(rol, false).isEmpty()) << rol;
    }
    EXPECT_EQ(inrichting(1).soorten.back(), "Onbekende relatievorm");
    EXPECT_EQ(inrichting(10).soorten, (QStringList{"Aangifte overlijden", "Lijkbezorging"}));
    // The arguments are role, chosen index and a kind to fall back on. For role 9 choice 1 is
    // itself the kind, while choice 2 gives back the 7 that was passed in.
    EXPECT_EQ(soortVanKeuze(9, 1, 7), 1);
    EXPECT_EQ(soortVanKeuze(9, 2, 7), 7);
    EXPECT_EQ(soortVanKeuze(8, 0, 0), 0);
}

class KoppelRegelsBoom : public ::testing::Test {
protected:
    // The global pointer does not own the database. The destructor clears it before the members
    // are destroyed, so it does not point at a closed tree.
    KoppelRegelsBoom() : db(openNieuweBoom(map.pad("Boom.kwst"))) { actieveDatabase.store(db.get()); }
    ~KoppelRegelsBoom() override { actieveDatabase.store(nullptr); }
    // A surname is stored as a text first; the person record holds just the id of that text.
    // Returns the id given to the new person.
    quint32 voegToe(const QString &achternaam) {
        ClsPersoon p;
        p.record.achternaam = db->achternamen.bewaarTekstrecord(0, achternaam, true);
        return db->voegPersoonToe(p);
    }
    // Must stay declared before db: the database file is made inside this folder, and members are
    // destroyed in reverse order, so the database closes before the folder goes.
    TijdelijkeMap map;
    std::unique_ptr<ClsDatabase> db;
};

TEST_F(KoppelRegelsBoom, InvoertabelVanHetTeruglezen) {
    // Two stored persons take ids 1 and 2, so that the next free id, expected below, is 3.
    voegToe("Jansen");
    voegToe("Smit");
    struct Geval {
        const char *naam;
        ClsKoppelInvoer invoer;
        bool overleden;
        bool levenloos;
    };
    ClsKoppelInvoer roepnaam;
    // The spaces around the name must be trimmed before it is stored. A call name and a sex
    // together are enough for a complete entry.
    roepnaam.roepnaam = QStringLiteral(" Jan ");
    roepnaam.geslacht = 2;
    // Each variant adds one field to the same entry, which shows that a burial place, the
    // stillborn box, the Ovl box or a death date marks the person as deceased on its own.
    ClsKoppelInvoer begraven = roepnaam;
    begraven.begravenPlaats = QStringLiteral("Leiden");
    ClsKoppelInvoer levenloos = roepnaam;
    levenloos.levenloos = true;
    ClsKoppelInvoer ovl = roepnaam;
    ovl.ovl = true;
    ClsKoppelInvoer datum = roepnaam;
    datum.overlijdenDatum = QStringLiteral("12-5-1900");
    const Geval gevallen[] = {
        {"roepnaam", roepnaam, false, false},  {"begraafplaats", begraven, true, false},
        {"levenloos", levenloos, true, true},  {"Ovl", ovl, true, false},
        {"overlijdensdatum", datum, true, false},
    };
    for (const Geval &g : gevallen) {
        ClsPersoon p;
        // Set beforehand so that the check below proves that reading back clears the flag when the
        // entry does not ask for it.
        p.record.zetVlag(ePersoonVlag::Prive, true);
        ASSERT_TRUE(isVolledig(g.invoer)) << g.naam;
        leesPersoon(*db, g.invoer, p);
        // The id is 3 in every round, because leesPersoon fills in the next free id but does not
        // add the person to the tree.
        EXPECT_EQ(p.recordId(), 3u) << g.naam;
        EXPECT_EQ(p.record.geslacht, 2) << g.naam;
        // An empty name field gives text id 0; no empty text is looked up or stored for it.
        EXPECT_EQ(p.record.achternaam, 0u) << g.naam;
        EXPECT_EQ(p.record.voornamen, 0u) << g.naam;
        EXPECT_EQ(db->voornamen.geefTekst(p.record.roepnaam), "Jan") << g.naam;
        EXPECT_EQ(p.record.isOverleden(), g.overleden) << g.naam;
        EXPECT_EQ(p.record.isLevenloosGeboren(), g.levenloos) << g.naam;
        EXPECT_FALSE(p.record.heeftVlag(ePersoonVlag::Prive)) << g.naam;
        EXPECT_EQ(quint32(p.record.kleur), 0xFF000008u) << g.naam;
    }
    // A person with an id keeps it.
    ClsPersoon vast;
    vast.record.id = 40;
    leesPersoon(*db, roepnaam, vast);
    EXPECT_EQ(vast.recordId(), 40u);
}

TEST_F(KoppelRegelsBoom, DeControle) {
    ClsKoppelInvoer i;
    i.naam = QStringLiteral("Jansen");
    // A new entry has no valid sex until one is chosen. 0 is a valid choice, so the default must
    // be something else.
    EXPECT_FALSE(isVolledig(i)); // no sex
    i.geslacht = 0;
    EXPECT_TRUE(isVolledig(i));
    // Spaces alone do not count as a name, but a first name without a surname does.
    i.naam = QStringLiteral("   ");
    EXPECT_FALSE(isVolledig(i)); // no name
    i.voornaam = QStringLiteral("Marie");
    EXPECT_TRUE(isVolledig(i));
    i.geslacht = 4;
    EXPECT_FALSE(isVolledig(i));
}

TEST_F(KoppelRegelsBoom, DeZoekpersoon) {
    voegToe("Bakker");
    voegToe("Jansen");
    const quint32 code = db->codes.bewaarTekstrecord(0, QStringLiteral("A12"), true);
    ClsKoppelInvoer i;
    // The probe takes the first stored surname at or after the typed one. Zwart lies after Bakker
    // and Jansen, so the last surname, Jansen, is used.
    i.naam = QStringLiteral("Zwart"); // after every stored surname
    i.code = QStringLiteral("A12");
    i.geborenDatum = QStringLiteral("1900");
    i.geslacht = 1;
    const ClsPersoon p = zoekpersoon(*db, i);
    EXPECT_EQ(db->achternamen.geefTekst(p.record.achternaam), "Jansen");
    EXPECT_EQ(p.record.code, code);
    EXPECT_EQ(p.record.geboorteDatum.jaar(), 1900);
    EXPECT_EQ(p.record.geslacht, 2); // the probe's sex stays that of an empty person
    // Part of a name in lower case is enough: bak lands on Bakker.
    i.naam = QStringLiteral("bak");
    EXPECT_EQ(db->achternamen.geefTekst(zoekpersoon(*db, i).record.achternaam), "Bakker");
    // Codes must match in full, unlike surnames. A1 is the beginning of the stored A12 and still
    // gives 0.
    i.code = QStringLiteral("A1");
    EXPECT_EQ(zoekpersoon(*db, i).record.code, 0u);

    // An empty entry must leave the probe equal to a new record, with no surname picked for the
    // empty name.
    const ClsPersoon leeg = zoekpersoon(*db, ClsKoppelInvoer{});
    EXPECT_TRUE(persoonRecordsGelijk(leeg.record, ClsPersoonRecord()));
}

TEST_F(KoppelRegelsBoom, InvoerVanEenPersoonMetOnbekendeAchternaam) {
    ClsPersoon p;
    // This id belongs to no stored surname. The name field must stay empty, while the other texts
    // of the same record are still filled in.
    p.record.achternaam = 0xFFFFFFFFu;
    p.record.voornamen = db->voornamen.bewaarTekstrecord(0, QStringLiteral("Jan"), true);
    p.record.geboortePlaats = db->plaatsen.bewaarTekstrecord(0, QStringLiteral("Delft"), true);
    const ClsKoppelInvoer i = invoerVanPersoon(*db, p);
    EXPECT_TRUE(i.naam.isEmpty());
    EXPECT_EQ(i.voornaam, "Jan");
    EXPECT_EQ(i.geborenPlaats, "Delft");
    EXPECT_TRUE(i.geborenDatum.isEmpty());
}

// The privacy decision: each of its tests settling one case with its reason, under every masked form;
// the masked forms themselves; the shortcuts of the filter setting and of a person deletion.
#include "PrivacyFixture.h"

#include "storage/PersonenVerwijderenBezig.h"

#include <thread>

using namespace PrivacyHulp;

namespace {
// The tests compare reasons as whole strings, so a change in the wording of a reason must be made
// here as well.
const QString geenControle = QStringLiteral("Publiceren: geen controle op privacyfilter");
const QString uitgesloten =
    QStringLiteral("Uitsluiten van publicatie: optie 'uitsluiten van publicatie' is aangevinkt");
const QString onbekend = QStringLiteral("Niet publiceren: geboorte-, relatie- en overlijdensdatum niet bekend");

// The enum value is a bit position, not a mask: a flag with value 3 gives 8.
constexpr quint32 bit(ePersoonVlag v) {
    return 1u << quint8(v);
}
} // namespace

// The helpers must be public: the builders in the case table call them through a reference to this
// class, and a derived test class cannot reach protected members that way.
class PrivacyBesluitTest : public PrivacyFixture {
public:
    // A person who witnessed the baptism of someone baptised in the year `jaren` ago.
    quint32 getuigeVanDoop(int jaren) {
        // The witness has no dates, so only the baptism can say anything about the age. The
        // estimate makes a witness at least 18 at the time: 82 + 18 reaches the limit of 100,
        // while 81 + 18 stops at 99.
        const quint32 getuige = persoon();
        const quint32 dopeling = persoon([=](ClsPersoonRecord &r) { r.doopDatum = geleden(jaren); });
        boom.koppeling(link(getuige, dopeling, 15, 1));
        return getuige;
    }
    // A person with a line of `n` generations of descendants, nobody with a date.
    quint32 voorouderVan(int n) {
        const quint32 stam = persoon();
        quint32 ouder = stam;
        // Each new child becomes the parent in the next round, so n = 4 makes a chain of five
        // people. The top one is returned, with 4 generations below; n = 0 gives a person without
        // children.
        for (int i = 0; i < n; ++i) {
            const quint32 kind = persoon();
            boom.ouderEnKind(ouder, kind);
            ouder = kind;
        }
        return stam;
    }
    // The person returned has no dates, so the decision rests on the one relative, who is the
    // parent if alsOuder is true and the child otherwise. With the default limit of 100 years, a
    // child of 75 is enough and one of 74 is not; for a parent the border lies between 130 and
    // 129.
    quint32 metFamilielid(int geborenJaren, bool alsOuder) {
        const quint32 ik = persoon(), ander = geboren(geborenJaren);
        alsOuder ? boom.ouderEnKind(ander, ik) : boom.ouderEnKind(ik, ander);
        return ik;
    }
};

struct Geval {
    const char *wat;
    // Runs after the defaults are restored and before the mode of the case is set, so a setting
    // changed here holds for this case alone.
    std::function<quint32(PrivacyBesluitTest &)> bouw; // sets the settings, builds, gives the person
    bool publiceren;
    QString reden;
    qint32 modus = 0;
    // Marks the case in which masking must empty the person under every form, even when all three
    // forms are switched off.
    bool uitgesloten = false;
};

TEST_F(PrivacyBesluitTest, ElkeToetsBeslistMetZijnRedenOnderElkeGemaskeerdeVorm) {
    using T = PrivacyBesluitTest;
    // The inner lambda copies its value, because it is called after the outer one has returned.
    const auto vlaggen = [](quint32 v) { return [=](ClsPersoonRecord &r) { r.vlaggen = v; }; };
    // The birth of 120 years ago would allow publication by itself. A refusal therefore shows that
    // the death is weighed first, and an empty death date shows that the birth takes over.
    const auto dood = [](ClsDatum d) {
        return [=](ClsPersoonRecord &r) {
            r.zetVlag(ePersoonVlag::Overleden, true);
            r.overlijdensDatum = d;
            r.geboorteDatum = geleden(120);
        };
    };
    const std::vector<Geval> gevallen = {
        {"filter off", [&](T &t) { P::Active = false; return t.geboren(1); }, true,
         "Publiceren: privacyfilter staat uit"},
        {"mode 1, excluded", [&](T &t) { return t.persoon(vlaggen(bit(ePersoonVlag::Prive))); }, true, geenControle, 1},
        {"mode 2, excluded", [&](T &t) { return t.persoon(vlaggen(bit(ePersoonVlag::Prive))); }, true, geenControle, 2},
        {"permission", [&](T &t) { return t.persoon(vlaggen(bit(ePersoonVlag::Toestemming))); }, true,
         "Publiceren: toestemming tot publicatie verleend"},
        {"permission and exclusion",
         [&](T &t) { return t.persoon(vlaggen(bit(ePersoonVlag::Toestemming) | bit(ePersoonVlag::Prive))); },
         false, uitgesloten, 0, true},
        {"years after birth 0", [&](T &t) { P::YearsAfterBirth = 0; return t.geboren(1); }, true,
         "Publiceren: geboorte is 0 jaar of langer geleden"},
        {"deceased without dates",
         [&](T &t) { return t.persoon(vlaggen(bit(ePersoonVlag::Overleden))); }, true,
         "Publiceren: persoon is overleden"},
        {"died at the limit", [&](T &t) { P::YearsAfterDeath = 10; return t.persoon(dood(geleden(10))); }, true,
         "Publiceren: (aangifte) overlijden is 10 jaar of langer geleden"},
        {"died a year short", [&](T &t) { P::YearsAfterDeath = 10; return t.persoon(dood(geleden(9))); }, false,
         "Niet publiceren: (aangifte) overlijden is nog geen 10 jaar geleden"},
        {"deceased, no death year: the birth decides",
         [&](T &t) { P::YearsAfterDeath = 10; return t.persoon(dood({})); }, true,
         "Publiceren: (aangifte) geboorte is 100 jaar of langer geleden"},
        {"relation of 74 years beats a birth of 120",
         [&](T &t) {
             // The birth passes its limit with 120 against 100, but the relation misses its own
             // with 74 against 75, and the relation has the last word.
             const quint32 ik = t.geboren(120);
             t.boom.relatie(ik, t.persoon(), [](ClsRelatieRecord &r) { r.relatieDatum = geleden(74); });
             return ik;
         },
         false, "Niet publiceren: laatste relatie is nog geen 75 jaar geleden"},
        {"the latest of two relations",
         [&](T &t) {
             const quint32 ik = t.persoon();
             t.boom.relatie(ik, t.persoon(), [](ClsRelatieRecord &r) { r.relatieDatum = geleden(90); });
             // This relation has only a church date. Limits are inclusive: exactly 75 years counts
             // as long enough ago.
             t.boom.relatie(ik, t.persoon(), [](ClsRelatieRecord &r) { r.kerkelijkDatum = geleden(75); });
             return ik;
         },
         true, "Publiceren: laatste relatie is 75 jaar of langer geleden"},
        {"years after relation 0 with one partner link",
         [&](T &t) {
             // With a limit of 0 no date is needed; having a partner at all settles it.
             P::YearsAfterRelation = 0;
             const quint32 ik = t.persoon();
             t.boom.partners(ik, t.persoon());
             return ik;
         },
         true, "Publiceren: laatste relatie is 0 jaar of langer geleden"},
        {"born a year short", [&](T &t) { return t.geboren(99); }, false,
         "Niet publiceren: (aangifte) geboorte is nog geen 100 jaar geleden"},
        {"only a birth registration",
         [&](T &t) {
             // Without a birth date the registration date takes its place, which is why the reason
             // puts "(aangifte)" in brackets.
             const quint32 ik = t.persoon();
             t.boom.geboorte(ik, [](ClsGeboorteRecord &g) { g.aangifteDatum = geleden(100).waarde(); });
             return ik;
         },
         true, "Publiceren: (aangifte) geboorte is 100 jaar of langer geleden"},
        {"a fact's start date",
         [&](T &t) {
             const quint32 ik = t.persoon();
             t.boom.feit(ik, 1, [](ClsFeitRecord &f) { f.begindatum = geleden(100).waarde(); });
             return ik;
         },
         true, "Publiceren: geschatte (aangifte) geboorte op basis van een feit is 100 jaar of langer geleden"},
        {"a fact's end date",
         [&](T &t) {
             // With no start date, the end date of the fact serves as the estimate of the birth;
             // 99 years falls one short of 100.
             const quint32 ik = t.persoon();
             t.boom.feit(ik, 1, [](ClsFeitRecord &f) { f.einddatum = geleden(99).waarde(); });
             return ik;
         },
         false, "Niet publiceren: geschatte (aangifte) geboorte op basis van een feit is nog geen 100 jaar geleden"},
        {"\"after\" dates give no year",
         [&](T &t) {
             // If the year of an "after" date were used, 150 would pass both the 75 of a relation
             // and the 100 of a birth or fact. The outcome "not known" shows that none of the
             // three is used.
             const quint32 ik = t.persoon([](ClsPersoonRecord &r) { r.geboorteDatum = na(geleden(150)); });
             t.boom.relatie(ik, t.persoon(), [](ClsRelatieRecord &r) { r.relatieDatum = na(geleden(150)); });
             t.boom.feit(ik, 1, [](ClsFeitRecord &f) { f.begindatum = na(geleden(150)).waarde(); });
             return ik;
         },
         false, onbekend},
        {"witness at the limit year", [&](T &t) { return t.getuigeVanDoop(82); }, true,
         "Publiceren: geschatte geboorte (op basis van een getuigenis) is 100 jaar of langer geleden"},
        {"witness a year short", [&](T &t) { return t.getuigeVanDoop(81); }, false,
         "Niet publiceren: geschatte geboorte (op basis van een getuigenis) is nog geen 100 jaar geleden"},
        {"four generations without dates", [&](T &t) { return t.voorouderVan(4); }, true,
         "Publiceren: nageslacht bestaat uit minstens 4 generaties"},
        {"three generations without dates", [&](T &t) { return t.voorouderVan(3); }, false, onbekend},
        {"a child born 75 years ago", [&](T &t) { return t.metFamilielid(75, false); }, true,
         "Publiceren: op basis van de gegevens van de kinderen."},
        {"a child born 74 years ago", [&](T &t) { return t.metFamilielid(74, false); }, false, onbekend},
        {"a partner born 130 years ago",
         [&](T &t) {
             const quint32 ik = t.persoon();
             t.boom.partners(ik, t.geboren(130));
             return ik;
         },
         true, "Publiceren: op basis van de gegevens van de partner."},
        {"a parent born 130 years ago", [&](T &t) { return t.metFamilielid(130, true); }, true,
         "Publiceren: op basis van de gegevens van de ouders."},
        {"a parent born 129 years ago", [&](T &t) { return t.metFamilielid(129, true); }, false, onbekend},
        {"nothing known", [&](T &t) { return t.persoon(); }, false, onbekend},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Earlier cases change the limits, and the loop over the forms ends with all forms off.
        // This must come before the builder, or it would undo what the builder sets.
        ClsPrivacyStandaard::zetStandaard();
        const quint32 id = g.bouw(*this);
        nsKwendel::privacyModusPerThread.zetModus(g.modus);
        // Kept unchanged as the reference; every call below works on its own copy, because masking
        // alters the person it is given.
        const ClsPersoon opgeslagen = db.geefPersoon(id);

        ClsPersoon p = opgeslagen;
        // With false the decision is only made and its reason filled in; the record must come out
        // untouched, even for a refusal.
        EXPECT_EQ(db.magPubliceren(p, false), g.publiceren);
        EXPECT_EQ(p.publicatieReden, g.reden);
        EXPECT_TRUE(persoonRecordsGelijk(p.record, opgeslagen.record));

        for (eVorm vorm : {eVorm::Niets, eVorm::Naam, eVorm::Tekst, eVorm::Geen}) {
            SCOPED_TRACE(int(vorm));
            kiesVorm(vorm);
            ClsPersoon m = opgeslagen;
            const bool resultaat = db.magPubliceren(m, true);
            // Nothing is masked when publication is allowed or when no form is chosen. In the
            // second case a refusal still returns false, but the record and the reason stay in
            // place.
            if (g.publiceren || (vorm == eVorm::Geen && !g.uitgesloten)) {
                EXPECT_EQ(resultaat, g.publiceren);
                EXPECT_EQ(m.publicatieReden, g.reden);
                EXPECT_TRUE(persoonRecordsGelijk(m.record, opgeslagen.record));
            } else if (g.uitgesloten || vorm == eVorm::Niets) { // excluded: emptied whatever the form
                EXPECT_FALSE(resultaat);
                EXPECT_EQ(m.recordId(), 0u);
                EXPECT_TRUE(m.publicatieReden.isEmpty());
            } else {
                // True means here that there is a person to show, not that publication is allowed.
                // Someone born 99 years ago is refused, yet with Naam comes back with the same id
                // and surname, and with Tekst under the fixed replacement surname. The reason is
                // wiped in both.
                EXPECT_TRUE(resultaat);
                EXPECT_EQ(m.recordId(), id);
                EXPECT_EQ(m.record.achternaam,
                          vorm == eVorm::Naam ? opgeslagen.record.achternaam : achternaamNietPubliceren);
                EXPECT_TRUE(m.publicatieReden.isEmpty());
            }
        }
        // The next builder has to run in mode 0 again, also after the cases with mode 1 or 2.
        nsKwendel::privacyModusPerThread.zetModus(0);
    }
}

TEST_F(PrivacyBesluitTest, DeGemaskeerdeVormen) {
    ClsPersoonRecord r;
    r.id = 7;
    r.geslacht = 0;
    // Starts with all flags set, so the expected values below show exactly which ones survive the
    // masking.
    r.vlaggen = 0xFFFFFFFFu;
    r.geboorteDatum = geleden(50);
    r.doopDatum = geleden(49);
    // No death date is set, so the burial is the only trace of the death.
    r.begrafenisDatum = geleden(3);
    r.achternaam = 11, r.tussenvoegsel = 12, r.voornamen = 13, r.roepnaam = 14, r.notitie = 15;
    ClsPersoon volledig;
    volledig.record = r;
    volledig.publicatieReden = QStringLiteral("reden");

    struct Verwacht {
        eVorm vorm;
        bool resultaat;
        quint32 id, achternaam, voornamen, vlaggen;
    };
    // The two flags for a manual order of partners and children survive in both Naam and Tekst;
    // Naam also keeps the flags for exclusion and permission.
    const quint32 volgorde = bit(ePersoonVlag::PartnersHandmatig) | bit(ePersoonVlag::KinderenHandmatig);
    const Verwacht gevallen[] = {
        {eVorm::Niets, false, 0, 0, 0, 0},
        {eVorm::Naam, true, 7, 11, 13, volgorde | bit(ePersoonVlag::Prive) | bit(ePersoonVlag::Toestemming)},
        {eVorm::Tekst, true, 7, achternaamNietPubliceren, 0, volgorde},
    };
    for (const Verwacht &v : gevallen) {
        SCOPED_TRACE(int(v.vorm));
        kiesVorm(v.vorm);
        ClsPersoon p = volledig;
        EXPECT_EQ(ClsDatabase::maskeerPersoon(p), v.resultaat);
        EXPECT_EQ(p.recordId(), v.id);
        EXPECT_EQ(p.record.achternaam, v.achternaam);
        EXPECT_EQ(p.record.voornamen, v.voornamen);
        EXPECT_EQ(p.record.vlaggen, v.vlaggen);
        EXPECT_EQ(p.record.notitie, 0u);
        EXPECT_TRUE(p.record.geboorteDatum.isLeeg());
        EXPECT_TRUE(p.publicatieReden.isEmpty());
        const bool metDatums = v.vorm != eVorm::Niets;
        // The birth date is emptied but its value moves to the registration field, and the burial
        // date likewise lands in the registration of the death. Code that reads the registration
        // fields still finds dates on a masked person.
        EXPECT_EQ(p.record.aangifteGeboorteDatum, metDatums ? r.geboorteDatum : ClsDatum());
        EXPECT_EQ(p.record.aangifteOverlijdenDatum, metDatums ? r.begrafenisDatum : ClsDatum());
        EXPECT_EQ(p.record.geslacht, metDatums ? 0 : 2);
    }
    kiesVorm(eVorm::Naam);
    ClsPersoon zonderGeboorte = volledig;
    // Without a birth date the baptism of 49 years ago moves to the registration field instead.
    zonderGeboorte.record.geboorteDatum = {};
    ClsDatabase::maskeerPersoon(zonderGeboorte);
    EXPECT_EQ(zonderGeboorte.record.aangifteGeboorteDatum, r.doopDatum);
    kiesVorm(eVorm::Geen);
    ClsPersoon ongemoeid = volledig;
    // False is also the answer for Niets, which empties the record. The return value alone does
    // not tell whether the person was emptied or left as it was.
    EXPECT_FALSE(ClsDatabase::maskeerPersoon(ongemoeid));
    EXPECT_TRUE(persoonRecordsGelijk(ongemoeid.record, r));
}

TEST_F(PrivacyBesluitTest, TweePersonenDieElkaarsGetuigeWarenKrijgenEenBesluit) {
    const quint32 a = persoon(), b = persoon();
    // Both births are recorded without a date, so the only clue about each person is the other
    // one. Following the witnesses must come to an end and give "not known" instead of going round
    // in circles.
    boom.geboorte(a);
    boom.geboorte(b);
    boom.koppeling(link(a, b, 15, 0));
    boom.koppeling(link(b, a, 15, 0));
    ClsPersoon p = db.geefPersoon(a);
    EXPECT_FALSE(db.magPubliceren(p, false));
    EXPECT_EQ(p.publicatieReden, onbekend);
}

TEST_F(PrivacyBesluitTest, EenDraadInModus0FiltertTerwijlEenAndereDraadPersonenVerwijdert) {
    const quint32 jong = geboren(20);
    ClsPersoon opDezeDraad = db.geefPersoon(jong);
    // A recognisable text, to show that the shortcut during a deletion does not write a reason.
    opDezeDraad.publicatieReden = QStringLiteral("zoals het was");
    personenVerwijderenBezig.zetAan();
    // This thread is in mode 0 too, and a person of 20 would normally be refused. Only the
    // deletion it has announced lets the person through, unmasked.
    EXPECT_TRUE(db.magPubliceren(opDezeDraad, true));
    // Starts as the opposite of the expected value, so the check fails if the thread never fills
    // it in.
    bool elders = true;
    QString redenElders;
    std::thread rapport([&] {
        // The mode belongs to a thread, so the setting made by the fixture does not carry over to
        // this one.
        nsKwendel::privacyModusPerThread.zetModus(0);
        ClsPersoon p = db.geefPersoon(jong);
        elders = db.magPubliceren(p, false);
        redenElders = p.publicatieReden;
    });
    // Joining before the deletion is switched off makes sure the other thread decided while it was
    // under way, and makes its results safe to read here.
    rapport.join();
    EXPECT_TRUE(personenVerwijderenBezig.zetUit());
    EXPECT_EQ(opDezeDraad.publicatieReden, QStringLiteral("zoals het was"));
    EXPECT_EQ(opDezeDraad.recordId(), jong);
    EXPECT_FALSE(elders);
    EXPECT_EQ(redenElders, QStringLiteral("Niet publiceren: (aangifte) geboorte is nog geen 100 jaar geleden"));
}

TEST_F(PrivacyBesluitTest, EenNieuweDraadKrijgtModus0EnDeJarenfunctiesZettenDeModusTerug) {
    const quint32 jong = geboren(20);
    // Both start values differ from the expected ones, so only the new thread can make the checks
    // pass.
    bool publiceren = true;
    qint32 modusNa = -1;
    std::thread nieuw([&] {
        // No mode is set on purpose: the refusal has to come from the mode a new thread starts
        // with.
        ClsPersoon p = db.geefPersoon(jong);
        publiceren = db.magPubliceren(p, false);
        // Called only for its effect on the mode, which must be 0 again afterwards; the year
        // itself is not used.
        db.geboortejaar(p);
        modusNa = nsKwendel::privacyModusPerThread.modus();
    });
    nieuw.join();
    EXPECT_FALSE(publiceren);
    EXPECT_EQ(modusNa, 0);
}

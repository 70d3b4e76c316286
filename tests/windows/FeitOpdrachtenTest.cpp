// The facts tab's commands on a real tree, with a scripted fact dialog: the add loop, change and
// delete at the chosen relatives, pictures of a deleted fact, the match queue; and the tab's texts.
#include "FeitBoom.h"
#include "MatchBron.h"

#include "windows/ClsFeitOpdrachten.h"
#include "windows/nsFeitenTab.h"
#include "windows/nsPersonenlijstKolommen.h"
#include "windows/nsPersonenlijstCel.h"

#include "online/nsOnlineStart.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "settings/nsVensterindeling.h"
#include "storage/AlleenLezenModus.h"

#include <deque>

namespace {
// One showing: its modal result and what reading back writes into the record.
struct Ronde {
    // In these scripts 1 stores the fact and ends, 4 stores it and shows the dialog again, and 2
    // ends without storing.
    int resultaat;
    // Empty by default, so a cancelled round can be written as {2}. leesFeit tests for that,
    // because calling an empty std::function throws.
    std::function<void(ClsFeitDialoogRecord &)> invullen = {};
};

// Stands in for the dialog: works out the choices as the dialog does and answers from a script.
class GescripteFeitDialoog : public IFeitDialoog {
public:
    // The script and the log are references to the fixture's members, so they carry on when the
    // factory makes another dialog, and the fixture has to outlive the dialog.
    GescripteFeitDialoog(ClsDatabase &db, std::deque<Ronde> &rondes, std::vector<ClsFeitDialoogRecord> &geladen)
        : m_db(db), m_rondes(rondes), m_geladen(geladen) {}
    // Copies the record before leesFeit changes it, so geladen[i] is what the command handed to
    // showing i, not what the script answered.
    void toonFeit(ClsFeitDialoogRecord &record) override {
        m_geladen.push_back(record);
        // huidigPersoonModel is dereferenced here, so a person must be current before a fact is
        // loaded. The flag is worked out on loading, which lets a command ask for it without
        // showing the dialog.
        m_label = bepaalFeitKeuzes(ClsFeitVerwanten(m_db, *huidigPersoonModel), record).labelToevoegenIngeschakeld;
    }
    int toonModaal() override {
        // EXPECT_FALSE records the failure but lets the function go on, so the next test is still
        // needed: front() on an empty deque is undefined. Returning 2 cancels, which also ends an
        // add loop.
        EXPECT_FALSE(m_rondes.empty()) << "the dialog was shown once too often";
        if (m_rondes.empty())
            return 2;
        // The round is copied before it is popped, because leesFeit needs its function after the
        // showing has returned.
        m_huidige = m_rondes.front();
        m_rondes.pop_front();
        return m_huidige.resultaat;
    }
    void leesFeit(ClsFeitDialoogRecord &record) override {
        if (m_huidige.invullen)
            m_huidige.invullen(record);
    }
    void zetLabelToevoegen(const QString &) override {}
    void zetCategorietekst(const QString &) override {}
    bool labelToevoegenIngeschakeld() const override { return m_label; }
    void beperkTotKeuzes() override {}

private:
    ClsDatabase &m_db;
    std::deque<Ronde> &m_rondes;
    std::vector<ClsFeitDialoogRecord> &m_geladen;
    // Result 2 without a function: reading back before the first showing changes nothing.
    Ronde m_huidige{2};
    bool m_label = false;
};
} // namespace

class FeitOpdrachten : public FeitBoom {
protected:
    // Makes the person current first, since the commands are built on *model. The row counts from
    // 1 (row r is model->feiten[r - 1]) and 0 selects nothing. The factory captures the fixture,
    // so the returned object must not outlive the test.
    ClsFeitOpdrachten opdrachten(quint32 persoon, qint32 rij = 0) {
        maakHuidig(persoon);
        ClsFeitOpdrachten o(db, *model, [this] { return std::make_unique<GescripteFeitDialoog>(db, rondes, geladen); });
        o.geselecteerdeRij = rij;
        return o;
    }
    // Replaces the queue hook by one that notes person and cause, so a test can compare the exact
    // requests. Call it before the command under test; in these tests cause 2 follows adding a
    // fact and 3 deleting one.
    void telMatches() {
        nsDatabaseHaken::zetMatchWachtrij(
            [this](ClsDatabase &, quint32 p, eMatchAanleiding a, bool) { matches.push_back({p, qint32(a)}); }, {}, {});
    }
    quint32 beroep(const QString &t) { return ClsTestStamboom::tekst(db.beroepen, t); }

    std::deque<Ronde> rondes;
    std::vector<ClsFeitDialoogRecord> geladen;
    std::vector<std::pair<quint32, qint32>> matches;
};

TEST_F(FeitOpdrachten, VolgendeDrieKeerEnOKVoegtVierFeitenToeMetDeVorigeSoortEnKeuzes) {
    telMatches();
    // laatsteSoort is static and keeps its value between tests; without this reset the first
    // loaded kind could be that of an earlier test instead of -1.
    ClsFeitOpdrachten::laatsteSoort = -1;
    // Round one sets kind 1, an occupation and the parents' choice. The later rounds set nothing
    // but the occupation, so the kind and choice seen in them must have come from the round
    // before.
    rondes = {{4, [&](ClsFeitDialoogRecord &r) {
                   r.soort = 1;
                   r.beroep = beroep("Smid");
                   r.ookOuders = true;
               }},
              {4, [&](ClsFeitDialoogRecord &r) { r.beroep = beroep("Bakker"); }},
              {4, [&](ClsFeitDialoogRecord &r) { r.beroep = beroep("Visser"); }},
              {1, [&](ClsFeitDialoogRecord &r) { r.beroep = beroep("Aardappelboer"); }}};
    ClsFeitOpdrachten o = opdrachten(ik);
    o.voegToe();
    ASSERT_EQ(geladen.size(), 4u);
    EXPECT_EQ(geladen[0].soort, -1);
    EXPECT_FALSE(geladen[0].ookOuders);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(geladen[i].soort, 1) << i;
        EXPECT_TRUE(geladen[i].ookOuders && geladen[i].toevoegen && !geladen[i].wijzigen) << i;
        // An id of 0 shows that the next round starts a new fact; a kept id would point at the
        // fact just stored.
        EXPECT_EQ(geladen[i].id, 0u);
    }
    // Four rounds with ookOuders on give four facts for the person and four for the father. The
    // brother gets none, as no round chose the family.
    EXPECT_EQ(feitenVan(ik).size(), 4u);
    EXPECT_EQ(feitenVan(vader).size(), 4u);
    EXPECT_TRUE(feitenVan(broer).empty());
    // The last fact added is the selected row; an occupation queues the person once, at the end.
    ASSERT_GE(o.geselecteerdeRij, 1);
    // Row r lies at index r - 1. The ASSERT_GE before this matters, because row 0 would turn into
    // a huge size_t index.
    EXPECT_EQ(db.beroepen.geefTekst(model->feiten[size_t(o.geselecteerdeRij - 1)].beroep), QStringLiteral("Aardappelboer"));
    EXPECT_EQ(matches, (std::vector<std::pair<quint32, qint32>>{{ik, 2}}));
    EXPECT_EQ(ClsFeitOpdrachten::laatsteSoort, 1);
}

TEST_F(FeitOpdrachten, AnnuleerInDeVierdeRondeVoegtDrieToe) {
    telMatches();
    const auto adres = [&](ClsFeitDialoogRecord &r) {
        r.soort = 0;
        r.waarde = ClsTestStamboom::tekst(db.straten, "Dorpsstraat");
    };
    // The cancelled round has a filler too, so a complete fact was ready and three stored facts
    // show that result 2 leaves it out.
    rondes = {{4, adres}, {4, adres}, {4, adres}, {2, adres}};
    opdrachten(alleen).voegToe();
    EXPECT_EQ(feitenVan(alleen).size(), 3u);
    // One request for three stored facts: leaving the loop by cancelling still queues the person,
    // and not once per round.
    EXPECT_EQ(matches.size(), 1u);
}

TEST_F(FeitOpdrachten, ToevoegenBegintMetDeSoortVanHetGeselecteerdeFeit) {
    feit(alleen, 4, "Burgemeester");
    rondes = {{2}};
    // Row 1 is the fact of kind 4. The selected row decides the first kind, whatever laatsteSoort
    // still holds from an earlier test.
    opdrachten(alleen, 1).voegToe();
    ASSERT_EQ(geladen.size(), 1u);
    EXPECT_EQ(geladen[0].soort, 4);
    EXPECT_EQ(feitenVan(alleen).size(), 1u);
}

TEST_F(FeitOpdrachten, EenFeitVanDePersoonAlleenGaatNaJaZonderKeuzes) {
    telMatches();
    const quint32 id = feit(alleen, 1, "Smid");
    ClsMateriaalJoinRecord join(alleen, 1, 0, 5);
    // The join points at the fact by code 164 and the fact's id. After the deletion the same
    // picture must read 81 with the person's id, so it does not refer to a fact that is gone.
    join.gebeurteniscode = 164;
    join.gebeurtenisId = qint32(id);
    ClsMateriaalRecord foto(1);
    ASSERT_TRUE(db.voegMateriaalToe(alleen, 1, foto, join, false));
    ClsGescripteVraagDialoog vragen;
    // 7 answers Nee and 6 answers Ja. Each answer is queued just before the command that will use
    // it.
    vragen.voegAntwoordToe(7);
    opdrachten(alleen, 1).verwijder();
    EXPECT_EQ(feitenVan(alleen).size(), 1u) << "Nee changes nothing";
    vragen.voegAntwoordToe(6);
    opdrachten(alleen, 1).verwijder();
    EXPECT_EQ(geladen.size(), 1u) << "loaded after Ja only, and never shown (no round was scripted)";
    EXPECT_TRUE(feitenVan(alleen).empty());
    ASSERT_EQ(vragen.getoond().size(), 2);
    EXPECT_TRUE(vragen.getoond()[1].tekst.startsWith(QStringLiteral("Feit verwijderen?\r\n(Beroep ")))
        << vragen.getoond()[1].tekst.toStdString();
    EXPECT_EQ(vragen.getoond()[1].nummer, 3);
    // The picture stays, now as a picture of the person.
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db.leesMateriaalVanEigenaar(alleen, 1, rijen);
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(std::pair(rijen[0].gebeurtenis, rijen[0].gebeurtenisId), std::pair(81, alleen));
    // The refused attempt queued nothing; the confirmed one gives a single request with cause 3.
    EXPECT_EQ(matches, (std::vector<std::pair<quint32, qint32>>{{alleen, 3}}));
}

TEST_F(FeitOpdrachten, EenVerwantMetTweeGelijkeFeitenVerliestErEen) {
    feit(ik, 1, "Smid");
    // The father's two facts are equal in content, so either one fits the deleted fact. The count
    // must go from 2 to 1, not to 0.
    feit(vader, 1, "Smid");
    feit(vader, 1, "Smid");
    ClsGescripteVraagDialoog vragen;
    vragen.voegAntwoordToe(6);
    // This round follows the Ja on the question: first the confirmation, then the dialog in which
    // the relatives are chosen.
    rondes = {{1, [](ClsFeitDialoogRecord &r) { r.ookOuders = true; }}};
    opdrachten(ik, 1).verwijder();
    EXPECT_TRUE(rondes.empty()) << "the choices were offered";
    EXPECT_TRUE(feitenVan(ik).empty());
    EXPECT_EQ(feitenVan(vader).size(), 1u);
}

TEST_F(FeitOpdrachten, AnnuleerBijVerwijderenMetKeuzesVerwijdertNiets) {
    feit(ik, 1, "Smid");
    feit(broer, 1, "Smid");
    ClsGescripteVraagDialoog vragen;
    vragen.voegAntwoordToe(6);
    // Cancelling here comes after Ja was answered. The person's own fact must therefore still
    // exist at this point, so nothing may be deleted until the dialog has returned 1.
    rondes = {{2}};
    opdrachten(ik, 1).verwijder();
    EXPECT_EQ(feitenVan(ik).size(), 1u);
    EXPECT_EQ(feitenVan(broer).size(), 1u);
}

TEST_F(FeitOpdrachten, WijzigenBijEenVerwantWijzigtEenVanTweeGelijkeFeiten) {
    feit(ik, 1, "Smid");
    feit(vader, 1, "Smid");
    feit(vader, 1, "Smid");
    const quint32 bakker = beroep("Bakker");
    // The father's fact has to be found by the old occupation, Smid, although the record read back
    // already holds Bakker. His facts go from Smid, Smid to Smid, Bakker.
    rondes = {{1, [&](ClsFeitDialoogRecord &r) {
                   r.beroep = bakker;
                   r.ookOuders = true;
                   r.ookGezin = true; // the brother has no such fact: skipped
               }}};
    opdrachten(ik, 1).wijzig();
    ASSERT_EQ(geladen.size(), 1u);
    // The choices are loaded switched off; changing a relative's fact takes a choice in the
    // dialog.
    EXPECT_TRUE(geladen[0].wijzigen && !geladen[0].ookOuders);
    EXPECT_EQ(feitenVan(ik).front().beroep, bakker);
    // A multiset ignores the order of the father's facts but still counts equal ones, so a lost or
    // doubled fact would be noticed.
    std::multiset<quint32> beroepen;
    for (const ClsFeitRecord &f : feitenVan(vader))
        beroepen.insert(f.beroep);
    EXPECT_EQ(beroepen, (std::multiset<quint32>{beroep("Smid"), bakker}));
    EXPECT_TRUE(feitenVan(broer).empty());
}

TEST_F(FeitOpdrachten, InAlleenLezenToontWijzigenHetFeitZonderOpslaan) {
    feit(ik, 1, "Smid");
    const quint32 bakker = beroep("Bakker");
    rondes = {{1, [&](ClsFeitDialoogRecord &r) { r.beroep = bakker; }}};
    // The flag is global. It is on just around the command, after the fact and the text are
    // stored, and is cleared before the checks so that later tests can write again.
    alleenLezenModus = true;
    opdrachten(ik, 1).wijzig();
    alleenLezenModus = false;
    EXPECT_EQ(geladen.size(), 1u) << "the fact is shown";
    EXPECT_EQ(feitenVan(ik).front().beroep, beroep("Smid"));
}

TEST_F(FeitOpdrachten, ZonderFeitenDoenWijzigenEnVerwijderenNiets) {
    ClsGescripteVraagDialoog vragen;
    // Row 1 is passed although the person has no facts. The commands must look at the list before
    // using index 0, and must return before asking or loading anything.
    ClsFeitOpdrachten o = opdrachten(alleen, 1);
    o.wijzig();
    o.verwijder();
    EXPECT_TRUE(geladen.empty());
    EXPECT_TRUE(vragen.getoond().isEmpty());
}

TEST(FeitenTab, TitelMetAantallen) {
    EXPECT_EQ(nsFeitenTab::titel(3, 2), QStringLiteral("Feiten 3:2"));
    // A first count of 0 is written out when a second one follows. With both at 0 no number is
    // left, but the space after the word stays.
    EXPECT_EQ(nsFeitenTab::titel(0, 2), QStringLiteral("Feiten 0:2"));
    EXPECT_EQ(nsFeitenTab::titel(3, 0), QStringLiteral("Feiten 3"));
    EXPECT_EQ(nsFeitenTab::titel(0, 0), QStringLiteral("Feiten "));
}

TEST(FeitenTab, PeriodeUitEnAanGeeftWeer85) {
    // The period column starts at 40 to tell a remembered width from the fixed one. Hiding stores
    // 0, so the 40 is lost, and showing the column again gives 85.
    nsFeitenTab::bewaarKolombreedtes({95, 40, 100, 100, 200});
    nsFeitenTab::wisselKolom(nsFeitenTab::kolombreedtes(), 1, false);
    EXPECT_EQ(nsProgrammaSettings::MainScreen::FactColumn1Width, 0);
    // wisselKolom has written the hidden width to the settings, so kolombreedtes() reads back 0
    // for column 1 here. The other four widths must pass through both calls unchanged.
    const auto b = nsFeitenTab::wisselKolom(nsFeitenTab::kolombreedtes(), 1, true);
    EXPECT_EQ(b, (nsFeitenTab::Kolombreedtes{95, 85, 100, 100, 200}));
    EXPECT_EQ(nsProgrammaSettings::MainScreen::FactColumn1Width, 85);
    EXPECT_EQ(nsFeitenTab::wisselKolom(b, 0, false), b) << "column 0 has no toggle";
}

TEST_F(FeitBoom, PlaatstekstVanEenAdres) {
    // The address is spread over the record: the street's text id in waarde, the postcode through
    // its setter and the town's text id in plaats. plaatstekst joins the three with bare commas.
    const quint32 id = boom.feit(alleen, 0, [&](ClsFeitRecord &f) {
        f.waarde = ClsTestStamboom::tekst(db.straten, "Markt 1");
        f.zetPostcode("1234");
        f.plaats = ClsTestStamboom::tekst(db.plaatsen, "Gouda");
    });
    const ClsFeitRecord f = feitenVan(alleen).front();
    ASSERT_EQ(f.id, id);
    EXPECT_EQ(nsFeitenTab::plaatstekst(f), QStringLiteral("Markt 1,1234,Gouda"));
}

// With the online matching's queue installed: a fact queues the person's family, linking a child the
// two persons' families, deleting a person its partners and siblings, each with its cause.
TEST_F(FeitOpdrachten, BewerkingenVullenDeMatchwachtrij) {
    namespace OS = nsInstellingen::PreferencesOnlineServices;
    // Installs the real queue hooks instead of those of telMatches. The online settings, the
    // matching state and the hooks are global, so the last lines of the test put them back.
    nsOnlineStart::installeer();
    OS::UseOnlineServices = OS::UseMyHeritage = true;
    nsOnlineStatus::matchtoestand = 0;
    db.matchenAan = true;
    // Returns person, cause and relation per request and empties the queue, so each comparison
    // sees the requests of one edit. Check queue positions before calling it.
    auto rij = [&] {
        std::vector<std::tuple<quint32, qint32, qint32>> uit;
        for (const ClsMatchAanvraag &a : db.matchWachtrij)
            uit.emplace_back(quint32(a.persoonId), qint32(a.aanleiding), qint32(a.relatie));
        db.matchWachtrij.clear();
        return uit;
    };
    using Rij = std::vector<std::tuple<quint32, qint32, qint32>>;

    rondes = {{1, [&](ClsFeitDialoogRecord &r) {
                   r.soort = 1;
                   r.beroep = beroep("Smid");
               }}};
    opdrachten(ik).voegToe();
    // Positions count from 1; 0 means not queued, as for the unrelated person below.
    EXPECT_EQ(db.positieInMatchWachtrij(ik), 1) << "the persons list's queued marker";
    EXPECT_NE(db.positieInMatchWachtrij(broer), 0);
    EXPECT_EQ(db.positieInMatchWachtrij(alleen), 0);
    {
        // The source is a local whose address is handed over, so it must be unset before this
        // block ends. Its own queue position is always 0, so the question mark in the brother's
        // cell comes from the database's queue.
        MatchBron bron(0);
        nsLijstHelper::zetBron(&bron);
        auto cel = [&](quint32 id) {
            ClsPersonenlijstRij rij{db.geefPersoon(id), {}, {}};
            return nsPersonenlijstCel::celTekst(db, rij, nsPersonenlijstKolommen::Match);
        };
        EXPECT_TRUE(cel(broer).contains("&nbsp;?&nbsp;")) << cel(broer).toStdString();
        EXPECT_FALSE(cel(alleen).contains("&nbsp;?&nbsp;"));
        nsLijstHelper::zetBron(nullptr);
    }
    // The person comes first with relation 0. The relatives carry their relation to the person: 2
    // for the father, 1 for the partners, 3 for the children and 6 for the brother.
    EXPECT_EQ(rij(), (Rij{{ik, 2, 0}, {vader, 2, 2}, {partner1, 2, 1}, {partner2, 2, 1}, {kind1, 2, 3}, {kind2, 2, 3},
                          {broer, 2, 6}}));

    const quint32 nieuwKind = persoon("Nieuw", 1);
    db.koppelKindAanOuder(alleen, nieuwKind, 0, 0);
    // The link queues both before it is written, so neither request names the other yet.
    EXPECT_EQ(rij(), (Rij{{alleen, 2, 0}, {nieuwKind, 2, 0}}));

    // The person about to be deleted was made current by opdrachten(ik), so the pointer is cleared
    // before the record goes.
    huidigPersoonModel = nullptr;
    ASSERT_TRUE(db.verwijderPersoon(db.geefPersoon(ik)));
    // The deleted person is not in the queue; a request for it would name a record that no longer
    // exists. The relatives keep the relation numbers of the first edit, now with cause 3.
    EXPECT_EQ(rij(), (Rij{{broer, 3, 6}, {vader, 3, 2}, {partner1, 3, 1}, {partner2, 3, 1}, {kind1, 3, 3}, {kind2, 3, 3}}));
    OS::UseOnlineServices = OS::UseMyHeritage = false;
    nsOnlineStatus::matchtoestand = nsOnlineStatus::matchingUit;
    nsOnlineStart::verwijder();
}

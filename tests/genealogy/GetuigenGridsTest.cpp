// The witness grids of the current person through a recording grid: the bracketed word of every
// event, empty lists, and the text of a witnessed event with its partner and date.
#include "ControleFixture.h"

#include "database/PrivacyFixture.h"
#include "support/ClsOpnameGrid.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsLijstHelper.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieStart.h"
#include "genealogy/nsPersoonOmschrijving.h"


using PrivacyHulp::link;

namespace {
// Codes that tell vulGrid which of the four witness lists has to go into the grid.
constexpr qint32 kGeboorte = 265, kRelatie = 287, kOverlijden = 269, kGetuigeVan = 40;

// The bracketed words of a cell, in order.
QStringList woorden(const QString &cel) {
    // The pattern demands a space after the closing bracket. "[doop] Jan" gives "doop", "[] Jan"
    // gives an empty word, and a cell without brackets gives an empty list.
    QStringList uit;
    static const QRegularExpression haak(QStringLiteral("\\[([^\\]]*)\\] "));
    for (auto it = haak.globalMatch(cel); it.hasNext();)
        uit << it.next().captured(1);
    return uit;
}
} // namespace

// Gives the tests one person, `ik`, whose witness lists are read through the main window model.
// The hooks are installed before that person is made and removed in the destructor.
class GetuigenGridsTest : public ControleFixture {
protected:
    GetuigenGridsTest() {
        nsGenealogieStart::installeer();
        ik = persoon("Jan");
    }
    ~GetuigenGridsTest() override { nsGenealogieStart::verwijder(); }
    // A witness of the person in the role with the link kind.
    quint32 getuige(qint16 rol, qint32 soort, quint32 relatie = 0) {
        // A new person is made on each call, so two witnesses with the same role and kind stay
        // separate rows. Relation 0 is passed for witnesses of a birth or death, which belong to
        // no relation.
        const quint32 id = persoon("Getuige");
        boom.koppeling(link(ik, id, rol, soort, relatie));
        return id;
    }
    // Gives one entry per grid row, taken from column 0. Several bracketed words in a cell are
    // joined by "|", so a doubled word shows up as a difference. An empty cell and a name without
    // brackets both give "".
    QStringList rijwoorden(ClsPersoonHoofdvenster &m, qint32 code) {
        ClsOpnameGrid grid;
        m.vulGrid(code, grid);
        QStringList uit;
        for (const QString &cel : grid.kolom(0))
            uit << woorden(cel).join(u'|');
        return uit;
    }
    // The expected text is put together with the same colour and name helpers for a full person.
    // The tests therefore check what surrounds the name, not how a name is written.
    QString naam(quint32 id) {
        const ClsPersoon p = db.geefPersoon(id);
        return nsLijstHelper::fontKleurPersoon(alsLijstPersoon(p)) + db.naamVanPersoon(p, 1, false) + "</FONT>";
    }
    quint32 ik;
};

TEST_F(GetuigenGridsTest, GeboorteEnOverlijdensgetuigen) {
    // Role 9 fills the birth list and role 10 the death list. Kind 1 is the ceremony and kind 0
    // the registration, and the kind 1 row is expected first in both lists.
    getuige(9, 1);
    getuige(9, 0);
    getuige(10, 1);
    getuige(10, 0);
    // The index in this list is the stored value of lijkbezorging: 0 gives "crematie", 5 gives
    // "resomatie".
    const char *lijkbezorging[] = {"crematie", "begrafenis", "wetenschap", "vermist", "onbekende lijkbezorging",
                                   "resomatie"};
    for (quint8 soort = 0; soort < 6; ++soort) {
        // The record is changed before the model is built, so that the model loads the new value.
        // Only the first death row follows it; the birth rows and "aangifte" have to stay the same
        // in all six rounds.
        boom.wijzig(ik, [&](ClsPersoonRecord &r) { r.lijkbezorging = soort; });
        ClsPersoonHoofdvenster m(ik, true);
        ASSERT_EQ(m.geboortegetuigen.size(), 2u);
        EXPECT_EQ(rijwoorden(m, kGeboorte), (QStringList{"doop", "aangifte"}));
        EXPECT_EQ(rijwoorden(m, kOverlijden), (QStringList{lijkbezorging[soort], "aangifte"})) << int(soort);
    }
}

TEST_F(GetuigenGridsTest, LegeLijstenGevenEenLegeRij) {
    ClsPersoonHoofdvenster m(ik, true);
    for (qint32 code : {kGeboorte, kRelatie, kOverlijden, kGetuigeVan}) {
        ClsOpnameGrid grid;
        // The grid starts with four rows and an old text, so a fill that does nothing for an empty
        // list would be noticed. One row with an empty cell must remain.
        grid.zetAantalRijen(4);
        grid.zetCel(0, 1, "oud");
        m.vulGrid(code, grid);
        EXPECT_EQ(grid.kolom(0), QStringList{""}) << code;
    }
    // A relation without witnesses likewise.
    boom.relatie(ik, persoon("Anna", "Smit", 0));
    ClsPersoonHoofdvenster metPartner(ik, true);
    // With a partner present but none selected, filling the relation grid selects the first
    // partner itself. The index goes from -1 to 0, which the last check reads from the model.
    metPartner.geselecteerdePartnerIndex = -1;
    EXPECT_EQ(rijwoorden(metPartner, kRelatie), QStringList{""});
    EXPECT_EQ(metPartner.geselecteerdePartnerIndex, 0);
}

TEST_F(GetuigenGridsTest, RelatiegetuigenPerVormEnSoort) {
    // Two relations of different form, each with its own witnesses. The marriage is expected at
    // index 0 of the partners and the partnership at index 1.
    const quint32 huwelijk = boom.relatie(ik, persoon("Anna", "Smit", 0), [](ClsRelatieRecord &r) {
        r.zetRelatievorm(0);
        r.relatieDatum = jaar(1900);
    });
    const quint32 partnerschap = boom.relatie(ik, persoon("Bep", "Smit", 0), [](ClsRelatieRecord &r) {
        r.zetRelatievorm(1);
        r.relatieDatum = jaar(1910);
    });
    // Kind 3 has no word of its own at a marriage and gives "". At a partnership it is kind 0 that
    // stays without a word, while kinds 1 and 2 read as they do at a marriage.
    for (qint32 soort : {0, 1, 2, 3})
        getuige(7, soort, huwelijk);
    for (qint32 soort : {0, 1, 2})
        getuige(8, soort, partnerschap);
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_EQ(m.relaties.size(), 2u);
    EXPECT_EQ(rijwoorden(m, kRelatie), (QStringList{"burgerlijk", "kerkelijk", "ondertrouw", ""}));
    m.geselecteerdePartnerIndex = 1;
    EXPECT_EQ(rijwoorden(m, kRelatie), (QStringList{"", "kerkelijk", "ondertrouw"}));
}

TEST_F(GetuigenGridsTest, WoordenVanGetuigdeGebeurtenissen) {
    // The third column counts only for roles 16 and 18 with kind 1, where the word follows from
    // the way the body was cared for. Role 12 is none of the witnessed events and must give an
    // empty word.
    struct Geval {
        qint16 rol;
        qint32 soort;
        quint8 lijkbezorging;
        QString woord;
    } gevallen[] = {
        {13, 0, 1, "burgerlijk huwelijk"}, {13, 1, 1, "kerkelijk huwelijk"}, {13, 2, 1, "ondertrouw"},
        {13, 3, 1, ""}, {14, 0, 1, "geregistreerd partner"}, {15, 1, 1, "doop"}, {15, 0, 1, "geboorte-aangifte"},
        {17, 2, 1, "doop"}, {17, 0, 1, "geboorte-aangifte"}, {16, 0, 1, "overlijdensaangifte"},
        {18, 0, 1, "overlijdensaangifte"}, {16, 1, 0, "crematie"}, {16, 1, 1, "begrafenis"},
        {18, 1, 2, "wetenschap"}, {16, 1, 3, "vermist"}, {16, 1, 4, "onbekende lijkbezorging"},
        {16, 1, 5, "resomatie"}, {12, 0, 1, ""},
    };
    ClsPersoonHoofdvenster m(ik, true);
    for (const Geval &g : gevallen) {
        // The entries are put straight into the model's list without storing a link, so role and
        // kind can be combined freely. The value of lijkbezorging is set on the copy inside the
        // entry, and the word has to come from there.
        ClsPersoonKoppeling e;
        e.koppeling = link(ik, 0, g.rol, g.soort);
        e.persoon = db.geefPersoon(persoon("Gebeurtenis"));
        e.persoon.record.lijkbezorging = g.lijkbezorging;
        m.getuigeVan.push_back(e);
    }
    const QStringList rijen = rijwoorden(m, kGetuigeVan);
    // The rows must match the entries one to one before they are compared by index; otherwise the
    // loop would read past the end of the list.
    ASSERT_EQ(rijen.size(), qsizetype(std::size(gevallen)));
    for (std::size_t i = 0; i < std::size(gevallen); ++i)
        EXPECT_EQ(rijen[qsizetype(i)], gevallen[i].woord) << i;
}

TEST_F(GetuigenGridsTest, ElkWoordVertaaldBinnenZijnHaken) {
    ASSERT_TRUE(laadVertalingen("\"doop\" \"baptism\"\r\n\"Onbekend\" \"Unknown\"\r\n"));
    getuige(9, 1);
    ClsPersoonHoofdvenster m(ik, true);
    ClsPersoonKoppeling onbekend;
    onbekend.koppeling = link(ik, 0, 15, 1);
    // The entry keeps a default person without data, which the grid has to show as an unknown one.
    m.getuigeVan = {onbekend};
    ClsOpnameGrid geboorte, getuigeVan;
    m.vulGrid(kGeboorte, geboorte);
    m.vulGrid(kGetuigeVan, getuigeVan);
    // The table is emptied before the checks, so that the loaded words cannot reach a later test.
    // The cells already hold their translated text by then.
    ClsVertaaltabel::leeg();
    EXPECT_TRUE(geboorte.cel(0, 0).contains("[baptism] ")) << geboorte.cel(0, 0).toStdString();
    // A withheld person: the bracketed word, then the translated "Onbekend".
    EXPECT_TRUE(getuigeVan.cel(0, 0).endsWith("[baptism] Unknown")) << getuigeVan.cel(0, 0).toStdString();
}

// Adds a bride, a bridegroom and their relation. The dates of the bride's events and of the
// relation all differ, so a text that takes the wrong date field cannot pass by chance.
class GetuigenisTekstTest : public GetuigenGridsTest {
protected:
    GetuigenisTekstTest() {
        bruid = persoon("Bruid", "Smit", 0, [](ClsPersoonRecord &r) {
            r.doopDatum = dmj(3, 4, 1880);
            r.begrafenisDatum = dmj(5, 6, 1950);
        });
        // The registration records take the plain value of a date, hence the call to waarde() that
        // the person and relation fields do without.
        boom.geboorte(bruid, [](ClsGeboorteRecord &r) { r.aangifteDatum = dmj(2, 4, 1880).waarde(); });
        boom.overlijden(bruid, [](ClsOverlijdenRecord &r) { r.aangifteDatum = dmj(4, 6, 1950).waarde(); });
        bruidegom = persoon("Bruidegom");
        relatie = boom.relatie(bruid, bruidegom, [](ClsRelatieRecord &r) {
            r.relatieDatum = dmj(1, 5, 1900);
            r.kerkelijkDatum = dmj(2, 5, 1900);
        });
        zonderDatum = persoon("Zonder");
    }
    // Builds the entry by hand and loads both the person and the model within the call. The text
    // therefore follows the privacy mode that holds at that moment.
    QString tekst(quint32 gekoppeld, qint16 rol, qint32 soort, quint32 relatieId = 0) {
        ClsPersoonKoppeling e;
        e.koppeling = link(ik, gekoppeld, rol, soort, relatieId);
        e.persoon = db.geefPersoon(gekoppeld);
        return ClsPersoonHoofdvenster(ik, true).getuigenisTekst(e);
    }
    static QString datum(ClsDatum d) { return ", " + d.alsHtml(); }
    quint32 bruid, bruidegom, relatie, zonderDatum;
};

TEST_F(GetuigenisTekstTest, PerRol) {
    const QString en = " en " + naam(bruidegom);
    // The last column is what follows the name. For a civil marriage that is " en ", the
    // bridegroom's name, ", " and 1 May 1900. An id that matches no relation of the bride drops
    // both partner and date, and roles 17 and 18 give the bare name although she has those dates.
    struct Geval {
        const char *naam;
        quint32 gekoppeld;
        qint16 rol;
        qint32 soort;
        quint32 relatie;
        QString rest;
    } gevallen[] = {
        {"geboorteaangifte", bruid, 15, 0, 0, datum(dmj(2, 4, 1880))},
        {"doop", bruid, 15, 1, 0, datum(dmj(3, 4, 1880))},
        {"doop zonder datum", zonderDatum, 15, 1, 0, ""},
        {"overlijdensaangifte", bruid, 16, 0, 0, datum(dmj(4, 6, 1950))},
        {"begrafenis", bruid, 16, 1, 0, datum(dmj(5, 6, 1950))},
        {"burgerlijk huwelijk", bruid, 13, 0, relatie, en + datum(dmj(1, 5, 1900))},
        {"kerkelijk huwelijk", bruid, 13, 1, relatie, en + datum(dmj(2, 5, 1900))},
        {"partnerschap", bruid, 14, 0, relatie, en + datum(dmj(1, 5, 1900))},
        {"huwelijk zonder partnerkoppeling", bruid, 13, 0, relatie + 1000, ""},
        {"tweede geboorterol", bruid, 17, 1, 0, ""},
        {"tweede overlijdensrol", bruid, 18, 0, 0, ""},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(tekst(g.gekoppeld, g.rol, g.soort, g.relatie), naam(g.gekoppeld) + g.rest) << g.naam;
}

TEST_F(GetuigenisTekstTest, VerborgenPartnerEnOnbekendePersoon) {
    PrivacyHulp::ClsPrivacyStandaard instellingen;
    boom.wijzig(bruidegom, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Prive, true); });
    // Mode 0 applies only while the text is made. It is set back to 2 before naam() loads the
    // bride for the comparison.
    nsKwendel::privacyModusPerThread.zetModus(0);
    const QString verborgen = tekst(bruid, 13, 0, relatie);
    nsKwendel::privacyModusPerThread.zetModus(2);
    // A hidden partner takes the date of the marriage along: 1 May 1900 is missing as well, not
    // just " en " and the name.
    EXPECT_EQ(verborgen, naam(bruid));
    ClsPersoonKoppeling onbekend;
    onbekend.koppeling = link(ik, 0, 13, 0, relatie);
    EXPECT_EQ(ClsPersoonHoofdvenster(ik, true).getuigenisTekst(onbekend), "Onbekend");
}

// The rules on media links, one by one and in joint runs, on a small tree.
#include "CategorieFixture.h"

#include "database/PrivacyFixture.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"

using namespace nsOperator;

namespace {
// Gives a few persons media links and asks voldoet() whether they satisfy one or more rules. The
// constructor adds each medium through link(), which stores the path and the caption as texts and
// then the medium with its join record. Separate rules may each be met by a different link; rules
// with the gc option must be met by the same link. The second test repeats the questions for a
// person whom the privacy filter hides.
constexpr qint32 materiaal = 20;

class Materiaal : public CategorieBoom {
protected:
    // Mia: her baptism medium "doopsel", a birth medium "kerk" and an uncaptioned birth scan. Nico: one
    // birth medium. Cees, whom the privacy filter hides, has one medium.
    Materiaal() {
        mia = bouw.persoon("Mia", "Bos");
        // The extension is in capitals while the table asks for ".jpg", so the match has to ignore
        // case. Codes 15 and 590 are the ones the table uses for Doop and Geboorte.
        link(mia, "fotos/doop.JPG", 15, "doopsel");
        link(mia, "fotos/kerk.pdf", 590, "kerk");
        link(mia, "scans/akte.pdf", 590, "");
        nico = bouw.persoon("Nico", "Bos");
        link(nico, "x/geboorte.png", 590, "geboorte");
        kaal = bouw.persoon("Kaal", "Zonder");
        // The recent birth date is what hides this person in mode 0; he stays visible while the
        // filter is off.
        verborgen = bouw.persoon({"Cees", "Vos"}, [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(10); });
        link(verborgen, "x/cees.png", 81, "Cees");
    }
    // Returns void because ASSERT_TRUE needs that. A failed assertion ends only this call, after
    // which the constructor carries on with the next link.
    void link(quint32 persoon, const QString &pad, qint32 gebeurtenis, const QString &bijschrift) {
        // The text is written first, since its id goes into the medium record.
        const quint32 tekst = T::tekst(db.materiaalteksten, pad);
        ClsMateriaalRecord m(tekst);
        m.pad = tekst;
        m.publiceren = 1;
        ClsMateriaalJoinRecord k;
        k.gebeurteniscode = gebeurtenis;
        k.beschrijvingTekstId = qint32(T::tekst(db.materiaalteksten, bijschrift));
        // Counts on over all persons, so each link gets its own number, starting at 1.
        k.volgorde = ++volgorde;
        ASSERT_TRUE(db.voegMateriaalToe(persoon, 1, m, k, false));
    }

    PrivacyHulp::ClsPrivacyStandaard privacy;
    quint32 mia = 0, nico = 0, kaal = 0, verborgen = 0;
    qint32 volgorde = 0;
};

TEST_F(Materiaal, EenRegelPerKoppeling) {
    const struct {
        const char *naam;
        // More than one rule means that all must hold. Mia meets Doop by one link and "kerk" by
        // another, so the separate pair succeeds; the joint pair fails, because her "kerk" link
        // has event 590 and not 15.
        std::vector<ClsConditieRegel> regels;
        // The expected answers, named after the fixture's ids: in the loop g.mia is the
        // expectation and mia the person asked about.
        bool kaal, mia, nico;
    } gevallen[] = {
        {"Bijschrift is leeg", {tekst(materiaal, 21, leeg, "")}, false, true, false},
        {"Bijschrift bevat kerk", {tekst(materiaal, 21, bevat, "kerk")}, false, true, false},
        {"Bestandsnaam bevat a folder", {tekst(materiaal, 383, bevat, "fotos")}, false, true, false},
        {"Bestandsnaam eindigt op .jpg", {tekst(materiaal, 383, eindigt, ".jpg")}, false, true, false},
        {"Bestandsnaam is leeg", {tekst(materiaal, 383, leeg, "")}, false, false, false},
        {"Gebeurtenis Doop", {getal(materiaal, 593, geen, 15)}, false, true, false},
        {"Gebeurtenis Geboorte", {getal(materiaal, 593, geen, 590)}, false, true, true},
        {"Gebeurtenis Overlijden", {getal(materiaal, 593, geen, 73)}, false, false, false},
        {"Aantal bestanden = 0", {getal(materiaal, -975, gelijk, 0)}, true, false, false},
        {"Aantal bestanden > 2", {getal(materiaal, -975, groter, 2)}, false, true, false},
        {"Aantal bestanden with bevat", {tekst(materiaal, -975, bevat, "1")}, false, false, false},
        {"Doop and kerk, each by its own link", {getal(materiaal, 593, geen, 15), tekst(materiaal, 21, bevat, "kerk")},
         false, true, false},
        {"joint Doop and kerk", {getal(materiaal, 593, geen, 15, gc), tekst(materiaal, 21, bevat, "kerk", gc)},
         false, false, false},
        {"joint Doop and doopsel", {getal(materiaal, 593, geen, 15, gc), tekst(materiaal, 21, bevat, "doopsel", gc)},
         false, true, false},
        {"joint no caption and .pdf", {tekst(materiaal, 21, leeg, "", gc), tekst(materiaal, 383, eindigt, ".pdf", gc)},
         false, true, false},
        {"joint no caption and .png", {tekst(materiaal, 21, leeg, "", gc), tekst(materiaal, 383, eindigt, ".png", gc)},
         false, false, false},
        // The count behind a joint rule is decided on its own, not stepped over.
        {"joint count 5 behind a caption", {tekst(materiaal, 21, bevat, "kerk", gc), getal(materiaal, -975, gelijk, 5, gc)},
         false, false, false},
        {"joint count 3 behind a caption", {tekst(materiaal, 21, bevat, "kerk", gc), getal(materiaal, -975, gelijk, 3, gc)},
         false, true, false},
        {"joint is leeg without links", {tekst(materiaal, 21, leeg, "", gc)}, false, true, false},
    };
    for (const auto &g : gevallen) {
        // Without media there is no link to test, so even "Bijschrift is leeg" is false for Kaal;
        // only the count of 0 holds.
        EXPECT_EQ(voldoet(kaal, g.regels), g.kaal) << g.naam << " (no media)";
        // Mia has three links: "> 2" and the joint count 3 hold, the joint count 5 does not. Her
        // uncaptioned akte.pdf alone meets both "no caption" and ".pdf".
        EXPECT_EQ(voldoet(mia, g.regels), g.mia) << g.naam << " (Mia)";
        EXPECT_EQ(voldoet(nico, g.regels), g.nico) << g.naam << " (Nico)";
    }
}

TEST_F(Materiaal, EenVerborgenPersoonHeeftGeenBestanden) {
    // Asked before the filter is set, to show that the one medium really is there.
    EXPECT_TRUE(voldoet(verborgen, getal(materiaal, -975, gelijk, 1)));
    // The object must have a name: a temporary would be gone before the next two checks.
    const ClsTijdelijkePrivacyModus filter(0);
    EXPECT_TRUE(voldoet(verborgen, getal(materiaal, -975, gelijk, 0)));
    // The caption does contain "Cees", so this is false only because the filter hides the person's
    // links.
    EXPECT_FALSE(voldoet(verborgen, tekst(materiaal, 21, bevat, "Cees")));
}
} // namespace

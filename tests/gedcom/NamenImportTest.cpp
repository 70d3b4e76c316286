// The NAME structure of a person under both name options: first names, particle, surname, call
// name, sort-as texts, and prefixes, suffixes and aliases as facts.
#include "GedcomProef.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

TEST(GedcomNamen, NaamregelsOnderBeideOpties) {
    // omzetten sets the case of names and apart splits the particle from the surname. With apart
    // off, "van Dijk" stays whole and becomes "Van Dijk", unless an SPFX line names the particle
    // itself. With omzetten off, "VAN DIJK" is still split but keeps its capitals. A name without
    // slashes is taken as a surname, and what follows the second slash, such as "jr.", shows up in
    // none of the four fields.
    const struct {
        bool omzetten;
        bool apart;
        const char16_t *regels;
        const char16_t *voornamen, *tussenvoegsel, *achternaam, *roepnaam;
    } gevallen[] = {
        {true, true, u"1 NAME Jan /van Dijk/", u"Jan", u"van", u"Dijk", u""},
        {true, false, u"1 NAME Jan /van Dijk/", u"Jan", u"", u"Van Dijk", u""},
        {true, false, u"1 NAME Jan /van Dijk/\n2 SPFX van", u"Jan", u"van", u"Dijk", u""},
        {true, true, u"1 NAME Jan /VAN DIJK/", u"Jan", u"van", u"Dijk", u""},
        {false, true, u"1 NAME Jan /VAN DIJK/", u"Jan", u"VAN", u"DIJK", u""},
        {true, true, u"1 NAME Jan~Piet_Klaas /Smit/", u"Jan Piet Klaas", u"", u"Smit", u""},
        {true, true, u"1 NAME /Smit/", u"", u"", u"Smit", u""},
        {true, true, u"1 NAME Smit", u"", u"", u"Smit", u""},
        {true, true, u"1 NAME jan /smit/ jr.", u"Jan", u"", u"Smit", u""},
        {true, true, u"1 NAME Jan /Smit/\n2 GIVN JAN PIETER\n2 NICK jantje", u"Jan Pieter", u"", u"Smit",
         u"Jantje"},
        {false, true, u"1 NAME Jan /Smit/\n2 GIVN JAN PIETER\n2 FORE Jantje", u"JAN PIETER", u"", u"Smit",
         u"Jantje"},
        {true, true, u"1 NAME Jan /Smit/\n2 SURN de Boer", u"Jan", u"de", u"Boer", u""},
        // The first NAME with a surname wins whole; one without a surname does not stop a later one.
        {true, true, u"1 NAME Jan /Smit/\n1 NAME Piet /Jansen/\n2 GIVN Klaas", u"Jan", u"", u"Smit", u""},
        {true, true, u"1 NAME Jan/\n1 NAME Piet /Jansen/", u"Piet", u"", u"Jansen", u""},
    };
    for (const auto &g : gevallen) {
        const QString regels = QString::fromUtf16(g.regels);
        ClsGedcomProef proef;
        // Both options must be set before the import, because the names are split and cased while
        // they are read.
        proef.gedcom->naamOmzetten = g.omzetten;
        proef.gedcom->voorvoegselApart = g.apart;
        proef.importeer(u"0 @I1@ INDI\n"_qs + regels + u"\n"_qs);
        const ClsPersoonRecord r = proef.persoon(1).record;
        ClsDatabase &db = proef.boom;
        // Takes the base class of the text stores, so that one lambda serves first names,
        // particles and surnames.
        const auto tekst = [](const ClsBestandMetTekstrecords &t, quint32 id) { return t.geefTekst(id); };
        // The call name is looked up among the first names, as it has no store of its own.
        // Comparing the four texts as one list shows the whole name when a case fails.
        EXPECT_EQ((QStringList{tekst(db.voornamen, r.voornamen), tekst(db.tussenvoegsels, r.tussenvoegsel),
                               tekst(db.achternamen, r.achternaam), tekst(db.voornamen, r.roepnaam)}),
                  (QStringList{QString::fromUtf16(g.voornamen), QString::fromUtf16(g.tussenvoegsel),
                               QString::fromUtf16(g.achternaam), QString::fromUtf16(g.roepnaam)}))
            << regels.toStdString();
    }
}

TEST(GedcomNamen, VoorvoegselsAchtervoegselsEnAliassenAlsFeiten) {
    ClsGedcomProef proef;
    // The second NSFX does not replace the first: each becomes a fact. The test sets neither name
    // option, yet the values come back cased, JANTJE as "Jantje" and MR as "Mr".
    proef.importeer(u"0 @I1@ INDI\n1 NAME Jan /Smit/\n2 NPFX jhr.\n2 NSFX MR\n2 NSFX dr\n2 ALIA JANTJE\n"_qs);
    ClsDatabase &db = proef.boom;
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(1, 1, feiten, -1, false);
    QStringList gelezen;
    for (const ClsFeitRecord &f : feiten) {
        // The value of a fact is an id whose store depends on the kind of fact; in another store
        // the same number would give another text. An alias has its category as value and the name
        // itself in the note.
        const QString waarde = f.soort == nsFeitsoort::Predikaat ? db.predikaten.geefTekst(f.waarde)
                               : f.soort == nsFeitsoort::Titel   ? db.titels.geefTekst(f.waarde)
                                                                 : db.categorieen.geefTekst(f.waarde);
        // Kind, value and note are joined with spaces, so a fact without a note ends in a space,
        // as in "8 Jhr. ".
        gelezen << QString::number(f.soort) + u' ' + waarde + u' ' + db.notities.geefTekst(f.notitie);
        EXPECT_EQ(f.begindatum, 0u);
    }
    // Makes the comparison independent of the order in which the facts are read back; "9 Dr"
    // therefore precedes "9 Mr" although MR was given first.
    gelezen.sort();
    EXPECT_EQ(gelezen, (QStringList{u"3 Alias Jantje"_qs, u"8 Jhr. "_qs, u"9 Dr "_qs, u"9 Mr "_qs}));
}

TEST(GedcomNamen, SorteerAlsRegelsEnOndersteundeSubregels) {
    ClsGedcomProef proef;
    proef.gedcom->onbekendNaarNotitie = true;
    proef.importeer(
        u"0 @I1@ INDI\n1 NAME Jan /van Dijk/\n2 NICK Jantje\n2 _SURNAS DYK\n2 _NAMEFIRSAS johannes\n"
        u"2 _NICKAS JANNIE\n2 _SPFXAS VAN\n2 SOUR Akte 3\n"_qs);
    ClsDatabase &db = proef.boom;
    const ClsPersoonRecord r = proef.persoon(1).record;
    // A sort text is itself a text in the same store, so it takes two lookups: from the name to
    // the id of its sort text, and from that id to the words.
    const auto sorteertAls = [](const ClsBestandMetTekstrecords &t, quint32 id) {
        return t.geefTekst(t.geefSorteerAls(id));
    };
    EXPECT_EQ(sorteertAls(db.achternamen, r.achternaam), u"Dyk"_qs);
    EXPECT_EQ(sorteertAls(db.voornamen, r.voornamen), u"Johannes"_qs);
    EXPECT_EQ(sorteertAls(db.voornamen, r.roepnaam), u"Jannie"_qs);
    // A particle is never name-cased.
    EXPECT_EQ(sorteertAls(db.tussenvoegsels, r.tussenvoegsel), u"VAN"_qs);
    // A SOUR under NAME is reported, and kept in the note, as a line of the person. That it is the
    // only message shows that all four sort-as lines were read.
    EXPECT_EQ(proef.ontvangen.fouten(), QStringList{u"10 GEDCOM-tag INDI::SOUR wordt niet ondersteund"_qs});
    EXPECT_EQ(db.notities.geefTekst(r.notitie), u"SOUR Akte 3"_qs);
}

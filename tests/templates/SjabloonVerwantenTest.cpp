// Relatives and the whole tree in templates: relation keywords, relative and witness loops, sets
// filled from the tree, the descendant and ancestor walks, numbering and kinship, on a saved tree.
#include "SjabloonSnipperProef.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "settings/nsVoorkeurenRapport.h"
#include "database/ClsVerwantschapsLijn.h"
#include "storage/ClsRelatieRecord.h"
#include "support/Koppelingrecord.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include "templates/ClsSjabloonParser.h"

namespace {
namespace Ra = nsInstellingen::PreferencesReport;
namespace Rt = nsInstellingen::PreferencesReportText;
namespace Pr = nsInstellingen::PreferencesPrivacy;

// Takes day, month, year in that order, so datum(5, 1, 1900) is 5 January.
ClsDatum datum(int d, int m, int j) {
    return ClsDatum::vanDagMaandJaar(d, m, j);
}

// Puts the preferences a test changes back afterwards.
struct Voorkeuren {
    // The members copy the current values before the body overwrites any, so the object has to
    // exist before a test touches a preference. The body itself fixes only the four reliability
    // words and switches off both descendant order preferences. NumberingSub, NumberingConsecutive
    // and Active are saved but keep their value here; a test that wants a certain value sets it
    // after this.
    Voorkeuren()
        : sub(Ra::NumberingSub), opvolgend(Ra::NumberingConsecutive), generatie(Rt::DescendentsGeneration),
          tak(Rt::DescendentsBranch), actief(Pr::Active),
          woorden{Ra::ReliabilityText0, Ra::ReliabilityText1, Ra::ReliabilityText2, Ra::ReliabilityText3} {
        Ra::ReliabilityText0 = QStringLiteral("zeker"), Ra::ReliabilityText1 = QStringLiteral("waarschijnlijk");
        Ra::ReliabilityText2 = QStringLiteral("twijfelachtig"), Ra::ReliabilityText3 = QStringLiteral("onbetrouwbaar");
        Rt::DescendentsGeneration = Rt::DescendentsBranch = false;
    }
    // Also runs when a failed ASSERT leaves the test early, so a changed preference does not leak
    // into the next test.
    ~Voorkeuren() {
        Ra::NumberingSub = sub, Ra::NumberingConsecutive = opvolgend, Rt::DescendentsGeneration = generatie;
        Rt::DescendentsBranch = tak, Pr::Active = actief;
        Ra::ReliabilityText0 = woorden[0], Ra::ReliabilityText1 = woorden[1];
        Ra::ReliabilityText2 = woorden[2], Ra::ReliabilityText3 = woorden[3];
    }
    bool sub, opvolgend, generatie, tak, actief;
    QString woorden[4];
};

// The roles used below are 3 for parent to child, 7 for a witness to a relation, 9 for a witness
// to a birth or baptism and 10 for one to a death. The soort then picks the event, or for a child
// the kind of parenthood. A relatie of 0 ties the link to no relation.
ClsKoppelingRecord koppeling(quint32 persoon, quint32 ander, qint16 rol, qint32 soort, quint32 relatie = 0,
                             qint32 zekerheid = 0) {
    ClsKoppelingRecord k = nsKoppelingrecord::link(persoon, ander, rol, soort, relatie);
    // Set afterwards, as the call above takes no certainty. With the words from Voorkeuren, 0
    // reads "zeker" and 1 "waarschijnlijk".
    k.zekerheid = zekerheid;
    return k;
}

// Three generations: Piet and Grietje lived together (Truus) and then married (Jan); Jan married
// Marie (Kees; form unknown, ended with a reason only) and then Els in church (Anna; Bram adopted,
// Fenna fostered). Wim witnessed Jan's birth and baptism and Kees's death, a private person Jan's
// birth, Hendrik (probably) and Sara Jan and Els's church and civil wedding. Two groups "Familie".
struct Familieboom {
    // Persons come first, then relations, then links, because each step uses the ids returned by
    // the one before. The groups need the person ids too, and the save comes last so that it
    // covers everything.
    Familieboom() {
        const auto persoon = [&](const QString &voornaam, const QString &achternaam, quint8 geslacht, bool overleden,
                                 ClsDatum geboren = {}) {
            return boom.persoon({voornaam, achternaam}, [&](ClsPersoonRecord &r) {
                r.geslacht = geslacht;
                r.geboorteDatum = geboren;
                // This flag, and not the age, decides who counts as living when a template leaves
                // out the living.
                r.zetVlag(ePersoonVlag::Overleden, overleden);
            });
        };
        // The order of creation is part of the expected results: walks over the whole tree list
        // the persons in it, and templates use bare ids. Truus, created third, is what
        // _SETFILL("p",3) yields, and Jan is 4. Add a new person at the end.
        piet = persoon(QStringLiteral("Piet"), QStringLiteral("Visser"), 1, true, datum(1, 1, 1870));
        grietje = persoon(QStringLiteral("Grietje"), QStringLiteral("Bos"), 0, true, datum(1, 1, 1872));
        truus = persoon(QStringLiteral("Truus"), QStringLiteral("Visser"), 0, true, datum(1, 1, 1895));
        // Jan has no Overleden flag, so he counts as living in spite of his birth in 1900. His
        // baptism date differs from his birth date.
        jan = boom.persoon({QStringLiteral("Jan"), QStringLiteral("Visser")}, [](ClsPersoonRecord &r) {
            r.geslacht = 1;
            r.geboorteDatum = datum(1, 1, 1900);
            r.doopDatum = datum(5, 1, 1900);
        });
        marie = persoon(QStringLiteral("Marie"), QStringLiteral("Smit"), 0, true, datum(1, 1, 1901));
        els = persoon(QStringLiteral("Els"), QStringLiteral("Boer"), 0, false, datum(1, 1, 1905));
        kees = boom.persoon({QStringLiteral("Kees"), QStringLiteral("Visser")}, [](ClsPersoonRecord &r) {
            r.geslacht = 1;
            r.geboorteDatum = datum(1, 1, 1925);
            r.overlijdensDatum = datum(1, 1, 1990);
            r.zetVlag(ePersoonVlag::Overleden, true);
        });
        anna = persoon(QStringLiteral("Anna"), QStringLiteral("Visser"), 0, false, datum(1, 1, 1930));
        bram = persoon(QStringLiteral("Bram"), QStringLiteral("Visser"), 1, false, datum(1, 1, 1932));
        fenna = persoon(QStringLiteral("Fenna"), QStringLiteral("Visser"), 0, false, datum(1, 1, 1935));
        wim = persoon(QStringLiteral("Wim"), QStringLiteral("Getuige"), 1, true);
        // Only the private flag is set. Without a sex he is not counted among the nine men, and
        // without the Overleden flag he falls out of a tree without the living.
        geheim = boom.persoon({QStringLiteral("Geheim"), QStringLiteral("Getuige")},
                              [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Prive, true); });
        hendrik = persoon(QStringLiteral("Hendrik"), QStringLiteral("Getuige"), 1, true);
        sara = persoon(QStringLiteral("Sara"), QStringLiteral("Getuige"), 0, true);
        // Sex 2 and an empty surname: as a parent this person counts as neither father nor mother,
        // and in the family report the empty surname sorts first.
        onbekend = persoon(QStringLiteral("Onbekend"), QString(), 2, false);
        tom = persoon(QStringLiteral("Tom"), QStringLiteral("Kok"), 1, false);
        bart = persoon(QStringLiteral("Bart"), QStringLiteral("Getuige"), 1, true);
        klaas = persoon(QStringLiteral("Klaas"), QStringLiteral("Visser"), 1, false, datum(1, 1, 1950));
        lotte = persoon(QStringLiteral("Lotte"), QStringLiteral("Kuiper"), 0, false, datum(1, 1, 1926));

        // Form 2 prints as "samenleven". The same couple gets a second relation on the next line,
        // so a child can only be placed through the relation id in its links.
        samen = boom.relatie(piet, grietje, [](ClsRelatieRecord &r) { r.zetRelatievorm(quint16(2)); });
        gehuwd = boom.relatie(piet, grietje, [](ClsRelatieRecord &r) { r.relatieDatum = datum(1, 5, 1899); });
        eerste = boom.relatie(jan, marie, [&](ClsRelatieRecord &r) {
            // Form 5 has no word of its own, so _RELATYPE prints the number.
            r.zetRelatievorm(quint16(5));
            r.ondertrouwDatum = datum(1, 3, 1924);
            r.relatieDatum = datum(1, 5, 1924);
            // No divorce date is set; the reason alone is enough for _DIV to give 1.
            r.scheidingReden = ClsTestStamboom::tekst(boom.db.redenenScheiding, QStringLiteral("Onenigheid"));
        });
        // Only the church date is filled in, so _RELASTAR stays empty for this relation and the
        // family report shows no year for it.
        tweede = boom.relatie(jan, els, [](ClsRelatieRecord &r) { r.kerkelijkDatum = datum(2, 2, 1929); });
        boom.relatie(anna, tom);
        // Both parents get a link to the child with the same relation and the same soort: 0 for a
        // child by birth, 1 for adopted, 2 for fostered. One call therefore adds two links.
        const auto kind = [&](quint32 vader, quint32 moeder, quint32 k, quint32 relatie, qint32 soort) {
            for (quint32 ouder : {vader, moeder})
                boom.koppeling(koppeling(ouder, k, 3, soort, relatie));
        };
        kind(piet, grietje, truus, samen, 0);
        kind(piet, grietje, jan, gehuwd, 0);
        kind(jan, marie, kees, eerste, 0);
        kind(jan, els, anna, tweede, 0);
        kind(jan, els, bram, tweede, 1);
        kind(jan, els, fenna, tweede, 2);
        boom.ouderEnKind(kees, klaas);
        boom.ouderEnKind(truus, lotte);
        // Gives Anna a third parent beside Jan and Els, which must not raise either of her parent
        // counts.
        boom.koppeling(koppeling(onbekend, anna, 3, 0));
        boom.koppeling(koppeling(jan, wim, 9, 0));
        // A second link between the same two persons, for the baptism this time. A walk over the
        // persons Wim witnessed must still show Jan once.
        boom.koppeling(koppeling(jan, wim, 9, 1));
        boom.koppeling(koppeling(jan, geheim, 9, 0));
        boom.koppeling(koppeling(kees, wim, 10, 0));
        boom.koppeling(koppeling(jan, hendrik, 7, 1, tweede, 1));
        boom.koppeling(koppeling(jan, sara, 7, 0, tweede));
        // Soort 2 is a witness to the banns, which the templates show through _MARL; 1 is the
        // church wedding and 0 the civil one.
        boom.koppeling(koppeling(jan, bart, 7, 2, tweede));

        // Two separate groups share a name, with another between them. Filling by group name must
        // therefore join the members of both, while the list of group names shows "Familie" once.
        groep(QStringLiteral("Familie"), {jan, kees});
        groep(QStringLiteral("Anders"), {piet});
        groep(QStringLiteral("Familie"), {anna});
        // EXPECT and not ASSERT, because a fatal assertion does not compile in a constructor.
        EXPECT_TRUE(boom.db.bewaar());
    }
    // A void function, so it may use ASSERT. A failure there only leaves this function; the
    // constructor goes on.
    void groep(const QString &naam, std::initializer_list<quint32> leden) {
        ClsGroepRecord g;
        g.naam = ClsTestStamboom::tekst(boom.db.groepnamen, naam);
        g.soortwoord = ClsGroepRecord::handmatigeGroep;
        // Has to come before the joins are built, as they carry g.id.
        ASSERT_TRUE(boom.db.voegGroepToe(g));
        std::vector<ClsGroepJoinRecord> joins;
        for (quint32 lid : leden)
            joins.emplace_back(lid, 1, g.id, 6);
        ASSERT_TRUE(boom.db.voegGroepskoppelingenToe(joins));
    }
    ClsTestStamboom boom;
    quint32 piet, grietje, truus, jan, marie, els, kees, anna, bram, fenna, wim, geheim, hendrik, sara, onbekend, tom, bart, klaas, lotte;
    quint32 samen, gehuwd, eerste, tweede;
};

} // namespace

// Jan's two relations are opposites: the one with Marie has banns, a start date and a reason for
// ending, the one with Els only a church date and witnesses. Each keyword is thus seen both filled
// and empty.
TEST(SjabloonVerwanten, Relatietrefwoorden) {
    Voorkeuren v;
    Familieboom b;
    const QString eerste = QString::number(b.eerste), tweede = QString::number(b.tweede);
    // "[:" and ":]" print nothing for an empty value, so empty fields show as adjoining colons.
    // Blanks count as output too. With _MARWBEGI, Marie's relation has no witnesses and leaves two
    // blanks, Els's adds one before and one after its three witnesses. In the nested _RELABEGI the
    // inner loop walks the partner's own relations; Marie and Els have one each, so [2], the
    // depth, appears twice.
    controleer(b.boom, b.jan, {
        {QStringLiteral("_RELABEGI<_NAME:[:_RELATYPE:]:[:_RELAINTE:]:[:_MARL:]:[:_DIV:]:[:_DIVREAS:]:[:_RELASTAR(\"YYYY\"):]>"
                        "_RELAEND"),
         QStringLiteral("<Marie:5:%1:1:1:Onenigheid:1924><Els:huwelijk:%2::::>").arg(eerste, tweede)},
        {QStringLiteral("[_INRELA]_RELABEGI _RELABEGI[_INRELA]_RELAEND _RELAEND"), QStringLiteral("[] [2]  [2] ")},
        {QStringLiteral("[_MARL][_DIV]"), QStringLiteral("[][]"),
         {fout(QStringLiteral("_MARL kan niet zelfstandig gebruikt worden."))}},
        // The witnessed event, not the relation's banns (Els's relation has none).
        {QStringLiteral("_RELABEGI _MARWBEGI<_NAME:[:_MARL:]:[:_RELI:]:[:_CIVI:]:_QUAY>_MARWEND _RELAEND"),
         QStringLiteral("   <Hendrik::1::waarschijnlijk><Sara:::1:zeker><Bart:1:::zeker> ")},
        {QStringLiteral("_RELABEGI[:_MARWAMOU:]/[:_MARWAMOU(_RELI):]/[:_MARW(_MARL):]_RELAEND"), QStringLiteral("//3/1/1")},
        // A walk over a set of witnesses: each element keeps the event it witnessed.
        {QStringLiteral("_SETDEF(\"g\")_RELABEGI _MARWBEGI _SETADD(\"g\")_MARWEND _RELAEND "
                        "_SETBEGI(\"g\")<_NAME:[:_RELI:]:[:_CIVI:]>_SETEND"),
         QStringLiteral("        <Hendrik:1:><Sara::1><Bart::>")},
    });
}

TEST(SjabloonVerwanten, VerwantenEnGetuigen) {
    Voorkeuren v;
    // Without privacy the private witness counts, which makes _BIRWAMOU 2 for Jan: Wim and Geheim.
    Pr::Active = false;
    Familieboom b;
    // Inside _RELABEGI, _CHILBEGI is limited to the children of that relation; outside it, all
    // four children appear. _SWAPBEGI within a child loop goes back to the person the loop started
    // from, here Jan. A count without any hits prints nothing instead of 0, as _DERWAMOU shows.
    controleer(b.boom, b.jan, {
        {QStringLiteral("_CHILBEGI(_ADOP)<_NAME>_CHILEND/_CHILAMOU(_ADOP)/_CHILAMOU/[:_CHIL(_LEGA):]"),
         QStringLiteral("<Bram>/1/4/")},
        {QStringLiteral("_CHILBEGI<_NAME:[:_CHILTYPE:]:[:_ADOP:]:[:_BIOL:]>_CHILEND"),
         QStringLiteral("<Kees:::1><Anna:::1><Bram:1:1:><Fenna:2::>")},
        {QStringLiteral("_RELABEGI<_NAME:_CHILBEGI _NAME _CHILEND>_RELAEND"),
         QStringLiteral("<Marie: Kees ><Els: Anna  Bram  Fenna >")},
        {QStringLiteral("_CHILBEGI(_FOST)[_SWAPBEGI<_NAME>_SWAPEND]_CHILEND"), QStringLiteral("[<Jan>]")},
        {QStringLiteral("_FATHAMOU/_MOTHAMOU/_FATHBEGI<_NAME>_FATHEND/_BIRWAMOU/_BAPWAMOU/_DERWAMOU"),
         QStringLiteral("1/1/<Piet>/2/1/")},
    });
    // The child of the couple's earlier relation stays with that relation.
    controleer(b.boom, b.piet, {
        {QStringLiteral("_RELAAMOU/_RELABEGI<[:_RELATYPE:]:_CHILBEGI<_NAME>_CHILEND>_RELAEND"),
         QStringLiteral("2/<samenleven:<Truus>><huwelijk:<Jan>>")},
        {QStringLiteral("a _FATHBEGI x _FATHEND b"), QStringLiteral("a  b")},
    });
    // A parent of unknown sex is neither mother nor father.
    controleer(b.boom, b.anna, {{QStringLiteral("_MOTHAMOU/_FATHAMOU/_MOTHBEGI<_NAME>_MOTHEND"), QStringLiteral("1/1/<Els>")}});
    // Wim witnessed Jan twice: the second event is passed over, Kees's death still counts.
    controleer(b.boom, b.wim, {
        {QStringLiteral("_WITNAMOU/[:_WITN(_WITNBAPT):]/[:_WITN(_WITNCIVI):]/"
                        "_WITNBEGI<_NAME:_WITNTYPE:[:_WITNBIRT:]:[:_WITNDEAT:]>_WITNEND"),
         QStringLiteral("2/1//<Jan:1:1:><Kees:6::1>")},
    });
}

TEST(SjabloonVerwanten, AfgeschermdeGetuigeTeltNiet) {
    Voorkeuren v;
    Pr::Active = true;
    Familieboom b;
    // Has to stay in scope while the template runs. With it and Active on, the count drops from 2
    // to 1: Geheim is left out and Wim remains.
    const ClsTijdelijkePrivacyModus filter(0);
    controleer(b.boom, b.jan, {{QStringLiteral("_BIRWAMOU/_BIRWBEGI<_NAME>_BIRWEND"), QStringLiteral("1/<Wim>")}});
}

TEST(SjabloonVerwanten, VullenEnSplitsen) {
    Voorkeuren v;
    Pr::Active = false;
    Familieboom b;
    // Supplies the shared frame, so a case holds only its fill command. The angle brackets round
    // each element make a kept delimiter or an empty part visible.
    const auto splits = [](const char *vulling) {
        return QStringLiteral("_SETDEF(\"s\",_SETDUPL)") + QString::fromUtf8(vulling) +
               QStringLiteral("_SETBEGI(\"s\")<_SETSTRI>_SETEND");
    };
    // _SETFILL keeps the delimiter with its part, _SETSPLICE drops it and skips empty parts:
    // "a;b;;c" gives four elements in the first case and three in the second. With both a length
    // and a delimiter, the cut waits for the first delimiter once the length is reached, so with 3
    // "a;bc;" stays together. _FAMI over the whole tree drops the women who have a relation:
    // Grietje, Marie, Els and Anna.
    controleer(b.boom, b.jan, {
        {splits("_SETSPLICE(\"s\",\"a;b;;c\",\";\")"), QStringLiteral("<a><b><c>")},
        {splits("_SETFILL(\"s\",\"a;b;;c\",\";\")"), QStringLiteral("<a;><b;><;><c>")},
        {splits("_SETFILL(\"s\",\"abcdefgh\",3)"), QStringLiteral("<abc><def><gh>")},
        {splits("_SETFILL(\"s\",\"a;bc;d;ef\",3,\";\")"), QStringLiteral("<a;bc;><d;ef>")},
        {splits("_SETSPLICE(\"s\",\"a;bc;d;ef\",3,\";\")"), QStringLiteral("<a;bc><d;ef>")},
        // Cut at the limit: the character there is left out, and a trailing delimiter stays.
        {splits("_SETSPLICE(\"s\",\"abcdef\",0,3,\";\")"), QStringLiteral("<ab><def>")},
        {splits("_SETSPLICE(\"s\",\"ab;c;\",\";\")"), QStringLiteral("<ab><c;>")},
        {splits("_SETSPLICE(\"s\",\"Jansen\")"), QString()},
        {QStringLiteral("_SETDEF(\"g\")_SETFILL(\"g\",_GROUPNAMES)_SETAMOU(\"g\")/_SETBEGI(\"g\")<_SETSTRI>_SETEND"),
         QStringLiteral("2/<Familie><Anders>")},
        {QStringLiteral("_SETDEF(\"e\",_SETDUPL)_SETADD(\"e\",\"x\")_SETDEF(\"t\")_SETFILL(\"t\",_PERS)"
                        "_SETFILL(\"t\",\"e\")_SETBEGI(\"t\")<_SETSTRI>_SETEND"),
         QStringLiteral("<x>")},
        {QStringLiteral("_SETFILL(\"q\",_PERS)"), QString(), {fout(QStringLiteral("_SETFILL q niet gedefinieerd"))}},
        {QStringLiteral("_SETDEF(\"f\")_SETFILL(\"f\",_FAMIFILE,_FAMI)_SETBEGI(\"f\")_NAME _SETEND"),
         QStringLiteral("Piet Truus Jan Kees Bram Fenna Wim Geheim Hendrik Sara Onbekend Tom Bart Klaas Lotte ")},
        {QStringLiteral("_SETDEF(\"p\")_SETFILL(\"p\",_PERS)_SETFILL(\"p\",_GROUP,\"Familie\")_SETBEGI(\"p\")_NAME _SETEND"),
         QStringLiteral("Jan Kees Anna ")},
        {QStringLiteral("_SETDEF(\"p\")_SETFILL(\"p\",3)_SETBEGI(\"p\")_NAME _SETEND"), QStringLiteral("Truus ")},
        {QStringLiteral("_FUNCBEGI(\"m\")[:_MALE:]_FUNCEND _SETDEF(\"p\")_SETFILL(\"p\",_FAMIFILE,m)_SETAMOU(\"p\")"),
         QStringLiteral(" 9")},
    });
    // Living persons stay out of the whole tree, not out of the current person.
    controleer(b.boom, b.jan, {
        {QStringLiteral("_METAPRIVATE(\"levend\",\"2\")_SETDEF(\"f\")_SETFILL(\"f\",_FAMIFILE)_SETBEGI(\"f\")_NAME _SETEND/"
                        "_SETDEF(\"p\")_SETFILL(\"p\",_PERS)_SETBEGI(\"p\")_NAME _SETEND"),
         QStringLiteral("Piet Grietje Truus Marie Kees Wim Hendrik Sara Bart /Jan ")},
    });
}

TEST(SjabloonVerwanten, SleutelNaHetVullen) {
    Voorkeuren v;
    Familieboom b;
    const QString sjabloon = QStringLiteral("_SETDEF(\"d\")_SETFILL(\"d\",_DESC)_SETBEGI(\"d\")_NAME _SETEND");
    Rt::DescendentsGeneration = true;
    // By generation: Jan, then his four children, then grandson Klaas.
    controleer(b.boom, b.jan, {{sjabloon, QStringLiteral("Jan Kees Anna Bram Fenna Klaas ")}});
    // By branch: Klaas follows his father Kees directly, before Anna.
    Rt::DescendentsGeneration = false, Rt::DescendentsBranch = true;
    controleer(b.boom, b.jan, {{sjabloon, QStringLiteral("Jan Kees Klaas Anna Bram Fenna ")}});
    // The ancestors always by generation.
    controleer(b.boom, b.klaas, {
        {QStringLiteral("_SETDEF(\"a\")_SETFILL(\"a\",_ASCE)_SETBEGI(\"a\")_ASCENUM=_NAME _SETEND"),
         QStringLiteral("1=Klaas 2=Kees 4=Jan 5=Marie 8=Piet 9=Grietje ")},
    });
}

TEST(SjabloonVerwanten, Nageslacht) {
    Voorkeuren v;
    Pr::Active = false;
    Familieboom b;
    // Prints each person's number with dots and the generation, with the start person as 1/1.
    const QString toon = QStringLiteral("_SETBEGI(\"d\")_NAME=[:_DESCNUM(_DESCSUBN):]/[:_GENENUM:] _SETEND");
    // The three filters differ in what happens to Anna, the second child. With _MALE she uses no
    // number and Bram becomes 1.2. With _FAMI she drops out because of her relation with Tom, and
    // unmarried Fenna becomes 1.3. With the function she uses up 1.2, so Bram becomes 1.3. Both
    // order preferences are off, and the walk then goes by branch: Klaas comes right after Kees.
    controleer(b.boom, b.jan, {
        // The daughters and their lines are not followed and use no number.
        {QStringLiteral("_SETDEF(\"d\")_SETFILL(\"d\",_DESC,_MALE)") + toon,
         QStringLiteral("Jan=1/1 Kees=1.1/2 Klaas=1.1.1/3 Bram=1.2/2 ")},
        // A married daughter is not followed, an unmarried one is.
        {QStringLiteral("_SETDEF(\"d\")_SETFILL(\"d\",_DESC,_FAMI)") + toon,
         QStringLiteral("Jan=1/1 Kees=1.1/2 Klaas=1.1.1/3 Bram=1.2/2 Fenna=1.3/2 ")},
        // A person the function turns down uses a number; its descendants are skipped.
        {QStringLiteral("_FUNCBEGI(\"m\")[:_MALE:]_FUNCEND _SETDEF(\"d\")_SETFILL(\"d\",_DESC,m)") + toon,
         QStringLiteral(" Jan=1/1 Kees=1.1/2 Klaas=1.1.1/3 Bram=1.3/2 ")},
        // The descendants, the start person taken out, then the ancestors with the start person as 1.
        {QStringLiteral("_SETDEF(\"d\")_SETFILL(\"d\",_FAMITREE)_SETBEGI(\"d\")_NAME _SETEND"),
         QStringLiteral("Kees Klaas Anna Bram Fenna Jan Piet Grietje ")},
    });
}

TEST(SjabloonVerwanten, NageslachtTotDeHonderdsteGeneratie) {
    ClsTestStamboom boom;
    std::vector<quint32> lijn{boom.persoon(QStringLiteral("Stam"), QStringLiteral("Vader"))};
    // Makes a single line of 101 persons, the first included, which is longer than the walk may
    // follow.
    for (int i = 1; i < 101; ++i) {
        lijn.push_back(boom.persoon(QStringLiteral("Kind"), QString::number(i)));
        boom.ouderEnKind(lijn[size_t(i - 1)], lijn.back());
    }
    ASSERT_TRUE(boom.db.bewaar());
    const ClsSjabloonUitkomst u = nsSjabloonProef::draai(
        QStringLiteral("_SETDEF(\"d\")_SETFILL(\"d\",_DESC)_SETAMOU(\"d\")"), boom, lijn[0]);
    // The start person is included in the 99, so the last two of the line are not reached.
    EXPECT_EQ(u.uitvoer.toStdString(), "99");
}

TEST(SjabloonVerwanten, Voorgeslacht) {
    Voorkeuren v;
    // X fathers both of S's parents; W mothers both X and M, and has parents P1 and P2.
    ClsTestStamboom boom;
    const auto persoon = [&](const char *naam, quint8 geslacht) {
        return boom.persoon({QString::fromUtf8(naam), QStringLiteral("Lijn")}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            // Women are flagged as deceased and men are not, so leaving out the living leaves
            // exactly M, W and P2.
            r.zetVlag(ePersoonVlag::Overleden, geslacht == 0);
        });
    };
    const quint32 s = persoon("S", 1), f = persoon("F", 1), m = persoon("M", 0), x = persoon("X", 1),
                  w = persoon("W", 0), p1 = persoon("P1", 1), p2 = persoon("P2", 0);
    // Parent first, child second. Naming std::pair in the first element fixes the type; the other
    // braces convert to it.
    for (auto [ouder, kind] : {std::pair{f, s}, {m, s}, {x, f}, {x, m}, {w, x}, {w, m}, {p1, w}, {p2, w}})
        boom.ouderEnKind(ouder, kind);
    ASSERT_TRUE(boom.db.bewaar());
    const QString toon =
        QStringLiteral("_SETBEGI(\"a\")_NAME=_ASCENUM/[:_ASCENUM(_MALE):]/[:_ASCENUM(_FEMA):]/[:_GENENUM:] _SETEND");
    // Someone reached along several lines appears once, with the lowest number. X could be 4
    // through F or 6 through M and gets 4. W could be 9 through X but is 7 through M, and her
    // parents follow from that: 2 x 7 = 14 and 15.
    EXPECT_EQ(nsSjabloonProef::draai(QStringLiteral("_SETDEF(\"a\")_SETFILL(\"a\",_ASCE)") + toon, boom, s)
                  .uitvoer.toStdString(),
              "S=1///1 F=2///2 M=3/4//2 X=4//7/3 W=7///3 P1=14///4 P2=15///4 ");
    // Only the fathers' line; living ancestors are left out, but their parents are still reached.
    EXPECT_EQ(nsSjabloonProef::draai(QStringLiteral("_SETDEF(\"a\")_SETFILL(\"a\",_ASCE,_MALE)") + toon, boom, s)
                  .uitvoer.toStdString(),
              "S=1///1 F=2///2 X=4///3 ");
    // W keeps 7 and P2 keeps 15, although the men in between are gone: leaving someone out does
    // not change the numbering.
    EXPECT_EQ(nsSjabloonProef::draai(QStringLiteral("_METAPRIVATE(\"levend\",\"2\")_SETDEF(\"a\")_SETFILL(\"a\",_ASCE)") +
                                         toon,
                                     boom, s)
                  .uitvoer.toStdString(),
              "M=3///2 W=7///3 P2=15///4 ");
}

TEST(SjabloonVerwanten, VoorouderNummersZonderGrens) {
    ClsTestStamboom boom;
    std::vector<quint32> lijn{boom.persoon(QStringLiteral("Kind"), QStringLiteral("0"))};
    for (int i = 1; i < 70; ++i) {
        // The sex is needed, as a parent of unknown sex is not a father and the number would not
        // double. Each new person is the father of the one before, so the line runs upwards.
        lijn.push_back(boom.persoon({QStringLiteral("Vader"), QString::number(i)}, [](ClsPersoonRecord &r) { r.geslacht = 1; }));
        boom.ouderEnKind(lijn.back(), lijn[size_t(i - 1)]);
    }
    ASSERT_TRUE(boom.db.bewaar());
    const ClsSjabloonUitkomst u = nsSjabloonProef::draai(
        QStringLiteral("_SETDEF(\"a\")_SETFILL(\"a\",_ASCE)_SETBEGI(\"a\")_ASCENUM _SETEND"), boom,
        lijn[0]);
    // One blank follows each number, so 70 blanks mean 70 ancestors, the start person included.
    EXPECT_EQ(u.uitvoer.count(u' '), 70);
    // The father at step i has number 2 to the power i. The list runs from power 62 to 69 and so
    // passes the limits of signed and unsigned 64-bit integers; the numbers must come out exact.
    EXPECT_TRUE(u.uitvoer.endsWith(QStringLiteral(" 4611686018427387904 9223372036854775808 18446744073709551616 "
                                                  "36893488147419103232 73786976294838206464 147573952589676412928 "
                                                  "295147905179352825856 590295810358705651712 ")));
}

TEST(SjabloonVerwanten, NummeringEnVerwantschap) {
    Voorkeuren v;
    Pr::Active = false;
    Familieboom b;
    // With both off, the numbers are Roman per generation, with a letter when a generation has
    // several persons: Kees is II-a, Anna II-b, and Klaas, alone in his, plain III.
    Ra::NumberingSub = Ra::NumberingConsecutive = false;
    // _DESCORDE simply counts along the walk from 1 to 6. In "1.04" the 4 equals Jan's number
    // among Klaas's ancestors. Wim is not related and gives nothing. In the last case Anna is in
    // the walked set but not in the male line that supplies the numbers, so hers stays empty.
    controleer(b.boom, b.jan, {
        {QStringLiteral("_SETDEF(\"d\")_SETFILL(\"d\",_DESC)_SETBEGI(\"d\")_DESCNUM/_DESCNUM(_DESCROMA,\" nr \")/"
                        "_DESCNUM(_DESCORDE) _SETEND"),
         QStringLiteral("I/I/1 II-a/II nr a/2 III/III/3 II-b/II nr b/4 II-c/II nr c/5 II-d/II nr d/6 ")},
        {QStringLiteral("[_KINCODE(\"%1\",\"%2\")][_KINCODE(\"%1\",\"%3\")]").arg(b.jan).arg(b.klaas).arg(b.wim),
         QStringLiteral("[1.04][]")},
        {QStringLiteral("[_KINCODE(\"4\",\"9x\")]"), QStringLiteral("[]"), {fout(QStringLiteral("Operand '9x' is niet numeriek."))}},
        // Inside a walk over another set a person of the numbering set shows its numbers.
        {QStringLiteral("_SETDEF(\"o\")_SETFILL(\"o\",_GROUP,\"Familie\")_SETDEF(\"n\")_SETFILL(\"n\",_DESC,_MALE)"
                        "_SETBEGI(\"o\")_NAME=[:_DESCNUM(_DESCSUBN):] _SETEND"),
         QStringLiteral("Jan=1 Kees=1.1 Anna= ")},
    });
    {
        // The check before the run asks for two persons; the run itself takes one as the second.
        nsInstellingen::Mystery::TreatParserErrorAsWarning = true;
        const ClsSjabloonUitkomst u =
            nsSjabloonProef::draai(QStringLiteral("[_KINCODE(%1)]").arg(b.klaas), b.boom, b.jan);
        // Voorkeuren does not hold this setting, so it is put back by hand, directly after the run
        // and before the check.
        nsInstellingen::Mystery::TreatParserErrorAsWarning = false;
        // Looks at the end only, as other text may come before it. Klaas as the single argument is
        // compared with the current person Jan, which gives the same code as naming both.
        EXPECT_TRUE(u.uitvoer.endsWith(QStringLiteral("[1.04]"))) << u.uitvoer.toStdString();
    }
    Ra::NumberingSub = true;
    controleer(b.boom, b.jan, {{QStringLiteral("_SETDEF(\"d\")_SETFILL(\"d\",_DESC)_SETBEGI(\"d\")_DESCNUM _SETEND"),
                               QStringLiteral("1 1.1 1.1.1 1.2 1.3 1.4 ")}});
    // Father, brothers and sisters, cousins, aunt and nephew.
    const auto graden = [&](quint32 a, quint32 b2) {
        return QStringLiteral("[_KINSDEGRCIVI(\"%1\",\"%2\")/_KINSDEGRCANO(\"%1\",\"%2\")]").arg(a).arg(b2);
    };
    // The civil degree counts all steps through the common ancestor, the canonical one only the
    // longer side. Kees and Lotte are two steps each from Piet: 4 and 2. Truus is one step from
    // him and Kees two: 3 and 2. Without kinship both stay empty.
    controleer(b.boom, b.jan, {
        {graden(b.jan, b.kees), QStringLiteral("[1/1]")},
        {graden(b.jan, b.truus), QStringLiteral("[2/1]")},
        {graden(b.kees, b.lotte), QStringLiteral("[4/2]")},
        {graden(b.truus, b.kees), QStringLiteral("[3/2]")},
        {graden(b.jan, b.wim), QStringLiteral("[/]")},
    });
}

TEST(SjabloonVerwanten, GradenVanEenLijn) {
    ClsVerwantschapsLijn lijnen;
    // With no lines at all, index 0 does not exist and has to throw instead of giving a degree.
    EXPECT_ANY_THROW(ClsSjabloonParser::burgerlijkeGraad(lijnen, 0));
    // The first two values are ancestor numbers, and each halving down to 1 is one step. 5 and 6
    // are two steps each, so civil 4 and canonical 2; 2 and 4 are one and two steps, so 3 and 2.
    for (auto [a, b, burgerlijk, canoniek] : {std::tuple{2, 1, 1, 1}, {2, 2, 2, 1}, {5, 6, 4, 2}, {2, 4, 3, 2}}) {
        lijnen.lijnen = {ClsVerwantschapsLijnElement{ClsKincodeVerwantschap{quint64(a), quint64(b)}, 1}};
        EXPECT_EQ(ClsSjabloonParser::burgerlijkeGraad(lijnen, 0), burgerlijk);
        EXPECT_EQ(ClsSjabloonParser::canoniekeGraad(lijnen, 0), canoniek);
    }
}

namespace {
// A family report: every person by surname with birth year, partners with the relation's year and
// the children of that relation.
constexpr char16_t kGezinsrapport[] =
    u"_FILEMODE(\"html\")_SETDEF(\"f\")_SETFILL(\"f\",_FAMIFILE)_SETSORT(\"f\",_SURN)<ul>\n"
    u"_SETBEGI(\"f\")<li>_NAME _SURN[& *_BIRTDATE(\"YYYY\")&]_RELABEGI; x _NAME _SURN[& (_RELASTAR(\"YYYY\"))&]"
    u"_CHILBEGI, _NAME _CHILEND _RELAEND</li>\n_SETEND</ul>\n";

// Sorted by surname, with equal surnames in tree order, as the Getuige and Visser rows show. The
// "[& ... &]" parts vanish whole when their date is empty, so Wim has no asterisk. The blanks
// before commas and "</li>" come from the template and belong to the expected text.
constexpr char kGoudenGezinsrapport[] =
    "<ul>\n"
    "<li>Onbekend </li>\n"
    "<li>Els Boer *1905; x Jan Visser, Anna , Bram , Fenna  </li>\n"
    "<li>Grietje Bos *1872; x Piet Visser, Truus  ; x Piet Visser (1899), Jan  </li>\n"
    "<li>Wim Getuige</li>\n"
    "<li>Geheim Getuige</li>\n"
    "<li>Hendrik Getuige</li>\n"
    "<li>Sara Getuige</li>\n"
    "<li>Bart Getuige</li>\n"
    "<li>Tom Kok; x Anna Visser </li>\n"
    "<li>Lotte Kuiper *1926</li>\n"
    "<li>Marie Smit *1901; x Jan Visser (1924), Kees  </li>\n"
    "<li>Piet Visser *1870; x Grietje Bos, Truus  ; x Grietje Bos (1899), Jan  </li>\n"
    "<li>Truus Visser *1895</li>\n"
    "<li>Jan Visser *1900; x Marie Smit (1924), Kees  ; x Els Boer, Anna , Bram , Fenna  </li>\n"
    "<li>Kees Visser *1925</li>\n"
    "<li>Anna Visser *1930; x Tom Kok </li>\n"
    "<li>Bram Visser *1932</li>\n"
    "<li>Fenna Visser *1935</li>\n"
    "<li>Klaas Visser *1950</li>\n"
    "</ul>\n";
} // namespace

TEST(SjabloonVerwanten, GezinsrapportVanEenBewaardeBoom) {
    Voorkeuren v;
    Pr::Active = false;
    Familieboom b;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("gezin.ksj"), QString::fromUtf16(kGezinsrapport));
    ClsRapportOpdracht verzoek;
    // Running from a file also fills verzoek, which the writing step below needs together with the
    // file mode the template chose.
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("gezin.ksj"), b.boom, b.jan, nullptr, &verzoek);
    // Stops here on failure, since an unfinished run has no useful text to write.
    ASSERT_EQ(u.status, eRapportStatus::Klaar) << u.uitvoer.toStdString();
    EXPECT_EQ(u.bestand.soort, QStringLiteral("html"));
    const QString pad = map.pad("gezin.html");
    ClsOpnameRapportThread thread;
    nsSjabloonRapport::schrijfTekstbestand(&thread, verzoek, pad, u.uitvoer, u.bestand.modus);
    QFile bestand(pad);
    // Opened without text mode, so line ends are compared as the bytes in the file.
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll().toStdString(), std::string(kGoudenGezinsrapport));
}

TEST(SjabloonVerwanten, TakkenVanDerdeKindEnTweedeKleinkind) {
    Voorkeuren v;
    Ra::NumberingSub = true;
    ClsTestStamboom boom;
    const quint32 stam = boom.persoon(QStringLiteral("Stam"), QStringLiteral("Boom"));
    std::vector<quint32> kinderen;
    for (int i = 1; i <= 3; ++i) {
        // The birth years rise with the order of creation, so the third child is third by date as
        // well as by link.
        kinderen.push_back(boom.persoon({QStringLiteral("Kind"), QString::number(i)},
                                        [&](ClsPersoonRecord &r) { r.geboorteDatum = datum(1, 1, 1900 + i); }));
        boom.ouderEnKind(stam, kinderen.back());
    }
    quint32 kleinkind = 0;
    for (int i = 1; i <= 2; ++i) {
        // Overwritten on each pass; after the loop it holds the second grandchild.
        kleinkind = boom.persoon({QStringLiteral("Kleinkind"), QString::number(i)},
                                 [&](ClsPersoonRecord &r) { r.geboorteDatum = datum(1, 1, 1930 + i); });
        boom.ouderEnKind(kinderen[2], kleinkind);
    }
    ASSERT_TRUE(boom.db.bewaar());
    // The condition prints the number for one person only, the second child of the third child:
    // 1.3.2. The five others leave one blank each. The block adds a blank on either side of the
    // number, which makes six before it and two after.
    controleer(boom, stam, {{QStringLiteral("_SETDEF(\"d\")_SETFILL(\"d\",_DESC)_SETBEGI(\"d\")[?_CODEINTE=") +
                                 QString::number(kleinkind) + QStringLiteral("?]?_BEGI _DESCNUM _END _SETEND"),
                             QStringLiteral("      1.3.2  ")}}); // one blank after each of the six persons
}

// Inside "[?" _RELATYPE is its number, outside it the default word; one row per relation form.
TEST(SjabloonVerwanten, RelatietypeInVoorwaarde) {
    const struct {
        quint16 vorm;
        const char *woord;
    } vormen[] = {{0, "huwelijk"}, {1, "geregistreerd partnerschap"}, {2, "samenleven"}, {3, "relatie"},
                  {4, "geen relatie"}, {5, "5"}};
    for (const auto &v : vormen) {
        // A new tree for each row gives the man exactly one relation, so the loop runs once.
        ClsTestStamboom boom;
        const quint32 man = boom.persoon({QStringLiteral("Jan"), QStringLiteral("Smit")});
        const quint32 vrouw = boom.persoon({QStringLiteral("Els"), QStringLiteral("Bos")});
        boom.relatie(man, vrouw, [&](ClsRelatieRecord &r) { r.zetRelatievorm(v.vorm); });
        // The second condition has to fail, so it gets the next form; the modulo keeps it within 0
        // to 5 and turns 5 into 0.
        const QString n = QString::number(v.vorm), ander = QString::number((v.vorm + 1) % 6);
        // Only the first block may print, which gives " ja " and then nothing before the bar. Form
        // 5 has no word, so its number also appears outside the condition.
        controleer(boom, man, {
            {QStringLiteral("_RELABEGI<_RELATYPE>[?_RELATYPE=%1?]?_BEGI ja _END[?_RELATYPE=%2?]?_BEGI nee _END|"
                            "_RELAEND").arg(n, ander),
             QStringLiteral("<%1> ja |").arg(QString::fromUtf8(v.woord))},
        });
    }
}

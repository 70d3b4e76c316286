// The handler each line gets from its tag, and the dispatch by the kind of target.
#include "GedcomProef.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

TEST(GedcomHandlers, HandlerPerTagEnRecordsoort) {
    ClsGedcomProef proef;
    proef.zetTekst(
        u"0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME a\n1 CHR\n1 _TITL2 t\n1 _ASSO\n1 _COMM c\n"
        u"1 _KWENDEL_RESO\n0 @F1@ FAM\n1 MARL\n1 _DIV\n1 CHIL @I1@\n0 @R1@ REPO\n0 @N1@ NOTE\n0 TRLR"_qs);
    // The check fills the list of lines and gives each its handler, without importing a record.
    proef.controleer();
    using H = eGedcomHandler;
    std::vector<H> handlers;
    for (const ClsGedcomLine &r : proef.gedcom->regels)
        handlers.push_back(r.handler);
    // One entry per line, in file order. CHR shares the handler of baptism and MARL that of MARB,
    // while _TITL2, _ASSO and _DIV go to the handlers of the plain tags. CHAR, _COMM, CHIL, NOTE
    // and TRLR have none.
    EXPECT_EQ(handlers,
              (std::vector<H>{H::Head, H::Geen, H::Indi, H::Name, H::Bapm, H::Titl, H::Asso, H::Geen, H::Reso,
                              H::Fam, H::Marb, H::Div, H::Geen, H::Repo, H::Geen, H::Geen}));
}

TEST(GedcomHandlers, AanroepNaarSoortVanHetDoel) {
    ClsGedcomProef proef;
    proef.zetTekst(
        u"0 HEAD\n1 CHAR UTF-8\n1 SOUR X\n2 VERS 1\n0 @I1@ INDI\n1 NAME a\n2 GIVN a\n1 SEX M\n0 TRLR"_qs);
    proef.controleer();
    auto &g = *proef.gedcom;
    ClsPersoon persoon;
    ClsRelatieRecord relatie;
    bool resultaat = false;
    // Lines count from 0, so 5 is the NAME line; reading it moves the index to 6.
    g.volgendeRegelIndex = 5;
    ASSERT_TRUE(g.volgendeRegel());
    // A refused call must leave the current line alone, as the calls after it use the same line
    // again.
    EXPECT_EQ(g.roepHandlerAan(g.huidigeRegel.handler, ClsGedcomDoel::van(relatie), 0, resultaat),
              eGedcomAanroep::AnderDoel);
    EXPECT_EQ(g.roepHandlerAan(g.huidigeRegel.handler, ClsGedcomDoel::geen(), 0, resultaat),
              eGedcomAanroep::AnderDoel);
    EXPECT_EQ(g.roepHandlerAan(g.huidigeRegel.handler, ClsGedcomDoel::van(persoon), 0, resultaat),
              eGedcomAanroep::Uitgevoerd);
    // The walk stepped back to the line that ended it.
    EXPECT_TRUE(resultaat);
    // NAME took GIVN at 6, met SEX at 7 and left it to be read next.
    EXPECT_EQ(g.volgendeRegelIndex, 7);
    // A line without a handler has its own outcome, distinct from a handler that refuses the
    // target.
    EXPECT_EQ(g.roepHandlerAan(eGedcomHandler::Geen, ClsGedcomDoel::geen(), 0, resultaat),
              eGedcomAanroep::GeenHandler);

    // HEAD walks its own lines and leaves the next record to its caller.
    g.volgendeRegelIndex = 0;
    ASSERT_TRUE(g.volgendeRegel());
    EXPECT_EQ(g.roepHandlerAan(g.huidigeRegel.handler, ClsGedcomDoel::geen(), 0, resultaat),
              eGedcomAanroep::Uitgevoerd);
    EXPECT_EQ(g.volgendeRegelIndex, 4);
}

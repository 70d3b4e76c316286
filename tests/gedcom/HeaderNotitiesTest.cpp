// The header's program and versions, the submitter taken over or not, notes and citations read
// into the text tables (a record once for all its pointers), and lines appended to stored texts.
#include "GedcomProef.h"

#include "settings/nsVoorkeurenScherm.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace U = nsInstellingen::PreferencesUser;

// SOUR has no value of its own, so the log says "onbekend programma" although a NAME follows below
// it. Both VERS lines under SOUR go into that one line in file order, 1.0 and then 2.0.
TEST(GedcomHeader, ProgrammaEnVersiesInHetLog) {
    ClsGedcomProef proef;
    proef.zetTekst(
        u"0 HEAD\n1 SOUR\n2 VERS 1.0\n2 NAME Iets\n2 VERS 2.0\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
        u"2 VERS 5.5\n1 CHAR UTF-8\n0 TRLR\n"_qs);
    proef.voerUit();
    const QStringList gewoon = proef.ontvangen.gewoon();
    EXPECT_TRUE(gewoon.contains(u"GEDCOM gemaakt met onbekend programma 1.0 2.0"_qs))
        << gewoon.join(u'|').toStdString();
    // The versions of GEDC follow the SOUR walk: its last line is left to the header.
    EXPECT_TRUE(gewoon.contains(u"GEDCOM-versie 5.5.1"_qs));
    // The second VERS under GEDC comes after FORM and still gets a log line of its own; unlike
    // those under SOUR, the two are not joined.
    EXPECT_TRUE(gewoon.contains(u"GEDCOM-versie 5.5"_qs));
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u'|').toStdString();
}

TEST(GedcomHeader, ProGenZetDeEigenHandlersAan) {
    // Two spellings of the same program name show that case does not matter; KWENDEL is the
    // counter-example, for which the same tags must stay without a handler.
    for (const QString &programma : {u"pro-gen"_qs, u"PRO-GEN"_qs, u"KWENDEL"_qs}) {
        ClsGedcomProef proef;
        proef.zetTekst(u"0 HEAD\n1 SOUR "_qs + programma +
                       u"\n1 CHAR UTF-8\n0 @F1@ FAM\n1 ORDI\n1 _LIV\n1 MARR\n0 TRLR\n"_qs);
        // The check comes first, because headRegel and the table of lines are used right after it.
        proef.controleer();
        auto &g = *proef.gedcom;
        // Goes back to the HEAD line and reads it, so that verwerkHead can be called by itself
        // with that line as the current one.
        g.volgendeRegelIndex = g.headRegel;
        ASSERT_TRUE(g.volgendeRegel());
        g.verwerkHead(0);
        const bool progen = programma != u"KWENDEL"_qs;
        // Lines count from 0: HEAD 0, SOUR 1, CHAR 2, FAM 3, so ORDI is 4, _LIV 5 and MARR 6. The
        // handlers of lines beyond the header are thus already changed by reading the header.
        EXPECT_EQ(g.regels[4].handler, progen ? eGedcomHandler::OrdiProGen : eGedcomHandler::Geen)
            << programma.toStdString();
        EXPECT_EQ(g.regels[5].handler, progen ? eGedcomHandler::LivProGen : eGedcomHandler::Geen)
            << programma.toStdString();
        // MARR keeps its ordinary handler whatever program wrote the file.
        EXPECT_EQ(g.regels[6].handler, eGedcomHandler::Marr);
    }
}

TEST(GedcomHeader, InzenderAlleenMetDeOptieOvergenomen) {
    const QString bestand =
        u"0 HEAD\n1 CHAR UTF-8\n1 SUBM @U1@\n0 @U1@ SUBM\n1 NAME Piet Smit\n1 ADDR Kerkstraat 1\n"
        u"2 CONT 2e verdieping\n1 CITY Leiden\n1 CONT Zuid-Holland\n1 EMAIL p@x.nl\n1 _WWW w.nl\n"
        u"1 PHON 071\n0 TRLR\n"_qs;
    for (const bool aan : {false, true}) {
        // Each field starts as "oud", so that a field left alone differs from one that was
        // emptied.
        U::Name = U::Street = U::Place = U::County = U::Email = U::WWW = U::Telephone = u"oud"_qs;
        ClsGedcomProef proef;
        proef.gedcom->importeerInstellingen = aan;
        proef.zetTekst(bestand);
        proef.voerUit();
        EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u'|').toStdString();
        // The two CONT lines differ by level: the one at level 2 continues ADDR and joins the
        // street after a line break, the one at level 1 ends up in County. Without the option all
        // seven fields must still read "oud".
        const QStringList verwacht = aan ? QStringList{u"Piet Smit"_qs, u"Kerkstraat 1\r\n2e verdieping"_qs,
                                                       u"Leiden"_qs,    u"Zuid-Holland"_qs,
                                                       u"p@x.nl"_qs,    u"w.nl"_qs,
                                                       u"071"_qs}
                                         : QStringList(7, u"oud"_qs);
        EXPECT_EQ((QStringList{U::Name, U::Street, U::Place, U::County, U::Email, U::WWW, U::Telephone}),
                  verwacht);
    }
    // These settings are global to the process, so they are emptied for the tests that run later.
    U::Name = U::Street = U::Place = U::County = U::Email = U::WWW = U::Telephone = QString();
}

// A record that twenty persons point to gives them one text; it is read at every pointer, so no
// text of its own is stored beside the notes that take it.
TEST(GedcomNotities, EenRecordVoorAlleVerwijzingenEenTekst) {
    QString records = u"0 @N1@ NOTE Gedeelde\n1 CONT notitie\n"_qs;
    for (int i = 1; i <= 20; ++i)
        records += u"0 @I%1@ INDI\n1 NOTE @N1@\n"_qs.arg(i);
    // Person 21 has a note of its own before the pointer, so the shared text cannot serve as it is
    // and a combined one is needed.
    records += u"0 @I21@ INDI\n1 NOTE Eigen\n1 NOTE @N1@\n"_qs;
    ClsGedcomProef proef;
    proef.zetTekst(u"0 HEAD\n1 CHAR UTF-8\n"_qs + records + u"0 TRLR\n"_qs);
    proef.controleer();
    proef.gedcom->verwerkRecords();
    const quint32 id = proef.persoon(1).record.notitie;
    EXPECT_EQ(proef.tekst(proef.boom.notities, id), u"Gedeelde\r\nnotitie"_qs);
    for (quint32 p = 1; p <= 20; ++p)
        EXPECT_EQ(proef.persoon(p).record.notitie, id) << p;
    EXPECT_EQ(proef.tekst(proef.boom.notities, proef.persoon(21).record.notitie),
              u"Eigen\r\nGedeelde\r\nnotitie"_qs);
    // Twenty-one pointers leave two texts: the shared one and the combined one of person 21. A
    // third would mean that "Eigen" or another copy of the record stayed behind.
    EXPECT_EQ(proef.boom.notities.aantalTeksten(), 2u);
}

TEST(GedcomNotities, InlineNotitieEnBronvermelding) {
    ClsGedcomProef proef;
    // The note record stands before the person that points to it and the source record after, so
    // pointers are followed in both directions.
    proef.importeer(u"0 @N1@ NOTE Zie archief\n0 @I1@ INDI\n1 NOTE Eerste\n2 TEXT vervolg\n1 NOTE Tweede\n"
                    u"1 BIRT\n2 SOUR Doopboek\n3 PAGE fol. 3\n3 NOTE @N1@\n1 SOUR @S1@\n"
                    u"0 @S1@ SOUR\n1 TITL Register\n1 AUTH Gemeente\n"_qs);
    const ClsPersoon p = proef.persoon(1);
    // TEXT joins without a blank; a second note is a new line; a SOUR under INDI ends in the note.
    EXPECT_EQ(proef.tekst(proef.boom.notities, p.record.notitie),
              u"Eerstevervolg\r\nTweede\r\nRegister Gemeente"_qs);
    ClsGeboorteRecord geboorte;
    proef.boom.leesGeboorte(p, geboorte);
    // The source of the birth is put together with blanks from the SOUR value, its PAGE and the
    // text of the note record it points to.
    EXPECT_EQ(proef.tekst(proef.boom.bronnen, geboorte.geboorteBron), u"Doopboek fol. 3 Zie archief"_qs);
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u'|').toStdString();
}

TEST(GedcomNotities, RegelsToegevoegdMetEnZonderRegeleinde) {
    ClsGedcomProef proef;
    ClsGedcom &g = *proef.gedcom;
    ClsDatabase &db = proef.boom;
    // Id 0 stands for no text yet, so this makes a first one; the blanks around the line are
    // dropped.
    const quint32 eerste = g.voegRegelAanNotitieToe(0, u"  regel een "_qs, QString());
    EXPECT_EQ(proef.tekst(db.notities, eerste), u"regel een"_qs);
    // The third argument is put in front of the new line, after the line break that separates it
    // from the earlier text.
    const quint32 tweede = g.voegRegelAanNotitieToe(eerste, u"twee"_qs, u"Getuige: "_qs);
    EXPECT_EQ(proef.tekst(db.notities, tweede), u"regel een\r\nGetuige: twee"_qs);
    // The earlier text stays as it was.
    EXPECT_EQ(proef.tekst(db.notities, eerste), u"regel een"_qs);
    // The added text has a line break itself and is appended whole, as two further lines.
    EXPECT_EQ(proef.tekst(db.notities, g.voegRegelAanNotitieToe(eerste, db.notities.geefTekst(tweede), QString())),
              u"regel een\r\nregel een\r\nGetuige: twee"_qs);
    // Nothing added to nothing gives id 0 again.
    EXPECT_EQ(g.voegRegelAanNotitieToe(0, QString(), QString()), 0u);
    const quint32 bron = db.bronnen.bewaarTekstrecord(0, u"Akte 1"_qs, true);
    // Source and target may be the same text: it then appears twice.
    EXPECT_EQ(proef.tekst(db.bronnen, g.voegBronToe(bron, bron, QString())), u"Akte 1\r\nAkte 1"_qs);
    EXPECT_EQ(proef.tekst(db.straten, g.voegRegelAanStraatToe(0, u"Dorpsweg 2"_qs)), u"Dorpsweg 2"_qs);
}

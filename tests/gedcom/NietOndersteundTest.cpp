// Unsupported data reported once per parent, level and tag and kept in the owner's note; pointers
// that name no record of their kind; records that nothing read.
#include "GedcomProef.h"

#include "foundation/TFrmLog.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
// Keeps the lines that contain the given part, in their order, so that a test can check one kind
// of message without fixing the others.
QStringList metTekst(const QStringList &l, const QString &deel) {
    return l.filter(deel);
}
} // namespace

TEST(GedcomNietOndersteund, EenmaalPerOuderNiveauEnTag) {
    ClsGedcomProef proef;
    // The second BIRT repeats a tag at the same level and stays silent, as does the second _X of
    // the person. The _X under PLAC is reported again at 12: it is still named after BIRT but
    // stands a level deeper.
    proef.importeer(u"0 @I1@ INDI\n1 BIRT\n2 _X a\n1 BIRT\n2 _X b\n1 DEAT\n2 _X c\n1 BIRT\n2 PLAC P\n3 _X d\n"
                    u"1 _X e\n1 _X f\n1 MARR\n"_qs);
    EXPECT_EQ(metTekst(proef.ontvangen.fouten(), u"GEDCOM-tag"_qs),
              (QStringList{u"5 GEDCOM-tag BIRT::_X wordt niet ondersteund"_qs,
                           u"9 GEDCOM-tag DEAT::_X wordt niet ondersteund"_qs,
                           u"12 GEDCOM-tag BIRT::_X wordt niet ondersteund"_qs,
                           u"13 GEDCOM-tag INDI::_X wordt niet ondersteund"_qs,
                           u"15 GEDCOM-tag INDI::MARR wordt niet ondersteund"_qs}));
    // Without the option nothing reaches a note.
    const ClsPersoon p = proef.persoon(1);
    // Id 0 means that the person has no such note at all.
    EXPECT_EQ(p.record.geboorteNotitie, 0u);
    EXPECT_EQ(p.record.notitie, 0u);
    EXPECT_FALSE(proef.gedcom->afgebroken);
}

TEST(GedcomNietOndersteund, ElkVoorkomenInDeNotitieInBeideVormen) {
    for (const bool uitgebreid : {false, true}) {
        // A global switch, so its value would carry over to whatever runs next; it goes back to
        // false straight after the import, before any check can fail.
        uitgebreidLoggen = uitgebreid;
        ClsGedcomProef proef;
        proef.gedcom->onbekendNaarNotitie = true;
        proef.importeer(u"0 @I1@ INDI\n1 _X e\n1 _X f\n1 BIRT\n2 _X a\n2 _X @N1@\n"
                        u"1 NAME Jan /Smit/\n2 SOUR Akte\n"
                        u"1 NOTE Tekst\n2 _Y z\n1 SOUR Boek\n2 QUAY 3\n2 DATA\n3 TEXT inhoud\n"_qs);
        uitgebreidLoggen = false;
        const ClsPersoon p = proef.persoon(1);
        // Builds a note line in the form of the current round. The long form puts the message and
        // the line number before the tag; the short form ignores the number.
        const auto vorm = [&](int regel, const QString &kern) {
            return uitgebreid ? u"GEDCOM-tag wordt niet ondersteund [regel %1] "_qs.arg(regel) + kern : kern;
        };
        // The note follows the order of the lines read. The SOUR under NAME ends up here as well,
        // and a line under a NOTE follows that note's text. The TEXT under DATA is read into the
        // source as "Boek inhoud", while DATA itself is kept as an unread line.
        EXPECT_EQ(
            proef.tekst(proef.boom.notities, p.record.notitie),
            QStringList({vorm(4, u"_X e"_qs), vorm(5, u"_X f"_qs), vorm(10, u"SOUR Akte"_qs),
                         u"Tekst"_qs + u"\r\n"_qs + vorm(12, u"_Y z"_qs),
                         // A citation's lines that it does not read follow it, out of the source's text.
                         u"Boek inhoud"_qs, vorm(14, u"QUAY 3"_qs), vorm(15, u"DATA"_qs)})
                .join(u"\r\n"_qs))
            << uitgebreid;
        // A pointer that is no value is kept as the value.
        EXPECT_EQ(proef.tekst(proef.boom.notities, p.record.geboorteNotitie),
                  vorm(7, u"_X a"_qs) + u"\r\n"_qs + vorm(8, u"_X @N1@"_qs));
        // Eight lines are unsupported, but the second _X of the person and that of the birth are
        // repeats, so six messages remain while the notes hold all eight.
        EXPECT_EQ(metTekst(proef.ontvangen.fouten(), u"GEDCOM-tag"_qs).size(), 6);
    }
}

TEST(GedcomVerwijzingen, OnbekendOfAndereSoortLeestNiets) {
    ClsGedcomProef proef;
    // @N9@ is named twice and reported once, at its first use. @N1@ and @S1@ do exist, but as the
    // other kind: a SOUR line does not accept a NOTE record, nor a NOTE line a SOUR record.
    proef.importeer(u"0 @I1@ INDI\n1 NOTE @N9@\n1 BIRT\n2 SOUR @N1@\n0 @I2@ INDI\n1 NOTE @N9@\n1 NOTE @S1@\n"
                    u"0 @S1@ SOUR Boek\n0 @N1@ NOTE Notitie\n"_qs);
    EXPECT_EQ(
        metTekst(proef.ontvangen.fouten(), u"verwijzing"_qs),
        (QStringList{u"Onbekende verwijzing @N9@ op regel 4"_qs, u"Onbekende verwijzing @N1@ op regel 6"_qs,
                     u"Onbekende verwijzing @S1@ op regel 9"_qs}));
    EXPECT_EQ(proef.persoon(1).record.notitie, 0u);
    EXPECT_EQ(proef.persoon(2).record.notitie, 0u);
    // The source of a birth is not in the person's own record and has to be read separately.
    ClsGeboorteRecord geboorte;
    proef.boom.leesGeboorte(proef.persoon(1), geboorte);
    EXPECT_EQ(geboorte.geboorteBron, 0u);
    // Neither record was read by the pointers to the other kind; the header stays the header.
    EXPECT_EQ(metTekst(proef.ontvangen.fouten(), u"niet ingelezen"_qs),
              (QStringList{u"NOTE-records niet ingelezen: 1"_qs, u"SOUR-records niet ingelezen: 1"_qs}));
    EXPECT_TRUE(metTekst(proef.ontvangen.fouten(), u"CHAR"_qs).isEmpty());
}

TEST(GedcomVerwijzingen, OngelezenRecordsGeteldPerSoort) {
    ClsGedcomProef proef;
    // Only records that nothing used are counted: @N2@ is read through person 1 and drops out,
    // which leaves one NOTE. The SUBM record is not reported either.
    proef.importeer(
        u"0 @R1@ REPO\n1 NAME Archief\n0 @R2@ REPO\n0 @B1@ SUBN\n0 @N1@ NOTE Los\n0 @N2@ NOTE Gebruikt\n"
        u"0 @O1@ OBJE\n1 FILE a.jpg\n0 @X1@ _FOO\n0 @U1@ SUBM\n0 @I1@ INDI\n1 NOTE @N2@\n"_qs);
    // One message for each kind with its count, ordered by tag and not by place in the text: REPO
    // comes first there but third here, and _FOO is last because the underscore sorts after the
    // capitals.
    EXPECT_EQ(metTekst(proef.ontvangen.fouten(), u"niet ingelezen"_qs),
              (QStringList{u"NOTE-records niet ingelezen: 1"_qs, u"OBJE-records niet ingelezen: 1"_qs,
                           u"REPO-records niet ingelezen: 2"_qs, u"SUBN-records niet ingelezen: 1"_qs,
                           u"_FOO-records niet ingelezen: 1"_qs}));
    EXPECT_EQ(proef.tekst(proef.boom.notities, proef.persoon(1).record.notitie), u"Gebruikt"_qs);
}

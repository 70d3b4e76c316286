// Small hand-written files per encoding, line end and structure fault, read the way the import
// dialog reads them, with the messages each gives.
#include "GedcomProef.h"

#include "platform/EKwendelFout.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
// The folder comes from a macro joined to the literal at compile time, so it must be a string
// literal itself. The name is read as Latin-1.
QString fixture(const char *naam) {
    return QStringLiteral(KWENDEL_GEDCOM_FIXTURES "/") + QLatin1String(naam);
}
const QString stop0 = u"Het importeren van de GEDCOM is gestopt op regel 0"_qs;
} // namespace

TEST(GedcomBestanden, CoderingenEnFouten) {
    // An overlong tag must come back whole in both of its messages, not cut short.
    const QString lang = QString(254, u'T');
    const struct {
        const char *naam;
        // The number the reader settles on for the file. It does not single out ANSEL: ansel8.ged
        // gives 2 like ansi.ged, and ansel7.ged gives 4 like utf8.ged.
        qint32 codering;
        // The complete list in order, so an empty one means that the file gives no message at all.
        QStringList fouten;
        // True only for the file without HEAD.CHAR; after the other faults the import goes on to
        // the end.
        bool afgebroken;
    } gevallen[] = {
        {"ansi.ged", 2, {}, false},
        {"utf8.ged", 4, {}, false},
        {"utf8bom.ged", 3, {}, false},
        {"utf16le.ged", 6, {}, false},
        {"utf16be.ged", 5, {}, false},
        {"ansel8.ged", 2, {}, false},
        {"ansel7.ged", 4, {}, false},
        {"lf.ged", 4, {}, false},
        {"cr.ged", 4, {}, false},
        {"geenniveau.ged", 4, {u"GEDCOM-structuur onjuist op regel 3"_qs}, false},
        {"recordsoort.ged", 4, {u"GEDCOM-structuur onjuist op regel 3"_qs}, false},
        {"sprongen.ged", 4, {u"6 GEDCOM-tag INDI::DATE wordt niet ondersteund"_qs}, false},
        {"langeregel.ged",
         4,
         {u"Onbekende tag "_qs + lang + u" op regel 5"_qs,
          u"5 GEDCOM-tag INDI::"_qs + lang + u" wordt niet ondersteund"_qs},
         false},
        {"nul.ged", 4, {u"NUL-teken vervangen op regel 4"_qs}, false},
        // Read as the UTF-8 they say they are, the bytes that are none replaced.
        {"utf8fout.ged", 4, {u"Ongeldig UTF-8-teken vervangen op regel 5"_qs}, false},
        {"utf8bomfout.ged", 3, {u"Ongeldig UTF-8-teken vervangen op regel 4"_qs}, false},
        {"onbekend.ged",
         4,
         {u"Onbekende tag _FOO op regel 4"_qs, u"Onbekende tag FOO op regel 6"_qs,
          u"4 GEDCOM-tag INDI::_FOO wordt niet ondersteund"_qs,
          u"6 GEDCOM-tag INDI::FOO wordt niet ondersteund"_qs},
         false},
        {"geenhead.ged", 4, {u"GEDCOM-bestand heeft geen HEADER record"_qs}, false},
        {"geenchar.ged", 4, {u"Tag HEAD.CHAR ontbreekt."_qs, stop0}, true},
        {"geentrlr.ged", 4, {u"Het GEDCOM-bestand eindigt voortijdig (zonder TRLR) na regel 4"_qs}, false},
    };
    for (const auto &g : gevallen) {
        ClsGedcomProef proef;
        proef.zetBestand(fixture(g.naam));
        // Checked before voerUit(): the encoding is already settled when the file is read.
        EXPECT_EQ(proef.gedcom->codering, g.codering) << g.naam;
        proef.voerUit();
        EXPECT_EQ(proef.ontvangen.fouten(), g.fouten) << g.naam;
        EXPECT_EQ(proef.gedcom->afgebroken, g.afgebroken) << g.naam;
    }
}

TEST(GedcomBestanden, AnselOmgezetEnNamenGelezen) {
    for (const char *naam : {"ansi.ged", "utf8.ged", "utf16be.ged", "ansel8.ged"}) {
        ClsGedcomProef proef;
        proef.zetBestand(fixture(naam));
        // Stops short of the import, so the converted lines can be compared as read.
        proef.controleer();
        const auto &g = *proef.gedcom;
        // Guards the index below: with fewer than two lines the unsigned size minus 2 would wrap
        // round to a huge number.
        ASSERT_GE(g.regels.size(), 4u) << naam;
        const QString verwacht =
            QLatin1String(naam) == QLatin1String("ansel8.ged") ? u"René /Möller/"_qs : u"Zoë /Müller/"_qs;
        // The line before the last one holds the name. The accented letters show whether the bytes
        // were converted with the right table.
        EXPECT_EQ(proef.waarde(g.regels.size() - 2), verwacht) << naam;
    }
}

// One byte that is no UTF-8 leaves every other letter as the file says it.
TEST(GedcomBestanden, EenFouteByteLaatDeAndereLettersStaan) {
    for (const char *naam : {"utf8fout.ged", "utf8bomfout.ged"}) {
        SCOPED_TRACE(naam);
        ClsGedcomProef proef;
        proef.zetBestand(fixture(naam));
        proef.voerUit();
        const ClsPersoonRecord r = proef.persoon(1).record;
        EXPECT_EQ(proef.tekst(proef.boom.voornamen, r.voornamen), u"Zoë"_qs);
        EXPECT_EQ(proef.tekst(proef.boom.achternamen, r.achternaam), u"Müller"_qs);
        // The bad byte gives exactly one replacement character, and the text after it is still
        // there.
        EXPECT_EQ(proef.tekst(proef.boom.notities, r.notitie), u"Caf\uFFFD in Utrecht"_qs);
    }
}

// The NUL inside a line and the rest of that line stay, the NUL replaced.
TEST(GedcomBestanden, EenNulLaatDeRegelHeel) {
    // The surname stands after the NUL on the same line, so reading "Nul" shows that the line is
    // not cut off there as a C string would be.
    ClsGedcomProef proef;
    proef.zetBestand(fixture("nul.ged"));
    proef.voerUit();
    const ClsPersoonRecord r = proef.persoon(1).record;
    EXPECT_EQ(proef.tekst(proef.boom.voornamen, r.voornamen), u"Jan\uFFFD"_qs);
    EXPECT_EQ(proef.tekst(proef.boom.achternamen, r.achternaam), u"Nul"_qs);
}

TEST(GedcomBestanden, Utf32WordtGeweigerdBijHetLezen) {
    ClsGedcomProef proef;
    try {
        proef.zetBestand(fixture("utf32.ged"));
        // Reached only when nothing was thrown; the refusal must come from reading the file,
        // before any import starts.
        FAIL() << "gelezen";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), u"Kwendel kan geen UTF32-bestanden lezen"_qs);
    }
}

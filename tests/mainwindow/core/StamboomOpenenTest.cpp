// The window-free decisions of opening a file: its kind, the refusals, the person shown first.
#include "mainwindow/core/nsStamboomOpenen.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"

#include <QFile>
#include <gtest/gtest.h>

using nsStamboomOpenen::eBestandsoort;

TEST(StamboomOpenen, SoortNaarExtensieZonderHoofdletters) {
    // The extension alone decides, in any letter case. An unknown extension and a name without one
    // both give Anders.
    const std::pair<const char *, eBestandsoort> gevallen[] = {
        {"/a/Familie.kwst", eBestandsoort::Stamboom},   {"/a/FAMILIE.KwSt", eBestandsoort::Stamboom},
        {"/a/oud.KWO", eBestandsoort::OudeStamboom},    {"/a/kopie.kwx", eBestandsoort::Veiligheidskopie},
        {"/a/o.SHTML", eBestandsoort::Overzicht},       {"/a/o.htm", eBestandsoort::Overzicht},
        {"/a/f.ged", eBestandsoort::Anders},            {"/a/zonder", eBestandsoort::Anders},
    };
    for (const auto &[pad, soort] : gevallen)
        EXPECT_EQ(nsStamboomOpenen::soortVan(pad), soort) << pad;
    // The whole extension is replaced, so ".KWO" becomes a lower-case ".kwst". A path that already
    // ends in .kwst comes back unchanged.
    EXPECT_EQ(nsStamboomOpenen::alsKwst("/a/oud.KWO"), "/a/oud.kwst");
    EXPECT_EQ(nsStamboomOpenen::alsKwst("/a/b.kwst"), "/a/b.kwst");
}

TEST(StamboomOpenen, WeigeringenMetHunTekstEnLogregel) {
    ClsGescripteVraagDialoog dialoog;
    LogOpvanger log;
    TijdelijkeMap map;
    // This file is never created, so the refusal is the one for a missing file.
    EXPECT_FALSE(nsStamboomOpenen::controleerPad(map.pad("weg.kwst")));
    // The name alone is 245 characters, 240 letters and ".kwst", and the directory of the
    // temporary map comes on top of that.
    const QString lang = map.pad(QString(240, u'a') + ".kwst");
    // The unnamed QFile is destroyed at the end of the statement, which closes it and leaves an
    // empty file behind. The same way of creating a file is used further down.
    QFile(lang).open(QIODevice::WriteOnly); // may fail on a file system with short names: the check comes first
    EXPECT_FALSE(nsStamboomOpenen::controleerPad(lang));
    // Both refusals show a dialog, whichever reason the second one had.
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Bestand bestaat niet");
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    EXPECT_TRUE(log.regels().contains("Bestand openen: [FOUT] Bestand " + map.pad("weg.kwst") + " bestaat niet."));
    // The text about the length is checked only where the long file could really be made.
    // Elsewhere the count of two dialogs and the false result are all that is tested.
    if (QFile::exists(lang)) {
        EXPECT_EQ(dialoog.getoond()[1].tekst, "Padnaam is te lang: " + lang);
        EXPECT_TRUE(log.regels().contains("Bestand openen: [FOUT] Padnaam is te lang: " + lang));
    }

    QFile(map.pad("f.kwo")).open(QIODevice::WriteOnly);
    // An empty text means that there is no objection: f.kwst does not exist yet, so the name is
    // free.
    EXPECT_EQ(nsStamboomOpenen::kwoTweelingFout(map.pad("f.kwo")), "");
    // Now both names are taken and the same call must return the explanation, with the bare file
    // names instead of the full paths.
    QFile(map.pad("f.kwst")).open(QIODevice::WriteOnly);
    EXPECT_EQ(nsStamboomOpenen::kwoTweelingFout(map.pad("f.kwo")),
              "Kwendel kan het bestand f.kwo niet hernoemen in f.kwst, omdat het laatstgenoemde bestand al "
              "aanwezig is.\r\n\r\nHernoem één van de beide bestanden en probeer het dan opnieuw.");
    // The flag adds the advice about a new session after a line break; the first sentence is the
    // same in both forms.
    EXPECT_EQ(nsStamboomOpenen::alGeopendTekst("/a/b.kwst", false),
              "Het bestand /a/b.kwst is al in een andere Kwendel-sessie geopend");
    EXPECT_EQ(nsStamboomOpenen::alGeopendTekst("/a/b.kwst", true),
              "Het bestand /a/b.kwst is al in een andere Kwendel-sessie geopend.\r\nAls u een nieuwe "
              "Kwendel-sessie hebt gestart kunt u een ander bestand openen via Bestand -> Open...");
}

TEST(StamboomOpenen, EerstePersoon) {
    ClsTestStamboom boom;
    // 0 stands for no person, so a caller has to check for it before looking up a record.
    EXPECT_EQ(nsStamboomOpenen::eerstePersoon(boom.db), 0u); // no persons
    const quint32 a = boom.persoon("Anna", "Bakker");
    const quint32 b = boom.persoon("Bert", "Aalders");
    // A current person in the header who is still in the tree wins over the order of the list.
    boom.db.kopregel().zetHuidigePersoon(a);
    EXPECT_EQ(nsStamboomOpenen::eerstePersoon(boom.db), a);
    boom.db.kopregel().zetHuidigePersoon(77); // no longer in the tree: the first of the list
    // Compared with the list itself, not with a fixed id, because Anna Bakker was added first
    // while Bert Aalders comes first by surname. The next check makes sure that the entry is one
    // of these two.
    EXPECT_EQ(nsStamboomOpenen::eerstePersoon(boom.db), boom.db.personenlijst[0]->recordId());
    EXPECT_TRUE(boom.db.personenlijst[0]->recordId() == a || boom.db.personenlijst[0]->recordId() == b);
}

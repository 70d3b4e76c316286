// The web address under a caret or the mouse in a free text, and the form in which it opens.
#include "mainwindow/core/nsWebadresInTekst.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

TEST(WebadresInTekst, DeCaretEnDeMuisKiezenHetAdres) {
    const QString t = QStringLiteral("a www.x.nl b");
    using nsWebadresInTekst::eRegel;
    const struct {
        qint32 positie;
        eRegel regel;
        const char *adres;
    } gevallen[] = {{1, eRegel::Caret, ""},         {2, eRegel::Caret, "www.x.nl"}, {9, eRegel::Caret, "www.x.nl"},
                    {10, eRegel::Caret, ""},        {9, eRegel::Muis, "www.x.nl"},  {10, eRegel::Muis, ""},
                    {2, eRegel::Muis, "www.x.nl"}, {-1, eRegel::Muis, ""}};
    for (const auto &g : gevallen)
        EXPECT_EQ(nsWebadresInTekst::adresBij(t, g.positie, g.regel), QString::fromLatin1(g.adres)) << g.positie;
    EXPECT_EQ(nsWebadresInTekst::alsTeOpenen("www.x.nl/a b"), "http://www.x.nl/a%20b");
    EXPECT_EQ(nsWebadresInTekst::alsTeOpenen("https://x.nl"), "https://x.nl");
}

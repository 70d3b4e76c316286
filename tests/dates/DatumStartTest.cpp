// The short-date separator of the user's locale.
#include "dates/nsDatumStart.h"

#include <gtest/gtest.h>

// Takes the separator from the short date format of explicitly chosen locales, so the machine's
// own settings play no part; hu_HU shows that it can be longer than one character.
TEST(DatumStart, ScheidingstekenUitDeKorteDatumnotatie) {
    const struct {
        const char *locale;
        const char *teken;
    } gevallen[] = {{"nl_NL", "-"}, {"de_DE", "."}, {"en_US", "/"}, {"sv_SE", "-"}, {"hu_HU", ". "}};
    for (const auto &g : gevallen) {
        const QLocale locale(QString::fromLatin1(g.locale));
        EXPECT_EQ(nsDatumStart::scheidingstekenVan(locale), QString::fromLatin1(g.teken))
            << g.locale << ": " << locale.dateFormat(QLocale::ShortFormat).toStdString();
    }
}

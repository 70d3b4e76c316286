// The kind list of the fact dialog.
#include "windows/nsFeitsoorten.h"

#include "database/ClsDatabase.h"
#include "storage/ClsFeitRecord.h"

#include <array>

namespace {
// Translates between list positions, stored kind codes and text tables. One constant table has a
// row per position in list order, so a position is an index, while a code has to be searched for.
// The two numberings differ: position 2 holds code 4 and position 7 holds code 2. Table names
// travel as aliases until tabel looks one up in an open database.
struct Soort {
    qint32 code;
    const char16_t *naam;
    const char16_t *tabel; // of the one-text page's edit
};
// In the order of the list.
constexpr std::array<Soort, nsFeitsoorten::aantal> soorten{{
    {0, u"Adres", u""},
    {1, u"Beroep", u"Beroep"},
    {4, u"Functie", u"Functie"},
    {5, u"Heerlijkheid", u"Heerlijkheid"},
    {6, u"Onderscheiding", u"Onderscheiding"},
    {7, u"Opleiding", u"Opleiding"},
    {8, u"Predikaat", u"Predikaat"},
    {2, u"Religie", u"Religie"},
    {9, u"Titel", u"Titel"},
    {10, u"Vermelding", u"Vermeld"},
    {3, u"Overig", u""},
}};

bool geldig(qint32 positie) {
    return positie >= 0 && positie < nsFeitsoorten::aantal;
}
} // namespace

namespace nsFeitsoorten {

qint32 codeVanPositie(qint32 positie) {
    return geldig(positie) ? soorten[size_t(positie)].code : -1;
}

qint32 positieVanCode(qint32 code) {
    // No row has code -1, so it is handled before the search. An invalid position 11 thus gives
    // code -1, and that code leads back to position 0.
    if (code == -1)
        return 0;
    for (qint32 p = 0; p < aantal; ++p)
        if (soorten[size_t(p)].code == code)
            return p;
    return -1;
}

QString naamVanPositie(qint32 positie) {
    return geldig(positie) ? QString::fromUtf16(soorten[size_t(positie)].naam) : QString();
}

ePagina paginaVanPositie(qint32 positie) {
    if (positie == positieAdres)
        return ePagina::Adres;
    // The position is not range checked, so one outside 0..10 also gives the one-text page.
    return positie == positieOverig ? ePagina::Overig : ePagina::EenTekst;
}

QString tabelVanPositie(qint32 positie) {
    return geldig(positie) ? QString::fromUtf16(soorten[size_t(positie)].tabel) : QString();
}

QString hoofdtabelVanCode(qint32 code) {
    if (code == nsFeitsoort::Adres)
        return QStringLiteral("Straat");
    if (code == nsFeitsoort::Categorie)
        return QStringLiteral("Categorie");
    // The code goes through its position to the alias: code 10 is at position 9 and gives
    // "Vermeld", not the shown name "Vermelding".
    if (code >= nsFeitsoort::Functie && code <= nsFeitsoort::Vermelding)
        return tabelVanPositie(positieVanCode(code));
    return {};
}

ClsBestandMetTekstrecords *tabel(ClsDatabase *db, const QString &alias) {
    if (!db || alias.isEmpty())
        return nullptr;
    // The first table whose alias matches wins, and upper or lower case makes no difference.
    for (ClsBestandMetTekstrecords *t : db->tekstbestanden())
        if (t->alias.compare(alias, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}
} // namespace nsFeitsoorten

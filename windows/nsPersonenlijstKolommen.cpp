// The person list's captions and header markup.
#include "windows/nsPersonenlijstKolommen.h"

#include "foundation/ClsVertaaltabel.h"
#include "windows/nsLijstOpmaak.h"

#include <array>

// Makes the column headings. The column id is the index into the caption array, so captions must
// stay in id order; ids 6 and 9 have an empty one. kolomKop translates the caption and adds the
// sort rank, and kolomKopOpPositie first turns a screen position into an id.
QString nsPersonenlijstKolommen::titel(qint32 kolom) {
    static const std::array<const char *, aantal> titels = {
        "Tussenvoegsel", "Achternaam", "Voornaam", "Roepnaam", "*Geboren/~gedoopt", "*Plaats geboren/~gedoopt",
        "", "+Overleden/[]begraven", "+Plaats overleden/[]begraven", "", "Uitzoeken", "M/V", "Code",
        "Symbolen", "Gewijzigd", "Intern#", "Relatie", "Generatie", "Match", "Ouders", "Voorletters"};
    if (kolom < 0 || kolom >= aantal)
        return {};
    return QString::fromUtf8(titels[size_t(kolom)]);
}

QString nsPersonenlijstKolommen::kolomKop(qint32 kolom, const qint32 *sorteerlijst) {
    const QString tekst = titel(kolom);
    const QString vertaald = tekst.isEmpty() ? QString() : ClsVertaaltabel::vertaal(tekst, true);
    const int plek = nsLijstOpmaak::sorteerPositie(sorteerlijst, aantal, kolom);
    // Rank 0 means the list is not sorted on this column; rank 2 gives a bold caption followed by
    // "(2)".
    if (plek == 0)
        return vertaald;
    return QStringLiteral("<b>") + vertaald + QStringLiteral(" (") + QString::number(plek) + QStringLiteral(")</b>");
}

QString nsPersonenlijstKolommen::kolomKopOpPositie(int positie) {
    using namespace nsProgrammaSettings;
    if (positie < 0 || positie >= aantal)
        return {};
    return kolomKop(PersonsList::ColumnOrder[size_t(positie)], PersonsList::ColumnSort.data());
}

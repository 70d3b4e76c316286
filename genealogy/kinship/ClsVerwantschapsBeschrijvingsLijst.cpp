// The shared relationship names: look-up by bisection, distant direct ancestors by their
// generation prefix, the degree of kinship as the fallback.
#include "genealogy/kinship/ClsVerwantschapsBeschrijvingsLijst.h"

#include "genealogy/kinship/VerwantschapsTabel.h"

#include "database/ClsKincodeVerwantschap.h"
#include "database/GeneratieVoorvoegsel.h"
#include "foundation/ClsVertaaltabel.h"

#include <algorithm>
#include <tuple>

namespace {
// Names a relationship from a table that the constructor sorts once by sleutel and zoek then
// bisects by the same key; sorting and searching must keep using one key order. beschrijf tries
// three sources in turn: the generation prefix for distant direct ancestors, the table entry, and
// the degree of kinship. Texts are stored untranslated and pass through vertaal at each call.
auto sleutel(const VerwantschapsBeschrijving &b) {
    return std::tuple(b.A, b.B, b.geslacht, b.volledig);
}
QString vertaal(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}
} // namespace

ClsVerwantschapsBeschrijvingsLijst::ClsVerwantschapsBeschrijvingsLijst() : m_ingangen(maakVerwantschapsTabel()) {
    std::sort(m_ingangen.begin(), m_ingangen.end(),
              [](const auto &x, const auto &y) { return sleutel(x) < sleutel(y); });
}

const ClsVerwantschapsBeschrijvingsLijst &ClsVerwantschapsBeschrijvingsLijst::instantie() {
    static const ClsVerwantschapsBeschrijvingsLijst lijst; // made once, thread-safe
    return lijst;
}

const VerwantschapsBeschrijving *ClsVerwantschapsBeschrijvingsLijst::zoek(quint64 a, quint64 b, qint32 geslacht,
                                                                         bool volledig) const {
    const auto gezocht = std::tuple(a, b, geslacht, volledig);
    const auto it = std::lower_bound(m_ingangen.begin(), m_ingangen.end(), gezocht,
                                     [](const auto &x, const auto &y) { return sleutel(x) < y; });
    // lower_bound stops at the first key not below the one sought, which may be a different key or
    // the end.
    return it != m_ingangen.end() && sleutel(*it) == gezocht ? &*it : nullptr;
}

QString ClsVerwantschapsBeschrijvingsLijst::beschrijf(quint64 a, quint64 b, qint32 geslacht, bool volledig,
                                                      qint32 vorm, bool graadTerugval) const {
    const quint32 ga = ClsKincodeVerwantschap::generatie(a), gb = ClsKincodeVerwantschap::generatie(b);
    // Comes before the table and ignores volledig, vorm and graadTerugval: a direct ancestor from
    // number 32 up gets a prefix and a parent word in every form.
    if (a >= 32 && b == 1) {
        const char *ouder = geslacht == 1 ? "vader" : geslacht == 0 ? "moeder" : "ouder";
        return generatieVoorvoegsel(ga + 1) + vertaal(QString::fromLatin1(ouder));
    }
    if (const VerwantschapsBeschrijving *ingang = zoek(a, b, geslacht, volledig)) {
        if (vorm == 0)
            return vertaal(ingang->naam);
        // An entry without explanation gives an empty text here; the degree is no substitute once
        // an entry is found.
        if (vorm == 1)
            return ingang->uitleg.isEmpty() ? QString() : vertaal(ingang->uitleg);
        if (ingang->uitleg.isEmpty())
            return vertaal(ingang->naam);
        return vertaal(ingang->naam) + " (" + vertaal(ingang->uitleg) + ")";
    }
    // The degree is given for a direct line or when both numbers have the same parity: (5, 7)
    // passes, (4, 5) gives an empty text.
    if (!graadTerugval || !(b == 1 || a == 1 || a % 2 == b % 2))
        return {};
    const quint32 n = ga + gb;
    QString tekst;
    if (vorm != 0)
        tekst = vertaal(QStringLiteral("verwant in")) + " ";
    tekst += QString::number(n);
    // Dutch ordinals: 1ste, 8ste and 20ste, but 4de and 19de.
    tekst += vertaal(n == 1 || n == 8 || n > 19 ? QStringLiteral("ste") : QStringLiteral("de"));
    tekst += " ";
    tekst += vertaal(vorm != 0 ? QStringLiteral("graad") : QStringLiteral("gr."));
    return tekst;
}

// The data history's entries and their ordered list.
#include "database/ClsDataHistorie.h"

#include "dates/ClsDatumEnTijd.h"
#include "foundation/nsStringTool.h"

#include <algorithm>

namespace {
// Strict order shared by voegToe and leesHistorie: their binary searches work only while the list
// is sorted by exactly this comparison. Date, time, number and second text play no part, so
// entries that differ only there count as equal.
bool kleiner(const ClsDataHistorie &a, const ClsDataHistorie &b) {
    if (a.recordId != b.recordId)
        return a.recordId < b.recordId;
    if (a.recordsoort != b.recordsoort)
        return a.recordsoort < b.recordsoort;
    return nsStringTool::vergelijk(a.tekst1, b.tekst1, nsStringTool::kNegeerHoofdletters) < 0;
}
} // namespace

ClsDataHistorie::ClsDataHistorie(quint32 recordId, qint32 recordsoort, const QString &tekst1, qint32 getal,
                                 const QString &tekst2)
    : recordId(recordId), recordsoort(recordsoort), datum(ClsDatum::vandaag()), tijd(ClsTijd::nu()),
      tekst1(tekst1), getal(getal), tekst2(tekst2) {}

QString ClsDataHistorie::tijdstipAlsTekst() const {
    return ClsDatumEnTijd(datum, tijd).alsTekst();
}

void ClsDataHistorieLijst::voegToe(ClsDataHistorie entry) {
    // The upper bound lies past all equal entries, so entries with the same key stay in the order
    // they were added.
    const auto plek = std::upper_bound(m_entries.begin(), m_entries.end(), entry, kleiner);
    m_entries.insert(plek, std::move(entry));
}

void ClsDataHistorieLijst::leesHistorie(quint32 recordId, qint32 recordsoort,
                                        std::vector<ClsDataHistorie> &uit) const {
    const ClsDataHistorie sleutel(recordId, recordsoort, QString(), 0, QString());
    // The sort order puts entries of one id and kind side by side, so the scan can stop at the
    // first other pair: of (5,1), (5,4), (7,1), asking for (5,4) copies just the second.
    for (auto p = std::lower_bound(m_entries.begin(), m_entries.end(), sleutel, kleiner);
         p != m_entries.end() && p->recordId == recordId && p->recordsoort == recordsoort; ++p)
        uit.push_back(*p);
}

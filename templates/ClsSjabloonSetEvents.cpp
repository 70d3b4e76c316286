// Event elements compare by date and text under the set's keys.
#include "templates/ClsSjabloonSetEvents.h"

#include "templates/nsSjabloonParserHelper.h"

namespace {
// Copies the event and dialog sets, and orders events in two steps: waarde extracts from an event
// what a key needs, and vergelijkWaarden compares two such extracts under the same key. Both
// switches must therefore agree on which field of Waarde a key fills.
int teken(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }
} // namespace

std::unique_ptr<ClsSjabloonSetBasis> ClsSjabloonSetEvents::kopie() const {
    auto k = std::make_unique<ClsSjabloonSetEvents>(m_uniek);
    *k = *this;
    return k;
}

std::unique_ptr<ClsSjabloonSetBasis> ClsSjabloonSetDialoogitems::kopie() const {
    auto k = std::make_unique<ClsSjabloonSetDialoogitems>(titel, itemsoort, kadertekst, breedte);
    *k = *this;
    k->beantwoord = beantwoord;
    return k;
}

std::unique_ptr<ClsSjabloonSetBasis> ClsSjabloonSetDialoogTabbladen::kopie() const {
    auto k = std::make_unique<ClsSjabloonSetDialoogTabbladen>(breedte, titel);
    *k = *this;
    k->beantwoord = beantwoord;
    return k;
}

ClsSjabloonSetBasis::Waarde ClsSjabloonSetEvents::waarde(const ClsSjabloonEvent &e, qint32 sleutel) const {
    Waarde w;
    switch (sleutel) {
    case kIdentiteit:
        w.datum = e.datum;
        w.tekst = e.tekst;
        break;
    case 249:
        w.datum = e.datum;
        break;
    case 246:
        w.tekst = e.tekst;
        break;
    case 247:
        // Folding case here lets 247 share the plain comparison of 246: "Jan" and "jan" tie under
        // 247 but differ under 246.
        w.tekst = e.tekst.toLower();
        break;
    case 248: {
        qint32 g = 0;
        // A text that is no number counts as 0, so it ties with "0".
        w.getal = nsSjabloonParserHelper::alsGetal(e.tekst, g) ? g : 0;
        break;
    }
    default:
        break;
    }
    return w;
}

int ClsSjabloonSetEvents::vergelijkWaarden(const Waarde &a, const Waarde &b, qint32 sleutel, qint32 nummer) const {
    int r = 0;
    switch (sleutel) {
    case kIdentiteit:
        r = a.datum.vergelijk(b.datum);
        // The text decides only between events of equal date.
        if (r == 0)
            r = teken(a.tekst.compare(b.tekst));
        break;
    case 249:
        r = a.datum.vergelijk(b.datum);
        break;
    case 246:
    case 247:
        r = teken(a.tekst.compare(b.tekst));
        break;
    case 248:
        r = a.getal < b.getal ? -1 : a.getal > b.getal ? 1 : 0;
        break;
    default:
        return 0;
    }
    // A descending key turns -1 into 1; a tie stays 0.
    return omlaag(nummer) ? -r : r;
}

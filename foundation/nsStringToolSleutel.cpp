// Sort keys of the program's text comparison, and sorting a list of texts by them.
#include "foundation/nsStringTool.h"

#include "platform/nsCollatie.h"
#include "platform/nsDraden.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {
void sleutelVan(QStringView tekst, quint32 opties, bool natuurlijk, QByteArray &uit) {
    const bool negeerHoofdletters = (opties & nsStringTool::kNegeerHoofdletters) != 0;
    if (natuurlijk)
        nsCollatie::sleutelLinguistisch(tekst, negeerHoofdletters, uit);
    else
        nsCollatie::sleutel8Bit(tekst, negeerHoofdletters, uit);
}
} // namespace

void nsStringTool::sorteersleutel(QStringView tekst, quint32 opties, QByteArray &uit) {
    sleutelVan(tekst, opties, natuurlijkSorteren.load(std::memory_order_relaxed), uit);
}

QByteArray nsStringTool::sorteersleutel(QStringView tekst, quint32 opties) {
    QByteArray sleutel;
    sorteersleutel(tekst, opties, sleutel);
    return sleutel;
}

namespace {
// Below this many texts for each thread, one thread makes every key.
constexpr size_t perDraad = 1024;
}

void nsStringTool::sorteerTeksten(QStringList &teksten, quint32 opties) {
    // Each text's place with its key's first sixteen bytes as two big-endian numbers, zero-padded:
    // where these differ, they order as the whole keys do, so that most steps of the sort compare
    // numbers. Equal keys keep the texts' order through their places.
    struct Plaats {
        quint64 hoog, laag;
        quint32 k;
    };
    struct Sleutel {
        const char *bytes;
        qsizetype lengte;
    };
    // A long list is shared among a few threads: each makes the keys of its part into a block of
    // its own (room made for keys a little longer than their texts) and sorts its part; the sorted
    // parts are then merged.
    const size_t n = size_t(teksten.size());
    const bool natuurlijk = natuurlijkSorteren.load();
    // An 8-bit key costs less than sharing it out.
    const size_t delen = natuurlijk ? nsDraden::aantalDelen(n, perDraad) : 1;
    const auto grens = [&](size_t deel) { return n * deel / delen; };
    std::vector<QByteArray> blokken(delen);
    std::vector<Sleutel> sleutels(n);
    std::vector<Plaats> volgorde(n);
    const auto eerder = [&](const Plaats &x, const Plaats &y) {
        if (x.hoog != y.hoog)
            return x.hoog < y.hoog;
        if (x.laag != y.laag)
            return x.laag < y.laag;
        const Sleutel &a = sleutels[x.k], &b = sleutels[y.k];
        const int c = nsCollatie::vergelijkSleutels(a.bytes, a.lengte, b.bytes, b.lengte);
        return c != 0 ? c < 0 : x.k < y.k;
    };
    nsDraden::opDraden(delen, [&](size_t deel) {
        const size_t van = grens(deel), tot = grens(deel + 1);
        QByteArray &blok = blokken[deel];
        qsizetype eenheden = 0;
        for (size_t k = van; k < tot; ++k)
            eenheden += std::as_const(teksten)[qsizetype(k)].size();
        blok.reserve(eenheden * 3 / 2 + 8 * qsizetype(tot - van) + 64);
        // First the offsets of the keys (the block may still move), then their places.
        std::vector<qsizetype> begin(tot - van + 1);
        for (size_t k = van; k < tot; ++k) {
            begin[k - van] = blok.size();
            sleutelVan(std::as_const(teksten)[qsizetype(k)], opties, natuurlijk, blok);
        }
        begin[tot - van] = blok.size();
        for (size_t k = van; k < tot; ++k) {
            sleutels[k] = {blok.constData() + begin[k - van], begin[k - van + 1] - begin[k - van]};
            unsigned char zestien[16] = {};
            std::memcpy(zestien, sleutels[k].bytes, size_t(qMin<qsizetype>(sleutels[k].lengte, 16)));
            volgorde[k] = {qFromBigEndian<quint64>(zestien), qFromBigEndian<quint64>(zestien + 8), quint32(k)};
        }
        std::sort(volgorde.begin() + qsizetype(van), volgorde.begin() + qsizetype(tot), eerder);
    });
    // By key and then by place, a total order: the merged parts are what one sort of all gives.
    nsDraden::voegDelenSamen(volgorde.begin(), delen, grens, eerder);
    // A list of its own is emptied into the new one; a shared one is copied (a reference per text).
    QStringList gesorteerd(teksten.size());
    if (teksten.isDetached()) {
        for (size_t r = 0; r < n; ++r)
            gesorteerd[qsizetype(r)].swap(teksten[volgorde[r].k]);
    } else {
        for (size_t r = 0; r < n; ++r)
            gesorteerd[qsizetype(r)] = std::as_const(teksten)[volgorde[r].k];
    }
    teksten = std::move(gesorteerd);
}

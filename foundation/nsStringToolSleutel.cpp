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
    // The keys are made on a few threads for a long list, each part into a block of its own,
    // room made for keys a little longer than their texts.
    const size_t n = size_t(teksten.size());
    const bool natuurlijk = natuurlijkSorteren.load();
    // An 8-bit key costs less than sharing it out.
    const size_t delen = natuurlijk ? nsDraden::aantalDelen(n, perDraad) : 1;
    const auto grens = [&](size_t deel) { return n * deel / delen; };
    std::vector<QByteArray> blokken(delen);
    std::vector<qsizetype> begin(n + delen);
    nsDraden::opDraden(delen, [&](size_t deel) {
        QByteArray &blok = blokken[deel];
        qsizetype eenheden = 0;
        for (size_t k = grens(deel); k < grens(deel + 1); ++k)
            eenheden += std::as_const(teksten)[qsizetype(k)].size();
        blok.reserve(eenheden * 3 / 2 + 8 * qsizetype(grens(deel + 1) - grens(deel)) + 64);
        // Text k's key runs from begin[k + deel] to begin[k + deel + 1] in its part's block.
        for (size_t k = grens(deel); k < grens(deel + 1); ++k) {
            begin[k + deel] = blok.size();
            sleutelVan(std::as_const(teksten)[qsizetype(k)], opties, natuurlijk, blok);
        }
        begin[grens(deel + 1) + deel] = blok.size();
    });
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
    std::vector<Plaats> volgorde(n);
    std::vector<Sleutel> sleutels(n);
    for (size_t deel = 0; deel < delen; ++deel)
        for (size_t k = grens(deel); k < grens(deel + 1); ++k) {
            const Sleutel sleutel{blokken[deel].constData() + begin[k + deel], begin[k + deel + 1] - begin[k + deel]};
            sleutels[k] = sleutel;
            unsigned char zestien[16] = {};
            std::memcpy(zestien, sleutel.bytes, size_t(qMin<qsizetype>(sleutel.lengte, 16)));
            volgorde[k] = {qFromBigEndian<quint64>(zestien), qFromBigEndian<quint64>(zestien + 8), quint32(k)};
        }
    std::sort(volgorde.begin(), volgorde.end(), [&](const Plaats &x, const Plaats &y) {
        if (x.hoog != y.hoog)
            return x.hoog < y.hoog;
        if (x.laag != y.laag)
            return x.laag < y.laag;
        const Sleutel &a = sleutels[x.k], &b = sleutels[y.k];
        const int c = nsCollatie::vergelijkSleutels(a.bytes, a.lengte, b.bytes, b.lengte);
        return c != 0 ? c < 0 : x.k < y.k;
    });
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

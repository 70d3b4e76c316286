// Ranks of the texts of many ids, made once for a sort.
#include "database/ClsTekstrangen.h"

#include "foundation/nsStringTool.h"
#include "storage/ClsBestandMetTekstrecords.h"

#include <QString>
#include <algorithm>
#include <numeric>

ClsTekstrangen::Tabel &ClsTekstrangen::tabelVoor(const ClsBestandMetTekstrecords *tabel, bool sorteerAls) {
    for (Tabel &t : m_tabellen)
        if (t.tabel == tabel && t.sorteerAls == sorteerAls)
            return t;
    return m_tabellen.emplace_back(Tabel{tabel, sorteerAls, {}, {}});
}

void ClsTekstrangen::voegToe(const ClsBestandMetTekstrecords *tabel, bool sorteerAls, quint32 id) {
    if (!tabel)
        return;
    // Many facts name the same text one after another (or none): each id once in a row.
    std::vector<quint32> &ids = tabelVoor(tabel, sorteerAls).ids;
    if (ids.empty() || ids.back() != id)
        ids.push_back(id);
}

void ClsTekstrangen::rangschik() {
    for (Tabel &t : m_tabellen) {
        std::sort(t.ids.begin(), t.ids.end());
        t.ids.erase(std::unique(t.ids.begin(), t.ids.end()), t.ids.end());
        // One text compares equal to itself: nothing to read (the facts of a tree without notes all
        // name note 0).
        if (t.ids.size() < 2) {
            t.ids.clear();
            continue;
        }
        std::vector<std::pair<quint32, quint64>> rangen;
        rangen.reserve(t.ids.size());
        for (quint32 id : t.ids)
            rangen.emplace_back(id, 0);
        std::vector<quint32>().swap(t.ids);
        if (t.tabel->hoofdlettergevoelig() == 1)
            rangschikTeksten(t, rangen);
        else
            t.tabel->sorteerrangen(rangen, t.sorteerAls);
        // Twice a place in a table of 32-bit positions, plus one: the ranks fit 32 bits.
        t.rangen.opId.reserve(rangen.size());
        for (const auto &[id, rang] : rangen)
            t.rangen.opId.emplace_back(id, quint32(rang));
    }
}

void ClsTekstrangen::rangschikTeksten(const Tabel &t, std::vector<std::pair<quint32, quint64>> &rangen) {
    // The table's own order tells capitals apart: the texts are compared here instead.
    std::vector<QString> teksten;
    teksten.reserve(rangen.size());
    for (const auto &[id, rang] : rangen)
        teksten.push_back(id == 0 ? QString() : t.tabel->geefTekst(id, nullptr, t.sorteerAls));
    const auto vergelijk = [&](size_t a, size_t b) {
        return nsStringTool::vergelijk(teksten[a], teksten[b], nsStringTool::kNegeerHoofdletters);
    };
    std::vector<size_t> volgorde(teksten.size());
    std::iota(volgorde.begin(), volgorde.end(), size_t(0));
    std::sort(volgorde.begin(), volgorde.end(), [&](size_t a, size_t b) { return vergelijk(a, b) < 0; });
    quint64 rang = 0;
    for (size_t k = 0; k < volgorde.size(); ++k) {
        if (k > 0 && vergelijk(volgorde[k - 1], volgorde[k]) != 0)
            ++rang;
        rangen[volgorde[k]].second = rang;
    }
}

const ClsTekstrangen::Rangen *ClsTekstrangen::rangenVan(const ClsBestandMetTekstrecords *tabel,
                                                      bool sorteerAls) const {
    for (const Tabel &t : m_tabellen)
        if (t.tabel == tabel && t.sorteerAls == sorteerAls)
            return &t.rangen;
    return nullptr;
}

quint32 ClsTekstrangen::rang(const Rangen *rangen, quint32 id) {
    if (!rangen || rangen->opId.empty())
        return 0;
    const auto plek = std::lower_bound(rangen->opId.begin(), rangen->opId.end(), id,
                                       [](const auto &r, quint32 waarde) { return r.first < waarde; });
    return plek != rangen->opId.end() && plek->first == id ? plek->second : 0;
}

// A stored record of fixed size kept as its bytes: the stand-in until a record type gets its fields.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <span>

// The interface every record type of a record file offers: its stored size and the exact bytes it
// puts into, and takes from, its slot.
template <typename T>
concept Datarecord = requires(const T &c, T &t, std::span<quint8, T::opgeslagenGrootte> uit,
                              std::span<const quint8, T::opgeslagenGrootte> in) {
    { T::opgeslagenGrootte } -> std::convertible_to<quint32>;
    c.schrijfNaar(uit);
    t.leesVan(in);
};

template <quint32 N> struct ClsRuwRecord {
    static constexpr quint32 opgeslagenGrootte = N;
    std::array<quint8, N> bytes{};

    void schrijfNaar(std::span<quint8, N> doel) const { std::copy(bytes.begin(), bytes.end(), doel.begin()); }
    void leesVan(std::span<const quint8, N> bron) { std::copy(bron.begin(), bron.end(), bytes.begin()); }
    bool operator==(const ClsRuwRecord &) const = default;
};

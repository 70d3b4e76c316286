// What an entry of an index or join file offers, the order its file searches in, and the byte helpers.
#pragma once

#include <QtEndian>
#include <QtGlobal>
#include <concepts>
#include <span>

// An entry is a plain value of fixed stored size that puts its exact little-endian bytes into a span
// and takes them back; the file holds the entries back to back in that form.
template <typename T>
concept Indexrecord = std::default_initializable<T> && std::copyable<T> &&
    requires(const T &c, T &t, std::span<quint8, T::grootte> uit, std::span<const quint8, T::grootte> in) {
    { T::grootte } -> std::convertible_to<quint32>;
    c.schrijfNaar(uit);
    t.leesVan(in);
};

// The order in which an index file places a new entry and looks one up. Normally the file's own
// comparator; a file whose comparator looks at less than the whole key specialises this with the
// finer order (which must refine the comparator, so that an array in it is in the comparator's too).
template <typename T, typename Cmp> struct ClsZoekvolgorde { using type = Cmp; };

// Little-endian field access at a byte offset of an entry.
namespace nsIndexbytes {
inline quint32 u32(const quint8 *p) {
    return qFromLittleEndian<quint32>(p);
}
inline qint32 i32(const quint8 *p) {
    return qFromLittleEndian<qint32>(p);
}
inline qint16 i16(const quint8 *p) {
    return qFromLittleEndian<qint16>(p);
}
inline void zet(quint8 *p, quint32 w) {
    qToLittleEndian<quint32>(w, p);
}
inline void zet(quint8 *p, qint32 w) {
    qToLittleEndian<qint32>(w, p);
}
inline void zet(quint8 *p, qint16 w) {
    qToLittleEndian<qint16>(w, p);
}
} // namespace nsIndexbytes

// The group order and the groups window's sort callbacks.
#include "database/ClsGroepVergelijkRecord.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"

#include <utility>

namespace {
// A name id of 0 gives a null string, not an empty one; vergelijkNaamEnGrootte turns that into a
// null pointer, so a missing name stays distinct from an empty text.
QString sorteertekst(ClsDatabase &db, const ClsGroepRecord &g) {
    return g.naam == 0 ? QString() : db.groepnamen.geefTekst(g.naam, nullptr, true);
}

// Reduces the difference to its sign, because a plain cast to qint16 could drop it: 65536 would
// become 0.
qint16 teken(qint64 verschil) {
    return verschil < 0 ? -1 : verschil > 0 ? 1 : 0;
}
} // namespace

qint16 ClsGroepVergelijkRecord::vergelijkNaamEnGrootte(ClsDatabase &db, const ClsGroepRecord &a,
                                                       const ClsGroepRecord &b) {
    const QString ta = sorteertekst(db, a), tb = sorteertekst(db, b);
    // utf16() of a null QString still returns a valid pointer, so null is tested apart. The
    // pointers refer into ta and tb, which must outlive the comparison.
    const auto *pa = ta.isNull() ? nullptr : reinterpret_cast<const char16_t *>(ta.utf16());
    const auto *pb = tb.isNull() ? nullptr : reinterpret_cast<const char16_t *>(tb.utf16());
    if (const int namen = nsStringTool::vergelijkNatuurlijk(pa, pb, nsStringTool::kNegeerHoofdletters))
        return teken(namen);
    // Widened before subtracting, so that counts 2 and 5 give -3 instead of wrapping around in an
    // unsigned type.
    return teken(qint64(db.groepkoppelingen.aantalJoinrecords(a.id, 6)) -
                 qint64(db.groepkoppelingen.aantalJoinrecords(b.id, 6)));
}

qint16 ClsGroepVergelijkRecord::operator()(const ClsGroepRecord &a, const ClsGroepRecord &b) const {
    if (const qint16 r = vergelijkNaamEnGrootte(db, a, b))
        return r;
    return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

qint16 vergelijkGroepen(void *database, qint32 i, qint32 j, void *groepen) {
    auto *lijst = static_cast<ClsGroepRecord *>(groepen);
    return ClsGroepVergelijkRecord::vergelijkNaamEnGrootte(*static_cast<ClsDatabase *>(database), lijst[i],
                                                           lijst[j]);
}

// The context is unused, since swapping needs no names or counts.
void verwisselGroepen(void *, qint32 i, qint32 j, void *groepen) {
    auto *lijst = static_cast<ClsGroepRecord *>(groepen);
    std::swap(lijst[i], lijst[j]);
}

// The packed date: today's date and the one date order of the program.
#include "dates/ClsDatum.h"

#include <QDate>
#include <ctime>

namespace {
bool isBijzonderJaar(int jaar) {
    return jaar == ClsDatum::OnbekendJaar || jaar == ClsDatum::GeenJaar;
}
bool isBijzondereMaand(int maand) {
    return maand == ClsDatum::OnbekendeMaand || maand == ClsDatum::GeenMaand;
}
bool isBijzondereDag(int dag) {
    return dag == ClsDatum::OnbekendeDag || dag == ClsDatum::GeenDag;
}

int teken(int verschil) {
    return verschil > 0 ? 1 : (verschil < 0 ? -1 : 0);
}
} // namespace

// The local date costs a time-zone conversion; within one second of the clock it cannot change, so
// each thread keeps the last answer with the second it was made in.
ClsDatum ClsDatum::vandaag() {
    thread_local std::time_t seconde = -1;
    thread_local ClsDatum datum;
    if (const std::time_t nu = std::time(nullptr); nu != seconde) {
        const QDate d = QDate::currentDate();
        datum = vanDagMaandJaar(d.day(), d.month(), d.year());
        seconde = nu;
    }
    return datum;
}

qint16 ClsDatum::vergelijk(const ClsDatum &ander) const {
    const ClsDatum &a = *this;
    const ClsDatum &b = ander;
    if (a.isLeeg())
        return b.isLeeg() ? 0 : -1;
    if (b.isLeeg())
        return 1;

    const bool aBijzonder = isBijzonderJaar(a.jaar());
    const bool bBijzonder = isBijzonderJaar(b.jaar());
    if (aBijzonder || bBijzonder)
        return aBijzonder && bBijzonder ? 0 : (aBijzonder ? -1 : 1);

    // Exact and about count alike, so that "about 1900" sorts with 1900 itself.
    const int q = teken(rangVanKwalificatie(a.kwalificatie()) - rangVanKwalificatie(b.kwalificatie()));

    if (a.voorChristus() != b.voorChristus())
        return a.voorChristus() ? -1 : 1;
    // Before Christ every step of year, month and day runs the other way; q never does.
    const int later = a.voorChristus() ? -1 : 1;

    if (a.jaar() != b.jaar())
        return a.jaar() > b.jaar() ? later : -later;

    const int ma = a.maand(), mb = b.maand();
    const bool maBijzonder = isBijzondereMaand(ma), mbBijzonder = isBijzondereMaand(mb);
    if (maBijzonder && mbBijzonder) {
        if (ma != mb)
            return ma == OnbekendeMaand ? 1 : -1;
        return q;
    }
    if (maBijzonder)
        return q != 0 ? q : -1;
    if (mbBijzonder)
        return q != 0 ? q : 1;
    if (ma != mb)
        return ma > mb ? later : -later;

    const int da = a.dag(), db = b.dag();
    const bool daBijzonder = isBijzondereDag(da), dbBijzonder = isBijzondereDag(db);
    if (daBijzonder && dbBijzonder) {
        if (da != db)
            return da == OnbekendeDag ? 1 : -1;
        return q;
    }
    if (daBijzonder)
        return q != 0 ? q : -1;
    if (dbBijzonder)
        return q != 0 ? q : 1;
    if (da != db)
        return da > db ? later : -later;
    return q;
}

int ClsDatum::jaarAlsGetal() const {
    if (kwalificatie() == eDatumKwalificatie::Na || jaar() == OnbekendJaar)
        return 0;
    return voorChristus() ? -jaar() : jaar();
}

// Small helpers for the date tests: a date or a time from its fields, and readable failure output.
#pragma once

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"

#include <QString>
#include <ostream>

// Builds dates and times from plain fields for use in test tables, and tells GoogleTest how to
// print them. The date starts as an exact one after Christ unless the last two arguments say
// otherwise.
inline ClsDatum datum(int dag, int maand, int jaar, eDatumKwalificatie k = eDatumKwalificatie::Exact,
                      bool bc = false) {
    ClsDatum d = ClsDatum::vanDagMaandJaar(dag, maand, jaar);
    d.zetKwalificatie(k);
    d.zetVoorChristus(bc);
    return d;
}

inline ClsDatum bc(int dag, int maand, int jaar, eDatumKwalificatie k = eDatumKwalificatie::Exact) {
    return datum(dag, maand, jaar, k, true);
}

inline ClsTijd tijd(int uren, int minuten, int seconden, int honderdsten) {
    ClsTijd t;
    t.zetUren(uren);
    t.zetMinuten(minuten);
    t.zetSeconden(seconden);
    t.zetHonderdsten(honderdsten);
    return t;
}

// Plain ints, so a marker fits the same parameter as a real number: datum(G, 5, 2020) is a month
// without a day.
constexpr int G = ClsDatum::GeenDag;
constexpr int OD = ClsDatum::OnbekendeDag;
constexpr int GM = ClsDatum::GeenMaand;
constexpr int OM = ClsDatum::OnbekendeMaand;
constexpr int OJ = ClsDatum::OnbekendJaar;
constexpr int GJ = ClsDatum::GeenJaar;
using K = eDatumKwalificatie;

// Shows the fields beside the raw value, so two dates that differ in one bit can be told apart.
// The stream goes back to decimal at the end, or later numbers would print as hexadecimal.
inline void PrintTo(const ClsDatum &d, std::ostream *os) {
    *os << "{dag " << d.dag() << ", maand " << d.maand() << ", jaar " << d.jaar() << ", kwal "
        << int(d.kwalificatie()) << (d.voorChristus() ? ", vC" : "") << " = 0x" << std::hex << d.waarde()
        << std::dec << "}";
}

// GoogleTest finds PrintTo through the namespace of the argument, so this one must stand where
// QString does, also when Qt is built inside a namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

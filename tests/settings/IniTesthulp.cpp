/*
 * Reads and writes test files as raw bytes and handles INI text line by line. The text functions
 * share one splitter, so they number lines alike, section headers and blank lines included. Those
 * that replace values join the lines again as UTF-8 with CRLF endings.
 */
#include "IniTesthulp.h"

#include <QFile>

namespace {
QStringList regelsVan(const QByteArray &ini) {
    QStringList uit = QString::fromUtf8(ini).split("\r\n");
    // A closing CRLF yields one extra empty string; only that one is dropped, so a blank last line
    // stays.
    if (!uit.isEmpty() && uit.last().isEmpty())
        uit.removeLast();
    return uit;
}
} // namespace

QByteArray nsIniTest::inhoud(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void nsIniTest::zet(const QString &pad, const QByteArray &bytes) {
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QStringList nsIniTest::secties(const QByteArray &ini) {
    QStringList uit;
    for (const QString &r : regelsVan(ini))
        if (r.startsWith('['))
            uit << r.mid(1, r.size() - 2);
    return uit;
}

QStringList nsIniTest::regels(const QByteArray &ini, const QString &sectie) {
    QStringList uit;
    bool binnen = false;
    for (const QString &r : regelsVan(ini)) {
        if (r.startsWith('['))
            binnen = r == '[' + sectie + ']';
        else if (binnen)
            uit << r;
    }
    return uit;
}

QByteArray nsIniTest::metWaarden(const QByteArray &ini, const QString &waarde) {
    QString uit;
    int nr = 0;
    for (const QString &r : regelsVan(ini)) {
        const qsizetype is = r.indexOf('=');
        // In `[S]`, `Los=1`, `G0=1` the header is number 0, so the values become 1001 and 1002.
        uit +=
            (is < 0 ? r : r.left(is + 1) + (waarde.isNull() ? QString::number(1000 + nr) : waarde)) + "\r\n";
        ++nr;
    }
    return uit.toUtf8();
}

QByteArray nsIniTest::metBit(const QByteArray &ini, int bit) {
    QString uit;
    int nr = 0;
    for (const QString &r : regelsVan(ini)) {
        const qsizetype is = r.indexOf('=');
        // Number 5 is binary 101: its value is 1, 0, 1 for bits 0, 1, 2.
        uit += (is < 0 ? r : r.left(is + 1) + QString::number((nr >> bit) & 1)) + "\r\n";
        ++nr;
    }
    return uit.toUtf8();
}

QStringList nsIniTest::verschillen(const QByteArray &gelezen, const QByteArray &geschreven) {
    const QStringList a = regelsVan(gelezen), b = regelsVan(geschreven);
    QStringList uit;
    QString sectie;
    // Lines are paired by position, so one inserted line can make all later ones differ; past the
    // shorter list value() gives an empty string.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i), y = b.value(i);
        if (x.startsWith('['))
            sectie = x;
        // `K=-1` written back as `K=1` passes, but `K=0` turned into `K=1` is reported.
        const bool waarheid =
            y.endsWith("=1") && x.left(x.indexOf('=')) == y.left(y.indexOf('=')) && !x.endsWith("=0");
        if (x != y && !waarheid)
            uit << sectie + " " + x + "  ->  " + y;
    }
    return uit;
}

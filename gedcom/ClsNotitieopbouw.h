// A note's text while lines are added to it one by one, kept as a stored note would be after each
// line. Asking whether it holds some lines indexes the lines not yet indexed; lines added after the
// last question cost nothing until the next one.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class ClsNotitieopbouw {
public:
    explicit ClsNotitieopbouw(QString tekst = {});

    // The prefix and the part as a new line (after CR LF when the text is not empty); then spaces
    // and control characters come off both ends of the whole, as when it is stored. True when the
    // text changed.
    bool voegToe(QStringView prefix, QStringView deel);
    const QString &tekst() const { return m_tekst; }
    // The text holds the lines whole: they begin at a line start and end at a line end
    // (nsGedcomNotitieregels::heeftRegels).
    bool heeftRegels(QStringView regels) const;

private:
    void indexeer() const;
    void neemOp(quint32 hash, quint32 begin) const;

    QString m_tekst;
    // Each line's hash and where it begins plus one (0: a free place), in an open table of a power
    // of two places, at most half of them taken: one small block, no allocation per line. A stored
    // text's length fits 32 bits.
    struct Plaats {
        quint32 hash = 0;
        quint32 beginPlusEen = 0;
    };
    mutable std::vector<Plaats> m_plaatsen;
    mutable size_t m_bezet = 0;
    mutable qsizetype m_geindexeerdTot = 0; // the lines that begin before it are in the table
};

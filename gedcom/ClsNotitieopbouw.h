// A note's text while lines are added to it one by one, kept as a stored note would be after each
// line. Asking whether it holds some lines indexes its lines once; the index then grows with them.
#pragma once

#include <QString>
#include <QStringView>

#include <unordered_map>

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
    void indexeer(qsizetype vanaf) const;

    QString m_tekst;
    mutable bool m_geindexeerd = false;
    mutable std::unordered_multimap<size_t, qsizetype> m_regels; // each line's hash: where it begins
};

// The media files a command leaves out because they lie outside the media folder: each logged with
// its path, and their count in the command's end message.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class ClsWeggelatenMateriaal {
public:
    // `opdracht` begins the log lines ("Veiligheidskopie").
    explicit ClsWeggelatenMateriaal(QString opdracht) : m_opdracht(std::move(opdracht)) {}

    // A file outside the media folder, by the path the command met it under; a path met again
    // counts once.
    void laatWeg(const QString &pad);
    qint32 aantal() const { return qint32(m_paden.size()); }
    const QStringList &paden() const { return m_paden; }
    // One line per file: "<opdracht>: [FOUT] Materiaal buiten de materiaalmap overgeslagen: <pad>".
    // The command calls it once, at its end, where the log it belongs in is open.
    void log() const;
    // Empty when nothing was left out; else how many and how to bring them in.
    QString melding() const;
    void wis();

private:
    QString m_opdracht;
    QStringList m_paden; // in the order they were met
    QSet<QString> m_gezien;
};

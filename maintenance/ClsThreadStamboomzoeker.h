// The tree finder's search: walks the chosen folders for family-tree files, backup archives and the
// program's own files, and hands each one it recognises over as a row of six texts.
#pragma once

#include "platform/TThread.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QTemporaryDir;

// One found file. `pad` is the full path of what was found (for a tree inside a backup: the
// archive), so that opening and deleting never work from the shown texts.
struct ClsStamboomzoekerRij {
    QString naam;
    QString soort;
    QString versie;
    QString aantalPersonen;
    QString datum;
    QString map;
    QString pad;
    // For a file whose name is no valid text (nsOnleesbareNaam): its path as bytes; `pad` and
    // `naam` then hold the name as Qt decodes it, which does not reach the file.
    QByteArray padBytes;
    // The file at `pad` as the search saw it: a deletion refuses it once it changed.
    qint64 grootte = -1;
    QDateTime gewijzigd;
};

// The options as they stood when "Zoek" was pressed: the thread never reads the window.
struct ClsStamboomzoekerKeuzes {
    bool standaardlocatie = true;
    bool stambomen = true;
    bool veiligheidskopieen = true;
    bool programmas = true;
    // The roots of the ticked volumes, in the order in which they are searched.
    QStringList mappen;
    // A folder of this search's own into which a backup's tree is unpacked; empty: archives are
    // listed as files.
    QString inspectiemap;
};

// Created suspended. The four calls run on the main thread (synchronised); each may be empty.
// Nothing is changed but the inspection folder's contents. The final calls always run, also after
// a stop and after a file that could not be read.
class ClsThreadStamboomzoeker : public TThread {
public:
    explicit ClsThreadStamboomzoeker(ClsStamboomzoekerKeuzes keuzes);
    ~ClsThreadStamboomzoeker() override;


    // "412" gives "4.1.2": a dot after every digit but the last character; dots in the text go.
    static QString versieMetPunten(const QString &tekst);

    std::function<void(const QString &tekst)> toonStatustekst;     // panel 0
    std::function<void(const QString &tekst)> toonVoortgangstekst; // panel 2
    std::function<void(const ClsStamboomzoekerRij &rij)> voegResultaatToe;
    std::function<void()> zoekenKlaar;

    qint32 aantalGevonden() const { return m_aantal.load(); }

protected:
    void Execute() override;

private:
    void zoekInMap(const QString &map, const QString &getoondeMap, bool inBackup, quint64 apparaat);
    void zoekProgrammabestanden(const QString &map, const QStringList &bestanden);
    void bekijkProgrammabestand(const QString &naam, const QString &map);
    void zoekStambomen(const QString &map, const QString &getoondeMap, const QStringList &bestanden, bool inBackup);
    void zoekOnleesbareStambomen(const QString &map, const QString &getoondeMap, const QList<QByteArray> &namen,
                                 bool inBackup);
    void bekijkStamboom(const QString &naam, const QString &map, const QString &getoondeMap, bool inBackup);
    void zoekVeiligheidskopieen(const QString &map, const QString &getoondeMap, const QStringList &bestanden);
    void bekijkVeiligheidskopie(const QString &naam, const QString &map, const QString &getoondeMap);
    // Each found file, one at a time: an unreadable one is logged and passed over.
    template <typename F> void veilig(const QString &pad, F &&bekijk);
    void stuur(ClsStamboomzoekerRij rij);
    void status(const QString &tekst);
    void voortgang(const QString &tekst);

    ClsStamboomzoekerKeuzes m_keuzes;
    // A file whose name is no valid text is read through a link of a valid name in a folder of
    // this search's own; its row then gets the real path back.
    struct Plaatsvervanger {
        QString link;
        QString getoondPad;
        QByteArray padBytes;
    };
    std::unique_ptr<QTemporaryDir> m_plaatsvervangermap;
    Plaatsvervanger m_plaatsvervanger;
    std::atomic<qint32> m_aantal{0};
};

// The files of the media folder that no media record stores: the walk, the order, cells and search.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class ClsDatabase;

// Paths are relative to the media folder, with '/' as delimiter, in the case the disk has them.
class ClsNietGekoppeldeBestanden {
public:
    enum eKolom : qint32 { Pad = 0, Naam, Type, Grootte, aantalKolommen };

    // `sorteerKolommen` is the list's sort list (column id + 1, the first 0 ends it; four entries).
    explicit ClsNietGekoppeldeBestanden(const qint32 *sorteerKolommen) : m_sortering(sorteerKolommen) {}

    // Walks the media folder of the open tree and every subfolder below it (hidden files included;
    // folder links are not followed, so a link loop ends) and keeps each regular file whose
    // lower-cased path matches no stored path, then sorts. A media folder shorter than 3 characters,
    // missing or unreadable gives nothing.
    void leesIn(const ClsDatabase &db);
    // The cleaned, lower-cased stored path of every media record with a path.
    static QSet<QString> gekoppeldePaden(const ClsDatabase &db);
    // Sorts `bestanden` by the sort list; each file's keys (and size) are read once.
    void sorteer();
    // Whether a comes before b by the sort list (sizes read now).
    bool komtEerder(const QString &a, const QString &b) const;

    // The cell of the file for the column id: folder with its delimiter, name, lower-case
    // extension with its dot, size in KiB (read now; 0 when missing).
    static QString celTekst(const QString &bestand, qint32 kolom);
    static qint64 grootteInKB(const QString &bestand);
    // Translated titles ("Grootte" with " (kB)" when asked) and the header: bold with its place
    // in the sort list for a sort column.
    static QString titel(qint32 kolom, bool metEenheid);
    QString kopTekst(qint32 kolom) const;

    // The quick search over the edits' columns and texts (in edit order): the index of the file
    // to select; 0 with no files. A text in the size edit that is no whole number shows "Alleen
    // cijfers zijn toegestaan." and leaves the edit out.
    struct Invoer {
        qint32 kolom = 0;
        QString tekst;
    };
    qint32 zoekRij(const QList<Invoer> &invoer) const;

    QStringList bestanden;
    QStringList submappen;

private:
    void doorzoekMap(const QString &map, const QString &wortel, const QSet<QString> &gekoppeld);
    const qint32 *m_sortering;
};

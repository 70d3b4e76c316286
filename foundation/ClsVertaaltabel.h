// The program-wide translation table: Dutch texts paired with their translation, both ways.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One table for the whole program, empty at start, so that every lookup gives its Dutch text until
// the first load. Lookups come from any thread; only the main thread loads. A load builds a new
// table aside and puts it in place at once, so a lookup sees either the old table or the new one.
class ClsVertaaltabel {
public:
    struct Paar {
        QString bron;      // the Dutch text
        QString vertaling; // its translation; may be empty
    };

    // The text to show: with vertalen off the text itself; otherwise the stored translation of a
    // known source text (empty when that translation is empty), else the text itself.
    static QString vertaal(const QString &tekst, bool vertalen);
    // The source text of a translated text, else the text itself.
    static QString vertaalTerug(const QString &tekst);

    // Translates the texts of a window or control and everything in it through the installed walk
    // (ClsVertaalWandeling); vertaalVensterTerug gives them their Dutch texts back.
    static void vertaalComponent(QObject *component);
    static void vertaalVensterTerug(QObject *component);

    // Reloads the table from the program's file and the user's file, read as one (the user's lines
    // after the program's; a missing file adds nothing). False after a reported failure, with the
    // table left empty. A header number that is not an integer raises EKwendelFout.
    static bool laad(const QString &programmabestand, const QString &gebruikersbestand);
    // Empties the lines and the pairs; the language number stays.
    static void leeg();
    // Empties them with the language number of Dutch (0), as before any load: for a language
    // whose files are gone.
    static void zetNederlands();

    // The language number of the header line "_LANG(n)"; 0 without one.
    static qint32 taalnummer();
    // Changes with every load, so that a window walk can tell a new language from a repeat.
    static int taalversie();
    // The lines of the loaded files, without the header line.
    static QStringList regels();

    // Reads the header from the first line: true (and the number set) when the line has the form
    // "_LANG(n)". Raises EKwendelFout when n is not an integer.
    static bool leesKop(const QString &eersteRegel, qint32 &taalnummer);
    // Reads one line: false for a malformed pair line; a pair line adds its pair to paren;
    // comments (":." in front) and blank lines are accepted and add nothing.
    static bool leesRegel(const QString &regel, QList<Paar> &paren);
};

// vertaal(tekst, true) as a text of its own.
QString vertaalAlsString(const QString &tekst);

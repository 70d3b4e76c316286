// The GEDCOM writer's context: its output, its character set, the line writer and the dates.
#pragma once

#include "database/ClsPersoon.h"
#include "dates/ClsDatum.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <vector>

class IVoortgang;

class ClsGedcomExport {
public:
    // The output must be open for writing; the character set is read from the settings once here
    // (0 ASCII, 1 ANSEL, 2 ANSI, 3 UTF-8 with mark, 4 UTF-8, 5 UTF-16 BE, 6 UTF-16 LE).
    explicit ClsGedcomExport(QIODevice *uitvoer = nullptr);
    ~ClsGedcomExport();
    ClsGedcomExport(const ClsGedcomExport &) = delete;
    ClsGedcomExport &operator=(const ClsGedcomExport &) = delete;

    void zetKarakterset(qint32 code) { m_karakterset = code; }
    qint32 karakterset() const { return m_karakterset; }
    void zetPriveTags(bool aan) { m_priveTags = aan; }

    // One logical line, broken into physical lines with CONT at its line breaks and CONC where it
    // is too long; every physical line, CR LF included, stays within 255 units.
    void schrijfRegel(qint32 niveau, QStringView regel);
    // As schrijfRegel; with verdubbel, every "@" becomes "@@" first.
    void schrijfWaarde(qint32 niveau, const QString &regel, bool verdubbel);
    // One part of a physical line, without terminator, in the chosen character set.
    void schrijfTekst(QStringView tekst);
    // The byte-order mark of the character set (nothing for most of them).
    void schrijfBom();
    // The cut position (counted from 1) for an over-long text: the part written is the units
    // before it, searched from limiet down to ondergrens: first a cut between two non-blank units
    // that splits no surrogate pair and no doubled "@@", then one before any non-blank unit.
    static qsizetype zoekSplitspositie(QStringView tekst, qsizetype limiet, qsizetype ondergrens = 2);

    // The date text; the strict form fails for dates that standard GEDCOM cannot hold.
    static bool datumAlsTekst(ClsDatum datum, bool strikt, QString &tekst);
    // The DATE line (and with private tags the _DATE line) of one date; nothing for no date.
    void schrijfDatum(qint32 niveau, ClsDatum datum);
    // The line of a date range; nothing when both are empty.
    void schrijfPeriode(qint32 niveau, ClsDatum begin, ClsDatum eind);
    static QString maandAlsTekst(int maand, int dag);

    // Writes the file at pad (completed to .ged): asks before replacing (voorkeuze as
    // vraagStandaardNee takes it), writes a temporary sibling that replaces the file only when
    // whole, and reports every problem itself; an old file stays when writing fails.
    void exporteer(const QString &pad, qint32 voorkeuze);
    // The path with ".ged" appended unless its extension is .GED in any case.
    static QString voltooidPad(const QString &pad);
    // The folder media files are copied into: beside the file, named after it as entered.
    static QString materiaalmapVoor(const QString &pad);
    void schrijfHeader();
    void schrijfInzender();

    QString materiaalmap;

    // --- What the export dialog hands the writer.
    // The persons to export; the driver sorts them by id before it writes them.
    std::vector<ClsPersoon> personen;
    // How "[* ... *]" sections of stored texts are written: 0 left out, 1 without the marks, 2 with
    // them (from ExportSecretText and ExportSecretTextWithoutMarks when made).
    qint32 beveiligdeTekstModus = 0;
    // The progress of the export (the dialog's bar); none in tests.
    IVoortgang *voortgang = nullptr;

    // Hands the buffered bytes to the output; false when the output refused them.
    bool leegBuffer();
    bool fout() const { return m_fout; }

private:
    void schrijfBytes(const QByteArray &bytes);
    void schrijfEinde();

    QIODevice *m_uitvoer;
    QByteArray m_buffer;
    qint32 m_karakterset = 3;
    bool m_priveTags = true;
    bool m_fout = false;
};

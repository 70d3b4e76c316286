// The GEDCOM writer's context: its output, its character set, the line writer and the dates.
#pragma once

#include "GedcomFamilie.h"
#include "nsGedcomNotitieregels.h"

#include "database/ActieveDatabase.h"
#include "database/ClsWeggelatenMateriaal.h"
#include "database/ClsPersoon.h"
#include "dates/ClsDatum.h"
#include "storage/ClsKoppelingRecord.h"
#include "storage/Joinrecords.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

class ClsBestandMetTekstrecords;
class ClsDatabase;
class IVoortgang;
struct ClsMateriaalHoofdvenster;
struct ClsRelatieRecord;
struct ClsFeitRecord;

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
    // is too long; every physical line, CR LF included, stays within 255 units. A line without a
    // value ends at its tag (no trailing blank).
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
    // vraagStandaardNee takes it), writes a temporary sibling that replaces the file in one rename
    // only when whole, and reports every problem itself; an old file stays when writing fails.
    void exporteer(const QString &pad, qint32 voorkeuze);
    // The path with ".ged" appended unless its extension is .GED in any case.
    static QString voltooidPad(const QString &pad);
    // The folder media files are copied into: beside the file, named after it as entered.
    static QString materiaalmapVoor(const QString &pad);
    void schrijfHeader();
    void schrijfInzender();
    // The INDI records of `personen` (sorted by id first), then the FAM, SOUR and NOTE records they
    // point to; the progress moves once per person, source and note.
    void schrijfRecords();

    QString materiaalmap;

    // --- The records (the person writer, the family, source, note and media writers).
    // The owner kind of a person's facts and media links.
    static constexpr qint32 eigenaarPersoon = qint32(eObjectsoort::Persoon);
    // The persons to export; sorted by id before the first is written (by the driver, or at the
    // first look-up when a caller writes persons itself).
    std::vector<ClsPersoon> personen;
    // How "[* ... *]" sections of stored texts are written: 0 left out, 1 without the marks, 2 with
    // them (from ExportSecretText and ExportSecretTextWithoutMarks when made).
    qint32 beveiligdeTekstModus = 0;
    // What the persons point to, collected while they are written and emptied by their writers.
    std::set<quint32> bronnen;
    std::map<quint32, GedcomFamilie> families;
    std::map<quint32, QString> notities;
    // The media that events point to as OBJE records (5.5.1): media id to its path and title ids.
    std::map<quint32, std::pair<quint32, quint32>> materiaalrecords;
    // The progress of the export (the dialog's bar); none in tests.
    IVoortgang *voortgang = nullptr;

    // The INDI record of the person, nothing when it may not be published; collects the families,
    // sources and notes it points to.
    void schrijfPersoon(ClsPersoon persoon);
    void schrijfFamilies();
    // The FAM record without its CHIL lines; false (nothing written) when both ids are 0.
    bool schrijfFamilie(quint32 manId, quint32 vrouwId, quint32 relatieId, qint32 zekerheid);
    void schrijfBronnen();
    void schrijfNotities();
    // The OBJE records that the events pointed to, then empties the collection.
    void schrijfMateriaalrecords();
    // One OBJE structure at level 1 for a media row of a person.
    void schrijfMateriaal(const ClsMateriaalHoofdvenster &rij);
    // The OBJE lines of the owner's media of one event or fact.
    void schrijfGebeurtenisMateriaal(quint32 eigenaarId, qint32 eigenaarSoort, qint32 gebeurtenis,
                                     quint32 gebeurtenisId);
    // The same for an event of a couple: a picture both partners hold once, one that only one of
    // them holds with a _PARTNER line naming that one.
    void schrijfGezinsmateriaal(quint32 manId, quint32 vrouwId, qint32 gebeurtenis, quint32 relatieId);
    bool heeftOndertrouw(const ClsRelatieRecord &r) const;
    bool heeftRelatiegebeurtenis(const ClsRelatieRecord &r) const;
    bool heeftKerkelijkHuwelijk(const ClsRelatieRecord &r) const;
    bool heeftScheiding(const ClsRelatieRecord &r) const;
    // With ImageCopy: the media file into `materiaalmap` when the media rule finds it inside the
    // tree's media folder; one outside is left out, logged and told at the export's end.
    void kopieerMateriaal(const QString &opgeslagen);

    // Hands the buffered bytes to the output; false when the output refused them.
    bool leegBuffer();
    bool fout() const { return m_fout; }

private:
    // The media files the copy left out in this export.
    ClsWeggelatenMateriaal m_weggelaten{QStringLiteral("GEDCOM-export")};
    void schrijfBytes(const QByteArray &bytes);
    void schrijfUtf8(QStringView tekst);
    // The characters ANSEL could not hold that were reported already.
    std::set<char32_t> m_anselGemeld;
    void schrijfEinde();

    // The text of the id through the protected-text mode and the path macros; empty for none.
    QString tekst(const ClsBestandMetTekstrecords &tabel, quint32 id) const;
    void schrijfSorteerAls(qint32 niveau, const QString &tag, const ClsBestandMetTekstrecords &tabel,
                           quint32 id);
    // "2 PLAC" with its sort-as line, when the place is present.
    void schrijfPlaats(quint32 plaatsId);
    void schrijfBronverwijzing(quint32 bronId);
    // After an event's own source (when that is written): the further sources that the event's
    // citation lines in its note name, at level 2. The note must stand before them, so that a
    // reader meets those lines before the citations that repeat them.
    void schrijfVerdereBronnen(quint32 notitieId, QStringView gebeurtenis, quint32 eigenBron);
    // The citation lines of the note that the event writes as its further sources: each source once,
    // its own source not again; none without its own source. Kept for the note last asked for, as
    // an owner asks for the same ones when it decides on its pointer and when it writes them.
    const std::vector<nsGedcomNotitieregels::Bronregel> &verdereBronregels(quint32 notitieId, QStringView gebeurtenis,
                                                                           quint32 eigenBron) const;
    // The note's text (as `tekst`), kept for the note last asked for.
    const QString &notitietekst(quint32 notitieId) const;
    // The date, place and source lines of an event at level 2.
    void schrijfDatumPlaatsBron(ClsDatum datum, quint32 plaatsId, quint32 bronId);
    // An event of the same owner whose further sources follow its note pointer: the label of its
    // citation lines and its own source.
    struct Latere {
        QStringView gebeurtenis;
        quint32 eigenBron = 0;
        bool plaats = false; // it writes its place from the note's line (a registration)
    };
    // A registration of the birth or death record, written when it holds a date, a source or (with
    // its note written before it) a place: its place is the note's line, which then leaves the note.
    void schrijfAangifte(const char16_t *type, ClsDatum datum, quint32 bron, quint32 notitieId,
                         QStringView gebeurtenis, bool notitieVolgt, qint32 gebeurtenisCode, quint32 persoonId);
    using Regels = std::vector<std::pair<qsizetype, qsizetype>>;
    // Whether the note keeps any text once the owner wrote its lines `eigen` (a fact's value) and the
    // events `latere` their further sources: the text its NOTE record would hold for this owner.
    bool heeftNotitietekst(quint32 notitieId, std::span<const Latere> latere, const Regels &eigen = {}) const {
        return !blijvendeNotitie(notitieId, latere, eigen).isEmpty();
    }
    // The same, with the note's whole text when it keeps any (empty otherwise).
    QString blijvendeNotitie(quint32 notitieId, std::span<const Latere> latere, const Regels &eigen) const;
    // The note pointer, only when heeftNotitietekst; the note becomes the one whose citation lines
    // the next further sources of the same owner leave out, and it leaves out `eigen` too.
    void schrijfNotitieverwijzing(qint32 niveau, quint32 notitieId, std::span<const Latere> latere = {},
                                  const Regels &eigen = {});
    // The note's text as its NOTE record holds it: without the lines its owners wrote as SOUR.
    QString geschrevenNotitie(quint32 id, const QString &waarde) const;
    void schrijfEigenGebeurtenisMateriaal(quint32 persoonId, qint32 gebeurtenis, quint32 gebeurtenisId);
    // The media rows of one event of the owner that the settings let out (with a path).
    std::vector<ClsMateriaalHoofdvenster> gebeurtenisMateriaal(quint32 eigenaarId, qint32 eigenaarSoort,
                                                               qint32 gebeurtenis, quint32 gebeurtenisId);
    // One picture of an event: "2 OBJE @On@" to its record in 5.5.1, the inline link in 5.5 (whose
    // records hold no file); partner names the one partner that holds it, 0 for none.
    void schrijfGebeurtenisObje(const ClsMateriaalHoofdvenster &rij, quint32 partner);
    // The steps of the INDI record, in file order.
    void schrijfNaam(const ClsPersoonRecord &r);
    void schrijfGeboorteEnDoop(const ClsPersoon &p);
    void schrijfOverlijdenEnLijkbezorging(const ClsPersoon &p);
    // The death note of a person not marked deceased: a NOTE of the person, marked as the death note
    // for the program's own reader, so that a peer keeps it without reading a death into it.
    void schrijfLosseOverlijdensnotitie(const ClsPersoonRecord &r, std::span<const Latere> latere);
    void schrijfFeiten(const ClsPersoonRecord &r);
    // A fact of the person, or (gezin) an event of a category the couple shares, under its FAM
    // without media.
    void schrijfFeit(const ClsFeitRecord &f, quint32 persoonId, bool gezin = false);
    // The head lines of a fact; `eigen` gets the note's lines that they carry instead of the note.
    void schrijfFeitkop(const ClsFeitRecord &f, bool gezin, Regels &eigen);
    // The facts of the person that it shares with a partner written after it (events of a category
    // with equal content and no media): they go to the couple's FAM, and the partner's twins are
    // left out of its INDI record. Returns the person's facts that stay.
    std::vector<ClsFeitRecord> zonderGezinsfeiten(quint32 persoonId, std::vector<ClsFeitRecord> feiten);
    void schrijfPersoonMateriaal(const ClsPersoonRecord &r);
    void schrijfVlaggen(const ClsPersoonRecord &r);
    void schrijfGetuigen(const ClsPersoonRecord &r);
    void schrijfGezinnen(const ClsPersoonRecord &r);
    // The family a child stands in through the parent's link: a child of the same kind of both
    // partners of a relation (adopted, foster ...) in that couple's, else the link's own.
    quint32 gezinVanKind(quint32 ouder, quint32 kind, const ClsKoppelingRecord &link);
    // The relations that name the person as their only partner, found once for the whole tree.
    const std::vector<quint32> &eenzijdigeRelaties(quint32 persoon);
    void schrijfAanmaakEnWijziging(const ClsPersoonRecord &r);
    // Whether the person with the id is among `personen` and may be published (decided once each).
    bool inExport(quint32 id);
    // The same: -1 when not among `personen`, else 0 or 1.
    qint8 publicatie(quint32 id);
    // `personen` in ascending id, the binary searches' order, with no decision made yet.
    void sorteerPersonen();
    // The first picture the owner's OBJE lines keep with ImageOne on; false when none.
    bool kiesEnkelMateriaal(const std::vector<ClsMateriaalHoofdvenster> &rijen, quint32 &materiaalId) const;
    void stapVoortgang();
    static ClsDatabase &db() { return *actieveDatabase.load(); }

    // Per note pointer written, in order: the citation lines its owner wrote as SOUR (their
    // ranges in the note's text), and the note of the owner being written (0 for none).
    std::map<quint32, std::vector<Regels>> m_weglatingen;
    // The facts of persons still to come that their couple's FAM writes.
    std::set<quint32> m_gezinsfeiten;
    // The note last asked for: its text and the further sources of its events.
    struct ClsVerdereBronnen {
        QStringView gebeurtenis;
        quint32 eigenBron;
        std::vector<nsGedcomNotitieregels::Bronregel> regels;
    };
    mutable quint32 m_bekendeNotitie = 0;
    mutable QString m_bekendeTekst;
    mutable std::deque<ClsVerdereBronnen> m_bekendeBronnen;
    quint32 m_huidigeNotitie = 0;
    std::vector<qint8> m_publiceerbaar; // per position in `personen`: -1 not decided yet
    std::optional<std::map<quint32, std::vector<quint32>>> m_eenzijdig; // person to relation ids
    qint32 m_positie = 0;

    QIODevice *m_uitvoer;
    QByteArray m_buffer;
    qint32 m_karakterset = 3;
    bool m_priveTags = true;
    bool m_fout = false;
};

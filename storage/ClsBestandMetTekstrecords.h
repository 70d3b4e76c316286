// A text table: every distinct text of one kind stored once under a 32-bit id, all of it in memory.
#pragma once

#include "storage/ClsBestandbasis.h"
#include "storage/ClsExacteTekstindex.h"
#include "storage/ClsTekstvolgorde.h"

#include "platform/ClsStroom.h"

#include <QByteArray>
#include <QRecursiveMutex>
#include <QString>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

// The whole file is held as one image; an array of record positions ascending by id and the text
// order (positions by the sort keys of their texts, ClsTekstvolgorde) make every look-up a binary
// search. New texts wait beside the text order until it is next read, so that a run of stores
// takes them in together. The keys are made again when the program-wide order switch has changed since. Every change goes at once to the
// file (direct mode) or to the memory stream that holds it (memory mode, written by bewaar), and
// to the image. The text order is the foundation's natural comparison, with case ignored unless
// the table is case-sensitive; texts equal under it are the same text.
//
// Worker threads read a table while the main thread changes it: every operation holds the table's
// recursive lock. While the read-only mode is on, only the permitted thread may change it; other
// threads get the refusal result and nothing changes. After a failed write the table is loaded
// again from its file (or its memory stream), so that image and file never disagree and no id is
// given twice. Destroyed as its own class, never through a base pointer.
class ClsBestandMetTekstrecords final : public ClsBestandbasis {
public:
    ClsBestandMetTekstrecords(const QString &alias, qint32 bestandsnummer, qint32 modus);
    ~ClsBestandMetTekstrecords();

    bool maakBestandAan() override;
    // The image size in bytes; the disk is not consulted.
    quint32 bestandsgrootte() override;
    // Frees the stream (a memory stream goes unsaved) and the image; the file becomes read-only.
    void sluit() override;
    // Memory mode: writes the memory stream through a sibling copy swapped in; direct mode: nothing.
    void bewaar() override;
    // Saves, switches, closes and loads again; refused as a whole for a thread the read-only mode stops.
    void zetModus(qint32 modus) override;
    void zetModusNaBewaren(qint32 modus) override;
    // Recovers from sibling copies, creates a missing file empty, opens and loads it.
    void initialiseer(const QString &bestandsnaam) override;

    // Makes the stream fit for reading (0) or writing (1); in memory mode the memory stream serves both.
    void openStroom(qint16 toegang);

    // (0, text) stores the text and gives its id; (id, null text) deletes the id and gives 0. An
    // empty text, or no text with id 0, gives 0 and changes nothing.
    quint32 bewaarTekstrecord(quint32 id, const QString &tekst, bool dirty);
    // The id of the equal stored text, or the id of the text appended for it (highest id + 1, below
    // the top of the range: nsIdBereik).
    quint32 schrijfTekstrecord(const QString &tekst, bool dirty);
    // Marks the record deleted in place (id 0); always 0.
    quint32 verwijderTekstrecord(quint32 id, bool dirty);
    // Respells the stored text that equals the given one; its id, or 0 when none equals it.
    quint32 wijzigTekstrecord(const QString &tekst, bool dirty);

    // A copy of the text of the id (of its sort-as text when asked and that exists); a null text
    // for id 0 or an unknown id. The length receives the id's own record text length in bytes.
    QString geefTekst(quint32 id, quint32 *lengte = nullptr, bool volgSorteerAls = false) const;
    // For each id (first) a number (second) that orders as the id's text does in the text order:
    // equal numbers for equivalent texts, the empty text for id 0 or an unknown id. With sort-as,
    // of the sort-as text where one is set. Valid while the table is not changed. A sort compares
    // these numbers where it would compare the texts under the table's own comparison.
    void sorteerrangen(std::vector<std::pair<quint32, quint64>> &idsEnRangen, bool volgSorteerAls) const;
    struct Zoekresultaat {
        bool gevonden = false;
        quint32 positie = 0; // of the first equal text in the text order, else where it would go
        quint32 id = 0;
    };
    Zoekresultaat zoekTekst(const QString &tekst) const;
    // The id of the first text that does not sort before the typed one, else of the last text; 0
    // for an empty table or typed text. The caller decides whether it really begins so.
    quint32 zoekAanvulling(const QString &getypt) const;
    // Sets the sort-as reference (0 removes it); true when done or when the ids are equal.
    bool zetSorteerAls(quint32 id, quint32 sorteerAlsId, bool dirty);
    // The sort-as reference of the id; 0 for none or an unknown id.
    quint32 geefSorteerAls(quint32 id) const;
    // 1 case-sensitive, else case ignored: rewrites the first record's magic word and loads the
    // table again. An empty table is only closed.
    void zetHoofdlettergevoelig(qint32 gevoeligheid);
    // Makes the table ignore case; true with "first en second" for the first two neighbouring
    // texts that differ only in capitals.
    bool zoekHoofdletterdubbel(QString &paar);

    qint32 hoofdlettergevoelig() const;
    // Records in the image, deleted ones included.
    quint32 aantalRecords() const;
    // The bytes the last load stepped over as damage (no whole record starts there, or a torn
    // rest at the end): 0 for a sound table.
    quint32 beschadigdeBytes() const;
    // Live texts: the length of both orders.
    quint32 aantalTeksten() const;
    // The id at a position of the text order; 0 beyond it.
    quint32 idOpTekstpositie(quint32 positie) const;
    // The live records in file order, each unchanged except that the first carries the table's
    // case sensitivity: the content of the table packed.
    QByteArray gepakteInhoud() const;
    // For a caller that needs several operations as one (the pack).
    QRecursiveMutex &vergrendeling() const { return m_slot; }

    // Set by the database at the open: the highest id of this table that records hold. A new text
    // gets an id above it, so that a table that lost texts never hands out an id that a record still
    // names (the record would show the new text). The top of the range cannot be honoured and is ignored.
    void zetHoogsteVerwezenId(quint32 id);

    // Gives the live text of the id the id a new text would get (below the top of the range, which
    // a new id never reaches), in the file at once: the new id; 0 when the id is not held or refused.
    // The callers move what names the old id. Raises as a new text does when no id is left.
    quint32 hernummerTekstrecord(quint32 id, bool dirty);

    // Set by the database: the edit fields complete typed text from this table while it is 1.
    std::atomic<qint32> automatischAanvullen{0};

private:
    static QStringView alsOpgeslagen(const QString &tekst);
    bool bouwIndex();
    void bouwVolgorde() const;
    void zorgVolgorde() const;
    QByteArray sleutelVan(QStringView tekst) const;
    void laadBeeld();
    void leegBeeld();
    void zorgGeladen();
    void herlaadNaFout();
    [[noreturn]] void faalSchrijven(qint64 oudeGrootte);
    bool schrijfOp(qint64 positie, const void *bytes, qint64 aantal);
    void snijGescheurdeStaartAf();
    void openVoorLezenNaWijziging();
    quint32 voegRecordToe(QStringView tekst, quint32 id, quint32 sorteerAls, const QString &spoor,
                          bool dirty);
    void schrijfKop(quint32 positie, quint32 veld, quint32 waarde, bool dirty);

    quint32 opties() const;
    quint32 idOp(quint32 positie) const;
    quint32 veldOp(quint32 positie, quint32 veld) const;
    QStringView tekstOp(quint32 positie, QString &opslag) const;
    // The first rank of the text order whose text does not sort before the given one, and whether
    // its text is equivalent to it. Its sort key is made only when no stored text has exactly its
    // code units.
    size_t ondergrensTekst(QStringView tekst, bool &gelijk) const;
    // The text of a record position, for the exact-text hash.
    ClsExacteTekstindex::TekstVan tekstVan() const;
    std::vector<quint32>::const_iterator ondergrensId(quint32 id) const;
    // One above the highest live id below the top and the floor of zetHoogsteVerwezenId; raises
    // "Geen vrij tekstnummer meer in" when none is left.
    quint32 nieuwId() const;
    bool zoekId(quint32 id, quint32 &positie) const;
    // Under the lock: the record's position for a change of it, when this thread may change the
    // file and the id is there.
    bool teWijzigen(quint32 id, quint32 &positie);
    // The entry that holds the record position, in the id order and in the text order (its rank).
    std::vector<quint32>::iterator plaatsOpId(quint32 positie);
    size_t plaatsOpTekst(quint32 positie) const;
    // The same for a record whose text is given, with its slot in the exact-text hash if it has
    // one (whose hint is then used, or mended).
    size_t rangVanRecord(quint32 positie, QStringView tekst, ClsExacteTekstindex::Plaats *exact) const;

    qint32 m_hoofdlettergevoelig = 0;
    std::vector<quint32> m_opId;
    mutable ClsTekstvolgorde m_volgorde;
    mutable bool m_volgordeGebouwd = false;   // the order and the exact-text hash stand whole
    mutable bool m_volgordeNatuurlijk = true; // the order switch under which the keys were made
    mutable ClsExacteTekstindex m_exact;
    QByteArray m_sleutel; // the key of the text being stored, its storage kept from one store to the next
    QByteArray m_beeld;
    // The end of the last whole record: bytes beyond it are the torn rest of an interrupted append.
    quint32 m_eindeRecords = 0;
    quint32 m_beschadigd = 0;
    std::unique_ptr<ClsStroom> m_stroom;
    bool m_stroomInGeheugen = false;
    qint16 m_toegang = 0;
    quint32 m_aantalRecords = 0;
    quint32 m_hoogsteVerwezen = 0;
    bool m_geladen = false; // the image holds the file; false until initialised and after sluit
    mutable QRecursiveMutex m_slot;
};

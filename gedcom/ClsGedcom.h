// The GEDCOM reader: a worker thread that checks, parses and imports a whole GEDCOM text into the
// open tree in three passes (character set, structure check, processing).
#pragma once

#include "gedcom/ClsGedcomLine.h"
#include "gedcom/ClsGedcomVerwijzingtabel.h"
#include "gedcom/ClsNotitieopbouw.h"

#include "database/ClsPersoon.h"
#include "platform/TThread.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsMateriaalRecord.h"
#include "storage/Joinrecords.h"
#include "storage/ClsKoppelingRecord.h"
#include "storage/ClsRelatieRecord.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

class ClsDatabase;

// The kind of object a handler builds on: nothing (records, HEAD), the person of an INDI record or
// the relation of a FAM record.
enum class eGedcomDoelsoort : quint8 { Geen, Persoon, Relatie };

struct ClsGedcomDoel {
    eGedcomDoelsoort soort = eGedcomDoelsoort::Geen;
    ClsPersoon *persoon = nullptr;
    ClsRelatieRecord *relatie = nullptr;

    static ClsGedcomDoel geen() { return {}; }
    static ClsGedcomDoel van(ClsPersoon &p) { return {eGedcomDoelsoort::Persoon, &p, nullptr}; }
    static ClsGedcomDoel van(ClsRelatieRecord &r) { return {eGedcomDoelsoort::Relatie, nullptr, &r}; }
};

// What a handler call came to: the line had no handler (the caller acts on its tag code), its
// handler takes another kind of target (the caller treats the line as unsupported), or it ran.
enum class eGedcomAanroep : quint8 { GeenHandler, AnderDoel, Uitgevoerd };

// Created suspended. The owner sets the text (zetParameters) and the options, then starts it, or
// calls Execute directly on its own thread (then without callbacks, or with callbacks that may run
// on that thread). The owner frees the object after the thread has ended; the text stays the
// owner's unless eigenaarTekst is 1 (then it is a pool block that Execute gives back).
class ClsGedcom : public TThread {
public:
    using FnVoortgang = std::function<void(qint32 maximum, qint32 positie)>;
    using FnMelding = std::function<void(const QString &tekst, qint32 soort)>; // soort 0 normal, 1 error
    using FnFase = std::function<void(const QString &tekst)>;

    ClsGedcom(FnVoortgang opVoortgang, FnMelding opMelding, FnFase opFase);
    ~ClsGedcom() override;

    void zetParameters(char16_t *tekst, quint32 lengte, qint32 codering, qint32 eigenaarTekst);
    // Called on the main thread: stops a running import and returns once it has ended, its
    // notifications and termination handler served; afgebroken is set.
    void afbreken();

    // The thread body; public so that a caller may run the import on its own thread.
    void Execute() override;

    // --- The passes (ClsGedcomKarakterset.cpp, ClsGedcomStructuur.cpp, ClsGedcomVerwerking.cpp).
    void verwerkKarakterset();
    QString controleerHeadChar(qint32 code) const;
    // The value of the text's first "1 CHAR " line as written; none when there is no such line.
    static std::optional<QString> verklaardeKarakterset(QStringView tekst);
    static QString coderingAlsTekst(qint32 code);
    void anselNaarAnsi();
    void controleerStructuur();
    // After the structure check: the text keeps only what the stored lines name (their tag words and
    // values or pointers; the rest of a record line of unknown kind), without levels, separators and
    // line ends, and a text this object owns moves to a block of that size.
    void verdichtTekst();
    void verwerkRecords();

    // --- Line parsing (ClsGedcomRegels.cpp).
    bool leesRegel(ClsGedcomLine &regel);
    qint32 leesNiveau();
    bool leesTag(ClsGedcomLine &regel);
    bool leesWaarde(ClsGedcomLine &regel);
    // Makes the line at volgendeRegelIndex current, with its continuation lines joined; false
    // when the lines are exhausted.
    bool volgendeRegel();
    // Splits a DATE value into its two dates (ClsGedcomDatum.cpp).
    static void leesDatum(QStringView waarde, ClsDatum &datum1, ClsDatum &datum2);
    // The same, telling whether a date lost the day the text gave because its month has no such day.
    static void leesDatum(QStringView waarde, ClsDatum &datum1, ClsDatum &datum2, bool *dagBestaatNiet);
    // The two dates of a stored DATE or _DATE line, read from its own value; empty for other lines.
    void datumsVan(const ClsGedcomLine &regel, ClsDatum &datum1, ClsDatum &datum2) const;
    // The number an INDI or FAM record line (by its index among the lines) drew; 0 for other lines.
    quint32 recordnummer(qint32 index, qint32 tagcode) const;
    // "@@" read as one "@", in place of the text's doubled at-signs.
    static void vouwApenstaarten(QString &waarde);

    // The owner kind of a person's facts and media links.
    static constexpr qint32 eigenaarPersoon = qint32(eObjectsoort::Persoon);

    // --- Handlers. Every handler walks the lines deeper than the current one and steps back to the
    // line that ended its walk; it returns the result of its last fetch.
    eGedcomAanroep roepHandlerAan(eGedcomHandler handler, ClsGedcomDoel doel, qint32 extra, bool &resultaat);
    // Fetches while the lines are deeper than the current one, then steps back.
    bool slaOnderdelenOver();
    bool verwerkHead(qint32 extra);
    bool verwerkHeadSour(qint32 extra);
    bool verwerkHeadGedc(qint32 extra);
    bool verwerkSubm(qint32 extra);
    bool verwerkSubn(qint32 extra);
    bool verwerkRepo(qint32 extra);
    bool verwerkIndi(qint32 extra);
    bool verwerkFam(qint32 extra);
    bool verwerkName(ClsPersoon &persoon, qint32 extra);
    bool verwerkFact(ClsPersoon &persoon, qint32 extra);
    bool verwerkBirt(ClsPersoon &persoon, qint32 extra);
    bool verwerkBapm(ClsPersoon &persoon, qint32 extra);
    bool verwerkDeat(ClsPersoon &persoon, qint32 extra);
    bool verwerkBuri(ClsPersoon &persoon, qint32 extra);
    bool verwerkCrem(ClsPersoon &persoon, qint32 extra);
    bool verwerkTbs(ClsPersoon &persoon, qint32 extra);
    bool verwerkVrm(ClsPersoon &persoon, qint32 extra);
    bool verwerkOnb(ClsPersoon &persoon, qint32 extra);
    bool verwerkReso(ClsPersoon &persoon, qint32 extra);
    bool verwerkEven(ClsPersoon &persoon, qint32 extra);
    bool verwerkOccu(ClsPersoon &persoon, qint32 extra);
    bool verwerkReli(ClsPersoon &persoon, qint32 extra);
    bool verwerkResi(ClsPersoon &persoon, qint32 extra);
    bool verwerkProp(ClsPersoon &persoon, qint32 extra);
    bool verwerkEduc(ClsPersoon &persoon, qint32 extra);
    bool verwerkTitl(ClsPersoon &persoon, qint32 extra);
    bool verwerkImmi(ClsPersoon &persoon, qint32 extra);
    bool verwerkEmig(ClsPersoon &persoon, qint32 extra);
    bool verwerkNatu(ClsPersoon &persoon, qint32 extra);
    bool verwerkMent(ClsPersoon &persoon, qint32 extra);
    bool verwerkMarr(ClsRelatieRecord &relatie, qint32 extra);
    bool verwerkMarb(ClsRelatieRecord &relatie, qint32 extra);
    bool verwerkDiv(ClsRelatieRecord &relatie, qint32 extra);
    bool verwerkAsso(ClsPersoon &persoon, qint32 extra);
    bool verwerkFamc(ClsPersoon &persoon, qint32 extra);
    bool verwerkPrivacy(ClsPersoon &persoon, qint32 extra);
    bool verwerkNew(ClsPersoon &persoon, qint32 extra);
    bool verwerkLivProGen(ClsRelatieRecord &relatie, qint32 extra);
    bool verwerkOrdiProGen(ClsRelatieRecord &relatie, qint32 extra);

    // --- Notes being built (ClsGedcomNotitieopbouw.cpp). While the lines of a person, a family or
    // a fact are read, each of its note fields holds a stand-in id, which no stored note has: every
    // line added to that note goes to its text in memory, and the note is stored once, when the
    // walk ends. Stored after every line, a record with many notes and citations would keep a copy
    // of each shorter note, in time and space quadratic in its lines.
    class OpenNotitie {
    public:
        // Opens the note of the field, or joins the one that is open on it already.
        OpenNotitie(ClsGedcom &gedcom, quint32 &veld);
        ~OpenNotitie();
        OpenNotitie(const OpenNotitie &) = delete;
        OpenNotitie &operator=(const OpenNotitie &) = delete;
        // The note stored (when lines were added) and its id in the field: the opener's to call
        // before the record is written; a field that something else has set since keeps that.
        void sluit();

    private:
        ClsGedcom &m_gedcom;
        quint32 &m_veld;
        quint32 m_plaatshouder = 0;
        bool m_eigen = false;
    };
    // The note holds the lines whole (as nsGedcomNotitieregels::heeftRegels), also one being built.
    bool notitieHeeftRegels(quint32 notitie, QStringView regels) const;

    // --- Notes, sources, pointers and unsupported data (ClsGedcomNotities.cpp,
    // ClsGedcomVerwijzingen.cpp, ClsGedcomNietOndersteund.cpp).
    // The note of the current line (inline, or the NOTE record its pointer names): its text, which
    // is stored only as (part of) the note that takes it.
    QString leesNotitie();
    // The source citation of the current SOUR line: its id in "Bron". Of a citation of a source
    // record only the link is kept: its own lines are reported under SOUR. The lines that neither
    // the citation nor the source (at its first reading) takes are never part of the source's
    // text: their texts to keep (with onbekendNaarNotitie) are added to `ongelezen`, for the note
    // of what cites it.
    quint32 leesBron(QStringList &ongelezen);
    // The same with `alleenTekst`: the citation's text there, stored only when it names a source
    // record that a source of the tree holds already (its id is returned then, else 0).
    quint32 leesBron(QStringList &ongelezen, QString *alleenTekst);
    // The current SOUR line (a person's or family's own citation) as a new line of the note, with
    // the texts of its lines that the import keeps after it: the new note id.
    quint32 voegCitatieAanNotitieToe(quint32 notitie);
    // Append the line to the text of the id as a new line: the new id.
    quint32 voegRegelAanNotitieToe(quint32 notitie, const QString &regel, const QString &prefix);
    quint32 voegRegelsAanNotitieToe(quint32 notitie, const QStringList &regels);
    // A line that the writer gives back as a line of its own (a further citation, a
    // registration's place): after the note's own lines (at once to a note not being built).
    quint32 voegRegelAchteraanToe(quint32 notitie, const QString &regel);
    quint32 voegBronToe(quint32 bron, quint32 toegevoegd, const QString &prefix);
    quint32 voegRegelAanStraatToe(quint32 straat, const QString &regel);
    // Follows the current line's pointer to a record of the kind (its negative record code): the
    // entry's cached number, or the result of `lees` run on the record's line (always with
    // `altijdLezen`). An unknown pointer, or one to another kind, reads nothing and gives 0.
    quint32 volgVerwijzing(qint32 soortcode, bool altijdLezen, const std::function<quint32()> &lees);
    // The same walk without a result: `lees` runs on the record's line, the caller's line and
    // position come back after it. False (nothing read, the pointer reported) for an unknown one.
    bool leesRecord(qint32 soortcode, const std::function<void()> &lees);
    // The entry of a record of the kind under the cross-reference; null for any other.
    const ClsGedcomXreference *recordVan(QStringView sleutel, qint32 soortcode);
    // While a record is read through a pointer: the file line of that pointer, which a message
    // about the record's use names; 0 otherwise.
    quint32 verwijzingsregel = 0;
    // The current REPO line's repository record: its NAME, then the texts to keep of its other
    // lines (reported under REPO). Empty for a line without a known record.
    QStringList leesRepository();
    // Reports the current line as unsupported under the parent (once per parent, level and tag) and
    // keeps it in the note when asked: the note id to keep. The tag text, when given, makes the
    // prefix "<tag>::" for parents outside the fixed table.
    quint32 meldNietOndersteund(qint32 ouderCode, quint32 notitie);
    quint32 meldNietOndersteund(qint32 ouderCode, QStringView ouderTag, quint32 notitie);
    // A DATE or _DATE line that gives neither date (reported as an error), or a Julian date after
    // the calendar switch (read as written, reported): its text kept as a line of the note, which
    // names the event (ClsGedcomDatum.cpp). The note id to keep.
    quint32 meldOnleesbareDatum(quint32 notitie, QStringView gebeurtenis = {});
    // The current DATE or _DATE line into an event's one date: a DATE while the date is still
    // empty, a _DATE always. A range or period (which an event cannot hold) becomes the nearest
    // date that is not wrong; that, a Julian date and a text that is no date are reported, and the
    // line's text is kept in the note.
    void leesGebeurtenisdatum(ClsDatum &datum, quint32 &notitie, QStringView gebeurtenis);
    // The line "Datum <event>: <the current line's value>" in the note, once: the new note id.
    quint32 bewaarDatumtekst(quint32 notitie, QStringView gebeurtenis);
    // The current DATE line of an event or fact that holds another date already: kept in the
    // note as above, and logged.
    quint32 bewaarTweedeDatum(quint32 notitie, QStringView gebeurtenis);
    // The current TYPE line's value, which the import reads no kind from, as the line
    // "Soort <event>: <value>" of the note (once), and logged: the new note id.
    quint32 bewaarSoort(quint32 notitie, QStringView gebeurtenis);
    // The current SOUR line as a citation of an event or fact that holds one source: the first
    // becomes its source, each further one (of another source) a line "Bron <event>: <text>" of
    // its note, once, and a log line (ClsGedcomNotities.cpp); a further source is stored in no
    // table, as no record uses it: the line holds it. Linear in the citations only where
    // the note is being built (OpenNotitie), as it is under every person, family and fact.
    void leesGebeurtenisbron(quint32 &bron, quint32 &notitie, QStringView gebeurtenis);
    // The report alone; the text to keep (empty with onbekendNaarNotitie off).
    QString nietOndersteund(qint32 ouderCode, QStringView ouderTag);
    // The text that keeps the current line, for a line reported before or by another message.
    QString bewaartekstNietOndersteund() const;
    // The same with another value in place of the line's own.
    QString bewaartekstNietOndersteund(const QString &waarde) const;
    // The current line and all its deeper lines reported under INDI and kept in the person's note:
    // for lines whose import is not built yet.
    bool nogNietIngelezen(ClsPersoon &persoon);
    // One error line per kind of record that nothing read, with its count.
    void meldOngelezenRecords();
    // A whole number from the current line's value; a value that is none is reported with the
    // conversion's message, kept in the note through the unsupported route, and gives false.
    bool leesGeheelGetal(qint32 &waarde, quint32 &notitie);
    // Fetches the next line when it lies deeper than the level; false (fetching nothing) otherwise.
    bool volgendOnderdeel(quint32 niveau);
    // The same, handing each line that has a handler for the person to it, until a line comes that
    // the caller acts on: its tag code in `code`, 0 for a line whose handler takes a relation.
    bool volgendOnderdeel(quint32 niveau, ClsPersoon &persoon, qint32 &code);
    // A text stored in the table: its id, 0 for an empty text.
    static quint32 bewaar(ClsBestandMetTekstrecords &tabel, const QString &tekst);
    // The text of the id sorts as the given text (stored in the same table); nothing for id 0.
    static void zetSorteerAls(ClsBestandMetTekstrecords &tabel, quint32 id, const QString &als);

    // --- Persons (ClsGedcomPersoon.cpp, ClsGedcomNamen.cpp, ClsGedcomGebeurtenissen.cpp).
    void bewaarAchternaam(ClsPersoon &persoon, const QString &tekst);
    void verwijderTussenvoegsel(ClsPersoon &persoon);
    // A title fact (kind 9) of the person with the name-cased text, as NSFX gives one.
    void voegTitelToe(ClsPersoon &persoon, const QString &titel);
    // The name-cased text when naamOmzetten is on.
    QString naamVorm(const QString &tekst) const;
    // The value of a fact's own line when its kind (a category) keeps no text for it: a line
    // "Waarde: <value>" of its note, and a log line. Nothing when the value is the category.
    void bewaarFeitwaarde(ClsFeitRecord &feit, const QString &waarde, quint32 regelnummer);
    // The frame of BIRT, BAPM, DEAT and BURI (kinds 0-3; CREM and the other disposals are BURI with
    // their own disposal kind): the person's birth or death record read, changed and stored.
    bool verwerkGebeurtenis(ClsPersoon &persoon, qint32 soort, quint8 lijkbezorging);
    bool verwerkGeboorteaangifte(ClsPersoon &persoon, qint32 extra);
    bool verwerkOverlijdensaangifte(ClsPersoon &persoon, qint32 extra);
    // The EVEN lines that are no registration: a fact.
    bool verwerkEvenAlsFeit(ClsPersoon &persoon);
    // The record lines the import read (NOTE, SOUR, OBJE records through their pointers), by line
    // index: a file of many records reads one at every citation.
    std::vector<bool> gelezenRecords;
    bool isGelezen(size_t regel) const { return regel < gelezenRecords.size() && gelezenRecords[regel]; }
    std::set<QString> gemeldeVerwijzingen;

    // --- Families (ClsGedcomFamilie.cpp, ClsGedcomRelatiegebeurtenissen.cpp).
    // The relation form of the current line's value written into the relation: the result code
    // (1 church wedding, 2-6 the other forms, 0 a civil one or any other value). A value that is
    // none of the known words is kept in the relation's note, under the event's name.
    qint32 leesRelatievorm(ClsRelatieRecord &relatie, QStringView gebeurtenis);
    // A civil MARR of the family being read gave no date, place or source.
    bool burgerlijkZonderGegevens = false;
    // The certainties of a child's links with its father and mother, from the current CHIL line's
    // sub-lines (a value that is no whole number is reported and changes nothing).
    void leesKindZekerheid(qint32 &vader, qint32 &moeder, quint32 &notitie);
    // The link and its reverse appended to the family links (an equal link of this family once).
    void voegKoppelingpaarToe(const ClsKoppelingRecord &koppeling, size_t familieBegin);
    // The same walk as for a person, handing lines with a handler for the relation to it.
    bool volgendOnderdeel(quint32 niveau, ClsRelatieRecord &relatie, qint32 &code);
    bool volgendOnderdeel(quint32 niveau, ClsGedcomDoel doel, qint32 &code);
    // The number of the current line's pointer in the cross-reference map; 0 for an unknown one.
    quint32 verwijzingsnummer();
    // A family's sub-line that nothing reads: reported under the handler's tag, kept in the note.
    void meldFamilieregel(ClsRelatieRecord &relatie, qint32 ouderCode, QStringView ouderTag);
    // The date, place (with its sort-as line when `metSorteerAls`) and source line of a relation
    // event, stored into that event's fields (what they cannot hold into the note, under the
    // event's name); false for any other line.
    bool leesGebeurtenisregel(qint32 code, ClsDatum &datum, quint32 &plaats, quint32 &bron, quint32 &notitie,
                              bool metSorteerAls, QStringView gebeurtenis);

    // --- Facts (ClsGedcomFeiten.cpp, ClsGedcomAdres.cpp).
    // What a fact handler reads besides its own tags: the parent of its reports (code, and the tag
    // for a prefix outside the fixed table), the common sub-tags it takes and its PLAC label.
    struct Feitregels {
        qint32 ouderCode;
        const char16_t *ouderTag;
        bool datum;
        bool caus;
        const char *plaatsLabel; // PLAC as a note line with this label; nullptr: not taken
    };
    // Walks the current line's sub-lines into the fact: `eigen` takes a tag first (true when it
    // read it), then the common ones, the rest is reported.
    void leesFeit(ClsFeitRecord &feit, const Feitregels &regels, const std::function<bool(qint32)> &eigen);
    void voegFeitMetMateriaalToe(quint32 persoonId, quint32 materiaalId, ClsFeitRecord &feit);
    // The EVEN of a FAM record: one fact for each partner.
    bool verwerkFamEven(quint32 man, quint32 vrouw);
    // An ADDR line into the address fact (RESI's, or one of its own for an ADDR under INDI).
    void leesAdres(ClsFeitRecord &feit);
    bool verwerkAddr(ClsPersoon &persoon);
    // OCCU, RELI, EDUC and TITL: a fact of the kind with the line's value as its text; `ouderCode`
    // names the line in reports, `sorteerCode` is the tag of its sort-as line.
    bool verwerkTekstfeit(ClsPersoon &persoon, qint32 soort, qint32 ouderCode, qint32 sorteerCode);
    // IMMI, EMIG and NATU: a fact in a fixed category, the line's value not kept.
    bool verwerkVerhuizing(ClsPersoon &persoon, qint32 ouderCode, const char16_t *categorie, const char *plaatsLabel);
    // The fact of an EVEN line (kind 3 or by TYPE), read without adding it.
    ClsFeitRecord leesEvenFeit(ClsPersoon *persoon, quint32 &materiaal);
    // The sub-lines of a FACT or an EVEN that set its kind (true when the line was one): TYPE
    // chooses the kind and stores `kopwaarde` (the head line's value) in its table, which `tabel`
    // then points to; _EVENAS and _TITLAS give sort-as texts.
    bool leesSoortregel(qint32 code, const QString &kopwaarde, ClsFeitRecord &feit, ClsBestandMetTekstrecords *&tabel);
    // An OBJE of a fact (true when the line was one): its media id becomes the last one. The
    // fact's tag code names it in a report.
    bool leesFeitObje(qint32 code, ClsPersoon &persoon, ClsFeitRecord &feit, quint32 &materiaal, qint32 ouderCode);

    // --- Media (ClsGedcomMateriaal.cpp). Each returns the media id (the text id of its FILE), 0
    // for an OBJE without FILE, which is reported (under the event's tag, `ouderCode` and
    // `ouderTag` as meldNietOndersteund takes them) and makes no record. An OBJE that points to an
    // OBJE record reads that record, again for every pointer: each makes its own link.
    quint32 verwerkObje(ClsPersoon &persoon, qint32 volgorde);
    quint32 verwerkGebeurtenisObje(ClsPersoon &persoon, qint32 gebeurteniscode, qint32 gebeurtenisId, quint32 &notitie,
                                   qint32 ouderCode, QStringView ouderTag);
    // `partner`, when given, is the one partner to link (a _PARTNER under a pointer to the record).
    quint32 verwerkRelatieObje(ClsRelatieRecord &relatie, qint32 gebeurteniscode, qint32 ouderCode, QStringView ouderTag,
                               quint32 partner = 0);
    // The media text of the id (when not 0), CR LF and the note's text, trimmed, as a new text.
    quint32 voegMateriaalTekstToe(quint32 tekstId, const QString &notitie);
    enum class eObjeSoort : quint8 { Persoon, Gebeurtenis, Relatie };
    void leesMateriaal(ClsMateriaalRecord &materiaal, ClsMateriaalJoinRecord &koppeling, eObjeSoort soort,
                       quint32 *partner, quint32 &notitie);
    // Adds the link, or rewrites the one there (with `persoonseigen` keeping its event). The owner
    // holds one link per file: a link that another event holds already stays with that event, and
    // this event's tie becomes a line of `notitie` ("Materiaal <event>: <path>") and a log line.
    bool koppelMateriaal(quint32 persoonId, const ClsMateriaalRecord &materiaal, ClsMateriaalJoinRecord koppeling,
                         bool persoonseigen, quint32 *notitie = nullptr);
    void meldObjeZonderBestand(const ClsGedcomHuidigeRegel &objeRegel, quint32 &notitie, qint32 ouderCode,
                               QStringView ouderTag = {});

    // --- Witness and pedigree links, publication flags, creation (ClsGedcomKoppelingen.cpp).
    // The first link of the person that carries the relation id, from the sorted link index.
    bool zoekOuderKoppeling(quint32 persoonId, quint32 relatieId, ClsKoppelingRecord &koppeling);

    // --- Notifications (ClsGedcomMeldingen.cpp). They queue in order and reach the callbacks in
    // one synchronised call at most every 100 ms, at every phase text and at the end of Execute.
    void stuurVoortgang(); // voortgangMax, voortgangPositie
    void stuurFase();      // meldingTekst
    void stuurMelding();   // meldingTekst, meldingSoort
    void meld(const QString &tekst, qint32 soort);
    void meldFase(const QString &tekst);
    void meldVoortgang(qint32 maximum, qint32 positie);
    // Sends what is queued: at once with nu, else only when 100 ms have passed since the last send.
    void verzendMeldingen(bool nu);

    // --- Input and options.
    char16_t *tekst = nullptr;
    quint32 lengte = 0;
    qint32 codering = -1;
    qint32 eigenaarTekst = 0;
    bool naamOmzetten = true;
    bool voorvoegselApart = true;
    bool onbekendNaarNotitie = false;
    bool importeerInstellingen = false;

    FnVoortgang OnVoortgang;
    FnMelding OnMelding;
    FnFase OnFase;

    QString meldingTekst;
    qint32 meldingSoort = 0;
    qint32 voortgangMax = 0;
    qint32 voortgangPositie = 0;

    // --- Line store.
    std::vector<ClsGedcomLine> regels;
    // A stored line's level and its number in the file.
    quint32 niveau(size_t index) const {
        const quint32 kort = regels[index].kortNiveau();
        return kort < ClsGedcomLine::diepNiveau ? kort : diepNiveauVan(index);
    }
    quint32 regelnummer(size_t index) const;
    ClsGedcomHuidigeRegel huidigeRegel;
    qint32 huidigeRegelIndex = 0;
    qint32 volgendeRegelIndex = 0;
    qint32 headRegel = 0;
    std::vector<qint32> familieRegels;
    std::vector<qint32> persoonRegels;
    // The numbers the record lines drew, in the order of the two lists above.
    std::vector<quint32> familienummers;
    std::vector<quint32> persoonsnummers;
    ClsGedcomVerwijzingtabel verwijzingen;
    std::set<QString> gemeldeTags;

    // --- Scanning state of the structure check.
    quint32 leespositie = 0;
    bool eindeTekst = true;
    bool regeleinde = true;
    quint32 leesregel = 1; // the file's line number at leespositie

    // --- Counters.
    qint32 aantalPersonen = 0;
    qint32 aantalFamilies = 0;
    qint32 aantalNotities = 0;
    qint32 aantalBronnen = 0;
    // The line parser is inside the HEAD record, whose SOUR line names the sending program.
    bool inKopRecord = false;
    qint32 aantalMateriaal = 0;
    qint32 aantalKoppelingen = 0;
    qint32 aantalHusbRegels = 0;
    qint32 aantalWifeRegels = 0;
    qint32 aantalChilRegels = 0;

    // --- Numbering.
    // The id of the next person of the file: the tree's next new person id, then one up per person;
    // 0 when none is left below the top of the range.
    quint32 volgendPersoonsnummer = 1;
    // The link-index size before the import; the family import appends its links (both directions)
    // to nieuweKoppelingen, room for aantalKoppelingen reserved, and the processing pass adds them to
    // the index in one bulk add after the families.
    qint32 volgendeKoppelingslot = 0;
    std::vector<ClsKoppelingRecord> nieuweKoppelingen;
    // Draws a relation id that the tree does not hold yet; the default asks the open tree. An id
    // already drawn for this file is drawn again.
    std::function<quint32()> trekRelatieId;
    std::set<quint32> getrokkenRelatieIds;

    bool afgebroken = false;
    // The structure check met a TRLR line; without one the file ended early (cut short).
    bool trlrGelezen = false;
    bool voortijdigGeeindigd = false;
    // The file lines where the reading of the file replaced what it could not decode (bytes that
    // are no UTF-8 in a file that says it is): each is logged as an error with the character set.
    std::vector<quint32> vervangenRegels;
    // The line named by the stop line: the file line being read or handled, 0 before the lines.
    quint32 regelInBehandeling = 0;

private:
    struct Bericht {
        enum class eSoort : quint8 { Voortgang, Melding, Fase } soort;
        QString tekst;
        qint32 a = 0;
        qint32 b = 0;
    };
    void registreerRecord(QStringView verwijzing, qint32 soortcode);
    // A CONC line is being read: the line it continues gets back the blanks its trim took off.
    void behoudBlankoVoorSplitsing();
    // The NUL units of a value read (its units from begin up to eind) replaced, and logged.
    void vervangNul(quint32 begin, quint32 eind);
    void bewaarRegel(const ClsGedcomLine &regel);
    quint32 diepNiveauVan(size_t index) const;
    void sluitFamilietellers();
    quint32 nieuwRelatieIdVoorBestand();
    void slaRegeleindenOver();
    void slaBlankoOver();
    QStringView leesWoord(quint32 &begin, quint32 &lengte);
    void meldLeeg();
    void meldOnbekend(QStringView woord);
    void geefWerkgegevensVrij();
    ClsDatabase *database() const;

    // Beside the line store: where the stored lines' file numbers jump (a line's number is that of
    // the last jump at or before it plus the lines in between), and the levels too deep for a line,
    // each by the line's index and in its order.
    std::vector<std::pair<quint32, quint32>> m_regelnummers;
    std::vector<std::pair<quint32, quint32>> m_diepeNiveaus;
    // The level and file number of the line being parsed.
    quint32 m_leesNiveau = 0;
    quint32 m_leesRegelnummer = 0;

    // The prefix and the part appended to the note as a new line: in memory for a note being built,
    // else stored as a new text. The note id to keep.
    quint32 voegAanNotitieToe(quint32 notitie, QStringView prefix, QStringView deel);
    struct NotitieInOpbouw {
        quint32 plaatshouder;
        quint32 origineel;                      // the field's note when it was opened
        std::optional<ClsNotitieopbouw> opbouw; // from the first line added on
        // The lines that the writer gives back as lines of their own after the note, and takes
        // out of it (further citations, a registration's place): stored after the note's own.
        std::optional<ClsNotitieopbouw> achteraan;
    };
    NotitieInOpbouw *inOpbouw(quint32 notitie);
    const NotitieInOpbouw *inOpbouw(quint32 notitie) const;
    std::vector<NotitieInOpbouw> m_notitiesInOpbouw; // a few: a person's, its fact's
    // The highest stand-in, the first id below the top that no stored note has; 0 until needed.
    quint32 m_eersteplaatshouder = 0;

    std::vector<Bericht> m_wachtrij;
    QElapsedTimer m_sindsVerzenden;
    std::set<QString> m_gemeldeDubbelen;
};

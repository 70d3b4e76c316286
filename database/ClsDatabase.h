// The open family tree: its header record, its 48 member files, its paths, flags and in-memory lists.
#pragma once

#include "database/ClsDataHistorie.h"
#include "database/ClsDatabaseHeader.h"
#include "database/ClsKoppelingRelatieIds.h"
#include "database/ClsMateriaalHoofdvenster.h"
#include "database/ClsMateriaalVergelijkRecords.h"
#include "database/ClsPersoon.h"
#include "database/ClsPersoonKoppeling.h"
#include "database/ClsPersoonNieuw.h"
#include "database/eMatch.h"
#include "database/ClsMatchAanvraag.h"
#include "database/ClsPersoonVergelijk.h"
#include "database/ClsVerzameldeMateriaalkoppelingen.h"
#include "database/ClsVerdwenenIngangen.h"
#include "database/ClsVerplaatstePersonen.h"
#include "database/ClsVerwezenIds.h"
#include "database/IPakDatabase.h"

#include "foundation/IVoortgang.h"
#include "storage/ClsBestandMetAantekeningNoderecords.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "storage/ClsGenericList.h"
#include "storage/Indexbestanden.h"
#include "storage/Recordbestanden.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

// Construction touches no file: the object stands for a closed tree whose members have aliases and
// numbers but no file names. Every operation on all member files walks them in ascending file number
// (the group-name table under 17). Main thread only, except where a restore or repair thread holds
// the member files (the read-only mode admits it alone).
class ClsDatabase final : public IPakDatabase {
public:
    template <typename T> using Vergelijker = std::function<bool(const T &, const T &)>;

    // The tree at `pad` (a .kwst file) in access mode 0 (memory) or 1 (direct).
    ClsDatabase(const QString &pad, qint32 modus);
    ~ClsDatabase() override;
    ClsDatabase(const ClsDatabase &) = delete;
    ClsDatabase &operator=(const ClsDatabase &) = delete;

    // --- Member files.
    // Names every member file and initialises it (creating, recovering and opening it), in the fixed
    // order; a failure raises and leaves the later members without a file name.
    void initialiseerBestanden();
    // Before the members are initialised (which would make a missing one anew, empty): notes the
    // file names of the members absent from the working folder and of record files without their
    // header. Empty for a whole tree (ClsDatabaseDeelbestandControle.cpp).
    void bepaalOntbrekendeDeelbestanden();
    const QStringList &ontbrekendeDeelbestanden() const { return m_ontbrekend; }
    // The warning of an open that found such members, naming them; empty when none.
    QString ontbrekendeDeelbestandenTekst() const;
    // Raises the refusal of a check, repair or clean-up of a tree that lacks members: judged against
    // what is there, the records that name the missing ones would all look dangling.
    void weigerBijOntbrekendeDeelbestanden() const;
    // The member under its map key (file number; the group-name table 17), or null.
    ClsBestandbasis *bestand(qint32 sleutel) const;
    const std::map<qint32, ClsBestandbasis *> &bestanden() const { return m_bestanden; }
    const std::vector<ClsBestandMetTekstrecords *> &tekstbestanden() const { return m_tekstbestanden; }

    // --- The header record.
    ClsDatabaseHeader &kopregel() override { return m_kopregel; }
    const ClsDatabaseHeader &kopregel() const { return m_kopregel; }
    // The classification bits (nsKopregel) of the header of the tree file; raises EKwendelFout when
    // the file cannot be opened.
    static quint32 leesKopregel(const QString &pad);
    // Writes the header record, with the running edition, over the one at the start of the container
    // (tree folder, tree name, ".kwst"); raises EKwendelFout when it cannot be opened for writing.
    bool schrijfKopregel();

    // --- Creating and saving.
    // Makes a new empty tree at the tree path and packs it; false (with an error box) when a path is
    // too long, the working folder exists or cannot be made (the box names why: a full disk as
    // onvoldoendeRuimteVoorNieuweStamboom), or when packing failed.
    // `guid`, when given, is the new tree's identifier (as guidTekst writes it), else a fresh one.
    bool maakNieuweStamboom(const QString &materiaalmap, const QString &guid = {});
    // "Er is onvoldoende ruimte om een nieuwe stamboom te maken." and what to do, translated.
    static QString onvoldoendeRuimteVoorNieuweStamboom();
    // Writes the tree properties, saves member files held in memory and packs the working folder
    // into the tree's .kwst; on success the tree counts as unchanged and as saved.
    bool bewaar();
    // Packs the working folder into another container; changes nothing else.
    bool pakInNaar(const QString &pad);

    // --- Opening and closing (ClsDatabaseOpenen.cpp, ClsDatabaseWerkmap.cpp, ClsDatabaseSluiten.cpp).
    // Opens the tree file: true when the tree is open. Refuses (with its message) a newer, unknown or
    // too old file, a tree that another program holds open, too little free space and a failed
    // unpacking; `vragen` lets it ask about a file of another edition. Reuses a working folder that
    // a crash left with unsaved work, and counts the tree as changed then. Raises EKwendelFout when
    // the tree file or an index file cannot be read; a failed open holds no lock.
    bool openStamboom(bool vragen);
    // Opens the unpacked or reused working folder, with one retry of the whole open after a failure
    // of its first steps.
    bool openWerkmap();
    // True when the working folder left by an improper shutdown is to be reused (its header then
    // read from the container); false when it has been removed. The caller holds the lock.
    bool herstelWerkmap(const QString &map);
    // Whether an entry of the folder (and of its sub-folders, when asked) carries the archive mark.
    static bool heeftGewijzigdeBestanden(const QString &map, bool submappen);
    // Stamps the container's header, closes every member file, empties the lists, releases the
    // lock and removes the working folder; saves nothing. Nothing for a closed tree; only the lock
    // goes when the container has disappeared. A failed header write is raised after the rest,
    // with the working folder left in place.
    void sluit();
    // The conversion of a version-7 tree in place, installed by the layer that holds its window;
    // without it such a tree is not opened.
    static inline std::function<bool(const QString &)> converteerNaar8;

    // --- Whole-database operations.
    void zetModus(qint32 modus, bool eerstBewaren);
    bool bewaarAlleBestanden();
    quint64 totaleBestandsgrootte() override;
    // Only while open: every dirty flag, the changed flag and the bookmarks-changed flag.
    void zetGewijzigd(qint32 waarde);
    // For an open tree: a member file's dirty flag 1, the changed flag or the bookmarks-changed flag.
    bool isGewijzigd() const;
    // For an open tree, the log's list of what is unsaved: the aliases of the changed member files,
    // then "ClsDatabase " and "Bladwijzer ", each followed by a blank; empty for a closed tree.
    QString gewijzigdeBestanden() const;
    void zetTekstbestandenOptie(bool aan);
    bool maakHoofdletterongevoelig(ClsBestandMetTekstrecords &tabel, QString &paar);
    bool stamboombestandOntbreekt() const;
    // Whether nine data files are as long as their header and counted slots; logs every one that is not.
    bool controleerBestandsgroottes();
    // After a crash (ClsDatabaseHalveBewerkingen.cpp): finishes or removes what an interrupted record
    // operation left, so that every birth, death, relation and group entry names its own record,
    // every person has its birth and death entries, and every link and join has its reverse and
    // names objects that exist. Logs each repair; the number of repairs.
    quint32 herstelHalveBewerkingen();

    // --- Reloading the member files (ClsDatabaseHerladen.cpp), for a bulk change that is undone by
    // putting copies of the files back: close them all, replace the files, then reopen them and
    // fill the lists again. The lock stays held throughout. False (with the error box) when
    // reopening failed.
    void sluitDeelbestanden();
    bool heropenDeelbestanden();

    // --- In-memory lists. The comparator orders the list; without one it stays in slot order.
    bool vulMateriaallijst(ClsBestandMetDatarecords<ClsMateriaalRecord> &bestand,
                           ClsGenericList<ClsMateriaalRecord> &lijst,
                           const Vergelijker<ClsMateriaalRecord> &kleiner = {});
    bool vulFeitenlijst(ClsBestandMetDatarecords<ClsFeitRecord> &bestand,
                        ClsGenericList<ClsFeitRecord> &lijst, const Vergelijker<ClsFeitRecord> &kleiner = {});
    // The tree's fact list from its fact file, in the order of feitVolgorde.
    bool vulFeitenlijst();
    // The persons from their data file, sorted; a window given, shown by the caller with the slot
    // count as its maximum, moves once per slot.
    bool vulPersonenlijst(IVoortgang *venster = nullptr);
    // Both lists of an open, side by side: the fact list on a thread of its own while the persons
    // are read here. The (untranslated) Dutch text of the first that failed, the fact list's first;
    // nullptr when both were filled. A failed fact list leaves the person list empty, as it was never
    // filled then. An exception of either comes here, the fact list's first.
    const char *vulFeitenEnPersonen();

    // --- Persons: the person list, look-ups, names and generation counts (ClsDatabasePersonen.cpp,
    // ClsDatabaseNamen.cpp, ClsDatabaseGeneraties.cpp) and the particle conversion
    // (ClsDatabaseTussenvoegsels.cpp). Main thread, or the worker that holds the member files.
    // The order of the person list: ascending over the current sort keys (nsProgrammaSettings).
    ClsPersoonVergelijk persoonVolgorde() const;
    // Rebuilds the sort keys from the PersonsList settings and sorts the list order by them.
    void sorteerPersonenlijst();
    // Sorts only when the generations column (18) is among the sort columns up to the first 0.
    void sorteerPersonenlijstIndienNodig();
    // The listed person itself (its one user is the kinship window), or null.
    ClsPersoon *zoekPersoon(quint32 id) const;
    // A copy of the listed person, or an empty person (id 0) when the id is not listed.
    ClsPersoon geefPersoon(quint32 id) const;
    // The first position in the list order whose person does not sort before p; the last position
    // when all do; -1 for an empty list.
    qint32 positieInPersonenlijst(const ClsPersoon &p) const;
    // Stores the pedigree number in the listed person with the record's id, when listed.
    void zetNummerVanPersoon(const ClsPersoonRecord &r, qint32 nummer);
    // Takes the person with p's id out of both orders, deleting it when asked; false when not listed.
    bool verwijderUitPersonenlijst(const ClsPersoon &p, bool vrijgeven);
    // The call name's text, else the first names'; null when neither is set or stored.
    QString roepnaamOfVoornamen(const ClsPersoon &p) const;
    // Form 1 first names, 2 call name else first names, 3 first names with " (call name)" when
    // both differ, 4 first names else call name; empty for other forms.
    QString voornaamVanPersoon(const ClsPersoon &p, qint32 vorm) const;
    // "Jan van de l'Olde", or surname first "Olde, Jan van de l'"; the form is kept for the callers.
    QString naamVanPersoon(const ClsPersoon &p, qint32 vorm, bool achternaamEerst) const;
    // Whether the link index holds any link of the person.
    bool heeftKoppelingen(const ClsPersoonRecord &r) const;
    // Raise the counter by the depth of the deepest line of parents (children), at most the limit.
    void telGeneratiesVoorgeslacht(quint32 id, qint32 limiet, qint32 &teller) const;
    void telGeneratiesNageslacht(quint32 id, qint32 limiet, qint32 &teller) const;
    // The generations column: "GR" without links, else "2.......3" (all: up to 9999 generations).
    QString generatiesAlsTekst(const ClsPersoon &p, bool alles) const;
    // Splits a particle off the front or the end of a name; `tussenvoegsel` is written only when
    // one is found, `rest` always.
    static void splitsTussenvoegsel(const QString &naam, QString &rest, QString &tussenvoegsel);
    // Moves the particles found in surnames and first names of persons without a particle into
    // their particle field, and logs how many persons changed.
    void converteerTussenvoegsels();

    // --- For the version-7 conversion (ClsDatabaseAchtervoegsel.cpp).
    // The member file of the suffix ("_sp", without ".kwl"), or null.
    ClsBestandbasis *bestandMetAchtervoegsel(const QString &achtervoegsel) const;

    // --- Persons, births and deaths, facts (ClsDatabasePersoonSchrijven.cpp, ClsDatabaseGeboorten.cpp,
    // ClsDatabaseFeiten.cpp). Each writes through to the member files at once; on a failure the lists
    // and indexes are as they were, so that they never name what the files lack.
    // The id a new person gets: one above the highest listed, the highest birth or death entry and
    // the highest id that a link, join or index entry still names of a gone person, all below the
    // top of the range (nsIdBereik); 0 when no id is left below it.
    quint32 nieuwPersoonId() const;
    // Gives the person an id (nieuwPersoonId when it has none), stamps its creation, appends
    // its record, lists it and adds its empty birth and death records: its id, or 0 when the id is
    // taken or none is left (logged, with an error box) or the record cannot be appended.
    quint32 voegPersoonToe(const ClsPersoon &persoon);
    // Replaces the listed person `opgeslagen` (as it was listed) by `nieuw` in list and file, marking the
    // file changed; with `wijzigDatum` the stored change date and time become now. True when done or
    // nothing to do (equal records, no open tree); false for id 0 or a failed write (then listed as before).
    bool schrijfPersoon(const ClsPersoon &opgeslagen, const ClsPersoon &nieuw, bool wijzigDatum);
    // After a change of data attached to the owner: with `wijzigDatum` a person's (kind 1) change date
    // becomes now. Other kinds, and unlisted persons, change nothing.
    void werkWijzigingsdatumBij(quint32 eigenaarId, qint32 eigenaarSoort, bool wijzigDatum);

    // A person's birth or death record, added once: false when the person has one, or when the index
    // or the data file refuses it (then neither changes).
    bool voegGeboorteToe(const ClsGeboorteRecord &record);
    bool voegOverlijdenToe(const ClsOverlijdenRecord &record);
    // Fills `uit` with the person's record; leaves it as it is when the person has none or may not be
    // published (tested on a copy of the person).
    void leesGeboorte(const ClsPersoon &persoon, ClsGeboorteRecord &uit);
    void leesOverlijden(const ClsPersoon &persoon, ClsOverlijdenRecord &uit);
    // Stores the record over the person's one, or adds it when there is none: true when the stored
    // record equals it afterwards; an equal record writes nothing.
    bool schrijfGeboorte(const ClsGeboorteRecord &record);
    bool schrijfOverlijden(const ClsOverlijdenRecord &record);

    // Writes and lists a new fact with the next id (also set in `feit`) and joins it to the owner: the
    // new id; 0 when no id is left below the top of the range or the fact could not be written (logged,
    // error box), and 0 when an owner id or kind is
    // 0 (the fact is then written and listed without an owner).
    quint32 voegFeitToe(quint32 eigenaarId, qint32 eigenaarSoort, ClsFeitRecord &feit, bool wijzigDatum);
    // While an import fills the tree (from beginVerzamelen to eindVerzamelen, on one thread), new facts
    // are appended to the fact list and their joins and the new media links collected, and all are put
    // in order once at the end, as adding them one by one would have: sorting each one in made a large
    // import grow faster than its file. Selection groups that read a person's facts or media meanwhile
    // see the joins merged first.
    void beginVerzamelen();
    void eindVerzamelen();
    // Replaces `uit` by the owner's facts of the kind (-1 all; a join whose fact is missing gives an
    // empty record), sorted by ClsFeitVergelijkRecord, or with `gesorteerd` false by their dates; none
    // for a person owner who may not be published.
    void leesFeiten(quint32 eigenaarId, qint32 eigenaarSoort, std::vector<ClsFeitRecord> &uit,
                    qint32 soort = -1, bool gesorteerd = true);
    // Stores the changed fact over the listed one with its id and refreshes its owners' change dates:
    // true when stored or unchanged; false for an unknown id or a refused write (listed as before).
    bool wijzigFeit(const ClsFeitRecord &feit);
    // Takes the fact from the owner; the fact goes when no owner is left. False, changing nothing, for
    // an id that is not listed.
    bool ontkoppelFeit(quint32 eigenaarId, qint32 eigenaarSoort, quint32 feitId);
    bool heeftFeiten(const ClsPersoon &persoon);
    // The order of the fact list: ClsFeitVergelijkRecord over this tree, record number last.
    Vergelijker<ClsFeitRecord> feitVolgorde() const;
    // Puts the whole fact list in that order (the kind names and dates read once per fact, the
    // work shared among a few threads).
    void sorteerFeitenlijst();

    // Before a new record takes slot `einde`, the end of its record file: the entries of the index
    // that name that slot or one beyond are of gone records and are dropped, logged as `handeling` +
    // ": N indexingangen van verdwenen " + `wat` + " verwijderd" (ClsVerdwenenIngangen). For the
    // birth, death, relation, group, condition and match indexes.
    template <typename Index>
    void laatVerdwenenIngangenVallen(Index &index, quint32 einde, const char *handeling, const char *wat) {
        // What the entries named of gone persons and groups is looked at again.
        if (m_verdwenenIngangen.laatVallen(index, einde, handeling, wat) != 0)
            m_verwezenIds.wis();
    }

    // The data history of the open tree: made empty when a tree is opened, dropped when it closes.
    std::unique_ptr<ClsDataHistorieLijst> dataHistorie;

    // --- What packing and the member list ask (IPakDatabase).
    QString containerpad() const override;
    quint32 deelbestandsgrootte(int rij) const override;
    quint32 aantalPersonen() const override { return personenlijst.aantal(); }
    void wisGewijzigdVlag() override { gewijzigd = false; }
    QString naamVanStamboom() const override { return stamboomnaam; }
    QString extensieVanStamboom() const override { return extensie; }

    // --- Relations (ClsDatabaseRelaties.cpp, ClsDatabaseRelatieHerstel.cpp).
    // Adds the relation unless its id is indexed already (true, nothing written); false when the index
    // or the data file refused. A failed or raising append takes its index entry out again.
    bool voegRelatieToe(const ClsRelatieRecord &relatie, bool wijzigingsdatum);
    // Fills the caller's record with the stored relation; leaves form 5 and the rest of the record as
    // the caller made it when the id is not indexed or its slot is not live. With `privacy`, when a
    // partner may not be published, only the id, the persons and the form are filled (name or
    // placeholder form), or nothing (form 5).
    void leesRelatie(quint32 relatieId, ClsRelatieRecord &relatie, bool privacy);
    // leesRelatie with the record's own id.
    void herleesRelatie(ClsRelatieRecord &relatie);
    // Stores the relation over the indexed one (adds it when not indexed); true without writing when
    // equal; false when the indexed slot is not live or the write was refused. The index entry keeps
    // its old persons.
    bool schrijfRelatie(const ClsRelatieRecord &relatie, bool wijzigingsdatum);
    // Deletes the relation of the id (logged); the persons given, not the stored ones, are brought
    // up to date, the first only outside a bulk person deletion.
    void verwijderRelatie(quint32 persoon1, quint32 persoon2, quint32 relatieId);
    // An id that neither the relation index nor any link carries; successive draws differ.
    quint32 nieuwRelatieId();
    bool isRelatieKinderloos(quint32 relatieId);
    // The position of the relation's first index entry, or -1.
    qint32 zoekRelatiePositie(quint32 relatieId) const;
    // The record the index entry at the position names: false unless its slot is live.
    bool leesRelatieOpPositie(qint32 positie, ClsRelatieRecord &relatie);
    // Of two index entries a, b = a + 1 with one id, deletes the relation worth less (logged in full):
    // true when one went, false when either slot is not live.
    bool kiesUitDubbeleRelaties(qint32 a, qint32 b);
    // Deletes the slot and the index entry at the position, writing the index.
    void verwijderRelatieOpPositie(qint32 positie);
    // One log entry with every field of the relation, texts looked up in this tree.
    void logVerwijderdeRelatie(const ClsRelatieRecord &relatie);
    // The relation ids that links carry; the link store notes every link it adds.
    ClsKoppelingRelatieIds koppelingRelatieIds;
    // --- The stored online matches (ClsDatabaseMyHeritage.cpp). A look-up is keyed by person id and
    // provider (always 1); what it does not find is a record with person id 0. An index entry whose
    // slot is deleted, beyond the file, or holds another key's record, counts as absent. Every change
    // that reaches the files brings the person's selection groups up to date; `markeerGewijzigd` is
    // ORed into the file's changed flag. File errors are raised with the file layer's message.
    ClsMyHeritageMatchRecord leesMyHeritageMatch(const ClsMyHeritageMatchRecord &zoek);
    ClsMyHeritageMatchRecord geefMyHeritageMatch(quint32 persoonId, qint32 provider);
    // The live value-adds of the match's person and provider in index order (kind 1 before kind 2),
    // of one match kind (1 record match, 2 smart match) or of both (0); none for person id 0.
    std::vector<ClsMyHeritageValueAddRecord> geefMyHeritageValueAdds(const ClsMyHeritageMatchRecord &match,
                                                                     qint32 filter);
    // Adds the match unless the person and provider have one (then nothing changes): the record is
    // appended first and indexed after, so that no entry ever names a slot that was not written.
    // True, also when the read-only mode refuses it.
    bool voegMyHeritageMatchToe(const ClsMyHeritageMatchRecord &match, bool markeerGewijzigd);
    // Overwrites the stored match of the person and provider: false when there is none readable; true
    // without writing (and without the group upkeep) when it is equal.
    bool schrijfMyHeritageMatch(const ClsMyHeritageMatchRecord &match, bool markeerGewijzigd);
    // Appends the value-add and indexes it before the equal entries of its kind; true.
    bool voegMyHeritageValueAddToe(const ClsMyHeritageValueAddRecord &valueAdd, bool markeerGewijzigd);
    // Appends the value-adds, then indexes them as voegMyHeritageValueAddToe one after another would,
    // with one rewrite of the index; a refused index takes the appended slots out again. True.
    bool voegMyHeritageValueAddsToe(std::span<const ClsMyHeritageValueAddRecord> valueAdds, bool markeerGewijzigd);
    // Replaces the value-adds of the person and provider with these, as verwijderMyHeritageValueAdds
    // then voegMyHeritageValueAddsToe would store them, with one rewrite of the index. A refused or
    // failed rewrite keeps the old ones and takes the appended slots out again. True.
    bool vervangMyHeritageValueAdds(const ClsMyHeritageMatchRecord &zoek,
                                    std::span<const ClsMyHeritageValueAddRecord> valueAdds, bool markeerGewijzigd);
    // Deletes the match with its entry and every value-add of the person and provider: false when
    // there is no match.
    bool verwijderMyHeritageMatch(const ClsMyHeritageMatchRecord &zoek, bool markeerGewijzigd);
    // Deletes the value-adds of the person and provider: false when there is none.
    bool verwijderMyHeritageValueAdds(const ClsMyHeritageMatchRecord &zoek, bool markeerGewijzigd);
    // The translated label of a value-add's field kind; "Onbekend" outside 1 to 17.
    static QString valueAddSoortAlsTekst(qint32 veldsoort);

    // The match request queue, through the online matching's hooks (nothing without them).
    void plaatsInMatchWachtrijMetFamilie(quint32 persoon, eMatchAanleiding aanleiding, bool forceren);
    bool plaatsInMatchWachtrij(quint32 persoon, eMatchAanleiding aanleiding, eMatchRelatie relatie, bool forceren);
    qint32 positieInMatchWachtrij(quint32 persoon);

    // --- Linked persons (ClsDatabaseKoppelingen.cpp, ClsDatabaseOuders.cpp). Every list is read afresh
    // from the link index; a link to a person who is not listed gives no entry. Each linked person
    // passes the publication test with masking: a masked one is listed masked, one masked to nothing
    // is left out.
    // The links of one role, partners with their relation's details, sorted by the user's order when
    // `handmatig` is non-zero, else in the standard order; false when the person has no link at all.
    bool leesGekoppeldePersonen(quint32 persoon, qint32 rol, qint16 handmatig, ClsPersoonKoppelingen &lijst);
    ClsPersoonKoppelingen geefGekoppeldePersonen(quint32 persoon, qint32 rol, qint16 handmatig);
    // The relations that name the person as their only partner (a family of one partner, as an import
    // gives it): no link reaches them, so each is an entry of an empty partner with a partner link that
    // is not stored (other person 0), its relation's details filled, in relation-index order.
    ClsPersoonKoppelingen geefRelatiesZonderPartner(quint32 persoon);
    // The links of the role, or of every witness-of role for 1000, in event-date order.
    ClsPersoonKoppelingen geefGekoppeldePersonenMetRol(quint32 persoon, qint32 rol);
    // Every link of the person, without relation details, in relation order.
    ClsPersoonKoppelingen geefAlleKoppelingen(quint32 persoon);
    // The links of the role that carry the relation id (0 for birth and death witnesses).
    ClsPersoonKoppelingen geefGekoppeldePersonenBijRelatie(quint32 persoon, qint32 rol, quint32 relatieId);
    ClsPersoonKoppelingen geefOuders(quint32 persoon);
    ClsPersoonKoppelingen geefOudersVanSoort(quint32 persoon, qint32 soort);
    ClsPersoonKoppelingen geefBiologischeOuders(quint32 persoon);
    ClsPersoonKoppelingen geefAdoptieOuders(quint32 persoon);
    ClsPersoonKoppelingen geefPleegOuders(quint32 persoon);
    ClsPersoonKoppelingen geefStiefOuders(quint32 persoon);
    ClsPersoonKoppelingen geefWettigeOuders(quint32 persoon);
    // Adoptive, foster, step and legal parents, in that order.
    ClsPersoonKoppelingen geefNietBiologischeOuders(quint32 persoon);
    qint32 telOudersVanSoort(quint32 persoon, qint32 soort);
    bool isBiologischeOuder(quint32 ouder, quint32 kind);
    // The first parent in the standard order with the kind and the sex (0 vrouw, 1 man, 2 onbekend),
    // limited to that one parent when `alleenDezeOuder` is set; its id, or 0.
    quint32 zoekOuder(quint32 persoon, qint32 soort, quint8 geslacht, quint32 alleenDezeOuder);
    quint32 geefBiologischeVader(quint32 persoon);
    quint32 geefBiologischeMoeder(quint32 persoon);
    quint32 zoekVader(quint32 persoon, qint32 soort, quint32 alleenDezeOuder);
    quint32 zoekMoeder(quint32 persoon, qint32 soort, quint32 alleenDezeOuder);
    // The children that are listed.
    qint32 aantalKinderen(quint32 persoon);
    // The link to that person in that role as the lists give it; all zero when there is none.
    ClsKoppelingRecord geefKoppeling(quint32 persoon, quint32 gekoppeld, qint32 rol);

    // --- Media, deleting persons and the text ids in use (ClsDatabaseMateriaal.cpp,
    // ClsDatabaseMateriaalBestanden.cpp, ClsDatabasePersoonVerwijderen.cpp, ClsDatabaseGebruikteTeksten.cpp).
    // The order of the media list, by the media-list settings.
    ClsMateriaalVergelijkRecords materiaalVolgorde() const { return ClsMateriaalVergelijkRecords(*this); }
    // Puts the media list in that order, each record's keys computed once.
    void sorteerMateriaallijst();
    // The same at the list's first use, by the settings of now: the open shows no media list.
    void sorteerMateriaallijstBijGebruik();
    // Links the media record (appended and listed first when its id is not listed) to the owner with
    // the link's fields: true when linked. False with "Materiaalbestand heeft geen ID" for id 0, with a
    // log line and error box when the record cannot be appended, and silently for an owner id or
    // kind 0 (a new record then stays, unlinked).
    bool voegMateriaalToe(quint32 eigenaarId, qint32 eigenaarSoort, const ClsMateriaalRecord &materiaal,
                          ClsMateriaalJoinRecord koppeling, bool wijzigDatum);
    // The media link with the key's two ends as the join file finds it first (zoekPositie), also one
    // that an import collected and has not merged yet: a copy, or nothing.
    std::optional<ClsMateriaalJoinRecord> zoekMateriaalkoppeling(const ClsJoinRecord &sleutel) const;
    // The media join file's wijzigJoinrecord, for a collected link and its reverse too (changed where
    // they wait, written with the merge).
    bool wijzigMateriaalkoppeling(const ClsMateriaalJoinRecord &koppeling);
    // Replaces `uit` by the owner's media rows ordered by position (compared unsigned); a link whose
    // media is not listed gives a row with id 0 and the link's fields.
    void leesMateriaalVanEigenaar(quint32 eigenaarId, qint32 eigenaarSoort, std::vector<ClsMateriaalHoofdvenster> &uit);
    // Stores the changed record over the listed one: 0 not listed, 1 unchanged, 2 stored. A refused
    // write shows "Kwendel kan het record niet schrijven." and gives 0 with the list as before.
    qint32 wijzigMateriaal(const ClsMateriaalRecord &materiaal);
    // Removes the link between the owner and the media (both entries); the record stays.
    void ontkoppelMateriaal(quint32 eigenaarId, qint32 eigenaarSoort, quint32 materiaalId);
    // When no link of the media is left: deletes every media slot that no link uses and drops those
    // records from the list, and refreshes the media window. Otherwise the media's publish flag becomes
    // 1 when every remaining link has 1, else 0.
    void verwijderOngekoppeldMateriaal(quint32 materiaalId);
    // Links a file chosen on disk to the person as a new media strip entry at the position. A file
    // inside the media folder is stored by its path below it; one outside is copied into it (and
    // removed with `verplaatsen`) and stored by its name. Refuses an animated GIF; a failed copy
    // shows an error box and links nothing.
    void koppelBestand(const QString &pad, quint32 positie, quint32 persoonId, bool verplaatsen);
    bool heeftMateriaal(const ClsPersoon &persoon);
    // Links whose stored media record is a publishable picture (the record's flag, not the link's).
    qint32 aantalZichtbareAfbeeldingen(quint32 eigenaarId, qint32 eigenaarSoort);
    // Links whose stored media record is a picture, publishable or not.
    qint32 aantalZichtbaarMateriaal(quint32 persoonId);
    // The first row with a publishable link to a JPEG picture; `uit` untouched when there is none.
    bool zoekEersteJpgVanPersoon(quint32 persoonId, ClsMateriaalHoofdvenster &uit);
    // The owner's rows of one event (keyword id and record id), in row order.
    void leesMateriaalBijGebeurtenis(quint32 eigenaarId, qint32 eigenaarSoort, qint32 gebeurtenis,
                                     quint32 gebeurtenisId, std::vector<ClsMateriaalHoofdvenster> &uit);
    qint32 aantalMateriaalBijGebeurtenis(quint32 eigenaarId, qint32 eigenaarSoort, qint32 gebeurtenis,
                                         quint32 gebeurtenisId);

    // Deletes the person with every trace in the member files and lists, then saves: false for id 0.
    bool verwijderPersoon(const ClsPersoon &persoon);
    // The same for every entry (id-0 entries skipped), with the installed progress window and one save.
    void verwijderPersonen(const std::vector<ClsPersoon> &personen);
    // Queues the biological siblings for a match request and takes the person out of the histories.
    void bereidVerwijderenVoor(const ClsPersoon &persoon);
    // The removal from every member file and list, without saving.
    void verwijderPersoonUitBestanden(const ClsPersoon &persoon);

    // The text ids the records refer to for the text table of the file number (empty for a table with
    // no collector); the set is the member below, emptied by each call. Main thread only: a run on
    // another thread collects into a set of its own with the second form.
    const std::set<quint32> &verzamelGebruikteTekstIds(quint32 bestandsnummer);
    // The same into the caller's set (emptied first): nothing shared, so two threads may collect at once.
    void verzamelGebruikteTekstIds(quint32 bestandsnummer, std::set<quint32> &ids);
    // The same for a run that can be stopped: `stoppen` is asked every 1,024 records read from
    // disk. False when it stopped the collection: the set then holds only part of the ids in use.
    bool verzamelGebruikteTekstIds(quint32 bestandsnummer, std::set<quint32> &ids,
                                   const std::function<bool()> &stoppen);
    // Gives every text table the highest of its ids that the records hold (ClsDatabaseVerwezenTeksten.cpp),
    // after the files and lists are loaded: a table cut short, emptied or missing never hands out an
    // id that a record still names. One pass over the records; the record files are read in blocks.
    void begrensNieuweTekstIds();

    // --- Groups, their conditions and keeping memberships current (ClsDatabaseGroepen.cpp,
    // ClsDatabaseCondities.cpp, ClsDatabaseGroepOnderhoud.cpp, ClsDatabaseGroepenMenu.cpp).
    // Gives the group the next id (highest indexed + 1, else 1) and stores it: false when no id is left
    // below the top of the range (logged, error box), the index refuses the entry or the append fails
    // (the entry is then taken out again). Index entries that name the slot the record takes, or a
    // slot beyond the file's end, are dropped first: they are of groups whose records are gone.
    bool voegGroepToe(ClsGroepRecord &groep);
    bool bestaatGroep(quint32 id) const;
    // The stored group; a cleared record (id 0) when not indexed or its slot is not live.
    ClsGroepRecord leesGroep(quint32 id);
    // The first live group, in slot order, carrying the name id; a cleared record when none.
    ClsGroepRecord zoekGroepMetNaam(quint32 naamId);
    // The groups of the person in group order; empty for a person the privacy filter hides.
    void leesGroepenVanPersoon(quint32 persoonId, std::vector<ClsGroepRecord> &uit);
    // Stores the group over the indexed one unless they are equal for a write (id, name, outdated bit,
    // kind and reserved word): true when found and live.
    bool wijzigGroep(const ClsGroepRecord &groep);
    // Deletes record, index entry, conditions and memberships (the name text stays): true when all went.
    bool verwijderGroep(quint32 id);
    // Removes every membership of the group (an error box when that fails).
    void maakGroepLeeg(quint32 id);
    // Adds the memberships (person, 1, group, 6) with their reverses; repeated, stored and reversed
    // entries are left out. The answer of the join file's insert.
    bool voegGroepskoppelingenToe(std::vector<ClsGroepJoinRecord> koppelingen);
    // One entry of the menu of manual groups: its caption (translated name) and the group id.
    struct ClsGroepMenuItem {
        QString tekst;
        quint32 groepId = 0;
    };
    // The manual groups for a menu, ordered by lower-cased caption (equal ones in slot order); with a
    // person id only those whose membership of the person equals `lid`.
    std::vector<ClsGroepMenuItem> groepenMenuItems(quint32 persoonId = 0, bool lid = true);

    // Stores the condition with its own slot number (set in `conditie` too), before the group's other
    // conditions in the index: false when the index refuses the entry or the append fails (the entry
    // is then taken out again).
    bool voegConditieRecordToe(ClsConditieRecord &conditie);
    // Stores a relationship scope around the person as a kind-2 condition of the group.
    void voegConditiePersoonToe(quint32 groepId, quint32 persoonId, const ClsConditiePersoon &bereik);
    // The live conditions of the group (0: of all groups) in index order, newest first within a group.
    void leesCondities(quint32 groepId, std::vector<ClsConditieRecord> &uit);
    // Deletes the group's condition in that slot: false when the group has none there.
    bool verwijderConditie(quint32 groepId, quint32 recordnummer);
    // Deletes every condition of the group, writing the index once: false (nothing written) without any.
    bool verwijderConditiesVanGroep(quint32 groepId);

    // While set (writing selected persons into a new tree), selection groups are not re-evaluated.
    static inline std::atomic<bool> groepenBijwerkenGepauzeerd{false};
    // Re-evaluates every selection group for the person data `gegevens`, keyed by the id of `sleutel`:
    // adds or removes memberships, sets outdated the groups on relation fields that changed; refreshes
    // the open groups window when a membership changed. True when one changed, or while paused.
    bool werkSelectiegroepenBij(const ClsPersoon &sleutel, const ClsPersoon &gegevens);
    void werkGroepenBijVoorPersoon(const ClsPersoon &persoon);
    // After a link of the person changed: sets outdated the person's groups with a relationship scope
    // and re-evaluates the person. True when a group was set outdated or a membership changed.
    bool werkGroepenBijNaKoppeling(quint32 persoonId);
    // After a link change: a count of generations or relations may change for persons beyond the two
    // linked ones, so every selection group whose rules read other persons is set outdated. True when
    // one was set now.
    bool markeerRelatieveldGroepen();
    // Sets outdated every group with a condition on the privacy filter: true when one was set.
    bool markeerPrivacyfilterGroepen();
    // Sets outdated the selection groups whose text criteria judge the old and the new text apart;
    // refreshes the open groups window when one was set or `verversen` is set.
    bool markeerGroepenNaTekstwijziging(const QString &oud, const QString &nieuw, bool verversen);

    // --- Privacy, life span and person queries (ClsDatabasePrivacy.cpp, ClsDatabaseMaskering.cpp,
    // ClsDatabaseLevensduur.cpp, ClsDatabasePersoonvragen.cpp). The decisions follow the calling
    // thread's privacy mode and read the PreferencesPrivacy settings afresh each time.
    // Whether the person may be published, with the reason set on it; with `maskeren` a person that
    // may not be published is masked first and the masking's result returned. True at once on the
    // thread that runs a person deletion; with the filter off every person may be published.
    bool magPubliceren(ClsPersoon &persoon, bool maskeren);
    // The decision itself, without the filter-setting and deletion shortcuts.
    bool beoordeelPrivacy(ClsPersoon &persoon, bool maskeren);
    // The masked form the settings choose: true when the name or the placeholder may be shown.
    static bool maskeerPersoon(ClsPersoon &persoon);
    // The signed year of the birth (else baptism, else birth registration), and of the death (else
    // burial, else death registration); 0 when none has a year.
    qint32 geboortejaar(const ClsPersoon &persoon);
    qint32 overlijdensjaar(const ClsPersoon &persoon);
    // The copy of a listed person that the upkeep after a change works on: the decision runs on it
    // for its reason text, without masking, so that what follows sees the real data.
    ClsPersoon geefPersoonVoorBijwerken(quint32 id);
    // The last day the person is known to have lived: today for the living, else the death or burial
    // date, else the latest date the children, partners, facts and witnessed events give; 0 for none.
    ClsDatum einddatumLeven(const ClsPersoon &persoon);
    // A note on the person, on one of its partner relations or on one of its facts.
    bool heeftNotitie(const ClsPersoon &persoon);
    // The date of the person's event that a witness link names by role (13-16), link kind and
    // relation id; the empty date when there is none.
    ClsDatum datumVanGebeurtenis(const ClsPersoon &persoon, qint32 code, qint32 soort, quint32 relatieId);
    // The background of the person's match badge: "FFFFFF" for no person, "#C0DCC0" while queued or
    // without matches, "#00CF00" with matches.
    QString kleurLijstregel(const ClsPersoon &persoon);

    // --- Changing links and building families (ClsDatabaseKoppelingWijzigen.cpp,
    // ClsDatabaseKoppelingsoort.cpp, ClsDatabaseFamilies.cpp, ClsDatabaseOntkoppelen.cpp,
    // ClsDatabasePartners.cpp). Every change writes the link index through. Questions take the preset
    // answer of `vraag` (0 asks); check messages go to the information box.
    // Adds the link (and, with `beideRichtingen`, its reverse): false when it exists already, when the
    // reverse exists already (the forward entry then stays, completing the pair) or when an insertion
    // failed (a refused reverse takes the forward entry out again). The caller's record is not changed.
    bool voegKoppelingToe(const ClsKoppelingRecord &koppeling, bool hersorteren, bool groepenVerversen,
                          bool beideRichtingen);
    // Removes the link and its reverse: false when the link is missing, and false (the forward entry
    // gone) when the reverse is missing.
    bool verwijderKoppeling(const ClsKoppelingRecord &koppeling, bool hersorteren);
    // Remove, change the field in the caller's record, add again. A failed add puts the old link back
    // in both directions, and the caller's record as it was, and answers false.
    bool vervangKoppeling(ClsKoppelingRecord &koppeling, const std::function<void(ClsKoppelingRecord &)> &wijziging);
    bool wijzigKoppelingRol(ClsKoppelingRecord &koppeling, qint16 rol);
    bool wijzigKoppelingsoort(ClsKoppelingRecord &koppeling, qint32 soort);
    bool wijzigSoortHuwelijksgetuige(ClsKoppelingRecord &koppeling, qint32 soort);
    bool wijzigSoortGeboortegetuige(ClsKoppelingRecord &koppeling, qint32 soort);
    bool wijzigSoortOverlijdensgetuige(ClsKoppelingRecord &koppeling, qint32 soort);
    // A parent/child link to another kind, keeping the family rules of biological parents (with
    // their messages and offers).
    bool wijzigKoppelingsoortOuderKind(ClsKoppelingRecord &koppeling, quint32 ouder, quint32 kind, qint32 soort);
    // The caller's certainty (order) set in both entries of the link in place; an entry not found is
    // skipped. The index write's answer.
    bool wijzigKoppelingZekerheid(const ClsKoppelingRecord &koppeling);
    bool wijzigKoppelingVolgorde(const ClsKoppelingRecord &koppeling);
    // Every role-3 link of the parent to the child with the link's kind goes, whatever its relation
    // id; then the link comes back with the new id. Always true.
    bool wijzigRelatieIdOuderKind(const ClsKoppelingRecord &koppeling, quint32 relatieId);

    // Links the child to the parent with the kind: checks (with messages), the offer of the second
    // parent, and the link with its family's relation id.
    void koppelKindAanOuder(quint32 ouder, quint32 kind, qint32 soort, qint32 voorkeuze);
    // The same for a child added to the parent's family with the partner at the position of the
    // parent's partner list (partner 0: none).
    void koppelKindAanOuderMetPartner(quint32 ouder, quint32 partner, qint32 partnerPositie, quint32 kind,
                                      qint32 soort, qint32 voorkeuze);
    // The steps of the two above.
    void controleerKindOuderKoppeling(quint32 ouder, quint32 kind, qint32 soort, ClsKoppelingRecord &koppeling,
                                      quint32 &andereOuder, bool &stoppen);
    void koppelAndereOuder(quint32 ouder, quint32 kind, qint32 soort, ClsKoppelingRecord &koppeling,
                           quint32 andereOuder, qint32 voorkeuze);
    void koppelAndereOuderMetPartner(quint32 ouder, quint32 kind, quint32 partner, qint32 partnerPositie,
                                     qint32 soort, ClsKoppelingRecord &koppeling, quint32 andereOuder,
                                     qint32 voorkeuze);
    void schrijfKindOuderKoppeling(quint32 ouder, quint32 kind, qint32 soort, ClsKoppelingRecord &koppeling);
    void verplaatsKindNaarRelatie(quint32 andereOuder, quint32 kind, quint32 relatieId);
    void maakRelatieTussenOuders(const ClsPersoon &ouder, quint32 andereOuder, quint32 relatieId,
                                 std::vector<quint32> &gewijzigd);
    void vraagPartnerAlsTweedeOuder(const ClsPersoonKoppeling &partner, const ClsPersoon &ouder, quint32 kind,
                                    qint32 soort, ClsKoppelingRecord &koppeling, std::vector<quint32> &gewijzigd,
                                    qint32 voorkeuze);

    // Unlinks parent and child after asking (the current person is the child when `kant` is negative),
    // and offers to unlink the child from the parent's partner who is its other biological parent.
    // `huidigePersoon` is the person the main window shows.
    void ontkoppelOuderEnKind(quint32 ouder, qint32 kant, quint32 kind, const ClsPersoonKoppeling &koppeling,
                              qint32 voorkeuze, quint32 huidigePersoon);

    // Makes the new partner a partner of the current person (id, sex and the number of partners the
    // main window lists), with a relation of the bundle's form, and offers each as the missing
    // biological parent of the other's children.
    void voegPartnerToe(const ClsPersoonNieuw &nieuw, qint32 voorkeuze, quint32 huidigePersoon,
                        quint8 huidigGeslacht, qint32 aantalPartners);
    void koppelKinderenAanNieuwePartner(const ClsPersoon &a, const ClsPersoon &b, const ClsKoppelingRecord &partner,
                                        qint32 voorkeuze);
    // Whether the two persons of the partner link have a common child under the link's relation id.
    bool relatieHeeftKinderen(const ClsKoppelingRecord &partner);

    qint32 modus;

    ClsBestandMetTekstrecords aantekeningen;
    ClsBestandMetAantekeningNoderecords aantekeningNodes;
    ClsBestandMetTekstrecords achternamen;
    ClsBestandMetTekstrecords beroepen;
    ClsBestandMetTekstrecords bronnen;
    ClsBestandMetTekstrecords categorieen;
    ClsBestandMetTekstrecords codes;
    ClsBestandMetDatarecords<ClsConditieRecord> condities;
    ClsSleutelIndexbestand conditieIndex;
    ClsBestandMetTekstrecords oorzakenOverlijden;
    ClsBestandMetDatarecords<ClsFeitRecord> feiten;
    ClsFeitJoinbestand feitenkoppelingen;
    ClsBestandMetTekstrecords functies;
    ClsBestandMetDatarecords<ClsGroepRecord> groepen;
    ClsSleutelIndexbestand groepIndex;
    ClsGroepJoinbestand groepkoppelingen;
    ClsBestandMetTekstrecords groepnamen;
    ClsBestandMetDatarecords<ClsGeboorteRecord> geboortes;
    ClsSleutelIndexbestand geboorteIndex;
    ClsBestandMetTekstrecords heerlijkheden;
    ClsKoppelingIndexbestand koppelingen;
    ClsBestandMetTekstrecords landen;
    ClsBestandMetDatarecords<ClsMateriaalRecord> materialen;
    ClsMateriaalJoinbestand materiaalkoppelingen;
    ClsBestandMetDatarecords<ClsMyHeritageMatchRecord> myHeritageMatches;
    ClsMyHeritageMatchIndexbestand myHeritageMatchIndex;
    ClsBestandMetTekstrecords myHeritageUrlPrefixen;
    ClsBestandMetDatarecords<ClsMyHeritageValueAddRecord> myHeritageValueAdds;
    ClsMyHeritageValueAddIndexbestand myHeritageValueAddIndex;
    ClsBestandMetTekstrecords notities;
    ClsBestandMetTekstrecords onderscheidingen;
    ClsBestandMetTekstrecords opleidingen;
    ClsBestandMetTekstrecords materiaalteksten;
    ClsBestandMetDatarecords<ClsOverlijdenRecord> overlijdens;
    ClsSleutelIndexbestand overlijdenIndex;
    ClsBestandMetDatarecords<ClsPersoonRecord> personen;
    ClsBestandMetTekstrecords plaatsen;
    ClsBestandMetTekstrecords predikaten;
    ClsBestandMetTekstrecords redenenScheiding;
    ClsBestandMetDatarecords<ClsRelatieRecord> relaties;
    ClsRelatieIndexbestand relatieIndex;
    ClsBestandMetTekstrecords religies;
    ClsBestandMetTekstrecords uitzoeken;
    ClsBestandMetTekstrecords straten;
    ClsBestandMetTekstrecords titels;
    ClsBestandMetTekstrecords vermeldingen;
    ClsBestandMetTekstrecords voornamen;
    ClsBestandMetTekstrecords tussenvoegsels;

    bool isOpen = false;
    // The open lock file while the tree is open.
    std::unique_ptr<ClsStroom> slot;
    // Set by every successful save; the close flow then offers a backup.
    bool isBewaard = false;
    bool magOpnieuwProberen = true;
    quint32 kopregelClassificatie = 0;
    // Working folder + "/" + tree name: the member files append suffix and ".kwl", the properties ".ini".
    QString basispad;
    // Changes outside the member files (reference person, properties, bookmarks).
    bool gewijzigd = false;
    QString stamboompad;
    QString extensie;
    QString stamboommap; // with its trailing "/"
    QString werkmap;
    QString stamboomnaam;

    ClsGenericList<ClsFeitRecord> feitenlijst;
    ClsGenericList<ClsMateriaalRecord> materiaallijst;
    // The match request queue, front first, with what the online matching keeps while it queues.
    std::vector<ClsMatchAanvraag> matchWachtrij;
    bool matchWachtrijBezig = false;
    qint32 matchWachtrijWijzigingen = 1;
    std::deque<quint32> geopendeMatchpaginas;
    ClsGenericList<ClsPersoon> personenlijst;
    // The persons the last repair or clean-up moved to another id (nsPersoonsnummerTop).
    ClsVerplaatstePersonen verplaatstePersonen;
    bool matchenAan = false;
    std::set<quint32> gebruikteTekstIds;

    // --- The person-list window
    // 1 while the person-list window is the active window: the main window's rebuild leaves the
    // tool windows alone and no online match request starts from the hover handlers.
    quint8 personenlijstvensterActief = 0;

private:
    struct Lid {
        ClsBestandbasis *bestand;
        const char *achtervoegsel;
    };
    void registreer(ClsBestandbasis &bestand, const char *achtervoegsel, qint32 sleutel);
    QString containerVanStamboom() const;
    qint64 eigenschappengrootte() const;

    void voegVerzameldeFeitenIn();
    void voegVerzameldeMateriaalkoppelingenIn();
    // The collected joins merged now when selection groups are to read them.
    void voegVerzameldeInVoorGroepen();

    bool m_verzamelt = false;
    std::vector<ClsFeitJoinRecord> m_verzameldeFeitjoins; // in the order they were added
    quint32 m_eersteOngesorteerdeFeit = 0;                // in the fact list's order
    ClsVerzameldeMateriaalkoppelingen m_verzameldeMateriaalkoppelingen;
    ClsDatabaseHeader m_kopregel;
    std::map<qint32, ClsBestandbasis *> m_bestanden;
    std::vector<ClsBestandMetTekstrecords *> m_tekstbestanden;
    std::vector<Lid> m_initialisatie; // in the order of initialiseerBestanden
    QStringList m_ontbrekend;
    // What a damaged tree's entries still name of gone persons, facts and groups.
    mutable ClsVerwezenIds m_verwezenIds;
    ClsVerdwenenIngangen m_verdwenenIngangen;
    std::array<ClsBestandbasis *, nsBestand::aantalDeelbestanden> m_perRij{}; // by row of the member list
};

// The children of the linked persons of the list, each once (given a person's parents: the person and
// the siblings), in the user's order when `handmatig` is set, else in family order.
ClsPersoonKoppelingen geefKinderenVanPersonen(ClsDatabase &db, const ClsPersoonKoppelingen &personen,
                                              qint16 handmatig);

// The name of a parent-child link kind: "Biologisch", "Adoptie", "Pleeg", "Stief", "Wettig"
// (untranslated); empty for any other value.
QString koppelingsoortTekst(qint32 soort);

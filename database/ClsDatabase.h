// The open family tree: its header record, its 48 member files, its paths, flags and in-memory lists.
#pragma once

#include "database/ClsDatabaseHeader.h"
#include "database/ClsPersoon.h"
#include "database/IPakDatabase.h"

#include "foundation/IVoortgang.h"
#include "storage/ClsBestandMetAantekeningNoderecords.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "storage/ClsGenericList.h"
#include "storage/Indexbestanden.h"
#include "storage/Recordbestanden.h"

#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <set>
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
    // too long or the working folder exists, or when packing failed.
    bool maakNieuweStamboom(const QString &materiaalmap);
    // Writes the tree properties, saves member files held in memory and packs the working folder
    // into the tree's .kwst; on success the tree counts as unchanged and as saved.
    bool bewaar();
    // Packs the working folder into another container; changes nothing else.
    bool pakInNaar(const QString &pad);

    // --- Whole-database operations.
    void zetModus(qint32 modus, bool eerstBewaren);
    bool bewaarAlleBestanden();
    quint64 totaleBestandsgrootte() override;
    // Only while open: every dirty flag, the changed flag and the bookmarks-changed flag.
    void zetGewijzigd(qint32 waarde);
    bool isGewijzigd() const;
    // The aliases of the changed member files, for the log.
    QString gewijzigdeBestanden() const;
    void zetTekstbestandenOptie(bool aan);
    bool maakHoofdletterongevoelig(ClsBestandMetTekstrecords &tabel, QString &paar);
    bool stamboombestandOntbreekt() const;
    // Whether nine data files are as long as their header and counted slots; logs every one that is not.
    bool controleerBestandsgroottes();

    // --- In-memory lists. The comparator orders the list; without one it stays in slot order.
    bool vulMateriaallijst(ClsBestandMetDatarecords<ClsMateriaalRecord> &bestand,
                           ClsGenericList<ClsMateriaalRecord> &lijst,
                           const Vergelijker<ClsMateriaalRecord> &kleiner = {});
    bool vulFeitenlijst(ClsBestandMetDatarecords<ClsFeitRecord> &bestand,
                        ClsGenericList<ClsFeitRecord> &lijst, const Vergelijker<ClsFeitRecord> &kleiner = {});
    // The persons from their data file; a window given, shown by the caller with the slot count as its
    // maximum, moves once per slot.
    bool vulPersonenlijst(IVoortgang *venster = nullptr);
    // The program-wide person order that sorts the person list; set by the layer that owns it.
    static inline Vergelijker<ClsPersoon> persoonVergelijk;
    void sorteerPersonenlijst();

    // --- What packing and the member list ask (IPakDatabase).
    QString containerpad() const override;
    quint32 deelbestandsgrootte(int rij) const override;
    quint32 aantalPersonen() const override { return personenlijst.aantal(); }
    void wisGewijzigdVlag() override { gewijzigd = false; }
    QString naamVanStamboom() const override { return stamboomnaam; }
    QString extensieVanStamboom() const override { return extensie; }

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
    // Kept by the online matching while it queues persons for a match request.
    bool matchWachtrijBezig = false;
    qint32 matchWachtrijWijzigingen = 1;
    std::deque<quint32> geopendeMatchpaginas;
    ClsGenericList<ClsPersoon> personenlijst;
    bool matchenAan = false;
    std::set<quint32> gebruikteTekstIds;

private:
    struct Lid {
        ClsBestandbasis *bestand;
        const char *achtervoegsel;
    };
    void registreer(ClsBestandbasis &bestand, const char *achtervoegsel, qint32 sleutel);
    QString containerVanStamboom() const;
    qint64 eigenschappengrootte() const;

    ClsDatabaseHeader m_kopregel;
    std::map<qint32, ClsBestandbasis *> m_bestanden;
    std::vector<ClsBestandMetTekstrecords *> m_tekstbestanden;
    std::vector<Lid> m_initialisatie; // in the order of initialiseerBestanden
    std::array<ClsBestandbasis *, nsBestand::aantalDeelbestanden> m_perRij{}; // by row of the member list
};

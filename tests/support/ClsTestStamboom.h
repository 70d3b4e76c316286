// A new tree in a temporary folder, open for tests, with a builder for its contents.
#pragma once

#include "database/ClsDatabase.h"
#include "support/TijdelijkeMap.h"

#include <QString>
#include <functional>

// Made through the program itself, unpacked and initialised and marked open, without the lock.
// The thread that makes it reads persons with privacy mode 2 (nothing is masked), as the program's
// main thread does. The builder writes straight into the member files and the in-memory lists;
// it is not the record operations under test.
class ClsTestStamboom {
public:
    explicit ClsTestStamboom(qint32 modus = geheugenModus);
    ~ClsTestStamboom();
    ClsTestStamboom(const ClsTestStamboom &) = delete;
    ClsTestStamboom &operator=(const ClsTestStamboom &) = delete;

    // The name parts of a new person; an empty text leaves its field 0.
    struct Naam {
        QString voornamen = {};
        QString achternaam = {};
        QString tussenvoegsel = {};
        QString roepnaam = {};
    };
    // Appends a person with the next id (highest listed + 1) to the person file and puts it in
    // the list at its place; `vul` may set further fields first. Returns the id.
    quint32 persoon(const Naam &naam, const std::function<void(ClsPersoonRecord &)> &vul = {});
    quint32 persoon(const QString &voornamen, const QString &achternaam, const QString &tussenvoegsel = {}) {
        return persoon(Naam{voornamen, achternaam, tussenvoegsel, {}});
    }
    // Changes the listed person and its slot, and sorts the list again.
    void wijzig(quint32 id, const std::function<void(ClsPersoonRecord &)> &wijziging);
    // The record as the person file holds it.
    ClsPersoonRecord opgeslagen(quint32 id);

    // Parent and child, entered straight into the link index under both persons (role 3 under the
    // parent, role 2 under the child), without the link operations.
    void ouderEnKind(quint32 ouder, quint32 kind);
    // Two partners, the same way (role 1 under each).
    void partners(quint32 a, quint32 b);
    // A relation of the two persons with a new relation id (`vul` may set its fields), stored in the
    // relation file and index, and their partner links carrying its id. Returns the id.
    quint32 relatie(quint32 a, quint32 b, const std::function<void(ClsRelatieRecord &)> &vul = {});
    // The link under its person and its reverse under the other person.
    void koppeling(const ClsKoppelingRecord &k);

    // A birth or death record of the person, written with its index entry; `vul` may set fields.
    void geboorte(quint32 id, const std::function<void(ClsGeboorteRecord &)> &vul = {});
    void overlijden(quint32 id, const std::function<void(ClsOverlijdenRecord &)> &vul = {});
    // A fact of the kind with the next id, written, listed and joined to the person (none for 0);
    // `vul` may set further fields first. Returns its id.
    quint32 feit(quint32 persoon, qint32 soort, const std::function<void(ClsFeitRecord &)> &vul = {});
    // The id of the text in the table, stored when new; 0 for an empty text.
    static quint32 tekst(ClsBestandMetTekstrecords &tabel, const QString &t);

    TijdelijkeMap map;
    ClsDatabase db;
};

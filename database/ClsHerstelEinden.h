// The end test of the link-file check over the open tree: its person, fact and media lists and its
// group index.
#pragma once

#include "storage/IBestandherstel.h"

class ClsDatabase;

// Reads the lists without their locks: the restore holds the member files alone meanwhile.
class ClsHerstelEinden final : public IHerstelEinden {
public:
    explicit ClsHerstelEinden(ClsDatabase &db) : m_db(db) {}
    // Kind 1: a listed person (id 0 never is one); 4: a listed fact; 5: a listed media record;
    // 6: always, after the joins of a group that the group index lacks have been removed from
    // "Groepkoppelingen" and that file rewritten; every other kind: present.
    bool bestaatGekoppeldRecord(qint32 soort, quint32 id) override;

private:
    ClsDatabase &m_db;
};

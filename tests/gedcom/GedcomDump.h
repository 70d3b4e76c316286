// Everything of a tree that the GEDCOM dialect carries, one line per item, so that two trees can
// be compared: a tree and its export read back, or a file read, written and read again.
#pragma once

#include "database/ClsDatabase.h"

#include <QStringList>

#include <map>
#include <set>

// What the dialect does not carry, and so is left out of the dump: record and slot numbers, the
// relation ids (the import draws new ones; they are compared by order of appearance), the seconds
// and hundredths of the times of birth and death and the hundredths of the creation time, the
// research flags 2 and 3 without their texts, the match data and flag bits 3 and 25-27, the moment
// of creation of a person that has none (the import stamps its own), a sort-as text equal to its
// text, protected "[* ... *]" sections (left out by default) and ends of texts that the reader trims.
// The media of a person itself come back with the import's event code 81 and the person's id.
//
// Everything of the tree the dialect carries, one line per item; relation ids by order of first
// appearance, texts with their ends trimmed as the reader trims them.
class ClsGedcomDump {
public:
    explicit ClsGedcomDump(ClsDatabase &db) : m_db(db) {}

    QStringList maak();

private:
    QString relatie(quint32 id);
    void persoon(const ClsPersoon &p, QStringList &uit);
    // The relation's form, events and note, once per relation; without `altijd` only when it holds any.
    void relatieregel(const QString &id, quint32 relatieId, QStringList &uit, bool altijd);

    ClsDatabase &m_db;
    std::map<quint32, quint32> m_relaties;
    std::set<quint32> m_beschreven;
};

// How each kind of fact stands in GEDCOM: the one table that the reader and the writer share.
#pragma once

#include <QStringView>
#include <QtGlobal>

class ClsBestandMetTekstrecords;
class ClsDatabase;
struct ClsFeitRecord;

namespace nsGedcomFeitvormen {
// A kind as the file holds it. The TYPE word names the kind; the writer puts it under the head
// line only where the tag alone does not say the kind (PROP, FACT, EVEN), and the reader takes it
// under a FACT or an EVEN only for the kinds that may stand there.
struct Feitvorm {
    bool *schakelaar;                              // the export setting of the kind
    ClsBestandMetTekstrecords ClsDatabase::*tabel; // the table of its main text
    quint32 ClsFeitRecord::*veld;                  // the field of the record that holds its id
    const char16_t *tag;                           // its own head tag; null: FACT or EVEN
    const char16_t *type;                          // the TYPE word that names it; null: none
    bool typeGeschreven;                           // the writer puts the TYPE word under the head line
    bool typeGelezen;                              // the reader takes the TYPE word under a FACT or EVEN
    const char16_t *sorteerTag;                    // the tag of its sort-as line
};

// The form of a kind (nsFeitsoort, 0 to 10); null for any other value.
const Feitvorm *vormVan(qint32 soort);
// The kind that a FACT's or an EVEN's TYPE value names, ignoring case; -1 when it names none.
qint32 soortVanType(QStringView type);

// A standard tag whose lines the reader keeps as a fact in a category of its own name, and the
// writer writes back under that tag, so that a peer reads it as the event it is (with its date).
struct Categorietag {
    const char16_t *tag;
    const char16_t *categorie; // stored as written, not translated
    bool soortAlsType;         // the note's "Soort: " line is the tag's TYPE
};
// The tag of the category (case as stored); null for any other category.
const Categorietag *tagVanCategorie(QStringView categorie);
// The category the tag's lines are kept in.
const char16_t *categorieVanTag(QStringView tag);
} // namespace nsGedcomFeitvormen

// The media window's rules without widgets: the events a link can belong to, their texts, the
// description and publish flag of a file, and linking an unlinked file to a person.
#pragma once

#include "genealogy/nsMateriaalGebeurtenissen.h"
#include "storage/ClsMateriaalRecord.h"
#include "storage/Joinrecords.h"

#include <QString>
#include <vector>

class ClsDatabase;

// One person linked to the shown file: the person and the link in the media-to-person direction.
struct ClsMateriaalPersoonRij {
    quint32 persoonId = 0;
    ClsMateriaalJoinRecord koppeling;
};

// One item of the "Hoort bij" drop-down: the translated text and the event it stands for.
using ClsMateriaalKeuze = ClsMateriaalGebeurtenis;

namespace nsMateriaalvenster {
// Event codes of a media link (the person's media strip uses the same).
namespace ge = nsMateriaalGebeurtenissen;
constexpr qint32 codePersoon = ge::Persoon, codeGeboorte = ge::Geboorte, codeGeboorteaangifte = ge::Geboorteaangifte,
                 codeDoop = ge::Doop, codeOverlijden = ge::Overlijden, codeOverlijdensaangifte = ge::Overlijdensaangifte,
                 codeLijkbezorging = ge::Lijkbezorging, codeRelatie = ge::Relatie, codeOndertrouw = ge::Ondertrouw,
                 codeKerkelijk = ge::Kerkelijk, codeEinde = ge::Einde, codeFeit = ge::Feit;
// The drop-down items for a person: the person, its birth and death events, per partner the
// relation's events, then its facts.
std::vector<ClsMateriaalKeuze> keuzes(ClsDatabase &db, quint32 persoonId);
// The translated text of the event a link of the person belongs to; empty for an unknown code or
// an event that no longer exists.
QString gebeurtenistekst(ClsDatabase &db, quint32 persoonId, qint32 code, qint32 id);

// The links of the file, in the join file's order.
std::vector<ClsMateriaalPersoonRij> gekoppeldePersonen(ClsDatabase &db, quint32 materiaalId);
// 0 or 2 (not published, published) when every link agrees with the record, 1 when one differs.
qint32 publicatiestatus(ClsDatabase &db, const ClsMateriaalRecord &materiaal);
// The file's description text; empty for none.
QString omschrijving(ClsDatabase &db, const ClsMateriaalRecord &materiaal);

// Stores a changed description of the shown record (nothing for id 0 or an unchanged text). With one
// link the link's text follows. An emptied text is deleted only when nothing else uses its id.
// True when something was stored.
bool bewaarOmschrijving(ClsDatabase &db, ClsMateriaalRecord &materiaal, const QString &tekst,
                        std::vector<ClsMateriaalPersoonRij> &rijen);
// The file and every link take the flag.
void zetPubliceren(ClsDatabase &db, ClsMateriaalRecord &materiaal, bool publiceren,
                   std::vector<ClsMateriaalPersoonRij> &rijen);
// Attaches the person's link to the event; true when it changed (then the person's groups are
// re-evaluated). The stored event writes nothing.
bool kiesGebeurtenis(ClsDatabase &db, quint32 materiaalId, quint32 persoonId, qint32 code, quint32 id);

// Links the file (relative to the media folder) to the person after the person's own files: the
// position it got, or -1 when the tree holds no such person (nothing linked).
qint32 koppelAanPersoon(ClsDatabase &db, const QString &naam, quint32 persoonId);
// The media folder followed by the name.
QString volledigPad(const QString &naam);
} // namespace nsMateriaalvenster

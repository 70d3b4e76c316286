// The events of the current person that a media link can belong to: which have data, the entries
// of the "Hoort bij" choice, and the repair of links whose event lost its data.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class ClsDatabase;
class ClsPersoonHoofdvenster;
struct ClsFeitRecord;
struct ClsGeboorteRecord;
struct ClsOverlijdenRecord;
struct ClsPersoonRecord;
struct ClsRelatieRecord;

// One entry of the choice: its translated caption and the event it stands for.
struct ClsMateriaalGebeurtenis {
    QString tekst;
    qint32 code = 0;
    quint32 id = 0;
    bool operator==(const ClsMateriaalGebeurtenis &) const = default;
};

namespace nsMateriaalGebeurtenissen {
// Event codes: template keyword ids.
constexpr qint32 Persoon = 81, Geboorte = 590, Geboorteaangifte = 589, Doop = 15, Overlijden = 73,
                 Overlijdensaangifte = 591, Lijkbezorging = 592, Relatie = 123, Ondertrouw = 130,
                 Kerkelijk = 277, Einde = 278, Feit = 164;

// Whether an event has data: a stored word (date or text id) is not 0.
bool heeftGeboorteaangifte(const ClsGeboorteRecord &g);
bool heeftDoop(const ClsPersoonRecord &p, const ClsGeboorteRecord &g);
bool heeftOverlijdensaangifte(const ClsOverlijdenRecord &o);
bool heeftLijkbezorging(const ClsPersoonRecord &p, const ClsOverlijdenRecord &o);
bool heeftOndertrouw(const ClsRelatieRecord &r);
bool heeftKerkelijk(const ClsRelatieRecord &r);

// The caption of a fact's entry: "Feit: ", its kind, period and detail, translated.
QString feittekst(const ClsFeitRecord &f);

// The caption of the disposal entry by the burial kind; "Lijkbezorging" above the known kinds.
QString lijkbezorgingTekst(qint32 soort);

// The partner's name in a relation entry.
using Naamgever = std::function<QString(quint32 persoonId)>;
// The entries of the model's person in the choice's order: the person, birth, registration and
// baptism, the death events of a deceased person, per partner (in the model's order) the events of
// the relation's form, then every fact. Only events with data; translated captions.
std::vector<ClsMateriaalGebeurtenis> ingangen(const ClsPersoonHoofdvenster &model, const Naamgever &naam);
// The index of the last entry that is the row's event; -1 when none is.
qint32 gekozenIngang(const std::vector<ClsMateriaalGebeurtenis> &ingangen, qint32 code, quint32 id);

// Moves every stored link of the model's person whose event lost its data to its fallback event,
// writing the join file once, and updates the model's rows likewise. Nothing for a person or a
// relation the publication test has withheld (their data only look empty). The number moved.
qint32 corrigeer(ClsDatabase &db, ClsPersoonHoofdvenster &model);
} // namespace nsMateriaalGebeurtenissen

// The relatives of a person as template sets: children, parents, partners and witnesses read from
// the open tree, each element remembering the link through which it was reached. And the cutting of
// a text into an event set.
#pragma once

#include "database/ClsPersoonKoppeling.h"
#include "templates/ClsSjabloonSetBasis.h"

#include <QString>
#include <memory>

class ClsDatabase;
class ClsSjabloonSetEvents;
class ClsSjabloonSetPersonen;
struct ClsRelatieRecord;
struct ClsSjabloonBlokContext;

namespace nsSjabloonParserHelper {
// While one lives on a thread, the fill routines below keep their last few reads of a person's
// linked persons: the yes, count and loop keywords of one paragraph then read the tree once. A run
// makes one for its length; the tree does not change under a running report.
class ClsKoppelingengeheugen {
public:
    ClsKoppelingengeheugen();
    ~ClsKoppelingengeheugen();
    ClsKoppelingengeheugen(const ClsKoppelingengeheugen &) = delete;
    ClsKoppelingengeheugen &operator=(const ClsKoppelingengeheugen &) = delete;
    struct Inhoud;

private:
    std::unique_ptr<Inhoud> inhoud;
    ClsKoppelingengeheugen *vorige;
};

// The keyword ids that an element stores for the way it was reached; 0 for values without one.
qint32 ouderKindToken(qint32 koppelingsoort);
qint32 relatievormToken(qint32 relatievorm);
qint32 getuigeToken(qint32 rol, qint32 koppelingsoort);
qint32 huwelijksgebeurtenisToken(qint32 koppelingsoort);
// And back: the value a keyword id of the functions above stands for; -1 for any other id.
qint32 koppelingsoortVanToken(qint32 token);
qint32 relatievormVanToken(qint32 token);
qint32 huwelijksgebeurtenisVanToken(qint32 token);

// Each answers Toegevoegd when every kept person went in. A person the set holds already is passed
// over (the answer then is Dubbel) and the rest still go in; only a lack of memory ends a fill.
// Link-kind and form filters of -1, and an event filter of 0, keep everyone.
// Children of the relation when its id is not 0, else all children of the person.
eSetResultaat vulKinderen(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                          const ClsRelatieRecord &relatie, qint32 koppelingsoort);
eSetResultaat vulMoeders(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                         qint32 koppelingsoort);
eSetResultaat vulVaders(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                        qint32 koppelingsoort);
eSetResultaat vulPartners(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set, qint32 vorm);
// The persons whose event the person witnessed; the filter is the event's keyword id.
eSetResultaat vulGetuigeVan(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                            qint32 gebeurtenis);
// The published witnesses of the person's birth or baptism (role 9), death or burial (role 10).
eSetResultaat vulGebeurtenisgetuigen(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                                     qint32 rol, qint32 koppelingsoort);
// The published witnesses (role 7 or 8) of the relation the context stands in.
eSetResultaat vulRelatiegetuigen(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                                 const ClsRelatieRecord &relatie, qint32 rol, qint32 koppelingsoort,
                                 const ClsSjabloonBlokContext &context);

// Cuts the text into events with an empty date: segments of `breedte` characters, or up to a
// delimiter sought from that width on and before `grens` (-1 the whole text). `metScheiding` keeps
// the delimiter in its segment; without it empty segments are skipped.
void splitsTekstInEvents(ClsSjabloonSetEvents &set, QString tekst, qint32 breedte, qint32 grens,
                         const QString &scheiding, bool metScheiding);
} // namespace nsSjabloonParserHelper

// The evaluation context that travels with every block, parameter list and message of a run.
#pragma once

#include "storage/ClsFeitRecord.h"
#include "templates/tokens/ClsSjabloonParameter.h"

#include <QList>
#include <QString>
#include <array>

struct ClsSjabloonPersoonData;
class ClsSjabloonSetContainer;

// Copied as a whole wherever a nested construct needs a context of its own; the copy owns copies
// of the texts and of the local names, and shares the pointers (which belong to the run).
struct ClsSjabloonBlokContext {
    // Block modes.
    static constexpr qint32 kAllesOfNiets = 0; // "[&"
    static constexpr qint32 kEenWaarde = 1;    // "[:"
    static constexpr qint32 kVoorwaarde = 3;   // "[?"
    static constexpr qint32 kGewoon = 4;
    // Construct codes (call types).
    static constexpr qint32 kAanroepGewoon = 0;
    static constexpr qint32 kAanroepDatum = 1;
    static constexpr qint32 kAanroepMetapad = 2;
    static constexpr qint32 kAanroepVoorwaarde = 3;
    static constexpr qint32 kAanroepSubexpressie = 4;

    ClsSjabloonBlokContext() { huidigFeit.soort = -1; }
    ClsSjabloonBlokContext kopieer() const { return *this; }

    qint32 aantalElementen = 0;
    void *annotatieNode = nullptr;
    quint32 elementDatum = 0;
    quint32 datum = 0; // the date that date keywords and date-format keywords work on
    ClsSjabloonSetContainer *dialoogSets = nullptr;
    bool eerste = false;
    qint32 expressieDiepte = 0;
    ClsFeitRecord huidigFeit;
    void *mediaItem = nullptr;
    qint32 relatiePersoon1 = 0;
    qint32 relatiePersoon2 = 0;
    qint32 relatieId = 0;
    qint16 relatieGenomen = 0;
    std::array<qint32, 4> relatieExtra{};
    bool laatste = false;
    ClsSjabloonPersoonData *lusEigenaar = nullptr;
    ClsSjabloonSetContainer *sets = nullptr;
    qint32 aanroepSoort = kAanroepGewoon; // the construct code
    qint32 blokModus = kGewoon;
    qint32 gebeurtenisToken = 0;
    qint32 getuigeRol = 0;
    qint32 koppelingSoort = 0;
    qint32 relatieVorm = 0;
    ClsSjabloonSetContainer *tabDialogen = nullptr;
    QList<ClsSjabloonParameter> lokaleNamen; // a running user function's actual parameters
    QString elementTekst;
    ClsSjabloonPersoonData *wisselPersoon = nullptr;
    qint32 elementNummer = 0;
    qint32 zekerheid = 0;
    qint32 huidigFeitNummer = 0;
    qint32 huidigRelatieNummer = 0;
};

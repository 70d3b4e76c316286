// The lines of blood relationship between two persons: one kin code and common ancestor per line,
// their consanguinity and the accessors by line index. The kinship layer computes and names them.
#pragma once

#include "database/ClsKincodeVerwantschap.h"

#include <QtGlobal>
#include <vector>

// One line: the kin code (A seen from person 1, B from person 2) and the common ancestor's id.
struct ClsVerwantschapsLijnElement {
    ClsKincodeVerwantschap kincode;
    quint32 voorouder = 0;
};

struct ClsVerwantschapsLijn {
    bool alleenDichtstbijzijnde = false; // only the nearest relationship (one line, or a couple's two)
    quint32 maxGeneraties = 0;           // the ancestors lists' generation limit; 0 none
    std::vector<ClsVerwantschapsLijnElement> lijnen;
    double consanguiniteit = 0; // the sum over the lines; 1 for the same person twice
    quint32 persoon1 = 0;
    quint32 persoon2 = 0;
    // Set when an ancestors list reached its cap (pedigree collapse with a high limit): no lines are
    // kept then, and the caller says so.
    bool afgekapt = false;

    // Each raises EKwendelFout "Geen verwantschap tussen de personen." (translated) when there are no
    // lines; the index is not checked otherwise: the caller passes one below the number of lines.
    quint64 kwartiernummerEerste(qsizetype index) const;
    quint64 kwartiernummerTweede(qsizetype index) const;
    qint32 afbeeldingsnummer(qsizetype index) const; // the line's certainty, the picture's index
    quint32 voorouder(qsizetype index) const;
    QString kincodeAlsTekst(qsizetype index, bool volledigeVorm) const;

private:
    const ClsVerwantschapsLijnElement &element(qsizetype index) const;
};

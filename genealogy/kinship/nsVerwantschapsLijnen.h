// The computation and naming of the lines of blood relationship between two persons of the open
// tree, over the value type ClsVerwantschapsLijn of the record layer.
#pragma once

#include "genealogy/kinship/ClsVoorouderslijst.h"

#include "database/ClsVerwantschapsLijn.h"

#include <QString>

// Every line between the two persons within the generation limit (0 none), or with
// `alleenDichtstbijzijnde` only the nearest one (two when they run through a couple). The lines are
// in mate order (ClsKincodeMateVergelijken). When an ancestors list reached its cap the result keeps
// no lines and is marked `afgekapt`.
ClsVerwantschapsLijn maakVerwantschapsLijn(quint32 persoon1, quint32 persoon2, quint32 maxGeneraties,
                                           bool alleenDichtstbijzijnde);
// The gathering step of the computation, given person 1's ancestors list; `geheugen` (optional)
// shares the parent links of the computation.
void zoekLijnen(ClsVerwantschapsLijn &lijn, const ClsVoorouderslijst &voorouders1, ClsOudersGeheugen *geheugen = nullptr);
// Adds one line in kin-code order unless it is there already or, when every line is wanted, it
// runs behind a nearer common ancestor or through a nearer common person.
void voegLijnToe(ClsVerwantschapsLijn &lijn, const ClsVerwantschapsLijnElement &element,
                 ClsOudersGeheugen *geheugen = nullptr);
// The Dutch name of the line: `vorm` 0 short, 1 explanation, 2 both, any other value empty.
QString beschrijving(const ClsVerwantschapsLijn &lijn, qsizetype index, qint32 vorm);
inline QString beschrijvingVolledig(const ClsVerwantschapsLijn &lijn, qsizetype index) {
    return beschrijving(lijn, index, 2);
}

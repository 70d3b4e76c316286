// The state of the rule editor without its controls: the chosen subject, field and operator or
// list value, which controls they call for, and the conversions between a rule and the controls.
#pragma once

#include "selection/ClsSelectieRegelItem.h"
#include "storage/ClsConditieRecord.h"

// What the controls show of a rule: the value text and the three option ticks.
struct RegelInvoer {
    QString waarde;
    bool hoofdlettergevoelig = false;
    bool heleWoorden = false;
    bool gezamenlijk = false;
};

// Which controls the current choice calls for.
struct RegelZicht {
    bool okAan = false;
    bool waardeZichtbaar = false;
    bool hoofdletters = false;
    bool heleWoorden = false;
    bool combineer = false;
};

class ClsRegelEditor {
public:
    // Copies of vocabulary entries. `token` lies in list onderwerp.type, `conditie` in list
    // token.type, and `waardeSoort` is the entry of list conditie.type: its list is the value kind
    // (0 a value is typed, 1 no value, 2 the `conditie` entry is the value).
    ClsSelectieRegelItem onderwerp;
    ClsSelectieRegelItem token;
    ClsSelectieRegelItem conditie;
    ClsSelectieRegelItem waardeSoort;

    // No subject chosen yet: the combo boxes of field and operator are empty.
    bool heeftOnderwerp() const { return onderwerp.lijst == 3; }
    qint32 waardeSoortCode() const { return waardeSoort.lijst; }

    // The choices by position in their list. kiesToken keeps operator and value when the new
    // field uses the same list and answers whether it did.
    void kiesOnderwerp(qint32 positie);
    bool kiesToken(qint32 positie);
    void kiesConditie(qint32 positie);

    // The positions of the current choices in their lists (-1 when none).
    qint32 positieOnderwerp() const;
    qint32 positieToken() const;
    qint32 positieConditie() const;

    // Takes over the rule's choices and gives what the controls show. Raises "Unknow token" for a
    // code the vocabulary does not hold, leaving the state as it was.
    RegelInvoer toonRegel(const ClsConditieRegel &regel);
    // The controls the choice needs; `heeftWaarde` is whether the value box holds a character.
    RegelZicht zicht(bool heeftWaarde) const;
    // The rule from the choice and the controls; a hidden option counts as unticked. Raises the
    // reader's error for a text a count field cannot read.
    ClsConditieRegel geefRegel(const RegelInvoer &invoer) const;
};

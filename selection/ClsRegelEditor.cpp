// The rule editor's choices and conversions.
#include "selection/ClsRegelEditor.h"

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"
#include "foundation/nsGetalconversie.h"
#include "selection/ClsSelectieRegel.h"

#include <algorithm>
#include <initializer_list>

namespace {
// Keeps the rule editor's state as a chain of four vocabulary entries: subject, token, condition
// and value kind. The type of one entry names the list from which the next is taken, so a choice
// high in the chain renews what lies below it. A stored rule is shown by looking its codes up
// along the same chain, and a rule is made by turning the chosen codes and the typed value back
// into numbers or text. Which options are visible also decides which of them are stored.
bool bevat(std::initializer_list<qint32> codes, qint32 code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const ClsSelectieRegel &vocabulaire() {
    return ClsSelectieRegel::instantie();
}

// The entry at the position of the list, or the empty entry when there is none.
ClsSelectieRegelItem entryOp(qint32 lijst, qint32 positie) {
    // An unknown list, a negative position such as -1 for no choice, and a position past the end
    // all give the empty entry, so callers need no check of their own.
    const auto gevonden = vocabulaire().itemsPerLijst.find(lijst);
    if (gevonden == vocabulaire().itemsPerLijst.end() || positie < 0 || positie >= qint32(gevonden->second.size()))
        return {};
    return *gevonden->second[size_t(positie)];
}

// The reverse of `entryOp`: finds the entry's code within its own list, or gives -1 when the list
// or the code is unknown.
qint32 positieIn(const ClsSelectieRegelItem &item) {
    const auto gevonden = vocabulaire().itemsPerLijst.find(item.lijst);
    if (gevonden == vocabulaire().itemsPerLijst.end())
        return -1;
    const auto &items = gevonden->second;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->code == item.code)
            return qint32(i);
    return -1;
}

// The text operators that test words: they offer case and whole words.
bool isWoordOperator(qint32 code) {
    return bevat({-1991, -1981, -1980, -1979, -1986, -1985, -1984, -1983}, code);
}

// The count field of a subject, which takes no joint criterion; 0 for a subject without one.
qint32 telveldVan(qint32 onderwerp) {
    switch (onderwerp) {
    case 20: return -975;
    case 86: return 88;
    case 165: return -996;
    case 166: return -995;
    case 168: return -994;
    case 169: return -993;
    case 170: return -992;
    case 171: return -991;
    case 172: return -990;
    case 173: return -989;
    case 174: return -988;
    case 176: return -986;
    case 127: case 130: case 134: case 164: case 277: case 278: case 289: return 149;
    default: return 0;
    }
}

// Asked both when a rule is shown and when it is made, so a time written out as text is also read
// back as a time.
bool isTijdVeld(qint32 veld) {
    return veld == 39 || veld == 78;
}
} // namespace

// List 3 holds the subjects. The steps must run in this order, since each takes the first entry of
// the list named by the step before.
void ClsRegelEditor::kiesOnderwerp(qint32 positie) {
    onderwerp = entryOp(3, positie);
    token = entryOp(onderwerp.type, 0);
    conditie = entryOp(token.type, 0);
    waardeSoort = entryOp(conditie.type, 0);
}

// True means that the condition chosen earlier still belongs to the new token's list and was kept
// with its value kind. False means that both were reset to the first entries.
bool ClsRegelEditor::kiesToken(qint32 positie) {
    token = entryOp(onderwerp.type, positie);
    if (token.type == conditie.lijst)
        return true;
    conditie = entryOp(token.type, 0);
    waardeSoort = entryOp(conditie.type, 0);
    return false;
}

void ClsRegelEditor::kiesConditie(qint32 positie) {
    conditie = entryOp(token.type, positie);
    waardeSoort = entryOp(conditie.type, 0);
}

// Like the two methods below, gives -1 while no subject is chosen.
qint32 ClsRegelEditor::positieOnderwerp() const {
    return heeftOnderwerp() ? positieIn(onderwerp) : -1;
}

qint32 ClsRegelEditor::positieToken() const {
    return heeftOnderwerp() ? positieIn(token) : -1;
}

qint32 ClsRegelEditor::positieConditie() const {
    return heeftOnderwerp() ? positieIn(conditie) : -1;
}

// Sets the editor's four entries from the rule and returns what belongs in the input controls.
RegelInvoer ClsRegelEditor::toonRegel(const ClsConditieRegel &regel) {
    RegelInvoer invoer;
    // The options are bits: 5, for instance, means case-sensitive and joint, but not whole words.
    invoer.hoofdlettergevoelig = regel.opties & 1;
    invoer.heleWoorden = regel.opties & 2;
    invoer.gezamenlijk = regel.opties & 4;

    const ClsSelectieRegelItem nieuwOnderwerp = vocabulaire().zoekItem(regel.onderwerp);
    // The field is looked up within the subject's list, and the operator below within the token's
    // list, so the subject has to be found first.
    const ClsSelectieRegelItem nieuwToken = vocabulaire().zoekItemInLijst(nieuwOnderwerp.type, regel.veld);
    // A list field holds its value as a number and no operator.
    const qint32 operatorCode = regel.operatorCode == ClsConditieRegel::geenOperator
                                    ? ClsSelectieRegel::keuzeVanWaarde(regel.veld, regel.getal)
                                    : regel.operatorCode;
    const ClsSelectieRegelItem nieuweConditie = vocabulaire().zoekItemInLijst(nieuwToken.type, operatorCode);
    onderwerp = nieuwOnderwerp;
    token = nieuwToken;
    conditie = nieuweConditie;
    waardeSoort = entryOp(conditie.type, 0);

    // A stored text takes precedence. Otherwise the number is shown, written out for dates and
    // times; for field -983 no value is filled in.
    if (!regel.tekstwaarde().isEmpty())
        invoer.waarde = regel.tekstwaarde();
    else if (ClsSelectieRegel::isDatumVeld(regel.veld) || isTijdVeld(regel.veld))
        invoer.waarde = ClsSelectieRegel::waardeTekst(regel.veld, regel.getal);
    else if (regel.veld != -983)
        invoer.waarde = QString::number(regel.getal);
    return invoer;
}

// Value kind 0 asks for typed input, so it can be confirmed only with a value; kinds 1 and 2 are
// complete without one.
RegelZicht ClsRegelEditor::zicht(bool heeftWaarde) const {
    RegelZicht zicht;
    const qint32 soort = waardeSoortCode();
    // Without a subject there is nothing to store yet, whatever the box holds.
    zicht.okAan = heeftOnderwerp() && (soort == 1 || soort == 2 || (soort == 0 && heeftWaarde));
    zicht.waardeZichtbaar = soort == 0;
    // Subject 86 has count field 88: joint use is offered for its other tokens but not for 88
    // itself. A subject without a count field never offers it.
    const qint32 telveld = telveldVan(onderwerp.code);
    zicht.combineer = telveld != 0 && token.code != telveld;
    // List 15 holds the text operators. Operator -1991 offers case and whole words, -1989 and
    // -1988 offer neither, and one outside the word operators offers case alone.
    if (conditie.lijst == 15) {
        const bool leegtoets = conditie.code == -1989 || conditie.code == -1988;
        zicht.hoofdletters = !leegtoets;
        zicht.heleWoorden = isWoordOperator(conditie.code);
    }
    return zicht;
}

// Makes the rule from the current choices and the input.
ClsConditieRegel ClsRegelEditor::geefRegel(const RegelInvoer &invoer) const {
    // Passing true affects only whether OK is enabled, which is not used here. The other flags
    // drop options that are ticked but not offered for the current choice.
    const RegelZicht getoond = zicht(true);
    const bool hoofdletters = getoond.hoofdletters && invoer.hoofdlettergevoelig;
    const bool heleWoorden = getoond.heleWoorden && invoer.heleWoorden;
    const qint32 gezamenlijk = getoond.combineer && invoer.gezamenlijk ? 1 : 0;
    const qint32 o = onderwerp.code;
    const qint32 v = token.code;
    ClsConditieRegel regel;

    if (waardeSoortCode() == 2) {
        // For value kind 2 the condition itself is the value: it becomes a number, stored without
        // an operator, and the typed text is ignored. `toonRegel` turns that number back into the
        // choice. Field 593 has a conversion of its own.
        const qint32 getal = v == 593 ? ClsSelectieRegel::gebeurtenisVanKeuze(conditie.code)
                                      : ClsSelectieRegel::waardeVanKeuze(conditie.code);
        regel.zetWaarde(o, v, ClsConditieRegel::geenOperator, getal, gezamenlijk);
        return regel;
    }
    // The first matching branch below decides the storage form, and a field that matches none is
    // stored as text. A further numeric field therefore has to be added to one of the numeric
    // branches. A date field with a word operator keeps the typed text, without case or whole
    // words; with another operator, or for fields 141 and 142, the text is read as a date and its
    // number is stored.
    const qint16 op = qint16(conditie.code);
    const QString &tekst = invoer.waarde;
    if (ClsSelectieRegel::isDatumVeld(v) && v != 141 && v != 142 && isWoordOperator(conditie.code))
        regel.zetTekst(o, v, op, tekst, false, false, gezamenlijk);
    else if (ClsSelectieRegel::isDatumVeld(v))
        regel.zetWaarde(o, v, op, qint32(ClsDatum::leesTekst(tekst, false).waarde()), gezamenlijk);
    else if (isTijdVeld(v)) {
        // The typed time is parsed first and its numeric value stored, the form that `toonRegel`
        // writes out again.
        ClsTijd tijd;
        tijd.leesTekst(tekst);
        regel.zetGetal(o, v, op, qint32(tijd.waarde()), false, true, 0);
    } else if (v >= -996 && v <= -986)
        regel.zetGetal(o, v, op, nsGetalconversie::alsGeheelGetal(tekst), false, true, 0);
    else if (bevat({27, 29, 32, 36, 37, 41, 50, 88, 101, 149, 266, 270, 288, 470, -985, -984, -975}, v) ||
             (v >= 504 && v <= 515))
        regel.zetWaarde(o, v, op, nsGetalconversie::alsGeheelGetal(tekst), gezamenlijk);
    else
        regel.zetTekst(o, v, op, tekst, hoofdletters, heleWoorden, gezamenlijk);
    return regel;
}

// The evaluator of the selection rules: whether one person satisfies every rule of a group, and
// the shared text, date and number tests of the rules.
#pragma once

#include "storage/ClsConditieRecord.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class ClsDatabase;
struct ClsPersoon;
struct ClsFeitRecord;
struct ClsMateriaalHoofdvenster;
struct ClsPersoonKoppeling;
struct ClsRelatieRecord;

// Lives for one command or one re-evaluation on one thread and reads the given tree; nothing is
// cached, so a change of a group's conditions counts from the next selection made.
class ClsSelectie {
public:
    // Empty: the search command adds its rule with voegRegelToe.
    explicit ClsSelectie(ClsDatabase &db);
    // The group's conditions (of every group for 0) in the order of the condition index.
    ClsSelectie(ClsDatabase &db, quint32 groepId);

    // Appends a rule condition (group 0, kind 1, the default scope).
    void voegRegelToe(const ClsConditieRegel &regel);
    // True when the person satisfies every condition that is not a relationship scope; the walk
    // stops at the first that fails. True without conditions.
    bool voldoet(const ClsPersoon &persoon);
    // One rule condition at `positie` in condities(); an evaluator of joint rules moves the position
    // to the last condition it consumed. A rule that nothing recognises fails.
    bool evalueerConditie(const ClsPersoon &persoon, const ClsConditieRegel &regel, quint32 &positie);
    // Whether any rule condition tests a field whose outcome depends on other persons' data (the
    // relation fields and the generation counts), so that a changed person may change others.
    bool gebruiktRelatieveld() const;

    const std::vector<ClsConditieRecord> &condities() const { return m_condities; }

    // When the first condition is a relationship scope: composes the group's members around the
    // start person (0: around every start person) in the composition's window, and stores the group
    // flagged outdated exactly when the composition was stopped. Otherwise nothing.
    void stelGroepSamen(quint32 startpersoon);

    // The text test: the value (the person's text) against the criterion (the rule's text) by the
    // operator code; an unknown operator fails. Free of state, safe on any thread.
    static bool vergelijkTekst(const QString &waarde, const QString &criterium, qint32 operatorCode,
                               bool hoofdlettergevoelig, bool heleWoorden);
    // The date test: the six comparisons as dates (an empty date fails them), emptiness on the word,
    // and the text operators on the numeric date text, without regard to case or whole words.
    static bool vergelijkDatum(quint32 datum, const ClsConditieRegel &regel);
    // The number test: the value (left) against the rule's number by one of the six comparisons.
    static bool vergelijkGetal(qint32 waarde, qint32 getal, qint32 operatorCode);

    // Field -999: whether the publication verdict, asked with the filter's rules applied to the
    // calling thread, equals the rule's number (1 "Ja", 0 "Nee"). The thread's mode is back as it was
    // afterwards, also when the verdict raises.
    static bool voldoetAanPrivacyfilter(const std::function<bool()> &magPubliceren, qint32 getal);

    // The birth record's fields (sources, registration date, weight, length, time): false for a
    // person without a birth record that the calling thread may read.
    bool evalueerGeboorte(const ClsPersoon &persoon, const ClsConditieRegel &regel);
    // The death record's fields and the kind of disposal of the remains, likewise.
    bool evalueerOverlijden(const ClsPersoon &persoon, const ClsConditieRegel &regel);
    // The counters of the person's stored online match (fields 504 to 515).
    bool evalueerOnlineZoekresultaat(const ClsPersoon &persoon, const ClsConditieRegel &regel);

    // The online counts of one person in field order 504 to 515: all, all pending, all confirmed,
    // all rejected, then the same four of the smart matches and of the record matches.
    using OnlineTellers = std::array<qint32, 12>;
    // The counter that the field selects, compared with the rule's number; false without a stored
    // match, for a field outside 504 to 515 and for an operator outside the six comparisons.
    static bool evalueerOnlineTellers(bool heeftMatch, const OnlineTellers &tellers, qint32 veld,
                                      qint32 operatorCode, qint32 getal);

    // A person's facts: counts of a kind (of all kinds for field 149), or one rule met by any fact of
    // the subject's kind.
    bool evalueerFeiten(const ClsPersoon &persoon, const ClsConditieRegel &regel);
    // The run of joint fact rules at the position, met by one and the same fact of the subject's kind.
    bool evalueerFeitenGezamenlijk(const ClsPersoon &persoon, quint32 &positie);
    // A person's partner relations: one rule met by any relation.
    bool evalueerRelaties(const ClsPersoon &persoon, const ClsConditieRegel &regel);
    // The run of joint relation rules at the position, met by one and the same relation.
    bool evalueerRelatiesGezamenlijk(const ClsPersoon &persoon, quint32 &positie);
    // A person's media links: caption, file or event of any link, or the number of links (-975).
    bool evalueerMateriaal(const ClsPersoon &persoon, const ClsConditieRegel &regel);
    // The run of joint media rules at the position, met by one and the same link.
    bool evalueerMateriaalGezamenlijk(const ClsPersoon &persoon, quint32 &positie);
    // The counts of linked persons and witnesses, generations, and the kind and certainty of links.
    bool evalueerKoppelingen(const ClsPersoon &persoon, qint32 veld, qint32 getal, qint32 operatorCode);
    // Subject "Alle gegevens": at least one (or none) of a whole kind of the person's data passes.
    bool evalueerAlleGegevens(const ClsPersoon &persoon, const ClsConditieRegel &regel);

    // The fields that the fact, relation and media evaluators test per record.
    static bool isFeitAantalveld(qint32 veld);
    static bool isFeitveld(qint32 veld);
    static bool isRelatieveld(qint32 veld);
    static bool isMateriaalveld(qint32 veld);

private:
    bool feitVoldoet(const ClsFeitRecord &feit, const ClsConditieRegel &regel) const;
    bool relatieVoldoet(const ClsPersoonKoppeling &partner, const ClsRelatieRecord &relatie,
                        const ClsConditieRegel &regel) const;
    bool materiaalVoldoet(const ClsMateriaalHoofdvenster &rij, const ClsConditieRegel &regel) const;

    // The fields of the person's own record: names, code, notes, places, research texts, dates,
    // yes/no properties, sex and the privacy decision.
    bool evalueerEigenVeld(const ClsPersoon &persoon, const ClsConditieRegel &regel);

    ClsDatabase &m_db;
    std::vector<ClsConditieRecord> m_condities;
};

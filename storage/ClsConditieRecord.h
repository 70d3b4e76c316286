// The condition record of a group with its two parts: a selection rule and a relationship scope.
#pragma once

#include <QString>
#include <array>
#include <span>

// One selection rule: subject, field and operator codes of the selection vocabulary, a text or a
// number as value and three option bits (1 case-sensitive, 2 whole words, 4 joint criterion).
struct ClsConditieRegel {
    static constexpr qint16 geenOperator = -2000;
    static constexpr qsizetype tekstEenheden = 64; // UTF-16 units, the terminator within them

    qint32 onderwerp = 0;
    qint32 veld = 0;
    qint16 operatorCode = geenOperator;
    std::array<char16_t, tekstEenheden> tekst{};
    qint32 getal = 0;
    quint32 opties = 0;

    ClsConditieRegel() = default;
    // Both copy the text up to and including its terminator: units after it in the target stay.
    ClsConditieRegel(const ClsConditieRegel &ander);
    ClsConditieRegel &operator=(const ClsConditieRegel &ander);

    // The criterion text up to its terminator.
    QString tekstwaarde() const;

    // A rule with a text value. The operator keeps its low 16 bits; options = case-sensitive +
    // 2 x whole words + 4 when `gezamenlijk` is exactly 1. "is leeg" and "is niet leeg" store no text.
    // A text beyond 63 units is cut there (before a split surrogate pair), so it stays terminated.
    void zetTekst(qint32 onderwerpCode, qint32 veldCode, qint32 operatorWaarde, const QString &waarde,
                  bool hoofdlettergevoelig, bool heleWoorden, qint32 gezamenlijk);
    // A rule with a number value; the text becomes empty.
    void zetGetal(qint32 onderwerpCode, qint32 veldCode, qint16 operatorWaarde, qint32 waarde,
                  bool hoofdlettergevoelig, bool heleWoorden, qint32 gezamenlijk);
    // A rule with a list value held as a number: only the joint option can be set, the text is empty.
    void zetWaarde(qint32 onderwerpCode, qint32 veldCode, qint16 operatorWaarde, qint32 waarde, qint32 gezamenlijk);

    // Equal codes, number and option bits, and texts equal under the natural order ignoring case
    // (the condition editor finds the condition to remove so).
    bool operator==(const ClsConditieRegel &ander) const;
};

// One relationship scope around a start person: the scope word (bits 0-19 the scope and inclusion
// bits, 1 = the person alone; bits 20-31 carried along) and the degree for "verwanten".
struct ClsConditiePersoon {
    quint32 bereik = 1;
    qint32 graad = 3;
};

// 172 bytes, little endian: group id (0-3), second key (4-7: the start person of a scope, else 0),
// the record's own slot number (8-11), kind byte (12: 0 not set, 1 rule, 2 scope), padding (13-15,
// written 0), the rule: subject (16-19), field (20-23), operator (signed 16 bits, 24-25), text
// (26-153, 64 UTF-16 units), padding (154-155, written 0), number (156-159), options (160-163); the
// scope: scope word (164-167) and degree (168-171).
struct ClsConditieRecord {
    static constexpr quint32 opgeslagenGrootte = 172;
    static constexpr quint8 nietGezet = 0;
    static constexpr quint8 regelSoort = 1;
    static constexpr quint8 bereikSoort = 2;

    quint32 groepId = 0;
    quint32 tweedeSleutel = 0;
    quint32 recordnummer = 0;
    quint8 soort = nietGezet;
    ClsConditieRegel regel;
    ClsConditiePersoon persoon;

    // An empty record of kind 0 (the one to read into).
    explicit ClsConditieRecord(quint32 groepId = 0, quint32 tweedeSleutel = 0)
        : groepId(groepId), tweedeSleutel(tweedeSleutel) {}
    // A relationship scope around the start person: kind 2, the default rule.
    ClsConditieRecord(quint32 groepId, quint32 startpersoon, const ClsConditiePersoon &bereik)
        : groepId(groepId), tweedeSleutel(startpersoon), soort(bereikSoort), persoon(bereik) {}
    // A selection rule: kind 1, the default scope.
    ClsConditieRecord(quint32 groepId, const ClsConditieRegel &regel)
        : groepId(groepId), soort(regelSoort), regel(regel) {}

    // Kind 1 with a copy of the rule (only the kind when it is the record's own); the scope stays.
    void zetRegel(const ClsConditieRegel &nieuw);
    // Kind 2 with a copy of the scope (only the kind when it is the record's own); the rule stays.
    void zetConditiePersoon(const ClsConditiePersoon &nieuw);

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const;
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron);
};
static_assert(ClsConditieRecord::opgeslagenGrootte == 172 && sizeof(ClsConditieRecord) == 172);

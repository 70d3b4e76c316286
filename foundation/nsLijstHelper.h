// The markup of a person's cell in the list grids: colour, kinship word, description and icons.
#pragma once

#include <QString>

namespace nsLijstHelper {

// The fields of a person that the cells read. The record layers fill it from their person.
struct Persoon {
    quint32 id = 0;            // 0 = no person
    quint8 geslacht = 2;       // 0 woman, 1 man, 2 undetermined
    quint32 vlaggen = 0;       // bits 4-10 to-do, 12, 23, 24 own colour set, 25 match box shown
    qint32 eigenKleur = 0;     // 0x00BBGGRR
    qint32 aantalMatches = 0;  // matches found by the online matching
    qint32 stamboomstatus = 0; // 1 the reference person, 2 an ancestor, 3 a descendant
};

// The fields of a link that the cells read.
struct Koppeling {
    quint32 relatieId = 0;
    quint16 rol = 0;      // the link's role; 2 parent, 3 child, 13 and 14 witness roles
    qint32 zekerheid = 0; // 0 Zeker .. 3 Onbetrouwbaar
    qint32 soort = 0;     // parent and child links: 1 adoption, 2 foster, 3 step, 4 legal
};

constexpr quint16 kRolOuder = 2;
constexpr quint16 kRolKind = 3;

// What the cells ask of the open tree and of the online matching. The database layer installs its
// answers while a tree is open; without them a person has no notes, facts or media, is not queued,
// the matching is switched off and the description is empty.
class IBron {
public:
    virtual ~IBron() = default;
    virtual bool heeftBronvermelding(const Persoon &persoon) const = 0;
    virtual bool heeftFeiten(const Persoon &persoon) const = 0;
    virtual bool heeftMateriaal(const Persoon &persoon) const = 0;
    // 1-based place in the match request queue, 0 when not queued.
    virtual qint32 positieInMatchWachtrij(quint32 persoonId) const = 0;
    // The background colour text of the person's row.
    virtual QString kleurLijstregel(const Persoon &persoon) const = 0;
    // The kinship term in markup mode: it ends with the linked person's colour tag left open.
    virtual QString maakVerwantschapsterm(const Persoon &gekoppeld, const Persoon &referentie, quint16 rol,
                                          const QString &tekst) const = 0;
    // The one-line description of the person as plain text.
    virtual QString maakPersoonOmschrijving(const Persoon &persoon) const = 0;
    // 0 online, 1 waiting, 2 offline, 3 switched off, 4 bad token.
    virtual qint32 matchingstatus() const = 0;
};
// The source stays owned by the caller; nullptr goes back to the empty answers.
void zetBron(const IBron *bron);
// The installed source, or the empty answers.
const IBron &bron();

// `<FONT color="#RRGGBB">` in the colour of the person's pedigree status, own colour or the standard.
QString fontKleurPersoon(const Persoon &persoon);
// The status icons (to-do, note, fact, media) and, when asked and the matching is not off, the
// match box: a blinking "?" while queued, a link to the person's id with its match count, or a 0.
QString persoonsIconen(const Persoon &persoon, bool metMatchbox);
// The reliability icon of the link and the sex icon of the linked person.
QString koppelingIconen(const Persoon &persoon, const Koppeling &koppeling);
// The whole cell of a person linked to the reference person.
QString persoonCelTekst(const Persoon &referentie, const Persoon &gekoppeld, const Koppeling &koppeling,
                        quint16 rol, const QString &tekst);

} // namespace nsLijstHelper

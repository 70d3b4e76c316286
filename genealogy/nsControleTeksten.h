// The message texts of the plausibility checks, in Dutch as the checks write them before translation.
#pragma once

#include <array>

namespace nsControleTeksten {

// --- Duplicate search and the log lines of the check object.
inline constexpr const char *personenGelijk = "Personen mogelijk gelijk.";
inline constexpr const char *logPersoonNietGevonden = "Controle personen: [FOUT] persoon ";
inline constexpr const char *logNietGevondenEinde = " niet gevonden";
inline constexpr const char *logZelfdePersoon =
    "Controle personen: [FOUT] voer bestandscontrole en -reparatie uit!";
inline constexpr const char *logControlePersoon = "Controle personen: persoon ";

// --- Own data of the person (sex, stillbirth, own dates, registration dates).
inline constexpr const char *geslachtOnbekend = "Geslacht niet bekend";

struct Levenloos {
    const char *geboorteOverlijden, *doopOverlijden, *eenPartner, *partners, *eenKind, *kinderen;
};
inline constexpr Levenloos levenloos{
    "Levenloos geboren, maar geboorte- en overlijdensdatum verschillen",
    "Levenloos geboren, maar doop- en overlijdensdatum verschillen",
    "Levenloos geboren, maar er is wel een partner ingevoerd",
    "Levenloos geboren, maar er zijn wel partners ingevoerd",
    "Levenloos geboren, maar er is wel een kind ingevoerd",
    "Levenloos geboren, maar er zijn wel kinderen ingevoerd",
};

// The person's own dates and its registrations, by which the own-date rules name them.
enum class eEigenDatum {
    Geboorte,
    Doop,
    Overlijden,
    Begrafenis,
    AangifteGeboorte,
    AangifteOverlijden,
    Vandaag
};

// One own-date rule: its finding when the first date lies after the second. `anders` marks the
// second rule of an either-or pair: it runs only when the rule before it did not fire.
struct EigenDatumRegel {
    eEigenDatum eerste, tweede;
    bool anders;
    const char *tekst;
};
using E = eEigenDatum;
inline constexpr std::array<EigenDatumRegel, 4> naVandaag{{
    {E::Geboorte, E::Vandaag, false, "Datum geboorte na vandaag"},
    {E::Doop, E::Vandaag, true, "Datum doop na vandaag"},
    {E::Overlijden, E::Vandaag, false, "Datum overlijden na vandaag"},
    {E::Begrafenis, E::Vandaag, true, "Datum begrafenis na vandaag"},
}};
inline constexpr std::array<EigenDatumRegel, 6> eigenVolgorde{{
    {E::Geboorte, E::Doop, false, "Datum geboorte na datum doop"},
    {E::Geboorte, E::Overlijden, false, "Datum geboorte na datum overlijden"},
    {E::Geboorte, E::Begrafenis, false, "Datum geboorte na datum begrafenis"},
    {E::Doop, E::Overlijden, false, "Datum doop na datum overlijden"},
    {E::Doop, E::Begrafenis, false, "Datum doop na datum begrafenis"},
    {E::Overlijden, E::Begrafenis, false, "Datum overlijden na datum begrafenis"},
}};
inline constexpr std::array<EigenDatumRegel, 3> aangifteGeboorte{{
    {E::Geboorte, E::AangifteGeboorte, false, "Datum geboorte na datum aangifte geboorte"},
    {E::AangifteGeboorte, E::Overlijden, false, "Datum overlijden voor datum aangifte geboorte"},
    {E::AangifteGeboorte, E::Begrafenis, true, "Datum begrafenis voor datum aangifte geboorte"},
}};
inline constexpr std::array<EigenDatumRegel, 3> aangifteOverlijden{{
    {E::Geboorte, E::AangifteOverlijden, false, "Datum geboorte na datum aangifte overlijden"},
    {E::Doop, E::AangifteOverlijden, true, "Datum doop na datum aangifte overlijden"},
    {E::Overlijden, E::AangifteOverlijden, false, "Datum overlijden na datum aangifte overlijden"},
}};

// --- Siblings.
inline constexpr const char *broerOfZus = "Broer of zus met dezelfde voornaam tegelijkertijd in leven";

// --- Partners and relation dates.
inline constexpr const char *partnerNietGevonden = "Controle personen: partner";
inline constexpr const char *nietGevondenReparatie =
    " niet gevonden: voer bestandscontrole en -reparatie uit";
inline constexpr const char *woordPartner = "partner";
inline constexpr const char *overlijdenVoorGeboortePartner =
    "Datum overlijden voor datum geboorte van partner";
inline constexpr const char *geboorteNaOverlijdenPartner = "Datum geboorte na datum overlijden van partner";
inline constexpr const char *zelfdeGeslacht = "Van hetzelfde geslacht als partner";

// The dates a relation rule compares: the person's life dates and the four dates of the relation
// (ondertrouw, relation date, church wedding, divorce, named after their meaning for a marriage).
enum class eRelatieDatum { B, D, T, R, K, S };

// One relation rule: its message per relation form 0 to 5 (null: none) when the first date lies
// after the second.
struct RelatieRegel {
    eRelatieDatum eerste, tweede;
    std::array<const char *, 6> tekst;
};
using R = eRelatieDatum;
inline constexpr std::array<RelatieRegel, 14> relatieRegels{{
    {R::B,
     R::T,
     {"Datum ondertrouw voor datum geboorte", "Datum aangifte registratie partnerschap voor datum geboorte",
      nullptr, nullptr, nullptr, nullptr}},
    {R::T,
     R::D,
     {"Datum ondertrouw na datum overlijden", "Datum aangifte registratie partnerschap na datum overlijden",
      nullptr, nullptr, nullptr, nullptr}},
    {R::B,
     R::R,
     {"Datum burgerlijk huwelijk voor datum geboorte", "Datum registratie partnerschap voor datum geboorte",
      "Datum begin samenleven voor datum geboorte", "Datum begin relatie voor datum geboorte", nullptr,
      "Datum begin onbekende relatie voor datum geboorte"}},
    {R::R,
     R::D,
     {"Datum burgerlijk huwelijk na datum overlijden", "Datum registratie partnerschap na datum overlijden",
      "Datum begin samenleven na datum overlijden", "Datum begin relatie na datum overlijden", nullptr,
      "Datum begin onbekende relatie na datum overlijden"}},
    {R::B,
     R::K,
     {"Datum kerkelijk huwelijk voor datum geboorte", nullptr,
      "Datum samenlevingscontract voor datum geboorte", nullptr, nullptr, nullptr}},
    {R::K,
     R::D,
     {"Datum kerkelijk huwelijk na datum overlijden", nullptr,
      "Datum samenlevingscontract na datum overlijden", nullptr, nullptr, nullptr}},
    {R::B,
     R::S,
     {"Datum scheiding voor datum geboorte",
      "Datum ontbinding geregistreerd partnerschap voor datum geboorte",
      "Datum einde samenleven voor datum geboorte", "Datum einde relatie voor datum geboorte", nullptr,
      "Datum einde onbekende relatie voor datum geboorte"}},
    {R::S,
     R::D,
     {"Datum scheiding na datum overlijden",
      "Datum ontbinding geregistreerd partnerschap na datum overlijden",
      "Datum einde samenleven na datum overlijden", "Datum einde relatie na datum overlijden", nullptr,
      "Datum einde onbekende relatie na datum overlijden"}},
    {R::T,
     R::R,
     {"Datum ondertrouw na datum burgerlijk huwelijk",
      "Datum aangifte geregistreerd partnerschap na datum registratie partnerschap", nullptr, nullptr,
      nullptr, nullptr}},
    {R::T,
     R::K,
     {"Datum ondertrouw na datum kerkelijk huwelijk", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {R::T,
     R::S,
     {"Datum ondertrouw na datum scheiding",
      "Datum aangifte geregistreerd partnerschap na datum ontbintenis geregistreerd partnerschap", nullptr,
      nullptr, nullptr, nullptr}},
    {R::R, R::K, {"Datum huwelijk na datum kerkelijk huwelijk", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {R::R,
     R::S,
     {"Datum huwelijk na datum scheiding",
      "Datum geregistreerd partnerschap na datum ontbintenis geregistreerd partnerschap",
      "Datum begin samenleven na datum einde samenleven", "Datum begin relatie na datum einde relatie",
      nullptr, "Datum begin onbekende relatie na datum einde onbekende relatie"}},
    {R::K,
     R::S,
     {"Datum kerkelijk huwelijk na datum scheiding", nullptr,
      "Datum samenlevingscontract na datum einde samenleven", nullptr, nullptr, nullptr}},
}};
// The rule that also asks for a church wedding in this year or later.
inline constexpr std::size_t regelKerkelijkNaBurgerlijk = 11;
inline constexpr int eersteJaarBurgerlijkHuwelijk = 1796;

// --- Children, parents and facts: the life dates of both sides and of a fact's start and end.
enum class eVerwantDatum { B, D, AB, AD }; // the person's, then the relative's (or the fact's start, end)
struct VerwantRegel {
    eVerwantDatum eerste, tweede;
    const char *tekst;
};
using V = eVerwantDatum;
inline constexpr const char *kindNietGevonden = "Controle personen: kind ";
inline constexpr const char *ouderNietGevonden = "Controle personen: ouder ";
inline constexpr std::array<VerwantRegel, 3> kindRegels{{
    {V::B, V::AB, "Datum geboorte na datum geboorte van kind"},
    {V::AB, V::D, "Datum overlijden voor datum geboorte van kind"},
    {V::B, V::AD, "Datum geboorte na datum overlijden van kind"},
}};
inline constexpr std::array<VerwantRegel, 3> ouderRegels{{
    {V::AB, V::B, "Datum geboorte voor datum geboorte van ouder"},
    {V::AB, V::D, "Datum overlijden voor datum geboorte van ouder"},
    {V::B, V::AD, "Datum geboorte na datum overlijden van ouder"},
}};
inline constexpr std::array<VerwantRegel, 4> feitRegels{{
    {V::B, V::AB, "Datum geboorte na datum begin feit"},
    {V::B, V::AD, "Datum geboorte na datum einde feit"},
    {V::AB, V::D, "Datum overlijden voor datum begin feit"},
    {V::AD, V::D, "Datum overlijden voor datum einde feit"},
}};
inline constexpr const char *feitBegin = "Datum begin feit";
inline constexpr const char *feitNaEinde = "na datum eind feit";

// --- Links of the person.
inline constexpr const char *geenRelatie = "Geen relatie met een ander persoon";
inline constexpr const char *zelfdeBiologischeOuders = "Beide biologische ouders zijn dezelfde persoon";
inline constexpr const char *meerDanTweeOuders = "Meer dan 2 biologische ouders";
inline constexpr const char *meerDanEenKeerGekoppeld = "meer dan een keer gekoppeld";

// --- Deceased estimate.
inline constexpr const char *leeftijd = "Leeftijd";
inline constexpr const char *sindsRelatie = "Aantal jaar sinds start relatie";
inline constexpr const char *sindsFeit = "Aantal jaar sinds feit";
inline constexpr const char *sindsGetuige = "Aantal jaar sinds getuige";
inline constexpr const char *nageslacht = "4 of meer generaties nageslacht";
inline constexpr const char *sindsKind = "Aantal jaar sinds geboorte kind";
inline constexpr const char *sindsPartner = "Aantal jaar sinds geboorte partner";
inline constexpr const char *sindsOuder = "Aantal jaar sinds geboorte ouder";
inline constexpr const char *gemarkeerd = "(automatisch gemarkeerd als overleden)";
inline constexpr const char *nietGemarkeerd = "(niet gemarkeerd als overleden)";
inline constexpr const char *logControlePersonen = "Controle personen: ";

// --- Pedigree loop.
inline constexpr const char *kwartierlus = "Kwartierlus ";

} // namespace nsControleTeksten

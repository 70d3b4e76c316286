// The control keywords: the bracket expressions, the free loop and the person swap, a function
// definition met in the flow and its return, the loop positions, the message switches, _UNICODE,
// _USES, _PROGRESS and _TRAN.
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/IRapportThread.h"

#include "foundation/ClsVertaaltabel.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
// The text up to the closing bracket run into the text slot; dropped when the block had no value.
qint32 haakexpressie(ClsTokenAanroep &a) {
    ClsSjabloonBlokContext kind = a.context.kopieer();
    const bool allesOfNiets = a.tokenId == ClsSjabloonParser::kHaakEnAan;
    if (!allesOfNiets)
        kind.blokModus = ClsSjabloonBlokContext::kEenWaarde;
    a.resultaat.escape = false; // already output text
    if (ClsSjabloonParser::kanTerPlekkeSchrijven(a.uitvoer)) {
        // Written in place, and taken back out when it has no value or is not written as it is.
        const qsizetype begin = a.uitvoer.pad->size();
        const bool waarde = a.parser.verwerkBlok(a.sjabloon, a.uitvoer, a.persoon, kind, allesOfNiets);
        if (waarde && a.parser.blijftTerPlekke(a.uitvoer, begin, a.sjabloon, a.resultaat.tekst)) {
            a.resultaat.terPlekke = true;
            return 1;
        }
        a.uitvoer.pad->truncate(begin);
        a.uitvoer.positie = quint32(begin);
        if (!waarde) {
            a.resultaat.tekst.clear();
            return 0;
        }
        return 1;
    }
    ClsSjabloonBestandenRegelnummer uit(a.parser.rapportThread, &a.resultaat.tekst,
                                        ClsSjabloonBestandenRegelnummer::kString);
    if (const int code = uit.openBestand(0); code != 1)
        a.parser.meldNietGeopend(a.sjabloon, a.context, QString(), code);
    const bool waarde = a.parser.verwerkBlok(a.sjabloon, uit, a.persoon, kind, allesOfNiets);
    a.resultaat.escape = false; // already output text
    a.resultaat.tekstruimte = uit.tekstruimte();
    if (!waarde) {
        a.resultaat.tekst.clear();
        return 0;
    }
    return 1;
}

// The text up to "?]" as a condition: 1 true, 0 false, nothing written.
qint32 vergelijking(ClsTokenAanroep &a) {
    ClsSjabloonBlokContext kind = a.context.kopieer();
    kind.aanroepSoort = ClsSjabloonBlokContext::kAanroepVoorwaarde;
    kind.blokModus = ClsSjabloonBlokContext::kVoorwaarde;
    kind.expressieDiepte = a.diepte + 1;
    ClsSjabloonParser &p = a.parser;
    // The output of this level of conditions, made once and emptied for each.
    auto &uitvoer = p.voorwaardeuitvoer;
    if (uitvoer.size() <= p.voorwaardenOpen) {
        auto nieuw = std::make_unique<ClsSjabloonParser::Voorwaardeuitvoer>();
        nieuw->uit = std::make_unique<ClsSjabloonBestandenRegelnummer>(p.rapportThread, &nieuw->tekst,
                                                                       ClsSjabloonBestandenRegelnummer::kString);
        uitvoer.push_back(std::move(nieuw));
    }
    ClsSjabloonParser::Voorwaardeuitvoer &v = *uitvoer[p.voorwaardenOpen];
    QString &expressie = v.tekst;
    ClsSjabloonBestandenRegelnummer &uit = *v.uit;
    expressie.truncate(0);
    uit.naarBegin();
    if (const int code = uit.openBestand(0); code != 1)
        p.meldNietGeopend(a.sjabloon, a.context, QString(), code);
    struct Open {
        size_t &n;
        explicit Open(size_t &teller) : n(teller) { ++n; }
        ~Open() { --n; }
    } open{p.voorwaardenOpen};
    p.verwerkBlok(a.sjabloon, uit, a.persoon, kind, false);
    if (p.debuggerActief && p.rapportThread)
        p.rapportThread->debuggerFlow(expressie + QStringLiteral("?]"));
    a.resultaat.escape = false;
    const bool waar = ClsSjabloonParser::evalueerVergelijking(expressie);
    // A long condition gives its room back rather than keeping it for the rest of the run.
    if (expressie.capacity() > 4096) {
        expressie = QString();
        v.uit = std::make_unique<ClsSjabloonBestandenRegelnummer>(p.rapportThread, &v.tekst,
                                                                  ClsSjabloonBestandenRegelnummer::kString);
    }
    return waar ? 1 : 0;
}

// A definition is run only through its calls: skipped here up to its _FUNCEND, writing nothing.
qint32 functieDefinitie(ClsTokenAanroep &a) {
    QString weg;
    ClsSjabloonBestandenRegelnummer afvoer(a.parser.rapportThread, &weg, ClsSjabloonBestandenRegelnummer::kString);
    afvoer.openBestand(0);
    a.parser.zoekBlokEinde(a.sjabloon, afvoer, a.context);
    a.sjabloon.slaLegeRestVanRegelOver();
    return -1;
}
// The kind of place where the pre-pass found the library, one queued entry per _USES.
qint32 bibliotheek(ClsTokenAanroep &a) {
    std::deque<qint32> &soorten = a.parser.bibliotheekSoorten;
    if (!soorten.empty()) {
        a.resultaat.getal = soorten.front();
        soorten.pop_front();
    }
    if (!a.resultaat.parameters.isEmpty())
        a.resultaat.parameters.removeFirst();
    return 0;
}

// Runs until _BRK; writes nothing itself.
qint32 vrijeLus(ClsTokenAanroep &a) {
    a.parser.doorloop(a, -1);
    return 0;
}

// The body once with the loop owner as current person (the current person outside loops).
qint32 wisselPersoon(ClsTokenAanroep &a) {
    ClsSjabloonBlokContext kind = a.context.kopieer();
    kind.wisselPersoon = a.persoon;
    ClsSjabloonPersoonData *persoon = a.context.wisselPersoon ? a.context.wisselPersoon : a.persoon;
    a.parser.verwerkBlok(a.sjabloon, a.uitvoer, persoon, kind, false);
    return -1;
}

// The function's result; the rest of its body is then read without effect up to its _FUNCEND.
qint32 terugkeer(ClsTokenAanroep &a) {
    auto &lijst = a.resultaat.parameters;
    if (!lijst.isEmpty()) {
        if (lijst.front().parameterSoort == ClsSjabloonParameter::kSoortTekst) {
            a.resultaat.tekst = lijst.front().tekstWaarde;
            a.resultaat.tekstruimte = lijst.front().tekstruimte;
            a.resultaat.uitvoerformaat = ClsSjabloonTokens::kFormaatTekst;
        } else {
            a.resultaat.getal = lijst.front().getal;
            a.resultaat.uitvoerformaat = ClsSjabloonTokens::kFormaatGetal;
        }
    }
    lijst.clear();
    a.parser.terugkeren = true;
    return 0;
}

template <auto Veld>
qint32 lusPositie(ClsTokenAanroep &a) {
    if (a.parser.isBinnenLoop(a.tokenId, a.sjabloon, a.context))
        a.resultaat.getal = qint32(a.context.*Veld);
    return 0;
}

qint32 aantal(ClsTokenAanroep &a) {
    a.resultaat.getal = a.context.aantalElementen;
    return 0;
}
qint32 niveau(ClsTokenAanroep &a) {
    a.resultaat.getal = a.parser.functieDiepte;
    return 0;
}
qint32 aanroepSoort(ClsTokenAanroep &a) {
    a.resultaat.getal = a.context.aanroepSoort;
    return 0;
}

template <bool ClsSjabloonParser::*Schakelaar, bool Aan>
qint32 schakel(ClsTokenAanroep &a) {
    a.parser.*Schakelaar = Aan;
    return 0;
}

qint32 unicode(ClsTokenAanroep &a) {
    auto &lijst = a.resultaat.parameters;
    if (!lijst.isEmpty())
        a.resultaat.tekst = QString(QChar(char16_t(quint32(lijst.front().getal) & 0xFFFFu)));
    lijst.clear();
    return 0;
}

// Template-driven progress: _PROGRESS(n) announces n steps (11 or more), each bare _PROGRESS is
// one, and the report's bar moves once per whole percent passed.
qint32 voortgang(ClsTokenAanroep &a) {
    ClsSjabloonParser &p = a.parser;
    const auto &lijst = a.resultaat.parameters;
    if (lijst.size() == 1) {
        qint32 n = 0;
        if (const QString fout = p.getalUitEersteParameter(lijst, n); !fout.isEmpty()) {
            p.meld(fout, 1, a.sjabloon, a.context, -1);
        } else if (n >= 11) {
            p.voortgangDoorSjabloon = true;
            p.voortgangMaximum = n;
            p.voortgangStappen = 0;
            if (p.rapportThread)
                p.rapportThread->zetVoortgang(0);
        }
    } else if (lijst.isEmpty() && p.voortgangDoorSjabloon) {
        // In 64 bits: 100 times the counter passes 32 bits after 21 million steps.
        const qint64 c = p.voortgangStappen, t = p.voortgangMaximum;
        p.voortgangStappen = qint32(c + 1);
        const qint64 stappen = (100 * c + 100) / t - 100 * c / t;
        for (qint64 i = 0; i < stappen && p.rapportThread; ++i)
            p.rapportThread->stapVoortgang();
    }
    return 0;
}

// The translation of the text, run as template text of its own.
qint32 vertaal(ClsTokenAanroep &a) {
    const auto &lijst = a.resultaat.parameters;
    QString vertaling = ClsVertaaltabel::vertaal(lijst.isEmpty() ? QString() : lijst.front().tekstWaarde.trimmed(), true);
    ClsSjabloonBestandenRegelnummer bron(a.parser.rapportThread, &vertaling, ClsSjabloonBestandenRegelnummer::kString);
    bron.openBestand(1);
    a.resultaat.tekst.clear();
    ClsSjabloonBestandenRegelnummer uit(a.parser.rapportThread, &a.resultaat.tekst,
                                        ClsSjabloonBestandenRegelnummer::kString);
    if (const int code = uit.openBestand(0); code != 1)
        a.parser.meldNietGeopend(a.sjabloon, a.context, QString(), code);
    ClsSjabloonBlokContext kind = a.context.kopieer();
    a.parser.verwerkBlok(bron, uit, a.persoon, kind, false);
    a.resultaat.escape = false;
    return 0;
}

qint32 taal(ClsTokenAanroep &a) {
    a.resultaat.getal = ClsVertaaltabel::taalnummer();
    return 0;
}
} // namespace

void registreerBesturing(Tabel &t) {
    t[ClsSjabloonParser::kHaakEnAan] = haakexpressie;
    t[ClsSjabloonParser::kHaakDubbelAan] = haakexpressie;
    t[ClsSjabloonParser::kHaakVraagAan] = vergelijking;
    t[ClsSjabloonParser::kFuncBegi] = functieDefinitie;
    t[ClsSjabloonParser::kUses] = bibliotheek;
    t[trefwoordId(u"_LOOPBEGI")] = vrijeLus;
    t[trefwoordId(u"_SWAPBEGI")] = wisselPersoon;
    t[trefwoordId(u"_RETU")] = terugkeer;
    t[trefwoordId(u"_NUMB")] = lusPositie<&ClsSjabloonBlokContext::elementNummer>;
    t[trefwoordId(u"_FIRS")] = lusPositie<&ClsSjabloonBlokContext::eerste>;
    t[trefwoordId(u"_LAST")] = lusPositie<&ClsSjabloonBlokContext::laatste>;
    t[trefwoordId(u"_AMOU")] = aantal;
    t[trefwoordId(u"_LEVL")] = niveau;
    t[trefwoordId(u"_CALLTYPE")] = aanroepSoort;
    t[trefwoordId(u"_INFOON")] = schakel<&ClsSjabloonParser::informatieTonen, true>;
    t[trefwoordId(u"_INFOOFF")] = schakel<&ClsSjabloonParser::informatieTonen, false>;
    t[trefwoordId(u"_WARNON")] = schakel<&ClsSjabloonParser::waarschuwingenTonen, true>;
    t[trefwoordId(u"_WARNOFF")] = schakel<&ClsSjabloonParser::waarschuwingenTonen, false>;
    t[trefwoordId(u"_UNICODE")] = unicode;
    t[trefwoordId(u"_PROGRESS")] = voortgang;
    t[trefwoordId(u"_TRAN")] = vertaal;
    t[trefwoordId(u"_LANG")] = taal;
}
} // namespace nsSjabloonTrefwoordFamilies

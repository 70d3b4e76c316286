// The block loop: reads a block token by token, runs each keyword, formats and writes its value.
#include "templates/ClsSjabloonParser.h"

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonLexer.h"
#include "templates/nsSjabloonParserHelper.h"

#include <algorithm>

namespace {
// The openers whose whole block goes when they stand as a skipped alternative after "|".
constexpr qint32 kAlternatiefOverslaan[] = {5,   42,  47,  51,  58,  66,  82,  90,  102, 108, 110, 116, 118, 135,
                                            137, 139, 177, 180, 183, 201, 225, 227, 229, 231, 311, 387, 544};

// Holds for an empty view too, as all_of over nothing is true, so a function that wrote nothing
// and one that wrote only blanks are judged alike. The first visible character ends the search.
bool isLeegNaBijsnijden(QStringView t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) {
        // A visible ASCII character, as most values begin, answers without the classification.
        if (c.unicode() > u' ' && c.unicode() < 0x7F)
            return false;
        return c.isSpace() || c.category() == QChar::Other_Control;
    });
}

// Whether the value just read is written as it is: no "|" alternative, filter or "?" follows it.
// Reads ahead as the writing of a value does, and leaves the place as it was.
bool volgtAlleenTekst(ClsSjabloonBestandenRegelnummer &sjabloon) {
    // Position and line number are saved as a pair, since reading across a line end moves both.
    // They are put back twice because both tests, the one past white space and the one on the next
    // two units, start right after the value.
    const quint32 positie = sjabloon.positie;
    const int regel = sjabloon.regel;
    const bool alternatief = sjabloon.slaWitruimteOver() == u'|';
    sjabloon.positie = positie;
    sjabloon.regel = regel;
    const char16_t c1 = sjabloon.leesTeken();
    const char16_t c2 = sjabloon.leesTeken();
    sjabloon.positie = positie;
    sjabloon.regel = regel;
    // The "|" may stand after white space, but a filter or "?" must follow the value directly.
    // "?]" is no conditional block here, the same test that schrijfWaarde makes, and the two must
    // stay alike.
    return !alternatief && !(c1 == u'.' && c2 == u'_') && !(c1 == u'?' && c2 != u']');
}

// The decimal text of a number. Most values written are small (counts, switches, numbers of a
// generation): those come from a table, without an allocation each.
QString getalAlsTekst(qint32 n) {
    constexpr qint32 kKlein = 1000;
    // Indexes 0 to 999 have at most three digits, so four units per row are enough; the length is
    // kept apart because the rows are not read as terminated text.
    struct Tabel {
        char16_t tekens[kKlein][4]{};
        quint8 lengte[kKlein]{};
    };
    // Filled once, on the first call, and never changed after that.
    static const Tabel tabel = [] {
        Tabel t;
        for (qint32 i = 0; i < kKlein; ++i) {
            const QString s = QString::number(i);
            t.lengte[i] = quint8(s.size());
            std::copy(s.utf16(), s.utf16() + s.size(), t.tekens[i]);
        }
        return t;
    }();
    // Must come before the table lookup, where a negative number would index in front of the first
    // row.
    if (n < 0)
        return QString::number(n);
    // fromRawData points into the table without copying, which is allowed because the table is
    // static and outlives the strings made from it.
    if (n < kKlein)
        return QString::fromRawData(reinterpret_cast<const QChar *>(tabel.tekens[n]), tabel.lengte[n]);
    // Larger ones (the ids of persons) written digit by digit, without the locale's conversion.
    char16_t cijfers[10];
    // Ten places hold the largest qint32, 2147483647. The digits are filled in from the back: 1234
    // puts 4, 3, 2, 1 in places 9 down to 6, so i ends at 6 and the length is 10 - 6 = 4.
    qsizetype i = 10;
    for (quint32 rest = quint32(n); rest != 0; rest /= 10)
        cijfers[--i] = char16_t(u'0' + rest % 10);
    return QString(reinterpret_cast<const QChar *>(cijfers + i), 10 - i);
}

// Item n of a ";"-separated list, "\" making the next character ordinary; null when absent.
QString lijstItem(const QString &lijst, qint32 n) {
    if (n < 0 || lijst.isEmpty())
        return {};
    if (!lijst.contains(u'\\')) {
        // Without "\" the item is the piece between two ";", taken whole rather than unit by unit.
        qsizetype begin = 0;
        // Each step moves past one ";". For item 2 of "a;b;c" begin goes from 0 to 2 to 4, and the
        // piece from there is "c". A list with too few separators gives null.
        for (qint32 nummer = 0; nummer < n; ++nummer) {
            const qsizetype puntkomma = lijst.indexOf(u';', begin);
            if (puntkomma < 0)
                return {};
            begin = puntkomma + 1;
        }
        const qsizetype einde = lijst.indexOf(u';', begin);
        const qsizetype lengte = (einde < 0 ? lijst.size() : einde) - begin;
        // An item that is there but empty comes back as an empty text that is not null; formatteer
        // tells it from an absent item by isNull and then writes nothing instead of the number.
        return lengte == 0 ? QString(u""_qs) : QString(lijst.constData() + begin, lengte);
    }
    QString item;
    qint32 nummer = 0;
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        const QChar c = lijst[i];
        // "a\;b;c" has the items "a;b" and "c". A "\" at the very end has nothing to protect and
        // is kept as a character.
        if (c == u'\\' && i + 1 < lijst.size()) {
            item.append(lijst[++i]);
        } else if (c == u';') {
            if (nummer == n)
                return item.isNull() ? QString(u""_qs) : item;
            ++nummer;
            item.clear();
        } else {
            item.append(c);
        }
    }
    // The last item has no ";" behind it, so it is settled here after the loop.
    return nummer == n ? (item.isNull() ? QString(u""_qs) : item) : QString();
}
} // namespace

// Fills r.tekst from the number, date or time in r, as the output format says. A format without a
// case leaves the text that the keyword itself set.
void ClsSjabloonParser::formatteer(ClsTokenResultaat &r) const {
    const bool metLijst = !r.parameters.isEmpty();
    const ClsSjabloonParameter *p = metLijst ? &r.parameters.front() : nullptr;
    switch (r.uitvoerformaat) {
    case ClsSjabloonTokens::kFormaatGetal:
        // A text parameter is a list of words chosen by the number: with "nee;ja" the number 1
        // gives "ja", while 5 has no item and is written as "5".
        if (p && p->parameterSoort == ClsSjabloonParameter::kSoortTekst) {
            const QString item = lijstItem(p->tekstWaarde, r.getal);
            r.tekst = item.isNull() ? getalAlsTekst(r.getal) : item;
        } else if (p || r.getal != 0) {
            // Zero is written only when a parameter was given. Without one the text stays as it
            // was, and if that is empty verwerkBlok can take the value as absent.
            r.tekst = getalAlsTekst(r.getal);
        }
        break;
    case ClsSjabloonTokens::kFormaatDatum:
        if (!p) {
            using namespace nsInstellingen::PreferencesReportText;
            r.tekst = ClsDatum::vanWaarde(r.datum).alsTekst(NameOfMonth ? eDatumStijl::Woorden : eDatumStijl::Numeriek,
                                                            NameOfDay, false);
        } else {
            r.tekst = p->tokenIndex != 0 ? p->tekstWaarde
                                         : nsSjabloonParserHelper::datumVolgensPatroon(r.datum, p->tekstWaarde);
            // With a parameter the date text skips the conversion to the output format that
            // pasFiltersToe makes at its end.
            r.escape = false;
        }
        break;
    case ClsSjabloonTokens::kFormaatTijdUurMinuut:
        r.tekst = ClsTijd::vanWaarde(r.tijd).alsTekst(1);
        break;
    case ClsSjabloonTokens::kFormaatTijdSeconden:
        r.tekst = ClsTijd::vanWaarde(r.tijd).alsTekst(2);
        break;
    case ClsSjabloonTokens::kFormaatTijdHonderdsten:
        r.tekst = ClsTijd::vanWaarde(r.tijd).alsTekst(3);
        break;
    default:
        break;
    }
}

// Reads tokens until the block closes and returns whether the block counts as filled. The end of
// the template gives true; a block skipped for a stop or its depth, a cancelled run, and an
// all-or-nothing block with a missing value give false.
bool ClsSjabloonParser::verwerkBlok(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &uitvoer,
                                    ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context, bool eersteBlok) {
    if (stopLoop || terugkeren) {
        slaBlokOver(sjabloon, context, true);
        return false;
    }
    // Tested before blokDiepte is raised, so this return must not lower it. Every return after the
    // increment below must.
    if (teDiep(blokDiepte, sjabloon, context)) {
        slaBlokOver(sjabloon, context, true);
        return false;
    }
    // The first block needs all its values; a block entered while that mode is set needs only one.
    // Other modes pass unchanged.
    if (eersteBlok)
        context.blokModus = ClsSjabloonBlokContext::kAllesOfNiets;
    else if (context.blokModus == ClsSjabloonBlokContext::kAllesOfNiets)
        context.blokModus = ClsSjabloonBlokContext::kEenWaarde;
    // Kept as a local copy, so that a later change of context.blokModus cannot alter how this
    // block is judged when it closes.
    const qint32 modus = context.blokModus;
    ++blokDiepte;
    // Setting the state to 1 keeps later blocks from taking over the output folder again.
    if (verzoek->tijdelijkeMapToestand == -1) {
        uitvoerMap = verzoek->uitvoermap;
        verzoek->tijdelijkeMapToestand = 1;
    }
    // Compared after the increment, so the depth is that of this block itself; blocks nested in a
    // condition are read as ordinary ones.
    const bool expressie = modus == ClsSjabloonBlokContext::kVoorwaarde && blokDiepte == context.expressieDiepte;
    ClsSjabloonBestandenRegelnummer &afval = weggooi();
    bool allesAanwezig = true;
    bool ietsGeschreven = false;
    for (;;) {
        qint32 index = 0;
        // While the run is stopping the lexer gets the discard output, so the template is still
        // read to its closers but nothing the lexer writes reaches the result.
        const qint32 id =
            nsSjabloonLexer::leesToken(tokens, sjabloon, stopLoop || terugkeren ? afval : uitvoer, index, context, true, expressie);
        if (id == 0) {
            --blokDiepte;
            return true;
        }
        const ClsSjabloonIdentifier &entry = tokens.geef(index);
        if (id != kHaakVraagUit)
            meldPositie(sjabloon, context, entry.naam);
        if (verzoek->afgebroken.load()) {
            meldBudget(sjabloon, context);
            // Set so that the enclosing blocks stop as well: they share this member and test it on
            // every token.
            stopLoop = true;
            --blokDiepte;
            return false;
        }
        // Does not return at once: the tokens that follow are still read, without being run, until
        // this block's own closer is found.
        if (id == kBrk)
            stopLoop = true;
        // The token is counted only when the template does not drive the progress itself, as the
        // first condition cuts off the others.
        if (!voortgangDoorSjabloon && telSjabloonToken() % 5000 == 0 && rapportThread)
            rapportThread->stapVoortgang();
        ClsTokenResultaat r;
        r.uitvoerformaat = entry.uitvoerformaat;
        r.resultaattype = entry.resultaattype;
        const qint32 type = entry.resultaattype;
        const qint32 vlaggen = entry.vlaggen;
        const bool genoteerd = allesAanwezig;
        // A value missing earlier in an all-or-nothing block makes the rest pointless, so it is
        // skipped up to its closer. When the current token is itself the closer, the normal
        // closing code below handles it.
        if (modus == ClsSjabloonBlokContext::kAllesOfNiets && !allesAanwezig &&
            !(vlaggen & ClsSjabloonTokens::kVlagSluitBlok)) {
            tokens.terugIndex = index;
            if (zoekBlokEinde(sjabloon, afval, context) == kHaakEnUit) {
                sjabloon.slaLegeRestVanRegelOver();
                --blokDiepte;
                return false;
            }
            meld(QStringLiteral("Geen &] gevonden"), 1, sjabloon, context, -1);
        }
        // Type 3 is left out because its parameters depend on the date that the keyword yields;
        // they are read further down, after verwerkToken.
        if (!(vlaggen & ClsSjabloonTokens::kVlagGeenParameterlijst) && type != 3)
            leesParameters(sjabloon, r.parameters, persoon, context);
        // A keyword of such a type that ends its line takes the empty remainder along, so it
        // leaves no blank line in the output.
        if (type < 1 || type > 6)
            sjabloon.slaLegeRestVanRegelOver();
        if (vlaggen & ClsSjabloonTokens::kVlagSluitBlok) {
            --blokDiepte;
            // Runs after blokDiepte was lowered, so the test keyword is handed the depth of the
            // enclosing block.
            if (id == kTestEnd) {
                ClsTokenAanroep a{*this, sjabloon, uitvoer, r, index, id, persoon, context, blokDiepte};
                voerTesttokenUit(a);
            }
            // With one value written and one missing, the one-value mode gives true and the others
            // false. A block without any value gives false in the one-value mode and true in the
            // others.
            return modus == ClsSjabloonBlokContext::kEenWaarde ? ietsGeschreven : genoteerd;
        }
        // Stands after the closing code, so a stopping run still leaves its blocks in order. A
        // nested opener is skipped with its whole block, or its closer would be taken for this
        // block's.
        if (stopLoop || terugkeren) {
            if (type == ClsSjabloonTokens::kTypeStartBlok || type == ClsSjabloonTokens::kTypeStartBlokMetSelectie)
                zoekBlokEinde(sjabloon, afval, context);
            continue;
        }
        if (id == ClsSjabloonTokens::kFunctieId) {
            // Functions are called only from the main template; elsewhere the name is written as
            // plain text.
            if (&sjabloon != hoofdSjabloon) {
                uitvoer.schrijf(entry.naam);
                continue;
            }
            // Into a text that grows at its end the function writes in place: a chart of nested calls
            // is then not copied once per level. Its text is taken back out when the value is not
            // written as it is (empty, a zero in it, an alternative, filter or "?" after it).
            if (kanTerPlekkeSchrijven(uitvoer)) {
                // Marks where the function's text begins, so that it can be judged and taken back
                // out without touching what was written before.
                const qsizetype begin = uitvoer.pad->size();
                roepFunctieAan(sjabloon, uitvoer, index, persoon, context);
                // A cancelled run writes no value of a function; one of white space alone is none.
                if (!verzoek->afgebroken.load() && !isLeegNaBijsnijden(QStringView(*uitvoer.pad).mid(begin)) &&
                    blijftTerPlekke(uitvoer, begin, sjabloon, r.tekst)) {
                    ietsGeschreven = true;
                    continue;
                }
                // When blijftTerPlekke returned false it has already moved the text to r.tekst.
                // Only a cancelled run or a blank result, for which it was not called, leaves text
                // to remove here.
                if (uitvoer.pad->size() > begin) { // still in place: taken out as the value
                    r.tekst = QStringView(*uitvoer.pad).mid(begin).toString();
                    uitvoer.pad->truncate(begin);
                    // Must follow the truncation: kanTerPlekkeSchrijven accepts an output only
                    // while its position equals its size.
                    uitvoer.positie = quint32(begin);
                }
            } else {
                ClsSjabloonBestandenRegelnummer functieUit(rapportThread, &r.tekst, ClsSjabloonBestandenRegelnummer::kString);
                if (const int code = functieUit.openBestand(0); code != 1)
                    meldNietGeopend(sjabloon, context, QString(), code);
                roepFunctieAan(sjabloon, functieUit, index, persoon, context);
                r.tekstruimte = functieUit.tekstruimte();
            }
            // White space alone becomes empty, so that the value can count as absent and an
            // alternative after "|" gets its turn.
            if (isLeegNaBijsnijden(r.tekst))
                r.tekst.clear();
            r.escape = false;
        }
        // A result of -1 means there is no value to write. Above 0 the value counts as present
        // even when its text is empty; with 0 it counts only when it has text.
        const qint32 code = verwerkToken(sjabloon, uitvoer, r, index, id, persoon, context, blokDiepte);
        if (code == -1)
            continue;
        if (r.terPlekke) {
            ietsGeschreven = true;
            continue;
        }
        if (type == ClsSjabloonTokens::kTypeGeenReturnwaarde && id != ClsSjabloonTokens::kFunctieId)
            continue;
        if (type == 3 || (id == kSetExp && r.uitvoerformaat == ClsSjabloonTokens::kFormaatDatum)) {
            quint32 datum = r.datum;
            // Date 0 is left alone here. For another date with year 0 the upper 16 bits are kept
            // and the lower 16 become 3.
            if (datum != 0 && ClsDatum::vanWaarde(datum).jaar() == 0)
                datum = (datum & 0xFFFF0000u) | 3u; // year 1 before Christ
            // The date goes into a copy of the context, so it holds for these parameters only and
            // not for the tokens that follow in the block.
            ClsSjabloonBlokContext kopie = context.kopieer();
            kopie.datum = datum;
            kopie.aanroepSoort = ClsSjabloonBlokContext::kAanroepDatum;
            leesParameters(sjabloon, r.parameters, persoon, kopie);
        }
        formatteer(r);
        schrijfWaarde(sjabloon, uitvoer, persoon, context, r, code > 0 || !r.tekst.isEmpty(), allesAanwezig,
                      ietsGeschreven);
    }
}

// In-place writing relies on appending: with the position before the end, cutting the text back to
// its old size could not restore what was overwritten.
bool ClsSjabloonParser::kanTerPlekkeSchrijven(const ClsSjabloonBestandenRegelnummer &uitvoer) {
    return uitvoer.modus == ClsSjabloonBestandenRegelnummer::kString && uitvoer.pad &&
           uitvoer.toestand == ClsSjabloonBestandenRegelnummer::kSchrijven &&
           uitvoer.positie == quint32(uitvoer.pad->size());
}

bool ClsSjabloonParser::blijftTerPlekke(ClsSjabloonBestandenRegelnummer &uitvoer, qsizetype begin,
                                        ClsSjabloonBestandenRegelnummer &sjabloon, QString &tekst) {
    QString &doel = *uitvoer.pad;
    const QStringView deel = QStringView(doel).mid(begin);
    if (uitvoer.positie == quint32(doel.size()) && !deel.isEmpty() && (uitvoer.zonderNul || !deel.contains(QChar(0))) &&
        volgtAlleenTekst(sjabloon))
        return true;
    // The view points into the output, so its text must be copied before the truncation below.
    tekst = deel.isEmpty() ? QString() : deel.toString(); // nothing written leaves the value null
    doel.truncate(begin);
    uitvoer.positie = quint32(begin);
    return false;
}

// Settles what follows a value: skips its alternatives, applies its filters, then writes it or
// hands its presence to a conditional block. It also updates the two flags by which verwerkBlok
// judges the block.
void ClsSjabloonParser::schrijfWaarde(ClsSjabloonBestandenRegelnummer &sjabloon,
                                      ClsSjabloonBestandenRegelnummer &uitvoer, ClsSjabloonPersoonData *persoon,
                                      ClsSjabloonBlokContext &context, ClsTokenResultaat &r, bool aanwezig,
                                      bool &allesAanwezig, bool &ietsGeschreven) {
    quint32 positie = sjabloon.positie;
    int regel = sjabloon.regel;
    char16_t c = sjabloon.slaWitruimteOver();
    // Neither flag changes when an alternative follows, so the alternative decides whether a value
    // is missing.
    if (!aanwezig) {
        if (c == u'|')
            return; // the alternative is read as the next token
    } else {
        ClsSjabloonBestandenRegelnummer &afval = weggooi();
        // In "A|B|C" with A present, B and C are read and dropped. An alternative that opens a
        // block goes with the whole block.
        while (c == u'|') {
            sjabloon.slaWitruimteOver();
            // The skip has also read the first character of the alternative; it is given back so
            // that the lexer sees the token whole.
            sjabloon.zetTekenTerug();
            qint32 index = 0;
            const qint32 id = nsSjabloonLexer::leesVolgendToken(tokens, sjabloon, afval, index);
            meldPositie(sjabloon, context, tokens.geef(index).naam);
            if (std::find(std::begin(kAlternatiefOverslaan), std::end(kAlternatiefOverslaan), id) !=
                std::end(kAlternatiefOverslaan))
                zoekBlokEinde(sjabloon, afval, context);
            // Saved after each alternative, so the white space read while looking for another "|"
            // is returned to the template as text.
            positie = sjabloon.positie;
            regel = sjabloon.regel;
            c = sjabloon.slaWitruimteOver();
        }
    }
    sjabloon.positie = positie;
    sjabloon.regel = regel;
    // Runs for an absent value too, because the filter keywords must be read from the template
    // either way.
    pasFiltersToe(sjabloon, uitvoer, context, r.tekst, aanwezig && r.escape, persoon);
    // Looking two units ahead; the position is set back explicitly, as stepping back does not
    // cross the end of the text.
    positie = sjabloon.positie;
    regel = sjabloon.regel;
    const char16_t c1 = sjabloon.leesTeken();
    const char16_t c2 = sjabloon.leesTeken();
    sjabloon.positie = positie;
    sjabloon.regel = regel;
    // Before a conditional block the value itself is not written, only its presence is passed on
    // as 1 or 0. An absent value here does not mark the enclosing block as incomplete.
    if (c1 == u'?' && c2 != u']') {
        sjabloon.leesTeken(); // the "?"
        if (aanwezig)
            ietsGeschreven = true;
        voerVoorwaardelijkBlokUit(sjabloon, uitvoer, persoon, aanwezig ? 1 : 0, context);
        return;
    }
    if (aanwezig)
        ietsGeschreven = true;
    else
        allesAanwezig = false;
    // A value whose filters a cancel or a bound stopped is not written: the run ends here.
    if (!verzoek->afgebroken.load())
        uitvoer.schrijf(r.tekst);
}

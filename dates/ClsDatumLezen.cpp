// Reading a date from a typed or imported text, in Dutch or English words or in numbers.
#include "dates/ClsDatum.h"
#include "dates/nsDatum.h"
#include "dates/nsDatumWoorden.h"

#include <QChar>
#include <QVarLengthArray>
#include <array>
#include <cstring>

namespace {
using Woord = std::u16string_view;

constexpr bool isBlancoOfBesturing(char16_t c) {
    return c <= u' ';
}

// The separators as a bit set over ASCII, plus the no-break space.
constexpr std::array<quint64, 2> scheidingstekenBits = [] {
    std::array<quint64, 2> bits{};
    for (char16_t c : nsDatum::datumScheidingstekens)
        if (c < 128)
            bits[c / 64] |= quint64(1) << (c % 64);
    return bits;
}();
constexpr bool isScheidingsteken(char16_t c) {
    return c < 128 ? (scheidingstekenBits[c / 64] >> (c % 64)) & 1u : c == u'\u00A0';
}

void trim(Woord &t) {
    while (!t.empty() && isBlancoOfBesturing(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlancoOfBesturing(t.back()))
        t.remove_suffix(1);
}

// A whole number as the text-to-integer conversion takes it: decimal digits within 32 bits.
bool alsGetal(Woord w, int &getal) {
    if (w.empty() || w.size() > 10)
        return false;
    qint64 waarde = 0;
    for (char16_t c : w) {
        if (c < u'0' || c > u'9')
            return false;
        waarde = waarde * 10 + (c - u'0');
    }
    if (waarde > 0x7FFFFFFF)
        return false;
    getal = static_cast<int>(waarde);
    return true;
}

int jaarUit(Woord w) {
    int getal = 0;
    if (w == u"?")
        return ClsDatum::OnbekendJaar;
    if (alsGetal(w, getal) && getal <= ClsDatum::OnbekendJaar)
        return getal;
    return ClsDatum::GeenJaar;
}

int dagUit(Woord w) {
    int getal = 0;
    if (w == u"?")
        return ClsDatum::OnbekendeDag;
    if (alsGetal(w, getal) && getal <= ClsDatum::OnbekendeDag)
        return getal;
    return ClsDatum::GeenDag;
}

int maandUit(Woord w) {
    if (w.size() > 9)
        return ClsDatum::OnbekendeMaand; // longer than "september"
    for (const nsDatum::DatumWoord &m : nsDatum::maandwoorden)
        if (m.woord.size() == w.size() && m.woord == w)
            return m.waarde;
    return ClsDatum::OnbekendeMaand;
}

int kwalificatieVan(Woord w) {
    for (const nsDatum::DatumWoord &k : nsDatum::kwalificatiewoorden)
        if (k.woord == w)
            return k.waarde;
    return -1;
}

// The parts of a date text; only the first few are kept, the count goes on.
struct Delen {
    static constexpr int Ruimte = 8;
    Woord deel[Ruimte];
    int aantal = 0;
    int eerste = 0; // parts before this one have been taken off the front
    void voegToe(Woord w) {
        if (aantal < Ruimte)
            deel[aantal] = w;
        ++aantal;
    }
    int over() const { return aantal - eerste; }
    Woord operator[](int i) const { return deel[eerste + i]; }
};

struct Lezing {
    int dag, maand, jaar;
    bool dagVervallen = false; // the month has no such day
};

// A day of the Julian calendar: every fourth year a leap year, October 1582 whole.
bool bestaatJuliaanseDag(int dag, int maand, int jaar) {
    static constexpr int lengtes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int lengte = maand == 2 && jaar % 4 == 0 ? 29 : lengtes[maand - 1];
    return dag >= 1 && dag <= lengte;
}

// A day of the Gregorian calendar counted back before its start: 5 to 14 October 1582 exist,
// 1500 is no leap year.
bool bestaatGregoriaanseDag(int dag, int maand, int jaar) {
    static constexpr int lengtes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schrikkeljaar = jaar % 4 == 0 && (jaar % 100 != 0 || jaar % 400 == 0);
    const int lengte = maand == 2 && schrikkeljaar ? 29 : lengtes[maand - 1];
    return dag >= 1 && dag <= lengte;
}

// A day that its month and year do not have (a year "?" or not given has February 28 days) is
// dropped: true when it was.
bool toetsMaandlengte(Lezing &l, ClsDatum::eKalender kalender) {
    if (l.maand < 1 || l.maand > 12 || l.dag < 1 || l.dag >= 32)
        return false;
    const bool bestaat = kalender == ClsDatum::eKalender::Juliaans      ? bestaatJuliaanseDag(l.dag, l.maand, l.jaar)
                         : kalender == ClsDatum::eKalender::Gregoriaans ? bestaatGregoriaanseDag(l.dag, l.maand, l.jaar)
                                                                        : nsDatum::bestaatDag(l.dag, unsigned(l.maand), l.jaar, false);
    if (bestaat)
        return false;
    l.dag = ClsDatum::GeenDag;
    return true;
}

// Steps 1 to 5: the parts of the text in buf (lower case, trimmed); false when the text holds
// no date at all. The views point into buf, which must have room for three more characters.
bool splitsInDelen(char16_t *buf, qsizetype lengte, Delen &delen) {
    Woord t(buf, lengte);
    if (t.empty())
        return false;

    // A qualifier word at the very front, also when a digit or letter follows at once.
    Woord langste;
    for (const nsDatum::DatumWoord &k : nsDatum::kwalificatiewoorden)
        if (k.woord.size() > langste.size() && t.starts_with(k.woord))
            langste = k.woord;
    if (!langste.empty()) {
        delen.voegToe(langste);
        t.remove_prefix(langste.size());
        if (t.empty())
            return false;
        trim(t);
    }

    // A leading minus means before Christ.
    if (!t.empty() && t.front() == u'-') {
        char16_t *begin = const_cast<char16_t *>(t.data());
        std::memmove(begin, begin + 1, (t.size() - 1) * sizeof(char16_t));
        std::memcpy(begin + t.size() - 1, u" bc", 3 * sizeof(char16_t));
        t = Woord(begin, t.size() + 2);
    }

    // The longest before-Christ word anywhere in the text (the earlier in the list on a tie).
    Woord bc;
    size_t bcPositie = Woord::npos;
    for (Woord w : nsDatum::voorChristusWoorden) {
        if (w.size() <= bc.size())
            continue;
        const size_t p = t.find(w);
        if (p != Woord::npos) {
            bc = w;
            bcPositie = p;
        }
    }
    if (!bc.empty()) {
        delen.voegToe(u"bc");
        char16_t *begin = const_cast<char16_t *>(t.data());
        std::memmove(begin + bcPositie, begin + bcPositie + bc.size(),
                     (t.size() - bcPositie - bc.size()) * sizeof(char16_t));
        t = Woord(begin, t.size() - bc.size());
        trim(t);
        if (t.empty())
            return false;
    }

    size_t start = 0;
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i == t.size() || isScheidingsteken(t[i])) {
            if (i > start)
                delen.voegToe(t.substr(start, i - start));
            start = i + 1;
        }
    }
    return delen.aantal > 0;
}

Lezing leesDagMaandEnJaar(Woord d1, Woord d2, Woord d3, bool jaarEerste, ClsDatum::eKalender kalender) {
    Lezing eerste{};
    if (QChar(d1.front()).isLetter()) {
        eerste.maand = maandUit(d1);
        eerste.dag = dagUit(d2);
    } else {
        eerste.dag = dagUit(d1);
        eerste.maand = maandUit(d2);
    }
    eerste.jaar = jaarUit(d3);
    eerste.dagVervallen = toetsMaandlengte(eerste, kalender);
    if ((eerste.dag != ClsDatum::GeenDag && eerste.jaar != ClsDatum::GeenJaar) || !jaarEerste)
        return eerste;
    Lezing tweede{dagUit(d3), maandUit(d2), jaarUit(d1)};
    tweede.dagVervallen = toetsMaandlengte(tweede, kalender);
    if ((tweede.dag != ClsDatum::GeenDag && tweede.jaar != ClsDatum::GeenJaar) ||
        eerste.jaar == ClsDatum::GeenJaar)
        return tweede;
    return eerste;
}

Lezing leesTweeDelen(Woord d1, Woord d2, bool jaarEerste) {
    const Lezing eerste{ClsDatum::GeenDag, maandUit(d1), jaarUit(d2)};
    if ((eerste.maand != ClsDatum::GeenMaand && eerste.jaar != ClsDatum::GeenJaar) || !jaarEerste)
        return eerste;
    const Lezing tweede{ClsDatum::GeenDag, maandUit(d2), jaarUit(d1)};
    if ((tweede.maand != ClsDatum::GeenMaand && tweede.jaar != ClsDatum::GeenJaar) ||
        eerste.jaar == ClsDatum::GeenJaar)
        return tweede;
    return eerste;
}

// One part: a year of up to four digits, or a compact date ddmmyyyy.
bool leesEenDeel(Woord deel, bool jaarEerste, ClsDatum::eKalender kalender, Lezing &lezing) {
    int getal = 0;
    if (!alsGetal(deel, getal))
        return false;
    if (deel.size() <= 4)
        lezing.jaar = getal;
    else
        lezing = leesDagMaandEnJaar(deel.substr(0, 2), deel.substr(2, 2), deel.substr(4), jaarEerste, kalender);
    return true;
}

// Lower case by the platform's single-character mappings, code point by code point.
qsizetype kopieerKleineLetters(QStringView tekst, char16_t *doel) {
    const char16_t *bron = tekst.utf16();
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = bron[i];
        if (c < 0x80) {
            doel[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(bron[i + 1])) {
            const char32_t laag = QChar::toLower(QChar::surrogateToUcs4(c, bron[i + 1]));
            doel[i] = QChar::highSurrogate(laag);
            doel[i + 1] = QChar::lowSurrogate(laag);
            ++i;
        } else {
            doel[i] = static_cast<char16_t>(QChar::toLower(static_cast<char32_t>(c)));
        }
    }
    return n;
}
} // namespace

int nsDatum::maandUitWoord(QStringView woord) {
    return maandUit(Woord(woord.utf16(), woord.size()));
}

ClsDatum ClsDatum::leesTekst(QStringView tekst, bool jaarEersteToegestaan) {
    return leesTekst(tekst, jaarEersteToegestaan, eKalender::Eigen, nullptr);
}

ClsDatum ClsDatum::leesTekst(QStringView tekst, bool jaarEersteToegestaan, eKalender kalender, bool *dagBestaatNiet) {
    if (dagBestaatNiet)
        *dagBestaatNiet = false;
    Woord origineel(tekst.utf16(), tekst.size());
    trim(origineel);
    // Room for the " bc" that a leading minus turns into.
    QVarLengthArray<char16_t, 128> buf(origineel.size() + 3);
    const qsizetype lengte =
        kopieerKleineLetters(QStringView(origineel.data(), origineel.size()), buf.data());

    Delen delen;
    if (!splitsInDelen(buf.data(), lengte, delen))
        return ClsDatum();

    ClsDatum datum;
    const int kwalificatie = kwalificatieVan(delen[0]);
    if (kwalificatie >= 0) {
        datum.zetKwalificatie(static_cast<eDatumKwalificatie>(kwalificatie));
        ++delen.eerste;
    }
    if (delen.over() > 0 && delen[0] == u"bc") {
        datum.zetVoorChristus(true);
        ++delen.eerste;
    }

    Lezing lezing{GeenDag, GeenMaand, GeenJaar};
    switch (delen.over()) {
    case 1:
        if (!leesEenDeel(delen[0], jaarEersteToegestaan, kalender, lezing))
            return ClsDatum();
        break;
    case 2:
        lezing = leesTweeDelen(delen[0], delen[1], jaarEersteToegestaan);
        break;
    case 3:
        lezing = leesDagMaandEnJaar(delen[0], delen[1], delen[2], jaarEersteToegestaan, kalender);
        break;
    default:
        break;
    }
    if (lezing.jaar == GeenJaar)
        return ClsDatum();
    if (dagBestaatNiet)
        *dagBestaatNiet = lezing.dagVervallen;
    datum.zetDag(lezing.dag);
    datum.zetMaand(lezing.maand);
    datum.zetJaar(lezing.jaar);
    return datum;
}

int ClsDatum::jaarUitTekst(QStringView deel) {
    return jaarUit(Woord(deel.utf16(), deel.size()));
}

int ClsDatum::dagUitTekst(QStringView deel) {
    return dagUit(Woord(deel.utf16(), deel.size()));
}

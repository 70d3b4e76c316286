// Reading one GEDCOM line in place from the import text, and handing stored lines out with their
// continuation lines joined.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTekst.h"
#include "platform/EKwendelFout.h"
#include "storage/nsIdBereik.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <limits>

using nsGedcomTekst::vertaal;

namespace {
constexpr quint32 langsteWoord = 254;

bool isRegeleinde(char16_t c) {
    return c == u'\r' || c == u'\n';
}
bool isBlanko(char16_t c) {
    return c == u' ' || c == u'\t';
}
bool isScheiding(char16_t c) {
    return isBlanko(c) || isRegeleinde(c);
}

// The record kinds a cross-reference may introduce, with their negative code and handler.
struct Recordsoort {
    qint32 tagcode;
    qint32 soortcode;
    eGedcomHandler handler;
};
constexpr Recordsoort recordsoorten[] = {
    {nsGedcomTag::Indi, -1, eGedcomHandler::Indi}, {nsGedcomTag::Fam, -2, eGedcomHandler::Fam},
    {nsGedcomTag::Note, -3, eGedcomHandler::Geen}, {nsGedcomTag::Sour, -4, eGedcomHandler::Geen},
    {nsGedcomTag::Obje, -5, eGedcomHandler::Geen}, {nsGedcomTag::Subm, -6, eGedcomHandler::Geen},
    {nsGedcomTag::Subn, -7, eGedcomHandler::Subn}, {nsGedcomTag::Repo, -8, eGedcomHandler::Repo},
};

// The handlers of ordinary lines by their tag (an alias shares its tag's code and handler).
struct TagHandler {
    const char16_t *tag;
    eGedcomHandler handler;
};
using H = eGedcomHandler;
constexpr TagHandler handlerPerTag[] = {
    {u"NAME", H::Name},        {u"FACT", H::Fact},
    {u"HEAD", H::Head},        {u"BIRT", H::Birt},
    {u"BAPM", H::Bapm},        {u"CHR", H::Bapm},
    {u"CHRA", H::Bapm},        {u"DEAT", H::Deat},
    {u"BURI", H::Buri},        {u"CREM", H::Crem},
    {u"_KWENDEL_TBS", H::Tbs}, {u"_KWENDEL_VRM", H::Vrm},
    {u"_KWENDEL_ONB", H::Onb}, {u"_KWENDEL_RESO", H::Reso},
    {u"EVEN", H::Even},        {u"OCCU", H::Occu},
    {u"RELI", H::Reli},        {u"RESI", H::Resi},
    {u"PROP", H::Prop},        {u"EDUC", H::Educ},
    {u"TITL", H::Titl},        {u"IMMI", H::Immi},
    {u"EMIG", H::Emig},        {u"NATU", H::Natu},
    {u"_MENT", H::Ment},       {u"MARR", H::Marr},
    {u"MARB", H::Marb},        {u"MARL", H::Marb},
    {u"DIV", H::Div},          {u"ASSO", H::Asso},
    {u"_ASSO", H::Asso},       {u"FAMC", H::Famc},
    {u"_PRIVACY", H::Privacy}, {u"_NEW", H::New},
};

// The handler of an ordinary line by its tag code, from a table by code built once.
eGedcomHandler handlerVanTag(qint32 code) {
    static const std::array<eGedcomHandler, 256> perCode = [] {
        std::array<eGedcomHandler, 256> t{};
        for (const TagHandler &h : handlerPerTag)
            t[size_t(gedcomTagcodes.code(QStringView(h.tag)))] = h.handler;
        return t;
    }();
    return code > 0 && code < qint32(perCode.size()) ? perCode[size_t(code)] : H::Geen;
}
} // namespace

void ClsGedcom::slaBlankoOver() {
    while (leespositie < lengte && isBlanko(tekst[leespositie]))
        ++leespositie;
    regeleinde = leespositie < lengte && isRegeleinde(tekst[leespositie]);
    if (leespositie >= lengte)
        eindeTekst = true;
}

void ClsGedcom::slaRegeleindenOver() {
    while (leespositie < lengte) {
        const char16_t c = tekst[leespositie];
        if (c == u'\r') {
            ++leesregel;
            ++leespositie;
            if (leespositie < lengte && tekst[leespositie] == u'\n')
                ++leespositie;
        } else if (c == u'\n') {
            ++leesregel;
            ++leespositie;
        } else if (c == 0) {
            ++leespositie;
        } else {
            break;
        }
    }
    regeleinde = false;
    if (leespositie >= lengte)
        eindeTekst = true;
}

QStringView ClsGedcom::leesWoord(quint32 &begin, quint32 &aantal) {
    begin = leespositie;
    while (leespositie < lengte && !isScheiding(tekst[leespositie]) && leespositie - begin < langsteWoord) {
        // Tags and pointers are nearly always plain ASCII: those letters without the Unicode tables.
        const char16_t c = tekst[leespositie];
        if (c < 0x80)
            tekst[leespositie] = c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
        else
            tekst[leespositie] = char16_t(QChar::toUpper(char32_t(c)));
        ++leespositie;
    }
    aantal = leespositie - begin;
    return QStringView(tekst + begin, qsizetype(aantal));
}

bool ClsGedcom::leesRegel(ClsGedcomLine &regel) {
    m_leesRegelnummer = 0;
    m_leesNiveau = 0;
    if (eindeTekst)
        return false;
    // Empty lines, blank-only lines and stray NULs take no place among the stored lines.
    for (;;) {
        slaBlankoOver();
        if (leespositie >= lengte)
            return false;
        const char16_t c = tekst[leespositie];
        if (!isRegeleinde(c) && c != 0)
            break;
        slaRegeleindenOver();
    }
    m_leesRegelnummer = leesregel;
    regelInBehandeling = leesregel;
    const qint32 niveau = leesNiveau();
    if (niveau < 0)
        return false;
    m_leesNiveau = quint32(niveau);
    regel.zetNiveau(m_leesNiveau);
    if (!leesTag(regel))
        return false;
    return leesWaarde(regel);
}

qint32 ClsGedcom::leesNiveau() {
    const quint32 begin = leespositie;
    qint64 waarde = 0;
    while (leespositie < lengte && tekst[leespositie] >= u'0' && tekst[leespositie] <= u'9') {
        waarde = waarde * 10 + (tekst[leespositie] - u'0');
        ++leespositie;
        if (waarde > std::numeric_limits<qint32>::max())
            return -1;
    }
    regeleinde = leespositie < lengte && isRegeleinde(tekst[leespositie]);
    return leespositie == begin ? -1 : qint32(waarde);
}

bool ClsGedcom::leesTag(ClsGedcomLine &regel) {
    regel.tagcode = 0;
    slaBlankoOver();
    quint32 begin = 0, aantal = 0;
    const QStringView woord = leesWoord(begin, aantal);
    regel.zetTagwoord(begin, aantal);
    if (regel.kortNiveau() == 0)
        inKopRecord = gedcomTagcodes.code(woord) == nsGedcomTag::Head;
    if (leespositie < lengte && !isRegeleinde(tekst[leespositie]))
        ++leespositie; // the one separator (or the character after a cut word)
    regeleinde = leespositie < lengte && isRegeleinde(tekst[leespositie]);

    if (const qint32 code = gedcomTagcodes.code(woord)) {
        regel.tagcode = qint16(code);
        regel.handler = handlerVanTag(code);
        switch (code) {
        case nsGedcomTag::Chil:
            ++aantalChilRegels;
            break;
        case nsGedcomTag::Husb:
            ++aantalHusbRegels;
            break;
        case nsGedcomTag::Wife:
            ++aantalWifeRegels;
            break;
        case nsGedcomTag::Note:
            ++aantalNotities;
            break;
        case nsGedcomTag::Obje:
            ++aantalMateriaal;
            break;
        case nsGedcomTag::Sour:
            if (!inKopRecord)
                ++aantalBronnen;
            break;
        case nsGedcomTag::Trlr:
            eindeTekst = true;
            trlrGelezen = true;
            break;
        case nsGedcomTag::Head:
            headRegel = qint32(regels.size());
            break;
        default:
            break;
        }
        return true;
    }
    if (woord.isEmpty()) {
        meldLeeg();
        return true;
    }
    if (woord.front() != u'@') {
        meldOnbekend(woord);
        return true;
    }
    // A record line: the cross-reference, then the record's kind.
    slaBlankoOver();
    quint32 soortBegin = 0, soortAantal = 0;
    const QStringView soortwoord = leesWoord(soortBegin, soortAantal);
    const qint32 soort = gedcomTagcodes.code(soortwoord);
    regeleinde = leespositie < lengte && isRegeleinde(tekst[leespositie]);
    for (const Recordsoort &r : recordsoorten)
        if (r.tagcode == soort) {
            regel.tagcode = qint16(r.soortcode);
            regel.handler = r.handler;
            registreerRecord(woord, r.soortcode);
            return true;
        }
    if (soort != 0)
        return false;
    // The unknown kind is what the report names; a record line without one names its reference.
    meldOnbekend(soortwoord.isEmpty() ? woord : soortwoord);
    return true;
}

bool ClsGedcom::leesWaarde(ClsGedcomLine &regel) {
    // A CONT or CONC value keeps every blank after its one separator: they are part of the text,
    // and most writers split a long value at a blank.
    const bool cont = regel.tagcode == nsGedcomTag::Cont;
    const bool conc = regel.tagcode == nsGedcomTag::Conc;
    if (conc)
        behoudBlankoVoorSplitsing();
    if (!cont && !conc)
        slaBlankoOver();
    if (leespositie >= lengte || isRegeleinde(tekst[leespositie])) {
        slaRegeleindenOver();
        return true;
    }
    // A continuation line is text, never a pointer: "@" may begin the second half of an "@@".
    // Nor is an escape ("@#DJULIAN@ 12 MAR 1637"): a pointer begins with a letter or digit.
    if (!cont && !conc && tekst[leespositie] == u'@' &&
        !(leespositie + 1 < lengte && (tekst[leespositie + 1] == u'@' || tekst[leespositie + 1] == u'#'))) {
        quint32 begin = 0, aantal = 0;
        leesWoord(begin, aantal);
        regel.zetPointer(begin, aantal);
        while (leespositie < lengte && !isRegeleinde(tekst[leespositie]))
            ++leespositie;
        slaRegeleindenOver();
        return true;
    }
    quint32 begin = leespositie;
    bool nul = false;
    while (leespositie < lengte && !isRegeleinde(tekst[leespositie])) {
        nul |= tekst[leespositie] == 0;
        ++leespositie;
    }
    quint32 eind = leespositie;
    if (!cont && !conc) {
        while (begin < eind && tekst[begin] <= u' ')
            ++begin;
        while (eind > begin && tekst[eind - 1] <= u' ')
            --eind;
    }
    if (nul)
        vervangNul(begin, eind);
    regel.zetWaarde(begin, eind - begin);
    slaRegeleindenOver();
    return true;
}

void ClsGedcom::vervangNul(quint32 begin, quint32 eind) {
    // A stored text ends at its first NUL: the rest of the value would go unseen. It becomes the
    // replacement character, as a byte that cannot be decoded does.
    bool vervangen = false;
    for (quint32 i = begin; i < eind; ++i)
        if (tekst[i] == 0) {
            tekst[i] = 0xFFFD;
            vervangen = true;
        }
    if (vervangen)
        meld(vertaal("NUL-teken vervangen op regel ") + QString::number(m_leesRegelnummer), 1);
}

void ClsGedcom::behoudBlankoVoorSplitsing() {
    if (regels.empty())
        return;
    const size_t vorige = regels.size() - 1;
    ClsGedcomLine &regel = regels[vorige];
    const ClsGedcomTekstdeel waarde = regel.waarde();
    // Only the line that the CONC continues was trimmed: its own continuation lines keep their
    // blanks already. Its text still stands unchanged behind the value.
    if (waarde.leeg() || niveau(vorige) >= m_leesNiveau)
        return;
    quint32 eind = waarde.begin + waarde.lengte;
    while (eind < lengte && isBlanko(tekst[eind]))
        ++eind;
    regel.zetWaarde(waarde.begin, eind - waarde.begin);
}

void ClsGedcom::registreerRecord(QStringView verwijzing, qint32 soortcode) {
    const qint32 index = qint32(regels.size());
    quint32 nummer = 0;
    if (soortcode == -1) {
        ++aantalPersonen;
        persoonRegels.push_back(index);
        // Refused before any person is stored: the ids of the file's persons follow one another
        // below the top of the range, none of them 0.
        if (volgendPersoonsnummer == 0)
            throw EKwendelFout(vertaal("Geen vrij intern nummer meer voor de personen van dit bestand"),
                               eFoutsoort::Geweigerd);
        nummer = volgendPersoonsnummer;
        volgendPersoonsnummer = nsIdBereik::volgende(volgendPersoonsnummer);
        persoonsnummers.push_back(nummer);
    } else if (soortcode == -2) {
        ++aantalFamilies;
        familieRegels.push_back(index);
        sluitFamilietellers();
        nummer = nieuwRelatieIdVoorBestand();
        familienummers.push_back(nummer);
    }
    const auto [plek, nieuw] = verwijzingen.voegIn(verwijzing);
    // Both records keep the number they drew; pointers follow the last one.
    if (!nieuw && m_gemeldeDubbelen.insert(verwijzing.toString()).second)
        meld(vertaal("Dubbele verwijzing ") + verwijzing.toString() + vertaal(" op regel ") +
                 QString::number(m_leesRegelnummer),
             1);
    *plek = {index, nummer, 0};
}

void ClsGedcom::sluitFamilietellers() {
    const qint32 h = aantalHusbRegels, w = aantalWifeRegels, c = aantalChilRegels;
    if (h > 0 && c > 0)
        aantalKoppelingen += 2 * c;
    if (w > 0) {
        if (c > 0)
            aantalKoppelingen += 2 * c;
        if (h > 0)
            aantalKoppelingen += 2;
    }
    aantalHusbRegels = aantalWifeRegels = aantalChilRegels = 0;
}

void ClsGedcom::meldLeeg() {
    meld(vertaal("Regel ") + QString::number(leesregel) + vertaal(" is leeg"), 1);
}

void ClsGedcom::meldOnbekend(QStringView woord) {
    QString sleutel = woord.toString();
    if (!gemeldeTags.insert(sleutel).second)
        return;
    meld(vertaal("Onbekende tag ") + sleutel + vertaal(" op regel ") + QString::number(leesregel), 1);
}

void ClsGedcom::vouwApenstaarten(QString &waarde) {
    // The first "@@" by the fast search for one character; most values have no at-sign at all.
    const QStringView tekst(waarde);
    const qsizetype n = tekst.size();
    qsizetype eerste = tekst.indexOf(u'@');
    while (eerste >= 0 && !(eerste + 1 < n && tekst[eerste + 1] == u'@'))
        eerste = tekst.indexOf(u'@', eerste + 1);
    if (eerste < 0)
        return;
    // Folded in place from there: each "@@" keeps its first at-sign, read from left to right.
    QChar *d = waarde.data();
    qsizetype schrijf = eerste + 1;
    for (qsizetype i = eerste + 2; i < n; ++i) {
        d[schrijf++] = d[i];
        if (d[i] == u'@' && i + 1 < n && d[i + 1] == u'@')
            ++i;
    }
    waarde.truncate(schrijf);
}

void ClsGedcom::datumsVan(const ClsGedcomLine &regel, ClsDatum &datum1, ClsDatum &datum2) const {
    if (regel.tagcode == nsGedcomTag::Date || regel.tagcode == nsGedcomTag::PrivateDate) {
        leesDatum(regel.waarde().in(tekst), datum1, datum2);
    } else {
        datum1 = ClsDatum();
        datum2 = ClsDatum();
    }
}

quint32 ClsGedcom::recordnummer(qint32 index, qint32 tagcode) const {
    const auto nummerIn = [index](const std::vector<qint32> &lijst, const std::vector<quint32> &nummers) {
        const auto plek = std::lower_bound(lijst.begin(), lijst.end(), index);
        return plek != lijst.end() && *plek == index ? nummers[size_t(plek - lijst.begin())] : 0u;
    };
    return tagcode == -1 ? nummerIn(persoonRegels, persoonsnummers)
           : tagcode == -2 ? nummerIn(familieRegels, familienummers)
                           : 0u;
}

bool ClsGedcom::volgendeRegel() {
    if (volgendeRegelIndex < 0 || size_t(volgendeRegelIndex) >= regels.size())
        return false;
    huidigeRegelIndex = volgendeRegelIndex++;
    const ClsGedcomLine &regel = regels[size_t(huidigeRegelIndex)];
    const quint32 regelNiveau = niveau(size_t(huidigeRegelIndex));
    huidigeRegel.niveau = regelNiveau;
    huidigeRegel.tagcode = regel.tagcode;
    // The value goes into the previous line's buffer where no handler kept a copy of it: a
    // file of millions of lines then allocates only for the values that are kept.
    QString &waarde = huidigeRegel.waarde;
    const QStringView nieuweWaarde = regel.waarde().in(tekst);
    if (!waarde.isDetached() || nieuweWaarde.isEmpty()) {
        waarde = nieuweWaarde.toString();
    } else {
        waarde.resize(0);
        waarde.append(nieuweWaarde);
    }
    huidigeRegel.pointer = regel.pointer().in(tekst);
    huidigeRegel.tagwoord = regel.tagwoord().in(tekst);
    huidigeRegel.regelnummer = regelnummer(size_t(huidigeRegelIndex));
    huidigeRegel.nummer = recordnummer(huidigeRegelIndex, regel.tagcode);
    datumsVan(regel, huidigeRegel.datum1, huidigeRegel.datum2);
    huidigeRegel.handler = regel.handler;
    // The continuation lines' length first, so that the value grows once however many there are.
    qsizetype totaal = huidigeRegel.waarde.size();
    for (size_t i = size_t(volgendeRegelIndex); i < regels.size() && niveau(i) > regelNiveau; ++i) {
        const ClsGedcomLine &volgende = regels[i];
        if (volgende.tagcode == nsGedcomTag::Conc)
            totaal += volgende.waarde().lengte;
        else if (volgende.tagcode == nsGedcomTag::Cont)
            totaal += 2 + volgende.waarde().lengte;
        else
            break;
    }
    if (totaal > huidigeRegel.waarde.size())
        huidigeRegel.waarde.reserve(totaal);
    while (size_t(volgendeRegelIndex) < regels.size()) {
        const ClsGedcomLine &volgende = regels[size_t(volgendeRegelIndex)];
        if (niveau(size_t(volgendeRegelIndex)) <= regelNiveau)
            break;
        if (volgende.tagcode == nsGedcomTag::Conc)
            huidigeRegel.waarde += volgende.waarde().in(tekst);
        else if (volgende.tagcode == nsGedcomTag::Cont) {
            huidigeRegel.waarde += QLatin1String("\r\n");
            huidigeRegel.waarde += volgende.waarde().in(tekst);
        } else
            break;
        ++volgendeRegelIndex;
    }
    vouwApenstaarten(huidigeRegel.waarde);
    regelInBehandeling = huidigeRegel.regelnummer;
    return true;
}

void ClsGedcom::bewaarRegel(const ClsGedcomLine &regel) {
    const quint32 index = quint32(regels.size());
    regels.push_back(regel);
    if (m_regelnummers.empty() ||
        m_regelnummers.back().second + (index - m_regelnummers.back().first) != m_leesRegelnummer)
        m_regelnummers.emplace_back(index, m_leesRegelnummer);
    if (m_leesNiveau >= ClsGedcomLine::diepNiveau)
        m_diepeNiveaus.emplace_back(index, m_leesNiveau);
}

quint32 ClsGedcom::diepNiveauVan(size_t index) const {
    const auto plek = std::lower_bound(m_diepeNiveaus.begin(), m_diepeNiveaus.end(), quint32(index),
                                       [](const auto &paar, quint32 i) { return paar.first < i; });
    return plek != m_diepeNiveaus.end() && plek->first == index ? plek->second : ClsGedcomLine::diepNiveau;
}

quint32 ClsGedcom::regelnummer(size_t index) const {
    const auto plek = std::upper_bound(m_regelnummers.begin(), m_regelnummers.end(), quint32(index),
                                       [](quint32 i, const auto &paar) { return i < paar.first; });
    if (plek == m_regelnummers.begin())
        return 0;
    return std::prev(plek)->second + (quint32(index) - std::prev(plek)->first);
}

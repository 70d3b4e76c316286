#include "platform/ClsIniBestand.h"

#include "platform/ClsBestandStroom.h"
#include "platform/EKwendelFout.h"
#include "platform/nsAnsi.h"
#include "platform/nsBestandssysteem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The profile functions read texts into a buffer of 2,048 characters with its closing NUL.
constexpr qsizetype kMaxTekstlengte = 2047;

ClsIniBestand::Lezer &lezer() {
    static ClsIniBestand::Lezer l;
    return l;
}

ClsIniBestand::Schrijver &schrijver() {
    static ClsIniBestand::Schrijver s;
    return s;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView zonderBlanksView(QStringView tekst) {
    qsizetype begin = 0, eind = tekst.size();
    while (begin < eind && isBlank(tekst[begin]))
        ++begin;
    while (eind > begin && isBlank(tekst[eind - 1]))
        --eind;
    return tekst.sliced(begin, eind - begin);
}

QString zonderBlanks(QStringView tekst) {
    return zonderBlanksView(tekst).toString();
}

bool isGelijk(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
// Case folding maps each unit to one unit: names of different lengths never match.
bool isGelijkeNaam(const QString &a, const QString &b) {
    return a.size() == b.size() && (a == b || isGelijk(a, b));
}

// Sections of at most this many lines are searched line by line: an index for each of hundreds of
// thousands of small sections would cost more than it saves.
constexpr std::size_t kKleineSectie = 8;

// The first occurrence of a name counts: a later one is not indexed.
template <typename Index, typename Naam>
void voegEersteToe(Index &index, const Naam &naam, std::size_t plek) {
    if (!index.contains(naam))
        index.insert(naam, plek);
}

// Whether anything stands at the path, a dangling link included.
bool staatIetsOp(const QString &pad) {
    struct stat st {};
    return !pad.isEmpty() && ::lstat(QFile::encodeName(pad).constData(), &st) == 0;
}

// Whether something that could not be read stands where a write would replace or follow it. A
// real folder is not: no write replaces it, the write fails and says so.
bool staatOnleesbaarIetsOp(const QString &pad) {
    struct stat st {};
    return !pad.isEmpty() && ::lstat(QFile::encodeName(pad).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The key of a line "key=value", or empty for headers, comments, blank lines and lines without "=".
QString sleutelVan(const QString &regel) {
    const qsizetype is = regel.indexOf(u'=');
    if (is < 0)
        return {};
    const QStringView sleutel = zonderBlanksView(QStringView(regel).first(is));
    if (sleutel.startsWith(u';') || sleutel.startsWith(u'['))
        return {};
    return sleutel.toString();
}

// "key=value" in one allocation.
QString sleutelregel(const QString &sleutel, const QString &waarde) {
    QString regel;
    regel.reserve(sleutel.size() + 1 + waarde.size());
    return regel.append(sleutel).append(u'=').append(waarde);
}

QString waardeVan(const QString &regel) {
    return zonderBlanks(QStringView(regel).sliced(regel.indexOf(u'=') + 1));
}

// Decimal, or hexadecimal after "0x"; hexadecimal takes all 32 bits, so 0xFF000008 is negative.
bool leesGetalTekst(const QString &tekst, qint32 &uit) {
    QStringView t(tekst);
    bool negatief = false;
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) {
        negatief = t[0] == u'-';
        t = t.sliced(1);
    }
    bool ok = false;
    qint64 waarde = 0;
    if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        for (QChar c : t.sliced(2))
            if (!isxdigit(c.toLatin1()) || c.unicode() > 0x7F)
                return false;
        const quint64 w = t.sliced(2).toULongLong(&ok, 16);
        if (!ok || w > 0xFFFFFFFFu)
            return false;
        waarde = static_cast<qint32>(static_cast<quint32>(w));
    } else {
        if (t.isEmpty() || !t[0].isDigit())
            return false;
        waarde = t.toLongLong(&ok, 10);
        if (!ok)
            return false;
    }
    if (negatief)
        waarde = -waarde;
    if (waarde < INT32_MIN || waarde > INT32_MAX)
        return false;
    uit = static_cast<qint32>(waarde);
    return true;
}

bool isAnsiTekst(const QString &tekst) {
    for (QChar c : tekst)
        if (c != u'?' && nsAnsi::naarAnsiTeken(c.unicode()) == '?')
            return false;
    return true;
}
} // namespace

ClsIniBestand::ClsIniBestand(const QString &pad) : m_pad(pad) {
    QString tekst;
    int codering = Utf8;
    const Lezer &l = lezer();
    bool gelezen = false;
    try {
        gelezen = l ? l(pad, tekst, codering) : standaardLezer(pad, tekst, codering);
    } catch (const EKwendelFout &) {
        gelezen = false; // an unreadable file reads as empty, as the profile functions do
    }
    m_bestond = gelezen;
    m_onleesbaar = !gelezen && staatOnleesbaarIetsOp(pad);
    if (gelezen && !tekst.isEmpty() && codering >= Ansi && codering <= Utf16Le)
        m_codering = static_cast<eCodering>(codering);
    lees(gelezen ? tekst : QString());
}

void ClsIniBestand::Sectie::voegToe(std::size_t plek, Regel regel) {
    // Lines behind the new one are blank (see `schrijf`) or it goes last: no indexed line moves.
    if (!sleutelIndex.isEmpty() && !regel.sleutel.isEmpty())
        voegEersteToe(sleutelIndex, Naam{regel.sleutel}, plek);
    regels.insert(regels.begin() + std::ptrdiff_t(plek), std::move(regel));
    if (sleutelIndex.isEmpty() && std::size_t(regels.size()) > kKleineSectie) {
        for (std::size_t i = 0; i < std::size_t(regels.size()); ++i)
            if (!regels[i].sleutel.isEmpty())
                voegEersteToe(sleutelIndex, Naam{regels[i].sleutel}, i);
    }
}

const ClsIniBestand::Regel *ClsIniBestand::Sectie::zoek(const QString &sleutel) const {
    if (sleutelIndex.isEmpty()) {
        for (const Regel &r : regels)
            if (!r.sleutel.isEmpty() && isGelijk(r.sleutel, sleutel))
                return &r;
        return nullptr;
    }
    const auto i = sleutelIndex.constFind(Naam{sleutel});
    return i == sleutelIndex.cend() ? nullptr : &regels[*i];
}

void ClsIniBestand::indexeerSecties() {
    m_sectieIndex.clear();
    m_laatsteSectie = 0;
    for (std::size_t i = 1; i < m_secties.size(); ++i)
        indexeerSectie(i);
}

std::size_t &ClsIniBestand::indexeerSectie(std::size_t plek) {
    // One look-up: a new name gets 0 first, which no indexed section has (0 holds the lines before
    // the first header), and then its place; the first of equal names keeps its own.
    std::size_t &waarde = m_sectieIndex[Naam{m_secties[plek].naam}];
    if (waarde == 0)
        waarde = plek;
    return waarde;
}

void ClsIniBestand::lees(const QString &tekst) {
    m_secties.clear();
    const qsizetype koppen = tekst.count(u'[');
    m_secties.reserve(std::size_t(koppen) + 1);
    m_secties.push_back({});
    m_sectieIndex.clear();
    m_sectieIndex.reserve(koppen);
    m_laatsteSectie = 0;
    if (tekst.contains(u'\n') && !tekst.contains(QStringLiteral("\r\n")))
        m_regeleinde = QStringLiteral("\n");
    // Line by line; the line end of the last line makes no empty line after it.
    for (qsizetype begin = 0; begin < tekst.size();) {
        const qsizetype lf = tekst.indexOf(u'\n', begin);
        const qsizetype eind = lf < 0 ? tekst.size() : lf;
        QStringView regel = QStringView(tekst).sliced(begin, eind - begin);
        begin = eind + 1;
        if (regel.endsWith(u'\r'))
            regel.chop(1);
        const QStringView kaal = zonderBlanksView(regel);
        if (kaal.startsWith(u'[')) {
            qsizetype sluit = kaal.indexOf(u']');
            if (sluit < 0)
                sluit = kaal.size();
            QString naam = zonderBlanks(kaal.sliced(1, sluit - 1));
            // A header that is exactly "[name]" is written again from the name: no copy is kept.
            const bool gewoon = regel.size() == naam.size() + 2 && regel.endsWith(u']') &&
                                regel.sliced(1, naam.size()) == naam;
            m_secties.push_back({gewoon ? QString() : regel.toString(), std::move(naam), {}, {}});
            indexeerSectie(m_secties.size() - 1);
        } else {
            Sectie &s = m_secties.back();
            const QString r = regel.toString();
            s.voegToe(s.regels.size(), {r, sleutelVan(r)});
        }
    }
}

const ClsIniBestand::Sectie *ClsIniBestand::zoekSectie(const QString &naam) const {
    const auto i = m_sectieIndex.constFind(Naam{naam});
    return i == m_sectieIndex.cend() ? nullptr : &m_secties[*i];
}

const ClsIniBestand::Regel *ClsIniBestand::zoekRegel(const QString &sectie, const QString &sleutel) const {
    const Sectie *s = zoekSectie(sectie);
    if (!s)
        return nullptr;
    return s->zoek(sleutel);
}

QString ClsIniBestand::leesTekst(const QString &sectie, const QString &sleutel,
                                 const QString &standaard) const {
    const Regel *r = zoekRegel(sectie, sleutel);
    return r ? waardeVan(r->tekst).left(kMaxTekstlengte) : standaard;
}

qint32 ClsIniBestand::leesGetal(const QString &sectie, const QString &sleutel, qint32 standaard) const {
    const Regel *r = zoekRegel(sectie, sleutel);
    qint32 waarde = standaard;
    if (r && leesGetalTekst(waardeVan(r->tekst).left(kMaxTekstlengte), waarde))
        return waarde;
    return standaard;
}

bool ClsIniBestand::leesWaarheid(const QString &sectie, const QString &sleutel, bool standaard) const {
    return leesGetal(sectie, sleutel, standaard ? 1 : 0) != 0;
}

bool ClsIniBestand::bestaatSectie(const QString &sectie) const {
    return zoekSectie(sectie) != nullptr;
}

QStringList ClsIniBestand::sleutels(const QString &sectie) const {
    QStringList lijst;
    if (const Sectie *s = zoekSectie(sectie))
        for (const Regel &regel : s->regels)
            if (!regel.sleutel.isEmpty())
                lijst.append(regel.sleutel);
    return lijst;
}

bool ClsIniBestand::bestaatSleutel(const QString &sectie, const QString &sleutel) const {
    return zoekRegel(sectie, sleutel) != nullptr;
}

void ClsIniBestand::schrijf(const QString &sectie, const QString &sleutel, const QString &ruweWaarde) {
    QString waarde = ruweWaarde;
    waarde.replace(u'\r', u' ').replace(u'\n', u' ');
    m_gewijzigd = true;
    // Keys are mostly written section by section: the last one is tried before the index.
    if (m_laatsteSectie == 0 || !isGelijkeNaam(m_secties[m_laatsteSectie].naam, sectie)) {
        // One look-up: a new name gets 0 first, which no indexed section has.
        std::size_t &plek = m_sectieIndex[Naam{sectie}];
        if (plek == 0) {
            m_secties.push_back({QString(), sectie, {}, {}});
            plek = m_secties.size() - 1;
        }
        m_laatsteSectie = plek;
    }
    Sectie *s = &m_secties[m_laatsteSectie];
    if (const Regel *gevonden = s->zoek(sleutel)) {
        Regel &r = const_cast<Regel &>(*gevonden);
        if (waardeVan(r.tekst) != waarde)
            r.tekst = sleutelregel(r.sleutel, waarde);
        return;
    }
    // After the last line that is not blank, so that blank lines stay in front of the next section.
    std::size_t plek = s->regels.size();
    while (plek > 0 && zonderBlanksView(s->regels[plek - 1].tekst).isEmpty())
        --plek;
    s->voegToe(plek, {sleutelregel(sleutel, waarde), sleutel});
}

void ClsIniBestand::schrijfTekst(const QString &sectie, const QString &sleutel, const QString &waarde) {
    schrijf(sectie, sleutel, waarde);
}

void ClsIniBestand::schrijfGetal(const QString &sectie, const QString &sleutel, qint32 waarde) {
    schrijf(sectie, sleutel, QString::number(waarde));
}

void ClsIniBestand::schrijfWaarheid(const QString &sectie, const QString &sleutel, bool waarde) {
    schrijf(sectie, sleutel, waarde ? QStringLiteral("1") : QStringLiteral("0"));
}

void ClsIniBestand::wisSectie(const QString &sectie) {
    m_gewijzigd = true;
    // The first holds the lines before any header and is never erased.
    m_secties.erase(std::remove_if(m_secties.begin() + 1, m_secties.end(),
                                   [&](const Sectie &s) { return isGelijk(s.naam, sectie); }),
                    m_secties.end());
    indexeerSecties();
}

void ClsIniBestand::leegmaken() {
    m_gewijzigd = true;
    m_secties.clear();
    m_secties.push_back({});
    m_sectieIndex.clear();
    m_laatsteSectie = 0;
}

QString ClsIniBestand::alsTekst() const {
    // The first section holds the lines before any header: it has no header line.
    const auto metKop = [this](const Sectie &s) { return &s != &m_secties.front(); };
    qsizetype lengte = 0;
    for (const Sectie &s : m_secties) {
        if (metKop(s))
            lengte += (s.kop.isNull() ? s.naam.size() + 2 : s.kop.size()) + m_regeleinde.size();
        for (const Regel &r : s.regels)
            lengte += r.tekst.size() + m_regeleinde.size();
    }
    QString tekst;
    tekst.reserve(lengte);
    for (const Sectie &s : m_secties) {
        if (metKop(s) && s.kop.isNull())
            tekst.append(u'[').append(s.naam).append(u']').append(m_regeleinde);
        else if (metKop(s))
            tekst.append(s.kop).append(m_regeleinde);
        for (const Regel &r : s.regels)
            tekst.append(r.tekst).append(m_regeleinde);
    }
    return tekst;
}

ClsIniBestand::eCodering ClsIniBestand::schrijfcodering(const QString &tekst) const {
    // An ANSI file that has to take a character outside its code page becomes UTF-8.
    return m_codering == Ansi && !isAnsiTekst(tekst) ? Utf8 : m_codering;
}

QByteArray ClsIniBestand::alsBytes() const {
    const QString tekst = alsTekst();
    return bytesVan(tekst, schrijfcodering(tekst));
}

QByteArray ClsIniBestand::bytesVan(const QString &tekst, eCodering codering) {
    switch (codering) {
    case Ansi:
        return nsAnsi::naarAnsi(tekst);
    case Utf8MetBom:
        return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8();
    case Utf16Be:
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringConverter::Utf16BE).encode(tekst);
    case Utf16Le:
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE).encode(tekst);
    case Utf8:
        break;
    }
    return tekst.toUtf8();
}

void ClsIniBestand::bijwerken() {
    if (!m_gewijzigd)
        return;
    const QString tekst = alsTekst();
    const eCodering codering = schrijfcodering(tekst);
    const QByteArray inhoud = bytesVan(tekst, codering);
    const auto schrijffout = [this] {
        return EKwendelFout(QStringLiteral("Unable to write to %1").arg(m_pad), eFoutsoort::InvoerUitvoer);
    };
    // What could not be read is kept as it is, beside the new file, and never written over.
    if (m_onleesbaar && staatIetsOp(m_pad)) {
        const QString opzij = bewaarpad(m_pad);
        if (opzij.isEmpty() || !nsBestandssysteem::hernoem(m_pad, opzij))
            throw schrijffout();
    }
    m_onleesbaar = false;
    const Schrijver &s = schrijver();
    if (!(s ? s(m_pad, inhoud) : standaardSchrijver(m_pad, inhoud)))
        throw schrijffout();
    m_gewijzigd = false;
    m_bestond = true;
    m_codering = codering;
}

QString ClsIniBestand::bewaarpad(const QString &pad) {
    for (int nummer = 1; nummer <= 99; ++nummer) {
        const QString opzij = pad + QStringLiteral(".onleesbaar") + (nummer > 1 ? QString::number(nummer) : QString());
        if (!staatIetsOp(opzij))
            return opzij;
    }
    return {};
}

void ClsIniBestand::zetLezer(Lezer l) {
    lezer() = std::move(l);
}

void ClsIniBestand::zetSchrijver(Schrijver s) {
    schrijver() = std::move(s);
}

bool ClsIniBestand::standaardLezer(const QString &pad, QString &tekst, int &codering) {
    if (!staatIetsOp(pad))
        return false;
    const int fd = ClsBestandStroom::openGewoonBestand(QFile::encodeName(pad), O_RDONLY);
    if (fd < 0)
        return false;  // a folder, pipe or device is not read, and no open waits
    QFile bestand;
    if (!bestand.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const QByteArray bytes = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError)
        return false;
    if (bytes.size() >= 4 &&
        (bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4)) || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4))))
        return false; // UTF-32 is not read
    if (bytes.size() >= 4 && bytes.startsWith("\xEF\xBB\xBF")) {
        codering = Utf8MetBom;
        tekst = QString::fromUtf8(bytes.sliced(3));
    } else if (bytes.size() >= 4 && bytes.startsWith("\xFE\xFF")) {
        codering = Utf16Be;
        tekst = QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2));
    } else if (bytes.size() >= 4 && bytes.startsWith("\xFF\xFE")) {
        codering = Utf16Le;
        tekst = QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2));
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        tekst = utf8.decode(bytes);
        codering = Utf8;
        if (utf8.hasError() || bytes.size() < 4) {
            codering = Ansi;
            tekst = nsAnsi::vanAnsi(bytes);
        }
    }
    return true;
}

bool ClsIniBestand::standaardSchrijver(const QString &pad, const QByteArray &inhoud) {
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    if (bestand.write(inhoud) != inhoud.size()) {
        bestand.cancelWriting();
        return false;
    }
    // The new contents reach the disk before the rename makes them the file.
    if (!bestand.flush() || ::fsync(bestand.handle()) != 0 || !bestand.commit()) {
        bestand.cancelWriting();
        return false;
    }
    // The rename itself is made durable by syncing the folder.
    nsBestandssysteem::synchroniseerMap(pad);
    return true;
}

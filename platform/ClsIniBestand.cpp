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

// Case folding maps each unit to one unit: names of different lengths never match.
bool isGelijkeNaam(QStringView a, QStringView b) {
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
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

// The key of a line "key=value" as its place in the line; none (length 0) for headers, comments,
// blank lines and lines without "=".
void zoekSleutel(QStringView regel, qint32 &begin, qint32 &lengte) {
    begin = lengte = 0;
    const qsizetype is = regel.indexOf(u'=');
    if (is < 0)
        return;
    const QStringView sleutel = zonderBlanksView(regel.first(is));
    if (sleutel.isEmpty() || sleutel.startsWith(u';') || sleutel.startsWith(u'['))
        return;
    begin = qint32(sleutel.data() - regel.data());
    lengte = qint32(sleutel.size());
}

// "key=value" in one allocation.
QString sleutelregel(QStringView sleutel, QStringView waarde) {
    QString regel;
    regel.reserve(sleutel.size() + 1 + waarde.size());
    return regel.append(sleutel).append(u'=').append(waarde);
}

QStringView waardeVan(QStringView regel) {
    return zonderBlanksView(regel.sliced(regel.indexOf(u'=') + 1));
}

// Decimal, or hexadecimal after "0x"; hexadecimal takes all 32 bits, so 0xFF000008 is negative.
bool leesGetalTekst(QStringView t, qint32 &uit) {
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

void ClsIniBestand::voegToe(Sectie &s, std::size_t plek, Regel regel) {
    // Lines behind the new one are blank (see `schrijf`) or it goes last: no indexed line moves.
    if (!s.sleutelIndex.isEmpty() && regel.sleutelLengte > 0)
        voegEersteToe(s.sleutelIndex, Naam{sleutelVan(regel).toString()}, plek);
    if (plek == std::size_t(s.regels.size()))
        s.regels.push_back(std::move(regel)); // the common case: nothing behind it moves
    else
        s.regels.insert(s.regels.begin() + std::ptrdiff_t(plek), std::move(regel));
    if (s.sleutelIndex.isEmpty() && std::size_t(s.regels.size()) > kKleineSectie) {
        for (std::size_t i = 0; i < std::size_t(s.regels.size()); ++i)
            if (s.regels[i].sleutelLengte > 0)
                voegEersteToe(s.sleutelIndex, Naam{sleutelVan(s.regels[i]).toString()}, i);
    }
}

const ClsIniBestand::Regel *ClsIniBestand::zoek(const Sectie &s, const QString &sleutel) const {
    if (s.sleutelIndex.isEmpty()) {
        for (const Regel &r : s.regels)
            if (r.sleutelLengte > 0 && isGelijkeNaam(sleutelVan(r), sleutel))
                return &r;
        return nullptr;
    }
    const auto i = s.sleutelIndex.constFind(Naam{sleutel});
    return i == s.sleutelIndex.cend() ? nullptr : &s.regels[*i];
}

void ClsIniBestand::maakSectieIndex(std::size_t aantal) {
    std::size_t grootte = 16;
    while (grootte < 2 * aantal + 2)
        grootte *= 2;
    m_sectieSlots.assign(grootte, Slot{});
    m_geindexeerd = 0;
}

void ClsIniBestand::indexeerSecties() {
    maakSectieIndex(m_secties.size());
    m_laatsteSectie = 0;
    for (std::size_t i = 1; i < m_secties.size(); ++i)
        indexeerSectie(i);
}

quint32 &ClsIniBestand::sectieSlot(QStringView naam, quint64 hash) {
    const std::size_t gemengd = Naam::meng(hash);
    const quint32 deel = quint32(gemengd);
    // At most half full, so that a probe ends soon; the slots move by the hashes they keep (the
    // table never has 2^32 slots, so the low half places them).
    if (2 * (m_geindexeerd + 1) > m_sectieSlots.size()) {
        std::vector<Slot> oud(m_sectieSlots.size() * 2);
        oud.swap(m_sectieSlots);
        const std::size_t masker = m_sectieSlots.size() - 1;
        for (const Slot &slot : oud) {
            if (slot.plek == 0)
                continue;
            std::size_t i = slot.hash & masker;
            while (m_sectieSlots[i].plek != 0)
                i = (i + 1) & masker;
            m_sectieSlots[i] = slot;
        }
    }
    const std::size_t masker = m_sectieSlots.size() - 1;
    std::size_t i = gemengd & masker;
    for (; m_sectieSlots[i].plek != 0; i = (i + 1) & masker) {
        const Slot &slot = m_sectieSlots[i];
        if (slot.hash == deel && isGelijkeNaam(naamVan(m_secties[slot.plek]), naam))
            break;
    }
    m_sectieSlots[i].hash = deel;
    return m_sectieSlots[i].plek;
}

void ClsIniBestand::indexeerSectie(std::size_t plek) {
    // The first of equal names keeps its slot.
    quint32 &slot = sectieSlot(naamVan(m_secties[plek]), m_secties[plek].hash);
    if (slot == 0) {
        slot = quint32(plek);
        ++m_geindexeerd;
    }
}

void ClsIniBestand::lees(const QString &tekst) {
    m_bron = tekst;
    m_secties.clear();
    const qsizetype koppen = tekst.count(u'[');
    m_secties.reserve(std::size_t(koppen) + 1);
    m_secties.emplace_back();
    maakSectieIndex(std::size_t(koppen));
    m_laatsteSectie = 0;
    if (tekst.contains(u'\n') && !tekst.contains(QStringLiteral("\r\n")))
        m_regeleinde = QStringLiteral("\n");
    const QStringView bron(m_bron);
    // Line by line; the line end of the last line makes no empty line after it.
    for (qsizetype begin = 0; begin < bron.size();) {
        const qsizetype lf = bron.indexOf(u'\n', begin);
        const qsizetype eind = lf < 0 ? bron.size() : lf;
        qsizetype lengte = eind - begin;
        if (lengte > 0 && bron[eind - 1] == u'\r')
            --lengte;
        const QStringView regel = bron.sliced(begin, lengte);
        const QStringView kaal = zonderBlanksView(regel);
        if (kaal.startsWith(u'[')) {
            qsizetype sluit = kaal.indexOf(u']');
            if (sluit < 0)
                sluit = kaal.size();
            const QStringView naam = zonderBlanksView(kaal.sliced(1, sluit - 1));
            Sectie &s = m_secties.emplace_back();
            s.naamBegin = naam.data() - bron.data();
            s.naamLengte = naam.size();
            s.kopBegin = begin;
            s.kopLengte = lengte;
            s.hash = Naam::hashVan(naam);
            indexeerSectie(m_secties.size() - 1);
        } else {
            Regel r;
            r.begin = begin;
            r.lengte = lengte;
            zoekSleutel(regel, r.sleutelBegin, r.sleutelLengte);
            Sectie &s = m_secties.back();
            voegToe(s, std::size_t(s.regels.size()), std::move(r));
        }
        begin = eind + 1;
    }
}

const ClsIniBestand::Sectie *ClsIniBestand::zoekSectie(const QString &naam) const {
    if (m_geindexeerd == 0)
        return nullptr;
    const std::size_t gemengd = Naam::meng(Naam::hashVan(naam));
    const quint32 deel = quint32(gemengd);
    const std::size_t masker = m_sectieSlots.size() - 1;
    for (std::size_t i = gemengd & masker; m_sectieSlots[i].plek != 0; i = (i + 1) & masker) {
        const Slot &slot = m_sectieSlots[i];
        if (slot.hash == deel && isGelijkeNaam(naamVan(m_secties[slot.plek]), naam))
            return &m_secties[slot.plek];
    }
    return nullptr;
}

const ClsIniBestand::Regel *ClsIniBestand::zoekRegel(const QString &sectie, const QString &sleutel) const {
    const Sectie *s = zoekSectie(sectie);
    if (!s)
        return nullptr;
    return zoek(*s, sleutel);
}

QString ClsIniBestand::leesTekst(const QString &sectie, const QString &sleutel,
                                 const QString &standaard) const {
    const Regel *r = zoekRegel(sectie, sleutel);
    return r ? waardeVan(tekstVan(*r)).left(kMaxTekstlengte).toString() : standaard;
}

qint32 ClsIniBestand::leesGetal(const QString &sectie, const QString &sleutel, qint32 standaard) const {
    const Regel *r = zoekRegel(sectie, sleutel);
    qint32 waarde = standaard;
    if (r && leesGetalTekst(waardeVan(tekstVan(*r)).left(kMaxTekstlengte), waarde))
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
            if (regel.sleutelLengte > 0)
                lijst.append(sleutelVan(regel).toString());
    return lijst;
}

QString ClsIniBestand::ruweWaarde(const QString &sectie, const QString &sleutel) const {
    const Regel *r = zoekRegel(sectie, sleutel);
    if (!r)
        return {};
    QString waarde = waardeVan(tekstVan(*r)).toString();
    return waarde.isNull() ? QStringLiteral("") : waarde;
}

bool ClsIniBestand::bestaatSleutel(const QString &sectie, const QString &sleutel) const {
    return zoekRegel(sectie, sleutel) != nullptr;
}

void ClsIniBestand::schrijf(const QString &sectie, const QString &sleutel, QStringView ruweWaarde) {
    QString vervangen;
    QStringView waarde = ruweWaarde;
    if (waarde.contains(u'\r') || waarde.contains(u'\n')) {
        vervangen = waarde.toString().replace(u'\r', u' ').replace(u'\n', u' ');
        waarde = vervangen;
    }
    m_gewijzigd = true;
    // Keys are mostly written section by section: the last one is tried before the index.
    if (m_laatsteSectie == 0 || !isGelijkeNaam(naamVan(m_secties[m_laatsteSectie]), sectie)) {
        const quint64 hash = Naam::hashVan(sectie);
        quint32 &slot = sectieSlot(sectie, hash);
        if (slot == 0) {
            Sectie &s = m_secties.emplace_back();
            s.eigenNaam = sectie.isNull() ? QStringLiteral("") : sectie;
            s.hash = hash;
            slot = quint32(m_secties.size() - 1);
            ++m_geindexeerd;
        }
        m_laatsteSectie = slot;
    }
    Sectie &s = m_secties[m_laatsteSectie];
    if (const Regel *gevonden = zoek(s, sleutel)) {
        Regel &r = const_cast<Regel &>(*gevonden);
        if (waardeVan(tekstVan(r)) != waarde) {
            QString regel = sleutelregel(sleutelVan(r), waarde);
            r.eigen = std::move(regel);
            r.lengte = r.eigen.size();
            r.sleutelBegin = 0;
        }
        return;
    }
    // After the last line that is not blank, so that blank lines stay in front of the next section.
    std::size_t plek = s.regels.size();
    while (plek > 0 && zonderBlanksView(tekstVan(s.regels[plek - 1])).isEmpty())
        --plek;
    Regel r;
    r.eigen = sleutelregel(sleutel, waarde);
    r.lengte = r.eigen.size();
    r.sleutelLengte = qint32(sleutel.size());
    voegToe(s, plek, std::move(r));
}

void ClsIniBestand::schrijfTekst(const QString &sectie, const QString &sleutel, const QString &waarde) {
    schrijf(sectie, sleutel, waarde);
}

void ClsIniBestand::schrijfGetal(const QString &sectie, const QString &sleutel, qint32 waarde) {
    // Signed decimal, formatted here: no string is made for a value that is copied into its line.
    char16_t cijfers[12];
    qsizetype begin = 12;
    quint32 rest = waarde < 0 ? 0u - quint32(waarde) : quint32(waarde);
    do {
        cijfers[--begin] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (waarde < 0)
        cijfers[--begin] = u'-';
    schrijf(sectie, sleutel, QStringView(cijfers + begin, 12 - begin));
}

void ClsIniBestand::schrijfWaarheid(const QString &sectie, const QString &sleutel, bool waarde) {
    schrijf(sectie, sleutel, waarde ? QStringLiteral("1") : QStringLiteral("0"));
}

void ClsIniBestand::wisSectie(const QString &sectie) {
    m_gewijzigd = true;
    // The first holds the lines before any header and is never erased.
    m_secties.erase(std::remove_if(m_secties.begin() + 1, m_secties.end(),
                                   [&](const Sectie &s) { return naamVan(s).compare(sectie, Qt::CaseInsensitive) == 0; }),
                    m_secties.end());
    indexeerSecties();
}

void ClsIniBestand::leegmaken() {
    m_gewijzigd = true;
    m_secties.clear();
    m_secties.emplace_back();
    maakSectieIndex(0);
    m_laatsteSectie = 0;
}

QString ClsIniBestand::alsTekst() const {
    // The first section holds the lines before any header: it has no header line.
    const auto metKop = [this](const Sectie &s) { return &s != &m_secties.front(); };
    qsizetype lengte = 0;
    for (const Sectie &s : m_secties) {
        if (metKop(s))
            lengte += (s.kopLengte < 0 ? naamVan(s).size() + 2 : s.kopLengte) + m_regeleinde.size();
        for (const Regel &r : s.regels)
            lengte += r.lengte + m_regeleinde.size();
    }
    QString tekst;
    tekst.reserve(lengte);
    for (const Sectie &s : m_secties) {
        if (metKop(s) && s.kopLengte < 0)
            tekst.append(u'[').append(naamVan(s)).append(u']').append(m_regeleinde);
        else if (metKop(s))
            tekst.append(QStringView(m_bron).sliced(s.kopBegin, s.kopLengte)).append(m_regeleinde);
        for (const Regel &r : s.regels)
            tekst.append(tekstVan(r)).append(m_regeleinde);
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

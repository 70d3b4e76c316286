// The template text channel: loading, reading with line counting, the four file modes and the line map.
#include "templates/ClsSjabloonBestandenRegelnummer.h"

#include "foundation/ClsMapHandvat.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsSchrijfBinnen.h"
#include "foundation/nsTekstbestand.h"
#include "platform/EKwendelFout.h"
#include "templates/ClsSjabloonRunbudget.h"
#include "templates/IRapportThread.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The report's files through plain calls: a site opens, writes and closes one file for every
// person, and a file object's own work (a buffer, a look at the kind of file) cost as much as
// the writing. Flags as the file object would use them: created for the user's umask. Only a
// plain file is written: a link put at the name after the folder was checked is not followed, and
// a FIFO or device neither blocks the run nor takes the page. With a held output folder the page
// is opened in that folder, so a link put in the folder's place is not followed either.
ClsDescriptor openVoorSchrijven(const QString &pad, const ClsMapHandvat *map, const QString &naamInMap, int vlaggen) {
    ClsDescriptor fd = map ? nsSchrijfBinnen::openOnder(map->descriptor(), naamInMap, O_WRONLY | O_CREAT | vlaggen, 0666)
                           : ClsDescriptor::open(pad, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | vlaggen, 0666);
    // A file this open made itself (O_EXCL) is a new plain file: only an existing one is looked at.
    struct stat st {};
    if (fd.isOpen() && !(vlaggen & O_EXCL) && (!fd.status(st) || !S_ISREG(st.st_mode))) {
        errno = EINVAL;
        return {};
    }
    return fd;
}

// Whether a plain file stands at the path (a link not followed): only such a file is compared with.
bool isGewoonBestand(const QString &pad, const ClsMapHandvat *map, const QString &naamInMap) {
    struct stat st {};
    if (!map)
        return ::lstat(QFile::encodeName(pad).constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (!naamInMap.contains(u'/'))
        return map->descriptor().statusOnder(QFile::encodeName(naamInMap), st) && S_ISREG(st.st_mode);
    const ClsDescriptor fd = nsSchrijfBinnen::openOnder(map->descriptor(), naamInMap, O_RDONLY, 0);
    return fd.isOpen() && fd.status(st) && S_ISREG(st.st_mode);
}

} // namespace

ClsSjabloonBestandenRegelnummer::ClsSjabloonBestandenRegelnummer(IRapportThread *e, QString *p, int m)
    : pad(p), modus(m), eigenaar(e) {}

ClsSjabloonBestandenRegelnummer::ClsSjabloonBestandenRegelnummer(IRapportThread *e, QString *p)
    : pad(p), modus(kLog), eigenaar(e) {}

ClsSjabloonBestandenRegelnummer::~ClsSjabloonBestandenRegelnummer() {
    try {
        sluitStream();
    } catch (...) {
        // a destructor cannot report; the writer reported the failure when it wrote
    }
}

int ClsSjabloonBestandenRegelnummer::laadTekst(const QString &bestand) {
    quint32 aantal = 0;
    eCodering codering{};
    char16_t *blok = nsBestand::leesTekstbestand(bestand, aantal, codering);
    if (!blok || aantal == 0) {
        nsGeheugen::geefVrij(blok);
        return 2;
    }
    tekst = QString(reinterpret_cast<const QChar *>(blok), qsizetype(aantal));
    nsGeheugen::geefVrij(blok);
    voegToeAanTabel(bestand, tekst);
    return 1;
}

void ClsSjabloonBestandenRegelnummer::voegToeAanTabel(const QString &naam, QStringView t) {
    int n = int(t.count(u'\n'));
    if (!t.isEmpty() && t.back() != u'\n')
        ++n; // the last line has no line break of its own
    namen.append(naam);
    regels.append(n);
}

int ClsSjabloonBestandenRegelnummer::openBestand(int lezen) {
    if (lezen) {
        toestand = kLezen;
        if (modus == kString) {
            tekst = pad ? *pad : QString();
            return 1;
        }
        return laadTekst(*pad);
    }
    switch (modus) {
    case kOverschrijven:
        toestand = kSchrijven;
        openSchrijvend(false);
        return 1;
    case kAlsNieuwer:
        toestand = kSchrijven;
        if (openNieuw())
            return 1;
        // Something is there: a file to compare with (a missing or empty one loads nothing).
        toestand = kVergelijken;
        if (isGewoonBestand(*pad, map, naamInMap) && laadTekst(*pad) == 1)
            return 1;
        toestand = kSchrijven;
        openSchrijvend(false);
        return 1;
    case kAlsNietBestaat:
        toestand = kSchrijven;
        if (openNieuw())
            return 1;
        if (QFileInfo::exists(*pad)) {
            toestand = kWeggooien;
            return 1;
        }
        toestand = kSchrijven;
        openSchrijvend(false);
        return 1;
    case kToevoegen:
        toestand = kSchrijven;
        openSchrijvend(true);
        return 1;
    case kString:
        toestand = kSchrijven;
        zonderNul = !pad || !pad->contains(QChar(0));
        return 1;
    default:
        return 1;
    }
}

void ClsSjabloonBestandenRegelnummer::schrijfIn(const ClsMapHandvat &uitvoermap, const QString &naam) {
    map = &uitvoermap;
    naamInMap = naam;
}

bool ClsSjabloonBestandenRegelnummer::openAlsNieuw() {
    if (modus < kOverschrijven || modus > kToevoegen)
        return false;
    toestand = kSchrijven;
    return openNieuw();
}

bool ClsSjabloonBestandenRegelnummer::openNieuw() {
    // Most pages of a site are new: the create itself tells whether a file was there, with no
    // look at the path before it. Any failure leaves the case to the look and its error.
    sluitStreamZonderInkorten();
    uitvoer = openVoorSchrijven(*pad, map, naamInMap, O_EXCL);
    return uitvoer.isOpen();
}

void ClsSjabloonBestandenRegelnummer::openSchrijvend(bool aanEinde) {
    sluitStreamZonderInkorten();
    uitvoer = openVoorSchrijven(*pad, map, naamInMap, aanEinde ? O_APPEND : O_TRUNC);
    if (!uitvoer.isOpen()) {
        throw EKwendelFout(QStringLiteral("Bestand %1 kan niet geschreven worden: %2")
                               .arg(*pad, QFile(*pad).errorString()),
                           eFoutsoort::InvoerUitvoer);
    }
}

void ClsSjabloonBestandenRegelnummer::sluitStream() {
    if (toestand == kVergelijken && positie < lengte() && modus == kAlsNieuwer) {
        // The new output is a strict prefix of the old file: leave exactly the new output.
        const QStringView nieuw = QStringView(tekst).left(positie);
        toestand = kSchrijven;
        openSchrijvend(false);
        schrijfNaarBestand(nieuw);
    }
    sluitStreamZonderInkorten();
}

void ClsSjabloonBestandenRegelnummer::stapTerug(int n) {
    if (positie != 0 && qint64(positie) - n >= 0)
        positie -= quint32(n);
}

void ClsSjabloonBestandenRegelnummer::naarBegin() {
    positie = 0;
    regel = 1;
}

char16_t ClsSjabloonBestandenRegelnummer::slaWitruimteOver() {
    char16_t c;
    do
        c = leesTeken();
    while (c != 0 && isWitruimte(c));
    return c;
}

char16_t ClsSjabloonBestandenRegelnummer::kopieerWitruimte(ClsSjabloonBestandenRegelnummer &uitvoer) {
    for (;;) {
        char16_t c = leesTeken();
        if (c == 0 || !isWitruimte(c))
            return c;
        uitvoer.schrijfTekens(&c, 1);
        if (c != u'\n')
            continue;
        // After a line break the indentation is dropped; a further line break or CR is consumed
        // uncopied and the copying goes on from there.
        do
            c = leesTeken();
        while (c == u' ' || c == u'\t');
        if (c == 0 || !isWitruimte(c))
            return c;
    }
}

void ClsSjabloonBestandenRegelnummer::slaLegeRestVanRegelOver() {
    const quint32 p = positie;
    const int r = regel;
    char16_t c;
    do
        c = leesTeken();
    while (c == u'\t' || c == u'\r' || c == u' ');
    if (c != u'\n') {
        positie = p;
        regel = r;
        return;
    }
    do
        c = leesTeken();
    while (c == u' ' || c == u'\t');
    zetTekenTerug();
}

bool ClsSjabloonBestandenRegelnummer::alleenWitruimteTotRegelbegin() const {
    for (qint64 i = qint64(qMin(positie, lengte())) - 1; i >= 0; --i) {
        const char16_t c = tekst.at(i).unicode();
        if (c == u'\n')
            return true;
        if (!isWitruimte(c))
            return false;
    }
    return false;
}

void ClsSjabloonBestandenRegelnummer::schrijf(const QString &t) {
    // Most values are short: searched inline rather than through the library's search.
    qsizetype n = t.size();
    if (n <= 32) {
        const QChar *c = t.constData();
        for (qsizetype i = 0; i < n; ++i)
            if (c[i].unicode() == 0) {
                n = i;
                break;
            }
    } else if (const qsizetype nul = t.indexOf(QChar(0)); nul >= 0) {
        n = nul;
    }
    schrijfTekens(reinterpret_cast<const char16_t *>(t.constData()), quint32(n));
}

void ClsSjabloonBestandenRegelnummer::schrijf(const char16_t *t) {
    quint32 n = 0;
    while (t[n])
        ++n;
    schrijfTekens(t, n);
}

void ClsSjabloonBestandenRegelnummer::schrijfTekens(const char16_t *t, quint32 n) {
    if (n == 0 || toestand == kWeggooien || toestand == kLezen)
        return;
    const QStringView nieuw(t, qsizetype(n));
    if (toestand == kVergelijken) {
        const quint32 p0 = positie;
        quint32 i = 0;
        while (i < n) {
            const char16_t oud = positie < lengte() ? tekst.at(qsizetype(positie)).unicode() : char16_t(0);
            if (oud != t[i])
                break;
            ++positie;
            ++i;
        }
        if (i == n)
            return;
        // The first difference: everything written so far equals the old text's first p0 units.
        sluitStreamZonderInkorten();
        toestand = kSchrijven;
        openSchrijvend(false);
        schrijfNaarBestand(QStringView(tekst).left(p0));
        schrijfNaarBestand(nieuw);
        return;
    }
    if (modus == kLog)
        schrijfNaarLog(nieuw);
    else if (modus == kString)
        schrijfInString(nieuw);
    else
        schrijfNaarBestand(nieuw);
}

void ClsSjabloonBestandenRegelnummer::sluitStreamZonderInkorten() {
    uitvoer.sluit();
}

void ClsSjabloonBestandenRegelnummer::schrijfNaarLog(QStringView t) {
    if (!eigenaar)
        return;
    // The log window keeps every line of the run. Once a bound stopped the run, what is still said
    // (why it stopped, and that it did) goes in.
    const auto &budget = ClsSjabloonRunbudget::huidig();
    const bool gestopt = budget && budget->overschrijding() != ClsSjabloonRunbudget::eOverschrijding::Geen;
    if (logTekens + t.size() > ClsSjabloonRunbudget::kMaxTekst && !gestopt)
        return weigerTeGroot();
    logTekens += t.size();
    const bool debugger = eigenaar->debuggerToontUitvoer();
    auto geef = [&](QStringView deel) {
        const QString s = deel.toString();
        eigenaar->voegLogtekstToe(s);
        if (debugger)
            eigenaar->debuggerUitvoer(s);
    };
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        const bool einde = i == t.size();
        const char16_t c = einde ? char16_t(0) : t[i].unicode();
        if (!einde && c != u'\r' && c != u'\n')
            continue;
        if (i > begin)
            geef(t.mid(begin, i - begin));
        if (c == u'\n')
            geef(u"\n");
        begin = i + 1;
    }
}

// Past the bound nothing more is written, and the run stops: what it holds is not a whole report.
void ClsSjabloonBestandenRegelnummer::weigerTeGroot() {
    if (const auto &budget = ClsSjabloonRunbudget::huidig())
        budget->meldTekstTeGroot();
}

void ClsSjabloonBestandenRegelnummer::schrijfInString(QStringView t) {
    if (!pad)
        return;
    if (qsizetype(positie) + t.size() > ClsSjabloonRunbudget::kMaxTekst)
        return weigerTeGroot();
    QString &doel = *pad;
    // Asked here first: most writes fit in the room there is, without a call.
    if (const qsizetype nodig = qMax(doel.size(), qsizetype(positie) + t.size());
        nodig > doel.capacity() && !maakRuimte(nodig))
        return;
    if (positie >= quint32(doel.size())) {
        // Most writes are a few units into room already there: copied in place, without the
        // library's general append.
        const qsizetype oud = doel.size();
        const qsizetype n = t.size();
        if (n <= 16 && oud + n <= doel.capacity() && doel.isDetached()) {
            // The text's own block, not shared and with room: its size is set here as the library's
            // resize would, without the call.
            QString::DataPointer &blok = doel.data_ptr();
            char16_t *d = blok.data() + oud;
            const char16_t *bron = t.utf16();
            bool nul = false;
            for (qsizetype i = 0; i < n; ++i) {
                d[i] = bron[i];
                nul |= bron[i] == 0;
            }
            blok.size = oud + n;
            d[n] = 0;
            if (nul)
                zonderNul = false;
        } else {
            if (zonderNul && t.contains(QChar(0)))
                zonderNul = false;
            doel.append(t);
        }
    } else {
        if (zonderNul && t.contains(QChar(0)))
            zonderNul = false;
        const qsizetype vervangen = qMin<qsizetype>(t.size(), doel.size() - qsizetype(positie));
        doel.replace(qsizetype(positie), vervangen, t.toString());
    }
    positie += quint32(t.size());
}

// The text grows here in steps the run's budget knows of, twice its room at a time: all the texts a
// run holds at once count together, so that captures nested in each other cannot each take their
// bound. Most strings written here are short-lived and built a unit at a time: one first block
// spares them the first few reallocations.
bool ClsSjabloonBestandenRegelnummer::maakRuimte(qsizetype lengte) {
    QString &doel = *pad;
    if (lengte <= doel.capacity())
        return true;
    constexpr qsizetype kEersteBlok = 256;
    const qsizetype nieuw =
        std::min(std::max({lengte, kEersteBlok, 2 * doel.capacity()}), ClsSjabloonRunbudget::kMaxTekst);
    if (ClsSjabloonRunbudget::huidig()) {
        if (!ruimte)
            ruimte = std::make_shared<ClsSjabloonRunbudget::Tekstruimte>();
        if (!ruimte->zet(nieuw))
            return false;
    }
    doel.reserve(nieuw);
    return true;
}

void ClsSjabloonBestandenRegelnummer::schrijfNaarBestand(QStringView t) {
    if (!uitvoer.isOpen())
        return;
    const QByteArray bytes = encoder.encode(t);
    if (!uitvoer.schrijfAlles(bytes.constData(), bytes.size()))
        throw EKwendelFout(QStringLiteral("Fout tijdens het wegschrijven van het rapport"), eFoutsoort::InvoerUitvoer);
    if (eigenaar && eigenaar->debuggerToontUitvoer())
        eigenaar->debuggerUitvoer(t.toString());
}

bool ClsSjabloonBestandenRegelnummer::voegBestandToe(const QString &bestand) {
    if (toestand != kLezen || modus == kString || namen.size() >= kMaxBestanden)
        return false;
    quint32 aantal = 0;
    eCodering codering{};
    char16_t *blok = nullptr;
    try {
        blok = nsBestand::leesTekstbestand(bestand, aantal, codering);
    } catch (const EKwendelFout &fout) {
        if (eigenaar) {
            eigenaar->voegLogtekstToe(fout.bericht());
            eigenaar->voegLogtekstToe(QStringLiteral("\r\n"));
        }
        return false;
    }
    if (!blok || aantal == 0) {
        nsGeheugen::geefVrij(blok);
        return false;
    }
    const QStringView bib(blok, qsizetype(aantal));
    if (!tekst.isEmpty() && tekst.back() != u'\n')
        tekst.append(u"\r\n");
    tekst.append(bib);
    voegToeAanTabel(bestand, bib);
    nsGeheugen::geefVrij(blok);
    return true;
}

bool ClsSjabloonBestandenRegelnummer::bevatBestand(const QString &canoniekPad) const {
    for (const QString &naam : namen)
        if (QFileInfo(naam).canonicalFilePath() == canoniekPad)
            return true;
    return false;
}

int ClsSjabloonBestandenRegelnummer::regelInBronbestand(int globaal) const {
    int totaal = 0;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (totaal + regels[i] >= globaal)
            return globaal - totaal;
        totaal += regels[i];
    }
    return -1;
}

QString ClsSjabloonBestandenRegelnummer::bronbestandVanRegel(int globaal) const {
    int totaal = 0;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (totaal + regels[i] >= globaal)
            return namen[i];
        totaal += regels[i];
    }
    return {};
}

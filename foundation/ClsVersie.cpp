// Reading, showing and comparing versions; the edition of the running program.
#include "foundation/ClsVersie.h"

#include "foundation/KleineFuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsTekstbestand.h"
#include "platform/EKwendelFout.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#if !defined(KWENDEL_VERSIE_MAJOR) || !defined(KWENDEL_VERSIE_MINOR) || !defined(KWENDEL_VERSIE_RELEASE) ||  \
    !defined(KWENDEL_VERSIE_BUILD)
#error "The build must define the program version (KWENDEL_VERSIE_MAJOR, _MINOR, _RELEASE, _BUILD)"
#endif

namespace {
// The reader lives in a function-local static, built on first use, so it can be registered during
// the start-up of other statics. It is returned by reference because zetPluginlezer assigns
// through it; until then it is empty.
ClsVersie::Pluginlezer &pluginlezer() {
    static ClsVersie::Pluginlezer lezer;
    return lezer;
}

// Where the version value lies in a family-tree file, by the file's first word.
struct Kopvorm {
    // The number of bytes that must be readable from the start of the file.
    qint64 lengte;
    // The offset of the four version bytes within them.
    qint64 positie;
};
Kopvorm kopvormVoor(quint32 woord) {
    // Tested from high to low, since a word that passes this test would pass the next one too.
    if (woord >= 0xBE7C4400)
        return {1956, 916};
    if (woord >= 0xBE7C4300)
        return {1964, 916};
    // 844 bytes in all, with the version in the last four.
    return {20 + 4 + 820, 840};
}

quint32 alsVersiedeel(const QString &deel) {
    const qint32 waarde = alsGeheelGetal(deel, eFoutsoort::Beschadigd);
    // Refused before the cast, which would turn -1 into 4294967295.
    if (waarde < 0)
        geenGeldigeIntegerwaarde(deel, eFoutsoort::Beschadigd);
    return static_cast<quint32>(waarde);
}
} // namespace

ClsVersie::ClsVersie(const QString &naam) : bestandsnaam(naam) {
    lees();
}

QString ClsVersie::programmapad() {
    // The canonical path resolves the link to the real executable. Callers compare it with other
    // canonical paths, so the program is also recognised when named through a link.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

ClsVersie ClsVersie::vanProgramma() {
    // beta keeps its default of true, so a build above 0 counts as a beta build.
    ClsVersie v;
    v.bestandsnaam = programmapad();
    v.major = KWENDEL_VERSIE_MAJOR;
    v.minor = KWENDEL_VERSIE_MINOR;
    v.release = KWENDEL_VERSIE_RELEASE;
    v.build = KWENDEL_VERSIE_BUILD;
    v.status = 0;
    return v;
}

bool ClsVersie::heeftPluginlezer() {
    return bool(pluginlezer());
}

void ClsVersie::zetPluginlezer(Pluginlezer lezer) {
    pluginlezer() = std::move(lezer);
}

// A failed read sets status to 2 and leaves the numbers as they were, so status must be looked at
// before the numbers are used.
void ClsVersie::lees() {
    const QFileInfo info(bestandsnaam);
    if (!info.isFile()) {
        status = 2;
        return;
    }
    const QString soort = info.suffix().toLower();
    // The running program has no extension here; it carries its version as an .exe would.
    if (soort == "exe" || info.canonicalFilePath() == programmapad())
        leesUitVersiebron();
    else if (soort == "kwo" || soort == "kwst")
        leesUitBestandskop();
    else if (soort == "kplg")
        leesUitPlugin();
    else
        leesUitBestandsdatum();
}

void ClsVersie::leesUitVersiebron() {
    // Only the running program carries version information here: the build compiles it in.
    if (QFileInfo(bestandsnaam).canonicalFilePath() != programmapad()) {
        status = 2;
        return;
    }
    const ClsVersie eigen = vanProgramma();
    major = eigen.major;
    minor = eigen.minor;
    release = eigen.release;
    build = eigen.build;
    status = 0;
}

void ClsVersie::leesUitBestandskop() {
    QFile bestand(bestandsnaam);
    if (!bestand.open(QIODevice::ReadOnly)) {
        status = 2;
        return;
    }
    uchar woord[4];
    if (bestand.read(reinterpret_cast<char *>(woord), 4) != 4) {
        status = 2;
        return;
    }
    const Kopvorm vorm = kopvormVoor(qFromLittleEndian<quint32>(woord));
    // The offsets count from the start of the file, so the first word is read again as part of the
    // header.
    bestand.seek(0);
    const QByteArray kop = bestand.read(vorm.lengte);
    if (kop.size() != vorm.lengte) {
        status = 2;
        return;
    }
    const quint32 v = qFromLittleEndian<quint32>(kop.constData() + vorm.positie);
    if (v == 0) {
        status = 2;
        return;
    }
    // The size of the value tells which notation it has; alsGetal writes both. Below 10,000 each
    // part is one digit: 3010 is 3.0.1.0.
    if (v < 10'000) {
        major = v / 1000 % 10;
        minor = v / 100 % 10;
        release = v / 10 % 10;
        build = v % 10;
    } else {
        // Two digits per part: 8020015 is 8.2.0.15.
        major = v / 1'000'000 % 100;
        minor = v / 10'000 % 100;
        release = v / 100 % 100;
        build = v % 100;
    }
    status = 0;
}

void ClsVersie::leesUitPlugin() {
    if (!pluginlezer()) {
        status = 2;
        return;
    }
    QStringList regels;
    nsBestand::leesRegels(bestandsnaam, regels);
    const ClsVersie v = pluginlezer()(regels);
    major = v.major;
    minor = v.minor;
    release = v.release;
    build = v.build;
    // Derived from the build number; the beta flag of the reader's result is not taken over.
    beta = build > 0;
    status = 0;
}

void ClsVersie::leesUitBestandsdatum() {
    QFile bestand(bestandsnaam);
    if (!bestand.open(QIODevice::ReadOnly)) {
        status = 2;
        return;
    }
    // The date becomes year.month.day.0. With beta off, alsWeergave adds no beta mark to it.
    const QDate datum = QFileInfo(bestand).lastModified().date();
    major = static_cast<quint32>(datum.year());
    minor = static_cast<quint32>(datum.month());
    release = static_cast<quint32>(datum.day());
    build = 0;
    beta = false;
    status = 0;
}

void ClsVersie::leesTekst(const QString &tekst) {
    major = minor = release = build = 0;
    quint32 *delen[] = {&major, &minor, &release};
    QString rest = tekst;
    for (quint32 *deel : delen) {
        if (rest.isEmpty())
            break;
        const qsizetype punt = rest.indexOf('.');
        *deel = alsVersiedeel(punt < 0 ? rest : rest.left(punt));
        rest = punt < 0 ? QString() : rest.mid(punt + 1);
    }
    // All that follows the third point is read as one part.
    if (!rest.isEmpty())
        build = alsVersiedeel(rest);
    status = 0;
}

QString ClsVersie::alsTekst() const {
    if (status != 0)
        return {};
    QString tekst = QString::number(major);
    const bool metBuild = build != 0;
    const bool metRelease = metBuild || release != 0;
    const bool metMinor = metRelease || minor != 0;
    if (metMinor)
        tekst += "." + QString::number(minor);
    if (metRelease)
        tekst += "." + QString::number(release);
    if (metBuild)
        tekst += "." + QString::number(build);
    return tekst;
}

QString ClsVersie::alsWeergave(const QString &terugval) const {
    if (status != 0)
        return terugval;
    QString tekst = QString::number(major) + "." + QString::number(minor);
    // A release above 0 takes precedence and hides the build. In the beta branch release is
    // therefore 0, which is why ".0." can be fixed text.
    if (release > 0)
        tekst += " RC " + QString::number(release);
    else if (beta && build > 0 && isBoven30())
        tekst += ".0." + QString::number(build) + " (Beta)";
    return tekst;
}

bool ClsVersie::isTestversie() const {
    if (!beta || (build == 0 && release == 0))
        return false;
    return isBoven30() || (major == 3 && minor == 0 && release > 0 && !(release == 1 && build > 0));
}

quint32 ClsVersie::alsGetal() const {
    if (major > 3 || (major == 3 && (minor > 0 || release > 1)))
        return major * 1'000'000 + minor * 10'000 + release * 100 + build;
    return major * 1000 + minor * 100 + release * 10 + build;
}

int ClsVersie::vergelijk(const ClsVersie &a, const ClsVersie &b) {
    auto drieweg = [](quint32 x, quint32 y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (int c = drieweg(a.major, b.major))
        return c;
    if (int c = drieweg(a.minor, b.minor))
        return c;
    if (int c = drieweg(a.release, b.release))
        return c;
    if (!a.beta && !b.beta)
        return drieweg(a.build, b.build);
    // Build 0 is the final release, after every beta build.
    if (a.build == 0 || b.build == 0)
        return a.build == b.build ? 0 : (a.build == 0 ? 1 : -1);
    return drieweg(a.build, b.build);
}

bool ClsVersie::isNieuwerDan(const ClsVersie &a, const ClsVersie &b) {
    return vergelijk(a, b) > 0;
}
bool ClsVersie::isNieuwerOfGelijk(const ClsVersie &a, const ClsVersie &b) {
    return vergelijk(a, b) >= 0;
}
bool ClsVersie::isOuderDan(const ClsVersie &a, const ClsVersie &b) {
    return vergelijk(a, b) < 0;
}
bool ClsVersie::isOuderOfGelijk(const ClsVersie &a, const ClsVersie &b) {
    return vergelijk(a, b) <= 0;
}

bool ClsVersie::isGelijk(const ClsVersie &a, const ClsVersie &b) {
    return a.major == b.major && a.minor == b.minor && a.release == b.release && a.build == b.build;
}

void ClsVersie::zetEditievlaggen(const ClsVersie &programma) {
    // At most one of the flags is set, as the second needs release 0. A 3.0 with only a build
    // number sets neither.
    nsKwendel::isRcEditie = programma.release > 0;
    nsKwendel::isBetaEditie = programma.isTestversie() && programma.release == 0;
}

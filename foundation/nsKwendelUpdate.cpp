// The update check against the download page.
#include "foundation/nsKwendelUpdate.h"

#include "foundation/ClsWWWWrapper.h"
#include "foundation/nsWebadressen.h"
#include "platform/EKwendelFout.h"

namespace {
// Upper limit handed to the fetch of the page, 262144.
constexpr qint64 kMaxPagina = 256 * 1024;

// The static inside the function exists from its first use, so a reader can be installed during
// start-up whatever the order of initialisation. Empty means that the default reading applies.
nsKwendel::Beschrijvinglezer &lezer() {
    static nsKwendel::Beschrijvinglezer beschrijvinglezer;
    return beschrijvinglezer;
}

ClsVersie leeg() {
    ClsVersie versie;
    versie.status = 0; // all numbers 0: never newer
    return versie;
}
} // namespace

QString nsKwendel::downloadpaginaAdres() {
    return nsWebadressen::site + QStringLiteral("/site/files/downloads/kwendel.html");
}

bool nsKwendel::heeftBeschrijvinglezer() {
    return bool(lezer());
}

void nsKwendel::zetBeschrijvinglezer(Beschrijvinglezer beschrijvinglezer) {
    lezer() = std::move(beschrijvinglezer);
}

// An installed reader replaces the whole default reading, including its first-line rule. By
// default "CurrentVersion = 3.2" gives the key "currentversion" and the text "3.2".
ClsVersie nsKwendel::huidigeVersieUitBeschrijving(const QStringList &regels) {
    if (lezer())
        return lezer()(regels);
    static const QStringList kSleutels = {"version",         "currentversion", "kwendelversion",
                                          "checkautoupdate", "pluginname",     "author",
                                          "versionfile",     "download",       "info"};
    ClsVersie huidig = leeg();
    for (qsizetype n = 0; n < regels.size(); ++n) {
        const qsizetype is = regels[n].indexOf(u'=');
        const QString sleutel = is < 0 ? QString() : regels[n].left(is).trimmed().toLower();
        if (!kSleutels.contains(sleutel)) {
            // Only the first line decides whether this is a descriptor; even a blank one ends the
            // reading. Later unknown lines, or lines without "=", are skipped.
            if (n == 0)
                return leeg();
            continue;
        }
        if (sleutel == QLatin1String("currentversion")) {
            try {
                huidig.leesTekst(regels[n].mid(is + 1).trimmed());
            } catch (const EKwendelFout &) {
                // Drops a version read from an earlier line too.
                return leeg(); // not a version: the page announces nothing
            }
        }
    }
    return huidig;
}

bool nsKwendel::isNieuwereVersieBeschikbaar() {
    if (!ClsWWWWrapper::isVerbonden())
        return false;
    const QString pagina =
        ClsWWWWrapper(ClsWWWWrapper::veiligeOpties(kMaxPagina)).haalUrl(downloadpaginaAdres());
    if (pagina.isEmpty())
        return false;
    QStringList regels = pagina.split(u'\n');
    // Pages with "\r\n" line ends leave a "\r" after the split; an installed reader gets the lines
    // without it.
    for (QString &regel : regels)
        if (regel.endsWith(u'\r'))
            regel.chop(1);
    return ClsVersie::isNieuwerDan(huidigeVersieUitBeschrijving(regels), ClsVersie::vanProgramma());
}

// Reading descriptor texts.
#include "plugins/ClsPlugin.h"

#include "foundation/TFrmLog.h"
#include "platform/EKwendelFout.h"
#include "platform/nsHttp.h"

#include <QUrl>

namespace {
// In the order the fields are compared.
const QStringList kSleutels = {"version",        "author",         "versionfile", "checkautoupdate", "pluginname",
                               "currentversion", "kwendelversion", "download",    "info",            "sha256"};

ClsVersie gelezenVersie(const QString &tekst) {
    ClsVersie versie;
    versie.beta = false;
    versie.leesTekst(tekst); // status 0; throws on a part that is no number
    return versie;
}

void zet(ClsPlugin &p, const QString &sleutel, const QString &waarde) {
    if (sleutel == u"version")
        p.version = gelezenVersie(waarde);
    else if (sleutel == u"author")
        p.author = waarde;
    else if (sleutel == u"versionfile")
        p.versionfile = waarde;
    else if (sleutel == u"checkautoupdate")
        p.checkautoupdate = waarde.toLower() == u"true";
    else if (sleutel == u"pluginname")
        p.pluginname = waarde;
    else if (sleutel == u"currentversion")
        p.currentversion = gelezenVersie(waarde);
    else if (sleutel == u"kwendelversion")
        p.kwendelversion = gelezenVersie(waarde);
    else if (sleutel == u"download")
        p.download = waarde;
    else if (sleutel == u"info")
        p.info = waarde;
    else if (sleutel == u"sha256")
        p.sha256 = waarde;
}

// Blanks and control characters, as the descriptor files have always been trimmed.
QString bijgesneden(const QString &tekst) {
    qsizetype begin = 0, einde = tekst.size();
    while (begin < einde && tekst[begin].unicode() <= 32)
        ++begin;
    while (einde > begin && tekst[einde - 1].unicode() <= 32)
        --einde;
    return tekst.mid(begin, einde - begin);
}
} // namespace

ClsPlugin::ClsPlugin(const QString &naam, const QString &map)
    : pluginname(naam), kwendelversion(ClsVersie::vanProgramma()), doelmap(map) {
    version.status = 0;
    currentversion.status = 0;
}

bool ClsPlugin::leesBeschrijving(ClsPlugin &plugin, const QStringList &regels, const QStringList &alleen,
                                 bool *ongeldigeVersie) {
    if (regels.isEmpty())
        return false;
    ClsPlugin gelezen = plugin; // a malformed text must leave the descriptor as it was
    for (qsizetype n = 0; n < regels.size(); ++n) {
        const qsizetype is = regels[n].indexOf(u'=');
        const QString sleutel = is < 0 ? QString() : bijgesneden(regels[n].left(is)).toLower();
        const QString waarde = bijgesneden(is < 0 ? regels[n] : regels[n].mid(is + 1));
        if (!kSleutels.contains(sleutel)) {
            if (n == 0)
                return false;
            continue;
        }
        if (!alleen.isEmpty() && !alleen.contains(sleutel))
            continue;
        try {
            zet(gelezen, sleutel, waarde);
        } catch (const EKwendelFout &) {
            TFrmLog::Log(QStringLiteral("[FOUT] Beschrijving niet gelezen: \"%1\" is geen geldig versienummer").arg(waarde));
            if (ongeldigeVersie)
                *ongeldigeVersie = true;
            return false;
        }
    }
    plugin = gelezen;
    return true;
}

const QStringList &nsPlugin::versiebestandSleutels() {
    static const QStringList sleutels = {"currentversion", "kwendelversion", "download", "sha256"};
    return sleutels;
}

bool nsPlugin::isVeiligAdres(const QString &adres) {
    const QUrl url(adres, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString schema = url.scheme().toLower();
    return schema == u"https" || (schema == u"http" && nsHttp::isLoopbackHost(url.host()));
}

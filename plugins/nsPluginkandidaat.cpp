// The checks of a package named in the plug-in manager.
#include "plugins/nsPluginkandidaat.h"

#include "plugins/ClsThreadPlugin.h"
#include "plugins/nsPakketgrenzen.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/ClsWWWWrapper.h"
#include "platform/ClsDescriptor.h"
#include "platform/ClsZipLezer.h"
#include "platform/EKwendelFout.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>

using nsPluginkandidaat::kMaxBeschrijving;

namespace {
QString vt(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Latin-1 turns each byte into one character, so no input fails to decode. Only blank lines at the
// end go: "a\r\n\r\nb\r\n\r\n" gives "a", "" and "b", and empty input gives an empty list.
QStringList regelsVan(const QByteArray &tekst) {
    QStringList regels = QString::fromLatin1(tekst).split(u'\n');
    for (QString &r : regels)
        if (r.endsWith(u'\r'))
            r.chop(1);
    while (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    return regels;
}

// The descriptor the install job would find in the package; none for an archive that does not open.
QStringList uitZip(const ClsDescriptor &bestand, const QString &pad, QString *reden) {
    // An archive that cannot be opened or read throws; that ends here as an empty list, so the
    // caller sees no exception.
    try {
        ClsZipLezer zip(bestand, pad);
        struct stat st {};
        bestand.status(st);
        int beschrijving = -1;
        // The index starts at -1 and must be tested as well as the result, because leesIn needs a
        // real entry.
        if (!nsPakketgrenzen::controleer(zip, st.st_size, true, &beschrijving, reden) || beschrijving < 0)
            return {};
        return regelsVan(zip.leesIn(beschrijving, kMaxBeschrijving));
    } catch (const EKwendelFout &) {
    }
    return {};
}

// The content decides, not the extension: a text file named .zip is still read as descriptor
// lines.
bool isZip(const QByteArray &begin) {
    return begin.startsWith(QByteArrayLiteral("PK\x03\x04"));
}

// The first bytes of the file, as many as a descriptor may have.
QByteArray leesBegin(const ClsDescriptor &bestand) {
    QByteArray tekst(kMaxBeschrijving, Qt::Uninitialized);
    qint64 gelezen = 0;
    // One read may return less than was asked for, so this goes on until the buffer is full or a
    // read gives nothing. The buffer starts uninitialized, which is why it is cut to `gelezen`
    // afterwards.
    while (gelezen < kMaxBeschrijving) {
        const qint64 n = bestand.lees(tekst.data() + gelezen, kMaxBeschrijving - gelezen);
        if (n <= 0)
            break;
        gelezen += n;
    }
    tekst.truncate(gelezen);
    return tekst;
}

ClsPlugin beschrijving(const QStringList &regels, bool *gelukt = nullptr) {
    ClsPlugin p;
    const bool goed = ClsPlugin::leesBeschrijving(p, regels);
    if (gelukt)
        *gelukt = goed;
    return p;
}

// Joins the name unchecked; a caller must have isGoedeNaam's approval before it uses the path.
QString doelmap(const QString &naam) {
    return ClsThreadPlugin::invoegtoepassingenmap() + naam + u'/';
}
} // namespace

QString nsPluginkandidaat::adres(const QString &tekst) {
    const QString t = tekst.trimmed();
    // Only a text without "://" gets the prefix; one that names its own scheme goes unchanged to
    // isVeiligAdres, which decides on it.
    const QString volledig = t.contains(QLatin1String("://")) ? t : QStringLiteral("https://") + t;
    return nsPlugin::isVeiligAdres(volledig) ? volledig : QString();
}

std::optional<QString> nsPluginkandidaat::uitLink(const QString &doel) {
    const qsizetype i = doel.toUpper().indexOf(QLatin1String("[PLUGIN]"));
    if (i < 0)
        return std::nullopt;
    // The 8 is the length of "[PLUGIN]": in "x[plugin]My%20Tool" the mark is at 1, so the text
    // from 9 on gives "My Tool". Other percent escapes stay as they are.
    return doel.mid(i + 8).replace(QLatin1String("%20"), QLatin1String(" "));
}

QString nsPluginkandidaat::naamUitAdres(const QString &kandidaat) {
    const QString pad = isLokaal(kandidaat) ? kandidaat : QUrl(adres(kandidaat)).path();
    // Only the last extension goes, so "tool.1.2.zip" gives "tool.1.2". For an address just the
    // path counts, without its query.
    return QFileInfo(pad).completeBaseName();
}

bool nsPluginkandidaat::isLokaal(const QString &kandidaat) {
    const QFileInfo info(kandidaat);
    return !kandidaat.isEmpty() && info.exists() && !info.isDir();
}

QStringList nsPluginkandidaat::leesRegels(const QString &kandidaat, QString *reden) {
    // A refused address comes back empty from adres, and leesAdres answers that with an empty
    // list. `reden` is not filled on this route.
    if (!isLokaal(kandidaat))
        return leesAdres(adres(kandidaat), ClsThreadPlugin::standaardopties(kMaxBeschrijving));
    // Judged after the open: a pipe put in the file's place would hold the window.
    const ClsDescriptor bestand = ClsDescriptor::openGewoonBestand(kandidaat, nsPakketgrenzen::kMaxPakket);
    if (!bestand.isOpen()) {
        // errno still belongs to the failed open, so no other call may come in between.
        if (reden)
            *reden = nsPakketgrenzen::leesfout(errno);
        return {};
    }
    const QByteArray begin = leesBegin(bestand);
    // The ZIP route goes on with the descriptor already open, so the file that was recognized is
    // also the one read. Of a text file, anything past kMaxBeschrijving is cut off.
    return isZip(begin) ? uitZip(bestand, kandidaat, reden) : regelsVan(begin);
}

QStringList nsPluginkandidaat::leesAdres(const QString &url, const nsHttp::Opties &opties) {
    if (url.isEmpty() || !ClsWWWWrapper::isVerbonden())
        return {};
    // Back to bytes, so that a page is split and trimmed by the same code as a file.
    return regelsVan(ClsWWWWrapper(opties).haalUrl(url).toLatin1());
}

QUrl nsPluginkandidaat::infoAdres(const QString &info) {
    if (info.trimmed().isEmpty())
        return QUrl(QStringLiteral("about:blank"));
    QString pad = info.trimmed();
    pad.replace(u'\\', u'/');
    // The slashes are turned only for the test and the local path: "\docs\info.html" becomes the
    // local file /docs/info.html, while a text that is not absolute is passed on with its own
    // backslashes.
    return QDir::isAbsolutePath(pad) ? QUrl::fromLocalFile(QDir::cleanPath(pad)) : QUrl(info.trimmed());
}

// The name is pasted into a path: a separator would reach another folder, "." would mean the
// plug-in folder itself and ".." the one above it.
bool nsPluginkandidaat::isGoedeNaam(const QString &naam) {
    return !naam.isEmpty() && naam != u"." && naam != u".." && !naam.contains(u'\\') && !naam.contains(u'/') &&
           !naam.contains(u':');
}

std::optional<nsPluginkandidaat::Melding> nsPluginkandidaat::magInstalleren(const ClsPlugin &k,
                                                                           const std::vector<ClsPlugin> &lijst) {
    // Compares names exactly; a name differing only in case passes here and is met by the folder
    // check in controleer.
    const auto it = std::find_if(lijst.begin(), lijst.end(), [&](const ClsPlugin &p) { return p.pluginname == k.pluginname; });
    if (it == lijst.end())
        return std::nullopt;
    const QString versie = k.version.alsTekst();
    // Comes before the version checks: a plug-in that updates itself is refused whatever version
    // is offered, and with an information box instead of an error.
    if (it->checkautoupdate)
        return Melding{false, k.pluginname + vt(" is reeds geïnstalleerd en wordt automatisch bijgewerkt.")};
    if (it->versionfile != k.versionfile)
        return Melding{true, k.pluginname + u' ' + vt("komt van een andere locatie dan de geïnstalleerde versie.") +
                                 QStringLiteral("\r\n") +
                                 vt("Uit veiligheidsoverweging wordt de geïnstalleerde invoegtoepassing niet overschreven.")};
    // Past this point both share the same versionfile. With 1.2 installed, 1.2 is refused here and
    // 1.1 just below, while 1.3 is allowed.
    if (ClsVersie::isGelijk(it->version, k.version))
        return Melding{true, k.pluginname + u' ' + versie + u' ' + vt("is al geïnstalleerd.")};
    if (ClsVersie::isNieuwerDan(it->version, k.version))
        return Melding{true, k.pluginname + u' ' + versie + u' ' + vt("is ouder dan de geïnstalleerde versie.")};
    return std::nullopt;
}

std::optional<nsPluginkandidaat::Melding> nsPluginkandidaat::controleer(const QStringList &regels,
                                                                       const std::vector<ClsPlugin> &lijst,
                                                                       const ClsVersie &programma) {
    const ClsPlugin k = beschrijving(regels);
    if (ClsVersie::isNieuwerDan(k.kwendelversion, programma))
        return Melding{true, vt("Deze invoegtoepassing is alleen geschikt vanaf Kwendelversie") + u' ' +
                                 k.kwendelversion.alsTekst()};
    if (auto m = magInstalleren(k, lijst))
        return m;
    const QString map = doelmap(k.pluginname);
    const QString hernoem = QStringLiteral("\r\n\r\n") +
                            vt("Hernoem of verwijder deze map om de invoegtoepassing te kunnen installeren.");
    // The name is tested before the path is looked at, so a name such as ".." never leads to a
    // look outside the plug-in folder. Its refusal follows at the end.
    if (isGoedeNaam(k.pluginname) && QFileInfo(map).exists()) {
        // Ignores case because on a file system that does so too, "Tool" and "tool" are one
        // folder. The same author may then install over it.
        const auto it = std::find_if(lijst.begin(), lijst.end(), [&](const ClsPlugin &p) {
            return p.pluginname.compare(k.pluginname, Qt::CaseInsensitive) == 0;
        });
        if (it == lijst.end())
            return Melding{true, vt("De map") + u' ' + map + u' ' + vt("is in gebruik, maar bevat geen invoegtoepassing.") +
                                     hernoem};
        if (it->author.compare(k.author, Qt::CaseInsensitive) != 0)
            return Melding{true, vt("De map") + u' ' + map + u' ' +
                                     vt("bevat een invoegtoepassing die door iemand anders is gemaakt.") + hernoem};
    }
    if (!isGoedeNaam(k.pluginname))
        return Melding{true, vt("De naam van deze invoegtoepassing kan niet als mapnaam worden gebruikt.")};
    return std::nullopt;
}

bool nsPluginkandidaat::installatiepakket(const QString &kandidaat, const QStringList &regels, ClsPlugin &pakket) {
    bool gelukt = false;
    // `pakket` is overwritten even when the answer is false, so a caller may use it only after
    // true.
    pakket = beschrijving(regels, &gelukt);
    if (!gelukt || !isGoedeNaam(pakket.pluginname))
        return false;
    // For an address, `download` keeps what the descriptor lines gave; only a local candidate is
    // its own package.
    if (isLokaal(kandidaat))
        pakket.download = kandidaat;
    pakket.doelmap = doelmap(pakket.pluginname);
    pakket.pakketsoort = ePakketsoort::Invoegtoepassing;
    return true;
}

// The preview's navigation check and the report links it carries out.
#include "reports/nsVoorbeeldNavigatie.h"

#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "genealogy/nsGenealogieHaken.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {
const QString kSpring = QStringLiteral("[JUMP]");
const QString kVergelijk = QStringLiteral("[BCompare]");
const QString kOverschrijf = QStringLiteral("[Overwrite]");
// How long the outcome of an "[Overwrite]" link stays on the screen.
constexpr qint32 kMeldtijd = 1000;

bool isWebadres(const QString &hoofdletters) {
    return hoofdletters.startsWith(QLatin1String("HTTP://")) ||
           hoofdletters.startsWith(QLatin1String("HTTPS://")) ||
           hoofdletters.startsWith(QLatin1String("WWW."));
}

// The address as a path when it names a local file, else as it stands.
QString alsPad(const QString &adres) {
    const QUrl url(adres);
    return url.isLocalFile() ? url.toLocalFile() : adres;
}

QString canoniek(const QString &pad) {
    const QFileInfo info(pad);
    if (info.exists())
        return info.canonicalFilePath();
    const QString map = QFileInfo(info.absolutePath()).canonicalFilePath();
    return map.isEmpty() ? QString() : map + u'/' + info.fileName();
}

// Beyond Compare goes by this name on the original platform and in lower case here.
QString vergelijkprogramma() {
    for (const char *naam : {"BCompare", "bcompare"})
        if (const QString pad = QStandardPaths::findExecutable(QLatin1String(naam)); !pad.isEmpty())
            return pad;
    return {};
}

void vergelijk(const QString &eerste, const QString &tweede) {
    // A fixed program with its arguments as a list: nothing in the link reaches a shell. The paths
    // begin with "/" or a drive letter, so neither reads as an option. A failed start is silent.
    const QString programma = vergelijkprogramma();
    const auto &start = nsShell::diensten().start;
    if (programma.isEmpty() || !start)
        return;
    const QString parameters = QStringLiteral("/ro \"%1\" \"%2\"").arg(eerste, tweede);
    if (vraagStandaardNee(QStringLiteral("Het programma \"%1\" starten met \"%2\"?").arg(programma, parameters)))
        start(programma, {QStringLiteral("/ro"), eerste, tweede});
}

// Where the tag stands when it is the whole link address: at the start, or right after the
// folder of a local address (a relative link resolved by the browser). The escapes are left as
// they are, so "%5BOverwrite%5D" is no tag. -1 when it is no such address.
qsizetype plekVanTag(const QString &adres, const QString &tag) {
    if (adres.startsWith(tag))
        return 0;
    const qsizetype plek = adres.indexOf(tag);
    if (plek < 0)
        return -1;
    const QUrl voor(adres.left(plek), QUrl::StrictMode);
    if (!voor.isValid() || !voor.isLocalFile() || !voor.path().endsWith(u'/') || voor.hasQuery() ||
        voor.hasFragment() || voor.toString().contains(u'['))
        return -1;
    return plek;
}

void overschrijf(const QString &bron, const QString &doel) {
    const bool gelukt = nsVoorbeeldNavigatie::ligtBinnen(doel, nsKwendelFolder::rapportuitvoermap()) &&
                        QFileInfo(bron).isFile() && nsBestand::kopieerBestand(bron, doel, false);
    if (gelukt)
        toonInformatie(QStringLiteral("Geslaagd"), kMeldtijd);
    else
        toonFout(QStringLiteral("Niet geslaagd"), kMeldtijd);
}
} // namespace

qint32 nsVoorbeeldNavigatie::leesNummer(const QString &tekst) {
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == u' ')
        ++i;
    bool negatief = false;
    if (i < tekst.size() && (tekst[i] == u'-' || tekst[i] == u'+'))
        negatief = tekst[i++] == u'-';
    qint64 waarde = 0;
    for (; i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9'; ++i) {
        waarde = waarde * 10 + (tekst[i].unicode() - u'0');
        if (waarde > qint64(1) << 31)
            return 0;
    }
    waarde = negatief ? -waarde : waarde;
    return waarde > INT32_MAX ? 0 : qint32(waarde);
}

void nsVoorbeeldNavigatie::leesPaden(const QString &adres, qsizetype plek, qsizetype taglengte,
                                     QString &eerste, QString &tweede) {
    eerste.clear();
    tweede.clear();
    const QString rest = adres.mid(plek + taglengte);
    if (rest.contains(u':')) {
        // The search starts at the tenth character of the tag, the second one further on by the
        // length of the first path.
        nsBestand::eerstePadUitTekst(eerste, adres.mid(plek + 9));
        const QString vanaf = adres.mid(plek + 9 + eerste.size());
        const qsizetype dubbelepunt = vanaf.indexOf(u':');
        if (dubbelepunt > 0)
            tweede = vanaf.mid(dubbelepunt - 1);
        return;
    }
    const qsizetype begin = rest.indexOf(u'/');
    if (begin < 0)
        return;
    static const QString kScheiders = QStringLiteral("| *<>\"");
    for (qsizetype i = begin + 1; i + 1 < rest.size(); ++i) {
        if (kScheiders.contains(rest[i]) && rest[i + 1] == u'/') {
            eerste = rest.mid(begin, i - begin).trimmed();
            tweede = rest.mid(i + 1);
            return;
        }
    }
}

bool nsVoorbeeldNavigatie::ligtBinnen(const QString &pad, const QString &map) {
    const QString binnen = canoniek(pad);
    const QString buiten = QFileInfo(map).canonicalFilePath();
    return !binnen.isEmpty() && !buiten.isEmpty() && binnen.startsWith(buiten + u'/');
}

nsVoorbeeldNavigatie::ClsBesluit nsVoorbeeldNavigatie::beoordeel(const QString &adres, bool geklikt,
                                                                 const QString &pagina) {
    return beoordeel(ClsNavigatie{adres, true, geklikt, pagina});
}

nsVoorbeeldNavigatie::ClsBesluit nsVoorbeeldNavigatie::beoordeel(const ClsNavigatie &n) {
    ClsBesluit besluit;
    const QString rapportmap = nsKwendelFolder::rapportuitvoermap();
    if (const qsizetype plek = plekVanTag(n.adres, kSpring); plek >= 0) {
        besluit.actie = n.hoofdframe && n.doorGebruiker ? eActie::NaarPersoon : eActie::Niets;
        besluit.persoon = leesNummer(QUrl::fromPercentEncoding(n.adres.mid(plek + kSpring.size()).toUtf8()));
        return besluit;
    }
    for (const auto &[tag, actie] :
         {std::pair{kVergelijk, eActie::Vergelijk}, std::pair{kOverschrijf, eActie::Overschrijf}}) {
        const qsizetype plek = plekVanTag(n.adres, tag);
        if (plek < 0)
            continue;
        // Only the user, on a page the program wrote, may start a program or overwrite a file, and
        // only with files of the report folder (the self-test's output and approved copy).
        besluit.actie = eActie::Niets;
        if (!n.hoofdframe || !n.doorGebruiker || n.pagina.isEmpty() || !ligtBinnen(n.pagina, rapportmap))
            return besluit;
        // The browser escapes blanks and "|" in the paths; the tag itself was read unescaped.
        const QString tekst = n.adres.left(plek + tag.size()) +
                              QUrl::fromPercentEncoding(n.adres.mid(plek + tag.size()).toUtf8());
        leesPaden(tekst, plek, tag.size(), besluit.eerstePad, besluit.tweedePad);
        if (!besluit.eerstePad.isEmpty() && !besluit.tweedePad.isEmpty() &&
            ligtBinnen(besluit.eerstePad, rapportmap) && ligtBinnen(besluit.tweedePad, rapportmap))
            besluit.actie = actie;
        return besluit;
    }
    // The matching service's pages open outside like any web page: the preview fetches nothing
    // from the web and runs no page script, so inside they could not show.
    const QUrl url(n.adres);
    const bool web = isWebadres(n.adres.toUpper());
    const bool inRapportmap = alsPad(n.adres).toUpper().startsWith(rapportmap.toUpper());
    if ((!inRapportmap && web) || isBuitenadres(url)) {
        besluit.actie = n.hoofdframe && n.doorGebruiker ? eActie::Buiten : eActie::Niets;
        if (besluit.actie == eActie::Buiten)
            besluit.eerstePad = n.adres;
    }
    return besluit;
}

bool nsVoorbeeldNavigatie::isBuitenadres(const QUrl &adres) {
    // A script address is the page's own (the browser refuses it): no program outside gets it.
    static const QStringList kEigen = {QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob"),
                                       QStringLiteral("about"), QStringLiteral("javascript")};
    // One letter is a drive ("C:/…"), the way the program's older pages write a local path.
    const QString schema = adres.scheme().toLower();
    return schema.size() > 1 && !kEigen.contains(schema);
}

bool nsVoorbeeldNavigatie::voerUit(const ClsBesluit &besluit) {
    switch (besluit.actie) {
    case eActie::Binnen:
        return true;
    case eActie::NaarPersoon:
        if (nsGenealogieHaken::gaNaarPersoon)
            nsGenealogieHaken::gaNaarPersoon(quint32(besluit.persoon), true);
        break;
    case eActie::Vergelijk:
        vergelijk(besluit.eerstePad, besluit.tweedePad);
        break;
    case eActie::Overschrijf:
        overschrijf(besluit.eerstePad, besluit.tweedePad);
        break;
    case eActie::Buiten:
        openMetStandaardprogramma(besluit.eerstePad);
        break;
    case eActie::Niets:
        break;
    }
    return false;
}

// Opening files and addresses with the user's programs, web look-ups and the path macros.
#include "foundation/Shellfuncties.h"

#include "foundation/Vragen.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsWebadressen.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Empty until zetDiensten is called. Each use below tests the function before calling it, so
// without services nothing opens and the answer is false.
nsShell::Diensten g_diensten;

// Files that start a program through their default application even without the executable bit:
// launchers, scripts, installers, archives that run, and Windows programs (which an emulator runs).
bool startEenProgramma(const QFileInfo &bestand) {
    // suffix() is the part after the last dot, without that dot, so these entries have none
    // either: "Setup.tar.SH" is looked up as "sh".
    static const QStringList kExtensies = {"desktop", "sh",       "bash", "zsh",  "csh",       "ksh", "run",
                                           "bin",     "appimage", "jar",  "exe",  "com",       "bat", "cmd",
                                           "msi",     "scr",      "pif",  "vbs",  "ps1",       "py",  "pl",
                                           "rb",      "deb",      "rpm",  "snap", "flatpakref"};
    if (kExtensies.contains(bestand.suffix().toLower()))
        return true;
    static const QStringList kSoorten = {
        "application/x-executable",  "application/x-sharedlib",  "application/x-pie-executable",
        "application/x-shellscript", "application/x-desktop",    "application/x-ms-dos-executable",
        "application/x-msdownload",  "application/java-archive", "application/vnd.appimage"};
    // Catches programs whose name does not give them away, such as a script without an extension.
    // inherits also accepts types derived from the listed ones.
    const QMimeType soort = QMimeDatabase().mimeTypeForFile(bestand);
    for (const QString &naam : kSoorten)
        if (soort.inherits(naam))
            return true;
    return false;
}

// A null pointer becomes an empty text, for which the functions that show or search open nothing.
QString vanTekst(const char16_t *tekst) {
    return tekst ? QString::fromUtf16(tekst) : QString();
}

QString codeer(const QString &waarde) {
    // Encodes everything but ASCII letters, digits and "-._~", so an "&" or "#" in a name cannot
    // end the value in the address: "Den Haag" becomes "Den%20Haag". The result is pure ASCII, so
    // fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(waarde));
}

// The prefix in lower case, one space when it is not empty, and the surname.
QString volledigeNaam(const QString &achternaam, const QString &voorvoegsel) {
    // "Berg" with "Van der" gives "van der Berg".
    return voorvoegsel.isEmpty() ? achternaam : voorvoegsel.toLower() + u' ' + achternaam;
}

void openWebadres(const QString &adres) {
    openMetStandaardprogramma(adres);
}

} // namespace

void nsShell::zetDiensten(Diensten diensten) {
    g_diensten = std::move(diensten);
}

const nsShell::Diensten &nsShell::diensten() {
    return g_diensten;
}

// Sorts a target by its scheme or, for a path or file: address, by what is on disk. Callers may
// use adres only after an answer other than Ongeldig: it stays untouched for an empty text or a
// missing file, but is already filled in when an address proves invalid.
nsShell::eDoelsoort nsShell::beoordeel(const QString &doel, QUrl *adres) {
    const QString tekst = doel.trimmed();
    if (tekst.isEmpty())
        return eDoelsoort::Ongeldig;
    // A scheme has two letters or more: "C:\…" is a Windows path, not an address.
    static const QRegularExpression kSchema(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch schema = kSchema.match(tekst);
    QString pad = tekst;
    if (schema.hasMatch()) {
        const QString naam = schema.captured(1).toLower();
        const QUrl url(tekst, QUrl::TolerantMode);
        if (naam != QLatin1String("file")) {
            if (adres)
                *adres = url;
            const bool web = naam == QLatin1String("http") || naam == QLatin1String("https");
            if (!url.isValid())
                return eDoelsoort::Ongeldig;
            // Only http and https with a host pass without a question; any other valid scheme,
            // such as mailto:, leads to Vragen.
            return web && !url.host().isEmpty() ? eDoelsoort::Webadres : eDoelsoort::Vragen;
        }
        // A file: address goes on as an ordinary path and gets the same tests as a typed one.
        pad = url.toLocalFile();
    }
    pad.replace(u'\\', u'/');
    const QFileInfo info(pad);
    if (!info.exists())
        return eDoelsoort::Ongeldig;
    if (adres)
        *adres = QUrl::fromLocalFile(info.absoluteFilePath());
    // Has to come before the program test: folders normally carry the executable bit too, which
    // there means that they may be entered, and would all lead to a question.
    if (info.isDir())
        return eDoelsoort::Veilig;
    const QFileInfo echt(info.canonicalFilePath()); // a link counts as what it points to
    // Asks for anything that is not a regular file as well, such as a device or a socket.
    if (!echt.isFile() || echt.isExecutable() || startEenProgramma(echt))
        return eDoelsoort::Vragen;
    return eDoelsoort::Veilig;
}

// True only when the open service exists and reports success; an unusable target, a refused
// question and a missing service all give false.
bool openMetStandaardprogramma(const QString &doel) {
    QUrl adres;
    switch (nsShell::beoordeel(doel, &adres)) {
    case nsShell::eDoelsoort::Ongeldig:
        return false;
    case nsShell::eDoelsoort::Vragen:
        if (!vraagStandaardNee(QStringLiteral("\"%1\" kan een programma starten. Wilt u het toch openen?")
                                   .arg(doel.trimmed())))
            return false;
        break;
    default:
        break;
    }
    return g_diensten.open && g_diensten.open(adres);
}

bool openMetParameters(const QString &bestand, const QString &parameters) {
    QUrl adres;
    const nsShell::eDoelsoort soort = nsShell::beoordeel(bestand, &adres);
    // Parameters count only for a local file that may start a program. In the other cases they are
    // dropped and the target opens as usual, with the checks made there.
    if (parameters.trimmed().isEmpty() || soort != nsShell::eDoelsoort::Vragen || !adres.isLocalFile())
        return openMetStandaardprogramma(bestand);
    const QFileInfo programma(adres.toLocalFile());
    // A file can be under Vragen for its extension alone, such as "lijst.py" without the
    // executable bit. It cannot be started itself, so its default program gets it, without the
    // parameters.
    if (!programma.isExecutable())
        return openMetStandaardprogramma(bestand);
    if (!vraagStandaardNee(QStringLiteral("Het programma \"%1\" starten met \"%2\"?")
                               .arg(programma.filePath(), parameters.trimmed())))
        return false;
    // The parameters are split like a command line, but no shell ever sees them.
    return g_diensten.start && g_diensten.start(programma.filePath(), QProcess::splitCommand(parameters));
}

bool openBijShift(const QString &pad) {
    if (pad.isEmpty() || !g_diensten.isShiftIngedrukt || !g_diensten.isShiftIngedrukt())
        return false;
    // The result is ignored on purpose of the return value: true says that Shift was held with a
    // path given, also when the file did not open or the user refused.
    openMetStandaardprogramma(pad);
    return true;
}

QString kaartAdres(const QString &plaats) {
    return nsWebadressen::kaart + QStringLiteral("/maps/search/?api=1&query=") + codeer(plaats);
}

QString achternaamAdres(const QString &achternaam, const QString &voorvoegsel) {
    const QString naam = volledigeNaam(achternaam, voorvoegsel);
    // The name goes in twice, first wholly in lower case: "Jansen" with "Van" gives
    // gba_lcnaam=van%20jansen and gba_naam=van%20Jansen.
    return nsWebadressen::achternamen + QStringLiteral("/nfb/detail_naam.php?gba_lcnaam=") +
           codeer(naam.toLower()) + QStringLiteral("&gba_naam=") + codeer(naam) +
           QStringLiteral("&operator=eq");
}

QString voornaamAdres(const QString &voornaam) {
    QString naam = voornaam;
    // Done before encoding, which leaves hyphens alone: "Anna Maria" becomes "Anna-Maria" instead
    // of "Anna%20Maria".
    naam.replace(u' ', u'-');
    return nsWebadressen::voornamen + QStringLiteral("/nvb/verspreiding/naam/") + codeer(naam);
}

QString archievenAdres(const QString &achternaam, const QString &voorvoegsel) {
    // The query stands behind the "#", a part that a browser keeps to itself and the page reads.
    return nsWebadressen::archieven + QStringLiteral("/#q=") + codeer(volledigeNaam(achternaam, voorvoegsel));
}

void toonPlaatsOpKaart(const QString &plaats) {
    if (!plaats.isEmpty())
        openWebadres(kaartAdres(plaats));
}

void toonPlaatsOpKaartVanTekst(const char16_t *plaats) {
    toonPlaatsOpKaart(vanTekst(plaats));
}

void toonAchternaamVerspreiding(const QString &achternaam, const QString &voorvoegsel) {
    // Only the surname is tested; a prefix without a surname opens nothing.
    if (!achternaam.isEmpty())
        openWebadres(achternaamAdres(achternaam, voorvoegsel));
}

void toonAchternaamVerspreidingVanTekst(const char16_t *achternaam, const char16_t *voorvoegsel) {
    toonAchternaamVerspreiding(vanTekst(achternaam), vanTekst(voorvoegsel));
}

void toonVoornaamVerspreiding(const QString &voornaam) {
    if (!voornaam.isEmpty())
        openWebadres(voornaamAdres(voornaam));
}

void toonVoornaamVerspreidingVanTekst(const char16_t *voornaam) {
    toonVoornaamVerspreiding(vanTekst(voornaam));
}

QString achternaamZoekAdres(const QString &achternaam, const QString &voorvoegsel) {
    return nsWebadressen::achternamen + QStringLiteral("/nfb/lijst_namen.php?operator=eq&naam=") +
           codeer(volledigeNaam(achternaam, voorvoegsel));
}

void zoekAchternaamOpWeb(const QString &achternaam, const QString &voorvoegsel) {
    if (!achternaam.isEmpty())
        openWebadres(achternaamZoekAdres(achternaam, voorvoegsel));
}

void zoekPersoonInArchieven(const QString &achternaam, const QString &voorvoegsel) {
    if (!achternaam.isEmpty())
        openWebadres(archievenAdres(achternaam, voorvoegsel));
}

// Works in three steps: the markers "[*" and "*]" according to modus, then the folder macros, then
// the slashes. For "a[*b*]c", modus 0 drops the marked part and gives "ac", modus 1 drops only the
// markers and gives "abc", and modus 2 leaves the text as it is.
QString vervangPadMacros(const QString &opgeslagenPad, qint32 modus, bool zonderMappen,
                         bool alleenIngevoegdeMappen) {
    if (opgeslagenPad.isEmpty() || modus < 0 || modus > 2)
        return {};
    // Most stored texts hold no marker, macro or backslash: they come back as they are, shared, so
    // that an export or report over a whole tree does not copy every text character by character.
    const auto bijzonder = [](QChar c) { return c == u'*' || c == u'$' || c == u'\\'; };
    if (std::none_of(opgeslagenPad.cbegin(), opgeslagenPad.cend(), bijzonder))
        return opgeslagenPad;
    QString tekst;
    if (modus == 2) {
        tekst = opgeslagenPad;
    } else if (modus == 1) {
        // Every "[*" and "*]" goes, also one that a removal makes of its neighbours, "[*" before
        // "*]" where they overlap: taken off the end of the text made so far as each completes,
        // in one pass.
        tekst.reserve(opgeslagenPad.size());
        for (const QChar c : opgeslagenPad) {
            tekst += c;
            const qsizetype n = tekst.size();
            // With "[[**x" the inner pair goes first, the remaining "[" then meets the second "*"
            // and goes too, and "x" is left. In "[*]" the opening marker completes first, so "]"
            // stays.
            if (n >= 2 && ((tekst[n - 2] == u'[' && c == u'*') || (tekst[n - 2] == u'*' && c == u']')))
                tekst.chop(2);
        }
    } else {
        // Counts open markers so that nested parts go as a whole: "a[*b[*c*]d*]e" gives "ae". A
        // part that is never closed is dropped up to the end of the text.
        int diepte = 0;
        for (qsizetype i = 0; i < opgeslagenPad.size();) {
            const QStringView twee = QStringView(opgeslagenPad).mid(i, 2);
            if (twee == u"[*") {
                ++diepte;
                i += 2;
            } else if (twee == u"*]") {
                // Held at 0 so that a loose "*]" only disappears itself: "a*]b" gives "ab". A
                // negative depth would suppress all the text after it.
                diepte = qMax(0, diepte - 1);
                i += 2;
            } else {
                if (diepte == 0)
                    tekst += opgeslagenPad[i];
                ++i;
            }
        }
    }
    // One pass over the text: a folder that itself holds a macro name is not expanded again.
    using nsFundamentHaken::eTekstInstelling;
    static const QString kMateriaal = QStringLiteral("$MATERIAAL");
    static const QString kAlias = QStringLiteral("$KWENDEL");
    const auto map = [alleenIngevoegdeMappen](eTekstInstelling soort) {
        QString m = nsFundamentHaken::tekst(soort);
        // With alleenIngevoegdeMappen the slashes are changed here, in the folder only, and
        // backslashes elsewhere in the text survive; otherwise the replacement at the end covers
        // the whole result.
        return alleenIngevoegdeMappen ? m.replace(u'\\', u'/') : m;
    };
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size();) {
        if (QStringView(tekst).mid(i).startsWith(kMateriaal)) {
            // Without folders the macro just vanishes and the rest stays: "$MATERIAAL/foto.jpg"
            // becomes "/foto.jpg".
            if (!zonderMappen)
                uit += map(eTekstInstelling::Materiaalmap);
            i += kMateriaal.size();
        } else if (QStringView(tekst).mid(i).startsWith(kAlias) && i + kAlias.size() < tekst.size() &&
                   tekst[i + kAlias.size()] >= u'1' && tekst[i + kAlias.size()] <= u'4') {
            // Counts from Alias1, so "$KWENDEL3" gives 2 and takes the third alias; the four alias
            // values in eTekstInstelling must stay consecutive. Only one digit is read:
            // "$KWENDEL12" is alias 1 followed by "2", while "$KWENDEL5" fails the test above and
            // is copied as plain text.
            const int nummer = tekst[i + kAlias.size()].unicode() - u'1';
            if (!zonderMappen)
                uit += map(eTekstInstelling(int(eTekstInstelling::Alias1) + nummer));
            i += kAlias.size() + 1;
        } else {
            uit += tekst[i++];
        }
    }
    if (!alleenIngevoegdeMappen)
        uit.replace(u'\\', u'/');
    return uit;
}

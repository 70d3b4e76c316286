// The automatic update: what is offered, and the update with the program's self-update.
#include "plugins/ClsAutoUpdate.h"

#include "plugins/ClsThreadOndersteuningPlugin.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsWebadressen.h"
#include "settings/nsProgrammastatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The Dutch texts hold accented letters, as in "geïnstalleerd", hence fromUtf8: read byte by byte,
// each of those would become two characters.
QString vt(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// The job's reason for a refused package; without one, the files it could not replace.
QString redenNietGeinstalleerd(const ClsPlugin &p) {
    return p.redenNietGeinstalleerd.isEmpty()
               ? vt("één of meer bestanden/mappen van de invoegtoepassing zijn in gebruik")
               : p.redenNietGeinstalleerd;
}

// The site's name stands between two pieces that are translated apart, so the space at the end of
// the first and at the start of the second belong to the texts. Used when the program file cannot
// be set aside, and by werkBij() also when no new file has come.
QString handmatigTekst() {
    return vt("De nieuwe versie van Kwendel kan niet automatisch geïnstalleerd worden. Download Kwendel van ") +
           nsWebadressen::site + vt(" om het handmatig te kunnen installeren.");
}

void voegBonusregelsToe(std::vector<ClsMemoRegel> &regels) {
    regels.push_back({vt("LET OP!"), true});
    regels.push_back({});
    regels.push_back({vt("De geïnstalleerde bonusrapporten zijn verouderd en kunnen niet meer worden gebruikt.")});
    regels.push_back({});
    regels.push_back({vt("De nieuwe bonusrapporten kunnen automatisch ingevoegd worden door onderaan dit venster "
                         "op de knop 'Installeren' te klikken.")});
    regels.push_back({vt("De map met de oude bonusrapporten wordt tijdens de installatie van de nieuwe "
                         "bonusrapporten automatisch verwijderd.")});
    regels.push_back({});
    regels.push_back(
        {vt("Na installatie zijn de nieuwe bonusrapporten te vinden onder de rubriek 'Overige rapporten'"), true});
}

// The warning for the program's own entry: shown whenever it has a newer version, also one that
// the running program is too old for.
void voegProgrammawaarschuwingToe(std::vector<ClsMemoRegel> &regels, const std::vector<ClsPlugin> &lijst) {
    // The loop ends at the first entry that qualifies, so the warning appears at most once.
    for (const ClsPlugin &p : lijst) {
        if (!nsAutoUpdate::isProgramma(p) || !p.isNieuwereVersieBeschikbaar())
            continue;
        regels.push_back({});
        regels.push_back({vt("LET OP!"), true, true});
        regels.push_back({vt("De automatische installatie van de nieuwe versie van Kwendel is afhankelijk van de "
                             "ingestelde gebruikersrechten op uw computer. Als de automatische installatie niet "
                             "lukt, kan de nieuwe versie via ") +
                              nsWebadressen::site + vt(" gedownload en geïnstalleerd worden."),
                          true, true});
        regels.push_back({});
        regels.push_back({});
        return;
    }
}
// After the main window's save-and-close; a cancelled save keeps the tree and its changes, and the
// new file works from the next start.
bool herstart(const ClsUpdateHaken &haken) {
    // Comes before anything is started: an answer of 0 is a cancelled save, and then this program
    // has to go on running. Without the hook there is nothing to ask and the restart goes on.
    if (haken.vraagOpslaanEnSluit && haken.vraagOpslaanEnSluit() == 0)
        return false;
    QCoreApplication::setApplicationName(QStringLiteral("Kwendel"));
    // The new program is started while this one still runs, because after beeindig() there may be
    // no one left to do it.
    if (nsShell::diensten().start)
        nsShell::diensten().start(nsAutoUpdate::programmapad(), {});
    if (haken.beeindig)
        haken.beeindig();
    return true;
}
} // namespace

// Runs the installation of the packages and returns only when it has ended. The job works on the
// caller's vector itself, so afterwards its entries tell which packages were not installed and
// why.
void nsAutoUpdate::draai(std::vector<ClsPlugin> &installatie, const ClsUpdateHaken &haken) {
    if (haken.toonVoortgang)
        haken.toonVoortgang(true);
    // Lets the window draw the progress before the job starts.
    QCoreApplication::processEvents();
    {
        ClsThreadOndersteuningPlugin houder;
        houder.label = haken.label;
        houder.start(&installatie, eInvoegtoepassingTaak::Installeer, nullptr, haken.download, haken.uitpakken,
                     haken.totaal);
        // The job has the address of the vector, which in werkBij() is a local one: without this
        // wait the caller would read it, or let it go, while the job still uses it.
        houder.wachtOpEinde();
    }
    if (haken.toonVoortgang)
        haken.toonVoortgang(false);
}

// The two parts are joined as they are, so programmamap() has to end in a separator.
QString nsAutoUpdate::programmapad() {
    return ClsThreadPlugin::programmamap() + ClsThreadPlugin::programmabestand();
}

// The backup lies beside the program, so that setting it aside and putting it back are renames
// within one folder.
QString nsAutoUpdate::reservepad() {
    return programmapad() + QLatin1String(kReserveExtensie);
}

// The folder also serves as a sign: as long as it exists, verplaatsBonusrapporten() answers true,
// and installeer() removes it when it installs the bonus reports.
QString nsAutoUpdate::oudeBonusmap() {
    return nsKwendelFolder::sjablonenmap() + QStringLiteral("-Oude bonus rapporten");
}

// Builds the text of the offer and, in the same pass, adds the packages it names to `installatie`,
// which is not emptied first. No lines at all means that there is nothing to offer.
std::vector<ClsMemoRegel> nsAutoUpdate::memo(const std::vector<ClsPlugin> &lijst, const ClsVersie &programma,
                                             bool bonus, std::vector<ClsPlugin> &installatie) {
    std::vector<ClsMemoRegel> regels;
    if (bonus) {
        // Only the first entry is taken, without a look at its version.
        if (!lijst.empty())
            installatie.push_back(lijst.front());
        voegBonusregelsToe(regels);
        return regels;
    }
    // Counted before the lines are made, because the opening sentences differ for one package and
    // for more. Zero counts as one here, but those lines are dropped at the end.
    const auto aangeboden = std::count_if(lijst.begin(), lijst.end(),
                                          [&](const ClsPlugin &p) { return p.isUpdateBeschikbaar(programma); });
    const bool enkel = aangeboden < 2;
    regels.push_back({vt(enkel ? "Nieuwe versie beschikbaar" : "Nieuwe versies beschikbaar"), true});
    regels.push_back({});
    regels.push_back({vt(enkel ? "Van het onderstaande onderdeel is een nieuwe versie beschikbaar. Klik op de knop "
                                 "'Installeren' om de nieuwe versie te installeren."
                               : "Van de onderstaande onderdelen is een nieuwe versie beschikbaar. Klik op de knop "
                                 "'Installeren' om de nieuwe versies te installeren.")});
    regels.push_back({vt("De installatie kan eventueel ook via menu Help - Versiebeheer uitgevoerd worden.")});
    regels.push_back({});
    voegProgrammawaarschuwingToe(regels, lijst);
    bool programmakop = false, invoegkop = false;
    for (const ClsPlugin &p : lijst) {
        if (!p.isUpdateBeschikbaar(programma))
            continue;
        // The program folder's packages are known by their kind, not by their place: with one of
        // them missing a plug-in would come under the program's heading.
        const bool vanProgramma = p.pakketsoort != ePakketsoort::Invoegtoepassing;
        bool &kop = vanProgramma ? programmakop : invoegkop;
        if (!kop) {
            // Tested before this heading's own flag is set, so the first heading gets no blank
            // line and the second one does: the text before the first already ends in one.
            if (programmakop || invoegkop)
                regels.push_back({});
            kop = true;
            regels.push_back({vt(vanProgramma ? "Nieuwe versie Kwendel:" : "Nieuwe versie invoegtoepassing:"), false,
                              false, true});
        }
        regels.push_back({p.pluginname + QStringLiteral(": ") + p.currentversion.alsTekst(), false, false, false, true});
        // A copy: what the installation notes about a package ends up in `installatie` and not in
        // `lijst`.
        installatie.push_back(p);
    }
    // No package was offered, so the opening goes as well, and with it the warning for a program
    // version that cannot be installed from here.
    if (!programmakop && !invoegkop)
        regels.clear();
    return regels;
}

// Windows does not let a running program's file be overwritten, but does let it be renamed. After
// success there is no file at programmapad() until the installation puts one there, and
// installeer() and werkBij() use just that to see whether the update worked.
bool nsAutoUpdate::zetProgrammaOpzij() {
    // A backup left by an earlier update would block the rename; it is of no use any more.
    if (QFileInfo::exists(reservepad()) && !QFile::remove(reservepad()))
        return false;
    return QFile::rename(programmapad(), reservepad());
}

// QFile::rename does not overwrite, so this works only while there is no file at programmapad();
// both callers look at that first.
void nsAutoUpdate::zetProgrammaTerug() {
    QFile::rename(reservepad(), programmapad());
}

QString nsAutoUpdate::weigeringen(const std::vector<ClsPlugin> &installatie) {
    QString tekst;
    for (const ClsPlugin &p : installatie) {
        // The program's own entry is left out: whether that was installed is judged by the file on
        // the disk, with messages of its own.
        if (!p.nietGeinstalleerd || isProgramma(p))
            continue;
        if (tekst.isEmpty())
            tekst = vt("De volgende invoegtoepassingen zijn niet geïnstalleerd:") + QStringLiteral("\r\n");
        tekst += p.pluginname + QStringLiteral(": ") + redenNietGeinstalleerd(p) + QStringLiteral("\r\n");
    }
    return tekst;
}

// Sets the running program aside where needed, installs everything in one go and then looks at the
// result. True only when the restart has been set going; the caller's program is then ending.
bool nsAutoUpdate::installeer(std::vector<ClsPlugin> &installatie, bool bonus, const ClsUpdateHaken &haken) {
    if (bonus)
        QDir(oudeBonusmap()).removeRecursively();
    bool zelf = false;
    // The step to the next entry is in the branches, because erase() already returns it; a step in
    // the loop's head would skip the entry after a removed one.
    for (auto it = installatie.begin(); it != installatie.end();) {
        if (!isProgramma(*it)) {
            ++it;
        } else if (zetProgrammaOpzij()) {
            zelf = true;
            ++it;
        } else {
            // A program that could not be set aside leaves the list, so that the job does not try
            // to write over it. The other packages are still installed.
            it = installatie.erase(it);
            toonFout(handmatigTekst());
        }
    }
    draai(installatie, haken);
    if (zelf) {
        // With the old file set aside, a file at this path can only be the new one. When it is
        // missing, the old one has to go back, or there would be no program to start next time.
        if (!QFileInfo::exists(programmapad())) {
            zetProgrammaTerug();
            toonFout(vt("De nieuwe versie van Kwendel kan niet automatisch geïnstalleerd worden.") + ' ' +
                     vt("Download Kwendel van") + ' ' + nsWebadressen::site + ' ' +
                     vt("om het handmatig te kunnen installeren."));
            return false;
        }
        // Looked up only for the version in the question; when no entry is found the text shows an
        // empty one.
        const auto programma = std::find_if(installatie.begin(), installatie.end(), isProgramma);
        const QString versie = programma != installatie.end() ? programma->currentversion.alsTekst() : QString();
        const QString vraagtekst =
            vt("De nieuwe versie van Kwendel") + QStringLiteral(" (") + versie + QStringLiteral(") ") +
            vt("is geïnstalleerd.") + ' ' + vt("Kwendel opnieuw opstarten?") + QStringLiteral("\r\n\r\n") +
            vt("N.B. Afhankelijk van de Windowsversie moet Kwendel mogelijk handmatig opnieuw opgestart worden");
        // Every answer but Nee counts as yes. After a no, or a save that was cancelled, the
        // function goes on to the report of refused packages.
        if (vraag(vraagtekst) != nsAntwoord::Nee && herstart(haken))
            return true;
    }
    const QString geweigerd = weigeringen(installatie);
    if (!geweigerd.isEmpty())
        toonFout(geweigerd);
    return false;
}

ClsDatum nsAutoUpdate::morgen() {
    ClsDatum datum = ClsDatum::vandaag();
    datum.telDagenOp(1);
    return datum;
}

bool nsAutoUpdate::isUpdateTeTonen(const std::vector<ClsPlugin> &lijst, const ClsVersie &programma) {
    // A reference, so that the zero below ends the postponement in the settings themselves.
    auto &uitstel = nsProgrammaSettings::Main::ShowAutoUpdate;
    // Zero means no postponement; any other value is the first day on which the offer may be shown
    // again. With tomorrow's date in it, today compares as earlier and gives false; tomorrow
    // compares as equal, so the setting is cleared and the packages are looked at.
    if (uitstel != 0 && ClsDatum::vandaag().vergelijk(ClsDatum::vanWaarde(quint32(uitstel))) < 0)
        return false;
    uitstel = 0;
    return std::any_of(lijst.begin(), lijst.end(),
                       [&](const ClsPlugin &p) { return p.isUpdateBeschikbaar(programma); });
}

// Moves the language folder and the old bonus reports out of their former places. The answer is
// about the bonus reports alone: true when they stand in oudeBonusmap(). `programmamap` has to end
// in a separator, because the folder's name is put straight behind it.
bool nsAutoUpdate::verplaatsBonusrapporten(const QString &programmamap) {
    const QString oudeTaal = programmamap + QStringLiteral("Kwendel bestanden/Language Kwendel");
    if (QFileInfo(oudeTaal).isDir()) {
        // cleanPath takes off a separator at the end. With it, absolutePath() of "x/taal/" would
        // give the folder itself and not "x", its parent.
        const QString taal = QDir::cleanPath(nsKwendelFolder::taalmap());
        // A rename does not take the place of an existing folder and makes no parent folder, hence
        // the removal and the mkpath before it.
        QDir(taal).removeRecursively();
        QDir().mkpath(QFileInfo(taal).absolutePath());
        // Another drive cannot take a rename: copy, then remove the old one.
        if (!QDir().rename(oudeTaal, taal) && nsBestand::kopieerMap(oudeTaal, taal))
            QDir(oudeTaal).removeRecursively();
    }
    // Moved by an earlier run and not yet replaced: the answer stays true until the new reports
    // are installed.
    if (QFileInfo(oudeBonusmap()).isDir())
        return true;
    const QString bonus = nsKwendelFolder::sjablonenmap() + QStringLiteral("Bonus rapporten");
    // The old set is known by its folder "Lib Bonus" without a bonus.kplg beside it. A folder that
    // has that file is left where it is.
    if (!QFileInfo(bonus + QStringLiteral("/Lib Bonus")).isDir() || QFileInfo::exists(bonus + QStringLiteral("/bonus.kplg")))
        return false;
    return QDir().rename(bonus, oudeBonusmap());
}

ClsPlugin nsAutoUpdate::bonuspakket() {
    ClsPlugin p(QStringLiteral("Bonus rapporten"), nsKwendelFolder::bonusRapportenmap());
    p.download = nsWebadressen::site + QStringLiteral("/site/files/downloads/bonus.zip");
    p.pakketsoort = ePakketsoort::Invoegtoepassing;
    return p;
}

// The same course as installeer() for a single package; the program is set aside only in
// programmamodus. True only when the restart has been set going.
bool nsAutoUpdate::werkBij(ClsPlugin &plugin, bool programmamodus, const QString &versie, const ClsUpdateHaken &haken) {
    const bool zelf = programmamodus && isProgramma(plugin);
    if (zelf && !zetProgrammaOpzij()) {
        toonFout(handmatigTekst());
        return false;
    }
    // draai() works on a list, so the package goes in as a copy and is copied back afterwards;
    // without that the caller would not see the outcome.
    std::vector<ClsPlugin> installatie = {plugin};
    draai(installatie, haken);
    plugin = installatie.front();
    if (zelf) {
        // As in installeer(), the file on the disk decides and not the package's own mark.
        if (!QFileInfo::exists(programmapad())) {
            zetProgrammaTerug();
            toonFout(handmatigTekst());
            return false;
        }
        const QString vraagtekst = vt("De nieuwe versie van Kwendel") + QStringLiteral(" (") + versie +
                                   QStringLiteral(") ") + vt("is geïnstalleerd. Kwendel opnieuw opstarten?") +
                                   QStringLiteral("\r\n\r\n") +
                                   vt("N.B. Als dit niet automatisch gebeurt, moet Kwendel handmatig opnieuw "
                                      "opgestart worden");
        return vraag(vraagtekst) != nsAntwoord::Nee && herstart(haken);
    }
    // The program's own entry gets no message here, also when it was handled outside
    // programmamodus.
    if (plugin.nietGeinstalleerd && !isProgramma(plugin))
        toonFout(vt("De invoegtoepassing is niet geïnstalleerd") + QStringLiteral(": ") +
                 redenNietGeinstalleerd(plugin));
    return false;
}

/*
 * Deletes the file of a search-list row after its questions and, for a tree, the files that belong
 * to it in its folder. verwijderRij determines the kind of row, runs the refusals and then passes
 * a tree to verwijderStamboommap and another file to verwijderNaVraag. Files are deleted through
 * verwijder, which collects the paths that remain, so one failure does not stop the rest and a
 * single box can name them all. Folders go only when they have become empty.
 */
#include "maintenance/nsStamboomVerwijderen.h"

#include "maintenance/nsStamboomzoekerLijst.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace nsStamboomVerwijderen {
namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

QString pad(const QString &map, const QString &naam) {
    return map.endsWith(u'/') ? map + naam : map + u'/' + naam;
}

// `map` is true for a real folder only. A link to a folder counts as a file, so deleting it
// removes the link and leaves the folder's contents alone.
struct Ingang {
    QString naam;
    bool map = false;
};
// The entries of a folder as they lie: a link is an entry of its own, never followed.
std::vector<Ingang> ingangen(const QString &map) {
    std::vector<Ingang> uit;
    // The listing is complete before the caller deletes anything, so deleting during the walk
    // skips no entry. Without Hidden and System, hidden files and broken links would be missed.
    const QFileInfoList lijst =
        QDir(map).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : lijst)
        uit.push_back({info.fileName(), info.isDir() && !info.isSymLink()});
    return uit;
}

// Deletes the entry (a file or a link, never what it points to); a failure is kept for the box.
void verwijder(const QString &bestand, QStringList &over) {
    // A file that has already gone is no failure: the wanted state is reached.
    if (::unlink(QFile::encodeName(bestand).constData()) != 0 && QFileInfo::exists(bestand))
        over << bestand;
}

// rmdir refuses a folder that still holds something, so the call is its own test for emptiness and
// its result is not needed.
void verwijderAlsLeeg(const QString &map) {
    ::rmdir(QFile::encodeName(map).constData());
}

// The base names (lower case) of the other tree files in the folder.
QStringList andereStambomen(const QString &map, const QString &boomnaam) {
    // Only the exact file name is left out. For "boom.kwst" a "boom.kwo" beside it therefore
    // counts as another tree, with the same base name "boom".
    QStringList uit;
    for (const Ingang &i : ingangen(map)) {
        const QFileInfo info(i.naam);
        const QString soort = info.suffix().toLower();
        if (!i.map && (soort == u"kwo" || soort == u"kwst") && i.naam != boomnaam)
            uit << info.completeBaseName().toLower();
    }
    return uit;
}

void verwijderMateriaalmap(const QString &map, QStringList &over) {
    const std::vector<Ingang> inhoud = ingangen(map);
    // The question comes once, at the first file. A folder without files is not asked about, and
    // any other answer than Ja leaves everything in it.
    bool gevraagd = false;
    for (const Ingang &i : inhoud) {
        if (i.map)
            continue; // sub-folders and what they hold stay
        if (!gevraagd && vraag(QStringLiteral("Materiaal ook verwijderen?")) != nsAntwoord::Ja)
            return;
        gevraagd = true;
        verwijder(pad(map, i.naam), over);
    }
    verwijderAlsLeeg(map);
}

void verwijderDeelbestanden(const QString &map, const QString &basisnaam, const QString &versie, QStringList &over) {
    for (const Ingang &i : ingangen(map)) {
        // The name is cut at the last dot, to match completeBaseName: for the tree "jan.oud.kwst"
        // the base is "jan.oud", and "jan.oud.sp" belongs to it.
        const qsizetype punt = i.naam.lastIndexOf(u'.');
        if (i.map || punt < 0 || i.naam.left(punt).compare(basisnaam, Qt::CaseInsensitive) != 0)
            continue;
        if (isDeelbestandextensie(i.naam.mid(punt).toLower(), versie))
            verwijder(pad(map, i.naam), over);
    }
    verwijderAlsLeeg(map);
}

// Takes every file whatever its name and without a question of its own, so the caller must first
// be sure that no other tree shares the folder. Sub-folders stay.
void verwijderArchiefmap(const QString &map, QStringList &over) {
    for (const Ingang &i : ingangen(map))
        if (!i.map)
            verwijder(pad(map, i.naam), over);
    verwijderAlsLeeg(map);
}

// Deletes one file after its question; the row goes when nothing remains.
bool verwijderNaVraag(const QString &bestand, bool standaardNee, const QString &vraagtekst) {
    // standaardNee chooses the question box that has Nee as its default answer.
    const bool ja = standaardNee ? vraagStandaardNee(vraagtekst) : vraag(vraagtekst) == nsAntwoord::Ja;
    if (!ja)
        return false;
    QStringList over;
    verwijder(bestand, over);
    if (over.isEmpty())
        return true;
    toonFout(v("Het bestand kan niet verwijderd worden: ") + over.join(u", "_qs));
    return false;
}

// A row holds its kind in the user's language, so the words are translated before they are
// compared.
bool isSoort(const QString &soort, std::initializer_list<const char *> soorten) {
    for (const char *s : soorten)
        if (soort == v(s))
            return true;
    return false;
}
} // namespace

// The extension comes with its dot and in lower case, as the lists are written. A version that
// starts with 3 uses the first list: ".ma" is a part file there and not for other versions. A name
// ending in a dot gives just ".", which the length test refuses.
bool isDeelbestandextensie(const QString &extensie, const QString &versie) {
    static const QString oud = QStringLiteral(".sp.sr.sh.so.sf.ma.xpi.xpn.xri.xgi.xhi.xoi.xfi.xmi.id.it.ft.vt");
    static const QString nieuw = QStringLiteral(".sh.so.sp.sr.sts.xgi.xhi.xoi.xpi.xpn.xri");
    return extensie.size() > 1 && (versie.startsWith(u'3') ? oud : nieuw).contains(extensie);
}

// Empty when the row's file may be deleted, else the reason to show.
QString weigering(const ClsStamboomzoekerRij &rij) {
    if (!rij.padBytes.isEmpty())
        return v("De naam van dit bestand is geen geldige tekst; open het om het eerst te hernoemen: ") + rij.pad;
    // lstat does not follow a link, so a link put in the file's place is refused as no regular
    // file. Size and time must also equal what the search recorded, or the user would be agreeing
    // to the loss of a file the list did not show.
    struct stat st {};
    const bool zelfde = lstat(QFile::encodeName(rij.pad).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
                        QFileInfo(rij.pad).size() == rij.grootte && QFileInfo(rij.pad).lastModified() == rij.gewijzigd;
    return zelfde ? QString() : v("Het bestand is na het zoeken gewijzigd en wordt niet verwijderd: ") + rij.pad;
}

QStringList verwijderStamboommap(const QString &map, const QString &boomnaam, const QString &versie) {
    QStringList over;
    const QString basisnaam = QFileInfo(boomnaam).completeBaseName();
    // Example for "a.kwst": with "b.kwst" in the folder, a's part files in "genealogie" go but
    // "materiaal" and "archief" stay; with "a.kwo" there, "genealogie" stays too.
    const QStringList andere = andereStambomen(map, boomnaam);
    // What stays on purpose is only logged. Put in `over`, it would be reported as a failed
    // deletion.
    const auto blijft = [](const QString &volledig) {
        TFrmLog::Log(QStringLiteral("Stamboomzoeker: ") + volledig +
                     QStringLiteral(" blijft staan: de map bevat ook andere stambomen"));
    };
    for (const Ingang &i : ingangen(map)) {
        const QString klein = i.naam.toLower();
        const QString volledig = pad(map, i.naam);
        if (i.map) {
            // Another tree's files may lie there: a sub-folder is touched only for this tree alone
            // (for "genealogie": alone under its base name, whose files those are).
            if (klein == u"genealogie") {
                if (andere.contains(basisnaam.toLower()))
                    blijft(volledig);
                else
                    verwijderDeelbestanden(volledig, basisnaam, versie, over);
            } else if (klein == u"materiaal" || klein == u"archief") {
                if (!andere.isEmpty())
                    blijft(volledig);
                else if (klein == u"materiaal")
                    verwijderMateriaalmap(volledig, over);
                else
                    verwijderArchiefmap(volledig, over);
            }
            continue;
        }
        // Compared with case, unlike the folder names: "Boom.kwst" and "boom.kwst" can be two
        // trees in one folder.
        if (i.naam == boomnaam) {
            verwijder(volledig, over);
            const QString log = pad(map, basisnaam + u".log"_qs);
            if (QFileInfo(log).isFile())
                verwijder(log, over);
        }
    }
    // Any other file or a kept sub-folder keeps the folder too, without a message.
    verwijderAlsLeeg(map);
    return over;
}

// True only when the row's file, and for a tree all that was to go with it, is gone. The refusals
// precede the questions, so the user is not asked about something that cannot be done.
bool verwijderRij(const ClsStamboomzoekerRij &rij, const QString &openStamboom) {
    const QString &soort = rij.soort;
    const bool stamboom = nsStamboomzoekerLijst::isStamboomrij(rij);
    const bool kopie = nsStamboomzoekerLijst::isKopierij(rij);
    const bool programma = isSoort(soort, {"Installatie", "Programma", "Helpbestand", "Configuratie"});
    if (!stamboom && !kopie && !programma)
        return false;
    // Case is ignored here, which can only refuse more: a path that differs from the open tree's
    // in case alone is refused as well.
    if (stamboom && !openStamboom.isEmpty() && rij.pad.toLower() == openStamboom.toLower()) {
        toonFout(QStringLiteral("Deze stamboom is in gebruik en kan niet verwijderd worden."));
        return false;
    }
    if (stamboom && nsBestand::isStamboomGeopend(rij.pad)) {
        toonFout(v("Het bestand") + u' ' + rij.pad + u' ' + v("is al in een andere Kwendel-sessie geopend"));
        return false;
    }
    // The canonical path resolves links, so the running program is recognised when the row reaches
    // it through one.
    if (soort == v("Programma") && QFileInfo(rij.pad).canonicalFilePath() == ClsVersie::programmapad()) {
        toonFout(QStringLiteral("Huidig programma kan niet worden verwijderd"));
        return false;
    }
    if (const QString nee = weigering(rij); !nee.isEmpty()) {
        toonFout(nee);
        return false;
    }
    if (stamboom) {
        // The second question comes only after Ja to the first, whose default is Nee.
        if (!vraagStandaardNee(QStringLiteral("Stamboom verwijderen?")) ||
            vraag(QStringLiteral("De gegevens gaan voorgoed verloren. Doorgaan?")) != nsAntwoord::Ja)
            return false;
        const QFileInfo boom(rij.pad);
        // The row's version decides which extensions count as part files.
        const QStringList over = verwijderStamboommap(boom.path(), boom.fileName(), rij.versie);
        if (over.isEmpty())
            return true;
        // Files deleted before a failure stay deleted; the row remains because something is left.
        toonFout(v("Het bestand kan niet verwijderd worden: ") + over.join(u", "_qs));
        return false;
    }
    if (kopie) {
        if (!vraagStandaardNee(QStringLiteral("Veiligheidskopie verwijderen?")))
            return false;
        return verwijderNaVraag(rij.pad, false,
                                v("Veiligheidskopie verwijderen?") + u"\r\n"_qs + v("Alle gegevens in deze kopie gaan verloren"));
    }
    const QString nietNodig = u"\r\n"_qs + v("Dit bestand is niet meer nodig of kan opnieuw worden opgehaald");
    if (soort == v("Installatie"))
        return verwijderNaVraag(rij.pad, false, v("Installatiebestand verwijderen?") + nietNodig);
    if (soort == v("Programma"))
        return verwijderNaVraag(rij.pad, false, v("Programmabestand verwijderen?") + nietNodig);
    if (soort == v("Helpbestand"))
        return verwijderNaVraag(rij.pad, false, v("Helpbestand verwijderen?") + nietNodig);
    // Only "Configuratie" can get here: the other three program kinds have returned above. Its
    // default is Nee, since the settings cannot be fetched again.
    return verwijderNaVraag(rij.pad, true,
                            v("Configuratie verwijderen?") + u"\r\n"_qs +
                                v("Alle instellingen van Kwendel moeten dan opnieuw gedaan worden"));
}
} // namespace nsStamboomVerwijderen

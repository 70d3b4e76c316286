// The template runner of the tests.
#include "support/ClsSjabloonProef.h"

#include "database/ActieveDatabase.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"

#include <QFileInfo>
#include <memory>

// Only a text that is exactly one LF starts a line; an LF inside a longer text stays in the line
// it is added to. The calls "a", "b", "\n", "c" leave the lines "ab" and "c", while logtekst holds
// all four texts joined.
void ClsOpnameRapportThread::voegLogtekstToe(const QString &tekst) {
    logtekst += tekst;
    if (tekst == u"\n")
        logregels << QString();
    else if (!logregels.isEmpty())
        logregels.last() += tekst;
    else
        logregels << tekst;
}

// A path in geweigerd returns before voorSchrijven, so the hook does not see refused files here.
bool ClsOpnameRapportThread::schrijfTekstbestand(const QString &pad, const QString &tekst, qint32 modus) {
    if (geweigerd.contains(pad))
        return false;
    if (voorSchrijven)
        voorSchrijven(pad);
    static const ClsRapportOpdracht leeg;
    // The qualified name picks the free function; without it the call would come back to this
    // method. The shared empty request stands in while verzoek is null.
    nsSjabloonRapport::schrijfTekstbestand(this, verzoek ? *verzoek : leeg, pad, tekst, modus);
    if (naSchrijven)
        naSchrijven(pad);
    return true;
}

// As the report thread: a new file first, the usual way when something is there.
bool ClsOpnameRapportThread::schrijfNieuwTekstbestand(const QString &pad, const QString &tekst, qint32 modus) {
    static const ClsRapportOpdracht leeg;
    if (!geweigerd.contains(pad) && voorSchrijven)
        voorSchrijven(pad);
    // The list is read again because voorSchrijven may just have added this path to it: a file
    // that becomes refused between the check and the write.
    if (geweigerd.contains(pad) || !nsSjabloonRapport::schrijfNieuwTekstbestand(this, verzoek ? *verzoek : leeg, pad, tekst, modus))
        return false;
    if (naSchrijven)
        naSchrijven(pad);
    return true;
}

void ClsOpnameRapportThread::debuggerMelding(const ClsSjabloonDebuggerInformatie &info) {
    // Only the bare file name is kept, so a test can compare it whatever temporary folder the
    // template ran in. Place and text share the same index in their two lists.
    meldingplaatsen.emplace_back(QFileInfo(info.opgelosteBestandsnaam()).fileName(), info.opgelosteRegel());
    meldingteksten << info.tekst;
}

void ClsOpnameRapportThread::debuggerPositie(const ClsSjabloonDebuggerInformatie &info) {
    posities.emplace_back(QFileInfo(info.opgelosteBestandsnaam()).fileName(), info.opgelosteRegel());
    positieteksten << info.tekst;
    // The callback comes last, so it finds its own position already recorded as the last entry.
    if (bijPositie)
        bijPositie(info);
}

bool ClsOpnameRapportThread::toonDialoog(ClsSjabloonSetDialoogitems &dialoog) {
    if (dialoog.beantwoord)
        return true;
    ++getoondeDialogen;
    // Marked before the callback decides, so a dialog closed without OK counts as answered too:
    // unless the callback resets the mark, showing it again returns true and is not counted.
    dialoog.beantwoord = 1;
    return !bijDialoog || bijDialoog(dialoog);
}

bool ClsOpnameRapportThread::toonTabbladDialoog(ClsSjabloonSetContainer &tabDialogen,
                                                ClsSjabloonSetContainer &dialoogSets, const QString &naam) {
    ClsSjabloonSetIdentifier entry;
    tabDialogen.zoek(naam, entry);
    // The cast is unchecked: naam must be the name of a tabbed dialog present in tabDialogen.
    auto &tab = *static_cast<ClsSjabloonSetDialoogTabbladen *>(entry.set);
    if (tab.beantwoord)
        return true;
    ++getoondeTabbladDialogen;
    tab.beantwoord = 1;
    return !bijTabbladDialoog || bijTabbladDialoog(tab, dialoogSets);
}

namespace nsSjabloonProef {

void schrijf(const QString &pad, const QString &tekst) {
    nsBestandsinhoud::schrijf(pad, tekst.toUtf8());
}

ClsSjabloonUitkomst draai(const QString &tekst, ClsTestStamboom &boom, quint32 persoon, const QString &map) {
    TijdelijkeMap tijdelijk;
    // No separator is added, so a given map must end in a slash: "/x/" gives "/x/t.ksj". The
    // temporary folder object lives until the run has returned.
    const QString pad = (map.isEmpty() ? tijdelijk.pad() : map) + QStringLiteral("t.ksj");
    schrijf(pad, tekst);
    return draaiBestand(pad, boom, persoon);
}

ClsSjabloonUitkomst draaiBestand(const QString &pad, ClsTestStamboom &boom, quint32 persoon,
                                 ClsOpnameRapportThread *thread, ClsRapportOpdracht *verzoek,
                                 ISjabloonDebugger *debugger) {
    ClsOpnameRapportThread eigen;
    ClsRapportOpdracht eigenVerzoek;
    ClsOpnameRapportThread &t = thread ? *thread : eigen;
    ClsRapportOpdracht &v = verzoek ? *verzoek : eigenVerzoek;
    t.verzoek = &v;
    v.sjabloonpad = pad;
    // A request that already lists persons keeps them, and the argument persoon is then not used.
    if (v.personen.empty())
        v.personen.push_back(boom.db.geefPersoon(persoon));
    // The run works on the test tree as the active database; the previous one is put back
    // afterwards, so runs on different trees can follow each other.
    ClsDatabase *vorige = actieveDatabase.exchange(&boom.db);
    ClsSjabloonUitkomst u;
    u.bestand = nsSjabloonRapport::voerUit(&t, v, debugger);
    actieveDatabase.store(vorige);
    // A thread passed in again still holds the log of its earlier runs, so the output, lines and
    // error count then cover those as well.
    u.uitvoer = t.logtekst;
    u.logregels = t.logregels;
    for (const QString &regel : t.logregels)
        if (regel.startsWith(u"Fout - "))
            ++u.fouten;
    u.status = v.status.load();
    return u;
}

} // namespace nsSjabloonProef

// The import run: the enable rule, the path proposals, the checks and start of a run, the thread's
// callbacks and the close request.
#include "gedcom/ClsGedcomImport.h"

#include "gedcom/ClsGedcom.h"
#include "gedcom/IGedcomImportVenster.h"
#include "gedcom/nsGedcomBestand.h"
#include "gedcom/nsGedcomTekst.h"
#include "gedcom/nsOnderbrokenImport.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "dates/ClsTijd.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "foundation/nsTekstbestand.h"
#include "platform/EKwendelFout.h"

#include <QDir>
#include <QFileInfo>

using nsGedcomTekst::vertaal;

ClsGedcomImport::ClsGedcomImport(IGedcomImportVenster &venster, IGedcomHoofdvenster *eigenaar)
    : m_venster(venster), m_eigenaar(eigenaar) {}

// The order matters: the thread goes first, because its callbacks use this object and its window.
// The shared pointer to the active tree is cleared only if it points to the tree this object made,
// which would otherwise leave it pointing at freed memory.
ClsGedcomImport::~ClsGedcomImport() {
    stopThread();
    geefTekstVrij();
    if (nieuweDatabase && actieveDatabase.load() == nieuweDatabase.get())
        actieveDatabase.store(nullptr);
}

// An empty path passes this test; kanImporteren therefore checks for that itself.
bool ClsGedcomImport::stamboompadToegestaan(const QString &pad) {
    return !pad.contains(nsKwendelFolder::gedcomSubmap());
}

QString ClsGedcomImport::stamboompadFout() {
    return vertaal("Stamboombestand mag niet opgeslagen worden in de map ") + nsKwendelFolder::gedcomSubmap();
}

// An import into the current tree needs only the GEDCOM path; a new tree also needs a path that is
// filled in and allowed.
bool ClsGedcomImport::kanImporteren(bool inHuidige, const QString &gedcompad, const QString &pad) {
    if (inHuidige)
        return !gedcompad.isEmpty();
    return !gedcompad.isEmpty() && !pad.isEmpty() && stamboompadToegestaan(pad);
}

// Only the last extension is replaced: tree.v2.ged gives tree.v2.kwst in the folder for trees. The
// answer is empty when no proposal fits: for an import into the current tree, for a path within
// the import folder, or when it is the tree now open.
QString ClsGedcomImport::voorgesteldStamboompad(const QString &gedcompad, bool inHuidige) {
    const QString voorstel =
        nsKwendelFolder::stambomenmap() + QFileInfo(gedcompad).completeBaseName() + QStringLiteral(".kwst");
    const ClsDatabase *db = actieveDatabase.load();
    const bool isHuidige = db && db->isOpen && db->stamboompad == voorstel;
    if (inHuidige || voorstel.contains(nsKwendelFolder::gedcomImportmap()) || isHuidige)
        return {};
    return voorstel;
}

// Gives a name without extension, which controleerNieuwStamboompad adds later. Without a GEDCOM
// path the counter makes the name: 3 gives Familie3, 0 gives Familie.
QString ClsGedcomImport::voorgesteldeBestandsnaam(const QString &gedcompad) {
    if (!gedcompad.isEmpty())
        return nsKwendelFolder::stambomenmap() + nsBestand::zonderExtensie(nsBestand::bestandsnaamUitPad(gedcompad));
    return familieTeller > 0 ? QStringLiteral("Familie") + QString::number(familieTeller) : QStringLiteral("Familie");
}

// The thread object is kept after its run, so its presence alone does not mean that an import is
// going on.
bool ClsGedcomImport::isBezig() const {
    return m_thread && !m_beeindigd;
}

// A run that has already ended is not told to abort; its object is only released.
void ClsGedcomImport::stopThread() {
    if (!m_thread)
        return;
    if (!m_beeindigd)
        m_thread->afbreken();
    m_thread.reset();
}

// Frees the text only while this object still holds it. Once the thread has taken it over, m_tekst
// is null.
void ClsGedcomImport::geefTekstVrij() {
    if (m_tekst)
        nsGeheugen::geefVrij(m_tekst);
}

// Completes the path and then checks it. The extension and folder come first, because the tests
// for an open or existing tree need the final path: Smit with a GEDCOM file in /data/ becomes
// /data/Smit.kwst.
bool ClsGedcomImport::controleerNieuwStamboompad(const Keuzes &keuzes) {
    if (QFileInfo(stamboompad).suffix() != QStringLiteral("kwst"))
        stamboompad += QStringLiteral(".kwst");
    if (!stamboompad.contains(u'/')) {
        stamboompad = nsBestand::mapUitPad(keuzes.gedcompad) + stamboompad;
        m_venster.toonStamboompad(stamboompad);
    }
    const QString map = nsBestand::mapUitPad(stamboompad);
    // mkpath makes missing parent folders too, and also succeeds when the folder is already there.
    if (!QDir().mkpath(map)) {
        toonFout(vertaal("Map") + u' ' + map + vertaal(" kan niet gemaakt worden."));
        return false;
    }
    const ClsDatabase *db = actieveDatabase.load();
    if (db && db->isOpen && db->stamboompad == stamboompad) {
        toonFout(stamboompad + vertaal(" is momenteel geopend en kan niet overschreven worden."));
        return false;
    }
    // Another session holds that tree: its file and working folder are its own.
    if (nsBestand::isStamboomGeopend(stamboompad)) {
        toonFout(vertaal("Het bestand kan niet exclusief geopend worden. Start daarom geen tweede Kwendel-sessie"));
        return false;
    }
    // The question is asked only when the file exists.
    return !QFileInfo::exists(stamboompad) ||
           vraagStandaardNee(stamboompad + vertaal(" bestaat al. Overschrijven?"));
}

// Checks the choices, reads the file, prepares the tree and starts the thread. True means only
// that the import has started: its end comes through importBeeindigd. An earlier run is stopped
// first, so that its callbacks cannot mix with the new one.
bool ClsGedcomImport::importeer(const Keuzes &keuzes) {
    stopThread();
    geefTekstVrij();
    m_beeindigd = false;
    ctrlIngedrukt = keuzes.ctrl;
    shiftIngedrukt = keuzes.shift;
    inHuidigeStamboom = keuzes.inHuidigeStamboom;
    // A folder of that name is refused as well.
    if (!QFileInfo(keuzes.gedcompad).isFile()) {
        toonFout(vertaal("GEDCOM-bestand ") + keuzes.gedcompad + vertaal(" bestaat niet."));
        m_venster.selecteerGedcompad();
        return false;
    }
    stamboompad = keuzes.stamboompad;
    if (!inHuidigeStamboom && !controleerNieuwStamboompad(keuzes))
        return false;

    // The file's text and lines make the process's peak: what a closed tree or an earlier import
    // freed goes back to the system first.
    nsGeheugen::geefVrijeGeheugenTerug();
    // Read before the tree is touched: an unreadable file then changes nothing.
    nsGedcomBestand::Tekst gelezen;
    try {
        gelezen = nsGedcomBestand::lees(keuzes.gedcompad);
        m_tekst = gelezen.tekst;
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
        return false;
    }
    // The text has been read but has no thread yet to free it, so a failed preparation has to do
    // that here.
    if (!(inHuidigeStamboom ? bereidHuidigeStamboomVoor() : bereidNieuweStamboomVoor())) {
        geefTekstVrij();
        return false;
    }

    TFrmLog::Log(QString());
    TFrmLog::Log(QStringLiteral("START GEDCOM-IMPORT"));
    m_venster.toonLogpagina();
    m_thread = std::make_unique<ClsGedcom>([this](qint32 m, qint32 p) { toonVoortgang(m, p); },
                                           [this](const QString &t, qint32 s) { toonMelding(t, s); },
                                           [this](const QString &t) { toonFase(t); });
    // The thread owns the text from here: it keeps only what its lines use and frees it at its end.
    m_thread->zetParameters(m_tekst, gelezen.lengte, qint32(gelezen.codering), 1);
    m_thread->vervangenRegels = std::move(gelezen.vervangenRegels);
    // Without this, geefTekstVrij would free the same text a second time.
    m_tekst = nullptr;
    m_thread->importeerInstellingen = keuzes.importeerInstellingen;
    m_thread->naamOmzetten = keuzes.naamOmzetten;
    m_thread->onbekendNaarNotitie = keuzes.onbekendNaarNotitie;
    m_thread->voorvoegselApart = keuzes.voorvoegselApart;
    // Set before Start, so that even a very short run finds its end handler in place; the options
    // above are set before it for the same reason.
    m_thread->setOnTerminate([this] { importBeeindigd(); });
    m_thread->Start();
    return true;
}

// The maximum goes to the window only when it changes: the calls (1000, 10) and (1000, 20) set it
// at most once and the position twice.
void ClsGedcomImport::toonVoortgang(qint32 maximum, qint32 positie) {
    if (maximum != s_vorigMaximum) {
        s_vorigMaximum = maximum;
        m_venster.zetBalkMaximum(maximum);
    }
    m_venster.zetBalkPositie(positie);
}

void ClsGedcomImport::toonFase(const QString &tekst) {
    m_venster.toonFase(tekst);
}

// A soort of 1 marks an error, both in the window's log line and as [FOUT] in the log; another
// value gives a plain message.
void ClsGedcomImport::toonMelding(const QString &tekst, qint32 soort) {
    m_venster.voegLogregelToe(ClsTijd::nu().alsTekst(2) + QStringLiteral(" -> ") + tekst, soort == 1);
    TFrmLog::Log((soort == 1 ? QStringLiteral("GEDCOM-import: [FOUT] ") : QStringLiteral("GEDCOM-import: ")) + tekst);
}

// Decides what closing the window gives. Without a thread, or after an abort, the button's own
// result stands; after a finished import it is OK. During a run the user is asked: No keeps the
// window open, otherwise the import is stopped and the result is cancel. The abort is tested
// before m_beeindigd, so an aborted run that has ended does not count as OK.
qint32 ClsGedcomImport::sluitVerzoek(qint32 knopresultaat) {
    if (!m_thread || m_thread->afgebroken)
        return knopresultaat;
    if (m_beeindigd)
        return resultaatOK;
    if (vraag(vertaal("GEDCOM-import afbreken?")) == nsAntwoord::Nee)
        return blijfOpen;
    // The termination handler runs during the wait and puts the tree back.
    stopThread();
    return resultaatAnnuleer;
}

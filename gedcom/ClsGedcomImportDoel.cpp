// The target tree of an import run: preparing the open tree or a new one, and at the end keeping the
// imported tree or putting back what was there before.
#include "gedcom/ClsGedcomImport.h"

#include "gedcom/ClsGedcom.h"
#include "gedcom/IGedcomImportVenster.h"
#include "gedcom/nsGedcomTekst.h"
#include "gedcom/nsOnderbrokenImport.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVersie.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "genealogy/IGedcomHoofdvenster.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using nsGedcomTekst::vertaal;

namespace {
namespace gb = nsInstellingen::PreferencesUser;
std::array<QString *, 10> gebruikersvelden() {
    return {&gb::Name, &gb::Street, &gb::Zip, &gb::Place, &gb::County, &gb::Land, &gb::Telephone, &gb::Fax,
            &gb::Email, &gb::WWW};
}

void verwijderMap(const QString &map) {
    if (!nsBestand::bestaatMap(map))
        return;
    nsBestand::zetAttributenRecursief(map, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderMapInhoud(map, false);
}
} // namespace

void ClsGedcomImport::Voorkeuren::neem() {
    const auto velden = gebruikersvelden();
    for (size_t i = 0; i < velden.size(); ++i)
        gebruiker[i] = *velden[i];
    referentiepersoon = nsEigenschappen::referentiepersoon;
    const ClsDatabase *db = actieveDatabase.load();
    gewijzigd = db && db->gewijzigd;
}

void ClsGedcomImport::Voorkeuren::zetTerug() const {
    const auto velden = gebruikersvelden();
    for (size_t i = 0; i < velden.size(); ++i)
        *velden[i] = gebruiker[i];
    nsEigenschappen::referentiepersoon = referentiepersoon;
    if (ClsDatabase *db = actieveDatabase.load())
        db->gewijzigd = gewijzigd;
}

bool ClsGedcomImport::bereidHuidigeStamboomVoor() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || !db->isOpen)
        return false;
    // Member files write what they hold when they change mode, in either mode the import reaches
    // the files: only copies taken now can put the tree back after an abort or a failure.
    if (!m_kopie.maak(*db)) {
        toonFout(vertaal("De stamboom kan voor de import niet veiliggesteld worden."));
        return false;
    }
    m_voorkeuren.neem();
    if (!ctrlIngedrukt)
        db->zetModus(geheugenModus, false);
    return true;
}

bool ClsGedcomImport::zetOudBestandOpzij() {
    m_oudBestand = m_oudeWerkmap = false;
    const QString oud = nsBestand::oudeKopie(stamboompad);
    const QString werkmap = nsBestand::werkmap(stamboompad);
    const QString oudeWerkmap = nsBestand::oudeKopie(werkmap);
    const auto weiger = [&] {
        toonFout(stamboompad + vertaal(" kan niet overschreven worden."));
        zetOudBestandTerug();
        return false;
    };
    if (QFileInfo::exists(stamboompad)) {
        nsBestand::zetAttributen(oud, FILE_ATTRIBUTE_NORMAL);
        if (QFileInfo::exists(oud) && !nsBestand::verwijderBestand(oud))
            return weiger();
        nsBestand::zetAttributen(stamboompad, FILE_ATTRIBUTE_NORMAL);
        if (!nsBestand::hernoemBestand(stamboompad, oud))
            return weiger();
        m_oudBestand = true;
    }
    if (nsBestand::bestaatMap(werkmap)) {
        verwijderMap(oudeWerkmap);
        if (!QDir().rename(werkmap, oudeWerkmap))
            return weiger();
        m_oudeWerkmap = true;
    }
    return true;
}

void ClsGedcomImport::zetOudBestandTerug() {
    if (m_oudBestand && !QFileInfo::exists(stamboompad))
        nsBestand::hernoemBestand(nsBestand::oudeKopie(stamboompad), stamboompad);
    const QString werkmap = nsBestand::werkmap(stamboompad);
    if (m_oudeWerkmap && !nsBestand::bestaatMap(werkmap))
        QDir().rename(nsBestand::oudeKopie(werkmap), werkmap);
    m_oudBestand = m_oudeWerkmap = false;
}

void ClsGedcomImport::verwijderOudBestand() {
    if (m_oudBestand)
        nsBestand::verwijderBestand(nsBestand::oudeKopie(stamboompad));
    if (m_oudeWerkmap)
        verwijderMap(nsBestand::oudeKopie(nsBestand::werkmap(stamboompad)));
    m_oudBestand = m_oudeWerkmap = false;
}

bool ClsGedcomImport::bereidNieuweStamboomVoor() {
    if (m_eigenaar && m_eigenaar->vraagOpslaanEnSluit() != 2)
        return false; // Annuleer, or the tree stayed open
    // Before anything at the path moves: a kill from here on is undone at the next start. Without
    // the note a kill could lose the tree that stands there, so it is not moved.
    const bool oudBestand = QFileInfo::exists(stamboompad);
    m_notitie = std::make_unique<nsOnderbrokenImport::ClsNotitie>(nsKwendelFolder::programmamap(), stamboompad,
                                                                  oudBestand);
    if (!m_notitie->isGeschreven()) {
        m_notitie.reset();
        if (oudBestand) {
            toonFout(stamboompad + vertaal(" kan niet overschreven worden."));
            return false;
        }
    }
    if (!zetOudBestandOpzij()) {
        m_notitie.reset();
        return false;
    }
    try {
        nieuweDatabase = std::make_unique<ClsDatabase>(stamboompad, ctrlIngedrukt ? directeModus : geheugenModus);
    } catch (...) {
        toonFout(vertaal("Te weinig geheugen om stamboom te openen."));
        zetOudBestandTerug();
        QCoreApplication::exit(1);
        return false;
    }
    actieveDatabase.store(nieuweDatabase.get());
    nsEigenschappen::zetStandaard();
    // The folder a new tree is offered, made now: the first linked file needs a media folder.
    const QString materiaalmap = nsKwendelFolder::standaardMateriaalmap();
    nsKwendelFolder::zorgVoorMap(materiaalmap);
    bool gelukt = false;
    try {
        // The tree carries the mark the note names: a start after a kill tells it from another.
        gelukt = nieuweDatabase->maakNieuweStamboom(materiaalmap, m_notitie ? m_notitie->merk() : QString()) &&
                 nieuweDatabase->openStamboom(false);
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
    if (gelukt) {
        // Nothing of the import writes the tree file again: a file at the path that differs from it
        // is a tree saved or written there since.
        if (m_notitie)
            m_notitie->zetBoomGeschreven();
        return true;
    }
    toonMelding(vertaal("Fout bij maken stamboom"), 1);
    maakNieuweStamboomOngedaan();
    return false;
}

void ClsGedcomImport::maakNieuweStamboomOngedaan() {
    if (nieuweDatabase) {
        nieuweDatabase->zetGewijzigd(0);
        try {
            nieuweDatabase->sluit();
        } catch (const EKwendelFout &) {
            // The half tree goes below in any case.
        }
        if (actieveDatabase.load() == nieuweDatabase.get())
            actieveDatabase.store(nullptr);
        nieuweDatabase.reset();
    }
    // Only what this run made: the old file and folder were moved aside.
    verwijderMap(nsBestand::werkmap(stamboompad));
    nsBestand::zetAttributen(stamboompad, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderBestand(stamboompad);
    nsBestand::verwijderBestand(nsBestand::tijdelijkeKopie(stamboompad));
    zetOudBestandTerug();
    m_notitie.reset();
}

void ClsGedcomImport::importBeeindigd() {
    m_beeindigd = true;
    geefTekstVrij();
    // A file cut short is imported as far as it goes; the closing words say so beside the log.
    m_venster.toonFase(m_thread && m_thread->voortijdigGeeindigd
                           ? vertaal("GEDCOM-import gereed; het bestand eindigde voortijdig")
                           : vertaal("GEDCOM-import gereed"));
    m_venster.toonEinde();
    if (m_thread && m_thread->afgebroken)
        eindigAfgebroken();
    else
        eindigGeslaagd();
    // The run's lines and text, a multiple of the file, are not kept reserved beside the tree.
    nsGeheugen::geefVrijeGeheugenTerug();
    if (shiftIngedrukt)
        m_venster.sluit();
}

void ClsGedcomImport::eindigAfgebroken() {
    if (!inHuidigeStamboom) {
        maakNieuweStamboomOngedaan();
        return;
    }
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    if (!ctrlIngedrukt)
        db->zetModus(directeModus, false);
    if (!m_kopie.zetTerug(*db))
        toonFout(vertaal("De stamboom kon niet teruggezet worden naar de toestand van voor de import."));
    m_voorkeuren.zetTerug();
}

void ClsGedcomImport::eindigGeslaagd() {
    m_kopie.vergeet();
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    if (!ctrlIngedrukt)
        db->zetModus(directeModus, true);
    if (!inHuidigeStamboom) {
        // From here on a kill leaves only the rest of the old tree, which the next start removes;
        // without that in the note, the note goes first, so that no start takes the import's
        // whole tree for an unfinished one.
        if (m_notitie && !m_notitie->zetKlaar())
            m_notitie.reset();
        verwijderOudBestand();
        m_notitie.reset();
        if (m_eigenaar)
            m_eigenaar->voegRecentBestandToe(stamboompad);
        nsProgrammaSettings::Main::Recent = stamboompad;
        // Only the empty tree is packed yet: the import counts as a change until it is saved.
        db->gewijzigd = true;
    }
    db->kopregel().zetProgrammaversie(ClsVersie::vanProgramma().alsGetal());
    try {
        nsProgrammaSettings::bewaarAlles();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
    TFrmLog::Log(QStringLiteral("EINDE GEDCOM-IMPORT"));
    TFrmLog::Log(QString());
    if (!inHuidigeStamboom && m_eigenaar && nieuweDatabase)
        m_eigenaar->neemStamboomOver(std::move(nieuweDatabase));
}

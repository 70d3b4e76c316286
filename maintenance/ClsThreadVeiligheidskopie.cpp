#include "maintenance/ClsThreadVeiligheidskopie.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/ClsZipArchief.h"
#include "platform/EKwendelFout.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/nsRestbestanden.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QFileInfo>
#include <cmath>

ClsThreadVeiligheidskopie::ClsThreadVeiligheidskopie(ClsDatabase &db, const QString &archiefpad,
                                                     bool stamboomWordtGesloten)
    : m_db(db), m_archiefpad(archiefpad), m_metMateriaal(materiaalMeenemen(stamboomWordtGesloten)) {
    setNaam(QStringLiteral("Veiligheidskopie"));
    // What a killed backup left beside its archive (its own copy and the ZIP writer's) goes first.
    for (const QString &pad : nsRestbestanden::ruimOp(nsBestand::mapUitPad(archiefpad), false))
        TFrmLog::Log(QStringLiteral("Veiligheidskopie: restbestand verwijderd: ") + pad);
    if (m_metMateriaal)
        m_maximum = qint32(m_db.materialen.aantalRecords());
}

ClsThreadVeiligheidskopie::~ClsThreadVeiligheidskopie() {
    stop = true;
    Terminate();
    WaitFor();
}

bool ClsThreadVeiligheidskopie::materiaalMeenemen(bool stamboomWordtGesloten) {
    return nsInstellingen::PreferencesBackup::Files && !nsEigenschappen::materiaalmap.isEmpty() && !stamboomWordtGesloten;
}

void ClsThreadVeiligheidskopie::stap(qint32 positie) {
    m_positie = positie;
    if (toonVoortgang)
        Synchronize([this, positie] { toonVoortgang(m_maximum, positie); });
}

void ClsThreadVeiligheidskopie::Execute() {
    const QString stamboompad = m_db.containerpad();
    try {
        const nsRestbestanden::ClsNotitie notitie(nsKwendelFolder::programmamap(), nsBestand::mapUitPad(m_archiefpad));
        ClsZipArchief archief(m_archiefpad, m_archiefpad + nsRestbestanden::achtervoegsel());
        if (m_metMateriaal)
            voegMateriaalToe(archief);
        // The entries are read and packed while the archive is closed: its progress moves the
        // last two steps, and Stop cancels it there too.
        const qint32 basis = m_positie;
        if (!stop) {
            archief.voegBestandToe(stamboompad, nsBestand::bestandsnaamUitPad(stamboompad));
            const QString log = nsBestand::logbestand(stamboompad);
            // A tree whose log was never written has nothing to add; the archive is still sound.
            if (QFileInfo::exists(log))
                archief.voegBestandToe(log, nsBestand::bestandsnaamUitPad(log));
        }
        if (stop)
            return;
        archief.zetAfbreken([this] { return stop.load(); });
        archief.zetVoortgang([this, basis](double deel) {
            const qint32 p = basis + qint32(std::lround(deel * 2));
            if (p != m_positie)
                stap(p);
        });
        if (!archief.sluit() || stop)
            return;
        stap(basis + 2);
    } catch (const EKwendelFout &fout) {
        if (meldFout)
            Synchronize([this, tekst = fout.bericht()] { meldFout(tekst); });
        return;
    } catch (const std::exception &fout) {
        if (meldFout)
            Synchronize([this, tekst = QString::fromUtf8(fout.what())] { meldFout(tekst); });
        return;
    }
    if (meldGereed)
        Synchronize([this] { meldGereed(); });
}

void ClsThreadVeiligheidskopie::voegMateriaalToe(ClsZipArchief &archief) {
    const qint64 vrij = nsBestand::vrijeSchijfruimte(m_archiefpad);
    qint64 totaal = 0;
    for (quint32 n = 0; n < m_db.materialen.aantalRecords(); ++n) {
        if (stop)
            return;
        stap(qint32(n + 1));
        ClsMateriaalRecord record;
        // A deleted slot still names its file; like a live one it goes in when the file is there.
        const eLeesresultaat gelezen = m_db.materialen.leesRecord(record, n);
        if ((gelezen != eLeesresultaat::Gelezen && gelezen != eLeesresultaat::Verwijderd) || record.pad == 0)
            continue;
        const QString opgeslagen = m_db.materiaalteksten.geefTekst(record.pad);
        if (opgeslagen.isNull())
            continue;
        const nsMateriaalPad::ClsMateriaalBestand bestand = nsMateriaalPad::beoordeel(opgeslagen);
        if (bestand.oordeel == nsMateriaalPad::eMateriaalOordeel::Ontbreekt)
            continue;
        if (bestand.oordeel == nsMateriaalPad::eMateriaalOordeel::Buiten) {
            m_weggelaten.laatWeg(opgeslagen);
            continue;
        }
        totaal += nsBestand::bestandsgrootte(bestand.echt);
        // Whole numbers: 1.1 x the total against the free space, with no rounding at the border.
        if (vrij != -1 && totaal * 11 > vrij * 10) {
            Synchronize([] { toonInformatie(QStringLiteral("Er is te weinig ruimte om al het materiaal in de veiligheidskopie op te nemen")); });
            return;
        }
        // The entry is named as the tree names the file where that is its place below the folder, so
        // that a restore puts it where the restored tree looks; else by that place (an absolute path).
        archief.voegBestandToe(bestand.echt,
                               nsMateriaalPad::schoon(opgeslagen) == bestand.relatief ? opgeslagen : bestand.relatief);
    }
}

// Opening the unpacked or reused working folder: properties, tree log, lock, member files with their
// crash recovery, index files and lists; a failure in the first steps is retried once.
#include "database/ClsDatabase.h"
#include "database/nsJoinleden.h"
#include "database/nsWerkmap.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsDraden.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVensterindeling.h"

#include <exception>
#include <functional>

namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

const QString LF = QStringLiteral("\r\n");

// The progress window's steps: 27 while the member files are initialised, 11 index files, 2 lists.
constexpr qint32 voortgangsstappen = 27 + 11 + 2;

IVoortgang *venster() {
    return IVoortgang::geinstalleerd();
}

void verberg() {
    if (IVoortgang *w = venster())
        w->verberg();
}

void zetStap(qint32 stap) {
    if (IVoortgang *w = venster())
        w->zetPositie(stap);
}

qint32 begrensd(qint32 waarde) {
    return waarde <= 0 ? 3 : waarde >= 63 ? 62 : waarde;
}

// The index files, their progress steps 28 to 38 after them.
void leesIndexen(ClsDatabase &db) {
    const std::function<void()> lezers[] = {
        [&db] { db.materiaalkoppelingen.leesIndex(); }, [&db] { db.feitenkoppelingen.leesIndex(); },
        [&db] { db.groepkoppelingen.leesIndex(); },     [&db] { db.koppelingen.leesIndex(); },
        [&db] { db.geboorteIndex.leesIndex(); },        [&db] { db.relatieIndex.leesIndex(); },
        [&db] { db.overlijdenIndex.leesIndex(); },      [&db] { db.groepIndex.leesIndex(); },
        [&db] { db.conditieIndex.leesIndex(); },        [&db] { db.myHeritageMatchIndex.leesIndex(); },
        [&db] { db.myHeritageValueAddIndex.leesIndex(); }};
    constexpr std::size_t aantal = std::size(lezers);
    // The files share nothing, so they are read side by side, the progress steps following in their
    // order; the failure raised is the first in that order, as one after the other would raise it. A
    // test's stand-in file system gets them one after the other.
    std::exception_ptr fouten[aantal];
    const std::size_t delen =
        nsBestandssysteem::verdraagtDraden() ? nsDraden::aantalDelen(aantal, 1) : 1;
    const auto leesDeel = [&](std::size_t deel) {
        for (std::size_t i = deel; i < aantal; i += delen) {
            try {
                lezers[i]();
            } catch (...) {
                fouten[i] = std::current_exception();
                if (delen == 1)
                    return;
            }
        }
    };
    if (delen > 1)
        nsDraden::opDraden(delen, leesDeel);
    else
        leesDeel(0);
    qint32 stap = 27;
    for (const std::exception_ptr &fout : fouten) {
        if (fout)
            std::rethrow_exception(fout);
        zetStap(++stap);
    }
}
} // namespace

bool ClsDatabase::openWerkmap() {
    try {
        if (IVoortgang *w = venster())
            w->toon(stamboomnaam, stamboomnaam, voortgangsstappen);
        if (m_kopregel.personenlijstvolgorde() == 0)
            m_kopregel.zetPersonenlijstvolgorde(2);
        nsProgrammaSettings::PersonsList::Sort = m_kopregel.personenlijstvolgorde() - 1;

        nsEigenschappen::lees(basispad + QStringLiteral(".ini"));
        nsEigenschappen::maxVerwantschapsgraad = begrensd(nsEigenschappen::maxVerwantschapsgraad);
        nsEigenschappen::maxGeneratiesVerwantschap = begrensd(nsEigenschappen::maxGeneratiesVerwantschap);

        TFrmLog::OpenLog(nsBestand::logbestand(stamboompad));
        TFrmLog::Log(QString());
        TFrmLog::Log(QStringLiteral("=== OPEN ClsDatabaseHeader ") + stamboomnaam + QStringLiteral(" ==="));
        TFrmLog::Log(QStringLiteral("Lock"));
        // Without the lock a second program could write the same member files: no open then.
        if (!nsWerkmap::neemSlot(*this)) {
            verberg();
            toonFout(
                v("Het bestand kan niet exclusief geopend worden. Start daarom geen tweede Kwendel-sessie"));
            return false;
        }

        nsBestand::zetAttributen(basispad + QStringLiteral("_cd.kwl"), FILE_ATTRIBUTE_READONLY);
        nsBestand::zetAttributen(basispad + QStringLiteral("_at.kwl"), FILE_ATTRIBUTE_READONLY);
        bepaalOntbrekendeDeelbestanden();
        initialiseerBestanden();
    } catch (const EKwendelFout &fout) {
        const QString tekst = v("Bij het openen van de stamboom is de volgende fout opgetreden:") + LF + LF +
                              fout.bericht() + LF + LF;
        verberg();
        sluit();
        // Closed, so that the retry judges the folder by other programs' use alone.
        for (const auto &[sleutel, lid] : m_bestanden)
            lid->sluit();
        slot.reset();
        if (magOpnieuwProberen) {
            magOpnieuwProberen = false;
            toonInformatie(tekst + v("Kwendel probeert deze fout te herstellen."));
            return openStamboom(true);
        }
        magOpnieuwProberen = true;
        toonFout(v("Kwendel heeft de fout helaas niet kunnen herstellen.") + LF +
                 v("Verwijder de verborgen map") + QStringLiteral(" \"") + werkmap + QStringLiteral("\" ") +
                 v("en open de stamboom dan opnieuw, of zet een recente veiligheidskopie terug."));
        return false;
    }

    try {
        leesIndexen(*this);
    } catch (...) {
        // The lock never stays behind a failed open, so that the tree can be opened again.
        verberg();
        slot.reset();
        throw;
    }

    // Each list only while the one before it was filled; the facts and the persons side by side.
    QString fout;
    if (!vulMateriaallijst(materialen, materiaallijst))
        fout = v("Fout in vullen materiaallijst");
    else if (sorteerMateriaallijstBijGebruik(), zetStap(27 + 11 + 1); const char *mislukt = vulFeitenEnPersonen())
        fout = v(mislukt);
    else
        zetStap(27 + 11 + 2);
    if (!fout.isEmpty())
        toonFout(v("Bij het openen van de stamboom is de volgende fout opgetreden:") + LF + fout);
    begrensNieuweTekstIds();

    if (m_kopregel.heeftGeenGuid())
        m_kopregel.zetNieuweGuid();
    zetTekstbestandenOptie(!nsProgrammaSettings::Main::NotAutoComplete);
    markeerPrivacyfilterGroepen();

    dataHistorie = std::make_unique<ClsDataHistorieLijst>();
    isOpen = true;
    verberg();
    matchenAan = true;
    TFrmLog::Log(stamboomnaam + QStringLiteral(" geopend."));
    // Opened all the same, so that what is there can be read or exported; the maintenance runs refuse it.
    if (const QString onvolledig = ontbrekendeDeelbestandenTekst(); !onvolledig.isEmpty())
        toonInformatie(onvolledig);
    // A join member with another member's contents reads whole, yet shows its joins on no one (or on
    // the wrong one) until the repair puts them back.
    if (const QStringList vreemd = nsJoinleden::vreemd(*this); !vreemd.isEmpty()) {
        nsJoinleden::onthoudInhoud(*this, vreemd);
        TFrmLog::Log(QStringLiteral("Koppelbestanden met koppelingen die er niet in horen: ") +
                     vreemd.join(QStringLiteral(", ")));
        toonInformatie(v("De stamboom is beschadigd. Deze koppelbestanden bevatten koppelingen die er niet in "
                         "horen: ") +
                       vreemd.join(QStringLiteral(", ")) + QStringLiteral(". ") +
                       v("Voer Stamboom -> Bestandscontrole en -reparatie uit."));
    }
    return true;
}

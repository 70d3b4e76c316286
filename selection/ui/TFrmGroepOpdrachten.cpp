// The groups window's commands: new, edited, deleted, copied and recomputed groups, the overviews,
// the split into a new tree and the GEDCOM file of the members; and the window's one instance.
#include "selection/ui/TFrmGroep.h"
#include "selection/ui/TDlgGroepSelectie.h"
#include "selection/ui/TDlgWijzigGroepEigenschappen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ClsPersoonVergelijk.h"
#include "database/ui/IGroepSelectie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsStamboomBestand.h"
#include "foundation/nsExportBezig.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsNieuwBestandVraag.h"
#include "genealogy/nsPrivacyteksten.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "selection/ClsSelectie.h"
#include "selection/nsGroepBewerkingen.h"
#include "settings/nsEigenschappen.h"
#include "storage/PersonenVerwijderenBezig.h"

#include <QAction>
#include <QFileInfo>
#include <QScrollBar>

using namespace nsGroepenvenster;

namespace {
// The literals are decoded as UTF-8, which a text such as "kopiëren" further down needs, and then
// looked up for translation.
QString v(const char *tekst) { return vertaalAlsString(QString::fromUtf8(tekst)); }

// The main window is reached through a hook that may be unset; the commands below then change the
// groups without refreshing it.
void verversHoofdvenster() {
    if (nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, true);
}

// The privacy question: true when the caller goes on. Without it nothing is asked.
bool vraagPrivacy(const QString &tekst, qint32 neeWaarde) {
    // The hook's answer is turned round: true from it stops the command, false lets it go on.
    return !nsGenealogieHaken::vraagPrivacyfilter || !nsGenealogieHaken::vraagPrivacyfilter(tekst, neeWaarde);
}

// Puts the export switch, the thread's privacy mode and (for a split) the tree's log back on every
// way out.
struct ExportWacht {
    // The pointer is used again in the destructor, so the database object has to live as long as
    // the guard.
    ClsDatabase *db;
    bool log;
    ExportWacht(ClsDatabase *db, bool sluitLog) : db(db), log(sluitLog) {
        nsKwendel::exportBezig = true;
        if (log)
            TFrmLog::SluitLog();
    }
    // Runs on an early return and on an exception too. The export switch is cleared last, so it
    // still stands while the log is opened again.
    ~ExportWacht() {
        nsKwendel::privacyModusPerThread.zetModus(2);
        if (log && db)
            TFrmLog::OpenLog(nsBestand::logbestand(db->stamboompad));
        nsKwendel::exportBezig = false;
    }
};
} // namespace

// Grid rows count from 1 and groepen from 0, so row r belongs to groepen[r - 1]. The result is 0
// when there is no group to work on: no open tree, no current row, or a row past the list. With
// three groups, rows 1 to 3 are returned as they are and row 4 gives 0.
int TFrmGroep::huidigeGroepsrij() const {
    const int rij = GrdGroep->currentIndex().row();
    return db() && rij >= 1 && rij <= int(groepen.size()) ? rij : 0;
}

void TFrmGroep::ButNieuwClick() {
    if (!db())
        return;
    // An empty list of conditions and a null group make the dialog start a new group;
    // ButWijzigClick passes the stored ones.
    std::vector<ClsConditieRecord> condities;
    TDlgWijzigGroepEigenschappen dialoog(this, *db(), condities, nullptr);
    if (dialoog.ShowModal() == 1) {
        wisKeuzes();
        leesGroepen(dialoog.groep.id);
        herberekenGroep(dialoog.groep.id);
    }
    naOpdracht();
}

void TFrmGroep::ButWijzigClick() {
    const int rij = huidigeGroepsrij();
    if (rij == 0)
        return;
    // This is a copy of its own, read from the database, so groep.id stays usable after
    // herberekenGroep has read the list of groups again.
    const ClsGroepRecord groep = db()->leesGroep(groepen[size_t(rij - 1)].id);
    std::vector<ClsConditieRecord> condities;
    db()->leesCondities(groep.id, condities);
    {
        // The block ends the dialog's life before the list is read again and the main window
        // refreshed. That rereading also happens when the dialog is cancelled.
        TDlgWijzigGroepEigenschappen dialoog(this, *db(), condities, &groep);
        if (dialoog.ShowModal() == 1)
            herberekenGroep(groep.id);
    }
    leesGroepen(groep.id);
    verversHoofdvenster();
    naOpdracht();
}

void TFrmGroep::ButVerwijderClick() {
    const int rij = huidigeGroepsrij();
    if (rij == 0)
        return;
    // The tree may have closed while the question was open.
    if (!vraagStandaardNee(v("Geselecteerde groepen verwijderen?")) || !db())
        return;
    // Ticked groups go before the current row: with rows 2 and 4 ticked and row 1 current,
    // groepen[1] and groepen[3] are deleted and row 1 stays. The current row counts only when
    // nothing is ticked. The ids are gathered before the first deletion, because row numbers mean
    // nothing once the list changes.
    std::vector<quint32> weg;
    if (GrdGroep->aantalAangevinkt() > 0) {
        for (int r = 1; r <= int(groepen.size()); ++r)
            if (GrdGroep->isAangevinkt(r)) {
                GrdGroep->zetAangevinkt(r, false);
                weg.push_back(groepen[size_t(r - 1)].id);
            }
    } else {
        weg.push_back(groepen[size_t(rij - 1)].id);
    }
    for (quint32 id : weg)
        db()->verwijderGroep(id);
    leesGroepen(0);
    verversHoofdvenster();
    naOpdracht();
}

void TFrmGroep::ButRefreshClick() {
    // The ids are copied out first, since each herberekenGroep reads the list of groups again.
    // Groups that are still up to date are skipped.
    std::vector<quint32> ids;
    for (const ClsGroepRecord &g : deelnemers())
        if (g.isVerouderd())
            ids.push_back(g.id);
    for (quint32 id : ids)
        herberekenGroep(id);
    GrdGroep->ververs();
    verversHoofdvenster();
    naOpdracht();
}

void TFrmGroep::ButKopieerClick() {
    const int rij = huidigeGroepsrij();
    if (rij == 0)
        return;
    // Any answer but Nee goes on. The tree is tested again because it may have closed during the
    // question.
    if (vraag(v("Geselecteerde groepen kopiëren?")) == nsAntwoord::Nee || !db())
        return;
    const quint32 eerste = nsGroepBewerkingen::kopieerGroepen(*db(), deelnemers());
    wisKeuzes();
    // kopieerGroepen gives the id to go to; when that is 0, id 1 is asked for instead.
    leesGroepen(eerste != 0 ? eerste : 1);
    verversHoofdvenster();
    naOpdracht();
}

// Reads the list again after the recomputation, so callers must not hold on to rows or references
// into groepen across this call.
void TFrmGroep::herberekenGroep(quint32 groepId) {
    if (!db())
        return;
    nsGroepBewerkingen::herberekenGroep(*db(), groepId);
    leesGroepen(groepId);
    GrdGroep->ververs();
    naOpdracht();
}

void TFrmGroep::ververs() {
    if (personenVerwijderenBezig || groepen.empty() || !db())
        return;
    // The selected person is remembered by record id, because the same person may stand in another
    // row after the refresh. It stays 0 while the members are not ready or no member row is
    // current, and then no selection is restored.
    quint32 persoon = 0;
    const int oudeRij = GrdPersonen->currentIndex().row();
    const int oudeTop = GrdPersonen->rowAt(0);
    if (personenKlaar && oudeRij >= 1 && oudeRij <= int(personen.size()))
        persoon = personen[size_t(oudeRij - 1)].recordId();
    const int rij = GrdGroep->currentIndex().row();
    leesGroepen(rij >= 1 && rij <= int(groepen.size()) ? groepen[size_t(rij - 1)].id : 0);
    // The code below searches personen, so a member list still being filled has to be complete
    // first. The wait blocks the window until the thread has ended.
    if (!groepThread.isGestopt()) {
        groepThread.wachtOpEinde();
        toonLedenKlaar();
    }
    if (persoon == 0)
        return;
    // The quick case: the person still stands in the old row. A persoon other than 0 means that
    // oudeRij passed the range test above, so only the upper end is tested again.
    if (oudeRij <= int(personen.size()) && personen[size_t(oudeRij - 1)].recordId() == persoon) {
        GrdPersonen->selectRow(oudeRij);
        return;
    }
    ClsPersoon p = db()->geefPersoon(persoon);
    db()->magPubliceren(p, true);
    if (p.recordId() == 0)
        return;
    const ClsPersonenInGroepVergelijk volgorde(*db());
    // A binary search, which is right only while personen is sorted by this same comparison. If
    // the person has left the group, it finds the member that now stands in that place, and
    // nothing is selected when that would be past the last one.
    const auto plek = std::lower_bound(personen.begin(), personen.end(), p,
                                       [&](const ClsPersoon &x, const ClsPersoon &y) { return volgorde.vergelijk(x, y); });
    if (plek == personen.end())
        return;
    const int nieuw = int(plek - personen.begin()) + 1;
    GrdPersonen->selectRow(nieuw);
    // The row keeps its distance from the top where it can.
    const int top = std::max(0, std::min(nieuw, oudeTop + nieuw - oudeRij));
    // The scroll value counts rows. With old row 12, old top 5 and new row 15 the top becomes 5 +
    // 15 - 12 = 8, so the person again stands seven rows lower; with new row 3 the sum is -4 and
    // the top becomes 0.
    GrdPersonen->verticalScrollBar()->setValue(top);
}

// --- Overviews and exports.

void TFrmGroep::ButLijstGroepClick() {
    if (!db() || groepen.empty() || !nsGenealogieHaken::toonInternRapport)
        return;
    nsGenealogieHaken::toonInternRapport(v("Groepen"), 22, nsGroepBewerkingen::overzichtGroepen(*db(), groepen));
}

void TFrmGroep::ButLijstPersonenClick() {
    if (!db() || !personenKlaar || personen.empty() || !nsGenealogieHaken::toonInternRapport)
        return;
    if (!vraagPrivacy(nsPrivacyteksten::rapport, 1))
        return;
    const int geselecteerd = int(geselecteerdeRijen().size());
    const int aangevinkt = GrdGroep->aantalAangevinkt();
    using B = nsGroepBewerkingen::eBijschrift;
    B bijschrift = B::Geen;
    // Without a pressed operation the value is -1, which is meant to match no case, so the caption
    // stays Geen.
    switch (neer().value_or(eBewerking(-1))) {
    case eBewerking::Vereniging: bijschrift = B::Vereniging; break;
    case eBewerking::Doorsnede: bijschrift = B::Doorsnede; break;
    case eBewerking::SymmetrischVerschil: bijschrift = B::SymmetrischVerschil; break;
    case eBewerking::Complement: bijschrift = B::Complement; break;
    }
    // The first flag needs exactly one selected group, the second also accepts none; two ticked
    // groups make both false. With none selected and one ticked they are false and true.
    const QString body = nsGroepBewerkingen::overzichtPersonen(*db(), deelnemers(), geselecteerd == 1 && aangevinkt <= 1,
                                                               geselecteerd <= 1 && aangevinkt <= 1, bijschrift, personen);
    // The body is finished text by now, so the thread's privacy mode can go back to 2 before the
    // report is shown.
    nsKwendel::privacyModusPerThread.zetModus(2);
    nsGenealogieHaken::toonInternRapport(v("Groepen"), 22, body);
}

void TFrmGroep::ButSplitstClick() {
    if (!db() || !personenKlaar || personen.empty())
        return;
    // Made before the question, so that a refusal or a cancelled file choice also opens the log
    // again and clears the export switch.
    ExportWacht wacht(db(), true);
    if (!vraagPrivacy(nsPrivacyteksten::afsplitsen, 2) || !nsNieuwBestandVraag::vraag)
        return;
    // Beside the open .kwst: the working folder goes when the tree is closed.
    const QString voorstel = QFileInfo(db()->stamboompad).absolutePath() + u'/' + db()->stamboomnaam +
                             QStringLiteral(" [") + v("selectie") + QStringLiteral("].kwst");
    const auto keuze = nsNieuwBestandVraag::vraag(this, voorstel, nsEigenschappen::materiaalmap);
    if (keuze && nsGenealogieHaken::bewaarAls) {
        // Stays empty when the material is not to go along. Otherwise the folder gets a closing
        // slash, so "foto" is passed on as "foto/".
        QString map;
        if (keuze->metMateriaal) {
            map = keuze->materiaalmap;
            if (!map.isEmpty() && !map.endsWith(u'/'))
                map += u'/';
        }
        nsGenealogieHaken::bewaarAls(keuze->bestand, map, personen, true);
    }
}

void TFrmGroep::ButGedcomClick() {
    if (!db() || !personenKlaar || personen.empty() || !nsGenealogieHaken::toonGedcomExport)
        return;
    // The tree's log stays open here; only the export switch and the privacy mode are put back.
    ExportWacht wacht(db(), false);
    // The export dialog asks its own privacy question.
    nsGenealogieHaken::toonGedcomExport(this, personen);
    GrdPersonen->ververs();
}

// --- The one instance and what the other windows reach of it.

namespace nsGroepenvensters {
// Null when no groups window is registered, so every caller tests the result or can do with null.
TFrmGroep *venster() {
    return qobject_cast<TFrmGroep *>(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Groep)));
}

TFrmGroep *toon(QWidget *eigenaar, quint32 groepId) {
    TFrmGroep *v = venster();
    if (!v) {
        v = new TFrmGroep(eigenaar);
        // The callback looks the window up each time instead of keeping the pointer, so it does
        // nothing once the window is gone.
        nsKwendel::openVensters.registreer(qint32(eVenstersoort::Groep), v, [] {
            if (TFrmGroep *open = venster())
                open->ververs();
        });
        // Closing only hides the window, so the next call finds the same instance; verwijder is
        // what deletes it.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    v->leesGroepen(groepId);
    v->show();
    v->raise();
    v->activateWindow();
    v->pasInstellingenToe();
    return v;
}

namespace {
class ClsGroepSelectieVensters final : public IGroepSelectie {
public:
    std::optional<Keuze> vraagGroepSelectie(QWidget *eigenaar, const QString &voorstel, bool naamTonen) override {
        ClsDatabase *db = actieveDatabase.load();
        // The dialog gets the database only when the name is shown, and null otherwise.
        TDlgGroepSelectie dialoog(eigenaar, true, naamTonen, true, voorstel, naamTonen ? db : nullptr);
        if (TFrmGroep *open = venster())
            open->pasInstellingenToe();
        if (dialoog.ShowModal() != 1)
            return std::nullopt;
        return Keuze{dialoog.nieuweGroep.id, dialoog.leesConditiePersoon()};
    }
    void stelGroepSamen(ClsDatabase &db, quint32 groepId) override {
        ClsSelectie selectie(db, groepId);
        selectie.stelGroepSamen(0);
    }
    void toonGroepenvenster(QWidget *hoofdvenster, quint32 groepId) override { toon(hoofdvenster, groepId); }
    void verversGroepenvenster() override {
        if (TFrmGroep *open = venster())
            open->ververs();
    }
    void verversStatusbalk() override {
        if (TFrmGroep *open = venster())
            open->verversStatusbalk();
    }
};

ClsGroepSelectieVensters g_vensters;
} // namespace

void installeer() {
    IGroepSelectie::installeer(&g_vensters);
}
void verwijder() {
    // The interface is withdrawn first, so that nobody reaches the window through it during the
    // deletion. Deleting null is harmless when the window was never opened.
    IGroepSelectie::installeer(nullptr);
    delete venster();
}
} // namespace nsGroepenvensters


// The facts tab's commands over the fact dialog and the fact store.
#include "windows/ClsFeitOpdrachten.h"

#include "database/ClsDatabase.h"
#include "database/ClsFeitVergelijkRecord.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/nsIdle.h"
#include "storage/AlleenLezenModus.h"

#include <algorithm>

namespace {
// Carries out adding, changing and deleting a fact: the selected grid row gives the fact, a fresh
// dialog works on it through a ClsFeitDialoogRecord, and the result is applied to the current
// person and then to the chosen relatives. The relatives come from ClsFeitVerwanten, built from
// the model on the spot, so they are worked out before ververs reloads that model. The pointer
// from geselecteerdFeit leads into the model's fact list and does not survive a reload, which is
// why wijzig and verwijder copy the fact first. The last kind and category are static and so
// shared by all instances.
constexpr qint32 soortPersoon = 1;
constexpr qint32 gebeurtenisFeit = 164;  // _FACT
constexpr qint32 gebeurtenisPersoon = 81; // _PERS
constexpr qint32 vraagFeitVerwijderen = 3;
constexpr qint32 vastJa = 6;

QString vertaal(const char16_t *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf16(tekst), true);
}

// A fact's pictures become pictures of the person, so that they stay linked when the fact goes.
void maakFotosVanPersoon(ClsDatabase &db, quint32 persoon, quint32 feitId) {
    std::vector<ClsMateriaalJoinRecord> joins;
    db.materiaalkoppelingen.zoekJoinrecords(persoon, soortPersoon, joins);
    // Each join is a copy that is rewritten and handed back to the store; joins of other events or
    // other facts are left alone. For person 12 and fact 40, a join with code 164 and id 40 gets
    // code 81 and id 12.
    for (ClsMateriaalJoinRecord join : joins) {
        if (join.gebeurteniscode != gebeurtenisFeit || quint32(join.gebeurtenisId) != feitId)
            continue;
        join.gebeurteniscode = gebeurtenisPersoon;
        join.gebeurtenisId = qint32(persoon);
        db.materiaalkoppelingen.wijzigJoinrecord(join);
    }
}
} // namespace

ClsFeitOpdrachten::ClsFeitOpdrachten(ClsDatabase &db, ClsPersoonHoofdvenster &model, MaakFeitDialoog maakDialoog)
    : m_db(db), m_model(model), m_maakDialoog(std::move(maakDialoog)) {}

// Row 0 and rows past the end give null, so a row number left from a longer list selects nothing.
// With three facts, row 3 gives feiten[2] and row 4 gives null.
const ClsFeitRecord *ClsFeitOpdrachten::geselecteerdFeit() const {
    if (geselecteerdeRij < 1 || size_t(geselecteerdeRij) > m_model.feiten.size())
        return nullptr;
    return &m_model.feiten[size_t(geselecteerdeRij - 1)];
}

void ClsFeitOpdrachten::herlaadFeiten() {
    m_db.leesFeiten(m_model.persoonId, soortPersoon, m_model.feiten, -1, true);
}

// Prefers the installed main window hook; without it just the model is loaded again.
void ClsFeitOpdrachten::ververs() {
    if (nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, true);
    else
        m_model.laad(false);
}

// Searches by halving, so the model's facts must already be in the order of
// ClsFeitVergelijkRecord. A fact found at index 1 selects row 2. If all facts sort before this one
// the last row is taken, which is 0 for an empty list.
void ClsFeitOpdrachten::selecteerFeit(const ClsFeitRecord &feit) {
    const auto plaats = std::lower_bound(m_model.feiten.begin(), m_model.feiten.end(), feit,
                                         ClsFeitVergelijkRecord(&m_db, true));
    const auto positie = qint32(plaats - m_model.feiten.begin());
    geselecteerdeRij = plaats == m_model.feiten.end() ? qint32(m_model.feiten.size()) : positie + 1;
}

void ClsFeitOpdrachten::voegToeBijVerwanten(const ClsFeitDialoogRecord &record) {
    const ClsFeitVerwanten verwanten(m_db, m_model);
    for (const ClsPersoonKoppeling &k : verwanten.gekozenPersonen(record)) {
        // A new copy per person, so that nothing written into one while storing can reach the
        // record or the next relative.
        ClsFeitRecord kopie = record.feit();
        m_db.voegFeitToe(k.persoon.recordId(), soortPersoon, kopie, true);
    }
}

void ClsFeitOpdrachten::voegToe() {
    std::unique_ptr<IFeitDialoog> dialoog = m_maakDialoog();
    dialoog->zetLabelToevoegen(vertaal(u"Ook toevoegen bij:"));
    // A selected fact overrides the remembered kind. For a category its text is handed to the
    // dialog and the index becomes -1, so that the index of an earlier add is not carried along.
    if (const ClsFeitRecord *feit = geselecteerdFeit()) {
        laatsteSoort = feit->soort;
        if (feit->soort == nsFeitsoort::Categorie) {
            dialoog->zetCategorietekst(feit->soortAlsTekst());
            laatsteCategorieIndex = -1;
        }
    }
    nsIdle::wisHandler();
    // Declared outside the loop so that the choices of one pass are offered again in the next, and
    // a matching fact from an early pass still counts at the end.
    std::array<bool, 6> keuzes{};
    bool matchen = false;
    int resultaat;
    do {
        ClsFeitDialoogRecord record;
        record.soort = laatsteSoort;
        record.categorieIndex = laatsteCategorieIndex;
        record.toevoegen = true;
        record.zetKeuzes(keuzes);
        dialoog->toonFeit(record);
        resultaat = dialoog->toonModaal();
        // Results 1 and 4 both store the fact, and 4 then starts another pass. Any other result
        // ends the loop; facts stored in earlier passes stay.
        if (resultaat != 1 && resultaat != 4)
            break;
        dialoog->leesFeit(record);
        laatsteSoort = record.soort;
        laatsteCategorieIndex = record.categorieIndex;
        keuzes = record.keuzes();
        ClsFeitRecord feit = record.feit();
        m_db.voegFeitToe(m_model.persoonId, soortPersoon, feit, true);
        // The reload comes first because selecteerFeit looks for the new fact in the reloaded
        // list.
        herlaadFeiten();
        selecteerFeit(feit);
        matchen = matchen || feit.isRelevantVoorMatching();
        voegToeBijVerwanten(record);
        ververs();
    } while (resultaat == 4);
    dialoog.reset();
    if (matchen)
        m_db.plaatsInMatchWachtrijMetFamilie(m_model.persoonId, eMatchAanleiding::NieuweGegevens, false);
}

void ClsFeitOpdrachten::wijzig() {
    const ClsFeitRecord *geselecteerd = geselecteerdFeit();
    if (!geselecteerd)
        return;
    // The old content is needed after the selected fact has been stored: the relatives' facts are
    // recognised by being equal to it.
    const ClsFeitRecord oud = *geselecteerd;
    ClsFeitDialoogRecord record(oud);
    record.wijzigen = true;
    std::unique_ptr<IFeitDialoog> dialoog = m_maakDialoog();
    dialoog->toonFeit(record);
    dialoog->zetLabelToevoegen(vertaal(u"Ook wijzigen bij:"));
    nsIdle::wisHandler();
    // In read-only mode the dialog only shows the fact: OK stores nothing.
    if (dialoog->toonModaal() == 1 && !alleenLezenModus) {
        // Reads both the new content and the ticked choices, so it must precede gekozenPersonen.
        dialoog->leesFeit(record);
        m_db.wijzigFeit(record.feit());
        const ClsFeitVerwanten verwanten(m_db, m_model);
        wijzigFeitBijPersonen(m_db, true, verwanten.gekozenPersonen(record), oud, record.feit());
    }
    dialoog.reset();
    ververs();
}

void ClsFeitOpdrachten::verwijder() {
    const ClsFeitRecord *geselecteerd = geselecteerdFeit();
    if (!geselecteerd)
        return;
    const ClsFeitRecord feit = *geselecteerd;
    const QString vraag = vertaal(u"Feit verwijderen?") + QStringLiteral("\r\n(") + feit.soortAlsTekst() + u' ' +
                          feit.omschrijving() + u')';
    // Only Nee stops the command here.
    if (vraagMetVastAntwoord(vraagFeitVerwijderen, vastJa, vraag) == nsAntwoord::Nee)
        return;
    ClsFeitDialoogRecord record(feit);
    record.verwijderen = true;
    std::unique_ptr<IFeitDialoog> dialoog = m_maakDialoog();
    dialoog->toonFeit(record);
    const ClsPersoonKoppelingen persoon{ClsPersoonKoppeling(ClsKoppelingRecord{}, m_model.persoon)};
    // A disabled label means that no relative can be chosen, so the fact is deleted without
    // showing the dialog.
    if (!dialoog->labelToevoegenIngeschakeld()) {
        verwijderFeitBijPersonen(m_db, true, persoon, feit);
        dialoog.reset();
        ververs();
        return;
    }
    dialoog->beperkTotKeuzes();
    dialoog->zetLabelToevoegen(vertaal(u"Ook verwijderen bij:"));
    nsIdle::wisHandler();
    const int resultaat = dialoog->toonModaal();
    if (resultaat == 1) {
        dialoog->leesFeit(record);
        // The current person is handled on its own first, whatever relatives are ticked.
        verwijderFeitBijPersonen(m_db, true, persoon, feit);
        const ClsFeitVerwanten verwanten(m_db, m_model);
        verwijderFeitBijPersonen(m_db, true, verwanten.gekozenPersonen(record), feit);
    }
    dialoog.reset();
    if (resultaat != 2)
        ververs();
}

void ClsFeitOpdrachten::wijzigFeitBijPersonen(ClsDatabase &db, bool vlag, const ClsPersoonKoppelingen &personen,
                                              const ClsFeitRecord &oud, const ClsFeitRecord &nieuw) {
    if (!vlag)
        return;
    std::vector<ClsFeitRecord> feiten;
    for (const ClsPersoonKoppeling &k : personen) {
        db.leesFeiten(k.persoon.recordId(), soortPersoon, feiten, -1, true);
        const auto gelijk = std::find_if(feiten.begin(), feiten.end(), [&](const ClsFeitRecord &f) { return f.isGelijk(oud); });
        if (gelijk == feiten.end())
            continue;
        // Starts from the relative's own fact, so that the store changes that one and not the
        // selected person's.
        ClsFeitRecord gewijzigd = *gelijk;
        gewijzigd.kopieerGegevens(nieuw);
        db.wijzigFeit(gewijzigd);
    }
}

void ClsFeitOpdrachten::verwijderFeitBijPersonen(ClsDatabase &db, bool vlag, const ClsPersoonKoppelingen &personen,
                                                 const ClsFeitRecord &feit) {
    if (!vlag)
        return;
    std::vector<ClsFeitRecord> feiten;
    for (const ClsPersoonKoppeling &k : personen) {
        const quint32 persoon = k.persoon.recordId();
        db.leesFeiten(persoon, soortPersoon, feiten, -1, true);
        // The id goes first because a person can hold several equal facts. With equal facts 40 and
        // 41 and feit.id 41, equality alone would stop at 40. Relatives hold their copy under
        // another id and are found by the second search.
        auto gekozen = std::find_if(feiten.begin(), feiten.end(), [&](const ClsFeitRecord &f) { return f.id == feit.id; });
        if (gekozen == feiten.end())
            gekozen = std::find_if(feiten.begin(), feiten.end(), [&](const ClsFeitRecord &f) { return f.isGelijk(feit); });
        if (gekozen == feiten.end())
            continue;
        // The pictures are moved while the fact is still linked. The iterator leads into the local
        // list, so the fact can still be read after the unlinking.
        maakFotosVanPersoon(db, persoon, gekozen->id);
        db.ontkoppelFeit(persoon, soortPersoon, gekozen->id);
        if (gekozen->isRelevantVoorMatching())
            db.plaatsInMatchWachtrijMetFamilie(persoon, eMatchAanleiding::GewijzigdeGegevens, false);
    }
}

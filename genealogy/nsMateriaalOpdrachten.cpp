// Linking, unlinking, moving and publishing the current person's media files.
#include "genealogy/nsMateriaalOpdrachten.h"

#include "genealogy/ClsPersoonHoofdvenster.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/Vragen.h"

#include <QDir>
#include <algorithm>
#include <mutex>

namespace nsMateriaalOpdrachten {

namespace {
// Kind codes that accompany a record id in a join. Ids of persons and of media are separate
// numbers, so a join names each side by the pair of id and kind.
constexpr qint32 soortPersoon = 1;
constexpr qint32 soortMateriaal = 5;
constexpr qint32 vraagOntkoppelen = 12;
constexpr qint32 altijdJa = 6;

// The join of the row as the model holds it, with another order.
ClsMateriaalJoinRecord koppeling(const ClsMateriaalHoofdvenster &rij, quint32 persoonId, qint32 volgorde) {
    // Starts from the full row, so that a write which changes only the order also carries the
    // row's description, publish flag and event.
    ClsMateriaalJoinRecord k = koppelingVan(rij, persoonId);
    k.volgorde = volgorde;
    return k;
}

// Element i belongs to row i. The order rules and schrijfVolgorden pair orders and rows by index
// alone, so no row may be left out here.
std::vector<qint32> volgordenVan(const std::vector<ClsMateriaalHoofdvenster> &rijen) {
    std::vector<qint32> v;
    v.reserve(rijen.size());
    for (const ClsMateriaalHoofdvenster &r : rijen)
        v.push_back(qint32(r.positie));
    return v;
}

// Writes the joins of the rows whose order the rule changed, in one go.
void schrijfVolgorden(ClsDatabase &db, const std::vector<ClsMateriaalHoofdvenster> &rijen, quint32 persoonId,
                      const std::vector<qint32> &nieuw) {
    std::vector<ClsMateriaalJoinRecord> joins;
    // Rows whose order stays the same are skipped: old orders 0, 1, 2 and new orders 0, 2, 3 give
    // two joins. The second bound keeps the loop within the shorter of the two lists.
    for (std::size_t i = 0; i < rijen.size() && i < nieuw.size(); ++i)
        if (qint32(rijen[i].positie) != nieuw[i])
            joins.push_back(koppeling(rijen[i], persoonId, nieuw[i]));
    db.materiaalkoppelingen.wijzigJoinrecords(joins);
}

// Brings a path into one form for comparing: cleanPath removes doubled separators and resolves "."
// and "..", so "foto//a/../b.jpg" and "Foto/b.jpg" come out equal. The result is meant for
// comparison, not for opening a file.
QString gelijkvormig(const QString &pad) {
    return nsMateriaalPad::kleineLetters(QDir::cleanPath(nsMateriaalPad::schoon(pad)));
}

// The selected index within the rows; -1 without rows.
qint32 geselecteerd(const ClsPersoonHoofdvenster &m) {
    // The stored index can lie outside the rows, so it is clamped: with three rows, 7 gives 2 and
    // -1 gives 0. A caller that has ruled out an empty list can therefore use the result as an
    // index directly.
    return m.materiaal.empty() ? -1 : std::clamp(m.geselecteerdMateriaalIndex, 0, qint32(m.materiaal.size()) - 1);
}

void plaatsInWachtrij(ClsDatabase &db, quint32 persoonId) {
    db.plaatsInMatchWachtrijMetFamilie(persoonId, eMatchAanleiding::GewijzigdeGegevens, false);
}
} // namespace

ClsMateriaalJoinRecord koppelingVan(const ClsMateriaalHoofdvenster &rij, quint32 persoonId) {
    ClsMateriaalJoinRecord k(persoonId, soortPersoon, rij.id, soortMateriaal);
    k.volgorde = qint32(rij.positie);
    k.beschrijvingTekstId = qint32(rij.omschrijving);
    k.publiceren = rij.publiceren;
    k.gebeurteniscode = rij.gebeurtenis;
    k.gebeurtenisId = qint32(rij.gebeurtenisId);
    return k;
}

// The row holds its path as a text id, so each row's path is looked up, completed to a full path
// and normalised in the same way as the file sought.
bool isGekoppeld(ClsDatabase &db, const ClsPersoonHoofdvenster &model, const QString &bestand) {
    const QString gezocht = gelijkvormig(bestand);
    return std::any_of(model.materiaal.begin(), model.materiaal.end(), [&](const ClsMateriaalHoofdvenster &rij) {
        return gelijkvormig(nsMateriaalPad::volledig(db.materiaalteksten.geefTekst(rij.pad))) == gezocht;
    });
}

bool koppelBestand(ClsDatabase &db, ClsPersoonHoofdvenster &model, const QString &bestand, bool verplaatsen) {
    if (isGekoppeld(db, model, bestand)) {
        toonInformatie(QStringLiteral("Dit bestand is al aan de persoon gekoppeld."));
        return false;
    }
    // A copy, because the reload replaces the model's rows while the order rule still needs the
    // rows and orders from before the link.
    const std::vector<ClsMateriaalHoofdvenster> voor = model.materiaal;
    const qint32 s = geselecteerd(model);
    const quint32 persoonId = model.persoon.recordId();
    // The new file gets order s + 1. Without rows s is -1, which makes it 0, the first place.
    db.koppelBestand(bestand, quint32(s + 1), persoonId, verplaatsen);
    model.herlaadMateriaal();
    // A refused or failed link adds no row: the others keep their places.
    if (model.materiaal.size() <= voor.size())
        return false;
    // The rule works on the old rows, without the new one. With orders 0, 1, 2 and row 0 selected
    // the new file has taken 1, and the old rows become 0, 2, 3. The second reload brings these
    // orders into the model.
    schrijfVolgorden(db, voor, persoonId, nsMateriaalVolgorde::naKoppelen(volgordenVan(voor), s).volgorden);
    model.herlaadMateriaal();
    return true;
}

void koppelBestanden(ClsDatabase &db, ClsPersoonHoofdvenster &model, const QStringList &bestanden, bool verplaatsen) {
    // Row count and selection are taken before the loop, since each link reloads the rows. The
    // count shows afterwards whether at least one file was added.
    const qint32 n = qint32(model.materiaal.size());
    const qint32 s = geselecteerd(model);
    // From the last to the first: each goes directly behind the unchanged selection, so that the new
    // rows end up in the chosen order.
    for (qsizetype i = bestanden.size() - 1; i >= 0; --i)
        koppelBestand(db, model, bestanden[i], verplaatsen);
    const quint32 persoonId = model.persoon.recordId();
    if (db.aantalZichtbareAfbeeldingen(persoonId, soortPersoon) == 0)
        plaatsInWachtrij(db, persoonId);
    model.selecteerMateriaal(qint32(model.materiaal.size()) > n ? s + 1 : s);
}

// The row count, the selection and the number of visible pictures are all read before the join
// goes; the new orders are then written for the remaining rows and the model is reloaded before a
// row is selected.
bool ontkoppel(ClsDatabase &db, ClsPersoonHoofdvenster &model) {
    if (model.materiaal.empty())
        return false;
    const quint8 antwoord = vraagMetVastAntwoord(vraagOntkoppelen, altijdJa, QStringLiteral("Bestand ontkoppelen?"));
    if (antwoord != nsAntwoord::Ja && antwoord != nsAntwoord::OK)
        return false;
    const qint32 s = geselecteerd(model);
    const quint32 persoonId = model.persoon.recordId();
    // The earlier count makes the queueing depend on a change: the person is queued only if there
    // were visible pictures before and none is left after the unlinking.
    const qint32 zichtbaar = db.aantalZichtbareAfbeeldingen(persoonId, soortPersoon);
    const std::vector<ClsMateriaalHoofdvenster> voor = model.materiaal;
    const quint32 materiaalId = voor[size_t(s)].id;
    // The join has to go first: as long as it exists the media record still counts as linked, and
    // the clean-up in the next step would leave it in place.
    db.ontkoppelMateriaal(persoonId, soortPersoon, materiaalId);
    db.verwijderOngekoppeldMateriaal(materiaalId);
    const nsMateriaalVolgorde::Uitkomst u = nsMateriaalVolgorde::naOntkoppelen(volgordenVan(voor), s);
    // The rule receives all old rows including row s and returns one order fewer. Erasing the same
    // row here keeps the rows and the new orders aligned by index.
    std::vector<ClsMateriaalHoofdvenster> over = voor;
    over.erase(over.begin() + s);
    schrijfVolgorden(db, over, persoonId, u.volgorden);
    model.herlaadMateriaal();
    if (zichtbaar != 0 && db.aantalZichtbareAfbeeldingen(persoonId, soortPersoon) == 0)
        plaatsInWachtrij(db, persoonId);
    if (model.materiaal.empty())
        model.geselecteerdMateriaalIndex = -1;
    else
        model.selecteerMateriaal(u.selectie);
    return true;
}

bool verplaats(ClsDatabase &db, ClsPersoonHoofdvenster &model, Regel regel) {
    if (model.materiaal.empty())
        return false;
    const qint32 s = geselecteerd(model);
    // The rule only calculates; nothing is written until it reports that it acts. Its selection is
    // an index into the list after the move, which is why the reload comes before the selecting.
    const nsMateriaalVolgorde::Uitkomst u = regel(volgordenVan(model.materiaal), s);
    if (!u.handelt)
        return false;
    schrijfVolgorden(db, model.materiaal, model.persoon.recordId(), u.volgorden);
    model.herlaadMateriaal();
    model.selecteerMateriaal(u.selectie);
    return true;
}

void zetPubliceren(ClsDatabase &db, ClsPersoonHoofdvenster &model, bool staat, bool alle) {
    if (model.materiaal.empty())
        return;
    const quint32 persoonId = model.persoon.recordId();
    const quint8 vlag = staat ? 1 : 0;
    std::vector<ClsMateriaalJoinRecord> joins;
    std::vector<quint32> bestanden;
    for (qint32 i = 0; i < qint32(model.materiaal.size()); ++i) {
        if (!alle && i != geselecteerd(model))
            continue;
        ClsMateriaalHoofdvenster &rij = model.materiaal[size_t(i)];
        const qint32 plek =
            db.materiaalkoppelingen.zoekPositie(ClsMateriaalJoinRecord(rij.id, soortMateriaal, persoonId, soortPersoon));
        if (plek >= 0) {
            // Works on a copy of the stored join, not on one built from the row, so that nothing
            // but the publish flag changes.
            ClsMateriaalJoinRecord opgeslagen = *db.materiaalkoppelingen.geefRecord(quint32(plek));
            // Only the lowest bit is compared, and a join that already has the wanted state is
            // left out of the write.
            if ((opgeslagen.publiceren & 1) != vlag) {
                opgeslagen.publiceren = vlag;
                joins.push_back(opgeslagen);
            }
        }
        rij.publiceren = vlag;
        bestanden.push_back(rij.id);
    }
    // Must come before the loop below, which reads the joins of each file back to decide on the
    // media record's own flag.
    db.materiaalkoppelingen.wijzigJoinrecords(joins);
    for (const quint32 id : bestanden) {
        ClsMateriaalRecord materiaal;
        {
            // The lock covers the look-up and the copying, because the pointer refers into the
            // shared list. It is released at the end of the block, before the joins are read and
            // the record is written.
            std::lock_guard slot(db.materiaallijst.vergrendeling());
            const ClsMateriaalRecord *gelijst = db.materiaallijst.zoekOpId(id);
            if (!gelijst)
                continue;
            materiaal = *gelijst;
        }
        std::vector<ClsMateriaalJoinRecord> alleKoppelingen;
        db.materiaalkoppelingen.zoekJoinrecords(id, soortMateriaal, alleKoppelingen);
        const bool iedereen = std::all_of(alleKoppelingen.begin(), alleKoppelingen.end(),
                                          [](const ClsMateriaalJoinRecord &j) { return (j.publiceren & 1) != 0; });
        // With two links of which one is unpublished, ticking gives 0; once both are published it
        // gives 1. Without the tick the result is 0 whatever the links say.
        materiaal.publiceren = staat && (alleKoppelingen.size() < 2 || iedereen) ? 1 : 0;
        db.wijzigMateriaal(materiaal);
    }
}

} // namespace nsMateriaalOpdrachten

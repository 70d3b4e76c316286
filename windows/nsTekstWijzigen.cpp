// Renaming, merging and the sort-as text of the texts of one text table.
#include "windows/nsTekstWijzigen.h"

#include "database/ClsDatabase.h"
#include "database/nsTekstvelden.h"
#include "foundation/IVoortgang.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/EKwendelFout.h"
#include "windows/nsRecordtekstvelden.h"
#include "windows/nsTekstonderhoudHaken.h"

using nsRecordtekstvelden::herwijs;
using nsTekstvelden::veldenVan;

namespace {
using B = eTekstveldBron;
// Changes texts of one table and keeps everything that refers to them in step. hernoem stores the
// new text first and, from the id it gets back, chooses between a change in place and
// voegTekstenSamen. The merge re-points records, groups and sort-as references in memory mode,
// deletes the old text last, and then saves in one round. Lists and windows built from the texts
// are refreshed after the change. The constant here is passed to herwijs for records whose fields
// do not depend on a kind.
constexpr qint32 alle = nsTekstvelden::alleSoorten;

// One merge run: it replaces the id oud by nieuw in every record source that has fields for this
// table. The number in tabel is the table's bestandsnummer, which is not the numbering of
// nsTekstTabellen. It expects the database to be in memory mode already, and leaves the deletion
// of the old text to its caller.
struct Samenvoeging {
    ClsDatabase &db;
    quint32 tabel;
    quint32 oud;
    quint32 nieuw;
    IVoortgang *balk;
    qint32 positie = 0;
    bool personenGeschreven = false;

    void stap() {
        if (balk)
            balk->zetPositie(++positie);
    }
    template <typename R, typename Index>
    void viaIndex(const Index &index, ClsBestandMetDatarecords<R> &bestand, const std::vector<ClsTekstveld> &velden) {
        // The index only supplies the record number; the record itself is read from its file,
        // changed and put back under the same number. A record that can't be read, or in which
        // herwijs changed nothing, is not written.
        for (quint32 i = 0; i < index.aantal(); ++i) {
            stap();
            const quint32 n = index.geefRecord(i)->recordnummer;
            R r;
            if (bestand.leesRecord(r, n) == eLeesresultaat::Gelezen && herwijs(r, velden, alle, oud, nieuw))
                bestand.schrijfRecord(r, n, true);
        }
    }
    void voerUit() {
        const auto persoonVelden = veldenVan(tabel, B::Persoon);
        const auto geboorteVelden = veldenVan(tabel, B::Geboorte);
        const auto relatieVelden = veldenVan(tabel, B::Relatie);
        const auto overlijdenVelden = veldenVan(tabel, B::Overlijden);
        const auto feitVelden = veldenVan(tabel, B::Feit);
        const auto matchVelden = veldenVan(tabel, B::Match);
        // The maximum counts the steps of the loops below, so each source counts only if its loop
        // will run. With 100 persons and 40 births, and fields in both, it is 140. A new loop that
        // calls stap needs its own term here.
        qint64 maximum = 0;
        maximum += persoonVelden.empty() ? 0 : db.personenlijst.aantal();
        maximum += geboorteVelden.empty() ? 0 : db.geboorteIndex.aantal();
        maximum += relatieVelden.empty() ? 0 : db.relatieIndex.aantal();
        maximum += overlijdenVelden.empty() ? 0 : db.overlijdens.aantalRecords();
        maximum += feitVelden.empty() ? 0 : db.feitenlijst.aantal();
        maximum += matchVelden.empty() ? 0 : db.myHeritageMatchIndex.aantal();
        if (balk)
            balk->zetMaximum(qint32(maximum));
        if (!persoonVelden.empty())
            for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
                stap();
                // The person is changed inside the list itself, so list and file agree on the id.
                // The list must still be rebuilt afterwards, which the flag asks for.
                ClsPersoon &p = *db.personenlijst[i];
                if (herwijs(p.record, persoonVelden, alle, oud, nieuw)) {
                    db.personen.schrijfRecord(p.record, quint32(p.recordnummer()), true);
                    personenGeschreven = true;
                }
            }
        if (!geboorteVelden.empty())
            viaIndex(db.geboorteIndex, db.geboortes, geboorteVelden);
        if (!relatieVelden.empty())
            viaIndex(db.relatieIndex, db.relaties, relatieVelden);
        if (!overlijdenVelden.empty())
            for (quint32 n = 0; n < db.overlijdens.aantalRecords(); ++n) {
                // Deaths are walked by record number rather than through an index, so deleted
                // slots come by too; the read result filters them out.
                stap();
                ClsOverlijdenRecord r;
                if (db.overlijdens.leesRecord(r, n) == eLeesresultaat::Gelezen &&
                    herwijs(r, overlijdenVelden, alle, oud, nieuw))
                    db.overlijdens.schrijfRecord(r, n, true);
            }
        if (!feitVelden.empty())
            for (quint32 i = 0; i < db.feitenlijst.aantal(); ++i) {
                stap();
                ClsFeitRecord &f = *db.feitenlijst[i];
                // The fact's own kind is passed, because which of its fields belong to this table
                // can depend on that kind.
                if (herwijs(f, feitVelden, f.soort, oud, nieuw))
                    db.feiten.schrijfRecord(f, f.recordnummer, true);
            }
        // The match records name their URL prefix by id: left alone they would point at the old text.
        if (!matchVelden.empty())
            viaIndex(db.myHeritageMatchIndex, db.myHeritageMatches, matchVelden);
        // Each changed group no longer answers to the old name, so repeating the search finds the
        // next one until id 0 ends the loop. If a change is refused the same group would be found
        // again for ever, hence the break.
        if (tabel == 16)
            for (ClsGroepRecord g = db.zoekGroepMetNaam(oud); g.id != 0; g = db.zoekGroepMetNaam(oud)) {
                g.naam = nieuw;
                if (!db.wijzigGroep(g))
                    break;
            }
    }
};

QString vertaal(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }
} // namespace

void nsTekstWijzigen::voegTekstenSamen(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, quint32 oud, quint32 nieuw) {
    IVoortgang *balk = IVoortgang::geinstalleerd();
    if (balk)
        balk->toon(QStringLiteral("Bestanden aanpassen"), QString(), 0);
    Samenvoeging s{db, quint32(tabel.bestandsnummer), oud, nieuw, balk};
    // Memory mode must be set before the first record is re-pointed; otherwise changes would reach
    // the files one by one, ahead of the single save at the end.
    db.zetModus(geheugenModus, false);
    try {
        s.voerUit();
        if (balk)
            balk->zetMaximum(qint32(tabel.aantalTeksten()));
        // Other texts of the table may sort as the old one. They are moved before the deletion, or
        // they would refer to an id that is gone.
        for (quint32 pos = 0; pos < tabel.aantalTeksten(); ++pos) {
            const quint32 id = tabel.idOpTekstpositie(pos);
            if (tabel.geefSorteerAls(id) == oud)
                tabel.zetSorteerAls(id, nieuw, true);
            if (balk)
                balk->zetPositie(qint32(pos + 1));
        }
        // The deletion comes after all re-pointing, and the handler below relies on that order:
        // when anything above fails, both ids still exist and every reference is valid.
        tabel.bewaarTekstrecord(oud, QString(), false);
    } catch (...) {
        // The old text is still there, so what was re-pointed can be saved as it is.
        try {
            // A failure of this save is swallowed, so that the bar is still hidden and the
            // original exception is the one that goes on.
            db.zetModus(directeModus, true);
        } catch (...) {
        }
        if (balk)
            balk->verberg();
        throw;
    }
    // One save round: every member lies beside its file before any is swapped in, so a kill never
    // leaves the table without the old text beside a record file that still names it.
    db.zetModus(directeModus, true);
    // Only a merge that touched person records needs the costly re-read. The reference person is
    // recalculated after it, from the new list, and only if that hook has been set.
    if (s.personenGeschreven) {
        if (balk)
            balk->toon(QStringLiteral("Bestanden aanpassen"), vertaal("Bestand inlezen en sorteren"), 0);
        db.vulPersonenlijst();
        if (nsGenealogieHaken::herberekenReferentiepersoon)
            nsGenealogieHaken::herberekenReferentiepersoon();
    }
    if (balk)
        balk->verberg();
}

bool nsTekstWijzigen::magHernoemen(qint32 bestandsnummer) { return bestandsnummer != 33; }

bool nsTekstWijzigen::magSorteerAls(qint32 bestandsnummer) {
    return bestandsnummer != 4 && bestandsnummer != 30 && bestandsnummer != 33;
}

bool nsTekstWijzigen::hernoem(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, quint32 oudId, const QString &tekst) {
    if (!magHernoemen(tabel.bestandsnummer))
        return false;
    const QString nieuw = tekst.trimmed();
    if (nieuw.isEmpty())
        return false;
    try {
        // Read before anything changes, since a merge deletes this text and the log and the group
        // marking still need it.
        const QString oudeTekst = tabel.geefTekst(oudId);
        // Storing under id 0 gives the id of the text, which may be one that already exists; 0
        // means it was refused.
        const quint32 nieuwId = tabel.bewaarTekstrecord(0, nieuw, true);
        if (nieuwId == 0)
            return false;
        // The same id means that the table sees no difference between the two texts, so only the
        // spelling is replaced. If the old id is 12 and 40 comes back, all references move from 12
        // to 40 and 12 is deleted.
        if (nieuwId == oudId)
            tabel.wijzigTekstrecord(nieuw, true);
        else
            voegTekstenSamen(db, tabel, oudId, nieuwId);
        TFrmLog::Log(QStringLiteral("Tekst gewijzigd: ") + oudeTekst + QStringLiteral(" ->  ") + nieuw +
                     QStringLiteral("."));
        db.markeerGroepenNaTekstwijziging(oudeTekst, nieuw, tabel.bestandsnummer == db.groepnamen.bestandsnummer);
        if (nsGenealogieHaken::verversHoofdvenster)
            nsGenealogieHaken::verversHoofdvenster(false, 1, true);
        return true;
    } catch (const EKwendelFout &fout) {
        // Only EKwendelFout ends here; other exceptions go on to the caller. After a failed merge,
        // references already moved stay moved, and repeating the rename handles the remaining
        // ones.
        TFrmLog::Log(QStringLiteral("Fout bij onderhouden teksten ") + fout.bericht());
        toonFout(vertaal("Er is een fout geconstateerd bij het aanpassen van de tekst. Probeer het nogmaals."));
        return false;
    }
}

bool nsTekstWijzigen::wijzigSorteerAls(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, quint32 id,
                                       const QString &tekst) {
    if (!magSorteerAls(tabel.bestandsnummer) || tabel.aantalTeksten() == 0 || id == 0)
        return false;
    // Fetched before the change, for the log line only.
    const QString oud = tabel.geefTekst(tabel.geefSorteerAls(id));
    const QString nieuw = tekst.trimmed();
    // An empty text becomes id 0, which takes the sort-as text away. Otherwise the text is stored
    // in the same table, so it becomes an entry there itself if it was new.
    const quint32 sorteerAlsId = nieuw.isEmpty() ? 0 : tabel.bewaarTekstrecord(0, nieuw, true);
    tabel.zetSorteerAls(id, sorteerAlsId, true);
    TFrmLog::Log(QStringLiteral("Tekst sortering gewijzigd: ") + oud + QStringLiteral(" ->  ") + nieuw +
                 QStringLiteral("."));
    // The person order can depend on the sort texts, so the list is sorted before the main window
    // is rebuilt from it. Errors are not caught in this method, unlike in hernoem.
    db.sorteerPersonenlijst();
    if (nsTekstonderhoudHaken::bouwHoofdvensterOp)
        nsTekstonderhoudHaken::bouwHoofdvensterOp();
    return true;
}

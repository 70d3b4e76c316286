// Taking over the tree-properties dialog: folders, generation count and the case sensitivity.
#include "maintenance/nsEigenschappenToepassen.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsGetalconversie.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"

#include <QDir>

namespace {
// The edit's folder as stored: with a trailing delimiter, empty stays empty.
QString alsMap(const QString &tekst) {
    // Trimming comes first, so an edit of only spaces counts as empty; " Media " becomes "Media/".
    const QString map = nsBestand::naarBackslashes(tekst.trimmed());
    return map.isEmpty() || map.endsWith(u'/') ? map : map + u'/';
}

// A folder typed without its place ("Media", "../Media") lies beside the tree, not in whatever
// folder the program happens to run in.
QString naastStamboom(const ClsDatabase &db, const QString &map) {
    if (map.isEmpty() || QDir::isAbsolutePath(map))
        return map;
    // Without a tree folder a relative path has nothing to resolve against. The refusal comes
    // before neemMap stores anything.
    if (db.stamboommap.isEmpty())
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Geef de map volledig op, beginnend met /: "), true) + map,
                           eFoutsoort::Geweigerd);
    // cleanPath drops the trailing slash, so it is put back. With the tree in "/data/boom/",
    // "../Media/" becomes "/data/Media/".
    return QDir::cleanPath(db.stamboommap + map) + u'/';
}

// Takes the folder when it differs: false when it stayed the same.
bool neemMap(ClsDatabase &db, const QString &tekst, QString &opgeslagen) {
    const QString getypt = alsMap(tekst);
    // Compared as typed first, so an untouched setting is neither resolved nor refused. The second
    // comparison, after resolving, catches a relative spelling of the folder already stored.
    if (getypt == opgeslagen)
        return false;
    const QString nieuw = naastStamboom(db, getypt);
    if (nieuw == opgeslagen)
        return false;
    // mkpath also makes missing parents. A failure throws before the assignment below, so this
    // setting keeps its old value; an empty folder skips creation and clears the setting.
    if (!nieuw.isEmpty() && !nsBestandssysteem::bestaatMap(nieuw) && !QDir().mkpath(nieuw))
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Kan de volgende map niet maken: "), true) + nieuw);
    opgeslagen = nieuw;
    db.gewijzigd = true;
    return true;
}
} // namespace

nsEigenschappenToepassen::ClsVoorDeDialoog nsEigenschappenToepassen::ClsVoorDeDialoog::van(const ClsDatabase &db) {
    ClsVoorDeDialoog voor;
    voor.hadWijzigingen = db.isGewijzigd();
    // Same order as hoofdlettertabellen: pasToe and annuleer pair flags and tables by index.
    voor.hoofdletters = {db.tussenvoegsels.hoofdlettergevoelig(), db.achternamen.hoofdlettergevoelig(),
                         db.codes.hoofdlettergevoelig()};
    return voor;
}

std::array<ClsBestandMetTekstrecords *, 3> nsEigenschappenToepassen::hoofdlettertabellen(ClsDatabase &db) {
    return {&db.tussenvoegsels, &db.achternamen, &db.codes};
}

bool nsEigenschappenToepassen::wisselHoofdlettergevoeligheid(ClsDatabase &db, ClsBestandMetTekstrecords &tabel,
                                                            const QString &melding) {
    if (tabel.hoofdlettergevoelig() != 1) {
        tabel.zetHoofdlettergevoelig(1);
        return true;
    }
    QString paar;
    // On refusal `paar` holds the clashing texts, which go between brackets in the message.
    if (!db.maakHoofdletterongevoelig(tabel, paar))
        return true;
    const auto v = [](const QString &t) { return ClsVertaaltabel::vertaal(t, true); };
    toonInformatie(v(melding) + QStringLiteral(" (") + paar + QStringLiteral("). ") +
                   v(QStringLiteral("Het uitschakelen van de hoofdlettergevoeligheid is nog niet mogelijk")));
    return false;
}

bool nsEigenschappenToepassen::pasToe(ClsDatabase &db, const ClsInvoer &invoer, const ClsVoorDeDialoog &voor) {
    // Must precede the steps below: it drops marks set while the dialog was open, and each real
    // change then marks the tree again. Placed later, it would wipe those marks.
    if (!voor.hadWijzigingen)
        db.zetGewijzigd(0);
    if (neemMap(db, invoer.materiaal, nsEigenschappen::materiaalmap))
        nsEigenschappen::recenteMateriaalmap = nsEigenschappen::materiaalmap;
    for (size_t i = 0; i < invoer.kwendel.size(); ++i)
        neemMap(db, invoer.kwendel[i], nsEigenschappen::aliasmappen[i]);
    bool generatiesGewijzigd = false;
    // Text that is no number throws here, after the folders above have already been taken over.
    if (const qint32 getal = nsGetalconversie::alsGeheelGetal(invoer.generaties);
        getal != nsEigenschappen::maxVerwantschapsgraad) {
        // An entry of 0 is stored as 1, and 100 as 62.
        nsEigenschappen::maxVerwantschapsgraad = qBound(1, getal, 62);
        db.gewijzigd = true;
        generatiesGewijzigd = true;
    }
    const auto tabellen = hoofdlettertabellen(db);
    for (size_t i = 0; i < tabellen.size(); ++i)
        if (tabellen[i]->hoofdlettergevoelig() != voor.hoofdletters[i]) {
            // One re-sort serves all three tables, so the loop ends at the first flag that
            // differs. A box switched on and off again compares equal and costs nothing.
            db.sorteerPersonenlijst();
            db.gewijzigd = true;
            break;
        }
    return generatiesGewijzigd;
}

void nsEigenschappenToepassen::annuleer(ClsDatabase &db, const ClsVoorDeDialoog &voor) {
    const auto tabellen = hoofdlettertabellen(db);
    for (size_t i = 0; i < tabellen.size(); ++i)
        if (tabellen[i]->hoofdlettergevoelig() != voor.hoofdletters[i])
            tabellen[i]->zetHoofdlettergevoelig(voor.hoofdletters[i]);
    // Comes last, so that a mark left by restoring the flags is cleared too; changes pending from
    // before the dialog keep the tree marked.
    if (!voor.hadWijzigingen)
        db.zetGewijzigd(0);
}

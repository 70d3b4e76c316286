/*
 * Checks that the family links of a tree agree with each other and returns a text for each fault
 * found, an empty list when there is none. Every link is tested for its reverse and its two
 * persons, and a partner link also for its relation. The biological parents are gathered per child
 * during that pass and judged after it. It only collects messages, so one fault does not hide the
 * next.
 */
#include "support/FamilieControle.h"

#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"

#include <map>
#include <set>
#include <vector>

namespace {
QString beschrijf(const ClsKoppelingRecord &k) {
    return QStringLiteral("koppeling %1 -> %2 rol %3 soort %4 relatie %5")
        .arg(k.persoon)
        .arg(k.anderePersoon)
        .arg(k.KoppelingRol)
        .arg(k.Koppelingsoort)
        .arg(k.relatieId);
}

void controleerOmgekeerde(ClsDatabase &db, const ClsKoppelingRecord &k, QStringList &fouten) {
    ClsKoppelingRecord terug = k;
    terug.persoon = k.anderePersoon;
    terug.anderePersoon = k.persoon;
    terug.KoppelingRol = nsKoppelingRol::keerOm(k.KoppelingRol);
    // Searched with the persons swapped and the role turned round; the kind and relation id stay
    // as in k.
    const qint32 positie = db.koppelingen.zoekPositie(terug);
    if (positie < 0) {
        fouten.append(beschrijf(k) + QStringLiteral(": omgekeerde ontbreekt"));
        // A negative position must not reach the cast to quint32 below.
        return;
    }
    const ClsKoppelingRecord &t = *db.koppelingen.geefRecord(quint32(positie));
    // Each link is checked from its own side, so a difference within one pair is reported twice.
    if (t.zekerheid != k.zekerheid || t.sorteerpositie != k.sorteerpositie)
        fouten.append(beschrijf(k) + QStringLiteral(": omgekeerde met andere zekerheid of volgorde"));
}

void controleerRelatie(ClsDatabase &db, const ClsKoppelingRecord &k, QStringList &fouten) {
    if (db.zoekRelatiePositie(k.relatieId) < 0) {
        fouten.append(beschrijf(k) + QStringLiteral(": relatie ontbreekt"));
        return;
    }
    ClsRelatieRecord r(k.relatieId);
    db.leesRelatie(k.relatieId, r, false);
    // The relation holds its persons in one order while the links exist in both, so either order
    // is right.
    const bool ditPaar = (r.persoon1 == k.persoon && r.persoon2 == k.anderePersoon) ||
                         (r.persoon1 == k.anderePersoon && r.persoon2 == k.persoon);
    if (!ditPaar)
        fouten.append(beschrijf(k) +
                      QStringLiteral(": relatie is van %1 en %2").arg(r.persoon1).arg(r.persoon2));
}

void controleerOuders(ClsDatabase &db, const std::map<quint32, std::set<quint32>> &ouders,
                      QStringList &fouten) {
    for (const auto &[kind, biologisch] : ouders) {
        if (biologisch.size() > 2)
            fouten.append(QStringLiteral("kind %1: %2 biologische ouders").arg(kind).arg(biologisch.size()));
        qint32 perGeslacht[2] = {0, 0};
        // Parents who are not listed or whose geslacht is 2 or more are left out. Two parents with
        // 0 and 0 pass the size check but give a count of 2 here and a message; 0 and 2 give none.
        for (quint32 ouder : biologisch)
            if (const ClsPersoon *p = db.personenlijst.zoekOpId(ouder); p && p->record.geslacht < 2)
                ++perGeslacht[p->record.geslacht];
        if (perGeslacht[0] > 1 || perGeslacht[1] > 1)
            fouten.append(QStringLiteral("kind %1: twee biologische ouders van een geslacht").arg(kind));
    }
}
} // namespace

QStringList familieFouten(ClsDatabase &db) {
    std::vector<ClsKoppelingRecord> alle;
    // Copied first, so the checks, which search this same index, run after leesRecords() has
    // returned.
    db.koppelingen.leesRecords(
        [&](std::span<const ClsKoppelingRecord> index) { alle.assign(index.begin(), index.end()); });
    QStringList fouten;
    std::map<quint32, std::set<quint32>> biologischeOuders;
    for (const ClsKoppelingRecord &k : alle) {
        controleerOmgekeerde(db, k, fouten);
        if (!db.personenlijst.zoekOpId(k.persoon) || !db.personenlijst.zoekOpId(k.anderePersoon))
            fouten.append(beschrijf(k) + QStringLiteral(": persoon ontbreekt"));
        if (k.KoppelingRol == qint16(eKoppelingRol::Partner))
            controleerRelatie(db, k, fouten);
        // The role Kind stands under the parent, so anderePersoon is the child. Taking this
        // direction alone and a set counts each parent once.
        if (k.KoppelingRol == qint16(eKoppelingRol::Kind) && k.Koppelingsoort == 0)
            biologischeOuders[k.anderePersoon].insert(k.persoon);
    }
    controleerOuders(db, biologischeOuders, fouten);
    return fouten;
}

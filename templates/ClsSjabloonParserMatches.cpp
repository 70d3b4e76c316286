// The current person's stored online match as numbers and texts.
#include "templates/ClsSjabloonParser.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "templates/ClsSjabloonPersoonData.h"

namespace {
// Answers template tokens about the current person's stored match: myHeritageGetal gives a number,
// myHeritageTekst a text. Both fetch the record from the active database on each call and take a
// persoonId of 0 to mean that nothing is stored. The ids handled by the two methods do not
// overlap, so a token gets its answer from one of them.
constexpr qint32 kMhVladText = 523, kMhRslt = 518;

// Each label followed by ", ", the last ", " made a full stop.
QString opsomming(const QString &kop, const QStringList &labels) {
    // Without labels even the heading is left out, so myHeritageTekst can join two results
    // unchecked. Labels A and B under heading K give "K: A, B."
    if (labels.isEmpty())
        return {};
    return vertaalAlsString(kop) + QStringLiteral(": ") + labels.join(QStringLiteral(", ")) + u'.';
}
} // namespace

// On false, getal is left untouched, so look at the result before using the number.
bool ClsSjabloonParser::myHeritageGetal(const ClsSjabloonPersoonData &persoon, qint32 tokenId, qint32 &getal) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return false;
    const ClsPersoonRecord &p = persoon.persoon.record;
    const ClsMyHeritageMatchRecord m = db->geefMyHeritageMatch(p.id, 1);
    if (m.persoonId == 0)
        return false;
    const ClsMatchTellers &r = m.recordMatches, &s = m.smartMatches;
    switch (tokenId) {
    case 499: getal = p.heeftVlag(ePersoonVlag::MatchGezocht); break;
    case 500: getal = p.heeftVlag(ePersoonVlag::MatchZoekfout); break;
    case 503: getal = qint32(m.instellingenWoord); break;
    case 504: getal = m.aantal; break;
    // Sums both kinds: 2 pending record matches and 3 pending smart matches give 5 here, while 513
    // gives 2 and 509 gives 3.
    case 505: getal = r.inAfwachting + s.inAfwachting; break;
    case 506: getal = r.bevestigd + s.bevestigd; break;
    case 507: getal = r.afgewezen + s.afgewezen; break;
    case 508: getal = s.som(); break;
    case 509: getal = s.inAfwachting; break;
    case 510: getal = s.bevestigd; break;
    case 511: getal = s.afgewezen; break;
    case 512: getal = r.som(); break;
    case 513: getal = r.inAfwachting; break;
    case 514: getal = r.bevestigd; break;
    case 515: getal = r.afgewezen; break;
    case 516: getal = m.matchConfidence; break;
    default: return false;
    }
    return true;
}

QString ClsSjabloonParser::myHeritageTekst(const ClsSjabloonPersoonData &persoon, qint32 tokenId) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || (tokenId != kMhVladText && tokenId != kMhRslt))
        return {};
    const ClsPersoonRecord &p = persoon.persoon.record;
    const ClsMyHeritageMatchRecord m = db->geefMyHeritageMatch(p.id, 1);
    if (m.persoonId == 0)
        return {};
    if (tokenId == kMhRslt)
        return matchesAdres ? matchesAdres(*db, m) : QString();
    // Tested before the count, so a failed search is explained even when aantal is 0.
    if (p.heeftVlag(ePersoonVlag::MatchZoekfout))
        return vertaalAlsString(QStringLiteral("Door een fout kon er geen overeenkomst gevonden worden."));
    if (m.aantal == 0)
        return {};
    QStringList nieuw, aanvulling;
    // Kind 1 is read completely before kind 2, which fixes the order of the labels within both
    // lists.
    for (qint32 soort : {1, 2})
        for (const ClsMyHeritageValueAddRecord &v : db->geefMyHeritageValueAdds(m, soort))
            (v.isNieuw() ? nieuw : aanvulling) << ClsDatabase::valueAddSoortAlsTekst(v.veldsoort);
    return opsomming(QStringLiteral("Nieuw"), nieuw) + opsomming(QStringLiteral("Aanvulling"), aanvulling);
}

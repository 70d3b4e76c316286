// The result button's look and the result tree.
#include "online/OnlineTab.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"

namespace {
// Turns a match record into plain data for display: knopStijl works out the look of the button,
// resultaatboom a tree of text nodes. The tree is put together from the bottom up, with sectie and
// voegStatussenToe filling a node before it is hung below its parent. Nothing is kept between
// calls, so the same arguments give the same result as long as the translations stay the same.
QString t(const char *tekst) { return vertaalAlsString(QString::fromLatin1(tekst)); }

ClsResultaatknoop knoop(const QString &tekst) { return {tekst, {}}; }

// "Confirmed", "Pending", "Rejected" below a section, each only when its counter is not 0.
void voegStatussenToe(ClsResultaatknoop &sectie, const ClsMatchTellers &aanwezig, const ClsMatchTellers &getoond) {
    // Each row pairs the counter that decides whether the line appears with the figure it shows.
    // The two can differ: aanwezig 2 with getoond 0 gives "Confirmed: 0".
    const std::tuple<qint32, qint32, const char *> rijen[] = {{aanwezig.bevestigd, getoond.bevestigd, "Confirmed"},
                                                             {aanwezig.inAfwachting, getoond.inAfwachting, "Pending"},
                                                             {aanwezig.afgewezen, getoond.afgewezen, "Rejected"}};
    for (const auto &[telt, aantal, naam] : rijen)
        if (telt != 0)
            sectie.kinderen.push_back(knoop(t(naam) + QStringLiteral(": ") + QString::number(aantal)));
}

ClsResultaatknoop sectie(const char *kop, const ClsMatchTellers &tellers,
                         const std::vector<ClsMyHeritageValueAddRecord> &valueAdds) {
    ClsResultaatknoop s = knoop(t(kop) + QStringLiteral(" (") + t("score") + QStringLiteral(": ") +
                                QString::number(tellers.score) + u')');
    // Within a section both roles are played by the same counters, so no line here shows 0.
    voegStatussenToe(s, tellers, tellers);
    if (!valueAdds.empty()) {
        ClsResultaatknoop details = knoop(t("Details"));
        for (const ClsMyHeritageValueAddRecord &v : valueAdds)
            details.kinderen.push_back(knoop(ClsDatabase::valueAddSoortAlsTekst(v.veldsoort) + u' ' +
                                             (v.isNieuw() ? t("nieuw") : t("aanvulling"))));
        // push_back copies the node, so Details has to be complete at this point; children added
        // to it later would not reach the tree.
        s.kinderen.push_back(details);
    }
    return s;
}
} // namespace

ClsResultaatknopStijl nsOnlineTab::knopStijl(qint32 positie, qint32 matchtoestand, const ClsMyHeritageMatchRecord &match) {
    ClsResultaatknopStijl s;
    // 3 is eMatchingStatus::Uitgeschakeld; in the other states, Offline included, the button can
    // still show.
    const bool aan = matchtoestand != 3;
    // A queued person gets the button even without an earlier result. One that is not queued needs
    // a stored date as well, so a person never searched for shows no button instead of a "0".
    s.zichtbaar = positie != 0 ? aan : aan && match.laatsteDatum.waarde() != 0;
    if (!s.zichtbaar)
        return s;
    s.tag = match.aantal;
    if (positie != 0) {
        // These lists fill ClsResultaatknopStijl by position, from zichtbaar to tag; a field added
        // or moved in the struct shifts the values in all three.
        s = {true, true, QStringLiteral("?"), lichtgroen, grijs, true, false, false, match.aantal};
    } else if (match.aantal > 0) {
        s = {true, false, QString::number(match.aantal), groen, zwart, true, true, true, match.aantal};
    } else {
        s = {true, false, QStringLiteral("0"), lichtgroen, grijs, false, false, false, match.aantal};
    }
    return s;
}

ClsResultaatknoop nsOnlineTab::resultaatboom(const ClsMyHeritageMatchRecord &m,
                                             const std::vector<ClsMyHeritageValueAddRecord> &recordValueAdds,
                                             const std::vector<ClsMyHeritageValueAddRecord> &smartValueAdds) {
    ClsResultaatknoop wortel =
        knoop(QStringLiteral("Matches (minimal confidence: ") + QString::number(m.matchConfidence) + u')');
    // The total decides here, before the separate counters are looked at.
    if (m.aantal == 0)
        return wortel;
    // The presence of a status follows the "all" counters, its figure the two sections' sum.
    ClsMatchTellers som;
    // With 2 confirmed record matches and 1 confirmed smart match, "All" shows "Confirmed: 3",
    // provided alleMatches.bevestigd is not 0.
    som.bevestigd = m.recordMatches.bevestigd + m.smartMatches.bevestigd;
    som.inAfwachting = m.recordMatches.inAfwachting + m.smartMatches.inAfwachting;
    som.afgewezen = m.recordMatches.afgewezen + m.smartMatches.afgewezen;
    ClsResultaatknoop alle = knoop(t("All") + QStringLiteral(" (") + t("score") + QStringLiteral(": ") +
                                   QString::number(m.alleMatches.score) + u')');
    voegStatussenToe(alle, m.alleMatches, som);
    wortel.kinderen.push_back(alle);
    // A section whose counters add up to 0 is left out whole, together with any value-adds passed
    // for it.
    if (m.recordMatches.som() != 0)
        wortel.kinderen.push_back(sectie("Record matches", m.recordMatches, recordValueAdds));
    if (m.smartMatches.som() != 0)
        wortel.kinderen.push_back(sectie("Smart matches", m.smartMatches, smartValueAdds));
    return wortel;
}

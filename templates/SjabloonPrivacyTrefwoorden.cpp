// Privacy: whether the filter is on, how _PRIV judges, refusing a withheld person and the
// filter's reason; and the state of the person's online matching.
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsWWWWrapper.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
qint32 filterActief(ClsTokenAanroep &a) {
    a.resultaat.getal = nsInstellingen::PreferencesPrivacy::Active && nsKwendel::privacyModusPerThread.modus() != 1;
    return 0;
}

QString tekstParameter(const QList<ClsSjabloonParameter> &lijst, qsizetype i) {
    return i < lijst.size() ? lijst[i].tekstWaarde : QString();
}

// A choice of "levend" or "priv": the mode for level "1", "2" or any other.
void kiesModus(ClsTokenAanroep &a, qint32 een, qint32 twee, qint32 anders) {
    const QList<ClsSjabloonParameter> &lijst = a.resultaat.parameters;
    if (lijst.size() != 2) {
        a.parser.meld(QStringLiteral("Fout in parameters"), 1, a.sjabloon, a.context, -1);
        return;
    }
    const QString niveau = tekstParameter(lijst, 1);
    a.parser.privacyModus = niveau == u"1" ? een : niveau == u"2" ? twee : anders;
}

void weigerAlsAfgeschermd(ClsTokenAanroep &a) {
    ClsDatabase *db = actieveDatabase.load();
    const ClsPersoonRecord *r = record(a);
    if (!db || !r)
        return;
    ClsPersoon p = db->geefPersoon(r->id);
    db->magPubliceren(p, true);
    if (p.record.id != 0)
        return;
    a.parser.weigerWegensPrivacy(a.sjabloon, a.context);
    a.resultaat.tekst = QStringLiteral("\n ");
}

qint32 metaPrivate(ClsTokenAanroep &a) {
    const QString keuze = tekstParameter(a.resultaat.parameters, 0);
    if (keuze == u"levend")
        kiesModus(a, 8, 24, 32);
    else if (keuze == u"priv")
        kiesModus(a, 1, 3, 4);
    else if (keuze == u"filter")
        weigerAlsAfgeschermd(a);
    else
        a.parser.meld(QStringLiteral("Geldige parameters: 'priv', 'levend' of 'filter'"), 1, a.sjabloon, a.context,
                      -1);
    a.resultaat.parameters.clear();
    return 0;
}

qint32 reden(ClsTokenAanroep &a) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || !a.persoon)
        return 0;
    // The guard puts the thread's mode back on every way out, a raised error included.
    const ClsTijdelijkePrivacyModus zonderFilter(0);
    ClsPersoon p = a.persoon->persoon;
    db->magPubliceren(p, false);
    a.resultaat.tekst = p.publicatieReden;
    return 0;
}

qint32 matchgetal(ClsTokenAanroep &a) {
    qint32 getal = 0;
    if (a.persoon && a.parser.myHeritageGetal(*a.persoon, a.tokenId, getal))
        a.resultaat.getal = getal;
    return 0;
}

qint32 matchtekst(ClsTokenAanroep &a) {
    if (a.persoon)
        a.resultaat.tekst = a.parser.myHeritageTekst(*a.persoon, a.tokenId);
    return 0;
}

// The dates and times of the last and the next request; 0 without a match record.
template <bool Volgende> qint32 matchmoment(ClsTokenAanroep &a) {
    ClsDatabase *db = actieveDatabase.load();
    const ClsPersoonRecord *r = record(a);
    if (!db || !r)
        return 0;
    const ClsMyHeritageMatchRecord m = db->geefMyHeritageMatch(r->id, 1);
    const bool met = m.persoonId != 0;
    a.resultaat.datum = met ? (Volgende ? m.volgendeDatum : m.laatsteDatum).waarde() : 0;
    a.resultaat.tijd = met ? (Volgende ? m.volgendeTijd : m.laatsteTijd).waarde() : 0;
    return 0;
}

qint32 verbonden(ClsTokenAanroep &a) {
    a.resultaat.getal = ClsWWWWrapper::isVerbonden();
    return 0;
}
} // namespace

void registreerPrivacyEnMatches(Tabel &t) {
    t[trefwoordId(u"_PRIVFILT")] = filterActief; // _PREFPRIVFILT too: one id, two names
    t[trefwoordId(u"_METAPRIVATE")] = metaPrivate;
    t[trefwoordId(u"_PRIVREAS")] = reden;
    for (qint32 id = trefwoordId(u"_MHSRCH"); id <= trefwoordId(u"_MHMINC"); ++id)
        if (id != 501 && id != 502) // no keywords
            t[size_t(id)] = matchgetal;
    t[trefwoordId(u"_MHRSLT")] = t[trefwoordId(u"_MHVLADTEXT")] = matchtekst;
    t[trefwoordId(u"_MHCALLDATE")] = t[trefwoordId(u"_MHCALLTIME")] = matchmoment<false>;
    t[trefwoordId(u"_MHNEXTDATE")] = t[trefwoordId(u"_MHNEXTTIME")] = matchmoment<true>;
    t[trefwoordId(u"_WWWCNCT")] = verbonden;
}
} // namespace nsSjabloonTrefwoordFamilies

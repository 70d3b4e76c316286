// The fact list's order over keys read once per fact.
#include "database/ClsFeitSleutelvolgorde.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"

#include <algorithm>

using namespace nsFeitsoort;

ClsFeitSleutelvolgorde::ClsFeitSleutelvolgorde(const ClsDatabase *db, const std::vector<ClsFeitRecord *> &alle)
    : m_db(db), m_volledig(db, true), m_vandaag(ClsDatum::vandaag().waarde()) {
    // Kinds whose names compare equal share a rank, as the full order finds no difference there.
    std::vector<std::pair<QString, qint32>> namen;
    for (const ClsFeitRecord *f : alle)
        if (f->soort != Categorie && !m_soortrang.count(f->soort)) {
            m_soortrang[f->soort] = 0;
            namen.emplace_back(nsFeitTeksten::soortAlsTekst(*f, db), f->soort);
        }
    const auto vergelijk = [](const QString &a, const QString &b) {
        return nsStringTool::vergelijk(a, b, nsStringTool::kNegeerHoofdletters);
    };
    std::sort(namen.begin(), namen.end(), [&](const auto &a, const auto &b) { return vergelijk(a.first, b.first) < 0; });
    quint32 rang = 0;
    for (size_t i = 0; i < namen.size(); ++i) {
        if (i > 0 && vergelijk(namen[i - 1].first, namen[i].first) != 0)
            ++rang;
        m_soortrang[namen[i].second] = rang;
    }
    for (const auto &[soort, r] : m_soortrang)
        if (soort >= 0 && soort < aantalSoorten)
            m_vasteSoortrang[size_t(soort)] = r;
    if (!db)
        return; // without a tree every text is empty
    for (const ClsFeitRecord *f : alle) {
        // A category's name is its stored text, without sort-as.
        if (f->soort == Categorie)
            m_teksten.voegToe(&db->categorieen, false, f->waarde);
        const Inhoud i = inhoud(*f);
        for (size_t k = 0; k < i.tabellen.size(); ++k)
            m_teksten.voegToe(i.tabellen[k], true, i.ids[k]);
        m_teksten.voegToe(&db->notities, true, f->notitie);
        m_teksten.voegToe(&db->bronnen, true, f->bron);
    }
    m_teksten.rangschik();
    for (qint32 soort = 0; soort < aantalSoorten; ++soort) {
        ClsFeitRecord f;
        f.soort = soort;
        const Inhoud i = inhoud(f);
        for (size_t k = 0; k < i.tabellen.size(); ++k)
            m_inhoudrangen[size_t(soort)][k] = m_teksten.rangenVan(i.tabellen[k], true);
    }
    m_categorierangen = m_teksten.rangenVan(&db->categorieen, false);
    m_notitierangen = m_teksten.rangenVan(&db->notities, true);
    m_bronrangen = m_teksten.rangenVan(&db->bronnen, true);
}

quint32 ClsFeitSleutelvolgorde::soortrang(qint32 soort) const {
    return soort >= 0 && soort < aantalSoorten ? m_vasteSoortrang[size_t(soort)] : m_soortrang.at(soort);
}

ClsFeitSleutelvolgorde::Inhoud ClsFeitSleutelvolgorde::inhoud(const ClsFeitRecord &f) const {
    Inhoud i;
    switch (f.soort) {
    case Adres:
        i.tabellen = {&m_db->straten, &m_db->plaatsen, &m_db->landen};
        i.ids = {f.waarde, f.plaats, f.land};
        break;
    case Beroep:
        i.tabellen[0] = &m_db->beroepen;
        i.ids[0] = f.beroep;
        break;
    case Religie:
        i.tabellen[0] = &m_db->religies;
        i.ids[0] = f.religie;
        break;
    default:
        if (f.soort >= Functie && f.soort <= Vermelding) {
            i.tabellen[0] = nsFeitTeksten::waardetabel(*m_db, f.soort);
            i.ids[0] = f.waarde;
        }
    }
    return i;
}

ClsFeitSleutelvolgorde::Feit ClsFeitSleutelvolgorde::sleutel(ClsFeitRecord *f) const {
    const bool categorie = f->soort == Categorie;
    Feit s{f,
           0,
           ClsDatum::vanWaarde(f->begindatum ? f->begindatum : f->einddatum),
           ClsDatum::vanWaarde(f->einddatum ? f->einddatum : m_vandaag),
           f->soort,
           {},
           f->recordnummer,
           categorie};
    if (!categorie)
        s.soortrang = soortrang(f->soort);
    if (!m_db)
        return s;
    if (categorie)
        s.soortrang = ClsTekstrangen::rang(m_categorierangen, f->waarde);
    if (f->soort >= 0 && f->soort < aantalSoorten) {
        const Inhoud i = inhoud(*f);
        for (size_t k = 0; k < i.ids.size(); ++k)
            s.teksten[k] = ClsTekstrangen::rang(m_inhoudrangen[size_t(f->soort)][k], i.ids[k]);
    }
    s.teksten[3] = ClsTekstrangen::rang(m_notitierangen, f->notitie);
    s.teksten[4] = ClsTekstrangen::rang(m_bronrangen, f->bron);
    return s;
}

bool ClsFeitSleutelvolgorde::operator()(const Feit &a, const Feit &b) const {
    if (a.categorie != b.categorie)
        return !a.categorie;
    if (a.soortrang != b.soortrang)
        return a.soortrang < b.soortrang;
    if (const qint16 c = a.eerste.vergelijk(b.eerste))
        return c < 0;
    if (const qint16 c = a.tweede.vergelijk(b.tweede))
        return c < 0;
    if (a.soort != b.soort)
        return m_volledig(*a.feit, *b.feit);
    if (a.teksten != b.teksten)
        return a.teksten < b.teksten;
    return a.recordnummer < b.recordnummer;
}

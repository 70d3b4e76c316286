// Links of a person and the generation counts of ancestors and descendants over the link index.
#include "database/ClsDatabase.h"

#include "foundation/ClsVertaaltabel.h"

#include <algorithm>
#include <map>

namespace {
constexpr qint16 rolOuder = 2; // the other person is a parent
constexpr qint16 rolKind = 3;  // the other person is a child

using Koppelingen = std::span<const ClsKoppelingRecord>;

Koppelingen::iterator eersteVan(Koppelingen index, quint32 id) {
    return std::lower_bound(index.begin(), index.end(), id,
                            [](const ClsKoppelingRecord &k, quint32 waarde) { return k.persoon < waarde; });
}

// The depth of the deepest line along the role, at most the limit. Every path counts, so a
// person in a pedigree loop reaches the limit; the depth reached per (person, remaining limit) is
// remembered for the one walk, which keeps long limits quick without changing a count.
class Generatieteller {
public:
    Generatieteller(Koppelingen index, qint16 rol) : m_index(index), m_rol(rol) {}

    qint32 diepte(quint32 id, qint32 limiet) {
        if (limiet <= 0)
            return 0;
        const auto sleutel = std::pair(id, limiet);
        if (const auto gevonden = m_bekend.find(sleutel); gevonden != m_bekend.end())
            return gevonden->second;
        qint32 diepste = 0;
        for (auto k = eersteVan(m_index, id); k != m_index.end() && k->persoon == id; ++k)
            if (k->KoppelingRol == m_rol)
                diepste = std::max(diepste, 1 + diepte(k->anderePersoon, limiet - 1));
        m_bekend.emplace(sleutel, diepste);
        return diepste;
    }

private:
    Koppelingen m_index;
    qint16 m_rol;
    std::map<std::pair<quint32, qint32>, qint32> m_bekend;
};

void telGeneraties(const ClsKoppelingIndexbestand &koppelingen, quint32 id, qint32 limiet, qint32 &teller,
                   qint16 rol) {
    teller += koppelingen.leesRecords([&](Koppelingen index) {
        Generatieteller telling(index, rol);
        return telling.diepte(id, limiet);
    });
}

// A count as a part of the column text: the number, or limit - 1 and "+" for a count that reached it.
QString deel(qint32 aantal, qint32 limiet) {
    return aantal < limiet ? QString::number(aantal) : QString::number(limiet - 1) + u'+';
}

QString punten(qsizetype lengte) {
    return QString(lengte <= 1 ? 3 : std::max<qsizetype>(0, 4 - lengte), u'.');
}
} // namespace

bool ClsDatabase::heeftKoppelingen(const ClsPersoonRecord &r) const {
    return koppelingen.leesRecords([&](Koppelingen index) {
        const auto k = eersteVan(index, r.id);
        return k != index.end() && k->persoon == r.id;
    });
}

void ClsDatabase::telGeneratiesVoorgeslacht(quint32 id, qint32 limiet, qint32 &teller) const {
    telGeneraties(koppelingen, id, limiet, teller, rolOuder);
}

void ClsDatabase::telGeneratiesNageslacht(quint32 id, qint32 limiet, qint32 &teller) const {
    telGeneraties(koppelingen, id, limiet, teller, rolKind);
}

QString ClsDatabase::generatiesAlsTekst(const ClsPersoon &p, bool alles) const {
    if (!heeftKoppelingen(p.record))
        return ClsVertaaltabel::vertaal(QStringLiteral("GR"), true);
    const qint32 limiet = alles ? 9999 : 4;
    qint32 voor = 0, na = 0;
    telGeneratiesVoorgeslacht(p.recordId(), limiet, voor);
    telGeneratiesNageslacht(p.recordId(), limiet, na);
    const QString voorgeslacht = deel(voor, limiet), nageslacht = deel(na, limiet);
    // Dots fill each part to four characters: the ancestor part on the right, the other on the left.
    return voorgeslacht + punten(voorgeslacht.size()) + u'.' + punten(nageslacht.size()) + nageslacht;
}

// Links of a person and the generation counts of ancestors and descendants over the link index.
#include "database/ClsDatabase.h"

#include "foundation/ClsVertaaltabel.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {
constexpr qint16 rolOuder = 2; // the other person is a parent
constexpr qint16 rolKind = 3;  // the other person is a child

using Koppelingen = std::span<const ClsKoppelingRecord>;

Koppelingen::iterator eersteVan(Koppelingen index, quint32 id) {
    return std::lower_bound(index.begin(), index.end(), id,
                            [](const ClsKoppelingRecord &k, quint32 waarde) { return k.persoon < waarde; });
}

// The depth of the deepest line along the role, at most the limit. Every path counts, so a person in
// a pedigree loop reaches the limit.
class Generatieteller {
public:
    Generatieteller(Koppelingen index, qint16 rol) : m_index(index), m_rol(rol) {}

    qint32 diepte(quint32 id, qint32 limiet) {
        if (limiet <= 0)
            return 0;
        if (limiet <= kortLimiet)
            return kort(id, limiet);
        return qint32(std::min<qint64>(limiet, langsteLijn(id)));
    }

private:
    // Walks up to this limit (the list column, the comparator) follow every path, which stays small.
    static constexpr qint32 kortLimiet = 4;
    static constexpr qint64 oneindig = std::numeric_limits<qint64>::max();
    static constexpr qint64 onderweg = -1;

    qint32 kort(quint32 id, qint32 limiet) {
        qint32 diepste = 0;
        if (limiet > 0)
            for (auto k = eersteVan(m_index, id); k != m_index.end() && k->persoon == id; ++k)
                if (k->KoppelingRol == m_rol)
                    diepste = std::max(diepste, 1 + kort(k->anderePersoon, limiet - 1));
        return diepste;
    }

    // The longest line from the person, endless when it reaches a loop (a person in a loop can go
    // round it until any limit is reached, and so can every person above it). Each person's answer
    // is found once, so many loops stay quick; the walk keeps its own stack instead of recursing.
    qint64 langsteLijn(quint32 start) {
        struct Stap {
            quint32 id;
            Koppelingen::iterator k;
            qint64 langste;
        };
        // Per person seen: its longest line once known, `onderweg` while it is on the stack.
        std::unordered_map<quint32, qint64> lijn;
        std::vector<Stap> stapel{{start, eersteVan(m_index, start), 0}};
        lijn.emplace(start, onderweg);
        for (;;) {
            Stap &stap = stapel.back();
            bool dieper = false;
            while (!dieper && stap.k != m_index.end() && stap.k->persoon == stap.id) {
                const ClsKoppelingRecord &k = *stap.k++;
                if (k.KoppelingRol != m_rol)
                    continue;
                const quint32 ander = k.anderePersoon;
                const auto [plaats, nieuw] = lijn.try_emplace(ander, onderweg);
                if (nieuw) {
                    dieper = true;
                    stapel.push_back({ander, eersteVan(m_index, ander), 0}); // `stap` is no longer valid
                } else if (plaats->second == onderweg || plaats->second == oneindig) {
                    stap.langste = oneindig;
                } else {
                    stap.langste = std::max(stap.langste, plaats->second + 1);
                }
            }
            if (dieper)
                continue;
            const Stap af = stapel.back();
            stapel.pop_back();
            lijn[af.id] = af.langste;
            if (stapel.empty())
                return af.langste;
            qint64 &boven = stapel.back().langste;
            boven = std::max(boven, af.langste == oneindig ? oneindig : af.langste + 1);
        }
    }

    Koppelingen m_index;
    qint16 m_rol;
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

// Sort keys of the program's text comparison, and sorting a list of texts by them.
#include "foundation/nsStringTool.h"

#include "platform/nsCollatie.h"

#include <algorithm>
#include <numeric>
#include <vector>

void nsStringTool::sorteersleutel(QStringView tekst, quint32 opties, QByteArray &uit) {
    const bool negeerHoofdletters = (opties & kNegeerHoofdletters) != 0;
    if (natuurlijkSorteren.load(std::memory_order_relaxed))
        nsCollatie::sleutelLinguistisch(tekst, negeerHoofdletters, uit);
    else
        nsCollatie::sleutel8Bit(tekst, negeerHoofdletters, uit);
}

QByteArray nsStringTool::sorteersleutel(QStringView tekst, quint32 opties) {
    QByteArray sleutel;
    sorteersleutel(tekst, opties, sleutel);
    return sleutel;
}

void nsStringTool::sorteerTeksten(QStringList &teksten, quint32 opties) {
    // All keys in one block: text k's key runs from begin[k] to begin[k + 1].
    QByteArray sleutels;
    std::vector<qsizetype> begin;
    begin.reserve(size_t(teksten.size()) + 1);
    for (const QString &tekst : std::as_const(teksten)) {
        begin.push_back(sleutels.size());
        sorteersleutel(tekst, opties, sleutels);
    }
    begin.push_back(sleutels.size());
    std::vector<qsizetype> volgorde(size_t(teksten.size()));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    const char *b = sleutels.constData();
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](qsizetype x, qsizetype y) {
        return nsCollatie::vergelijkSleutels(b + begin[size_t(x)], begin[size_t(x) + 1] - begin[size_t(x)],
                                             b + begin[size_t(y)], begin[size_t(y) + 1] - begin[size_t(y)]) < 0;
    });
    QStringList gesorteerd;
    gesorteerd.reserve(teksten.size());
    for (qsizetype k : volgorde)
        gesorteerd.append(std::move(teksten[k]));
    teksten = std::move(gesorteerd);
}

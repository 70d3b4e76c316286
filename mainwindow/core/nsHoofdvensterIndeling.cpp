// The family panels' minimum heights and the capping of the fact rows.
#include "mainwindow/core/nsHoofdvensterIndeling.h"

#include <algorithm>

namespace nsHoofdvensterIndeling {

Gezinspanelen pasGezinspanelenAan(const Gezinspanelen &panelen, qint32 ruimte) {
    Gezinspanelen uit = panelen;
    uit.statusbalk.fill(true);
    // With equal top positions max_element picks the first, so the upper one in the array order
    // counts as the lowest panel.
    const auto laagste = size_t(std::max_element(uit.boven.begin(), uit.boven.end()) - uit.boven.begin());
    qint32 anderen = 0;
    for (size_t i = 0; i < 4; ++i)
        if (i != laagste)
            anderen += uit.hoogte[i];
    // This can fall below 32 or even below zero when the others fill the room; the minimum checks
    // that follow catch it.
    uit.hoogte[laagste] = ruimte - anderen;
    uit.statusbalk[laagste] = false;

    // The sums use the heights as read above, not those corrected on the way.
    const auto gelezen = uit.hoogte;
    enum { Partners, Kinderen, Ouders, Gezin };
    constexpr qint32 minimum = 32;
    // With 20 for Partners and 100 for Kinderen the result is 32 and 88, so the two together still
    // take 120. A later check may overwrite the height given to the neighbour here.
    if (gelezen[Partners] < minimum) {
        uit.hoogte[Partners] = minimum;
        uit.hoogte[Kinderen] = gelezen[Kinderen] + gelezen[Partners] - minimum;
    }
    if (gelezen[Kinderen] < minimum) {
        uit.hoogte[Kinderen] = minimum;
        uit.hoogte[Ouders] = gelezen[Ouders] + gelezen[Kinderen] - minimum;
    }
    if (gelezen[Ouders] < minimum) {
        uit.hoogte[Ouders] = minimum;
        uit.hoogte[Gezin] = gelezen[Gezin] + gelezen[Ouders] - minimum;
    }
    // The last panel has none below it, so Kinderen gives the difference: 10 for Gezin and 100 for
    // Kinderen become 32 and 78.
    if (gelezen[Gezin] < minimum) {
        uit.hoogte[Gezin] = minimum;
        uit.hoogte[Kinderen] = gelezen[Gezin] + gelezen[Kinderen] - minimum;
    }
    return uit;
}

std::vector<qint32> kapFeitRijhoogtes(const std::vector<qint32> &hoogtes, qint32 ruimte,
                                      qint32 standaardhoogte) {
    auto som = [](const std::vector<qint32> &rijen, quint32 maximum) {
        quint32 totaal = 0;
        for (const qint32 h : rijen)
            totaal += std::min(quint32(h), maximum);
        return totaal;
    };
    const quint32 beschikbaar = quint32(ruimte);
    // The highest unsigned number as maximum leaves each height uncapped, so this tests the real
    // sum. A negative room turns into a huge unsigned one and therefore normally returns the
    // heights unchanged.
    if (som(hoogtes, 0xFFFFFFFFu) <= beschikbaar || beschikbaar <= 99)
        return hoogtes;
    // The cap is tried at the room first, then lower by one default row at a time.
    const quint32 stap = standaardhoogte > 0 ? quint32(standaardhoogte) : 1u;
    // Remembers the last maximum that was really tried, since the loop variable itself drops below
    // 100 when no maximum makes the rows fit.
    quint32 toegepast = beschikbaar;
    // Rows of 50, 300 and 200 in a room of 400 with steps of 50 first fit at 150, as 50, 150 and
    // 150. The jump to 0 ends the loop where a plain subtraction would wrap around to a huge
    // number.
    for (quint32 maximum = beschikbaar; maximum >= 100; maximum = maximum > stap ? maximum - stap : 0) {
        toegepast = maximum;
        if (som(hoogtes, maximum) <= beschikbaar)
            break;
    }
    const quint32 maximum = toegepast;
    std::vector<qint32> uit;
    uit.reserve(hoogtes.size());
    for (const qint32 h : hoogtes)
        uit.push_back(qint32(std::min(quint32(h), maximum)));
    return uit;
}

} // namespace nsHoofdvensterIndeling

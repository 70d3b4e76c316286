// How the main window shows a person's online results: the result button's look and the tree of
// counters and value-adds of the tab "Online informatie".
#pragma once

#include "storage/ClsMyHeritageMatchRecord.h"
#include "storage/ClsMyHeritageValueAddRecord.h"

#include <QString>
#include <vector>

// The result button of the current person.
struct ClsResultaatknopStijl {
    bool zichtbaar = false;
    bool knippert = false; // the blink timer runs
    QString tekst;
    quint32 kleur = 0; // RGB
    quint32 letterkleur = 0;
    bool vet = false, onderstreept = false, handcursor = false;
    qint32 tag = 0; // the total number of matches
};

struct ClsResultaatknoop {
    QString tekst;
    std::vector<ClsResultaatknoop> kinderen;
};

namespace nsOnlineTab {
inline constexpr quint32 groen = 0x00CF00, lichtgroen = 0xC0DCC0, grijs = 0x999999, zwart = 0x000000;

// positie: the person's 1-based place in the queue, 0 when not queued.
ClsResultaatknopStijl knopStijl(qint32 positie, qint32 matchtoestand, const ClsMyHeritageMatchRecord &match);
// The tree below "Matches (minimal confidence: …)"; no children when the total is 0. Texts pass
// through the translation table.
ClsResultaatknoop resultaatboom(const ClsMyHeritageMatchRecord &match,
                                const std::vector<ClsMyHeritageValueAddRecord> &recordValueAdds,
                                const std::vector<ClsMyHeritageValueAddRecord> &smartValueAdds);
} // namespace nsOnlineTab

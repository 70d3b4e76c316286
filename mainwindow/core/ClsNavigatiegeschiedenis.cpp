// The main window's navigation histories.
#include "mainwindow/core/ClsNavigatiegeschiedenis.h"

#include <algorithm>

void ClsNavigatiegeschiedenis::onthoudVertrek(quint32 huidige, quint32 nieuwe, qint32 geschiedenisVlag) {
    if (geschiedenisVlag != 1 || huidige == 0 || huidige == nieuwe)
        return;
    // A new departure starts a new branch, so the persons ahead on the old one can no longer be
    // reached by going forward.
    vooruitGeschiedenis.clear();
    terugGeschiedenis.push_back(huidige);
}

void ClsNavigatiegeschiedenis::verwijder(quint32 persoon) {
    // std::remove only shifts the kept entries to the front; erase then cuts off the tail, so
    // repeated visits to the person go too.
    for (auto *lijst : {&terugGeschiedenis, &vooruitGeschiedenis})
        lijst->erase(std::remove(lijst->begin(), lijst->end(), persoon), lijst->end());
}

void ClsNavigatiegeschiedenis::volg(const std::vector<std::pair<quint32, quint32>> &verplaatsingen) {
    for (auto *lijst : {&terugGeschiedenis, &vooruitGeschiedenis})
        for (quint32 &persoon : *lijst)
            for (const auto &[oud, nieuw] : verplaatsingen)
                if (persoon == oud) {
                    persoon = nieuw;
                    // One entry follows one pair at most. With (3, 4) and (4, 5), a 3 must end as
                    // 4; without the break the second pair would turn it into 5.
                    break;
                }
}

void ClsNavigatiegeschiedenis::leeg() {
    terugGeschiedenis.clear();
    vooruitGeschiedenis.clear();
}

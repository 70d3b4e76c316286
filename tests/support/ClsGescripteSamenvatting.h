// A recording stand-in for the person summary under the mouse: what was shown where, and whether the
// popup is up.
#pragma once

#include "genealogy/ui/ISamenvattingBijMuis.h"

#include <QPoint>
#include <QString>
#include <vector>

class ClsGescripteSamenvatting : public ISamenvattingBijMuis {
public:
    bool zichtbaar = false;
    bool vast = false; // the popup's last showing may not be replaced
    std::vector<quint32> getoond, apart;
    std::vector<QPoint> plekken;
    struct Vergelijking {
        quint32 persoon;
        QPoint plek;
        QString titel;
    };
    std::vector<Vergelijking> vergelijkingen;

    bool isZichtbaar() const override { return zichtbaar; }
    bool isVastGetoond() const override { return vast; }
    void toon(quint32 persoon, const QPoint &plek) override {
        getoond.push_back(persoon);
        plekken.push_back(plek);
        zichtbaar = true;
    }
    void toonApart(quint32 persoon, const QPoint &, QWidget *) override { apart.push_back(persoon); }
    void verberg() override { zichtbaar = false; }
    QWidget *toonVergelijking(quint32 persoon, const QPoint &plek, QWidget *, const QString &titel) override {
        vergelijkingen.push_back({persoon, plek, titel});
        return nullptr;
    }
};

// One person list of the relationship window: a person list frame without its bars.
#pragma once

#include "genealogy/kinship/ui/IVerwantschapPersonenlijst.h"
#include "windows/ui/TCmpIngebedePersonenlijst.h"

// The frame is the list itself and is freed with the window's panel that holds it.
class ClsVerwantschapPersonenlijst : public TCmpIngebedePersonenlijst, public IVerwantschapPersonenlijst {
    Q_OBJECT
public:
    explicit ClsVerwantschapPersonenlijst(QWidget *ouder);

    QWidget *widget() override { return this; }
    quint32 gekozenPersoon() const override;
    void kiesPersoon(quint32 persoon) override;
    void verbergBalken() override;
    bool isOverRaster(const QPoint &scherm) const override { return ligtOverRaster(scherm); }
    void idleRoutine() override { IdleHandler(); }

protected:
    void selectieGewijzigd() override;

private:
    // Set while kiesPersoon refills: its passing selections are reported once, at the end.
    bool m_stil = false;
};

// The main window's "Debugvenster...": the one template debugger, which follows the current person.
#include "mainwindow/TFrmPersoon.h"

#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "reports/ui/TFrmSjabloonDebugger.h"

#include <QAction>
#include <QMenu>

namespace {
// The debugger window that runs its templates for the main window's current person.
class ClsHoofdvensterDebugger : public TFrmSjabloonDebugger {
public:
    using TFrmSjabloonDebugger::TFrmSjabloonDebugger;
    bool volgHuidigePersoon(bool) override {
        if (huidigPersoonModel)
            wisselHuidigePersoon(huidigPersoonModel->persoon);
        return true;
    }
};
} // namespace

void TFrmPersoon::bouwDebugvenster() {
    QAction *a = actie("MitDebugvenster", QStringLiteral("Debugvenster..."), &TFrmPersoon::MitDebugvensterClick);
    addAction(a);
    if (auto *m = findChild<QMenu *>(QStringLiteral("MenuVenster")))
        m->addAction(a);
}

void TFrmPersoon::MitDebugvensterClick() {
    constexpr qint32 soort = qint32(eVenstersoort::SjabloonDebugger);
    auto *venster = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(soort));
    if (!venster) {
        venster = new ClsHoofdvensterDebugger(this, huidigPersoonModel ? huidigPersoonModel->persoon : ClsPersoon());
        venster->setWindowFlag(Qt::Window);
        nsKwendel::openVensters.registreer(soort, venster);
    }
    venster->show();
}

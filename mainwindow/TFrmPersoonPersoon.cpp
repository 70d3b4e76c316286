// The current person of the main window: moving to a person, refreshing it, storing a field.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/core/nsVeldsoort.h"

#include "database/ClsDatabase.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsEigenschappen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QVariant>

namespace {
// The value of a field-tag control as its kind letter says to read it.
ClsVeldwaarde leesWaarde(const QObject *besturing) {
    // The kind decides which member is filled: text kinds set tekst, while list positions, check
    // states and menu tags go into getal. Values are read as Qt properties by name, so no cast to
    // a widget class is needed.
    ClsVeldwaarde w;
    w.soort = nsVeldsoort::van(besturing);
    w.naam = besturing->objectName();
    using namespace nsVeldsoort;
    if (w.soort == Memo)
        w.tekst = besturing->property("plainText").toString();
    else if (w.soort == Edit || w.soort == Label)
        w.tekst = besturing->property("text").toString();
    else if (w.soort == ComboBox || w.soort == AdvComboBox)
        w.getal = besturing->property("currentIndex").toInt();
    else if (w.soort == CheckBox || w.soort == RadioButton || w.soort == OfficeCheckBox)
        w.getal = besturing->property("checked").toBool() ? 1 : 0;
    else if (w.soort == MenuItem)
        w.getal = besturing->property(nsVeldsoort::tag).toInt();
    return w;
}
} // namespace

// Replaces the model, where ververs reloads the existing one. The focused field is stored first,
// while the person it was typed for is still the current one.
void TFrmPersoon::gaNaarPersoon(quint32 persoonId, qint32 geschiedenisVlag, bool selecteer) {
    // The relatives and group-member threads stop here once their layers run them.
    bewaarVeld(focusWidget());
    if (huidigPersoonModel) {
        // Must come before the delete, since it reads the id of the person being left from the old
        // model.
        geschiedenis.onthoudVertrek(huidigPersoonModel->persoonId, persoonId, geschiedenisVlag);
        delete huidigPersoonModel;
        huidigPersoonModel = nullptr;
    }
    huidigPersoonModel = new ClsPersoonHoofdvenster(persoonId, true);
    if (m_weergave) {
        m_weergave->bouwVensterOp(true, 1, selecteer);
        m_weergave->kiesFeitenrij(1);
        m_weergave->VeldEnter(focusWidget());
    }
    vernieuwPersonenlijsten(selecteer);
}

void TFrmPersoon::ververs(bool herberekenVerwanten, qint32 wachtrijCode, bool zoekInLijst) {
    bewaarVeld(focusWidget());
    // Handled before the early return, so the action also follows the settings when there is no
    // current person. It is enabled by a filled media folder setting or by an open tree with at
    // least one media item.
    if (QAction *media = findChild<QAction *>(QStringLiteral("ActVensterMateriaal")))
        media->setEnabled(!nsEigenschappen::materiaalmap.isEmpty() ||
                          (m_stamboom && m_stamboom->isOpen && m_stamboom->materiaallijst.aantal() > 0));
    if (!huidigPersoonModel)
        return;
    huidigPersoonModel->laad(herberekenVerwanten);
    if (m_weergave)
        m_weergave->bouwVensterOp(herberekenVerwanten, wachtrijCode, zoekInLijst);
    vernieuwPersonenlijsten(zoekInLijst);
}

// Returns true only when a value was really stored. A null control, as focusWidget() gives without
// focus, is accepted and yields false.
bool TFrmPersoon::bewaarVeld(QObject *besturing, bool *datumVlag, bool *lijstVlag) {
    if (!besturing || !heeftBesturing(besturing) || !m_veldModel)
        return false;
    const ClsVeldwaarde waarde = leesWaarde(besturing);
    if (!nsVeldOpslag::bewaar(onthoudenVeld, &waarde, *m_veldModel, datumVlag, lijstVlag))
        return false;
    // Only text fields refresh the maintenance windows; the person-list window below is refreshed
    // for each kind of field stored.
    if (nsVeldsoort::isTekstveld(besturing) && FrmVensters)
        FrmVensters->vernieuwOnderhoudsvensters(eVenstersoort::Onderhoud);
    nsKwendel::openVensters.ververs(qint32(eVenstersoort::Personenlijst));
    return true;
}

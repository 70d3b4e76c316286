// The main window's answers about the current person's media, for the media window and its lists.
#include "mainwindow/TFrmPersoon.h"

#include "genealogy/ClsPersoonHoofdvenster.h"

#include <QTabWidget>

// Reads the media count and the selected media id from the current person model, both 0 without
// one, and moves the window to a person with one given media item selected.
qint32 TFrmPersoon::aantalMateriaal() const {
    return huidigPersoonModel ? qint32(huidigPersoonModel->materiaal.size()) : 0;
}

quint32 TFrmPersoon::huidigMateriaal() const {
    return huidigPersoonModel ? huidigPersoonModel->geselecteerdMateriaalId() : 0;
}

void TFrmPersoon::toonPersoonMetMateriaal(quint32 persoonId, quint32 materiaalId) {
    gaNaarPersoon(persoonId, 1, true);
    PageMain->setCurrentIndex(0);
    if (!huidigPersoonModel)
        return;
    const auto &rijen = huidigPersoonModel->materiaal;
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (rijen[i].id == materiaalId) {
            // The selection is made by row, so the id is looked up first; ververs must follow to
            // show the new selection.
            huidigPersoonModel->selecteerMateriaal(qint32(i));
            ververs(false, 1, true);
            return;
        }
}

// The main window's field store into the current-person model.
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "genealogy/ClsPersoonHoofdvenster.h"

void ClsHuidigePersoonVeldModel::zetVeldwaarde(const QString &tag, const QString &tekst) {
    if (huidigPersoonModel)
        huidigPersoonModel->zetVeldwaarde(tag, tekst);
}

void ClsHuidigePersoonVeldModel::zetKeuzewaarde(const QString &tag, qint32 waarde) {
    if (huidigPersoonModel)
        huidigPersoonModel->zetKeuzewaarde(tag, waarde);
}

// Every state other than 0 reaches the model as 1, so 2 and 1 are stored alike. The test on the
// model comes first: without one, && stops there and the answer is false.
bool ClsHuidigePersoonVeldModel::zetEigenschap(const QString &tag, qint32 staat) {
    return huidigPersoonModel && huidigPersoonModel->zetEigenschap(tag, quint8(staat != 0));
}

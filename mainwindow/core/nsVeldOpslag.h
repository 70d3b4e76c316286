// Storing the value of one field-tag control of the main window into the current person: the
// comparison with the value remembered when the control was entered, and what is handed over.
#pragma once

#include <QString>

// The remembered field: written when a control is entered, compared when it is left.
struct ClsOnthoudenVeld {
    QString naam;
    QString tekst;
    qint32 getal = 0;
    bool nietsTeBewaren = true; // cleared by entering a control, set after every comparison
    bool tekstveldBetreden = false; // set by entering a text field, cleared by its key and mouse releases
};

// A control's current value as the window reads it.
struct ClsVeldwaarde {
    QChar soort;   // nsVeldsoort
    QString naam;  // the field tag
    QString tekst; // text fields and labels
    qint32 getal = 0; // item index, ticked state 0/1, or a menu item's Tag
};

// Where the value goes: the setters of the current-person model.
class IVeldModel {
public:
    virtual ~IVeldModel() = default;
    virtual void zetVeldwaarde(const QString &tag, const QString &tekst) = 0;
    virtual void zetKeuzewaarde(const QString &tag, qint32 waarde) = 0;
    virtual bool zetEigenschap(const QString &tag, qint32 staat) = 0;
};

namespace nsVeldOpslag {
// False at once without a value, with the nothing-to-store flag on, in read-only mode or without an
// open tree. A text field holding "crash please" (any case, trimmed) raises EKwendelFout before
// anything is stored. A value equal to the remembered one, or a control of another kind, stores
// nothing. Otherwise it goes to the model and the flags asked for (date or relation form changed,
// a field of the lists changed) are set by the tag. After every comparison nothing is left to store.
bool bewaar(ClsOnthoudenVeld &onthouden, const ClsVeldwaarde *waarde, IVeldModel &model, bool *datumVlag = nullptr,
            bool *lijstVlag = nullptr);
} // namespace nsVeldOpslag

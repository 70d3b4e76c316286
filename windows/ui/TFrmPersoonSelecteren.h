// The choose-a-person dialog: one radio button per entry, "OK" to take the checked one. The
// linking code asks through it which partner of a parent is a child's second parent.
#pragma once

#include "foundation/IKeuzeDialoog.h"
#include "foundation/ui/ClsVensterbasis.h"

#include <QStringList>
#include <vector>

class QGroupBox;
class QRadioButton;
class QScrollArea;

class TFrmPersoonSelecteren : public ClsVensterbasis {
    Q_OBJECT

public:
    // The entries in the caller's order, one button each; none checked. The client height follows
    // the entries, at most the height of the main window's client area (`hoofdvenster`; no limit
    // without one).
    TFrmPersoonSelecteren(QWidget *eigenaar, const QStringList &entries, const QWidget *hoofdvenster = nullptr);

    // The index of the last checked button, or -1 when none is.
    qint32 gekozen() const;

    QStringList omschrijvingen;
    std::vector<QRadioButton *> keuzeknoppen; // owned by the dialog as its children
    QScrollArea *ScrollBox1;
    QGroupBox *GroupBox1;
    QWidget *PanelBottom;
    QPushButton *OkKnop;
};

// IKeuzeDialoog on this dialog: a dialog of its own for every question, owned by the window that
// is active then; the chosen index after "OK", -1 for none checked or the close box.
class ClsPersoonKeuzeDialoog : public IKeuzeDialoog {
public:
    qint32 kies(const QString &titel, const QStringList &beschrijvingen) override;
};

// The date picker of the notes window's date stamp: a month calendar and a date field that follow
// each other.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

#include <QDateTime>

class QCalendarWidget;
class QDateEdit;

class TDlgDatumKiezer : public ClsVensterbasis {
    Q_OBJECT

public:
    // The chosen date is written to *datum whenever the dialog closes; the caller reads it only for
    // the result OK (1).
    TDlgDatumKiezer(QWidget *eigenaar, QDateTime *datum);

    QCalendarWidget *Calender;
    QDateEdit *DateTimePicker;

    // Closes with OK unless the point (in the calendar's coordinates) lies in the calendar's top band
    // with the month title and buttons.
    void sluitBijKeuze(const QPoint &inKalender);

protected:
    void FormClose(eSluitActie &actie) override;
    void keyPressEvent(QKeyEvent *gebeurtenis) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void DateTimePickerChange();
    void CalenderClick();

    QDateTime *m_datum;
    // Set while one control is being set from the other (shared by every instance).
    static inline bool synchroniseren = false;
};

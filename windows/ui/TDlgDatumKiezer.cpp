// The date picker.
#include "windows/ui/TDlgDatumKiezer.h"

#include <QCalendarWidget>
#include <QCursor>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Lets the user pick a date in a month calendar or a date field, each of which updates the other
// through a change handler. A double click on the calendar or the Enter key goes to sluitBijKeuze,
// which closes with OK unless the point lies in the band measured here. FormClose then writes the
// calendar's date through the caller's pointer.
constexpr int titelband = 40; // the calendar's band with the month title and month buttons
}

TDlgDatumKiezer::TDlgDatumKiezer(QWidget *eigenaar, QDateTime *datum) : ClsVensterbasis(eigenaar), m_datum(datum) {
    setObjectName(QStringLiteral("DlgDatumKiezer"));
    setRandstijl(eRandstijl::Enkel);
    setWindowTitle(QStringLiteral("Kalender"));
    setClientGrootte(191 * 2, 159 * 2);

    Calender = new QCalendarWidget(this);
    Calender->setObjectName(QStringLiteral("Calender"));
    Calender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Calender->setGeometry(0, 0, 382, 280);
    DateTimePicker = new QDateEdit(this);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    DateTimePicker->setGeometry(0, 288, 382, 26);

    synchroniseren = true;
    const QDate vandaag = QDate::currentDate();
    Calender->setSelectedDate(vandaag);
    DateTimePicker->setDate(vandaag);
    synchroniseren = false;

    connect(DateTimePicker, &QDateEdit::dateChanged, this, &TDlgDatumKiezer::DateTimePickerChange);
    connect(Calender, &QCalendarWidget::selectionChanged, this, &TDlgDatumKiezer::CalenderClick);
    // The calendar's days are drawn by an inner view; its double clicks reach us through the filter.
    for (QWidget *kind : Calender->findChildren<QWidget *>())
        kind->installEventFilter(this);
    opbouwGereed();
}

void TDlgDatumKiezer::DateTimePickerChange() {
    if (synchroniseren)
        return;
    // Setting the calendar emits selectionChanged, which runs CalenderClick at once. The flag
    // makes that call return, so the change does not bounce back to the date field.
    synchroniseren = true;
    Calender->setSelectedDate(DateTimePicker->date());
    synchroniseren = false;
}

void TDlgDatumKiezer::CalenderClick() {
    if (synchroniseren)
        return;
    synchroniseren = true;
    DateTimePicker->setDate(Calender->selectedDate());
    synchroniseren = false;
}

void TDlgDatumKiezer::sluitBijKeuze(const QPoint &inKalender) {
    // The rect test comes with the height test so that only points inside the calendar are held
    // back. There y = 39 does nothing and y = 40 closes; a point above or beside the calendar
    // closes too.
    if (Calender->rect().contains(inKalender) && inKalender.y() < titelband)
        return;
    setModalResult(nsModaal::OK);
    // Shown non-modally there is no modal loop for the result to end, so the window is closed
    // here.
    if (!isModaal())
        close();
}

void TDlgDatumKiezer::keyPressEvent(QKeyEvent *gebeurtenis) {
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        // Enter carries no position, so the mouse pointer's is used: with the pointer over the
        // title band the key does nothing.
        sluitBijKeuze(Calender->mapFromGlobal(QCursor::pos()));
        return;
    }
    ClsVensterbasis::keyPressEvent(gebeurtenis);
}

bool TDlgDatumKiezer::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (gebeurtenis->type() == QEvent::MouseButtonDblClick) {
        auto *muis = static_cast<QMouseEvent *>(gebeurtenis);
        auto *widget = static_cast<QWidget *>(object);
        // The click's position is relative to the inner widget, while sluitBijKeuze expects
        // calendar coordinates. mapTo needs an ancestor as its target, which holds because the
        // constructor puts this filter on the calendar's own descendants.
        sluitBijKeuze(widget->mapTo(Calender, muis->position().toPoint()));
    } else if (gebeurtenis->type() == QEvent::KeyPress) {
        auto *toets = static_cast<QKeyEvent *>(gebeurtenis);
        if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) {
            sluitBijKeuze(Calender->mapFromGlobal(QCursor::pos()));
            // Consumes the key, so neither the calendar's view nor keyPressEvent handles the same
            // Enter again.
            return true;
        }
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

void TDlgDatumKiezer::FormClose(eSluitActie &actie) {
    // The pointer may be null. The time part is the moment of closing, as the controls offer only
    // a date.
    if (m_datum)
        *m_datum = QDateTime(Calender->selectedDate(), QTime::currentTime());
    actie = eSluitActie::Verberg;
}

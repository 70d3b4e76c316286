// The date picker: closing by a chosen day or Enter, not by the month title; the two controls follow each other.
#include "windows/ui/TDlgDatumKiezer.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QCursor>
#include <QDateEdit>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

// The modal tests queue their actions with a zero timer, so these run while ShowModal waits, and
// then look at the modal result. The chosen date is written through the pointer given to the
// constructor, which may be null. A double click is simulated by calling sluitBijKeuze with a
// position in the calendar: height 10 lies in the month title and leaves the dialog open, height
// 150 lies on the days and closes it.
TEST(DatumKiezer, DubbelklikOpEenDagSluitMetOkDeTitelNiet) {
    QDateTime gekozen;
    TDlgDatumKiezer dialoog(nullptr, &gekozen);
    QTimer::singleShot(0, [&] {
        dialoog.Calender->setSelectedDate(QDate(2024, 3, 15));
        dialoog.sluitBijKeuze(QPoint(50, 10)); // the month title band
        EXPECT_TRUE(dialoog.isVisible());
        dialoog.sluitBijKeuze(QPoint(50, 150)); // a day
    });
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::OK);
    EXPECT_EQ(gekozen.date(), QDate(2024, 3, 15));
}

TEST(DatumKiezer, SluitenZonderKeuzeIsGeenOk) {
    QDateTime gekozen;
    TDlgDatumKiezer dialoog(nullptr, &gekozen);
    QTimer::singleShot(0, [&] { dialoog.close(); });
    EXPECT_NE(dialoog.ShowModal(), nsModaal::OK);
    EXPECT_EQ(gekozen.date(), QDate::currentDate()); // written anyway; the caller ignores it
}

TEST(DatumKiezer, BeideBesturingselementenVolgenElkaar) {
    TDlgDatumKiezer dialoog(nullptr, nullptr);
    EXPECT_EQ(dialoog.Calender->selectedDate(), QDate::currentDate());
    EXPECT_EQ(dialoog.DateTimePicker->date(), QDate::currentDate());
    // Each control is changed once, to a different date, so following is shown in both directions.
    dialoog.DateTimePicker->setDate(QDate(2000, 1, 2));
    EXPECT_EQ(dialoog.Calender->selectedDate(), QDate(2000, 1, 2));
    dialoog.Calender->setSelectedDate(QDate(2001, 5, 6));
    EXPECT_EQ(dialoog.DateTimePicker->date(), QDate(2001, 5, 6));
}

TEST(DatumKiezer, EnterSluitMetOkBuitenDeTitelband) {
    TDlgDatumKiezer dialoog(nullptr, nullptr);
    QTimer::singleShot(0, [&] {
        // A key event carries no position, so the mouse cursor is put on the days, at height 150.
        // Left over the month title, it could keep Enter from closing the dialog.
        QCursor::setPos(dialoog.Calender->mapToGlobal(QPoint(20, 150)));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialoog.Calender, &enter);
    });
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::OK);
}

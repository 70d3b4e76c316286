// The tool windows of the open-window list end with the tree: at once, or, for a window inside its
// own modal dialog, once that dialog's loop has returned into it.
#include "foundation/ui/nsStamboomvensters.h"

#include "foundation/nsKwendel.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Stamboomvensters, GaanMetDeStamboomEenVensterInZijnDialoogNaAfloopVanDieDialoog) {
    QPointer<QWidget> gewoon = new QWidget;
    QPointer<QWidget> metDialoog = new QWidget;
    gewoon->show();
    metDialoog->show();
    nsKwendel::openVensters.registreer(2, gewoon);
    nsKwendel::openVensters.registreer(10, metDialoog);

    QPointer<QDialog> dialoog = new QDialog(metDialoog);
    dialoog->setModal(true);
    bool gewoonWeg = false, metDialoogVerborgen = false, metDialoogBestaat = false;
    QTimer::singleShot(0, dialoog, [&] {
        nsStamboomvensters::sluitMetStamboom();
        gewoonWeg = gewoon.isNull();
        metDialoogBestaat = !metDialoog.isNull();
        metDialoogVerborgen = metDialoogBestaat && !metDialoog->isVisible();
        dialoog->reject();
    });
    dialoog->exec();

    EXPECT_TRUE(gewoonWeg);
    EXPECT_TRUE(metDialoogBestaat) << "the call that runs the dialog returns into the window";
    EXPECT_TRUE(metDialoogVerborgen);
    EXPECT_TRUE(nsKwendel::openVensters.alle().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(metDialoog.isNull());
    EXPECT_TRUE(dialoog.isNull());
}

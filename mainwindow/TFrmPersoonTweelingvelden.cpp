// The baptism and burial date and place stand twice, in the header and on their tab: a change in
// one shows in the other at once, a place as typed, a date in the numeric style.
#include "mainwindow/TFrmPersoon.h"

#include "dates/ClsDatum.h"
#include "foundation/nsKwendel.h"

#include <QLineEdit>

void TFrmPersoon::tweelingveldGewijzigd(QWidget *veld) {
    auto *van = qobject_cast<QLineEdit *>(veld);
    if (nsKwendel::bezigMetVullen || !van)
        return;
    QString naam = van->objectName();
    if (naam.endsWith(u'2'))
        naam.chop(1);
    else
        naam += u'2';
    auto *naar = findChild<QLineEdit *>(naam);
    if (!naar)
        return;
    // Up while the twin is written, so that its own change does nothing.
    nsKwendel::bezigMetVullen = true;
    if (naam.contains(QLatin1String("PLAC")))
        naar->setText(van->text());
    else
        naar->setText(ClsDatum::leesTekst(van->text(), true).alsTekst(eDatumStijl::Numeriek, false, false));
    nsKwendel::bezigMetVullen = false;
    // After the flag is down, or the Edit items would stay as they were.
    EditChange();
}

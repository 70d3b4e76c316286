// A window's own progress bar as the progress of a logic operation: shown while the object lives.
#pragma once

#include "foundation/IVoortgang.h"

#include <QApplication>
#include <QProgressBar>

class ClsBalkVoortgang : public IVoortgang {
public:
    explicit ClsBalkVoortgang(QProgressBar *balk) : m_balk(balk) {
        balk->setValue(0);
        balk->show();
        // The bar shows before the work starts.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~ClsBalkVoortgang() override { m_balk->hide(); }
    void toon(const QString &, const QString &, qint32 maximum) override { zetMaximum(maximum); }
    void zetPositie(qint32 positie) override { m_balk->setValue(positie); }
    void zetMaximum(qint32 maximum) override { m_balk->setMaximum(qMax(maximum, 1)); }
    void verberg() override {}

private:
    QProgressBar *m_balk;
};

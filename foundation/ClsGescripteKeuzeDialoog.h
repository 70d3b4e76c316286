// A choose-one dialog for tests: it records every showing and answers from a queue. Installs
// itself while it lives and puts back the dialog it replaced.
#pragma once

#include "foundation/IKeuzeDialoog.h"

#include <QList>

class ClsGescripteKeuzeDialoog : public IKeuzeDialoog {
public:
    struct Getoond {
        QString titel;
        QStringList beschrijvingen;
    };

    ClsGescripteKeuzeDialoog() : m_vorige(IKeuzeDialoog::geinstalleerd()) { IKeuzeDialoog::installeer(this); }
    ~ClsGescripteKeuzeDialoog() override {
        if (IKeuzeDialoog::geinstalleerd() == this)
            IKeuzeDialoog::installeer(m_vorige);
    }

    // The next answer: a position, or -1 for cancelled. An empty queue answers -1.
    void voegKeuzeToe(qint32 positie) { m_keuzes.append(positie); }
    const QList<Getoond> &getoond() const { return m_getoond; }

    qint32 kies(const QString &titel, const QStringList &beschrijvingen) override {
        m_getoond.append({titel, beschrijvingen});
        return m_keuzes.isEmpty() ? -1 : m_keuzes.takeFirst();
    }

private:
    IKeuzeDialoog *m_vorige;
    QList<qint32> m_keuzes;
    QList<Getoond> m_getoond;
};

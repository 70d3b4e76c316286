// The busy wheel of a run: eight dots on a circle, the darkest one going round.
#include "reports/ui/ClsVoortgangswiel.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace {
// Draws a ring of dots and moves the full one on with a timer. Starting and stopping only change
// the enabled and visible state; the change, show and hide events that follow lead to werkKlokBij,
// which alone starts or stops the timer. Disabling a visible wheel from outside therefore freezes
// it too, and it is then painted in one even tint.
constexpr int kStippen = 8;
}

ClsVoortgangswiel::ClsVoortgangswiel(QWidget *ouder) : QWidget(ouder) {
    setFixedSize(sizeHint());
    // Eight steps of 100 ms make a full turn in 0.8 seconds.
    m_klok.setInterval(100);
    connect(&m_klok, &QTimer::timeout, this, [this] {
        m_stap = (m_stap + 1) % kStippen;
        update();
    });
    hide();
}

void ClsVoortgangswiel::start() {
    setEnabled(true);
    show();
}

void ClsVoortgangswiel::stop() {
    setEnabled(false);
    hide();
}

void ClsVoortgangswiel::werkKlokBij() {
    // Only a visible, enabled wheel costs timer events.
    if (isVisible() && isEnabled())
        m_klok.start();
    else
        m_klok.stop();
    update();
}

void ClsVoortgangswiel::changeEvent(QEvent *gebeurtenis) {
    QWidget::changeEvent(gebeurtenis);
    if (gebeurtenis->type() == QEvent::EnabledChange)
        werkKlokBij();
}

void ClsVoortgangswiel::showEvent(QShowEvent *gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    werkKlokBij();
}

void ClsVoortgangswiel::hideEvent(QHideEvent *gebeurtenis) {
    QWidget::hideEvent(gebeurtenis);
    werkKlokBij();
}

void ClsVoortgangswiel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF midden = QRectF(rect()).center();
    // At 18 by 18 this gives 6.5, so a dot of radius 1.8 ends 0.7 inside the edge.
    const qreal straal = std::min(width(), height()) / 2.0 - 2.5;
    QColor kleur = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    for (int i = 0; i < kStippen; ++i) {
        // The dot at m_stap is full; the ones behind it fade.
        const int achter = (m_stap - i + kStippen) % kStippen;
        // With m_stap 2, dot 1 is one behind and gets 0.875; dot 3 is seven behind and gets 0.125.
        kleur.setAlphaF(isEnabled() ? 1.0 - achter / qreal(kStippen) : 0.4);
        p.setBrush(kleur);
        const qreal hoek = 2 * M_PI * i / kStippen;
        p.drawEllipse(midden + QPointF(straal * qCos(hoek), straal * qSin(hoek)), 1.8, 1.8);
    }
}

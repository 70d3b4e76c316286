// A small turning wheel that shows that a run is busy: it turns while enabled and stands still,
// greyed, while disabled (a paused run). Hidden until a run starts.
#pragma once

#include <QTimer>
#include <QWidget>

class ClsVoortgangswiel : public QWidget {
    Q_OBJECT

public:
    explicit ClsVoortgangswiel(QWidget *ouder);
    // A run starts: shown and turning.
    void start();
    // The run is over: still and hidden.
    void stop();
    bool draait() const { return m_klok.isActive(); }
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *gebeurtenis) override;
    void changeEvent(QEvent *gebeurtenis) override;
    void showEvent(QShowEvent *gebeurtenis) override;
    void hideEvent(QHideEvent *gebeurtenis) override;

private:
    void werkKlokBij();

    QTimer m_klok;
    int m_stap = 0;
};

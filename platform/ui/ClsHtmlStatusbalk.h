// A status bar of panels whose texts are mini-HTML, set one panel at a time: each panel of its
// width, narrower only where the window is and never narrower than its text.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;

class ClsHtmlStatusbalk : public QWidget {
    Q_OBJECT
public:
    // One panel per width; the last panel takes what is left.
    explicit ClsHtmlStatusbalk(const QList<int> &breedtes, QWidget *ouder = nullptr);

    int aantalPanelen() const { return int(m_panelen.size()); }
    // Nothing for a panel that does not exist; paneel() then gives the empty text.
    void zetPaneel(int index, const QString &tekst);
    QString paneel(int index) const;

private:
    QList<QLabel *> m_panelen;
};

// A list-only drop-down editor for the cells of one column of a ClsHtmlGrid: a click on a cell of
// that column opens a drop-down over it at once; choosing an item reports it. The cells keep
// their own markup; the drop-down shows only while it is used.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class ClsHtmlGrid;
#include <QComboBox>

class ClsKeuzelijstCel : public QObject {
    Q_OBJECT
public:
    ClsKeuzelijstCel(ClsHtmlGrid *grid, int kolom);
    ~ClsKeuzelijstCel() override;

    // The items for the cell of a model row and the item to show as current (-1: none); an empty
    // list opens nothing.
    std::function<QStringList(int rij, int &huidig)> vul;
    // The user chose item `index` for the model row.
    std::function<void(int rij, int index)> gekozen;

    // Opens the drop-down on the model row (its list shown at once).
    void open(int rij);
    // Closes an open drop-down without a choice.
    void sluit();
    // The open drop-down (object name "<grid>Keuze"), or null.
    QComboBox *editor() const { return m_editor; }
    int rij() const { return m_rij; }

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    ClsHtmlGrid *m_grid;
    QObject *m_vlak;
    int m_kolom;
    int m_rij = -1;
    QPointer<QComboBox> m_editor;
};

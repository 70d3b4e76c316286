// The drop-down cell editor of a grid column.
#include "platform/ui/ClsKeuzelijstCel.h"

#include "platform/ui/ClsHtmlGrid.h"

#include <QComboBox>
#include <QMouseEvent>

ClsKeuzelijstCel::ClsKeuzelijstCel(ClsHtmlGrid *grid, int kolom)
    : QObject(grid), m_grid(grid), m_vlak(grid->viewport()), m_kolom(kolom) {
    m_vlak->installEventFilter(this);
}

ClsKeuzelijstCel::~ClsKeuzelijstCel() {
    delete m_editor;
}

void ClsKeuzelijstCel::open(int rij) {
    sluit();
    if (!vul || rij < 0 || rij >= m_grid->aantalRijen())
        return;
    int huidig = -1;
    const QStringList items = vul(rij, huidig);
    if (items.isEmpty())
        return;
    auto *editor = new QComboBox(m_grid->viewport());
    editor->setObjectName(m_grid->objectName() + QStringLiteral("Keuze"));
    editor->setEditable(false);
    editor->addItems(items);
    editor->setCurrentIndex(huidig);
    editor->setGeometry(m_grid->visualRect(m_grid->model()->index(rij, m_kolom)));
    m_editor = editor;
    m_rij = rij;
    connect(editor, &QComboBox::activated, this, [this, editor](int index) {
        const int r = m_rij;
        // The choice may refill the grid, which closes this editor: it goes once the event is done.
        m_editor = nullptr;
        m_rij = -1;
        editor->hide();
        editor->deleteLater();
        if (gekozen && index >= 0)
            gekozen(r, index);
    });
    editor->show();
    editor->setFocus();
    editor->showPopup();
}

void ClsKeuzelijstCel::sluit() {
    if (!m_editor)
        return;
    QComboBox *editor = m_editor;
    m_editor = nullptr;
    m_rij = -1;
    editor->hidePopup();
    editor->hide();
    editor->deleteLater();
}

bool ClsKeuzelijstCel::eventFilter(QObject *object, QEvent *gebeurtenis) {
    // The viewport's own pointer: while the grid is destroyed it is no scroll area any more.
    if (gebeurtenis->type() == QEvent::MouseButtonRelease && object == m_vlak) {
        const auto *muis = static_cast<QMouseEvent *>(gebeurtenis);
        const QModelIndex index = m_grid->indexAt(muis->position().toPoint());
        if (muis->button() == Qt::LeftButton && index.isValid() && index.column() == m_kolom)
            open(index.row());
        else
            sluit();
    }
    return false;
}

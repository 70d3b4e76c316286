// A window that takes no input for the length of a scope (while an overview runs pending messages).
#pragma once

#include <QPointer>
#include <QWidget>

class ClsZonderInvoer {
public:
    explicit ClsZonderInvoer(QWidget *venster) : m_venster(venster) {
        if (m_venster)
            m_venster->setEnabled(false);
    }
    ~ClsZonderInvoer() {
        if (m_venster)
            m_venster->setEnabled(true);
    }
    ClsZonderInvoer(const ClsZonderInvoer &) = delete;
    ClsZonderInvoer &operator=(const ClsZonderInvoer &) = delete;

private:
    QPointer<QWidget> m_venster;
};

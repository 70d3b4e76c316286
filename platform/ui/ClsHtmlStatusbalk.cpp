// The panels of the HTML status bar.
#include "platform/ui/ClsHtmlStatusbalk.h"

#include <QHBoxLayout>
#include <QLabel>

ClsHtmlStatusbalk::ClsHtmlStatusbalk(const QList<int> &breedtes, QWidget *ouder) : QWidget(ouder) {
    auto *indeling = new QHBoxLayout(this);
    indeling->setContentsMargins(2, 1, 2, 1);
    indeling->setSpacing(2);
    for (int i = 0; i < breedtes.size(); ++i) {
        auto *paneel = new QLabel(this);
        paneel->setObjectName(QStringLiteral("Paneel%1").arg(i));
        paneel->setTextFormat(Qt::RichText);
        paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i + 1 < breedtes.size())
            paneel->setFixedWidth(breedtes[i]);
        else
            paneel->setMinimumWidth(breedtes[i]);
        indeling->addWidget(paneel, i + 1 < breedtes.size() ? 0 : 1);
        m_panelen.append(paneel);
    }
}

void ClsHtmlStatusbalk::zetPaneel(int index, const QString &tekst) {
    if (index >= 0 && index < m_panelen.size())
        m_panelen[index]->setText(tekst);
}

QString ClsHtmlStatusbalk::paneel(int index) const {
    return index >= 0 && index < m_panelen.size() ? m_panelen[index]->text() : QString();
}

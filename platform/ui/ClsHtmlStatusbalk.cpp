// The panels of the HTML status bar.
#include "platform/ui/ClsHtmlStatusbalk.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// A panel of its given width where there is room; in a narrower window it gives way down to its
// text, which always shows whole.
class ClsPaneel : public QLabel {
public:
    ClsPaneel(int breedte, QWidget *ouder) : QLabel(ouder), m_breedte(breedte) {}
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(QSize(m_breedte, 0)); }

private:
    int m_breedte;
};
} // namespace

ClsHtmlStatusbalk::ClsHtmlStatusbalk(const QList<int> &breedtes, QWidget *ouder) : QWidget(ouder) {
    auto *indeling = new QHBoxLayout(this);
    indeling->setContentsMargins(2, 1, 2, 1);
    indeling->setSpacing(2);
    for (int i = 0; i < breedtes.size(); ++i) {
        auto *paneel = new ClsPaneel(breedtes[i], this);
        paneel->setObjectName(QStringLiteral("Paneel%1").arg(i));
        paneel->setTextFormat(Qt::RichText);
        paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const bool laatste = i + 1 == breedtes.size();
        // The last panel takes what is left.
        paneel->setSizePolicy(laatste ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Preferred);
        indeling->addWidget(paneel, laatste ? 1 : 0);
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

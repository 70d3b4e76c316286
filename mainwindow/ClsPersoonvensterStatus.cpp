// The status bar beyond the person's own panels: the online matching's image and the cursor that
// tells a navigation history is there to be chosen from.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace {
// Holds back the tooltip of a widget whose "ShowHint" property is off.
class ClsHintFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        return gebeurtenis->type() == QEvent::ToolTip && !object->property("ShowHint").toBool();
    }
};
} // namespace

void ClsPersoonvenster::vulStatusbalkOnlineEnGeschiedenis() {
    QStatusBar *balk = m_venster.StatusBar;
    ClsDatabase *db = m_venster.stamboom();
    // Outside the test-information mode the image stays as it was.
    if (auto *online = balk->findChild<QLabel *>(QStringLiteral("Online"));
        online && db && db->isOpen && nsPersoonvenster::toonTestinformatie)
        online->setProperty("ImageIndex", nsOnlineStatus::paneelAfbeelding(nsOnlineStatus::heeftAanvragen(*db),
                                                                           nsOnlineStatus::matchtoestand.load()));
    const bool geschiedenis =
        !m_venster.geschiedenis.terugGeschiedenis.empty() || !m_venster.geschiedenis.vooruitGeschiedenis.empty();
    const bool hints = geschiedenis && nsInstellingen::PreferencesScreenMain::ShowHint;
    if (!balk->findChild<QObject *>(QStringLiteral("HintFilter"), Qt::FindDirectChildrenOnly)) {
        auto *filter = new ClsHintFilter(balk);
        filter->setObjectName(QStringLiteral("HintFilter"));
        balk->installEventFilter(filter);
    }
    balk->setProperty("ShowHint", geschiedenis);
    // The pointing cursor stands for the window's own cursor: a right click offers the history.
    if (hints)
        balk->setCursor(Qt::PointingHandCursor);
    else
        balk->unsetCursor();
}

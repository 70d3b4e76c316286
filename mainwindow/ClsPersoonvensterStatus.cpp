// The status bar beyond the person's own panels: the online matching's image and the cursor that
// tells a navigation history is there to be chosen from.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QLabel>
#include <QStatusBar>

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
    balk->setProperty("ShowHint", geschiedenis);
    // The pointing cursor stands for the window's own cursor: a right click offers the history.
    if (hints)
        balk->setCursor(Qt::PointingHandCursor);
    else
        balk->unsetCursor();
}

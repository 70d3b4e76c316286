// The diagnostic links tab: the listing of the current person's media rows and links.
#include "mainwindow/ClsTabvullers.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsKoppelingenlijst.h"

#include <QPlainTextEdit>

void ClsTabvullers::vulTabKoppelingen() {
    ClsDatabase *db = m_venster.stamboom();
    if (!nsPersoonvenster::toonTestinformatie || !db || !huidigPersoonModel)
        return;
    auto *memo = besturing<QPlainTextEdit>("DebugMemo");
    memo->setPlainText(nsKoppelingenlijst::regels(*db, *huidigPersoonModel).join(u'\n'));
    QTextCursor begin = memo->textCursor();
    begin.movePosition(QTextCursor::Start);
    memo->setTextCursor(begin);
}

// The template debugger's tool bars (file, run control, breadcrumb trail) in their control bar at
// the top.
#include "reports/ui/TFrmSjabloonDebugger.h"

#include "settings/nsVensterindeling.h"

#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <array>

namespace {
// Builds three tool bars from short tables that pair a button name with a command and a fallback
// icon, and sets them side by side in one control bar. No layout manages the bars inside it, so
// their widths, the common height and the left positions are set by hand. The commands, both
// drop-down menus and the window's layout must exist before the build starts. The build ends by
// reading the stored positions, and the save step writes the current ones back to the same three
// settings.
struct Knop {
    const char *naam, *actie;
    QStyle::StandardPixmap icoon;
};
} // namespace

void TFrmSjabloonDebugger::bouwWerkbalken() {
    auto *controlbalk = new QWidget(this);
    controlbalk->setObjectName(QStringLiteral("ControlBar"));
    // Makes one bar as a child of the control bar, with its buttons in the order of the list. The
    // command keys must be present in `acties`, because the action found is used at once.
    const auto balk = [&](const char *naam, int breedte, std::initializer_list<Knop> knoppen) {
        auto *b = new QToolBar(controlbalk);
        b->setObjectName(QString::fromLatin1(naam));
        b->setMovable(false);
        b->setIconSize({16, 16});
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
        for (const Knop &k : knoppen) {
            QAction *a = acties.at(QString::fromLatin1(k.actie));
            // The action is shared with whatever else shows it, so an icon it already has is kept
            // and the standard one only fills a gap.
            if (a->icon().isNull())
                a->setIcon(style()->standardIcon(k.icoon));
            b->addAction(a);
            // The button exists only after addAction has made it. Its object name is what the
            // drop-down step below searches for.
            b->widgetForAction(a)->setObjectName(QString::fromLatin1(k.naam));
        }
        // Fixing the width also resizes the bar at once, so `width()` is right before the window
        // is shown; the positioning relies on that.
        b->setFixedWidth(breedte);
        return b;
    };
    tbBestand = balk("tbBestand", 122,
                     {{"ButNieuw", "ActBestandNieuw", QStyle::SP_FileIcon},
                      {"ButOpen", "ActBestandOpen", QStyle::SP_DialogOpenButton},
                      {"ButRapportKiezen", "ActRapportKiezen", QStyle::SP_FileDialogContentsView},
                      {"ButBewaar", "ActBestandBewaar", QStyle::SP_DialogSaveButton}});
    tbDebug = balk("tbDebug", 100,
                   {{"ButUitvoeren", "ActDebugUitvoeren", QStyle::SP_MediaPlay},
                    {"ButStap", "ActDebugStap", QStyle::SP_MediaSeekForward},
                    {"ButStop", "ActDebugStop", QStyle::SP_MediaStop},
                    {"ButInspecteer", "ActDebugInspecteer", QStyle::SP_FileDialogInfoView}});
    tbKruimelpad = balk("tbKruimelpad", 23, {{"ButKruimelterug", "ActKruimelpadTerug", QStyle::SP_ArrowBack}});
    // Searches the file bar only and uses the result unchecked, so the name passed must be one
    // from that bar's table.
    const auto uitklap = [&](const char *knop, QMenu *menu) {
        auto *k = tbBestand->findChild<QToolButton *>(QString::fromLatin1(knop));
        // A command that carries the menu itself gives it to its button already.
        if (k->defaultAction()->menu() != menu)
            k->setMenu(menu);
        // The arrow opens the menu while a click on the rest of the button still triggers its
        // command.
        k->setPopupMode(QToolButton::MenuButtonPopup);
    };
    uitklap("ButOpen", MenuBestandenlijst);
    uitklap("ButRapportKiezen", MenuRapportenkiezer);
    // The command itself pops the chooser up where the mouse is (the menu fills itself first).
    connect(acties.at(QStringLiteral("ActRapportKiezen")), &QAction::triggered, this,
            [this] { MenuRapportenkiezer->popup(QCursor::pos()); });
    // The highest of the three bars decides; with 22, 24 and 22 the control bar becomes 24 high.
    controlbalk->setFixedHeight(std::max({tbBestand->sizeHint().height(), tbDebug->sizeHint().height(),
                                          tbKruimelpad->sizeHint().height()}));
    if (auto *l = qobject_cast<QBoxLayout *>(layout()))
        l->insertWidget(0, controlbalk);
    // Comes last because it needs all three bars with their final widths.
    leesWerkbalkinstellingen();

}

// With stored lefts of 0, 50 and 300 the file bar takes 0 to 122, the debug bar moves from 50 to
// 122 and ends at 222, and the trail bar stays at 300.
void TFrmSjabloonDebugger::leesWerkbalkinstellingen() {
    namespace D = nsProgrammaSettings::Debugger;
    // From left to right as stored; a bar never covers the one before it.
    std::array<std::pair<int, QToolBar *>, 3> balken{
        {{D::ToolbarFilesLeft, tbBestand}, {D::ToolbarDebuggerLeft, tbDebug}, {D::ToolbarCrumblesLeft, tbKruimelpad}}};
    // Equal positions keep the order of the array: with 0 stored three times the bars land at 0,
    // 122 and 222.
    std::stable_sort(balken.begin(), balken.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The first free x; starting at 0 also pulls a negative stored position back into view.
    int vrij = 0;
    for (const auto &[links, b] : balken) {
        b->move(std::max(links, vrij), 0);
        vrij = b->x() + b->width();
    }
}

// Stores where the bars really are, so a position that was shifted to avoid an overlap is
// remembered in its shifted form.
void TFrmSjabloonDebugger::bewaarWerkbalkinstellingen() {
    namespace D = nsProgrammaSettings::Debugger;
    D::ToolbarFilesLeft = tbBestand->x();
    D::ToolbarDebuggerLeft = tbDebug->x();
    D::ToolbarCrumblesLeft = tbKruimelpad->x();
}

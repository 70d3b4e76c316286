// The tool windows of the open-window list end with the tree whose data they show.
#pragma once

namespace nsStamboomvensters {
// Takes every window out of the main window's open-window list and destroys it. The tree's
// tear-down calls it while the tree still exists: a window hides first (storing what it holds)
// and is gone before the tree is freed, so none can reach a closed tree later. A window inside
// its own modal dialog or menu (a nested event loop runs in one of its calls) is hidden now and
// freed once that loop has ended.
void sluitMetStamboom();
} // namespace nsStamboomvensters

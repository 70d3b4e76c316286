// Acting in a page a test has just shown: the browser drops a key or a click that reaches a new page
// before its first content is drawn (it holds a new page's first frame back for a moment, and what
// the user could not see he cannot have meant). A test first waits here, so that its one key press
// or click is the one the page gets, and then waits for what that press does.
#pragma once

#include "support/Wachten.h"

#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace nsPaginainvoer {

// Whether the page on show has drawn content. Asked in the program's own script world, so that it
// answers on pages that run no script of their own too.
inline bool isGetekend(QWebEnginePage *pagina) {
    auto antwoord = std::make_shared<std::optional<bool>>();
    pagina->runJavaScript(QStringLiteral("performance.getEntriesByName('first-contentful-paint').length > 0"),
                          QWebEngineScript::ApplicationWorld,
                          [antwoord](const QVariant &v) { *antwoord = v.toBool(); });
    nsWachten::totGelijk([&] { return antwoord->has_value(); }, true);
    return antwoord->value_or(false);
}

// Waits until the page on show has drawn its content and so takes keys and clicks; whether it did
// within the limit that ends a hang.
inline bool wachtTotInvoer(QWebEngineView &weergave) {
    return nsWachten::totGelijk([&] { return isGetekend(weergave.page()); }, true);
}

} // namespace nsPaginainvoer

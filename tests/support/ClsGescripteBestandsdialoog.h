// A file dialog for window tests: it records every request and answers from a queue of paths
// (empty: cancelled). Installs itself while it lives.
#pragma once

#include "foundation/ui/nsBestandsdialoog.h"

#include <QList>

class ClsGescripteBestandsdialoog {
public:
    ClsGescripteBestandsdialoog() {
        nsBestandsdialoog::zetKiezer([this](QWidget *, const nsBestandsdialoog::Vraag &vraag) {
            gevraagd.append(vraag);
            return antwoorden.isEmpty() ? QString() : antwoorden.takeFirst();
        });
    }
    ~ClsGescripteBestandsdialoog() { nsBestandsdialoog::zetKiezer({}); }

    QList<QString> antwoorden;
    QList<nsBestandsdialoog::Vraag> gevraagd;
};

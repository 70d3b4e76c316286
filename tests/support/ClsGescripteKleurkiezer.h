// A colour dialog for window tests: it records the colour each request starts at and answers from
// a queue (-1: cancelled). Installs itself while it lives.
#pragma once

#include "foundation/ui/nsKleurkiezer.h"

#include <QList>

class ClsGescripteKleurkiezer {
public:
    ClsGescripteKleurkiezer() {
        nsKleurkiezer::zetKiezer([this](QWidget *, qint32 &kleur) {
            gevraagd.append(kleur);
            const qint32 antwoord = antwoorden.isEmpty() ? -1 : antwoorden.takeFirst();
            if (antwoord < 0)
                return false;
            kleur = antwoord;
            return true;
        });
    }
    ~ClsGescripteKleurkiezer() { nsKleurkiezer::zetKiezer({}); }

    QList<qint32> antwoorden;
    QList<qint32> gevraagd;
};

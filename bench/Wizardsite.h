// What the wizard-site benchmarks share: the generated tree with names, dates and places, open as
// the active tree, an output folder of the run's own, the shipped skeleton parts where the wizard
// reads them, and the description the wizard writes for its usual choices (the whole tree, one page
// per person, the name list, start and index pages).
#pragma once

#include "Gezinsboom.h"
#include "Naamboom.h"

#include "reports/nsRapportWizard.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendelFolder.h"
#include "tests/support/GeleverdeSjablonen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace nsWizardsite {
struct Omgeving {
    // `naam` names the folders below the current one; `fout` is empty when all is ready.
    Omgeving(const QString &naam, quint32 aantal)
        : boom("bench-" + naam, [aantal](ClsDatabase &db) { return nsNaamboom::vul(db, aantal); }),
          uitvoer(QDir::currentPath() + QStringLiteral("/bench-") + naam + QStringLiteral("-uit-XXXXXX")) {
        if (!boom.gevuld) {
            fout = "the tree could not be made";
            return;
        }
        actieveDatabase.store(&boom.db);
        nsKwendelFolder::instellingRapportuitvoer = uitvoer.path() + u'/';
        nsGeleverdeSjablonen::kopieer(nsKwendelFolder::wizardSjablonenmap(), QStringLiteral("Wizard/"));
        keuzes.naam = QStringLiteral("Site");
        keuzes.map = nsKwendelFolder::rapportuitvoermap() + QStringLiteral("Wizard/");
        QString beschrijving;
        sjabloon = boom.tijdelijk.path() + QStringLiteral("/Site.ksj");
        QFile bestand(sjabloon);
        if (!nsRapportWizard::stelBeschrijvingSamen(keuzes, beschrijving) || !bestand.open(QIODevice::WriteOnly) ||
            bestand.write(beschrijving.toUtf8()) < 0)
            fout = "the description could not be written";
    }
    ~Omgeving() {
        actieveDatabase.store(nullptr);
        nsKwendelFolder::instellingRapportuitvoer.clear();
    }
    Omgeving(const Omgeving &) = delete;
    Omgeving &operator=(const Omgeving &) = delete;

    nsGezinsboom::Omgeving boom;
    QTemporaryDir uitvoer;
    nsRapportWizard::ClsWizardKeuzes keuzes;
    QString sjabloon;
    const char *fout = nullptr;
};
} // namespace nsWizardsite

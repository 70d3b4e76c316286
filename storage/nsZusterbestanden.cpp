#include "storage/nsZusterbestanden.h"

#include "storage/ClsBewaarronde.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

namespace {
[[noreturn]] void faal(const QString &alias, const char *reden) {
    const QString tekst = QStringLiteral("Bestand ") + alias + QStringLiteral(" niet bewaard (") +
                          QString::fromUtf8(reden) + QStringLiteral(").");
    TFrmLog::Log(tekst);
    throw EKwendelFout(tekst, eFoutsoort::InvoerUitvoer);
}

// A stale copy is never needed while the file itself is in place.
void ruimOp(const QString &kopie, const QString &alias, const char *reden) {
    if (!nsBestandssysteem::bestaat(kopie))
        return;
    nsBestand::zetAttributen(kopie, FILE_ATTRIBUTE_NORMAL);
    if (!nsBestand::verwijderBestand(kopie))
        faal(alias, reden);
}
} // namespace

QString nsZusterbestanden::bakKopie(const QString &bestandsnaam) {
    return bestandsnaam + QStringLiteral("bak");
}

QString nsZusterbestanden::tijdelijkeKopie(const QString &bestandsnaam) {
    return bestandsnaam + QStringLiteral("$$$");
}

QString nsZusterbestanden::oudeKopie(const QString &bestandsnaam) {
    return bestandsnaam + QStringLiteral("old");
}

void nsZusterbestanden::schrijfVeilig(const QString &bestandsnaam, const QByteArray &inhoud,
                                      const QString &alias) {
    const QString tijdelijk = tijdelijkeKopie(bestandsnaam);
    ruimOp(tijdelijk, alias, "$$$ bestand niet verwijderd");
    try {
        auto stroom =
            nsBestandssysteem::openStroom(tijdelijk, eToegang::Schrijven, eDelen::Niemand, eAanmaak::Nieuw);
        stroom->schrijfPrecies(inhoud);
        if (!stroom->synchroniseer())
            throw EKwendelFout(QStringLiteral("Kan ") + tijdelijk +
                                   QStringLiteral(" niet vastleggen op schijf"),
                               eFoutsoort::InvoerUitvoer);
    } catch (const EKwendelFout &fout) {
        // The file itself is untouched; the partial copy would only be removed at the next start.
        nsBestand::verwijderBestand(tijdelijk);
        TFrmLog::Log(fout.bericht());
        throw;
    }
    if (ClsBewaarronde *ronde = ClsBewaarronde::actief()) {
        ronde->noteer(bestandsnaam, alias);
        return;
    }
    wisselIn(bestandsnaam, alias);
}

void nsZusterbestanden::wisselIn(const QString &bestandsnaam, const QString &alias) {
    const bool hadBestand = wisselInZonderVastleggen(bestandsnaam, alias);
    // The swap must survive a power cut before the old copy goes.
    nsBestandssysteem::synchroniseerMap(bestandsnaam);
    // The new content is in place; a bak copy left behind goes at the next initialisation.
    if (hadBestand)
        nsBestand::verwijderBestand(bakKopie(bestandsnaam));
}

bool nsZusterbestanden::wisselInZonderVastleggen(const QString &bestandsnaam, const QString &alias) {
    const QString bak = bakKopie(bestandsnaam);
    const QString tijdelijk = tijdelijkeKopie(bestandsnaam);
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_NORMAL);
    ruimOp(bak, alias, "bak bestand niet verwijderd");
    const bool hadBestand = nsBestandssysteem::bestaat(bestandsnaam);
    if (hadBestand && !nsBestand::hernoemBestand(bestandsnaam, bak))
        faal(alias, "bestand niet hernoemd naar bak bestand");
    if (!nsBestand::hernoemBestand(tijdelijk, bestandsnaam)) {
        if (hadBestand)
            nsBestand::hernoemBestand(bak, bestandsnaam);
        faal(alias, "$$$ bestand niet hernoemd");
    }
    return hadBestand;
}

namespace {
[[noreturn]] void faalInitialisatie(const QString &tekst) {
    TFrmLog::Log(tekst);
    throw EKwendelFout(tekst, eFoutsoort::InvoerUitvoer);
}
} // namespace

void nsZusterbestanden::herstel(const QString &bestandsnaam, const QString &alias) {
    const QString bak = bakKopie(bestandsnaam);
    const QString tijdelijk = tijdelijkeKopie(bestandsnaam);
    const auto verwijder = [&](const QString &kopie, const QString &tekst) {
        if (!nsBestandssysteem::bestaat(kopie))
            return;
        nsBestand::zetAttributen(kopie, FILE_ATTRIBUTE_NORMAL);
        if (!nsBestand::verwijderBestand(kopie))
            faalInitialisatie(tekst);
    };
    const QString faalBak = QStringLiteral("Bestand ") + alias +
                            QStringLiteral(" niet geïnitialiseerd (bak bestand niet verwijderd).");
    if (nsBestandssysteem::bestaatBestand(bestandsnaam)) {
        // The file is whole: neither copy is needed.
        verwijder(bak, faalBak);
        verwijder(tijdelijk, QStringLiteral("Bestand ") + bestandsnaam +
                                 QStringLiteral(" niet geïnitialiseerd ($$$ bestand niet verwijderd)."));
    } else if (nsBestandssysteem::bestaat(tijdelijk)) {
        // A swap stopped after the file became the bak copy: the $$$ copy is the newer whole file.
        // The bak copy goes only once the $$$ copy is in place.
        nsBestand::zetAttributen(tijdelijk, FILE_ATTRIBUTE_NORMAL);
        if (!nsBestand::hernoemBestand(tijdelijk, bestandsnaam))
            faalInitialisatie(QStringLiteral("Bestand ") + alias +
                              QStringLiteral(" niet geïnitialiseerd ($$$ bestand niet hernoemd)."));
        verwijder(bak, faalBak);
    } else if (nsBestandssysteem::bestaat(bak)) {
        // The bak copy is the only copy left: it comes back rather than giving way to an empty file.
        nsBestand::zetAttributen(bak, FILE_ATTRIBUTE_NORMAL);
        if (!nsBestand::hernoemBestand(bak, bestandsnaam))
            faalInitialisatie(QStringLiteral("Bestand ") + alias +
                              QStringLiteral(" niet geïnitialiseerd (bak bestand niet hernoemd)."));
        TFrmLog::Log(QStringLiteral("Bestand ") + alias + QStringLiteral(" hersteld uit het bak bestand."));
    }
}

bool nsZusterbestanden::maakAf(const QString &bestandsnaam) {
    const QString bak = bakKopie(bestandsnaam);
    const QString tijdelijk = tijdelijkeKopie(bestandsnaam);
    const bool verwisseld = nsBestandssysteem::bestaat(tijdelijk) || nsBestandssysteem::bestaat(bak);
    if (nsBestandssysteem::bestaat(tijdelijk)) {
        nsBestand::zetAttributen(tijdelijk, FILE_ATTRIBUTE_NORMAL);
        if (nsBestandssysteem::bestaat(bestandsnaam)) {
            nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_NORMAL);
            if (!nsBestandssysteem::vervang(tijdelijk, bestandsnaam))
                return false;
        } else if (!nsBestand::hernoemBestand(tijdelijk, bestandsnaam)) {
            return false;
        }
        nsBestandssysteem::synchroniseerMap(bestandsnaam);
    }
    if (nsBestandssysteem::bestaat(bak)) {
        nsBestand::zetAttributen(bak, FILE_ATTRIBUTE_NORMAL);
        // Without a new content the bak copy is the only one left: it is kept as the file.
        if (!nsBestandssysteem::bestaat(bestandsnaam) ? !nsBestand::hernoemBestand(bak, bestandsnaam)
                                                      : !nsBestand::verwijderBestand(bak))
            return false;
    }
    if (verwisseld)
        nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    return true;
}

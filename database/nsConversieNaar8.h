// What the files of the version-7 conversion share: translation, failure, deleting, its paths.
#pragma once

#include "database/ClsConversieNaar8.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

namespace nsConversieNaar8 {
inline QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

[[noreturn]] inline void faal(const QString &tekst) {
    throw EKwendelFout(tekst, eFoutsoort::InvoerUitvoer);
}

// Fills the "%s" places of a format in order; a "%s" inside a value stays as it is.
inline QString vulIn(const QString &formaat, std::initializer_list<QString> waarden) {
    const QStringList delen = formaat.split(QStringLiteral("%s"));
    QString uit = delen.front();
    auto waarde = waarden.begin();
    for (qsizetype i = 1; i < delen.size(); ++i) {
        uit += waarde != waarden.end() ? *waarde++ : QStringLiteral("%s");
        uit += delen[i];
    }
    return uit;
}

// Deletes the file when it exists, read-only or not; a failure is left to the trace log.
inline void verwijder(const QString &pad) {
    if (!nsBestandssysteem::bestaat(pad))
        return;
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderBestand(pad);
}

// What the backup copies and the archive add to the tree's name.
inline const QString tag = QStringLiteral(" - voor conversie vs 8");
} // namespace nsConversieNaar8

// The files of one conversion, from the tree path: its stem is the path without its extension.
struct ClsConversieNaar8::Paden {
    explicit Paden(const QString &p)
        : pad(p), stam(nsBestand::zonderExtensie(p)), log(stam + QStringLiteral(" conversie.log")),
          archief(stam + nsConversieNaar8::tag + QStringLiteral(".kwx")),
          nieuw(stam + QStringLiteral(" - conversie vs8.kwst")),
          nieuwLog(stam + QStringLiteral(" - conversie vs8.log")),
          geparkeerd(p + QStringLiteral(" $rename $ ")) {}
    QString pad, stam, log, archief, nieuw, nieuwLog, geparkeerd;
};

// The text of a PDF file as poppler's pdftotext reads it: what a user can search and copy.
#pragma once

#include "support/Wachten.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// Empty when the tool is missing (then the caller checks the PDF's fonts alone).
inline QString pdfTekst(const QString &pdf) {
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programma.isEmpty())
        return {};
    QProcess p;
    p.start(programma, {pdf, QStringLiteral("-")});
    p.waitForFinished(nsWachten::kRuimMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A page printed as a PDF that keeps its text: written into the printer's PDF file, or handed to
// the printer through the print system, which prints a PDF as it is.
#pragma once

#include <QByteArray>
#include <QPrinter>
#include <QString>

namespace nsPdfNaarPrinter {

// What a print needs of the printer, read when the print starts: the browser makes the PDF later.
struct ClsDoel {
    QString pdfBestand; // the PDF file to write; empty for a real printer
    QString printer;    // the printer's name; empty for the default printer
    QString titel;      // the job's name in the printer queue
    int kopieen = 1;
    QPrinter::DuplexMode dubbelzijdig = QPrinter::DuplexNone;
};
ClsDoel van(const QPrinter &printer, const QString &titel);

// Writes or sends the PDF; false when it could not (an empty PDF included), with the reason in
// Dutch in `fout`.
bool stuur(const QByteArray &pdf, const ClsDoel &doel, QString *fout = nullptr);

} // namespace nsPdfNaarPrinter

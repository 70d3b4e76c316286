// Writing a printed page's PDF, or queueing it on a printer through CUPS.
#include "platform/ui/web/nsPdfNaarPrinter.h"

#include <QSaveFile>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace {
// The reason of a failure, or an empty text.
QString naarPrinter(const QByteArray &pdf, const nsPdfNaarPrinter::ClsDoel &doel) {
    // CUPS takes the name of a file and not bytes. The object removes the file again at every
    // return.
    QTemporaryFile bestand;
    // The flush is needed because CUPS opens the file by its name: what is still in Qt's buffer
    // would be missing from the print.
    if (!bestand.open() || bestand.write(pdf) != pdf.size() || !bestand.flush())
        return QStringLiteral("het tijdelijke bestand voor de printer kan niet worden geschreven");
    // Without a default printer cupsGetDefault gives null, which makes an empty array and ends in
    // the message below.
    const QByteArray naam = doel.printer.isEmpty() ? QByteArray(cupsGetDefault()) : doel.printer.toLocal8Bit();
    if (naam.isEmpty())
        return QStringLiteral("er is geen printer gekozen en ook geen standaardprinter ingesteld");
    cups_option_t *opties = nullptr;
    int aantal = 0;
    // Each call can move the list and returns its new length, so both are carried on to the next
    // call. A number of copies below 1 is sent as 1.
    aantal = cupsAddOption("copies", QByteArray::number(qMax(1, doel.kopieen)).constData(), aantal, &opties);
    // For any other mode, such as DuplexAuto, no option is sent and the printer's own setting
    // decides.
    const char *zijden = doel.dubbelzijdig == QPrinter::DuplexLongSide    ? "two-sided-long-edge"
                         : doel.dubbelzijdig == QPrinter::DuplexShortSide ? "two-sided-short-edge"
                         : doel.dubbelzijdig == QPrinter::DuplexNone      ? "one-sided"
                                                                           : nullptr;
    if (zijden)
        aantal = cupsAddOption("sides", zijden, aantal, &opties);
    // The print system reads the file before the call returns: the temporary file may go after it.
    const int taak = cupsPrintFile(naam.constData(), QFile::encodeName(bestand.fileName()).constData(),
                                   doel.titel.toUtf8().constData(), aantal, opties);
    cupsFreeOptions(aantal, opties);
    // A job's number is above zero; zero means that the job was refused.
    if (taak > 0)
        return {};
    return QStringLiteral("de printer %1 neemt de opdracht niet aan (%2)")
        .arg(QString::fromLocal8Bit(naam), QString::fromUtf8(cupsLastErrorString()));
}

QString schrijf(const QByteArray &pdf, const nsPdfNaarPrinter::ClsDoel &doel) {
    // Tested before the file is opened, so that a failed print does not replace an existing PDF by
    // an empty one.
    if (pdf.isEmpty())
        return QStringLiteral("de browser heeft geen PDF van de pagina gemaakt");
    if (doel.pdfBestand.isEmpty())
        return naarPrinter(pdf, doel);
    // The new content takes the place of the old file only at commit(); when writing fails, the
    // old file stays as it was.
    QSaveFile uit(doel.pdfBestand);
    if (uit.open(QIODevice::WriteOnly) && uit.write(pdf) == pdf.size() && uit.commit())
        return {};
    return QStringLiteral("het bestand %1 kan niet worden geschreven").arg(doel.pdfBestand);
}
} // namespace

nsPdfNaarPrinter::ClsDoel nsPdfNaarPrinter::van(const QPrinter &printer, const QString &titel) {
    ClsDoel doel;
    // An empty pdfBestand is what sends schrijf() to the printer, so the file name is taken over
    // only when the printer writes a PDF.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        doel.pdfBestand = printer.outputFileName();
    doel.printer = printer.printerName();
    doel.titel = titel;
    doel.kopieen = printer.copyCount();
    doel.dubbelzijdig = printer.duplex();
    return doel;
}

// `fout` is written on success too, with an empty text, so that no earlier reason stays behind in
// it.
bool nsPdfNaarPrinter::stuur(const QByteArray &pdf, const ClsDoel &doel, QString *fout) {
    const QString reden = schrijf(pdf, doel);
    if (fout)
        *fout = reden;
    return reden.isEmpty();
}

// The open and save dialogs.
#include "foundation/ui/nsBestandsdialoog.h"

#include <QFileDialog>

namespace {
// Asks for file names through one replaceable chooser, kept in a function-local static, or through
// Qt's file dialog when none is set. A cancelled dialog gives an empty string or list.
nsBestandsdialoog::Kiezer &kiezer() {
    static nsBestandsdialoog::Kiezer k;
    return k;
}

QString toonDialoog(QWidget *eigenaar, const nsBestandsdialoog::Vraag &vraag) {
    QFileDialog dialoog(eigenaar, vraag.titel, vraag.map);
    dialoog.setAcceptMode(vraag.opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialoog.setFileMode(vraag.opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialoog.setNameFilters(nsBestandsdialoog::alsNaamfilters(vraag.filter));
    dialoog.setDefaultSuffix(vraag.standaardExtensie);
    if (!vraag.bestandsnaam.isEmpty())
        dialoog.selectFile(vraag.bestandsnaam);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return {};
    return dialoog.selectedFiles().constFirst();
}
} // namespace

void nsBestandsdialoog::zetKiezer(Kiezer nieuw) {
    kiezer() = std::move(nieuw);
}

QString nsBestandsdialoog::kies(QWidget *eigenaar, const Vraag &vraag) {
    return kiezer() ? kiezer()(eigenaar, vraag) : toonDialoog(eigenaar, vraag);
}

QStringList nsBestandsdialoog::kiesBestanden(QWidget *eigenaar, const Vraag &vraag) {
    // An installed chooser returns a single string, so several files come as lines; skipping empty
    // parts turns an empty answer into an empty list.
    if (kiezer())
        return kiezer()(eigenaar, vraag).split(u'\n', Qt::SkipEmptyParts);
    QFileDialog dialoog(eigenaar, vraag.titel, vraag.map);
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    dialoog.setFileMode(QFileDialog::ExistingFiles);
    dialoog.setNameFilters(alsNaamfilters(vraag.filter));
    if (dialoog.exec() != QDialog::Accepted)
        return {};
    return dialoog.selectedFiles();
}

QStringList nsBestandsdialoog::alsNaamfilters(const QString &filter) {
    // The forms write "Beschrijving (*.a; *.b)|*.a;*.b"; Qt takes the patterns from the brackets,
    // separated by blanks only. So the description keeps its words and the brackets get the
    // patterns of the second half, each on its own.
    const QStringList delen = filter.split(u'|');
    QStringList filters;
    // Descriptions and patterns alternate, hence the step of two. "Foto's (*.jpg;
    // *.png)|*.jpg;*.png" becomes "Foto's (*.jpg *.png)".
    for (qsizetype i = 0; i < delen.size(); i += 2) {
        QString beschrijving = delen[i].trimmed();
        if (beschrijving.isEmpty())
            continue;
        const QString patronen = i + 1 < delen.size() ? delen[i + 1] : QString();
        const qsizetype haak = beschrijving.lastIndexOf(u'(');
        // Only a bracket group at the end is cut off, and not one that starts the text, since that
        // would leave no description.
        if (haak > 0 && beschrijving.endsWith(u')'))
            beschrijving = beschrijving.left(haak).trimmed();
        QStringList lijst;
        for (const QString &patroon : patronen.split(u';'))
            if (!patroon.trimmed().isEmpty())
                lijst.append(patroon.trimmed());
        // Without patterns the description is passed on unchanged, including any brackets it had.
        filters.append(lijst.isEmpty() ? delen[i].trimmed()
                                       : beschrijving + QStringLiteral(" (") + lijst.join(u' ') + u')');
    }
    return filters;
}

// The folder chooser.
#include "foundation/ui/nsBestandKiesMap.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"

#include <QFileDialog>

namespace {
// Lets the user pick a folder through the installed chooser or, when none is set, through Qt's
// file dialog; kiesMap first gives openBijShift the chance to handle the folder instead.
nsBestand::Mapkiezer &kiezer() {
    static nsBestand::Mapkiezer mapkiezer;
    return mapkiezer;
}

bool toonMapdialoog(QWidget *eigenaar, const QString &kop, const QString &titel, QString &map) {
    QFileDialog dialoog(eigenaar, kop, map);
    dialoog.setFileMode(QFileDialog::Directory);
    dialoog.setOption(QFileDialog::ShowDirsOnly);
    dialoog.setLabelText(QFileDialog::LookIn, titel);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return false;
    map = dialoog.selectedFiles().constFirst();
    return true;
}
} // namespace

void nsBestand::zetMapkiezer(Mapkiezer mapkiezer) {
    kiezer() = std::move(mapkiezer);
}

bool nsBestand::kiesMap(QWidget *eigenaar, QString &map) {
    if (openBijShift(map))
        return false;
    const QString kop = vertaalAlsString(QStringLiteral("Selecteer map"));
    const QString titel = vertaalAlsString(QStringLiteral("Selecteer of maak de gewenste map"));
    // The chooser works on a copy, because it may write to its argument and still report a cancel;
    // map changes only after confirmation.
    QString gekozen = map;
    const bool bevestigd =
        kiezer() ? kiezer()(eigenaar, kop, titel, gekozen) : toonMapdialoog(eigenaar, kop, titel, gekozen);
    if (bevestigd)
        map = gekozen;
    return bevestigd;
}

// Reading pictures from disk for display.
#include "platform/ui/nsAfbeelding.h"

#include <QImageReader>


// Decodes pictures under one allocation limit and works out the size they are drawn at. laad takes
// the size from the reader before decoding and, when either side is too large, lets passend choose
// a smaller one. The limit is global to Qt, and both reading functions set it themselves, so
// neither relies on the other having run.
QImage nsAfbeelding::laad(const QString &pad, QSize maximaal, QString *fout) {
    QImageReader::setAllocationLimit(toewijzingslimietMB);
    QImageReader lezer(pad);
    lezer.setAutoTransform(true);
    if (maximaal.isValid() && !maximaal.isEmpty()) {
        const QSize eigen = lezer.size();
        // A very flat picture can truncate to zero: 10000 by 5 within 100 by 100 gives 100 by 0,
        // which is raised to 100 by 1.
        if (eigen.isValid() && (eigen.width() > maximaal.width() || eigen.height() > maximaal.height()))
            lezer.setScaledSize(passend(eigen, maximaal).expandedTo(QSize(1, 1)));
    }
    QImage plaatje = lezer.read();
    if (plaatje.isNull() && fout)
        *fout = lezer.errorString();
    return plaatje;
}

QSize nsAfbeelding::passend(QSize eigen, QSize gebied) {
    if (eigen.isEmpty() || gebied.isEmpty())
        return {0, 0};
    if (eigen.width() <= gebied.width() && eigen.height() <= gebied.height())
        return eigen;
    // In whole numbers, so that the binding side fills the area exactly.
    const qint64 w = eigen.width(), h = eigen.height(), pw = gebied.width(), ph = gebied.height();
    // Compares the two ratios without dividing. For 4000 by 3000 in 800 by 400, 2400000 >=
    // 1600000, so the height binds and the result is 533 by 400.
    if (pw * h >= ph * w) // the height binds
        return {int(w * ph / h), int(ph)};
    return {int(pw), int(h * pw / w)};
}

QSize nsAfbeelding::afmeting(const QString &pad) {
    QImageReader::setAllocationLimit(toewijzingslimietMB);
    QImageReader lezer(pad);
    lezer.setAutoTransform(true);
    return lezer.size();
}

// A printed page's running head and foot, as a browser's own print gives them: the title at the top
// of every page and its number with the count at the foot, stamped over the PDF of the page.
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>

namespace nsKopEnVoet {

// The page layout with room for the head and the foot: top and bottom margins of at least
// kMinimaleMarge mm; the rest as given.
QPageLayout metRuimte(const QPageLayout &opmaak);
constexpr qreal kMinimaleMarge = 14;

// The text at the foot of page `nummer` (from 1) of `aantal`.
QString voet(int nummer, int aantal);

// The PDF with `titel` in the top margin of every page and voet() in the bottom one, each within
// the page's left and right margins of `opmaak`, the text kept as text. Empty, with the reason in
// Dutch in `fout`, when the PDF cannot be read or the stamped one cannot be made.
QByteArray stempel(const QByteArray &pdf, const QString &titel, const QPageLayout &opmaak, QString *fout = nullptr);

} // namespace nsKopEnVoet

// Fetching the version warning and its once-a-day rule.
#include "foundation/nsVersieWaarschuwing.h"

#include "foundation/ClsWWWWrapper.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsWebadressen.h"

namespace {
constexpr qint64 kMaxWaarschuwing = 64 * 1024;

// The text as a plain-text box shows it: line breaks and tabs stay, other control characters go.
QString alsPlatteTekst(const QString &tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (QChar c : tekst)
        if (c == u'\n' || c == u'\r' || c == u'\t' ||
            (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format))
            uit += c;
    return uit.trimmed().isEmpty() ? QString() : uit;
}
} // namespace

QString nsBestand::versieWaarschuwingAdres(const ClsVersie &versie) {
    return nsWebadressen::site +
           QStringLiteral("/site/files/downloads/Waarschuwing_%1.%2.txt").arg(versie.major).arg(versie.minor);
}

void nsBestand::haalVersieWaarschuwing(QString &tekst) {
    using nsFundamentHaken::eInstelling;
    tekst.clear();
    if (ClsWWWWrapper::isVerbonden())
        tekst = alsPlatteTekst(ClsWWWWrapper(ClsWWWWrapper::veiligeOpties(kMaxWaarschuwing))
                                   .haalUrl(versieWaarschuwingAdres(ClsVersie::vanProgramma())));
    if (tekst.isEmpty()) {
        nsFundamentHaken::zetGetal(eInstelling::DateCheckWarning, 0);
        return;
    }
    const nsFundamentHaken::Datums &datums = nsFundamentHaken::datums();
    if (!datums.isCompleet())
        return; // without dates there is no once-a-day rule: the warning is shown
    const quint32 vandaag = datums.vandaag();
    const auto volgende = quint32(nsFundamentHaken::getal(eInstelling::DateCheckWarning));
    if (volgende != 0 && datums.vergelijk(vandaag, volgende) < 0)
        tekst.clear();
    nsFundamentHaken::zetGetal(eInstelling::DateCheckWarning, qint32(datums.volgendeDag(vandaag)));
}

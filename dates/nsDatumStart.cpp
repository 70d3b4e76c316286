// The dates layer's part of the program start.
#include "dates/nsDatumStart.h"

#include "dates/nsDatum.h"
#include "dates/nsDatumLog.h"
#include "foundation/TFrmLog.h"

namespace {
bool isVeldletter(QChar c) {
    return c == u'd' || c == u'M' || c == u'y';
}
} // namespace

void nsDatumStart::installeer() {
    // The log lies below the dates layer, so its date and time come from here.
    TFrmLog::zetTijdstempel(&nsDatumLog::tijdstempel);
    nsDatum::zetDatumScheidingsteken(scheidingstekenVan(QLocale::system()));
}

QString nsDatumStart::scheidingstekenVan(const QLocale &locale) {
    const QString formaat = locale.dateFormat(QLocale::ShortFormat);
    qsizetype i = 0;
    // The text after the first field, up to the next field; quoted text is taken without quotes.
    while (i < formaat.size() && isVeldletter(formaat[i]))
        ++i;
    QString teken;
    bool geciteerd = false;
    for (; i < formaat.size(); ++i) {
        const QChar c = formaat[i];
        if (c == u'\'') {
            geciteerd = !geciteerd;
            continue;
        }
        if (!geciteerd && (isVeldletter(c) || c.isLetter()))
            break;
        teken += c;
    }
    if (teken.isEmpty() || teken.size() > 5)
        return QStringLiteral("-");
    return teken;
}

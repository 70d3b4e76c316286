// Finding the web address under a caret or the mouse in a free text.
#include "mainwindow/core/nsWebadresInTekst.h"

#include "foundation/nsStringTool.h"
#include "foundation/nsStringToolLinks.h"

#include <QUrl>

QString nsWebadresInTekst::adresBij(const QString &tekst, qint32 positie, eRegel regel) {
    if (tekst.isEmpty() || positie < 0)
        return {};
    // One blank per break character keeps the positions those of the control.
    QString vlak = tekst;
    vlak.replace(u'\r', u' ').replace(u'\n', u' ');
    const qint32 c = positie + 1;
    qint32 besteEinde = 0, besteBegin = qint32(vlak.size()) + 1;
    QString gevonden;
    for (const QString &adres : nsStringTool::zoekLinks(vlak)) {
        for (const qint32 p : nsStringTool::zoekAllePosities(vlak, adres)) {
            const qint32 e = p + qint32(adres.size()) - 1;
            const bool binnen = regel == eRegel::Caret ? c >= p && c <= e : c >= p && positie < e;
            if (binnen && e >= besteEinde && p <= besteBegin) {
                besteEinde = e;
                besteBegin = p;
                gevonden = adres;
            }
        }
    }
    return gevonden;
}

QString nsWebadresInTekst::alsTeOpenen(const QString &adres) {
    if (adres.isEmpty())
        return {};
    const QString volledig = adres.startsWith(QLatin1String("http")) ? adres : QStringLiteral("http://") + adres;
    return QString::fromLatin1(QUrl(volledig, QUrl::TolerantMode).toEncoded());
}

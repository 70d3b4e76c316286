// The last steps of the layout record: the widths of the header's code row, the thumbnail strips'
// widths and the picture panel of the media strip; and the strip's buttons for other commands.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/ClsMateriaalstrook.h"
#include "mainwindow/TFrmPersoon.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLayout>
#include <QTabWidget>

void ClsPersoonvenster::werkMateriaalknoppenBij() {
    m_materiaalstrook->zetMateriaalknoppen();
}

void ClsPersoonvenster::werkKopbreedtesBij() {
    const auto w = [this](const char *naam) { return object<QWidget>(naam); };
    const auto breedte = [&](const char *naam) { return w(naam) ? w(naam)->width() : 0; };
    // The online result button, when shown, takes its caption's width at the right of the prefix field.
    qint32 a = -12;
    auto *online = object<QAbstractButton>("ButOnlineResult");
    if (online && !online->isHidden() && w("_NAMEPREF")) {
        const int tekst = QFontMetrics(m_venster.font()).horizontalAdvance(online->text());
        online->setGeometry(w("_NAMEPREF")->x() + w("_NAMEPREF")->width() - tekst - 10, online->y(), tekst + 10,
                            online->height());
        a = -tekst - 25;
    }
    if (QWidget *code = w("_CODE"); code && w("PnlLeftTop")) {
        const int ruimte = a + breedte("PnlLeftTop") - breedte("_SEX") - breedte("imgGeslacht") - breedte("_AGE") -
                           code->x();
        // The header lays its rows out itself: the width is the most the code field may take.
        code->setMaximumWidth(qBound(1, ruimte, qMax(1, breedte("_SURN"))));
    }
    if (QWidget *overlijden = w("_DEATPLAC"); overlijden && w("_BURIPLAC") && !overlijden->parentWidget()->layout())
        overlijden->resize(breedte("_BURIPLAC"), overlijden->height());

    const struct {
        const char *strook, *tab;
    } stroken[] = {{"ThumbnailListGeboorte", "TabGeboorte"},
                   {"ThumbnailListRelatie", "TabPersHuwelijk"},
                   {"ThumbnailListOverlijden", "TabOverlijden"},
                   {"ThumbnailListFeit", "TabFeit"}};
    for (const auto &s : stroken) {
        QWidget *strook = w(s.strook);
        QWidget *tab = w(s.tab);
        // A strip in a layout is fitted by it; a fixed width beyond the page would grow the window.
        const QLayout *l = strook && strook->parentWidget() ? strook->parentWidget()->layout() : nullptr;
        if (strook && tab && !(l && l->indexOf(strook) >= 0))
            strook->resize(tab->width() + 15, strook->height());
    }
    if (m_materiaalstrook)
        m_materiaalstrook->schikPnlFoto();
}

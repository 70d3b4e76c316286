// The notes window's pictures from the desktop's icon theme (the style's own where the theme has
// none) and its selection colours.
#include "windows/ui/nsAantekeningOpmaak.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QStyle>

namespace nsAantekeningOpmaak {

// Sets both the active and the inactive group, because a style may otherwise dim the selection
// when the window loses focus. The disabled group keeps its own colours.
void zetSelectiekleuren(QAbstractItemView *boom) {
    QPalette kleuren = boom->palette();
    for (const QPalette::ColorGroup groep : {QPalette::Active, QPalette::Inactive}) {
        kleuren.setColor(groep, QPalette::Highlight, selectieAchtergrond);
        kleuren.setColor(groep, QPalette::HighlightedText, selectieTekst);
    }
    // palette() gave a copy, so nothing changes on the view until it is set back.
    boom->setPalette(kleuren);
}

// One icon carries both pictures: an item view asks for the Selected mode when it draws a selected
// node, so no code has to swap them.
QIcon knoopIcoon() {
    QStyle *stijl = QApplication::style();
    QIcon icoon;
    constexpr int grootte = 16;
    icoon.addPixmap(QIcon::fromTheme(QStringLiteral("text-x-generic"), stijl->standardIcon(QStyle::SP_FileIcon))
                        .pixmap(grootte),
                    QIcon::Normal);
    icoon.addPixmap(QIcon::fromTheme(QStringLiteral("document-open"), stijl->standardIcon(QStyle::SP_DirOpenIcon))
                        .pixmap(grootte),
                    QIcon::Selected);
    return icoon;
}

QIcon knopIcoon(const QString &knop) {
    struct Beeld {
        const char *thema;
        QStyle::StandardPixmap reserve;
    };
    // Built at the first call and kept. The lookup is case-sensitive, so butDatum must keep its
    // small b. Only the style's enum value is stored; the picture itself is fetched at each call
    // and follows the current style.
    static const QHash<QString, Beeld> beelden{
        {QStringLiteral("ButPrint"), {"document-print", QStyle::SP_FileDialogDetailedView}},
        {QStringLiteral("ButTekstToevoegen"), {"list-add", QStyle::SP_FileDialogNewFolder}},
        {QStringLiteral("ButTekstVerwijderen"), {"list-remove", QStyle::SP_TrashIcon}},
        {QStringLiteral("butDatum"), {"x-office-calendar", QStyle::SP_FileDialogInfoView}},
        {QStringLiteral("ButAantekeningenImporteren"), {"document-import", QStyle::SP_DialogOpenButton}},
    };
    const auto b = beelden.constFind(knop);
    if (b == beelden.constEnd())
        return {};
    return QIcon::fromTheme(QString::fromLatin1(b->thema), QApplication::style()->standardIcon(b->reserve));
}

} // namespace nsAantekeningOpmaak

// Pictures of the groups window.
#include "selection/ui/nsGroepIconen.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWidget>

namespace nsGroepIconen {
namespace {
enum class eVerzameling { Vereniging, Doorsnede, SymmetrischVerschil, Complement };

// Two overlapping circles in a 16-pixel square, the kept part filled.
QIcon venndiagram(eVerzameling soort, const QColor &kleur) {
    QPixmap beeld(16, 16);
    // A new pixmap has undefined contents, so it has to be cleared before anything is drawn.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath links, rechts, vlak;
    // The circles are 9 wide and lie 4 apart: the left one runs from 1.5 to 10.5, the right one
    // from 5.5 to 14.5. They share the strip from 5.5 to 10.5 and leave 1.5 free on both sides.
    links.addEllipse(QRectF(1.5, 3.5, 9, 9));
    rechts.addEllipse(QRectF(5.5, 3.5, 9, 9));
    vlak.addRect(QRectF(0, 0, 16, 16));
    QPainterPath gevuld;
    switch (soort) {
    case eVerzameling::Vereniging:
        gevuld = links.united(rechts);
        break;
    case eVerzameling::Doorsnede:
        gevuld = links.intersected(rechts);
        break;
    case eVerzameling::SymmetrischVerschil:
        gevuld = links.united(rechts).subtracted(links.intersected(rechts));
        break;
    case eVerzameling::Complement:
        // The whole square less both circles, so the corners and edges are filled too.
        gevuld = vlak.subtracted(links.united(rechts));
        break;
    }
    // The fill goes first, so that both black outlines stay whole on top of it.
    p.fillPath(gevuld, kleur);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(links);
    p.drawPath(rechts);
    return QIcon(beeld);
}
} // namespace

// The actions must already exist under these object names, at any depth below the window. A name
// that is not found is passed over without a message.
void zetKnopIconen(QWidget *venster) {
    QStyle *stijl = venster->style();
    const struct {
        const char *naam;
        QStyle::StandardPixmap beeld;
    } standaard[] = {
        {"ButLijstGroep", QStyle::SP_FileDialogListView},   {"ButLijstPersonen", QStyle::SP_FileDialogDetailedView},
        {"ButSplitst", QStyle::SP_DialogSaveButton},        {"ButGedcom", QStyle::SP_FileLinkIcon},
        {"ButRefresh", QStyle::SP_BrowserReload},           {"ButNieuw", QStyle::SP_FileDialogNewFolder},
        {"ButWijzig", QStyle::SP_FileDialogInfoView},       {"ButKopieer", QStyle::SP_DirLinkIcon},
        {"ButVerwijder", QStyle::SP_TrashIcon},
    };
    for (const auto &s : standaard)
        if (auto *actie = venster->findChild<QAction *>(QString::fromLatin1(s.naam)))
            actie->setIcon(stijl->standardIcon(s.beeld, nullptr, venster));
    // The colour is baked into the pictures, so a later change of palette shows only after another
    // call.
    const QColor kleur = venster->palette().color(QPalette::Highlight);
    const std::pair<const char *, eVerzameling> verzamelingen[] = {
        {"ButVereniging", eVerzameling::Vereniging},
        {"ButDoorsnede", eVerzameling::Doorsnede},
        {"ButSymmetrischVerschil", eVerzameling::SymmetrischVerschil},
        {"ButComplement", eVerzameling::Complement},
    };
    for (const auto &[naam, soort] : verzamelingen)
        if (auto *actie = venster->findChild<QAction *>(QString::fromLatin1(naam)))
            actie->setIcon(venndiagram(soort, kleur));
}

QList<QPixmap> rasterAfbeeldingen(const QWidget *venster) {
    QStyle *stijl = venster->style();
    // Callers pick a picture by its position in this list, so the order has to stay.
    return {stijl->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, venster).pixmap(16, 16),
            stijl->standardIcon(QStyle::SP_DialogApplyButton, nullptr, venster).pixmap(16, 16)};
}
} // namespace nsGroepIconen

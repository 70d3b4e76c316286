// A strip of picture thumbnails with captions, side by side, scrolling sideways. Each thumbnail
// carries a number of its caller's (Tag); clicks are reported with it.
#pragma once

#include <QImage>
#include <QListWidget>

class TCmpThumbnailList : public QListWidget {
    Q_OBJECT

public:
    explicit TCmpThumbnailList(QWidget *ouder = nullptr);

    void wis();
    // The picture is scaled to the thumbnail size when shown; a null picture still gets its place.
    void voegToe(const QImage &plaatje, const QString &bijschrift, qint32 tag);
    // The edge of the square each picture is fitted into.
    void zetMiniatuurgrootte(int grootte);
    int miniatuurgrootte() const { return m_grootte; }
    int aantal() const { return count(); }
    qint32 tag(int index) const;
    QString bijschrift(int index) const;

signals:
    // The thumbnail under the pointer was clicked or double-clicked; the receiver reads Shift and
    // Ctrl itself. Nothing is reported for a click beside the thumbnails.
    void enkelklik(qint32 tag);
    void dubbelklik(qint32 tag);

private:
    QIcon icoon(const QImage &plaatje) const;

    int m_grootte = 110;
    QList<QImage> m_plaatjes;
};

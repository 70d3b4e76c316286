// The photo viewer: one picture file in a window of its own, fitted and centred, with a button that
// opens the file in its default program. Every viewer frees itself when closed.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

#include <QImage>

class QStatusBar;
class QFrame;
class QToolBar;
class QToolButton;

// Draws the picture at its fitted size, centred in its own area.
class TFotoVlak : public QWidget {
    Q_OBJECT

public:
    explicit TFotoVlak(QWidget *ouder);
    void zetPlaatje(const QImage &plaatje);
    const QImage &plaatje() const { return m_plaatje; }
    // Where the picture is drawn at the area's current size; empty without a picture.
    QRect tekenvlak() const;

protected:
    void paintEvent(QPaintEvent *gebeurtenis) override;

private:
    QImage m_plaatje;
};

class TFrmViewerFoto : public ClsVensterbasis {
    Q_OBJECT

public:
    // The caller sets the caption (the file's path) and shows the viewer, not modally.
    TFrmViewerFoto(QWidget *eigenaar, const QString &bestandsnaam);

    const QString &bestandsnaam() const { return m_bestandsnaam; }
    void zetStandaardformaat() override;
    // The client size is the user's, not scaled to the font size.
    void schaalVenster() override {}

    QStatusBar *StatusBar1;
    QFrame *Panel1;
    QToolBar *ToolBar1;
    QToolButton *ButEdit;
    QWidget *PnlFoto;
    TFotoVlak *Foto;

    void ButEditClick();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormActivate() override;
    void FormClose(eSluitActie &actie) override;

private:
    void laadPlaatje();

    QString m_bestandsnaam;
};

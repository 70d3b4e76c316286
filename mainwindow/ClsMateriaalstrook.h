// The media strip of the tab "Persoon": one file of the current person at a time with the buttons,
// track bar, counter, description, publish box, event choice and the other persons linked to it,
// and the popup PupFoto that links, unlinks, moves and publishes files.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class ClsPersoonvenster;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSlider;
class QSplitter;
class QToolButton;
class QWidget;
class TFrmPersoon;

class ClsMateriaalstrook : public QObject {
    Q_OBJECT
public:
    // Makes a field-tag control on the enter/leave road of the person display.
    using Veldmaker = std::function<QWidget *(const char *tag, QChar soort, QWidget *ouder, const QString &bijschrift)>;
    // Builds the strip into pnlMateriaal once, with the menu items of the person menu.
    ClsMateriaalstrook(TFrmPersoon &venster, ClsPersoonvenster &weergave, const Veldmaker &maakVeld);

    // --- Filling (ClsMateriaalstrook.cpp).
    // The tab's upper panels by the view settings, then the strip.
    void vulTabPersoon();
    void vulMateriaalstrook();
    // Shows the stored path's file in Foto: the picture, the file's icon, or the notice.
    void toonMateriaalbestand(const QString &pad);
    void toonMateriaalMelding(const QString &melding, const QString &bestand);
    void zetMateriaalknoppen();
    void PnlKnoppenResize();
    // PnlFoto's children at the bottom of the panel, the picture above them (also after a resize).
    void schikPnlFoto();
    void Splitter1Moved();

    // --- Navigation and opening (ClsMateriaalstrook.cpp).
    void ButFotoStartClick();
    void ButFotoPrevClick();
    void ButFotoNextClick();
    void ButFotoEndClick();
    void TrackBarFotoChange(int positie);
    void FotoClick();
    void FotoDblClick();
    void imgKoppelingenMouseDown();
    void MenuKoppelingenClick(quint32 persoonId);
    // The record ids of the other persons the selected file is linked to.
    std::vector<quint32> andereGekoppeldePersonen;

    // --- The commands of PupFoto and the event choice (ClsMateriaalstrookOpdrachten.cpp).
    void MitMatToevoegenClick();
    void MitMatVerwijderenClick();
    void MitMatVooraanClick();
    void MitMatNaarvorenClick();
    void MitMatNaarachterenClick();
    void MitMatAchteraanClick();
    void PHOTPRIVClick();
    void PupFotoPopup();
    void PHOTEVNTChange();
    void corrigeerMateriaalGebeurtenissen();
    void vulMateriaalGebeurtenissen();

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    // (ClsMateriaalstrookOpbouw.cpp)
    void bouwKnoppen(QWidget *paneel);
    void bouwFoto(QWidget *paneel, const Veldmaker &maakVeld);
    void bouwMenus();
    QToolButton *knop(QWidget *ouder, const char *naam, const QString &hint, void (ClsMateriaalstrook::*klik)());

    // The selected row's file on disk, the media folder followed by the stored path; empty
    // without rows or a path.
    QString volledigeNaam() const;
    void selecteerEnVervers(qint32 index, bool eerstBewaren);
    void naOpdracht();

    TFrmPersoon &m_venster;
    ClsPersoonvenster &m_weergave;
    QWidget *m_knoppen = nullptr;   // PnlKnoppen
    QWidget *m_fotopaneel = nullptr; // PnlFoto
    QLabel *m_foto = nullptr;
    QLabel *m_melding = nullptr;
    QLabel *m_gebeurtenisLabel = nullptr;
    QComboBox *m_gebeurtenis = nullptr;
    QPlainTextEdit *m_titel = nullptr;
    QCheckBox *m_publiceren = nullptr;
    QSlider *m_schuif = nullptr;
    QLabel *m_teller = nullptr;
    QLabel *m_koppelingen = nullptr;
    QLabel *m_koppelingenUit = nullptr;
    QLabel *m_aantalKoppelingen = nullptr;
    QSplitter *m_splitter = nullptr;
    QMenu *m_pupFoto = nullptr;
    QMenu *m_pupKoppelingen = nullptr;
    // Foto's double-click opens the file only while a file is shown.
    bool m_dubbelklikAan = false;
    // The picture shown, and the size it was read for: read again at Foto's size when that
    // changes (at the program's start the strip gets its size only after the first person).
    QString m_beeldpad;
    QSize m_beeldmaat;
    void herschaalFoto();
};

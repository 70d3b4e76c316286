// The list of all media files of the open tree in nine columns, on the MaterialList layout.
#pragma once

#include "windows/ui/TCmpMateriaalBasislijst.h"

class ClsDatabase;

// Row r shows element r - 1 of the tree's media list in its order; cells are built when drawn.
// The media window embeds it and follows its current row.
class TCmpMateriaallijst : public TCmpMateriaalBasislijst {
    Q_OBJECT
public:
    TCmpMateriaallijst(QWidget *eigenaar, bool enkeleSelectie);
    ~TCmpMateriaallijst() override;

    void pasStijlToe();
    void vernieuwLijst();
    // Refills and selects the file of the main window's current person (row 1 when it has none).
    void selecteerHuidigMateriaal();
    void pasKolombreedtesToe();
    void pasKolommenToe();
    void herstelStandaardKolommen();
    // The header of a grid position.
    QString kolomtitel(bool vet, int positie) const;

    void ButLockClick();
    void MitFilterGeenClick();
    void ButLijstClick();
    void selecteerAlles();
    void PopupMenuPopup(int rij) override;
    void MitKolomClick(QAction *item) override;
    // Selects the data row alone and has the media window show its file; the header row clears
    // the media window's picture.
    void GrdMateriaalSelectCell(int rij);

    // The id of the media file of the first selected row when the selection was last remembered.
    quint32 onthoudenMateriaalId = 0;

    QToolButton *ButLijst;
    QToolButton *ButLock;

protected:
    void onthoudSelectie() override;
    void herstelSelectie() override;
    bool magSorteren() override;
    void kolommenVerplaatst() override { vernieuwLijst(); }
    void sorteerBronlijst() override;
    void toonAantallen(qint32 rij, const QList<QLineEdit *> &zoekvelden) override;
    qint32 zoekRij(const QList<QLineEdit *> &zoekvelden) override;
    void vulAanvulLijst(QLineEdit *zoekveld, qint32 kolom) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    qint32 aantalBestanden() const;
    QString GrdMateriaalGetDisplText(int kolom, int rij) const;
    void zetHints();
    void zetRijenAlleen(int rij);
    bool m_kiest = false;
};

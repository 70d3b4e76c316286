// The files of the media folder that no media record stores, in four columns on the generic frame.
#pragma once

#include "windows/ClsNietGekoppeldeBestanden.h"
#include "windows/ui/TCmpMateriaalBasislijst.h"

class ClsDatabase;

// Row r shows bestanden[r - 1]; the list holds what the folder had at the last reading.
class TCmpNietGekoppeldMateriaallijst : public TCmpMateriaalBasislijst {
    Q_OBJECT
public:
    TCmpNietGekoppeldMateriaallijst(QWidget *eigenaar, bool enkeleSelectie);
    ~TCmpNietGekoppeldMateriaallijst() override;

    void richtIn();
    // Reads the media folder again and shows the result; the first file becomes the current row.
    void leesBestandenIn();
    void ververs();
    void toonLijst();
    void pasOpmaakToe();
    void pasKolombreedtesToe();
    void herstelStandaardKolommen();

    void ButLockNietGekoppeldClick();
    void ButLijstNietGekoppeldClick();
    void MitSelecteerAllesClick();
    void PopupMenuPopup(int rij) override;
    void MitKolomClick(QAction *item) override;
    // Selects the data row alone and has the media window preview its file.
    void GrdNietGekoppeldMateriaalSelectCell(int rij);

    const QStringList &bestanden() const { return m_lijst.bestanden; }
    const QStringList &submappen() const { return m_lijst.submappen; }

    QToolButton *ButLijstNietGekoppeld;
    QToolButton *ButLockNietGekoppeld;

protected:
    void onthoudSelectie() override;
    void herstelSelectie() override;
    bool magSorteren() override;
    void kolommenVerplaatst() override { toonLijst(); }
    void sorteerBronlijst() override;
    void toonAantallen(qint32, const QList<QLineEdit *> &) override {}
    qint32 zoekRij(const QList<QLineEdit *> &zoekvelden) override;
    void vulAanvulLijst(QLineEdit *, qint32) override {}

private:
    qint32 aantal() const { return qint32(m_lijst.bestanden.size()); }
    QString GrdNietGekoppeldMateriaalGetDisplText(int kolom, int rij) const;
    void toonInVenster(int rij);

    ClsNietGekoppeldeBestanden m_lijst;
    bool m_kiest = false;
};

// The settings dialog: a tree menu of sixteen pages of preferences, with colour, folder and template
// choosers, group ticks with Shift, digits-only fields and saving as a new profile.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "settings/IInstellingenBesturing.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TDlgInstellingen : public ClsVensterbasis, private IInstellingenBesturing {
    Q_OBJECT

public:
    static constexpr int kAantalPaginas = 16;

    explicit TDlgInstellingen(QWidget *eigenaar);

    // Fills every page from the preferences; always true.
    bool toonInstellingen();
    // Writes the pages back into the preferences and makes the configured folders; true. Throws
    // EKwendelFout (a field that is no whole number, a folder that cannot be made) with nothing changed.
    bool neemInstellingenOver();

    // The page shown, -1 while none is.
    int actievePagina() const;

    QTreeWidget *TreeViewMenu;
    QFrame *AdvPanel1;
    QStackedWidget *PageMain;
    QPushButton *ButOK;
    QPushButton *butBewaarProfiel;
    QPushButton *ButCancel;

    // The text a digits-only field had when the user last entered it (a focus given back by a box or
    // another window is no entering).
    QString vorigeTekst;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    // Building (TDlgInstellingenPaginas*.cpp).
    void bouwMenu();
    void bouwPaginas();
    QWidget *pagina(int index);
    void bouwAlgemeen();
    void bouwRapporten();
    void bouwBestanden();
    void bouwGrafisch();
    void bouwTekst();
    void bouwVensters();
    void bouwHoofdvenster();
    void bouwKalender();
    void bouwPrivacy();
    void bouwGedcom();
    void bouwVeiligheidskopie();
    void bouwGebruiker();
    void bouwOnline();
    void bouwMyHeritage();
    void bouwBronnen();
    void bouwTest();
    void FormCreate();
    void verbindHandlers();
    // The three buttons wide enough for their (translated) texts, right-aligned under the pages.
    void plaatsKnoppen();

    // Menu and pages in step.
    void zetActievePagina(int index);
    void TreeViewMenuChange(QTreeWidgetItem *knoop);
    void PageMainChange();
    bool selecteerMenuknoop(QTreeWidgetItem *knoop, int pagina);
    void selecteerKnoopVanPagina(int pagina);

    // Actions (TDlgInstellingenActies.cpp).
    void kiesWerkkleur(const QString &knop, int plaats);
    void ButStandaardClick();
    void kiesMap(QLineEdit *veld, QString (*inGebruik)());
    void kiesSjabloon(QLineEdit *veld, QString (*inGebruik)());
    void ChkHintClick(QCheckBox *box);
    void zetGroep(QCheckBox *box, const QStringList &namen);
    void chkSecretClick(QCheckBox *box);
    void ChkGedcomBeveiligdeTekstClick(QCheckBox *box);
    void ChkTabOnlineInformatieClick(QCheckBox *box);
    void zetOnlineIngeschakeld();
    void zetTekstIngeschakeld();
    void zetGedcomIngeschakeld();
    void zetTestIngeschakeld();
    void edtAlleenNumeriekeWaardeChange(QLineEdit *veld);
    // Shows the error, then puts back the text the field had when the user entered it.
    void herstelNaMelding(QLineEdit *veld, const char *melding);
    void butToonDialogenClick();
    void ButPFStandaardClick();
    void ButQuelpDefaultClick();
    void LblLearnAboutMHClick();
    void ClickPlaceEvent();
    void butBewaarProfielClick();

    // The controls by name, for the transfer table.
    // A control the dialog built; a name it lacks is a fault of the program.
    template <class T> T *besturing(const QString &naam) const {
        T *gevonden = findChild<T *>(naam);
        if (!gevonden)
            qFatal("TDlgInstellingen: no control %s", qPrintable(naam));
        return gevonden;
    }
    void zetIngeschakeld(const QStringList &namen, bool aan);
    bool vinkje(const QString &naam) const override;
    void zetVinkje(const QString &naam, bool aan) override;
    QString tekst(const QString &naam) const override;
    void zetTekst(const QString &naam, const QString &tekst) override;
    qint32 index(const QString &naam) const override;
    void zetIndex(const QString &naam, qint32 index) override;
    qint32 positie(const QString &naam) const override;
    void zetPositie(const QString &naam, qint32 positie) override;
    void zetKleur(const QString &naam, qint32 kleur) override;

    QStringList m_geinstalleerd;
    // The entries of the font list: the installed fonts and a chosen one that is not installed.
    QStringList m_lettertypen;
    QWidget *m_paginas[kAantalPaginas] = {};
    QWidget *m_geenPagina = nullptr;
    bool m_menuGekoppeld = true;
    bool m_herstelt = false;
    bool m_testVerwijderd = false;
};

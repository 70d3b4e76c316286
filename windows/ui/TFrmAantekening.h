// The notes window: a tree of captions on the left, the selected note's plain text on the right,
// stored in the open tree's notes text table and notes node file.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "storage/ClsBestandMetAantekeningNoderecords.h"

#include <QStringList>

class ClsDatabase;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;
class ClsAantekeningNaamDelegate;

class TFrmAantekening : public ClsVensterbasis, public IAantekeningenboom {
    Q_OBJECT

public:
    // Binds the window's tree to the database's notes node file; the window serves that tree only,
    // and only while it is the open tree: it keeps no pointer to it.
    TFrmAantekening(QWidget *eigenaar, ClsDatabase *database);
    ~TFrmAantekening() override;

    // "Aantekeningen...": the registered notes window, or a new one for the open tree.
    static TFrmAantekening *toonAantekeningen(QWidget *hoofdvenster);

    // IAantekeningenboom: the view's nodes in pre-order, and filling the emptied view.
    QList<ClsAantekeningKnoop> knopen() const override;
    void vul(const QList<ClsAantekeningKnoop> &knopen) override;

    bool isGeenRubriek(const QString &titel) const;
    // Stores the editor's text (as it stands) and the tree, when anything changed.
    void bewaarAantekening();
    void zetStandaardformaat() override;

    // The commands.
    void ButPrintClick();
    void ButTekstToevoegenClick();
    void ButTekstVerwijderenClick();
    void butDatumClick();
    void ButAantekeningenImporterenClick();
    void startNaamWijzigen();
    // True while a caption is being edited in place.
    bool isNaamBewerking() const;

    QStringList rubrieken;
    bool gewijzigd = false;
    bool naamWijzigen = false;
    static inline QString oudeNaam;

    QToolButton *ButPrint, *ButTekstToevoegen, *ButTekstVerwijderen, *butDatum, *ButAantekeningenImporteren;
    QTreeWidget *tlList;
    QPlainTextEdit *Memo1;
    QMenu *PupList, *PopupMenu1;
    QAction *mitToevoegen, *Aantekeningverwijderen1, *Aantekeningafdrukken1, *Naamwijzigen1;
    QStatusBar *StatusBar1;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;

private:
    friend class ClsAantekeningNaamDelegate;
    void tlListChange(QTreeWidgetItem *nieuw, QTreeWidgetItem *oud);
    void Memo12Change();
    // The in-place edit ended with the caption; false when the caption is refused.
    bool tlListEdited(QTreeWidgetItem *knoop, const QString &titel);
    void voegRubriekenToe();
    void zetEditorStil(const QString &tekst);
    void werkKnoppenBij(QTreeWidgetItem *knoop);
    void eindigBewerking();
    QTreeWidgetItem *maakKnoop(const QString &titel, quint32 tekstId);

    // The open tree when this window is its notes view, else null: a closed tree is never reached.
    ClsDatabase *database() const;
    ClsAantekeningNaamDelegate *m_naamDelegate;
};

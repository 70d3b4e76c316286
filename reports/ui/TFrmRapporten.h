// The report catalogue: the tree of reports on the left, the info page of the chosen entry in a
// browser on the right, and "Toon rapport" to start it for the current person.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "reports/nsRapportHelper.h"
#include "reports/nsRapportcatalogus.h"

#include <memory>

class IWebweergave;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class TFrmRapporten : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmRapporten(QWidget *eigenaar = nullptr);
    ~TFrmRapporten() override;

    // The path of the entry relative to its root's folder.
    QString relatiefPad(const QTreeWidgetItem *knoop) const;
    void toonRapport(const QTreeWidgetItem *knoop);
    void zetStandaardformaat() override;
    // Where reports start; the run window unless a test puts its own.
    void zetRapportstart(nsRapportHelper::IRapportStart *start) { m_start = start; }

    QWidget *PnlLeft = nullptr;
    QWidget *PnlLeftClient = nullptr;
    QTreeWidget *TreeViewRapporten = nullptr;
    QWidget *PnlLeftBottom = nullptr;
    QPushButton *ButRapport = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *PnlRight = nullptr;
    IWebweergave *Browser = nullptr;

    void TreeViewRapportenChange(QTreeWidgetItem *knoop);
    void TreeViewRapportenDblClick();
    void ButRapportClick();
    // False for a report link, which is handled instead of followed.
    bool BrowserBeforeNavigate2(const QUrl &adres, bool geklikt);

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose(eSluitActie &actie) override;
    void FormDeactivate() override;

private:
    void bouwOp();
    void vulBoom();
    void bewaarPositie();
    void start(const QString &sjabloon);
    // What the entry stands for: its help context, page and template.
    nsRapportcatalogus::ClsKeuze keuzeVan(const QTreeWidgetItem *knoop) const;
    void toonPagina(const QString &adres);

    std::unique_ptr<nsRapportHelper::IRapportStart> m_vensters;
    nsRapportHelper::IRapportStart *m_start = nullptr;
};

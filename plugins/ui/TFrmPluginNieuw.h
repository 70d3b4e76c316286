// The version-management window: the program's components (mode 1) or the plug-ins (mode 2), the
// details of the selected one, its update and (mode 2) its removal.
#pragma once

#include "plugins/ClsPlugin.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <functional>
#include <optional>
#include <vector>

class ClsPluginCallback;
struct ClsUpdateHaken;
class IWebweergave;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

class TFrmPluginNieuw : public ClsVensterbasis {
    Q_OBJECT

public:
    // The list is the main window's; the scan behind the wait dialog refills it.
    TFrmPluginNieuw(QWidget *eigenaar, std::vector<ClsPlugin> *invoegtoepassingen, qint32 modus);

    // Filled by the main window: its language menu rebuilt after "Bonus rapporten" went, its
    // save-and-close question and the end of the application for a restart.
    std::function<void()> naBonusVerwijderd;
    std::function<qint32()> vraagOpslaanEnSluit;
    std::function<void()> beeindig;

    void zetStandaardformaat() override;
    void vulBoom();
    ClsPlugin zoekInvoegtoepassing(const QTreeWidgetItem *item) const;
    void herlaadInvoegtoepassingen();
    void ButVerwijderen1Click();
    void ButBijwerkenClick();
    // The "Invoegtoepassing" panel: a candidate file or address opened, checked and installed.
    void openInvoegtoepassing(const QString &tekst);
    void installeerInvoegtoepassing(const QString &tekst);
    void ButToevoegenClick();
    void ButOpenDialoogClick();

    const qint32 modus;
    std::vector<ClsPlugin> *invoegtoepassingen;
    QString kandidaat;
    bool installeerbaar = false;
    bool bezig = false;

    QLabel *LblLocatie;
    QPushButton *ButPluginDelete;
    QTreeWidget *Tree;
    QLabel *LblLblNaam, *LblLblGeinstalleerd, *LblLblNieuwsteVersie;
    QLabel *LblNaam, *LblGeinstalleerd, *LblNieuwsteVersie;
    QPushButton *ButBijwerken;
    QLabel *Label2;
    IWebweergave *Browser;
    QWidget *PnlRightClientBottom;
    QLabel *Label1;
    QLineEdit *URL;
    QPushButton *ButInformatie, *ButOpenDialoog, *ButToevoegen;
    QLabel *LabelPluginNaam;
    QWidget *Statusbar;
    QProgressBar *ProgressDownload, *ProgressUnzip;
    QMenu *PopupMenu1;
    QAction *MitBijwerken, *N1, *MitVerwijderen, *N2;
    QSplitter *Splitter1;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;
    void FormDeactivate() override;

private:
    void TreeChange();
    void toonDetails(bool zichtbaar);
    // The list scanned again for the mode, under the wait dialog.
    void scanMetWachtvenster();
    // An update's hooks: these two bars, shown while it runs, the package label, and the main
    // window's save-and-close and end for a restart.
    ClsUpdateHaken updatehaken(ClsPluginCallback &download, ClsPluginCallback &uitpakken);
    void bewaarPlaats();
    void navigeer(const QString &adres);
    void URLChange();
    // `doorGebruiker`: the user's click or key in the page came just before (on this link or not).
    bool BrowserBeforeNavigate2(const QUrl &adres, bool doorGebruiker);
    // The descriptor lines of a candidate: a file's at once, an address's fetched by the plug-in
    // thread under the wait dialog, so that a slow server does not hold the window; none when the
    // user pressed Annuleer, or when the file is refused (its reason shown).
    std::optional<QStringList> leesKandidaat(const QString &tekst);
};

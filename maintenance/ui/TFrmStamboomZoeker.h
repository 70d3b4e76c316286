// The tree finder window: what to look for and on which volumes, the search, and the list of what
// was found, which can be sorted, saved, opened and deleted from.
#pragma once

#include "maintenance/ClsThreadStamboomzoeker.h"
#include "maintenance/nsStamboomzoekerLijst.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class TFrmStamboomZoeker : public ClsVensterbasis {
    Q_OBJECT

public:
    using Volumebron = std::function<std::vector<nsStamboomzoekerLijst::ClsVolumeGegevens>()>;
    // Freed when closed. The volumes are read once, from the source (the system's by default).
    explicit TFrmStamboomZoeker(QWidget *eigenaar = nullptr, Volumebron bron = nsStamboomzoekerLijst::systeemvolumes);
    ~TFrmStamboomZoeker() override;

    QCheckBox *Stambomen, *Veiligkopie, *Kwendel, *ChkStandaardlocatie;
    QCheckBox *FixedCheck, *RemovableCheck, *CdromCheck, *RemoteCheck;
    QGroupBox *GroupBox1, *GroupBox2;
    QPushButton *Button1, *Button2, *Button3, *Button5; // Zoek, Stop, Bewaar resultaat, Open stamboom
    QTreeWidget *ListView1;
    QLabel *paneel[3];

    // A kind's boxes, the designed first one at place 0, and their mount points.
    struct Soortrij {
        std::vector<QCheckBox *> keuzes;
        QStringList wortels;
    };
    Soortrij soorten[4]; // by nsStamboomzoekerLijst::eVolumesoort

    // The folder of this window's own into which a backup's tree is unpacked; empty without one.
    QString inspectiemap() const { return m_inspectie ? m_inspectie->path() : QString(); }
    const std::vector<ClsStamboomzoekerRij> &rijen() const { return m_rijen; }
    bool zoekt() const { return m_zoeker && !m_zoeker->Finished(); }

    void Button1Click(); // start a search
    void Button2Click(); // stop it
    void Button3Click(); // save the list
    void Button5Click(); // open the selected row
    void ListView1ColumnClick(int kolom);
    // Writes the list in its order; false (with the error box) when the file cannot be made.
    bool bewaarLijst(const QString &pad);
    void zetStandaardformaat() override;

signals:
    // A tree row (its file) or a backup row (its archive) to open; the main window connects it.
    void openStamboom(const QString &pad, bool veiligheidskopie);

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;
    void FormDeactivate() override;
    void FormKeyDown(QKeyEvent *gebeurtenis) override;

private:
    void bouwOpties(const Volumebron &bron);
    void zetOptiesAan(bool aan);
    void stopZoeken();
    void zoekenKlaar();
    void vulLijst();
    // The new path, or empty when the user said no or the rename failed (shown).
    QString hernoemVoorOpenen(ClsStamboomzoekerRij &rij);
    void bewaarIndeling();
    const ClsStamboomzoekerRij *gekozenRij() const;

    std::unique_ptr<ClsThreadStamboomzoeker> m_zoeker;
    std::unique_ptr<QTemporaryDir> m_inspectie;
    std::vector<ClsStamboomzoekerRij> m_rijen;
    nsStamboomzoekerLijst::Sortering m_sortering;
};

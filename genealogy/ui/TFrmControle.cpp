// The check results window.
#include "genealogy/ui/TFrmControle.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleLijst.h"
#include "genealogy/nsGenealogieHaken.h"

#include "foundation/ClsVertaaltabel.h"

#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

#include <QListWidget>
#include <QVBoxLayout>

TFrmControle::TFrmControle(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmControle"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Controle"));
    zetVenstersoort(eVenstersoort::Controle);
    setClientGrootte(600, 400);
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    ButInstelling = new QToolButton(this);
    ButInstelling->setObjectName(QStringLiteral("ButInstelling"));
    ButInstelling->setToolTip(QStringLiteral("Overzicht..."));
    ButInstelling->setText(QStringLiteral("Overzicht..."));
    indeling->addWidget(ButInstelling);
    indeling->addWidget(List);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->installEventFilter(this);
    popActie = new QMenu(this);
    popActie->setObjectName(QStringLiteral("popActie"));
    mitUitsluiten = popActie->addAction(QStringLiteral("Persoon uitsluiten van controle"));
    mitUitsluiten->setObjectName(QStringLiteral("mitUitsluiten"));
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(List, &QWidget::customContextMenuRequested, this, [this](const QPoint &plek) {
        popActiePopup();
        popActie->popup(List->viewport()->mapToGlobal(plek));
    });
    connect(mitUitsluiten, &QAction::triggered, this, &TFrmControle::mitUitsluitenClick);
    connect(ButInstelling, &QToolButton::clicked, this, &TFrmControle::ButInstellingClick);
    connect(List, &QListWidget::itemDoubleClicked, this, &TFrmControle::ListDblClick);
    opbouwGereed();
}

void TFrmControle::zetMeldingen(std::vector<ClsControleMelding> lijst) {
    m_meldingen = std::move(lijst);
    List->clear();
    for (const ClsControleMelding &m : m_meldingen) {
        auto *item = new QListWidgetItem(QString(m.tekst).replace("\r\n", "\n").trimmed(), List);
        item->setSizeHint(QSize(0, nsControleLijst::rijHoogte(m, 18)));
    }
    // Without a report to show it in there is no overview.
    ButInstelling->setEnabled(bool(nsGenealogieHaken::toonInternRapport));
}

quint32 TFrmControle::huidigePersoon() const {
    const int rij = List->currentRow();
    return rij >= 0 && rij < int(m_meldingen.size()) ? nsControleLijst::gekozen(m_meldingen[std::size_t(rij)]) : 0;
}

bool TFrmControle::eventFilter(QObject *object, QEvent *gebeurtenis) {
    // End, Home, Up and Down follow the current row in the main window; the page keys do not.
    if (object == List && gebeurtenis->type() == QEvent::KeyRelease) {
        const int toets = static_cast<QKeyEvent *>(gebeurtenis)->key();
        const int rij = List->currentRow();
        if ((toets == Qt::Key_End || toets == Qt::Key_Home || toets == Qt::Key_Up || toets == Qt::Key_Down) &&
            rij >= 0 && rij < int(m_meldingen.size())) {
            ClsControleMelding &m = m_meldingen[std::size_t(rij)];
            m.gekozenPersoon = 0;
            if (m.persoon1 && nsGenealogieHaken::gaNaarPersoon)
                nsGenealogieHaken::gaNaarPersoon(m.persoon1);
        }
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

void TFrmControle::mitUitsluitenClick() {
    ClsDatabase *db = controleStamboom();
    if (const quint32 p = huidigePersoon(); db && p)
        nsControleLijst::sluitUit(*db, p);
}

void TFrmControle::popActiePopup() {
    ClsDatabase *db = controleStamboom();
    if (const quint32 p = huidigePersoon(); db && p)
        mitUitsluiten->setEnabled(!db->geefPersoon(p).record.heeftVlag(ePersoonVlag::UitsluitenControle));
}

void TFrmControle::ButInstellingClick() {
    ClsDatabase *db = controleStamboom();
    if (!db || m_meldingen.empty() || !nsGenealogieHaken::toonInternRapport)
        return;
    if (nsGenealogieHaken::vraagPrivacyfilter &&
        nsGenealogieHaken::vraagPrivacyfilter(
            "Het privacyfilter is actief. Daardoor worden mogelijk niet alle gegevens in het rapport "
            "opgenomen. Moet bij het maken van het rapport rekening gehouden worden met het privacyfilter?",
            1))
        return;
    std::vector<int> rijen;
    for (const QModelIndex &i : List->selectionModel()->selectedRows())
        rijen.push_back(i.row());
    std::sort(rijen.begin(), rijen.end());
    if (rijen.size() <= 1) {
        rijen.clear();
        for (int i = 0; i < int(m_meldingen.size()); ++i)
            rijen.push_back(i);
    }
    const QString titel = vertaalAlsString("Controlelijst");
    nsGenealogieHaken::toonInternRapport(titel, 22, nsControleLijst::overzicht(*db, m_meldingen, rijen));
}

void TFrmControle::ListDblClick(QListWidgetItem *item) {
    const int rij = List->row(item);
    if (rij < 0 || rij >= int(m_meldingen.size()))
        return;
    const ClsControleMelding &m = m_meldingen[std::size_t(rij)];
    const quint32 persoon = m.gekozenPersoon == 1 && m.persoon2 ? m.persoon2 : m.persoon1;
    if (persoon && nsGenealogieHaken::gaNaarPersoon)
        nsGenealogieHaken::gaNaarPersoon(persoon);
}

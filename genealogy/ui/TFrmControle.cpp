// The check results window.
#include "genealogy/ui/TFrmControle.h"

#include "genealogy/nsGenealogieHaken.h"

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
    indeling->addWidget(List);
    connect(List, &QListWidget::itemDoubleClicked, this, &TFrmControle::ListDblClick);
    opbouwGereed();
}

void TFrmControle::zetMeldingen(std::vector<ClsControleMelding> lijst) {
    m_meldingen = std::move(lijst);
    List->clear();
    for (const ClsControleMelding &m : m_meldingen)
        List->addItem(QString(m.tekst).replace("\r\n", "\n").trimmed());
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

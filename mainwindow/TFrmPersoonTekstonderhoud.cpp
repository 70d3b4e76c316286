// The items of "Onderhoud" in the menu "Stamboom": the maintenance window on one text table, or
// on the table of the focused edit field ("Huidige veld..."), and going to a person that uses a text.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "foundation/ClsVertaaltabel.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "windows/nsTekstTabellen.h"
#include "windows/ui/TFrmOnderhoud.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {
// The table last chosen through the items, for a call without an item.
qint32 gekozenTabel = 0;

// The position is the table number: it goes with itemTekst(i), the item's data and the index in
// cmbBestand. "Plaats1" stands at 6, so its item calls OnderhoudTekstClick(6). A new name must
// therefore go in at the place its table has in nsTekstTabellen.
constexpr const char *itemnamen[nsTekstTabellen::aantalItems] = {
    "Code1",         "Voorenroepnaam1",   "Tussenvoegsel1",   "Achternaam1",     "Vermeld1",   "Straat1",
    "Plaats1",       "Land1",             "Heerlijkheid1",    "Onderscheiding1", "Predikaat1", "Title1",
    "Opleiding1",    "Beroep1",           "mitFunctie",       "Religie1",        "Oorzaakoverlijden1",
    "Redenscheiding1", "Uitzoeken4",      "Bronnen1",         "Notities1",       "Categorie1", "Diversen1",
    "Groepen1"};

// The trailing space separates the word from the table's alias that richtOnderhoud appends.
QString onderhoud() { return vertaalAlsString(QStringLiteral("Onderhoud")) + QStringLiteral(" "); }

// Other widgets are read through their "text" property; one without it yields an empty string.
QString veldtekst(QWidget *veld) {
    if (auto *regel = qobject_cast<QLineEdit *>(veld))
        return regel->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(veld))
        return memo->toPlainText();
    return veld->property("text").toString();
}
} // namespace

void TFrmPersoon::bouwOnderhoudMenu(QMenu *stamboom) {
    QMenu *menu = stamboom->addMenu(QStringLiteral("Onderhoud"));
    menu->setObjectName(QStringLiteral("Onderhoud1"));
    for (qint32 i = 0; i < nsTekstTabellen::aantalItems; ++i) {
        QAction *item = menu->addAction(nsTekstTabellen::itemTekst(i) + QStringLiteral("..."));
        item->setObjectName(QString::fromLatin1(itemnamen[i]));
        item->setData(i);
        // The number is captured by value, so each item keeps its own after the loop has moved on.
        connect(item, &QAction::triggered, this, [this, i] { OnderhoudTekstClick(i); });
    }
    menu->addSeparator();
    QAction *huidig = menu->addAction(QStringLiteral("Huidige veld..."));
    huidig->setObjectName(QStringLiteral("Huidigeveld1"));
    huidig->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // Attaches the action to the window as well, so that its shortcut does not depend on the
    // submenu alone.
    addAction(huidig);
    connect(huidig, &QAction::triggered, this, &TFrmPersoon::OnderhoudHuidigVeldClick);
}

// Reuses the registered maintenance window, or makes and registers one; nieuw tells the caller
// which. The title goes back to the bare word, and it stays so when no tree is there to supply an
// alias.
TFrmOnderhoud *TFrmPersoon::onderhoudsvenster(bool &nieuw) {
    constexpr qint32 soort = qint32(eVenstersoort::Onderhoud);
    auto *venster = qobject_cast<TFrmOnderhoud *>(nsKwendel::openVensters.zoek(soort));
    nieuw = venster == nullptr;
    if (nieuw) {
        venster = new TFrmOnderhoud(this);
        nsKwendel::openVensters.registreer(soort, venster);
    }
    venster->setWindowTitle(onderhoud());
    return venster;
}

// Both callers replace a negative table number before they call this.
void TFrmPersoon::richtOnderhoud(TFrmOnderhoud &venster, qint32 tabel) {
    venster.cmbBestand->setCurrentIndex(tabel >= 0 && tabel < nsTekstTabellen::aantalItems ? tabel : 0);
    if (m_stamboom) {
        // The window gets the address of the table, not a copy, so it may use it only as long as
        // the tree exists.
        venster.huidigeTabel = &nsTekstTabellen::tabel(*m_stamboom, tabel);
        venster.setWindowTitle(onderhoud() + venster.huidigeTabel->alias);
    }
}

// A negative number means the table chosen last: after a choice of 6, a call with -1 shows 6 again
// and does not count as a change.
void TFrmPersoon::OnderhoudTekstClick(qint32 tabel) {
    bool nieuw = false;
    TFrmOnderhoud *venster = onderhoudsvenster(nieuw);
    // Must be read before show() below, which would make it true in every case.
    const bool zichtbaar = !nieuw && venster->isVisible();
    if (tabel < 0)
        tabel = gekozenTabel;
    // Compared before gekozenTabel is overwritten, or no change would ever be seen.
    const bool anders = nieuw || tabel != gekozenTabel;
    gekozenTabel = tabel;
    richtOnderhoud(*venster, tabel);
    venster->EdtZoek->clear();
    // Only a window already on screen is told here to switch tables.
    if (anders && zichtbaar)
        venster->kiesTekstbestand(true);
    venster->show();
    venster->raise();
}

void TFrmPersoon::OnderhoudHuidigVeldClick() {
    bool nieuw = false;
    // Taken before the maintenance window is fetched or shown, since that may move the focus.
    QWidget *veld = focusWidget();
    TFrmOnderhoud *venster = onderhoudsvenster(nieuw);
    // -1 stands for no focused field. Any negative result shows table 0 and leaves the search box
    // untouched.
    const qint32 tabel = veld ? nsTekstTabellen::tabelVanVeld(veld->objectName()) : -1;
    richtOnderhoud(*venster, qMax(tabel, 0));
    if (tabel >= 0)
        venster->EdtZoek->setText(veldtekst(veld));
    venster->show();
    venster->raise();
}

// tab is a path of object names: "A/B" picks page A in PageMain and then sheet B in PageHuwelijk,
// "A" picks only the page, and an empty string changes neither. Names not found are ignored. The
// pages are chosen after the jump, so they replace whatever page it left in front.
void TFrmPersoon::gaNaarTekstgebruik(quint32 persoonId, const QString &tab, bool tonen) {
    gaNaarPersoon(persoonId, 1, true);
    const QStringList delen = tab.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!delen.isEmpty() && PageMain)
        if (QWidget *pagina = findChild<QWidget *>(delen[0]))
            PageMain->setCurrentWidget(pagina);
    if (delen.size() > 1)
        if (auto *sub = findChild<QTabWidget *>(QStringLiteral("PageHuwelijk")))
            if (QWidget *blad = findChild<QWidget *>(delen[1]))
                sub->setCurrentWidget(blad);
    if (tonen) {
        raise();
        activateWindow();
    }
}

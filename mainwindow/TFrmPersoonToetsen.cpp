// The main window's own keys: its preview of every key before the focused control (function keys
// through the family, Ctrl+Tab over the editor tabs, Escape back), Enter as a move to the next
// field, Ctrl+Up/Down through the person list, Delete in the facts grid and the developer's Ctrl+L.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/ClsMateriaalstrook.h"
#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/nsHoofdvensterVlaggen.h"

#include "database/ClsDataHistorie.h"
#include "database/ClsDatabase.h"
#include "foundation/Shellfuncties.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/nsToetsstatus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {
bool isMemo(const QWidget *w) {
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

// Sees the keys of every widget of the window before the widget does, as the window's key preview.
// A key a widget leaves unused travels up to its parents; only its first delivery, to the focused
// widget (or the window without one), counts.
class ClsToetsvoorproef : public QObject {
public:
    explicit ClsToetsvoorproef(TFrmPersoon *venster) : QObject(venster), m_venster(venster) {}
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        const QEvent::Type soort = gebeurtenis->type();
        if (soort == QEvent::Show && object == m_venster) {
            m_venster->zetSneltoetsen(); // items other parts made after the constructor
            return false;
        }
        if (soort != QEvent::KeyPress || !object->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(object);
        QWidget *focus = QApplication::focusWidget();
        if (widget->window() != m_venster || (focus ? widget != focus : widget != m_venster))
            return false;
        const int toets = static_cast<QKeyEvent *>(gebeurtenis)->key();
        if (neem(gebeurtenis, m_venster->FormKeyDown(toets)))
            return true;
        // A memo uses the arrow keys itself.
        if ((toets == Qt::Key_Up || toets == Qt::Key_Down) && !isMemo(widget) &&
            neem(gebeurtenis, m_venster->CMDialogKey(toets)))
            return true;
        if (widget->objectName() == u"GrdFeit")
            m_venster->GrdFeitKeyDown(toets);
        return neem(gebeurtenis, m_venster->FormKeyPress(toets));
    }
    // A key taken is accepted too, or Qt hands it on to the parents.
    static bool neem(QEvent *gebeurtenis, bool genomen) {
        if (genomen)
            gebeurtenis->accept();
        return genomen;
    }

private:
    TFrmPersoon *m_venster;
};

// F1 … F9 as 1 … 9; 0 for any other key.
int functietoetsnummer(int toets) {
    return toets >= Qt::Key_F1 && toets <= Qt::Key_F9 ? toets - Qt::Key_F1 + 1 : 0;
}

quint32 persoonOpNummer(const ClsPersoonKoppelingen &lijst, int nummer) {
    return nummer >= 1 && nummer <= int(lijst.size()) ? lijst[size_t(nummer - 1)].persoon.recordId() : 0;
}

// The editor tab one step on (or back), over the last but one to the first and the other way; the
// relation tab is stepped over while the person has no relation to show there.
int volgendTabblad(int huidig, int aantal, int stap, bool zonderRelatie) {
    const int laatste = aantal - 2; // "Online informatie" is never reached
    if (laatste < 0)
        return huidig;
    auto stapVan = [&](int i) { return stap > 0 ? (i >= laatste ? 0 : i + 1) : (i <= 0 ? laatste : i - 1); };
    int nieuw = stapVan(huidig);
    if (nieuw == 2 && zonderRelatie)
        nieuw = stapVan(nieuw);
    return nieuw;
}
} // namespace

bool TFrmPersoon::stapDoorMateriaal(qint32 stap) {
    // In a text field the arrows move the caret.
    QWidget *veld = focusWidget();
    if (qobject_cast<QLineEdit *>(veld) || qobject_cast<QPlainTextEdit *>(veld) || qobject_cast<QTextEdit *>(veld))
        return false;
    auto *persoonvenster = qobject_cast<ClsPersoonvenster *>(
        findChild<QObject *>(QStringLiteral("Persoonweergave"), Qt::FindDirectChildrenOnly));
    ClsMateriaalstrook *strook = persoonvenster ? persoonvenster->materiaalstrook() : nullptr;
    if (!strook)
        return false;
    if (stap < 0)
        strook->ButFotoPrevClick();
    else
        strook->ButFotoNextClick();
    return true;
}

void TFrmPersoon::bouwToetsenEnExtra() {
    bouwExtraMenu();
    zetSneltoetsen();
    qApp->installEventFilter(new ClsToetsvoorproef(this));
}

bool TFrmPersoon::FormKeyDown(int toets) {
    onthoudenVeld.nietsTeBewaren = false;
    const nsToetsstatus::Toetsen k = nsToetsstatus::nu();
    if (k.ctrl) {
        if (toets == Qt::Key_L && nsHoofdvenster::ontwikkelaarsmodus)
            toonGegevenshistorie();
        if (toets == Qt::Key_G) {
            // The sex cycles as a click on its label makes it.
            if (auto *persoonvenster = qobject_cast<ClsPersoonvenster *>(
                    findChild<QObject *>(QStringLiteral("Persoonweergave"), Qt::FindDirectChildrenOnly)))
                persoonvenster->SEXClick();
            return true;
        }
        if (toets == Qt::Key_Tab || toets == Qt::Key_Backtab) {
            const bool zonderRelatie =
                !huidigPersoonModel || huidigPersoonModel->partners.empty() ||
                huidigPersoonModel->geselecteerdeRelatie().relatievorm() == quint16(eRelatievorm::GeenRelatie);
            PageMain->setCurrentIndex(volgendTabblad(PageMain->currentIndex(), PageMain->count(),
                                                     k.shift || toets == Qt::Key_Backtab ? -1 : 1, zonderRelatie));
            return true;
        }
    }
    // F1 … F9 with Shift: a child of the selected relation (Shift decides over Ctrl); with Ctrl a partner.
    if (const int nummer = functietoetsnummer(toets); nummer && (k.shift || k.ctrl)) {
        if (!huidigPersoonModel)
            return false;
        const quint32 doel =
            persoonOpNummer(k.shift ? huidigPersoonModel->kinderen : huidigPersoonModel->partners, nummer);
        if (doel)
            gaNaarPersoon(doel, 1, true);
        return doel != 0;
    }
    if (toets == Qt::Key_Escape) {
        auto *terug = findChild<QToolButton *>(QStringLiteral("ButPrev"));
        if (!terug || !terug->isEnabled())
            return false;
        ButPrevOudClick();
        return true;
    }
    if (k.shift || k.ctrl)
        return false;
    if (toets == Qt::Key_Left || toets == Qt::Key_Right)
        return stapDoorMateriaal(toets == Qt::Key_Left ? -1 : 1);
    ClsDatabase *db = m_stamboom.get();
    const quint32 persoon = huidigPersoonModel ? huidigPersoonModel->persoonId : 0;
    switch (toets) {
    case Qt::Key_F1:
        if (!toonHelp)
            return false;
        toonHelp(focusWidget() ? focusWidget() : this);
        return true;
    case Qt::Key_F2:
    case Qt::Key_F3:
        if (db && db->isOpen && persoon)
            if (const quint32 ouder = toets == Qt::Key_F2 ? db->geefBiologischeVader(persoon)
                                                          : db->geefBiologischeMoeder(persoon)) {
                gaNaarPersoon(ouder, 1, true);
                return true;
            }
        return false;
    case Qt::Key_F4: {
        const auto *achternaam = findChild<QLineEdit *>(QStringLiteral("_SURN"));
        const auto *voorvoegsel = findChild<QLineEdit *>(QStringLiteral("_NAMEPREF"));
        zoekAchternaamOpWeb(achternaam ? achternaam->text() : QString(),
                            voorvoegsel ? voorvoegsel->text() : QString());
        return true;
    }
    case Qt::Key_F9:
        if (!FrmVensters)
            return false;
        FrmVensters->toonVensterlijst();
        return true;
    case Qt::Key_F12:
        drukVensterAf();
        return true;
    default:
        return false;
    }
}

bool TFrmPersoon::FormKeyPress(int toets) {
    if ((toets != Qt::Key_Return && toets != Qt::Key_Enter) || isMemo(focusWidget()))
        return false;
    focusNextChild();
    return true;
}

bool TFrmPersoon::CMDialogKey(int toets) {
    if (nsToetsstatus::isCtrl() && (toets == Qt::Key_Up || toets == Qt::Key_Down))
        stapInPersonenlijst(toets == Qt::Key_Up ? -1 : 1);
    return false; // the key goes on as if nothing had been done with it
}

void TFrmPersoon::GrdFeitKeyDown(int toets) {
    if (toets != Qt::Key_Delete)
        return;
    if (auto *verwijder = findChild<QAction *>(QStringLiteral("FeitVerwijderen")))
        verwijder->trigger();
}

void TFrmPersoon::toonGegevenshistorie() {
    ClsDatabase *db = m_stamboom.get();
    auto *notitie = findChild<QPlainTextEdit *>(QStringLiteral("_NOTE"));
    if (!db || !db->dataHistorie || !huidigPersoonModel || !notitie)
        return;
    std::vector<ClsDataHistorie> regels;
    db->dataHistorie->leesHistorie(huidigPersoonModel->persoonId, 1, regels);
    for (const ClsDataHistorie &regel : regels)
        notitie->appendPlainText(regel.tijdstipAlsTekst());
}

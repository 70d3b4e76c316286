// The menu "Extra" (the captions of its switches, the read-only mode), the three view toggles of
// "Tonen" > "Hoofdvenster", the divorce-kind Shift+click, the sex popup of the relation image and
// the print of the window.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/nsAfdrukken.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>

namespace {
// The mouse on the divorce-kind buttons and the relation image of the person window's controls.
class ClsVeldmuis : public QObject {
public:
    explicit ClsVeldmuis(TFrmPersoon *venster) : QObject(venster), m_venster(venster) {}
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        const QEvent::Type soort = gebeurtenis->type();
        if ((soort != QEvent::MouseButtonPress && soort != QEvent::MouseButtonRelease) || !object->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(object);
        if (widget->window() != m_venster)
            return false;
        const QString naam = widget->objectName();
        if (soort == QEvent::MouseButtonPress && naam == u"imgGeslacht" && widget->isEnabled()) {
            m_venster->imgGeslachtMouseDown();
        } else if (soort == QEvent::MouseButtonRelease && (naam == u"_DIVREG" || naam == u"_DIVSPOK")) {
            // After the button's own click has stored its new state, as a mouse-up follows a click.
            QPointer<QWidget> knop = widget;
            QMetaObject::invokeMethod(
                m_venster, [venster = m_venster, knop] {
                    if (knop)
                        venster->DivMouseUp(knop);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    TFrmPersoon *m_venster;
};
} // namespace

void TFrmPersoon::bouwExtraMenu() {
    // "Extra" is made with the program commands, before this.
    if (auto *extra = findChild<QMenu *>(QStringLiteral("MenuExtra")))
        connect(extra, &QMenu::aboutToShow, this, &TFrmPersoon::MenuExtraClick);
    // Hidden: only its key reaches it, so it stays with the window rather than in the menu.
    QAction *alleenLezen = actie("mitReadOnly", QStringLiteral("Alleen-lezen-modus"), &TFrmPersoon::mitReadOnlyClick);
    alleenLezen->setCheckable(true);
    addAction(alleenLezen);

    // The menu "Tonen" is the tool-window menu made with the frame.
    QMenu *tonen = findChild<QMenu *>(QStringLiteral("MenuVenster"));
    QMenu *hoofdvenster = tonen->addMenu(QStringLiteral("Hoofdvenster"));
    hoofdvenster->setObjectName(QStringLiteral("MenuTonenHoofdvenster"));
    namespace sm = nsInstellingen::PreferencesScreenMain;
    const struct {
        const char *naam, *tekst;
        void (TFrmPersoon::*handler)();
        const bool *instelling;
    } toggles[] = {
        {"MitToonLeeftijdoverzicht", "Leeftijdoverzicht", &TFrmPersoon::MitToonLeeftijdoverzichtClick,
         &sm::ChronologyVisible},
        {"MitToonMateriaal", "Materiaal", &TFrmPersoon::MitToonMateriaalClick, &sm::ShowImages},
        {"MitToonNotitie", "Notitie", &TFrmPersoon::MitToonNotitieClick, &sm::ShowNote},
    };
    for (const auto &t : toggles) {
        QAction *item = actie(t.naam, QString::fromLatin1(t.tekst), t.handler);
        item->setCheckable(true);
        hoofdvenster->addAction(item);
        const bool *instelling = t.instelling;
        connect(hoofdvenster, &QMenu::aboutToShow, item, [item, instelling] { item->setChecked(*instelling); });
    }
    qApp->installEventFilter(new ClsVeldmuis(this));
}

void TFrmPersoon::MenuExtraClick() {
    toonPrivacyfilterStatus();
    const bool uit = nsProgrammaSettings::Main::NotAutoComplete;
    for (QAction *item : findChildren<QAction *>(QStringLiteral("mitAutoComplete"))) {
        item->setText(vertaalAlsString(uit ? QStringLiteral("Automatisch aanvullen aanzetten")
                                           : QStringLiteral("Automatisch aanvullen uitzetten")));
        item->setProperty("ImageIndex", uit ? 90 : 89);
    }
}

void TFrmPersoon::mitReadOnlyClick() {
    alleenLezenModus = !alleenLezenModus;
    if (auto *item = findChild<QAction *>(QStringLiteral("mitReadOnly")))
        item->setChecked(alleenLezenModus);
    if (FrmVensters)
        FrmVensters->pasAlleVenstersAan();
    zetAlleenLezen(this);
}

void TFrmPersoon::zetAlleenLezen(QWidget *component) {
    ClsVensterbasis::zetAlleenLezen(component);
    if (m_weergave)
        m_weergave->werkMenuStatusBij();
}

void TFrmPersoon::wisselWeergave(bool &instelling) {
    instelling = !instelling;
    // Stores the focused field, brings the media action up to date, reloads and rebuilds.
    ververs(false, 1, true);
    SplitLeftRightMoved();
}

void TFrmPersoon::MitToonLeeftijdoverzichtClick() {
    wisselWeergave(nsInstellingen::PreferencesScreenMain::ChronologyVisible);
}
void TFrmPersoon::MitToonMateriaalClick() {
    wisselWeergave(nsInstellingen::PreferencesScreenMain::ShowImages);
}
void TFrmPersoon::MitToonNotitieClick() {
    wisselWeergave(nsInstellingen::PreferencesScreenMain::ShowNote);
}

void TFrmPersoon::DivMouseUp(QWidget *knop) {
    if (m_weergave)
        m_weergave->VeldEnter(knop);
    if (nsToetsstatus::isShift() && huidigPersoonModel && !alleenLezenModus) {
        for (const char *naam : {"_DIVSPOK", "_DIVREG"}) {
            const QString tag = QString::fromLatin1(naam);
            const bool staat = m_veldModel ? m_veldModel->zetEigenschap(tag, 0)
                                           : huidigPersoonModel->zetEigenschap(tag, 0);
            if (auto *r = findChild<QRadioButton *>(tag))
                r->setChecked(staat);
        }
    }
    bewaarVeld(knop);
}

void TFrmPersoon::imgGeslachtMouseDown() {
    if (auto *popup = findChild<QMenu *>(QStringLiteral("pupGeslacht")))
        popup->popup(QCursor::pos());
}

void TFrmPersoon::drukVensterAf() {
    QPrinter printer;
    if (nsAfdrukken::kiesPrinter(this, printer))
        nsAfdrukken::drukAf(*this, printer);
}

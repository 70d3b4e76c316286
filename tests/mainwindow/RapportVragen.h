// A report template that asks through a radio dialog and a two-page tab dialog, the clicks that
// answer it, and the previews on screen, for the report tests of the main window.
#pragma once

#include "reports/ui/TFrmPreview.h"
#include "reports/ui/TFrmSjabDialog.h"
#include "reports/ui/TFrmSjabTabbladDialoog.h"
#include "platform/ui/web/ClsWebweergave.h"
#include "support/GetoondVenster.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

// The window of kind V that is shown modally, or null.
template <class V> V *zichtbaar() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<V *>(w); v && v->isVisible() && v->isModaal())
            return v;
    return nullptr;
}

// The previews on screen.
inline QList<TFrmPreview *> previews() {
    return getoondeVensters<TFrmPreview>();
}

inline QString leesBestand(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Asks for the kind of report ("Kort", "Lang") and, on two pages, for photos and a title; then
// writes the answers: "Keuze 2 foto 1 titel Stamboom voor Bert" after klikAntwoorden.
inline const QString kVragen = QStringLiteral(
    "_DIALDEF(\"keuze\",_DIALRADIO,\"Soort rapport\")_DIALADD(\"keuze\",\"Kort\",1)_DIALADD(\"keuze\",\"Lang\",0)\n"
    "_FORMDEF(\"f\",\"Gegevens\")_FORMTAB(\"f\",\"Een\")_FORMTAB(\"f\",\"Twee\")\n"
    "_FORMBOX(\"f\",1,1,1,_DIALCHECK,\"Opties\")_FORMITEM(\"f\",1,1,1,\"Foto's\",0)\n"
    "_FORMBOX(\"f\",2,1,1,_DIALEDIT,\"Tekst\")_FORMITEM(\"f\",2,1,1,\"Titel\",\"leeg\")\n"
    "Keuze _DIALEXP(\"keuze\") foto _FORMEXP(\"f\",1,1,1,1) titel _FORMEXP(\"f\",2,1,1,1) voor _NAMEFIRS\n");

// The same questions in a page that the run writes and the preview shows.
inline QString vragenpagina() {
    return QStringLiteral("_FILEMODE(\"html\")\n_WRITBEGI\n<html><body><p>") + kVragen +
           QStringLiteral("</p></body></html>\n_WRITEND\n");
}

// Answers by clicks: the second radio button, the check box, and "Stamboom" typed on the second
// page. Call it on every tick of a timer; the flags say which dialogs were answered.
inline std::function<void()> klikAntwoorden(bool &dialoogGezien, bool &tabbladGezien) {
    return [dialoog = &dialoogGezien, tabblad = &tabbladGezien] {
        if (auto *d = zichtbaar<TFrmSjabDialog>()) {
            EXPECT_EQ(d->windowTitle(), u"Soort rapport");
            const auto knoppen = d->GroupBox->findChildren<QRadioButton *>();
            knoppen.at(1)->click();
            d->OkKnop->click();
            *dialoog = true;
        } else if (auto *t = zichtbaar<TFrmSjabTabbladDialoog>()) {
            t->findChild<QCheckBox *>()->click();
            auto *bladen = t->findChild<QTabWidget *>();
            bladen->setCurrentIndex(1);
            auto *veld = bladen->widget(1)->findChild<QLineEdit *>();
            veld->setText(QStringLiteral("Stamboom"));
            t->findChild<QPushButton *>(QStringLiteral("OkKnop"))->click();
            *tabblad = true;
        }
    };
}

// The one preview shows the page with the answers of klikAntwoorden; it is closed afterwards.
inline void verwachtAntwoordenInDeVoorbeeldweergave() {
    const QList<TFrmPreview *> getoond = previews();
    ASSERT_EQ(getoond.size(), 1);
    ASSERT_TRUE(getoond[0]->Browser->wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_TRUE(getoond[0]->Browser->html(nsWachten::kRuimMs).contains(u"Keuze 2 foto 1 titel Stamboom voor Bert"))
        << getoond[0]->Browser->html(nsWachten::kRuimMs).toStdString();
    qDeleteAll(getoond);
}

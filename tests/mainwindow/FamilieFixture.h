// The main window with its person display on a real tree of one family: Kees with his biological
// parents Piet and Marie and an adoptive father Adri, two partners (Lies, Nel) and three children
// with Lies; Jan has only an adoptive father. Keys go to the focused widget with the modifiers the
// key-state source is told to report; the desktop's opener records what it is asked to open.
#pragma once

#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "foundation/Shellfuncties.h"
#include "platform/ui/nsToetsstatus.h"
#include "storage/AlleenLezenModus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>

class Familie : public Hoofdvenster {
protected:
    Familie() {
        weergaveVenster = new ClsPersoonvenster(venster);
        venster.zetWeergave(weergaveVenster);
        venster.zetVeldModel(&echtModel);
        nsShell::Diensten d;
        d.open = [this](const QUrl &adres) {
            geopend << adres.toString(QUrl::FullyEncoded);
            return true;
        };
        nsShell::zetDiensten(d);
        nsToetsstatus::zetBron([this] { return toetsen; });
    }
    ~Familie() override {
        // The tree closes (and a pending edit is stored) while this fixture's model still lives.
        if (venster.stamboom())
            venster.sluitStamboom(true);
        venster.zetVeldModel(&model);
        nsToetsstatus::zetBron({});
        nsShell::zetDiensten({});
        alleenLezenModus = false;
    }

    // Opens the family's tree in the shown, active window with `huidig` current (Kees by default).
    void open(quint32 Familie::*huidig = &Familie::kees) {
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            const auto man = [](ClsPersoonRecord &r) { r.geslacht = 1; };
            const auto vrouw = [](ClsPersoonRecord &r) { r.geslacht = 0; };
            kees = boom.persoon({"Kees", "Jansen"}, man);
            piet = boom.persoon({"Piet", "Jansen"}, man);
            marie = boom.persoon({"Marie", "Visser"}, vrouw);
            adri = boom.persoon({"Adri", "Smit"}, man);
            lies = boom.persoon({"Lies", "Bakker"}, vrouw);
            nel = boom.persoon({"Nel", "Mulder"}, vrouw);
            jan = boom.persoon({"Jan", "Smit"}, man);
            boom.ouderEnKind(piet, kees);
            boom.ouderEnKind(marie, kees);
            adoptie(boom, adri, kees);
            adoptie(boom, adri, jan);
            boom.relatie(kees, lies);
            boom.relatie(kees, nel);
            for (const char *naam : {"Anton", "Bep", "Cor"}) {
                const quint32 kind = boom.persoon({QString::fromLatin1(naam), "Jansen"});
                kinderen.push_back(kind);
                if (!anton)
                    anton = kind;
                boom.ouderEnKind(kees, kind);
                boom.ouderEnKind(lies, kind);
            }
            boom.db.kopregel().zetHuidigePersoon(this->*huidig);
            EXPECT_TRUE(boom.db.bewaar());
            EXPECT_TRUE(boom.db.schrijfKopregel());
            pad = map.pad("Familie.kwst");
            EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        }
        venster.openStamboom(pad, false);
        ASSERT_NE(huidigPersoonModel, nullptr);
        venster.show();
        QApplication::setActiveWindow(&venster);
        QApplication::processEvents();
    }
    static void adoptie(ClsTestStamboom &boom, quint32 ouder, quint32 kind) {
        ClsKoppelingRecord k;
        k.persoon = ouder;
        k.anderePersoon = kind;
        k.KoppelingRol = 3;
        k.Koppelingsoort = 1;
        boom.koppeling(k);
    }

    quint32 huidige() const { return huidigPersoonModel ? huidigPersoonModel->persoonId : 0; }
    template <typename T = QWidget> T *veld(const char *naam) {
        T *w = venster.findChild<T *>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    void focus(const char *naam) {
        veld(naam)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // A key pressed and released on the focused widget (the window without one) with these
    // modifiers held; true when the press was taken before the widget.
    bool druk(int toets, nsToetsstatus::Toetsen standen = {}, const QString &tekst = {}) {
        toetsen = standen;
        QWidget *doel = QApplication::focusWidget() ? QApplication::focusWidget() : &venster;
        Qt::KeyboardModifiers m;
        if (standen.shift)
            m |= Qt::ShiftModifier;
        if (standen.ctrl)
            m |= Qt::ControlModifier;
        if (standen.alt)
            m |= Qt::AltModifier;
        QKeyEvent in(QEvent::KeyPress, toets, m, tekst);
        in.setAccepted(false);
        QApplication::sendEvent(doel, &in);
        QKeyEvent uit(QEvent::KeyRelease, toets, m, tekst);
        QApplication::sendEvent(doel, &uit);
        toetsen = {};
        return in.isAccepted();
    }
    // A left click on the widget at the point, with these modifiers held.
    void klik(QWidget *w, nsToetsstatus::Toetsen standen = {}, QPointF plek = {2, 2}) {
        toetsen = standen;
        QMouseEvent in(QEvent::MouseButtonPress, plek, w->mapToGlobal(plek), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent uit(QEvent::MouseButtonRelease, plek, w->mapToGlobal(plek), Qt::LeftButton, {}, {});
        QApplication::sendEvent(w, &in);
        QApplication::sendEvent(w, &uit);
        QApplication::processEvents();
        toetsen = {};
    }

public:
    ClsHuidigePersoonVeldModel echtModel;
    ClsPersoonvenster *weergaveVenster = nullptr;
    nsToetsstatus::Toetsen toetsen;
    QStringList geopend;
    quint32 kees = 0, piet = 0, marie = 0, adri = 0, lies = 0, nel = 0, jan = 0, anton = 0;
    std::vector<quint32> kinderen;
};

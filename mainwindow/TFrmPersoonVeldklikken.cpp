// What the person text fields do beyond typing: the completion table of each field, its key and
// mouse releases, Ctrl+click on web addresses with their hover hint, the map and name look-ups by
// Ctrl+click and Ctrl+I (Alt+I for first names), and the twin fields that follow each other.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/core/nsVeldsoort.h"
#include "mainwindow/core/nsWebadresInTekst.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "platform/ui/nsToetsstatus.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {
// The completion table of each field (its Tag): 1 surnames, 2 prefixes, 3 first names, 4 places,
// 5 reasons of divorce, 6 causes of death, 7 research categories, 8 sources, 10 own codes.
const QHash<QString, int> &tabelVanVeld() {
    static const QHash<QString, int> tabel = [] {
        QHash<QString, int> t;
        const auto zet = [&t](int tag, std::initializer_list<const char *> namen) {
            for (const char *naam : namen)
                t.insert(QString::fromLatin1(naam), tag);
        };
        zet(1, {"_SURN"});
        zet(2, {"_NAMEPREF"});
        zet(3, {"_NAMEFIRS", "_NAMENICK"});
        zet(4, {"_BIRTPLAC", "_BAPTPLAC", "_BAPTPLAC2", "_DEATPLAC", "_BURIPLAC", "_BURIPLAC2", "_RELAPLAC",
                "_MARLPLAC", "_MARCPLAC", "_DIVPLAC"});
        zet(5, {"_DIVREAS"});
        zet(6, {"_DEATCAUS"});
        zet(7, {"_INQUVAR1CAT", "_INQUVAR2CAT", "_INQUVAR3CAT"});
        zet(8, {"_BIRTSOUR", "_BIRRSOUR", "_BAPTSOUR", "_DEATSOUR", "_DEARSOUR", "_BURISOUR", "_RELASOUR",
                "_MARLSOUR", "_MARCSOUR", "_DIVSOUR"});
        zet(10, {"_CODE"});
        return t;
    }();
    return tabel;
}

enum class eKlik { Geen, Adres, Plaats, Achternaam, Voornaam };

eKlik klikVan(const QString &naam) {
    static const QStringList plaatsen = {"_BIRTPLAC", "_BAPTPLAC",  "_DEATPLAC", "_BURIPLAC", "_BAPTPLAC2",
                                         "_MARLPLAC", "_MARCPLAC", "_DIVPLAC",  "_RELAPLAC", "_BURIPLAC2"};
    // Every text field of the window that is neither a place nor a name takes Ctrl+click on an
    // address; the code and dates simply hold none.
    static const QStringList zonderKlik = {"_INQUVAR1CAT", "_INQUVAR2CAT", "_INQUVAR3CAT", "_PHOTTITL"};
    if (plaatsen.contains(naam))
        return eKlik::Plaats;
    if (naam == u"_SURN" || naam == u"_NAMEPREF")
        return eKlik::Achternaam;
    if (naam == u"_NAMEFIRS" || naam == u"_NAMENICK")
        return eKlik::Voornaam;
    return zonderKlik.contains(naam) ? eKlik::Geen : eKlik::Adres;
}

// The note and source fields: the hover over addresses.
bool toontAdreshint(const QString &naam) {
    static const QStringList velden = {"_NOTE",     "_BAPTSOUR", "_BIRRSOUR", "_BIRTSOUR", "_BIRTNOTE",
                                       "_MARLSOUR", "_MARCSOUR", "_DIVSOUR",  "_RELASOUR", "_RELANOTE",
                                       "_BURISOUR", "_DEARSOUR", "_DEATSOUR", "_DEATNOTE", "_PERMNOTE"};
    return velden.contains(naam);
}

bool isTweelingveld(const QString &naam) {
    static const QStringList velden = {"_BAPTDATE", "_BAPTDATE2", "_BAPTPLAC", "_BAPTPLAC2",
                                       "_BURIDATE", "_BURIDATE2", "_BURIPLAC", "_BURIPLAC2"};
    return velden.contains(naam);
}

QString tekstVan(const QWidget *veld) {
    if (const auto *e = qobject_cast<const QLineEdit *>(veld))
        return e->text();
    if (const auto *m = qobject_cast<const QPlainTextEdit *>(veld))
        return m->toPlainText();
    return {};
}
QString selectieVan(const QWidget *veld) {
    if (const auto *e = qobject_cast<const QLineEdit *>(veld))
        return e->selectedText();
    if (const auto *m = qobject_cast<const QPlainTextEdit *>(veld))
        return m->textCursor().selectedText();
    return {};
}
qint32 caretVan(const QWidget *veld) {
    if (const auto *e = qobject_cast<const QLineEdit *>(veld))
        return e->cursorPosition();
    if (const auto *m = qobject_cast<const QPlainTextEdit *>(veld))
        return m->textCursor().position();
    return 0;
}

// The letter I with the given modifier, as the look-up keys test it (either case).
bool isLetterI(int toets) {
    return (toets | 0x20) == 105;
}

// The key and mouse events of one text field (and of a memo's viewport), handed to the window.
class ClsTekstveldVolger : public QObject {
public:
    ClsTekstveldVolger(TFrmPersoon *venster, QWidget *veld)
        : QObject(veld), m_venster(venster), m_veld(veld), m_klik(klikVan(veld->objectName())) {}

    bool eventFilter(QObject *, QEvent *gebeurtenis) override {
        switch (gebeurtenis->type()) {
        case QEvent::KeyRelease: {
            const auto *toets = static_cast<QKeyEvent *>(gebeurtenis);
            m_venster->_CODEKeyUp(m_veld, toets->key(), toets->modifiers());
            return false;
        }
        case QEvent::ShortcutOverride:
            // The look-up keys belong to the field before any menu item.
            if (isOpzoektoets(static_cast<QKeyEvent *>(gebeurtenis)->key()))
                gebeurtenis->accept();
            return false;
        case QEvent::KeyPress:
            if (!toetsIn(static_cast<QKeyEvent *>(gebeurtenis)->key()))
                return false;
            gebeurtenis->accept(); // taken: no parent sees it
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(gebeurtenis)->button() == Qt::LeftButton)
                klik();
            m_venster->EditMouseUp();
            return false;
        case QEvent::MouseMove:
            if (toontAdreshint(m_veld->objectName()))
                m_venster->NotitieMouseMove(m_veld, tekenOnder(static_cast<QMouseEvent *>(gebeurtenis)->position()));
            return false;
        default:
            return false;
        }
    }

private:
    bool isOpzoektoets(int toets) const {
        if (!isLetterI(toets))
            return false;
        // Ctrl+I, "Instellingen..." everywhere else, stays with every look-up field, also with the
        // first names, which look up with Alt+I and do nothing on Ctrl+I.
        const nsToetsstatus::Toetsen k = nsToetsstatus::nu();
        return m_klik == eKlik::Voornaam ? k.alt || k.ctrl
                                         : (m_klik == eKlik::Plaats || m_klik == eKlik::Achternaam) && k.ctrl;
    }
    bool toetsIn(int toets) {
        switch (m_klik) {
        case eKlik::Plaats: return m_venster->_BIRTPLACKeyDown(m_veld, toets);
        case eKlik::Achternaam: return m_venster->_SURNKeyDown(m_veld, toets);
        case eKlik::Voornaam: return m_venster->_NAMEFIRSKeyDown(m_veld, toets);
        default: return false;
        }
    }
    void klik() {
        switch (m_klik) {
        case eKlik::Adres: m_venster->ClickEvent(m_veld); break;
        case eKlik::Plaats: m_venster->ClickPlaceEvent(m_veld); break;
        case eKlik::Achternaam: m_venster->ClickNameEvent(m_veld); break;
        case eKlik::Voornaam: m_venster->ClickFirstNameEvent(m_veld); break;
        case eKlik::Geen: break;
        }
    }
    qint32 tekenOnder(const QPointF &plek) const {
        if (auto *e = qobject_cast<QLineEdit *>(m_veld))
            return e->cursorPositionAt(plek.toPoint());
        if (auto *m = qobject_cast<QPlainTextEdit *>(m_veld))
            return m->cursorForPosition(plek.toPoint()).position();
        return -1;
    }

    TFrmPersoon *m_venster;
    QWidget *m_veld;
    eKlik m_klik;
};
} // namespace

void TFrmPersoon::volgTekstveld(QWidget *veld) {
    if (!veld)
        return;
    const QString naam = veld->objectName();
    if (!veld->property(nsVeldsoort::tag).isValid())
        veld->setProperty(nsVeldsoort::tag, tabelVanVeld().value(naam, 0));
    auto *volger = new ClsTekstveldVolger(this, veld);
    veld->installEventFilter(volger);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(veld))
        memo->viewport()->installEventFilter(volger); // a memo's mouse goes to its viewport
    if (toontAdreshint(naam)) {
        veld->setMouseTracking(true);
        if (auto *memo = qobject_cast<QPlainTextEdit *>(veld))
            memo->viewport()->setMouseTracking(true);
    }
    if (auto *e = qobject_cast<QLineEdit *>(veld); e && isTweelingveld(naam))
        connect(e, &QLineEdit::textChanged, this, [this, e] { tweelingveldGewijzigd(e); });
}

void TFrmPersoon::ClickEvent(QWidget *veld) {
    const QString tekst = tekstVan(veld);
    if (!nsToetsstatus::isCtrl() || tekst.isEmpty())
        return;
    const QString adres = nsWebadresInTekst::adresBij(tekst, caretVan(veld), nsWebadresInTekst::eRegel::Caret);
    if (!adres.isEmpty())
        openMetStandaardprogramma(nsWebadresInTekst::alsTeOpenen(adres));
}

void TFrmPersoon::NotitieMouseMove(QWidget *veld, qint32 tekenpositie) {
    muisTekenpositie = tekenpositie;
    const QString adres =
        nsWebadresInTekst::adresBij(tekstVan(veld), tekenpositie, nsWebadresInTekst::eRegel::Muis);
    QWidget *oppervlak = veld;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(veld))
        oppervlak = memo->viewport();
    // The edit's own cursor when the pointer is not over an address, or Ctrl is not held.
    if (adres.isEmpty()) {
        veld->setToolTip(QString());
        oppervlak->setCursor(Qt::IBeamCursor);
        return;
    }
    veld->setToolTip(vertaalAlsString(QStringLiteral("Ctrl+klikken voor koppeling naar")) + u' ' + adres);
    if (nsToetsstatus::isCtrl())
        oppervlak->setCursor(Qt::PointingHandCursor);
    else
        oppervlak->setCursor(Qt::IBeamCursor);
}

void TFrmPersoon::ClickPlaceEvent(QWidget *veld) {
    if (nsToetsstatus::isCtrl())
        toonPlaatsOpKaart(tekstVan(veld));
}

void TFrmPersoon::ClickNameEvent(QWidget *veld) {
    if (!nsToetsstatus::isCtrl() || tekstVan(veld).isEmpty())
        return;
    toonAchternaamVerspreiding(tekstVan(findChild<QLineEdit *>(QStringLiteral("_SURN"))),
                               tekstVan(findChild<QLineEdit *>(QStringLiteral("_NAMEPREF"))));
}

void TFrmPersoon::ClickFirstNameEvent(QWidget *veld) {
    if (nsToetsstatus::isCtrl())
        toonVoornaamVerspreiding(tekstVan(veld));
}

bool TFrmPersoon::_BIRTPLACKeyDown(QWidget *veld, int toets) {
    if (!nsToetsstatus::isCtrl() || !isLetterI(toets) || tekstVan(veld).isEmpty())
        return false;
    const QString selectie = selectieVan(veld);
    toonPlaatsOpKaart(selectie.isEmpty() ? tekstVan(veld) : selectie);
    return true;
}

bool TFrmPersoon::_SURNKeyDown(QWidget *veld, int toets) {
    if (!nsToetsstatus::isCtrl() || !isLetterI(toets) || tekstVan(veld).isEmpty())
        return false;
    const auto *achternaam = findChild<QLineEdit *>(QStringLiteral("_SURN"));
    const auto *voorvoegsel = findChild<QLineEdit *>(QStringLiteral("_NAMEPREF"));
    if (!selectieVan(achternaam).isEmpty())
        toonAchternaamVerspreiding(selectieVan(achternaam), QString());
    else if (!selectieVan(voorvoegsel).isEmpty())
        toonAchternaamVerspreiding(selectieVan(voorvoegsel), QString());
    else
        toonAchternaamVerspreiding(tekstVan(achternaam), tekstVan(voorvoegsel));
    return true;
}

bool TFrmPersoon::_NAMEFIRSKeyDown(QWidget *veld, int toets) {
    if (!nsToetsstatus::isAlt() || !isLetterI(toets) || tekstVan(veld).isEmpty())
        return false;
    const QString selectie = selectieVan(veld);
    toonVoornaamVerspreiding(selectie.isEmpty() ? tekstVan(veld) : selectie);
    return true;
}

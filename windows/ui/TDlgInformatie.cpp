// The about box.
#include "windows/ui/TDlgInformatie.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsWebadressen.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace {

// The font is made bold before the size is taken, because bold text is wider and a size taken
// earlier would cut it off. An empty text is allowed: the label then gets the size of an empty
// label, and whoever fills it later has to size it again, as FormShow does for lblCopyright. The
// parent widget owns the label.
QLabel *label(QWidget *ouder, const char *naam, const QString &tekst, int x, int y, bool vet = false) {
    auto *l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->move(x, y);
    if (vet) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->adjustSize();
    return l;
}

// A link label: blue, underlined, the hand cursor; a click opens the address in the default program.
QLabel *link(QWidget *ouder, const char *naam, const QString &tekst) {
    // Starts at 0,0 because its place is not known yet. The links in Panel4 are placed by
    // legMededelingenUit and lblDevurorerKwendel by the constructor.
    QLabel *l = label(ouder, naam, tekst, 0, 0);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: blue"));
    l->setCursor(Qt::PointingHandCursor);
    l->adjustSize();
    return l;
}

QPlainTextEdit *memo(QWidget *ouder, const char *naam, int x, int y, int b, int h) {
    auto *m = new QPlainTextEdit(ouder);
    m->setObjectName(QString::fromLatin1(naam));
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    m->setFocusPolicy(Qt::NoFocus); // the memos never keep the focus
    m->setGeometry(x, y, b, h);
    return m;
}

} // namespace

// Returns a new list at each call, so FormShow can shuffle its copy without touching the fixed
// order.
QStringList TDlgInformatie::teamleden() {
    return {QStringLiteral("Teamlid 1"), QStringLiteral("Teamlid 2"), QStringLiteral("Teamlid 3"),
            QStringLiteral("Teamlid 4"), QStringLiteral("Teamlid 5")};
}

// The file name is appended without a separator, so programmamap() has to end in one.
QString TDlgInformatie::rapportpakket() {
    return nsKwendelFolder::programmamap() + QStringLiteral("rapporten.kplg");
}

// Builds the window in its design geometry. Texts that depend on the language, the versions or the
// date stay empty here and are filled in by FormShow; the places of the links in Panel4 also wait
// until then, because they depend on the width of the texts.
TDlgInformatie::TDlgInformatie(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgInformatie"));
    setRandstijl(eRandstijl::Geen);
    setClientGrootte(512, 453);
    setAutoFillBackground(true);
    QPalette wit = palette();
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(0, 0, 512, 48);
    // A style sheet without a selector also applies to the child widgets, which gives the two
    // version labels in this panel their white, bold text on black.
    Panel3->setStyleSheet(QStringLiteral("background: black; color: white; font-weight: bold"));
    lblVersieNummer = label(Panel3, "lblVersieNummer", QString(), 200, 6, true);
    lblRapportModule = label(Panel3, "lblRapportModule", QString(), 200, 26, true);
    // Both labels get a fixed box from x 200 to 500 in place of the size of their empty text.
    // Right-aligned in it, texts of different length end at the same edge and need no new size
    // when FormShow sets them.
    for (QLabel *l : {lblVersieNummer, lblRapportModule}) {
        l->setAlignment(Qt::AlignRight);
        l->setGeometry(200, l->y(), 300, 18);
    }
    Image1 = label(this, "Image1", QString(), 16, 60);
    Label5 = label(this, "Label5", QStringLiteral("Kwendel-team:"), 160, 60, true);
    Memo = memo(this, "Memo", 160, 80, 330, 90);

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(0, 176, 512, 220);
    Panel4->setAutoFillBackground(true);
    QPalette grijs = Panel4->palette();
    grijs.setColor(QPalette::Window, QColor(240, 240, 240));
    Panel4->setPalette(grijs);
    LblDank = label(Panel4, "LblDank", QStringLiteral("Met speciale dank aan:"), 16, 8, true);
    Memo1 = memo(Panel4, "Memo1", 16, 28, 480, 60);
    Memo1->setPlainText(QStringLiteral("De testers en vertalers van Kwendel"));
    LblAuteursrechten = label(Panel4, "LblAuteursrechten", QStringLiteral("Auteursrechten van derden:"), 16, 96, true);
    // A notice and the link label behind it.
    const auto mededeling = [this](QLabel *&tekst, QLabel *&adres, const char *naam, const char *adresnaam,
                                   const char *inhoud, const char *adrestekst, const QString *url, int y) {
        // The two labels come in as references to the pointer fields, so this call fills the
        // fields themselves.
        tekst = label(Panel4, naam, QString::fromUtf8(inhoud), 16, y);
        adres = link(Panel4, adresnaam, QString::fromUtf8(adrestekst));
        // The table keeps a pointer to the address setting, not a copy. The click filter reads the
        // text through it, so a click opens the address as it is at that moment, and the setting
        // has to outlive this window.
        m_adressen.insert(adres, url);
    };
    mededeling(LblKnotSystem, LblKnotSystemURL, "LblKnotSystem", "LblKnotSystemURL",
               "Verwantschapsnotatie: Knot System", "website", &nsWebadressen::verwantschapsnotatie, 116);
    mededeling(LblInfoMH, LblInfoMHURL, "LblInfoMH", "LblInfoMHURL", "Online vergelijken: MyHeritage", "website",
               &nsWebadressen::myHeritageSite, 136);
    mededeling(LblUTF8, LblUTF8URL, "LblUTF8", "LblUTF8URL", "UTF-8: een gepubliceerde decodeertabel", "beschrijving",
               &nsWebadressen::utf8Decoder, 156);
    mededeling(LblMadExcept, LblMadExceptURL, "LblMadExcept", "LblMadExceptURL",
               "Gebruikte bibliotheken: Qt, libzip, libcurl", "licenties", &nsWebadressen::bibliotheken, 176);

    lblCopyright = label(this, "lblCopyright", QString(), 16, 404);
    lblDevurorerKwendel = link(this, "lblDevurorerKwendel", QStringLiteral("Rudizaduv Kwendel"));
    // This link lies outside Panel4 but shares the same table, so its clicks take the same path as
    // those of the notices.
    m_adressen.insert(lblDevurorerKwendel, &nsWebadressen::site);
    lblDevurorerKwendel->move(16, 424);
    ButOK = new QPushButton(QStringLiteral("OK"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setGeometry(421, 416, 75, 25);
    koppelModaalResultaat(ButOK, nsModaal::OK);
    setStandaardKnop(ButOK);

    // QLabel has no clicked signal, so clicks are caught by an event filter. A new link needs both
    // an entry in m_adressen and a place in this list; with one of the two missing, a click on it
    // does nothing.
    for (QLabel *l : {lblVersieNummer, lblRapportModule, lblCopyright, LblKnotSystemURL, LblInfoMHURL, LblUTF8URL,
                      LblMadExceptURL, lblDevurorerKwendel})
        l->installEventFilter(this);
    opbouwGereed();
}

// Runs when the window is shown, so the versions, the year and the team order are determined anew
// for that showing.
void TDlgInformatie::FormShow() {
    auto vertaal = [](const char *t) { return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true); };
    lblVersieNummer->setText(vertaal("Kwendel-versie") + QLatin1Char(' ') +
                             ClsVersie::vanProgramma().alsWeergave(QStringLiteral("-")));
    lblCopyright->setText(QStringLiteral("Copyright © Kwendel ") + QDate::currentDate().toString(QStringLiteral("yyyy")));
    lblCopyright->adjustSize();
    lblRapportModule->setText(vertaal("Rapportversie") + QLatin1Char(' ') + ClsVersie(rapportpakket()).alsTekst());

    QStringList namen = teamleden();
    std::shuffle(namen.begin(), namen.end(), *QRandomGenerator::global());
    Memo->setPlainText(namen.join(u'\n'));

    // The notices are measured now, with the texts they have at showing time.
    legMededelingenUit();
    ButOK->setFocus();
}

// Puts each link 5 pixels behind its notice and widens the window if a pair does not fit. A notice
// at x 16 with a width of 200 gets its link at 16 + 200 + 5 = 221; a link 50 wide then needs 221 +
// 50 + 5 = 276, which fits in the design width of 512.
void TDlgInformatie::legMededelingenUit() {
    const std::array<std::pair<QLabel *, QLabel *>, 4> regels{{{LblKnotSystem, LblKnotSystemURL},
                                                               {LblInfoMH, LblInfoMHURL},
                                                               {LblUTF8, LblUTF8URL},
                                                               {LblMadExcept, LblMadExceptURL}}};
    int rechts = 0;
    for (const auto &[mededeling, adres] : regels) {
        mededeling->adjustSize();
        adres->adjustSize();
        adres->move(mededeling->x() + mededeling->width() + 5, mededeling->y());
        // The positions are relative to Panel4. They can be compared with the window's width
        // because that panel starts at x 0.
        rechts = std::max(rechts, adres->x() + adres->width() + 5);
    }
    // The window only grows here, never shrinks. Both panels follow, so that the black bar and the
    // grey area keep reaching the right edge.
    if (rechts > width()) {
        resize(rechts, height());
        Panel4->resize(rechts, Panel4->height());
        Panel3->resize(rechts, Panel3->height());
    }
}

// Reacts to the release of any mouse button on the labels that the constructor registered. A
// handled click returns true and goes no further; other events go on to the base class.
bool TDlgInformatie::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (gebeurtenis->type() == QEvent::MouseButtonRelease) {
        if (object == lblVersieNummer || object == lblRapportModule || object == lblCopyright) {
            setModalResult(nsModaal::Annuleer);
            // A modal result ends only a modal showing; a window shown without ShowModal has to be
            // closed explicitly.
            if (!isModaal())
                close();
            return true;
        }
        // value() gives a null pointer for an object that is not in the table, so only link labels
        // get past this test.
        if (const QString *adres = m_adressen.value(object)) {
            openMetStandaardprogramma(*adres);
            return true;
        }
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

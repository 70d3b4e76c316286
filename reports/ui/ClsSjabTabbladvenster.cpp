// The template tab dialog, built at run time.
#include "reports/ui/ClsSjabTabbladvenster.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/Vragen.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/nsKleurkiezer.h"
#include "foundation/ui/nsStyle.h"
#include "platform/ui/Schermfuncties.h"
#include "platform/ui/nsAfbeelding.h"
#include "reports/nsDialoogindeling.h"
#include "reports/ui/TFrmSjabTabbladDialoog.h"
#include "settings/nsVensterindeling.h"
#include "templates/nsSjabloonDialoogHulp.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

using namespace nsSjabloonDialoogHulp;
namespace ComposedDialog = nsProgrammaSettings::ComposedDialog;

namespace {
// Builds a tab dialog from its set: each tab becomes a sheet split into column panels, and each
// panel stacks group boxes filled from the dialog sets found by name. The constructor builds
// everything at provisional sizes, fits the window to its tallest column and only then connects
// the resize callback. m_paginas keeps the controls in item order; tabbladDialoogResize uses it to
// refit widths and leesTerug to store answers after OK. Colour fields hold their value in the
// "Tag" property, which a click changes through Doorgever and kleurvakKlik.
constexpr int kOnderpaneelHoogte = 41;
const char *const kKleurveld = "kleurveld";

// Sends the sheets' resizes and the colour fields' clicks to the window's builder.
class Doorgever : public QObject {
public:
    // The parent window owns this object, while the reference points to the builder that owns the
    // window, so the builder must stay alive as long as events can arrive.
    Doorgever(QObject *ouder, ClsSjabTabbladvenster &venster) : QObject(ouder), m_venster(venster) {}
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        // The property tells the two kinds of sender apart: sheets do not have it, so toBool gives
        // false. Without this test a resized colour field would also start a layout of the whole
        // window.
        if (gebeurtenis->type() == QEvent::Resize && !object->property(kKleurveld).toBool())
            m_venster.tabbladDialoogResize();
        else if (gebeurtenis->type() == QEvent::MouseButtonPress && object->property(kKleurveld).toBool())
            m_venster.kleurvakKlik(static_cast<QLineEdit *>(object));
        // Nothing is swallowed; the sheet or field still handles its own event.
        return false;
    }

private:
    ClsSjabTabbladvenster &m_venster;
};

QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Child widgets inherit the font of their group box, which vulVak makes bold for its title, so
// bold has to be switched off on each control explicitly.
void nietVet(QWidget *control) {
    nsStyle::pasLettergrootteToe(control);
    QFont f = control->font();
    f.setBold(false);
    control->setFont(f);
}

QPlainTextEdit *memo(QWidget *ouder, const QString &tekst) {
    auto *m = new QPlainTextEdit(ouder);
    m->setFrameShape(QFrame::NoFrame);
    m->setPlainText(tekst);
    return m;
}

// A colour field keeps its colour (0x00BBGGRR) in "Tag" and shows it as its background.
void toonKleur(QLineEdit *veld, qint32 kleur) {
    veld->setProperty("Tag", kleur);
    // Red sits in the lowest byte of the number, so 0x000000FF shows as #ff0000.
    veld->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(alsKleur(kleur).name()));
}

QLabel *labelBij(QWidget *ouder, const QString &tekst, const QRect &plaats) {
    auto *l = new QLabel(tekst, ouder);
    l->setGeometry(plaats);
    nietVet(l);
    return l;
}
} // namespace

// The order matters: the filter and the tab widget must exist before the pages are built, and the
// final height is known only after that.
ClsSjabTabbladvenster::ClsSjabTabbladvenster(QWidget *eigenaar, ClsSjabloonSetDialoogTabbladen &tab,
                                             ClsSjabloonSetContainer &dialoogSets, const QString &naam,
                                             const QString &sjabloonmap, QSize scherm)
    : m_tab(tab), m_sets(dialoogSets), m_naam(naam), m_map(sjabloonmap), m_letter(nsStyle::letterGrootte()),
      m_venster(std::make_unique<TFrmSjabTabbladDialoog>(eigenaar)) {
    TFrmSjabTabbladDialoog &v = *m_venster;
    m_filter = new Doorgever(&v, *this);
    // The height of 500 is provisional; it gives the panels something to start from until the
    // columns have been measured.
    v.resize(tab.breedte, 500);
    v.setWindowTitle(tab.titel);
    nsStyle::pasLettergrootteToe(&v);
    m_boven = new QWidget(&v);
    m_boven->setGeometry(0, 0, v.width(), nsDialoogindeling::bovenpaneelHoogte(m_letter));
    m_onder = new QWidget(&v);
    m_onder->setGeometry(0, m_boven->height(), v.width(), kOnderpaneelHoogte);
    m_ok = new QPushButton(vertaald("OK"), m_onder);
    m_ok->setObjectName(QStringLiteral("OkKnop"));
    m_ok->setGeometry(nsDialoogindeling::okKnop(m_letter));
    v.koppelModaalResultaat(m_ok, nsModaal::OK);
    v.setStandaardKnop(m_ok);
    m_annuleer = new QPushButton(vertaald("Annuleer"), m_onder);
    m_annuleer->setObjectName(QStringLiteral("AnnuleerKnop"));
    m_annuleer->setGeometry(nsDialoogindeling::annuleerKnop(m_letter));
    v.koppelModaalResultaat(m_annuleer, nsModaal::Annuleer);
    v.setAnnuleerKnop(m_annuleer);
    m_bladen = new QTabWidget(m_boven);
    m_bladen->setObjectName(QStringLiteral("Bladen"));
    m_bladen->setGeometry(0, 0, m_boven->width(), m_boven->height());
    m_bladen->setStyleSheet(QStringLiteral("QTabBar::tab:selected { background: aqua; font-weight: bold; }"));
    // Each page takes its column widths from m_bladen, so the tab widget must already have its
    // geometry here.
    for (qint32 p = 0; p < qint32(tab.aantal()); ++p)
        bouwPagina(p);
    qint32 hoogste = 0;
    for (const Pagina &pagina : m_paginas)
        for (const Kolom &kolom : pagina.kolommen)
            hoogste = std::max(hoogste, kolom.hoogte);
    // The extra 100 leaves room around the columns: a tallest column of 400 asks for a height of
    // 500, which begrensd then checks against the screen.
    v.resize(v.width(), nsDialoogindeling::begrensd(hoogste + 100, scherm));
    // Placed by its centre instead of its corner, since dialogs differ in size. This needs the
    // final size, so it follows the resize.
    v.move(nsDialoogindeling::rondMidden(v.size(), ComposedDialog::ScreenHorizontalCentre,
                                         ComposedDialog::ScreenVerticalCentre)
               .topLeft());
    // Connected last, so that the resizes above do not run the layout through this callback. The
    // lambda holds this object, which is why the destructor has to clear it.
    v.bijResize = [this] { tabbladDialoogResize(); };
}

ClsSjabTabbladvenster::~ClsSjabTabbladvenster() {
    // Drops the callback before the members are destroyed, so a late resize of the window cannot
    // reach a half-destroyed builder.
    m_venster->bijResize = {};
}

void ClsSjabTabbladvenster::bouwPagina(qint32 p) {
    const ClsSjabloonTabblad &tabblad = *m_tab.element(p);
    Pagina pagina;
    // Created without a parent; addTab makes the tab widget its owner.
    pagina.blad = new QWidget;
    m_bladen->addTab(pagina.blad, tabblad.titel);
    // A sheet that is not in front may get its real size only when its tab is opened, long after
    // the window was resized. Its own resize event then refits the columns.
    pagina.blad->installEventFilter(m_filter);
    // The sheet's size before the window is shown; the resize handler corrects the widths.
    const QSize blad(m_bladen->width() - 4, m_bladen->height() - m_bladen->tabBar()->sizeHint().height() - 4);
    for (qint32 k = 0; k < tabblad.kolommen; ++k) {
        Kolom kolom;
        // Whole-number division: 604 pixels over 3 columns gives 201 each, with 1 left over at the
        // right. With no columns the loop body is not entered, so there is no division by zero.
        const qint32 breedte = blad.width() / tabblad.kolommen;
        kolom.paneel = new QWidget(pagina.blad);
        kolom.paneel->setGeometry(k * breedte, 0, breedte, blad.height());
        // Running top of the next box in this column. Two boxes of height 60 move it from 10 to 85
        // and then to 160, and the column height becomes 180.
        qint32 t = 10;
        for (qint32 r = 0; r < tabblad.rijen; ++r) {
            Vak vak;
            vak.kader = new QGroupBox(kolom.paneel);
            // Page, column and row are counted from 1 in the name, so the first box is looked up
            // with 1, 1, 1.
            vak.box = dialoogVan(&m_sets, vaknaam(m_naam, p + 1, k + 1, r + 1));
            vulVak(vak, t);
            kolom.vakken.push_back(std::move(vak));
        }
        kolom.hoogte = t + 20;
        pagina.kolommen.push_back(std::move(kolom));
    }
    m_paginas.push_back(std::move(pagina));
}

// Fills one group box and moves t past it. If no set was found, the box is hidden, t stays put so
// that no gap appears, and box remains null, which the resize and read-back loops test before they
// touch items. Otherwise vak.items gets exactly one control per place, because those loops find
// the item by the same index.
void ClsSjabTabbladvenster::vulVak(Vak &vak, qint32 &t) {
    QGroupBox *kader = vak.kader;
    if (!vak.box) {
        kader->hide();
        return;
    }
    kader->setFlat(true); // no border of the style
    nsStyle::pasLettergrootteToe(kader);
    QFont vet = kader->font();
    vet.setBold(true);
    kader->setFont(vet);
    kader->setTitle(vak.box->kadertekst);
    // Leaves a margin of 5 on both sides: a panel of 300 gets a box 290 wide, placed at 5. The
    // resize handler uses the same margins.
    const qint32 breedte = kader->parentWidget()->width() - 10;
    const nsDialoogindeling::ClsVakplaatsen plaatsen = nsDialoogindeling::vak(*vak.box, breedte, m_letter);
    const qint32 soort = vak.box->itemsoort;
    for (qint32 i = 0; i < qint32(plaatsen.items.size()); ++i) {
        const ClsSjabloonDialoogitem &item = *vak.box->element(i);
        const nsDialoogindeling::ClsItemplaats &plaats = plaatsen.items[size_t(i)];
        QWidget *control = nullptr;
        if (soort == kRadio || soort == kCheck) {
            QAbstractButton *knop = soort == kRadio ? static_cast<QAbstractButton *>(new QRadioButton(kader))
                                                    : new QCheckBox(kader);
            knop->setText(item.label);
            knop->setChecked(isGekozen(item));
            control = knop;
        } else if (soort == kEdit || soort == kNedi || soort == kColor) {
            auto *veld = new QLineEdit(kader);
            // A text field with an empty label gets no label widget even when the layout has
            // reserved a place for it; for the other kinds only an empty place counts.
            if (!plaats.label.isEmpty() && !(soort == kEdit && item.label.isEmpty()))
                labelBij(kader, item.label, plaats.label)->setBuddy(veld);
            if (soort == kEdit) {
                veld->setText(item.waarde);
            } else if (soort == kNedi) {
                veld->setAlignment(Qt::AlignRight);
                veld->setText(nsDialoogindeling::getaltekst(item));
            } else {
                veld->setReadOnly(true);
                veld->setCursor(Qt::PointingHandCursor);
                // Doorgever recognises a colour field by this property. The field is read-only, so
                // its colour changes only through the picker and never through typing.
                veld->setProperty(kKleurveld, true);
                veld->installEventFilter(m_filter);
                zetKleur(veld, vak.box->kadertekst, item.label, item.waarde);
            }
            control = veld;
        } else if (soort == kMemo) {
            auto *m = memo(kader, item.label);
            m->setReadOnly(true);
            m->setStyleSheet(QStringLiteral("QPlainTextEdit { background: palette(button); }"));
            control = m;
        } else if (soort == kMultEdit) {
            // The label serves as the starting text here; what the user makes of it is stored in
            // waarde and leaves the label unchanged.
            auto *m = memo(kader, item.label);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; }"));
            control = m;
        } else {
            auto *plaatje = new QLabel(kader);
            plaatje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // A label such as "img\logo.png" becomes img/logo.png below the template folder.
            const QString pad = m_map + u'/' + QString(item.label).replace(u'\\', u'/');
            // Without the file the label stays empty, but it is still added to vak.items so that
            // the indexes keep matching.
            if (QFileInfo::exists(pad))
                plaatje->setPixmap(QPixmap::fromImage(nsAfbeelding::laad(pad)));
            control = plaatje;
        }
        nietVet(control);
        control->setGeometry(plaats.veld);
        // A disabled control keeps its place in vak.items and is read back like the others, with
        // the value it was given.
        control->setEnabled(item.actief != 0);
        vak.items.push_back(control);
    }
    kader->setGeometry(5, t, breedte, plaatsen.hoogte);
    t += plaatsen.hoogte + 15;
}

// Shows the colour named by waarde. Text that cannot be read as a colour gives a message and a
// white field; after OK that white also replaces the unreadable text in the item, since leesTerug
// reads only "Tag".
void ClsSjabTabbladvenster::zetKleur(QLineEdit *veld, const QString &kader, const QString &label,
                                     const QString &waarde) {
    qint32 kleur = 0xFFFFFF;
    if (!nsDialoogindeling::kleurUitHtml(waarde, kleur)) {
        // Set again because the failed call may have changed the variable.
        kleur = 0xFFFFFF;
        toonFout(nsDialoogindeling::geenKleur(kader, label, waarde));
    }
    toonKleur(veld, kleur);
}

// The own-colour calls must surround the picker: the first comes before it opens, the second after
// it closes, even when the user cancels. The field itself changes only on a confirmed choice.
void ClsSjabTabbladvenster::kleurvakKlik(QLineEdit *veld) {
    zetEigenKleuren(nullptr);
    qint32 kleur = veld->property("Tag").toInt();
    const bool gekozen = nsKleurkiezer::kiesKleur(m_venster.get(), kleur);
    bewaarEigenKleuren(nullptr);
    if (gekozen)
        toonKleur(veld, kleur);
    // Moves the focus from the clicked field to its group box.
    veld->parentWidget()->setFocus();
}

// Refits widths and left edges; the tops and heights of boxes and items stay as vulVak set them.
// Resizing the tab widget can resize a sheet, whose event calls this method again through
// Doorgever. That ends by itself, because setting an unchanged size sends no new resize event.
void ClsSjabTabbladvenster::tabbladDialoogResize() {
    TFrmSjabTabbladDialoog &v = *m_venster;
    // The button panel keeps its fixed height at the bottom and the tabs take the rest.
    m_onder->setGeometry(0, v.height() - kOnderpaneelHoogte, v.width(), kOnderpaneelHoogte);
    m_boven->setGeometry(0, 0, v.width(), v.height() - kOnderpaneelHoogte);
    m_bladen->setGeometry(0, 0, m_boven->width(), m_boven->height());
    const double s = nsDialoogindeling::schaal(m_letter);
    for (Pagina &pagina : m_paginas) {
        const qint32 n = qint32(pagina.kolommen.size());
        for (qint32 j = 0; j < n; ++j) {
            Kolom &kolom = pagina.kolommen[size_t(j)];
            const QSize blad = pagina.blad->size();
            // Multiplying before dividing spreads the rounding over the columns: at 605 pixels
            // three columns start at 0, 201 and 403, each 201 wide.
            kolom.paneel->setGeometry(j * blad.width() / n, kolom.paneel->y(), blad.width() / n, blad.height());
            for (Vak &vak : kolom.vakken) {
                vak.kader->setGeometry(5, vak.kader->y(), kolom.paneel->width() - 10, vak.kader->height());
                if (!vak.box)
                    continue;
                const qint32 soort = vak.box->itemsoort;
                for (qint32 i = 0; i < qint32(vak.items.size()); ++i) {
                    QWidget *c = vak.items[size_t(i)];
                    const qint32 links = nsDialoogindeling::itemLinks(*vak.box->element(i));
                    // Colour fields keep their size and number fields get a fixed width scaled
                    // with the letter size, 75 at a scale of 1.5. The other kinds stretch to fill
                    // the box from their present left edge.
                    if (soort == kColor)
                        c->move(links, c->y());
                    else if (soort == kNedi)
                        c->setGeometry(links, c->y(), qint32(50 * s), c->height());
                    else
                        c->resize(nsDialoogindeling::vulbreedte(vak.kader->width(), c->x()), c->height());
                }
            }
        }
    }
}

// Shows the window and, after OK, stores the answers and remembers where the window stood.
// Cancelling changes neither, but the set still counts as answered.
bool ClsSjabTabbladvenster::toon() {
    const bool ok = m_venster->ShowModal() == nsModaal::OK;
    if (ok) {
        leesTerug();
        const QPoint plaats = m_venster->pos();
        // The centre is kept for the next dialog, which the constructor places around it: top 100
        // and height 400 give 300.
        ComposedDialog::ScreenVerticalCentre = plaats.y() + m_venster->height() / 2;
        ComposedDialog::ScreenHorizontalCentre = plaats.x() + m_venster->width() / 2;
    }
    m_tab.beantwoord = 1;
    return ok;
}

// The casts are unchecked and rely on itemsoort still being the kind for which vulVak created the
// control. A new kind therefore needs matching branches in both methods.
void ClsSjabTabbladvenster::leesTerug() {
    for (Pagina &pagina : m_paginas)
        for (Kolom &kolom : pagina.kolommen)
            for (Vak &vak : kolom.vakken) {
                if (!vak.box)
                    continue;
                for (qint32 i = 0; i < qint32(vak.items.size()); ++i) {
                    ClsSjabloonDialoogitem &item = *vak.box->element(i);
                    QWidget *c = vak.items[size_t(i)];
                    switch (vak.box->itemsoort) {
                    case kRadio:
                    case kCheck:
                        item.getal = static_cast<QAbstractButton *>(c)->isChecked() ? 1 : 0;
                        break;
                    case kEdit:
                        item.waarde = static_cast<QLineEdit *>(c)->text();
                        break;
                    case kNedi:
                        item.getal = nsDialoogindeling::alsGetal(static_cast<QLineEdit *>(c)->text());
                        break;
                    case kColor:
                        item.waarde = kleurAlsHtml(quint32(c->property("Tag").toInt()));
                        break;
                    case kMultEdit:
                        item.waarde = static_cast<QPlainTextEdit *>(c)->toPlainText();
                        break;
                    // Read-only memos and pictures hold no answer, so their items stay untouched.
                    default:
                        break;
                    }
                }
            }
}

bool ClsSjabTabbladvenster::toon(QWidget *eigenaar, ClsSjabloonSetDialoogTabbladen &tab,
                                 ClsSjabloonSetContainer &dialoogSets, const QString &naam, const QString &sjabloonmap) {
    QSize scherm;
    schermGrootte(scherm);
    // The window exists only during this statement; the answers remain in dialoogSets, which the
    // caller owns.
    return ClsSjabTabbladvenster(eigenaar, tab, dialoogSets, naam, sjabloonmap, scherm).toon();
}

// The template dialog, built at run time.
#include "reports/ui/ClsSjabDialoogvenster.h"

#include "foundation/ui/nsStyle.h"
#include "platform/ui/Schermfuncties.h"
#include "reports/nsDialoogindeling.h"
#include "reports/ui/TFrmSjabDialog.h"
#include "templates/nsSjabloonDialoogHulp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace nsSjabloonDialoogHulp;

// Builds a dialog window from a set of items, shows it modally and, after OK, stores the answers
// in those items. The constructor takes the sizes and places from nsDialoogindeling and adds one
// control per place to m_items; leesTerug pairs controls and items by that same index. Number
// fields share one key filter, which swallows a key by returning true when cijferToegestaan
// refuses it. The static toon wraps the whole exchange around a temporary object.
bool ClsCijferfilter::eventFilter(QObject *object, QEvent *gebeurtenis) {
    auto *veld = qobject_cast<QLineEdit *>(object);
    if (!veld || gebeurtenis->type() != QEvent::KeyPress)
        return false;
    const auto *toets = static_cast<QKeyEvent *>(gebeurtenis);
    // Backspace is always passed on as character 8, so it survives the one-character test below
    // and is judged like a digit. Keys without text, such as the arrows, go straight to the field.
    const QString tekst = toets->key() == Qt::Key_Backspace ? QString(QChar(8)) : toets->text();
    if (tekst.size() != 1 || (!tekst[0].isPrint() && tekst[0] != QChar(8)))
        return false; // moving the caret, deleting, shortcuts
    return !nsDialoogindeling::cijferToegestaan(veld->text(), veld->cursorPosition(), veld->hasSelectedText(),
                                                tekst[0]);
}

ClsSjabDialoogvenster::ClsSjabDialoogvenster(QWidget *eigenaar, ClsSjabloonSetDialoogitems &dialoog, QSize scherm)
    : m_dialoog(dialoog), m_venster(std::make_unique<TFrmSjabDialog>(eigenaar)) {
    TFrmSjabDialog &v = *m_venster;
    const qint32 s = nsStyle::letterGrootte();
    // The layout starts from the heights the window and group box have now, so it must be computed
    // before the resize calls below change them.
    const nsDialoogindeling::ClsDialoogplaatsen p =
        nsDialoogindeling::dialoog(dialoog, s, scherm, v.height(), v.GroupBox->height());
    m_toonbaar = p.toonbaar;
    v.setWindowTitle(dialoog.titel);
    v.GroupBox->setTitle(dialoog.kadertekst);
    nsStyle::pasLettergrootteToe(v.GroupBox);
    nsStyle::pasLettergrootteToe(v.OkKnop);
    v.GroupBox->resize(p.groepBreedte, p.groepHoogte);
    v.resize(p.vensterBreedte, p.vensterHoogte);
    v.veranker();
    // One filter serves every number field; as a child of the window it is deleted with it.
    auto *filter = new ClsCijferfilter(&v);
    for (qint32 i = 0; i < qint32(p.items.size()); ++i) {
        const ClsSjabloonDialoogitem &item = *dialoog.element(i);
        QWidget *control = nullptr;
        if (dialoog.itemsoort == kRadio || dialoog.itemsoort == kCheck) {
            QAbstractButton *knop = dialoog.itemsoort == kRadio ? static_cast<QAbstractButton *>(new QRadioButton(v.GroupBox))
                                                                : new QCheckBox(v.GroupBox);
            knop->setText(item.label);
            knop->setChecked(isGekozen(item));
            control = knop;
        } else {
            auto *veld = new QLineEdit(v.GroupBox);
            auto *label = new QLabel(item.label, v.GroupBox);
            label->setBuddy(veld);
            label->setGeometry(p.items[size_t(i)].label);
            nsStyle::pasLettergrootteToe(label);
            // Text fields show waarde and the other field kinds show the number as text, matching
            // the member that leesTerug writes back.
            veld->setText(dialoog.itemsoort == kEdit ? item.waarde : nsDialoogindeling::getaltekst(item));
            if (dialoog.itemsoort == kNedi)
                veld->installEventFilter(filter);
            control = veld;
        }
        control->setGeometry(p.items[size_t(i)].veld);
        nsStyle::pasLettergrootteToe(control);
        m_items.push_back(control);
    }
    v.pasInhoudAan(scherm);
    if (eigenaar) // centred on the run window
        v.move(eigenaar->frameGeometry().center() - QPoint(v.width() / 2, v.height() / 2));
}

ClsSjabDialoogvenster::~ClsSjabDialoogvenster() = default;

bool ClsSjabDialoogvenster::toon(QWidget *eigenaar, ClsSjabloonSetDialoogitems &dialoog) {
    QSize scherm;
    schermGrootte(scherm);
    // The temporary lives until toon has returned; the answers outlast it because they are written
    // into the caller's dialoog.
    return ClsSjabDialoogvenster(eigenaar, dialoog, scherm).toon();
}

bool ClsSjabDialoogvenster::toon() {
    // When m_toonbaar is false, ShowModal is not reached and the result is false.
    const bool ok = m_toonbaar && m_venster->ShowModal() == nsModaal::OK;
    if (ok)
        leesTerug();
    m_dialoog.beantwoord = 1;
    return ok;
}

// Relies on m_items having the order of the dialog's items. Of three radio buttons with the second
// one chosen, the items get getal 0, 1 and 0. A field of kind kEdit fills waarde, any other field
// fills getal. It runs only after OK, so cancelling leaves the items as they were.
void ClsSjabDialoogvenster::leesTerug() {
    for (qint32 i = 0; i < qint32(m_items.size()); ++i) {
        ClsSjabloonDialoogitem &item = *m_dialoog.element(i);
        if (auto *knop = qobject_cast<QAbstractButton *>(m_items[size_t(i)]))
            item.getal = knop->isChecked() ? 1 : 0;
        else if (auto *veld = qobject_cast<QLineEdit *>(m_items[size_t(i)]); veld && m_dialoog.itemsoort == kEdit)
            item.waarde = veld->text();
        else if (veld)
            item.getal = nsDialoogindeling::alsGetal(veld->text());
    }
}

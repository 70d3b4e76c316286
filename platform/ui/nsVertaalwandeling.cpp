// Translation of a Qt widget tree, with the source of every translated text remembered beside it.
#include "platform/ui/nsVertaalwandeling.h"

#include "platform/ui/TForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// The item role under which list items keep their remembered source text.
constexpr int rolGeheugen = Qt::UserRole + 0x4B57;

// What a translated text remembers: its source, what was shown and in which language.
struct ClsGeheugen {
    // The text before translation. Each new language is looked up from this, so translations are
    // not translated again.
    QString origineel;
    // The text last put in place. A current text that differs from it means the program has set
    // another one since.
    QString getoond;
    int versie = 0;
    // Keeps an absent memory, whose strings are empty too, from matching an empty caption.
    bool geldig = false;
};

// Anything but three strings, such as a property that was never set, gives a memory that is not
// geldig.
ClsGeheugen uitVariant(const QVariant &waarde) {
    const QStringList delen = waarde.toStringList();
    if (delen.size() != 3)
        return {};
    return {delen[0], delen[1], delen[2].toInt(), true};
}

// The order must match uitVariant. geldig is not stored, as a stored list of three implies it.
QVariant naarVariant(const ClsGeheugen &geheugen) {
    return QStringList{geheugen.origineel, geheugen.getoond, QString::number(geheugen.versie)};
}

// Compares the exact class name, so a derived class with its own Q_OBJECT does not match: the
// items of a TCmpThumbnailList are left alone by the QListWidget branch.
bool klasseIs(const QObject *object, const char *naam) {
    return qstrcmp(object->metaObject()->className(), naam) == 0;
}

// Walks a tree of Qt objects and passes their texts through vertaalTekst, which translates, keeps
// or restores each one from its memory. loop visits an object and then its children; lijsten and
// gewoneTeksten pick out the texts; eigenschap and itemTekst read a text, store its memory and
// write it back only if it changed. The lookup function is held by reference and must outlive the
// walker.
class ClsWandeling {
public:
    ClsWandeling(const nsVertaalwandeling::Opzoeking &opzoeking, bool terug, int versie)
        : m_opzoeking(opzoeking), m_terug(terug), m_versie(versie) {}

    void loop(QObject *object);

private:
    QString vertaalTekst(const QString &huidig, QVariant &geheugen) const;
    // One text of an object, its memory kept in a dynamic property named after the sleutel.
    template <typename Lees, typename Schrijf>
    void eigenschap(QObject *drager, const char *sleutel, Lees lees, Schrijf schrijf) const;
    void itemTekst(QVariant geheugen, const QString &huidig, const std::function<void(const QString &)> &zet,
                   const std::function<void(const QVariant &)> &bewaar) const;

    void lijsten(QObject *object) const;
    void gewoneTeksten(QObject *object) const;
    void combo(QComboBox *combo) const;
    void boom(QTreeWidget *boom) const;
    void tabel(QTableWidget *tabel) const;
    void lijst(QListWidget *lijst) const;
    void tabs(QTabWidget *tabs) const;

    const nsVertaalwandeling::Opzoeking &m_opzoeking;
    bool m_terug;
    int m_versie;
};

// Decides by comparing the current text with the one last shown. If they are equal the source is
// known: going back returns it and forgets the memory, the same version changes nothing, and
// another version looks the source up again. So "Openen", shown as "Open" in version 1, is looked
// up as "Openen" for version 2.
QString ClsWandeling::vertaalTekst(const QString &huidig, QVariant &geheugen) const {
    const ClsGeheugen oud = uitVariant(geheugen);
    if (oud.geldig && huidig == oud.getoond) {
        if (m_terug) {
            geheugen = QVariant();
            return oud.origineel;
        }
        if (oud.versie == m_versie)
            return huidig;
        const QString nieuw = oud.origineel.isEmpty() ? oud.origineel : m_opzoeking(oud.origineel);
        geheugen = naarVariant({oud.origineel, nieuw, m_versie, true});
        return nieuw;
    }
    // A first visit, or a text the program has replaced: the old memory no longer applies and the
    // current text counts as a new source.
    geheugen = QVariant();
    if (huidig.isEmpty())
        return huidig;
    const QString nieuw = m_opzoeking(huidig);
    // When going back, a text without memory still passes through the lookup, but nothing is
    // remembered for it.
    if (!m_terug)
        geheugen = naarVariant({huidig, nieuw, m_versie, true});
    return nieuw;
}

template <typename Lees, typename Schrijf>
void ClsWandeling::eigenschap(QObject *drager, const char *sleutel, Lees lees, Schrijf schrijf) const {
    // The sleutel keeps the memories of one object apart, for example the "tekst" and the "hint"
    // of a button.
    const QByteArray naam = QByteArray("_kwVertaling_") + sleutel;
    QVariant geheugen = drager->property(naam.constData());
    const QString huidig = lees();
    const QString nieuw = vertaalTekst(huidig, geheugen);
    // Setting an invalid value removes the dynamic property, which is how a cleared memory
    // disappears.
    drager->setProperty(naam.constData(), geheugen);
    // Writing only on a difference spares the widget needless change signals and keeps the cursor
    // of a memo in place.
    if (nieuw != huidig)
        schrijf(nieuw);
}

void ClsWandeling::itemTekst(QVariant geheugen, const QString &huidig,
                             const std::function<void(const QString &)> &zet,
                             const std::function<void(const QVariant &)> &bewaar) const {
    const QString nieuw = vertaalTekst(huidig, geheugen);
    // Stored even when the translation equals the source, as the next language still needs that
    // source.
    bewaar(geheugen);
    if (nieuw != huidig)
        zet(nieuw);
}

void ClsWandeling::combo(QComboBox *combo) const {
    const int gekozen = combo->currentIndex();
    // Changing the current entry's data or the selection replaces the text of an editable combo
    // box: it is put back afterwards.
    const QString tekst = combo->currentText();
    for (int i = 0; i < combo->count(); ++i)
        itemTekst(
            combo->itemData(i, rolGeheugen), combo->itemText(i),
            [&](const QString &t) { combo->setItemText(i, t); },
            [&](const QVariant &g) { combo->setItemData(i, g, rolGeheugen); });
    combo->setCurrentIndex(gekozen);
    if (combo->isEditable() && combo->lineEdit()) {
        combo->setEditText(tekst);
        // The edit field has a memory apart from the items, since it may hold typed text that
        // matches none of them. The old text must be back in place first, as it is what
        // vertaalTekst compares with that memory.
        eigenschap(
            combo, "editTekst", [&] { return combo->currentText(); },
            [&](const QString &t) { combo->setEditText(t); });
    }
}

void ClsWandeling::boom(QTreeWidget *boom) const {
    const bool sorteren = boom->isSortingEnabled();
    // With sorting on, a new text in the sort column would move its item while the iterator is
    // under way, so that items could be skipped or visited twice. Switching it back on sorts by
    // the new texts.
    boom->setSortingEnabled(false);
    QTreeWidgetItem *kop = boom->headerItem();
    for (int k = 0; kop && k < kop->columnCount(); ++k)
        itemTekst(
            kop->data(k, rolGeheugen), kop->text(k), [&](const QString &t) { kop->setText(k, t); },
            [&](const QVariant &g) { kop->setData(k, rolGeheugen, g); });
    for (QTreeWidgetItemIterator it(boom); *it; ++it) {
        QTreeWidgetItem *item = *it;
        for (int k = 0; k < item->columnCount(); ++k)
            itemTekst(
                item->data(k, rolGeheugen), item->text(k), [&](const QString &t) { item->setText(k, t); },
                [&](const QVariant &g) { item->setData(k, rolGeheugen, g); });
    }
    boom->setSortingEnabled(sorteren);
}

void ClsWandeling::tabel(QTableWidget *tabel) const {
    // Only the column headings are translated; the cells are left as they are. A column without a
    // heading item of its own gives null and is passed over.
    for (int k = 0; k < tabel->columnCount(); ++k) {
        QTableWidgetItem *kop = tabel->horizontalHeaderItem(k);
        if (kop)
            itemTekst(
                kop->data(rolGeheugen), kop->text(), [&](const QString &t) { kop->setText(t); },
                [&](const QVariant &g) { kop->setData(rolGeheugen, g); });
    }
}

void ClsWandeling::lijst(QListWidget *lijst) const {
    for (int i = 0; i < lijst->count(); ++i) {
        QListWidgetItem *item = lijst->item(i);
        itemTekst(
            item->data(rolGeheugen), item->text(), [&](const QString &t) { item->setText(t); },
            [&](const QVariant &g) { item->setData(rolGeheugen, g); });
    }
}

void ClsWandeling::tabs(QTabWidget *tabs) const {
    for (int i = 0; i < tabs->count(); ++i) {
        // The memory is kept on the page, not under the tab's index, so it stays with its tab when
        // tabs are moved or inserted.
        QWidget *blad = tabs->widget(i);
        eigenschap(
            blad, "tabTekst", [&] { return tabs->tabText(i); },
            [&](const QString &t) { tabs->setTabText(i, t); });
        eigenschap(
            blad, "tabHint", [&] { return tabs->tabToolTip(i); },
            [&](const QString &t) { tabs->setTabToolTip(i, t); });
    }
}

// The lists and memos, matched by their exact class.
void ClsWandeling::lijsten(QObject *object) const {
    if (klasseIs(object, "QComboBox"))
        combo(static_cast<QComboBox *>(object));
    else if (klasseIs(object, "QTreeWidget"))
        boom(static_cast<QTreeWidget *>(object));
    else if (klasseIs(object, "QTableWidget"))
        tabel(static_cast<QTableWidget *>(object));
    else if (klasseIs(object, "QListWidget"))
        lijst(static_cast<QListWidget *>(object));
    else if (klasseIs(object, "QPlainTextEdit") && object->property("Tag").toInt() == 0) {
        // A memo takes part only with Tag 0, which is also what a missing Tag property converts
        // to. Any other number keeps its contents out of translation.
        auto *memo = static_cast<QPlainTextEdit *>(object);
        eigenschap(
            memo, "tekst", [&] { return memo->toPlainText(); },
            [&](const QString &t) { memo->setPlainText(t); });
    } else if (klasseIs(object, "QTextEdit") && object->property("Tag").toInt() == 0) {
        auto *memo = static_cast<QTextEdit *>(object);
        eigenschap(
            memo, "tekst", [&] { return memo->toPlainText(); },
            [&](const QString &t) { memo->setPlainText(t); });
    } else if (klasseIs(object, "QFileDialog")) {
        auto *dialoog = static_cast<QFileDialog *>(object);
        const QStringList filters = dialoog->nameFilters();
        QVariantList geheugens = dialoog->property("_kwVertaling_filters").toList();
        // The dialog may have more filters than at the last visit. With three filters and two
        // memories one empty memory is added, so that geheugens[i] exists for each filter; surplus
        // ones are cut off when storing.
        while (geheugens.size() < filters.size())
            geheugens.append(QVariant());
        QStringList nieuw;
        for (int i = 0; i < filters.size(); ++i)
            nieuw.append(vertaalTekst(filters[i], geheugens[i]));
        dialoog->setProperty("_kwVertaling_filters", geheugens.mid(0, filters.size()));
        if (nieuw != filters)
            dialoog->setNameFilters(nieuw);
    }
}

// The texts that any object of its kind carries: captions, titles, tool tips, filters.
void ClsWandeling::gewoneTeksten(QObject *object) const {
    if (auto *actie = qobject_cast<QAction *>(object)) {
        eigenschap(
            actie, "tekst", [&] { return actie->text(); }, [&](const QString &t) { actie->setText(t); });
        const QString hint = actie->toolTip();
        // A tool tip that Qt derives from the text follows the text by itself.
        if (hint != QString(actie->text()).remove(QLatin1Char('&')).remove(QStringLiteral("...")))
            eigenschap(
                actie, "hint", [&] { return actie->toolTip(); },
                [&](const QString &t) { actie->setToolTip(t); });
    }
    // These tests are separate rather than an else chain, because one object can pass several: a
    // button is also a widget and has both a tool tip and a text.
    if (auto *widget = qobject_cast<QWidget *>(object))
        eigenschap(
            widget, "hint", [&] { return widget->toolTip(); },
            [&](const QString &t) { widget->setToolTip(t); });
    if (auto *label = qobject_cast<QLabel *>(object))
        eigenschap(
            label, "tekst", [&] { return label->text(); }, [&](const QString &t) { label->setText(t); });
    if (auto *knop = qobject_cast<QAbstractButton *>(object))
        eigenschap(
            knop, "tekst", [&] { return knop->text(); }, [&](const QString &t) { knop->setText(t); });
    if (auto *groep = qobject_cast<QGroupBox *>(object))
        eigenschap(
            groep, "titel", [&] { return groep->title(); }, [&](const QString &t) { groep->setTitle(t); });
    if (auto *tabBladen = qobject_cast<QTabWidget *>(object))
        tabs(tabBladen);
    const QVariant filter = object->property("Filter");
    // A missing property gives an invalid value, so objects without a Filter, or with one of
    // another type, are skipped.
    if (filter.metaType().id() == QMetaType::QString)
        eigenschap(
            object, "Filter", [&] { return object->property("Filter").toString(); },
            [&](const QString &t) { object->setProperty("Filter", t); });
}

// Items of lists, trees and tables are not QObjects and do not appear among the children, which is
// why lijsten handles them from their widget. Only children that are a TForm are skipped: the
// starting object may be one itself, and a dialog of another class is walked along with its
// parent.
void ClsWandeling::loop(QObject *object) {
    if (!object)
        return;
    lijsten(object);
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->isWindow())
        eigenschap(
            widget, "titel", [&] { return widget->windowTitle(); },
            [&](const QString &t) { widget->setWindowTitle(t); });
    gewoneTeksten(object);
    for (QObject *kind : object->children()) {
        // Another window of the program translates itself when it is shown.
        if (!qobject_cast<TForm *>(kind))
            loop(kind);
    }
}

} // namespace

// Each language needs its own taalversie: a text already shown under the same number is returned
// without a new lookup.
void nsVertaalwandeling::vertaal(QObject *component, const Opzoeking &opzoeking, bool terug, int taalversie) {
    ClsWandeling(opzoeking, terug, taalversie).loop(component);
}

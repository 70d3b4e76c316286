// The notes window.
#include "windows/ui/TFrmAantekening.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/EKwendelFout.h"
#include "platform/ui/Schermfuncties.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"
#include "windows/nsAantekeningen.h"
#include "windows/ui/TDlgAantekeningImport.h"
#include "windows/ui/TDlgDatumKiezer.h"
#include "windows/ui/nsAantekeningOpmaak.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace Note = nsProgrammaSettings::Note;

namespace {
// Item data role holding the id of a node's text in the notes text table; 0 means the node has no
// text.
constexpr int tekstIdRol = Qt::UserRole;

QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}
} // namespace

// Ends a caption edit through the window, which may refuse the caption.
class ClsAantekeningNaamDelegate : public QStyledItemDelegate {
public:
    // The window is also the delegate's parent, so Qt deletes the delegate with it and m_venster
    // cannot outlive the window.
    ClsAantekeningNaamDelegate(TFrmAantekening *venster) : QStyledItemDelegate(venster), m_venster(venster) {}
    // Remembers the editor that Qt makes. The QPointer turns null by itself once Qt destroys the
    // editor, and isNaamBewerking and eindigBewerking rely on that. The member is mutable because
    // Qt declares this method const.
    QWidget *createEditor(QWidget *ouder, const QStyleOptionViewItem &optie, const QModelIndex &index) const override {
        bewerker = QStyledItemDelegate::createEditor(ouder, optie, index);
        return bewerker;
    }
    // Leaves the model alone and hands the typed caption to tlListEdited, which either sets it on
    // the node and stores the tree, or puts the old caption back.
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override {
        auto *regel = qobject_cast<QLineEdit *>(editor);
        QTreeWidgetItem *knoop = m_venster->tlList->itemFromIndex(index);
        if (regel && knoop)
            m_venster->tlListEdited(knoop, regel->text());
    }

    // The open caption editor, or null.
    mutable QPointer<QWidget> bewerker;

private:
    TFrmAantekening *m_venster;
};

// Builds the controls and ties the window to the database, but loads no notes: FormShow does that,
// so a window that is shown again starts from the stored tree.
TFrmAantekening::TFrmAantekening(QWidget *eigenaar, ClsDatabase *database)
    : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmAantekening"));
    setWindowTitle(QStringLiteral("Aantekeningen"));
    setClientGrootte(775, 538);
    zetVenstersoort(eVenstersoort::Aantekening);
    ClsKwendelHelp::zetHelpContext(this, 70000000);

    auto *balk = new QToolBar(this);
    // The icon is looked up by object name, so the name must be set before setIcon asks for it.
    auto knop = [&](QToolButton *&doel, const char *naam, const char *hint, void (TFrmAantekening::*actie)()) {
        doel = new QToolButton(balk);
        doel->setObjectName(QString::fromLatin1(naam));
        doel->setText(QString::fromUtf8(hint));
        doel->setToolTip(QString::fromUtf8(hint));
        doel->setIcon(nsAantekeningOpmaak::knopIcoon(doel->objectName()));
        balk->addWidget(doel);
        connect(doel, &QToolButton::clicked, this, actie);
    };
    knop(ButPrint, "ButPrint", "Overzicht...", &TFrmAantekening::ButPrintClick);
    balk->addSeparator();
    knop(ButTekstToevoegen, "ButTekstToevoegen", "Aantekening toevoegen", &TFrmAantekening::ButTekstToevoegenClick);
    knop(ButTekstVerwijderen, "ButTekstVerwijderen", "Aantekening verwijderen",
         &TFrmAantekening::ButTekstVerwijderenClick);
    balk->addSeparator();
    knop(butDatum, "butDatum", "Datum invoegen...", &TFrmAantekening::butDatumClick);
    balk->addSeparator();
    knop(ButAantekeningenImporteren, "ButAantekeningenImporteren", "Aantekeningen importeren...",
         &TFrmAantekening::ButAantekeningenImporterenClick);

    tlList = new QTreeWidget(this);
    tlList->setObjectName(QStringLiteral("tlList"));
    tlList->setHeaderHidden(true);
    tlList->setIndentation(19);
    // Qt must not open a caption editor on its own. Editing starts in startNaamWijzigen, which
    // first refuses the fixed captions and keeps the old name for a refusal later on.
    tlList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_naamDelegate = new ClsAantekeningNaamDelegate(this);
    tlList->setItemDelegate(m_naamDelegate);
    tlList->setSortingEnabled(true);
    tlList->sortByColumn(0, Qt::AscendingOrder);
    tlList->setMinimumWidth(100);
    nsAantekeningOpmaak::zetSelectiekleuren(tlList);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMinimumWidth(100);
    auto *splitser = new QSplitter(this);
    splitser->addWidget(tlList);
    splitser->addWidget(Memo1);
    splitser->setSizes({289, 486});
    StatusBar1 = new QStatusBar(this);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(balk);
    indeling->addWidget(splitser, 1);
    indeling->addWidget(StatusBar1);

    PupList = new QMenu(this);
    PupList->setObjectName(QStringLiteral("PupList"));
    auto actie = [&](QMenu *menu, const char *naam, const char *tekst, QKeySequence toets, std::function<void()> doe) {
        QAction *a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QString::fromLatin1(naam));
        a->setShortcut(toets);
        a->setShortcutContext(Qt::WindowShortcut);
        // Added to the window as well as to the menu, so that the shortcut also works while the
        // menu is closed.
        addAction(a);
        connect(a, &QAction::triggered, this, std::move(doe));
        return a;
    };
    mitToevoegen = actie(PupList, "mitToevoegen", "Aantekening toevoegen", QKeySequence(Qt::SHIFT | Qt::Key_Insert),
                         [this] { ButTekstToevoegenClick(); });
    Aantekeningverwijderen1 = actie(PupList, "Aantekeningverwijderen1", "Aantekening verwijderen",
                                    QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { ButTekstVerwijderenClick(); });
    PupList->addSeparator();
    Aantekeningafdrukken1 = actie(PupList, "Aantekeningafdrukken1", "Aantekening afdrukken...",
                                  QKeySequence(Qt::CTRL | Qt::Key_P), [this] { ButPrintClick(); });
    PupList->addSeparator();
    Naamwijzigen1 = actie(PupList, "Naamwijzigen1", "Naam wijzigen...", QKeySequence(Qt::CTRL | Qt::Key_W),
                          [this] { startNaamWijzigen(); });
    tlList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tlList, &QWidget::customContextMenuRequested, this, [this](const QPoint &punt) {
        // The menu commands work on the current node, so the node under the pointer becomes
        // current before the menu opens. A click beside the nodes leaves the selection as it was.
        if (QTreeWidgetItem *knoop = tlList->itemAt(punt))
            tlList->setCurrentItem(knoop);
        PupList->popup(tlList->viewport()->mapToGlobal(punt));
    });
    PopupMenu1 = Memo1->createStandardContextMenu();
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    connect(tlList, &QTreeWidget::currentItemChanged, this, &TFrmAantekening::tlListChange);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFrmAantekening::Memo12Change);

    rubrieken = nsAantekeningen::laadRubrieken();
    // From here on database() can answer this database. Without the assignment it gives null, and
    // nothing would be loaded or stored.
    if (database)
        database->aantekeningNodes.boomweergave = this;
    opbouwGereed();
}

// Lets go of the open tree only if its view is still this window; database() gives null for a tree
// that is bound to another view, and that binding stays.
TFrmAantekening::~TFrmAantekening() {
    if (ClsDatabase *db = this->database())
        db->aantekeningNodes.boomweergave = nullptr;
}

// Looks the tree up afresh at each call and compares its view with this window. After another tree
// has been opened the answer is null, so callers must test for it and then skip their loading or
// storing.
ClsDatabase *TFrmAantekening::database() const {
    ClsDatabase *db = actieveDatabase.load();
    return db && db->aantekeningNodes.boomweergave == this ? db : nullptr;
}

// A registered window is shown again without looking at the open tree. Only a new window needs
// one: with no tree open the answer is null and nothing is made.
TFrmAantekening *TFrmAantekening::toonAantekeningen(QWidget *hoofdvenster) {
    const auto soort = static_cast<qint32>(eVenstersoort::Aantekening);
    auto *venster = qobject_cast<TFrmAantekening *>(nsKwendel::openVensters.zoek(soort));
    if (!venster) {
        ClsDatabase *database = actieveDatabase.load();
        if (!database)
            return nullptr;
        venster = new TFrmAantekening(hoofdvenster, database);
        nsKwendel::openVensters.registreer(soort, venster);
    }
    venster->show();
    venster->raise();
    return venster;
}

// Writes each node before its children, together with its child count, which is what vul needs to
// rebuild the tree. A with children B and C, followed by D, gives A(2), B(0), C(0), D(0).
QList<ClsAantekeningKnoop> TFrmAantekening::knopen() const {
    QList<ClsAantekeningKnoop> uit;
    std::function<void(const QTreeWidgetItem *)> voegToe = [&](const QTreeWidgetItem *knoop) {
        uit.append({knoop->text(0), knoop->data(0, tekstIdRol).toUInt(), static_cast<quint32>(knoop->childCount()),
                    knoop->isExpanded()});
        for (int i = 0; i < knoop->childCount(); ++i)
            voegToe(knoop->child(i));
    };
    for (int i = 0; i < tlList->topLevelItemCount(); ++i)
        voegToe(tlList->topLevelItem(i));
    return uit;
}

// Rebuilds the tree from the pre-order list by recursion. For A(2), B(0), C(0), D(0) the first
// call takes A and reads B and C as its children; the position is then 3, so the outer loop takes
// D as the next top node. Nodes are appended, so the view must be empty beforehand.
void TFrmAantekening::vul(const QList<ClsAantekeningKnoop> &lijst) {
    qsizetype positie = 0;
    std::vector<std::pair<QTreeWidgetItem *, bool>> uitklappen;
    std::function<QTreeWidgetItem *()> leesKnoop = [&]() {
        const ClsAantekeningKnoop &k = lijst[positie++];
        QTreeWidgetItem *knoop = maakKnoop(k.titel, k.tekstId);
        uitklappen.emplace_back(knoop, k.uitgeklapt);
        // The second test guards against a child count larger than the rest of the list: reading
        // then stops at the end of the list instead of running past it.
        for (quint32 i = 0; i < k.aantalKinderen && positie < lijst.size(); ++i)
            knoop->addChild(leesKnoop());
        return knoop;
    };
    while (positie < lijst.size())
        tlList->addTopLevelItem(leesKnoop());
    // A node can be expanded only once it is in the view.
    for (const auto &[knoop, uitgeklapt] : uitklappen)
        knoop->setExpanded(uitgeklapt);
}

QTreeWidgetItem *TFrmAantekening::maakKnoop(const QString &titel, quint32 tekstId) {
    auto *knoop = new QTreeWidgetItem(QStringList{titel});
    knoop->setData(0, tekstIdRol, tekstId);
    knoop->setIcon(0, nsAantekeningOpmaak::knoopIcoon());
    // Qt opens an editor through editItem only on an item with this flag. Nodes with a fixed
    // caption get it too; startNaamWijzigen keeps them from being edited.
    knoop->setFlags(knoop->flags() | Qt::ItemIsEditable);
    return knoop;
}

// Goes by the caption alone, not by the node's place in the tree: a caption that counts as a fixed
// one is protected at any depth.
bool TFrmAantekening::isGeenRubriek(const QString &titel) const {
    return nsAantekeningen::isGeenRubriek(rubrieken, titel);
}

void TFrmAantekening::zetStandaardformaat() {
    setWindowState(Qt::WindowNoState);
    move(80, 80);
    setClientGrootte(600, 600);
}

// Fills the window anew at each show. The order matters: empty the view, load the tree, add the
// fixed captions that are absent, and select a node last.
void TFrmAantekening::FormShow() {
    using nsAantekeningen::positieOfStandaard;
    zetVensterplaats(this, QRect(positieOfStandaard(Note::ScreenLeft, 80), positieOfStandaard(Note::ScreenTop, 80),
                                 positieOfStandaard(Note::ScreenWidth, 600), positieOfStandaard(Note::ScreenHeight, 600)));
    zetMinimaleGrootte(this);

    {
        // Emptying the view changes the current node, and tlListChange would then store the
        // editor's text on a node that is about to go.
        const QSignalBlocker stil(tlList);
        tlList->clear();
        QFont lettertype(nsInstellingen::PreferencesReport::Font.isEmpty() ? QStringLiteral("Verdana")
                                                                           : nsInstellingen::PreferencesReport::Font);
        // Qt takes only point sizes above zero, hence the lower bound of 1.
        lettertype.setPointSize(std::max(1, nsAantekeningen::editorLettergrootte(nsInstellingen::PreferencesMain::FontSize)));
        Memo1->setFont(lettertype);
    }
    try {
        if (ClsDatabase *db = database())
            db->aantekeningNodes.laadBoom();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
    // Comes after the load, because the captions to add are found by comparing with the nodes
    // already in the view. It also runs when the load failed.
    voegRubriekenToe();
    // Selecting the first node runs tlListChange, which puts that note's text in the editor and
    // sets the buttons.
    if (tlList->topLevelItemCount() > 0)
        tlList->setCurrentItem(tlList->topLevelItem(0));
    const QString achtervoegsel = nsGenealogieHaken::titelAchtervoegsel ? nsGenealogieHaken::titelAchtervoegsel() : QString();
    setWindowTitle(vertaal("Aantekeningen") + achtervoegsel);
}

// Stores first, because the next step blanks the editor. The flag is cleared last, so the hidden
// window has nothing left to store.
void TFrmAantekening::FormHide() {
    bewaarAantekening();
    zetEditorStil(QString());
    gewijzigd = false;
    leesVensterplaats(this, Note::ScreenLeft, Note::ScreenTop, Note::ScreenWidth, Note::ScreenHeight);
}

void TFrmAantekening::FormDeactivate() {
    bewaarAantekening();
}

// The shared function appends the absent captions to the list, so the entries from the old size
// onward are the new ones. With 5 nodes and 2 absent captions the list grows to 7, and entries 5
// and 6 become top nodes without text.
void TFrmAantekening::voegRubriekenToe() {
    QList<ClsAantekeningKnoop> lijst = knopen();
    const qsizetype voor = lijst.size();
    if (!nsAantekeningen::voegRubriekenToe(rubrieken, lijst))
        return;
    for (qsizetype i = voor; i < lijst.size(); ++i)
        tlList->addTopLevelItem(maakKnoop(lijst[i].titel, 0));
    // Without the flag bewaarAantekening would return at once and the added nodes would not be
    // stored.
    gewijzigd = true;
    bewaarAantekening();
}

// Stores the text before the tree, because the text's id must be on the node when the tree is
// written. When writing the tree fails, the flag stays set, so a later call tries again.
void TFrmAantekening::bewaarAantekening() {
    ClsDatabase *db = database();
    if (!gewijzigd || !db)
        return;
    if (QTreeWidgetItem *knoop = tlList->currentItem()) {
        const QString tekst = Memo1->toPlainText();
        // An empty editor: the note has no text (and the shared text of its old id stays).
        knoop->setData(0, tekstIdRol, tekst.isEmpty() ? 0u : db->aantekeningen.bewaarTekstrecord(0, tekst, true));
    }
    try {
        db->aantekeningNodes.bewaarBoom();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
        return;
    }
    db->aantekeningen.zetDirty(true);
    gewijzigd = false;
}

// Runs when the selection moves. The editor still shows the old note at this point, so its text is
// stored first and only then replaced. Text "  born 1850 " is kept as "born 1850"; an editor with
// nothing but spaces gives id 0. The tree itself is not written here.
void TFrmAantekening::tlListChange(QTreeWidgetItem *nieuw, QTreeWidgetItem *oud) {
    ClsDatabase *db = database();
    // Before the change: the old note keeps its text without surrounding white space.
    if (oud && db) {
        const QString tekst = Memo1->toPlainText().trimmed();
        oud->setData(0, tekstIdRol, tekst.isEmpty() ? 0u : db->aantekeningen.bewaarTekstrecord(0, tekst, true));
    }
    zetEditorStil(QString());
    // During an import the view empties: there may be no new node.
    if (!nieuw)
        return;
    const quint32 id = nieuw->data(0, tekstIdRol).toUInt();
    if (id != 0 && db) {
        const QString tekst = db->aantekeningen.geefTekst(id);
        if (!tekst.isNull())
            zetEditorStil(tekst);
    }
    werkKnoppenBij(nieuw);
}

// Without a node, or on one with a fixed caption, removing and renaming are off; adding and
// printing stay available.
void TFrmAantekening::werkKnoppenBij(QTreeWidgetItem *knoop) {
    const bool gewoon = knoop && isGeenRubriek(knoop->text(0));
    ButTekstVerwijderen->setEnabled(gewoon);
    Aantekeningverwijderen1->setEnabled(gewoon);
    Naamwijzigen1->setEnabled(gewoon);
}

// Fills the editor without Memo12Change running, so that showing a note does not count as an edit.
// setPlainText also clears the undo history, so undo cannot bring one note's text into another.
void TFrmAantekening::zetEditorStil(const QString &tekst) {
    const QSignalBlocker stil(Memo1);
    Memo1->setPlainText(tekst);
}

// Marks both the window and the database at the first keystroke. The text itself is stored later,
// by bewaarAantekening or when the selection moves.
void TFrmAantekening::Memo12Change() {
    gewijzigd = true;
    if (ClsDatabase *db = database())
        db->aantekeningen.zetDirty(true);
}

// Opens the editor and returns at once; the result comes later, through the delegate, in
// tlListEdited. The old name must be kept before that, since a refused caption is replaced by it.
void TFrmAantekening::startNaamWijzigen() {
    QTreeWidgetItem *knoop = tlList->currentItem();
    if (!knoop || !isGeenRubriek(knoop->text(0)))
        return;
    oudeNaam = knoop->text(0);
    naamWijzigen = true;
    tlList->editItem(knoop, 0);
}

bool TFrmAantekening::tlListEdited(QTreeWidgetItem *knoop, const QString &titel) {
    naamWijzigen = false;
    if (!isGeenRubriek(titel)) {
        toonFout(nsAantekeningen::gereserveerdeNaam(titel));
        knoop->setText(0, oudeNaam);
        return false;
    }
    knoop->setText(0, titel);
    gewijzigd = true;
    bewaarAantekening();
    return true;
}

bool TFrmAantekening::isNaamBewerking() const {
    return m_naamDelegate->bewerker != nullptr;
}

// Ends an open caption edit as the delegate would: commitData leads to setModelData and so to
// tlListEdited, and closeEditor then removes the editor. Closing first would lose the typed
// caption. The editor is tested too, because a cancelled edit does not pass through tlListEdited
// and leaves naamWijzigen set.
void TFrmAantekening::eindigBewerking() {
    QWidget *editor = m_naamDelegate->bewerker;
    if (!naamWijzigen || !editor)
        return;
    emit m_naamDelegate->commitData(editor);
    emit m_naamDelegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The new note goes under the current node, or at the top when there is none. Any open caption
// edit is settled first, while its own node is still current.
void TFrmAantekening::ButTekstToevoegenClick() {
    eindigBewerking();
    QTreeWidgetItem *ouder = tlList->currentItem();
    QTreeWidgetItem *knoop = maakKnoop(vertaal("<Nieuwe aantekening>"), 0);
    if (ouder) {
        ouder->addChild(knoop);
        ouder->setExpanded(true);
    } else {
        tlList->addTopLevelItem(knoop);
    }
    // Moving the selection stores the previous note's text and empties the editor for the new one.
    tlList->setCurrentItem(knoop);
    startNaamWijzigen();
    // The caption editor is still open here, so the node is stored under its provisional name;
    // tlListEdited stores the tree again once the caption is accepted.
    gewijzigd = true;
    bewaarAantekening();
}

// Tests the caption again instead of relying on the disabled button. The question defaults to No,
// because deleting the item also deletes the nodes under it.
void TFrmAantekening::ButTekstVerwijderenClick() {
    eindigBewerking();
    QTreeWidgetItem *knoop = tlList->currentItem();
    if (!knoop || !isGeenRubriek(knoop->text(0)))
        return;
    if (!vraagStandaardNee(nsAantekeningen::verwijdervraag(knoop->text(0), knoop->childCount() > 0)))
        return;
    zetEditorStil(QString());
    {
        // The removed note's text must not be stored on it on the way out.
        const QSignalBlocker stil(tlList);
        delete knoop;
    }
    // The signal was blocked, so the handler is called by hand, without an old node. This must
    // come before the store below: bewaarAantekening puts the editor's text on the current node,
    // and a blank editor would take that note's text away.
    tlListChange(tlList->currentItem(), nullptr);
    gewijzigd = true;
    bewaarAantekening();
}

void TFrmAantekening::butDatumClick() {
    QDateTime moment = QDateTime::currentDateTime();
    const auto &shell = nsShell::diensten();
    // With Shift held down the current moment is used without asking. The hook may be empty, so it
    // is tested before it is called.
    if (!(shell.isShiftIngedrukt && shell.isShiftIngedrukt())) {
        TDlgDatumKiezer kiezer(this, &moment);
        if (kiezer.ShowModal() != nsModaal::OK)
            return;
    }
    // Appended at the end of the note, wherever the cursor stands, with an empty line after it to
    // type on. The append raises textChanged, so the note counts as changed.
    Memo1->appendPlainText(nsAantekeningen::datumstempel(moment));
    Memo1->appendPlainText(QString());
}

void TFrmAantekening::ButPrintClick() {
    QTreeWidgetItem *knoop = tlList->currentItem();
    if (!knoop)
        return;
    ClsRapportIntern rapport(vertaal("Aantekening"), 22);
    // Splitting an empty text would give one empty line, so an empty note is passed on as an empty
    // list.
    const QString tekst = Memo1->toPlainText();
    rapport.tekst += nsAantekeningen::afdrukTekst(database() ? database()->stamboomnaam : QString(), knoop->text(0),
                                                  tekst.isEmpty() ? QStringList() : tekst.split(u'\n'));
    try {
        rapport.toon();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
}

void TFrmAantekening::ButAantekeningenImporterenClick() {
    TDlgAantekeningImport dialoog(this);
    // The tree is asked for only after the dialog has closed, so one null test covers both a
    // cancelled dialog and a tree that is no longer served.
    ClsDatabase *db = dialoog.ShowModal() == nsModaal::OK ? database() : nullptr;
    if (!db)
        return;
    // An import that reports failure leaves the view and the editor as they are.
    if (!nsAantekeningImport::importeer(*db, dialoog.importbestand))
        return;
    {
        // The shown note belongs to the notes replaced: nothing of it goes into the new texts.
        const QSignalBlocker stil(tlList);
        tlList->clear();
        zetEditorStil(QString());
    }
    try {
        // Fills the view that was just emptied; since vul appends, old nodes left in place would
        // appear beside the new ones.
        db->aantekeningNodes.laadBoom();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
}

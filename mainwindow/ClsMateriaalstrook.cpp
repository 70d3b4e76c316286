// Filling the media strip for the current person's selected file, showing the file, the enable
// states, and stepping through, opening and following the files.
#include "mainwindow/ClsMateriaalstrook.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "platform/ui/nsAfbeelding.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/ui/IMateriaalvenster.h"
#include "windows/ui/TFrmViewerFoto.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileIconProvider>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace {
constexpr qint32 soortPersoon = 1;
constexpr qint32 soortMateriaal = 5;

// Looks for an action of this name first and only then for a widget; a name that neither carries
// is passed over silently.
void zetAan(QObject *venster, const char *naam, bool aan) {
    if (auto *a = venster->findChild<QAction *>(QString::fromLatin1(naam)))
        a->setEnabled(aan);
    else if (auto *w = venster->findChild<QWidget *>(QString::fromLatin1(naam)))
        w->setEnabled(aan);
}
QWidget *widget(QObject *venster, const char *naam) {
    return venster->findChild<QWidget *>(QString::fromLatin1(naam));
}
} // namespace

// Brings the person tab in line with the screen settings: panels, menu ticks, note colour,
// splitter sizes, and the media strip at the end. Panels found through widget() are used without a
// test, so the window must have made them.
void ClsMateriaalstrook::vulTabPersoon() {
    namespace sm = nsInstellingen::PreferencesScreenMain;
    QWidget *chronologie = widget(&m_venster, "pnlChronologie");
    QWidget *materiaal = widget(&m_venster, "pnlMateriaal");
    QWidget *notitie = widget(&m_venster, "pnlPersoonBottom");
    // Taken before setVisible below, because the splitters are only divided anew when a panel
    // changed. isHidden tells a panel's own state, also while the window itself is not shown yet.
    const bool chronoWas = !chronologie->isHidden(), materiaalWas = !materiaal->isHidden(),
               notitieWas = !notitie->isHidden();
    for (const auto &[naam, aan] : {std::pair{"MitToonLeeftijdoverzicht", sm::ChronologyVisible},
                                    std::pair{"MitToonMateriaal", sm::ShowImages}})
        if (auto *a = m_venster.findChild<QAction *>(QString::fromLatin1(naam)))
            a->setChecked(aan);
    chronologie->setVisible(sm::ChronologyVisible);
    materiaal->setVisible(sm::ShowImages);
    notitie->setVisible(sm::ShowNote);
    if (auto *memo = m_venster.findChild<QPlainTextEdit *>(QStringLiteral("_NOTE"))) {
        QPalette kleuren = memo->palette();
        kleuren.setColor(QPalette::Base, alsKleur(nsInstellingen::PreferencesScreen::ColorSecondary));
        memo->setPalette(kleuren);
        // The tab's picture: a note is present (only with the setting on).
        const int tab = m_venster.PageMain->indexOf(widget(&m_venster, "TabPersoon"));
        const bool beeld = nsInstellingen::PreferencesScreen::ShowTabNote && !memo->toPlainText().isEmpty();
        m_venster.PageMain->setTabIcon(tab, beeld ? m_venster.style()->standardIcon(QStyle::SP_FileIcon) : QIcon());
    }
    auto *onder = m_venster.findChild<QSplitter *>(QStringLiteral("spliPersoonBottom"));
    auto *boven = widget(&m_venster, "pnlChronologieEnMateriaal");
    // The upper panels take two thirds of the remembered height when the note comes back; at the
    // first fill they keep the height the start gave them.
    if (onder && sm::ShowNote && notitieWas != sm::ShowNote) {
        // A remembered 600 gives 400 above; the note gets what is left of the splitter, but at
        // least half of that, 200. With nothing remembered the upper part is 300. In this block
        // boven is a height and hides the panel pointer of that name.
        const int hoogte = nsProgrammaSettings::MainScreen::PanelLeftHeight;
        const int boven = hoogte > 0 ? hoogte * 2 / 3 : 300;
        onder->setSizes({boven, qMax(boven / 2, onder->height() - boven)});
    }
    auto *midden = m_venster.findChild<QSplitter *>(QStringLiteral("SplitterChronologieEnMateriaal"));
    const bool chrono = sm::ChronologyVisible, media = sm::ShowImages;
    // Neither upper panel: the whole upper area goes; the note (when shown) takes the tab.
    boven->setVisible(chrono || media);
    chronologie->setProperty("caption", chrono && !media ? vertaalAlsString(QStringLiteral("Leeftijdoverzicht")) : QString());
    materiaal->setProperty("caption", media && !chrono ? vertaalAlsString(QStringLiteral("Materiaal")) : QString());
    if (chrono && media && midden && (chronoWas != chrono || materiaalWas != media)) {
        // Equal halves when a panel came back, 801 wide giving 400 and 401. Otherwise the division
        // the user made is kept. Each side asks for at least 1, since a size of 0 can collapse a
        // pane.
        const int helft = qMax(1, midden->width() / 2);
        midden->setSizes({helft, qMax(1, midden->width() - helft)});
    }
    vulMateriaalstrook();
}

// Fills the whole strip from the current person's model. No model counts as no files: n is 0, s is
// -1 and the parts take their empty state.
void ClsMateriaalstrook::vulMateriaalstrook() {
    m_melding->hide();
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    const qint32 n = model ? qint32(model->materiaal.size()) : 0;
    const qint32 s = model ? model->geselecteerdMateriaalIndex : -1;
    const bool rijen = n > 0;
    QPalette kleuren = m_titel->palette();
    kleuren.setColor(QPalette::Base, rijen ? alsKleur(nsInstellingen::PreferencesScreen::ColorSecondary)
                                           : m_venster.palette().color(QPalette::Button));
    m_titel->setPalette(kleuren);
    m_titel->setEnabled(rijen);
    m_titel->setToolTip(vertaalAlsString(rijen ? QStringLiteral("Omschrijving van materiaal")
                                               : QStringLiteral("Gebruik rechter muisknop voor toevoegen en verwijderen van materiaal")));
    m_publiceren->setEnabled(rijen);
    // rijen must stand first: without files the model can be null and may not be read.
    m_publiceren->setChecked(rijen && model->eigenschap(0, QStringLiteral("_PHOTPRIV"), 0));
    // On or off for all five by whether there are files; zetMateriaalknoppen, called further down,
    // then narrows the moves to the selected file's place, so it must come later.
    for (const char *naam : {"MitMatVerwijderen", "MitMatVooraan", "MitMatNaarvoren", "MitMatNaarachteren", "MitMatAchteraan"})
        zetAan(m_pupFoto, naam, rijen);
    m_gebeurtenis->setVisible(rijen);
    m_gebeurtenisLabel->setVisible(rijen);
    {
        // The values are set from code here; a valueChanged sent now would look like a move by the
        // user.
        const QSignalBlocker stil(m_schuif);
        m_schuif->setMinimum(0);
        m_schuif->setMaximum(rijen ? n - 1 : 0);
        m_schuif->setValue(qMax(0, s));
        // A tenth of the range, at least 1: with 35 files the maximum is 34 and the step 3, with 8
        // files it is 1.
        m_schuif->setPageStep(m_schuif->maximum() < 10 ? 1 : m_schuif->maximum() / 10);
    }
    ClsDatabase *db = actieveDatabase.load();
    toonMateriaalbestand(rijen && db ? db->materiaalteksten.geefTekst(model->geselecteerdMateriaal().pad) : QString());
    if (rijen)
        corrigeerMateriaalGebeurtenissen();
    vulMateriaalGebeurtenissen();
    zetMateriaalknoppen();
    // Counted from 1 for the reader: index 2 of 7 files shows 3:7.
    m_teller->setText(rijen ? QStringLiteral("%1:%2").arg(s + 1).arg(n) : QString());
    andereGekoppeldePersonen.clear();
    if (rijen && db) {
        std::vector<ClsMateriaalJoinRecord> joins;
        db->materiaalkoppelingen.zoekJoinrecords(model->geselecteerdMateriaalId(), soortMateriaal, joins);
        // The links asked for are those of the file; only the ones to persons other than the
        // current one are kept. imgKoppelingenMouseDown makes its menu from this list.
        for (const ClsMateriaalJoinRecord &j : joins)
            if (j.soort2 == soortPersoon && j.id2 != model->persoon.recordId())
                andereGekoppeldePersonen.push_back(j.id2);
    }
    // Exactly one of the two is shown, according to the list just filled.
    m_koppelingen->setVisible(!andereGekoppeldePersonen.empty());
    m_koppelingenUit->setVisible(andereGekoppeldePersonen.empty());
    schikPnlFoto();
    PnlKnoppenResize();
    m_weergave.VeldEnter(m_venster.focusWidget());
    zetAan(&m_venster, "ActBestandSave", db && db->isGewijzigd());
    if (rijen)
        if (IMateriaalvenster *venster = IMateriaalvenster::open())
            venster->toonMateriaal(model->geselecteerdMateriaalId());
}

// Resets first, so that the picture, its path or a blocked double click of the former file does
// not linger. m_beeldpad is filled only for a loaded image; herschaalFoto leaves the label alone
// while it is empty.
void ClsMateriaalstrook::toonMateriaalbestand(const QString &pad) {
    m_dubbelklikAan = true;
    m_foto->clear();
    m_beeldpad.clear();
    if (pad.isEmpty())
        return;
    const QString map = nsMateriaalPad::materiaalmap();
    QString volledig = nsMateriaalPad::volledig(pad);
    while (volledig.endsWith(u'/'))
        volledig.chop(1);
    const QString opSchijf = nsMateriaalPad::opSchijf(pad);
    if (!nsMateriaalPad::isGewoonBestand(opSchijf)) {
        toonMateriaalMelding(QStringLiteral("Het bestand ") + pad + QStringLiteral(" staat niet in de map ") + map, volledig);
        return;
    }
    if (nsBestand::isAfbeelding(opSchijf)) {
        QString fout;
        // The label can still have no size before its first layout, so at least 1 by 1 is asked
        // for.
        const QImage beeld = nsAfbeelding::laad(opSchijf, m_foto->size().expandedTo(QSize(1, 1)), &fout);
        if (beeld.isNull()) {
            toonMateriaalMelding(QStringLiteral("Kan bestand niet tonen: ") + opSchijf + QStringLiteral(" (") + fout +
                                     u')',
                                 volledig);
            return;
        }
        m_foto->setPixmap(QPixmap::fromImage(beeld));
        m_beeldpad = opSchijf;
        // The size belonging to this picture; herschaalFoto compares with it and loads only after
        // a real change.
        m_beeldmaat = m_foto->size();
        return;
    }
    // Other kinds of files show their system icon. m_beeldpad stays empty, so a resize does not
    // try to load them as a picture.
    const QIcon icoon = QFileIconProvider().icon(QFileInfo(opSchijf));
    m_foto->setPixmap(icoon.pixmap(48, 48));
}

void ClsMateriaalstrook::herschaalFoto() {
    if (m_beeldpad.isEmpty() || m_foto->size() == m_beeldmaat || m_foto->size().isEmpty())
        return;
    // Noted before loading, so a file that fails is not tried again at the same size and the old
    // picture stays. The file is read anew instead of stretching the picture on screen.
    m_beeldmaat = m_foto->size();
    const QImage beeld = nsAfbeelding::laad(m_beeldpad, m_beeldmaat);
    if (!beeld.isNull())
        m_foto->setPixmap(QPixmap::fromImage(beeld));
}

// The log gets the whole melding, the strip only a fixed line with bestand. Double click stays off
// until toonMateriaalbestand runs again.
void ClsMateriaalstrook::toonMateriaalMelding(const QString &melding, const QString &bestand) {
    TFrmLog::Log(melding);
    m_dubbelklikAan = false;
    m_melding->setText(vertaalAlsString(QStringLiteral("Kan bestand niet tonen:")) + QStringLiteral("\r\n") + bestand);
    m_melding->show();
    m_melding->raise();
}

// With 3 files and index 0 the start and previous buttons are off and the other two on; at index 2
// it is the reverse. A single file leaves all four off, but ButMediaPlay on.
void ClsMateriaalstrook::zetMateriaalknoppen() {
    const ClsPersoonHoofdvenster *m = huidigPersoonModel;
    const qint32 n = m ? qint32(m->materiaal.size()) : 0;
    const qint32 s = m ? m->geselecteerdMateriaalIndex : -1;
    const bool meer = n > 1;
    zetAan(m_knoppen, "ButFotoStart", meer && s > 0);
    zetAan(m_knoppen, "ButFotoPrev", meer && s > 0);
    zetAan(m_knoppen, "ButFotoNext", meer && s < n - 1);
    zetAan(m_knoppen, "ButFotoEnd", meer && s < n - 1);
    zetAan(m_knoppen, "ButMediaPlay", n > 0);
    m_schuif->setEnabled(meer);
    // Without files the menu items keep the off state that vulMateriaalstrook gave them.
    if (n > 0) {
        zetAan(m_pupFoto, "MitMatNaarvoren", s != 0);
        zetAan(m_pupFoto, "MitMatVooraan", s != 0);
        zetAan(m_pupFoto, "MitMatNaarachteren", s != n - 1);
        zetAan(m_pupFoto, "MitMatAchteraan", s != n - 1);
        zetAan(m_pupFoto, "MitMatVerwijderen", true);
    }
}

void ClsMateriaalstrook::selecteerEnVervers(qint32 index, bool eerstBewaren) {
    if (!huidigPersoonModel)
        return;
    // Saving must come before the selection changes: the focused field may still hold text
    // belonging to the file selected now.
    if (eerstBewaren)
        m_venster.bewaarVeld(m_venster.focusWidget());
    huidigPersoonModel->selecteerMateriaal(index);
    m_venster.ververs(false, 1, true);
}

void ClsMateriaalstrook::ButFotoStartClick() { selecteerEnVervers(0, true); }

void ClsMateriaalstrook::ButFotoPrevClick() {
    if (huidigPersoonModel && huidigPersoonModel->geselecteerdMateriaalIndex != 0)
        selecteerEnVervers(huidigPersoonModel->geselecteerdMateriaalIndex - 1, true);
}

void ClsMateriaalstrook::ButFotoNextClick() {
    const ClsPersoonHoofdvenster *m = huidigPersoonModel;
    if (m && m->geselecteerdMateriaalIndex < qint32(m->materiaal.size()) - 1)
        selecteerEnVervers(m->geselecteerdMateriaalIndex + 1, true);
}

void ClsMateriaalstrook::ButFotoEndClick() {
    if (huidigPersoonModel)
        selecteerEnVervers(qMax(0, qint32(huidigPersoonModel->materiaal.size()) - 1), true);
}

// The slider selects without saving the focused field first, unlike the four buttons.
void ClsMateriaalstrook::TrackBarFotoChange(int positie) { selecteerEnVervers(positie, false); }

// Empty when there is no person, no open database, no file or no stored path, so callers need only
// one test.
QString ClsMateriaalstrook::volledigeNaam() const {
    ClsPersoonHoofdvenster *m = huidigPersoonModel;
    ClsDatabase *db = actieveDatabase.load();
    if (!m || !db || m->materiaal.empty())
        return {};
    const QString pad = db->materiaalteksten.geefTekst(m->geselecteerdMateriaal().pad);
    return pad.isEmpty() ? QString() : nsMateriaalPad::opSchijf(pad);
}

// A double click with Shift or Ctrl is left to FotoClick, which answers those on the release.
void ClsMateriaalstrook::FotoDblClick() {
    const auto toetsen = nsToetsstatus::nu();
    ClsPersoonHoofdvenster *m = huidigPersoonModel;
    if (!m || m->materiaal.empty() || toetsen.shift || toetsen.ctrl)
        return;
    // A name that is not empty also proves an open database with a selected file, which the last
    // line here relies on.
    const QString naam = volledigeNaam();
    if (naam.isEmpty() || !nsMateriaalPad::isGewoonBestand(naam))
        return;
    if (m->geselecteerdMateriaal().soort == kMediaAfbeelding) {
        auto *viewer = new TFrmViewerFoto(&m_venster, naam);
        viewer->setObjectName(QStringLiteral("FrmViewerFoto"));
        viewer->setWindowTitle(naam);
        viewer->show();
        return;
    }
    // Any other kind only through the checked opener: inside the media folder, asked first.
    nsMateriaalPad::openMateriaal(actieveDatabase.load()->materiaalteksten.geefTekst(m->geselecteerdMateriaal().pad));
}

void ClsMateriaalstrook::FotoClick() {
    const auto toetsen = nsToetsstatus::nu();
    ClsPersoonHoofdvenster *m = huidigPersoonModel;
    if (!m || m->materiaal.empty() || !(toetsen.shift || toetsen.ctrl))
        return;
    const QString naam = volledigeNaam();
    if (naam.isEmpty())
        return;
    // Shift wins when both keys are down.
    if (toetsen.shift)
        toonInformatie(naam);
    else
        nsMateriaalPad::openMateriaal(actieveDatabase.load()->materiaalteksten.geefTekst(m->geselecteerdMateriaal().pad));
}

void ClsMateriaalstrook::imgKoppelingenMouseDown() {
    ClsDatabase *db = actieveDatabase.load();
    // Rebuilt at each press; without a database the menu stays empty and is not shown.
    m_pupKoppelingen->clear();
    if (!db)
        return;
    for (const quint32 id : andereGekoppeldePersonen) {
        ClsPersoon p = db->geefPersoon(id);
        db->magPubliceren(p, true);
        QAction *a = m_pupKoppelingen->addAction(maakPersoonOmschrijving(*db, p, true, false));
        a->setProperty("Tag", id);
        connect(a, &QAction::triggered, this, [this, id] { MenuKoppelingenClick(id); });
    }
    m_pupKoppelingen->popup(QCursor::pos());
}

void ClsMateriaalstrook::MenuKoppelingenClick(quint32 persoonId) {
    const bool bestand = huidigPersoonModel && huidigPersoonModel->geselecteerdMateriaalId() != 0;
    m_venster.gaNaarPersoon(persoonId, bestand ? 1 : 0, true);
}

// Only the context menu is taken here; the other events go on to their object after the reaction.
// A double click also brings releases, so FotoClick runs too and does nothing without Shift or
// Ctrl.
bool ClsMateriaalstrook::eventFilter(QObject *object, QEvent *gebeurtenis) {
    const QEvent::Type soort = gebeurtenis->type();
    if (object == &m_venster && soort == QEvent::Show) {
        // Showing the window switches every tick box on again (read-only mode off): the publish
        // box goes back to the strip's state once that has run.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_publiceren->setEnabled(huidigPersoonModel && !huidigPersoonModel->materiaal.empty());
            },
            Qt::QueuedConnection);
    } else if (object == m_knoppen && soort == QEvent::Resize)
        PnlKnoppenResize();
    else if (object == m_fotopaneel && soort == QEvent::Resize)
        schikPnlFoto();
    else if (object == m_foto && soort == QEvent::Resize)
        herschaalFoto();
    else if ((object == m_foto || object == m_fotopaneel) && soort == QEvent::ContextMenu) {
        m_pupFoto->popup(static_cast<QContextMenuEvent *>(gebeurtenis)->globalPos());
        return true;
    } else if (object == m_foto && soort == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(gebeurtenis)->button() == Qt::LeftButton)
        FotoClick();
    else if (object == m_foto && soort == QEvent::MouseButtonDblClick && m_dubbelklikAan)
        FotoDblClick();
    else if (object == m_koppelingen && soort == QEvent::MouseButtonPress)
        imgKoppelingenMouseDown();
    return QObject::eventFilter(object, gebeurtenis);
}

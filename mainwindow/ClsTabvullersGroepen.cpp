// The groups tab (captions, icon, the remembered group, the selection colour) and the various tab
// (icons of the privacy, permission and research flags, the sample label of the presentation).
#include "mainwindow/ClsTabvullers.h"

#include "mainwindow/TFrmPersoon.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {
// Positions of the pages in PageMain, also compared with the TabCurrent setting.
constexpr int paginaGroepen = 6, paginaDiversen = 7;
// Keys of the picture table in zetTabPictogram; an index missing there would give a tab without an
// icon.
constexpr qint32 pictogramOnderzoek = 5, pictogramPrive = 21, pictogramToestemming = 22, pictogramVerouderd = 23;
constexpr qint32 rood = 0x0000FF;                           // 0x00BBGGRR
constexpr qint32 venstertekst = static_cast<qint32>(0xFF000008u); // the system's window text

QString t(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }

// Changes a copy of the widget's own palette, so its other colours stay. WindowText is the role in
// which a QLabel draws its text.
void zetTekstkleur(QWidget *w, const QColor &kleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, kleur);
    w->setPalette(p);
}
} // namespace

void ClsTabvullers::vulTabGroepen() {
    if (!huidigPersoonModel)
        return;
    const std::vector<ClsGroepRecord> &groepen = huidigPersoonModel->groepen;
    const int n = int(groepen.size());
    // The tab and the heading on the page write the count differently: three groups give "3" after
    // the word on the tab and "(3)" in the heading. Without groups both show the bare word.
    m_venster.PageMain->setTabText(paginaGroepen, t("Groepen") + (n >= 1 ? u' ' + QString::number(n) : QString()));
    const bool verouderd = std::any_of(groepen.begin(), groepen.end(),
                                       [](const ClsGroepRecord &g) { return g.vlaggen & ClsGroepRecord::verouderd; });
    zetTabPictogram(paginaGroepen, verouderd ? pictogramVerouderd : -1);
    m_groepKop->setText(t("Groepen") + (n >= 1 ? QStringLiteral(" (%1)").arg(n) : QString()));
    if (nsProgrammaSettings::MainScreen::TabCurrent != paginaGroepen)
        return;
    // Looks for the group shown last among those of this person, so that browsing through members
    // of one group keeps it selected. If the person is not in it, the first row is used.
    int i = 0;
    for (int r = 0; r < n; ++r)
        if (groepen[size_t(r)].id == onthoudenGroepId) {
            i = r;
            break;
        }
    ClsHtmlGrid *g = grid("GrdGroep");
    g->maakRijHuidig(i);
    g->viewport()->update();
    // Called directly because `currentRowChanged` stays silent when the row number is the same for
    // the next person, although another group may be on it. Without groups it passes 0.
    toonGroepsleden(n > 0 ? groepen[size_t(i)].id : 0);
    namespace ps = nsInstellingen::PreferencesScreen;
    QPalette p = g->palette();
    // With groups the selection takes the window's display colour. An empty grid gets the
    // secondary colour or the button colour instead, depending on ColorIncludeLists.
    const QColor kleur = n > 0                  ? m_venster.weergavekleur
                         : ps::ColorIncludeLists ? alsKleur(ps::ColorSecondary)
                                                 : g->palette().color(QPalette::Button);
    p.setColor(QPalette::Highlight, kleur);
    g->setPalette(p);
}

void ClsTabvullers::toonGroepsleden(quint32 groepId) {
    // The running listing is stopped first, because its thread was given m_groepleden to fill and
    // that vector is cleared below.
    m_groepledenThread.stop(false);
    onthoudenGroepId = groepId;
    if (huidigPersoonModel)
        huidigPersoonModel->groepsleden.clear();
    m_groepleden.clear();
    ClsHtmlGrid *leden = grid("GrdGroepPersonen");
    zetRijen(leden, 2, false);
    leden->ververs();
    m_groepledenKop->setText(t("Personen (lijst samenstellen...)"));
    // The thread fills m_groepleden and reports through groepsledenKlaar, which replaces the
    // temporary heading set above.
    if (ClsDatabase *db = m_venster.stamboom())
        m_groepledenThread.start(*db, groepId, m_groepleden, [this] { groepsledenKlaar(); });
}

void ClsTabvullers::groepsledenKlaar() {
    // The thread is ended before m_groepleden is read. The ids are then copied in the same order,
    // so row and id keep matching.
    m_groepledenThread.stop(true);
    if (!huidigPersoonModel)
        return;
    std::vector<quint32> &ids = huidigPersoonModel->groepsleden;
    ids.clear();
    for (const ClsPersoon &p : m_groepleden)
        ids.push_back(p.recordId());
    const int m = int(ids.size());
    ClsHtmlGrid *leden = grid("GrdGroepPersonen");
    // An empty group still gets one row.
    zetRijen(leden, std::max(m, 1), false);
    leden->ververs();
    m_groepledenKop->setText(t("Personen") + (m >= 1 ? QStringLiteral(" (%1)").arg(m) : QString()));
}

// The privacy filter state and the note colour do not depend on a person, so they are set before
// the test for a current model.
void ClsTabvullers::vulTabDiversen() {
    namespace ps = nsInstellingen::PreferencesScreen;
    m_venster.toonPrivacyfilterStatus();
    zetNotitiekleur("_PERMNOTE");
    if (!huidigPersoonModel)
        return;
    const ClsPersoonRecord &r = huidigPersoonModel->persoon.record;
    const bool todo = ps::ShowTabTodo;
    // Takes bits 4 to 10, seven research flags, as one yes or no: flags 0x30 give 3 and so true,
    // while 0x0F gives 0.
    const bool onderzoek = (r.vlaggen >> 4) & 0x7Fu;
    const bool prive = r.heeftVlag(ePersoonVlag::Prive), toestemming = r.heeftVlag(ePersoonVlag::Toestemming);
    qint32 pictogram = -1;
    if (todo && (onderzoek || prive || toestemming))
        pictogram = prive ? pictogramPrive : toestemming ? pictogramToestemming : pictogramOnderzoek;
    QWidget *notitie = besturing("_PERMNOTE");
    static_cast<QFormLayout *>(notitie->parentWidget()->layout())
        ->setRowVisible(notitie, nsInstellingen::PreferencesScreenMain::ShowNote);

    // A checkbox that cannot be found counts as not ticked.
    const auto aan = [this](const char *naam) {
        auto *c = besturing<QCheckBox>(naam);
        return c && c->isChecked();
    };
    // The checkboxes have the last word over the icon taken from the record. If the record is
    // marked private but no box is ticked, the last branch still sets -1. Private goes before
    // permission, and permission before research.
    if (aan("_PRIV")) {
        if (todo)
            pictogram = pictogramPrive;
    } else if (aan("_PERMCHCK")) {
        if (todo)
            pictogram = pictogramToestemming;
    } else if (aan("_INQUBIRT") || aan("_INQURELA") || aan("_INQUCHIL") || aan("_INQUDEAT") || aan("_INQUVAR1") ||
               aan("_INQUVAR2") || aan("_INQUVAR3")) {
        zetTekstkleur(m_uitzoeken, alsKleur(rood));
        pictogram = todo ? pictogramOnderzoek : -1;
    } else {
        zetTekstkleur(m_uitzoeken, alsKleur(venstertekst));
        pictogram = -1;
    }
    zetTabPictogram(paginaDiversen, pictogram);

    // The sample label shows the person's own presentation: the colour only when its flag is set,
    // otherwise the standard colour. Each font style is set on or off, so nothing remains of the
    // previous person.
    zetTekstkleur(m_presentatie, alsKleur(r.heeftVlag(ePersoonVlag::Kleur) ? r.kleur : ps::ColorStandard));
    QFont f = m_presentatie->font();
    f.setBold(r.heeftVlag(ePersoonVlag::Vet));
    f.setItalic(r.heeftVlag(ePersoonVlag::Schuin));
    f.setUnderline(r.heeftVlag(ePersoonVlag::Onderstreept));
    m_presentatie->setFont(f);
}

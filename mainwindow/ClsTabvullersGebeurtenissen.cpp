// The birth, relation and death tabs: their icons, note rows and colours, and the relation tab's
// caption, visibility and sub-pages by the form of the selected relation.
#include "mainwindow/ClsTabvullers.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {
// Positions of the pages in PageMain. They are compared with both its current index and the
// TabCurrent setting, so moving a page in the window means changing them here.
constexpr int paginaPersoon = 0, paginaGeboorte = 1, paginaRelatie = 2, paginaOverlijden = 3;
// The relation form for which the relation tab is hidden and its sub-pages are left as they were.
constexpr qint32 geenRelatie = 4;
// The template keyword ids of the events whose pictures each tab shows.
constexpr qint32 _BIRT = 590, _BIRR = 589, _BAPT = 15, _DEAT = 73, _DEAR = 591, _DISP = 592, _MARR = 123,
                 _MARL = 130, _MARC = 277, _DIV = 278;

QString t(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }
} // namespace

void ClsTabvullers::notitiePictogram(int pagina, const char *memo) {
    auto *m = besturing<QPlainTextEdit>(memo);
    // A memo that cannot be found counts as empty. A single space already counts as text, since
    // nothing is trimmed.
    const bool notitie = nsInstellingen::PreferencesScreen::ShowTabNote && m && !m->toPlainText().isEmpty();
    zetTabPictogram(pagina, notitie ? 1 : -1);
}

void ClsTabvullers::notitiepaneel(const char *memo) {
    QWidget *m = besturing(memo);
    // `setRowVisible` hides the label of the row along with the memo. A memo whose parent has
    // another kind of layout is left alone.
    if (auto *form = qobject_cast<QFormLayout *>(m->parentWidget()->layout()))
        form->setRowVisible(m, nsInstellingen::PreferencesScreenMain::ShowNote);
}

void ClsTabvullers::zetNotitiekleur(const char *memo) {
    QWidget *m = besturing(memo);
    QPalette p = m->palette();
    p.setColor(QPalette::Base, alsKleur(nsInstellingen::PreferencesScreen::ColorSecondary));
    m->setPalette(p);
}

void ClsTabvullers::vulPersoonstab(int pagina, const char *memo, TCmpThumbnailList *strip,
                                   std::initializer_list<qint32> gebeurtenissen) {
    // The icon comes before the page test because it can be seen from every page; the pictures and
    // the note row matter only on the page itself.
    notitiePictogram(pagina, memo);
    if (nsProgrammaSettings::MainScreen::TabCurrent != pagina)
        return;
    if (huidigPersoonModel)
        toonMiniaturen(strip, gebeurtenissen, huidigPersoonModel->persoon.recordId());
    notitiepaneel(memo);
    zetNotitiekleur(memo);
}

void ClsTabvullers::vulTabGeboorte() { vulPersoonstab(paginaGeboorte, "_BIRTNOTE", m_stripGeboorte, {_BIRT, _BIRR, _BAPT}); }

void ClsTabvullers::vulTabOverlijden() {
    vulPersoonstab(paginaOverlijden, "_DEATNOTE", m_stripOverlijden, {_DEAT, _DEAR, _DISP});
}

// The tab icon, caption, visibility, partner menus and sub-pages are brought up to date on any
// page. Only then does the TabCurrent test decide whether the contents of the page itself follow.
void ClsTabvullers::vulTabRelatie() {
    notitiePictogram(paginaRelatie, "_RELANOTE");
    if (!huidigPersoonModel)
        return;
    const ClsPersoonHoofdvenster &m = *huidigPersoonModel;
    const ClsPersoonKoppeling &partner = m.geselecteerdePartner();
    QTabWidget *pagina = m_venster.PageMain;
    pagina->setTabText(paginaRelatie, partner.relatievormTekst(false, true));
    const bool zichtbaar = !m.partners.empty() && partner.relatievorm != geenRelatie;
    // Read before `setTabVisible`, because hiding the current tab makes Qt move to another page,
    // after which it could no longer be seen that the relation tab was active.
    const bool wasActief = pagina->currentIndex() == paginaRelatie;
    pagina->setTabVisible(paginaRelatie, zichtbaar);
    // Going from a person with a partner to one without moves the user to the person page and
    // remembers it in m_relatietabWasActief; the branch below returns to the relation tab once a
    // relation is visible again.
    if (wasActief && !zichtbaar) {
        m_relatietabWasActief = true;
        pagina->setCurrentIndex(paginaPersoon);
    } else if (m_relatietabWasActief && zichtbaar) {
        pagina->setCurrentIndex(paginaRelatie);
    } else if (pagina->currentIndex() < 0) {
        // An index below 0 means that no page is current, so the person page is chosen.
        pagina->setCurrentIndex(paginaPersoon);
    }
    const auto klik = [venster = &m_venster](qint32 tag) { venster->GotoPartnerClick(tag); };
    for (const char *naam : {"PupGotoPartner", "PupGotoPartner2"})
        if (auto *menu = besturing<QMenu>(naam))
            m_venster.vulMenuMetPersonen(menu, m.partners, klik, 1, 2);
    relatieSubpaginas(m.geselecteerdeRelatie().relatievorm());
    if (nsProgrammaSettings::MainScreen::TabCurrent != paginaRelatie)
        return;
    ClsDatabase *db = m_venster.stamboom();
    const bool gekozen = m.geselecteerdePartnerIndex >= 0 && !m.partners.empty();
    // The pictures are matched on the id of the relation, not of the person, so another marriage
    // of the same person does not show its pictures here. Otherwise the empty event list clears
    // and hides the strip.
    if (db && db->heeftKoppelingen(m.persoon.record) && gekozen)
        toonMiniaturen(m_stripRelatie, {_MARL, _MARR, _MARC, _DIV}, partner.koppeling.relatieId);
    else
        toonMiniaturen(m_stripRelatie, {}, 0);
    notitiepaneel("_RELANOTE");
    m_relatieKop->setText(pagina->tabText(paginaRelatie));
    if (auto *kinderloos = besturing<QCheckBox>("_RELACHILLESS")) {
        // The box can be changed only when writing is allowed, a partner is selected and the
        // database knows no children of this relation. The tick is set from the record either way.
        kinderloos->setEnabled(!alleenLezenModus && gekozen && db && !db->relatieHeeftKinderen(partner.koppeling));
        kinderloos->setChecked(m.geselecteerdeRelatie().kinderloos());
    }
}

// Form 0 shows all three sub-pages, form 1 the first and the last, form 2 the second and the last,
// and any other form except geenRelatie only the last. The first two pages are reused, so their
// captions change with the form.
void ClsTabvullers::relatieSubpaginas(qint32 vorm) {
    if (vorm == geenRelatie)
        return;
    namespace ms = nsProgrammaSettings::MainScreen;
    auto *sub = besturing<QTabWidget>("PageHuwelijk");
    constexpr int eerste = 0, tweede = 1, einde = 2;
    // The last page belongs to every form and is made visible first, so a visible page remains
    // while the other two are switched.
    sub->setTabVisible(einde, true);
    // A remembered page is opened only if this form shows it. With form 1 a stored 1 points to the
    // hidden second page, and the current page stays.
    const auto kies = [sub](qint32 instelling) {
        if (instelling >= 0 && instelling <= 2 && sub->isTabVisible(instelling))
            sub->setCurrentIndex(instelling);
    };
    const bool huwelijk = vorm == 0, partnerschap = vorm == 1, samenwonen = vorm == 2;
    sub->setTabVisible(eerste, huwelijk || partnerschap);
    sub->setTabVisible(tweede, huwelijk || samenwonen);
    if (huwelijk) {
        sub->setTabText(eerste, t("Ondertrouw"));
        sub->setTabText(tweede, t("Kerkelijk huwelijk"));
        kies(ms::TabMarriage);
    } else if (partnerschap) {
        sub->setTabText(eerste, t("Aangifte"));
        kies(ms::TabRegistration);
    } else if (samenwonen) {
        sub->setTabText(tweede, t("Contract"));
        kies(ms::TabLivingTogether);
    } else {
        sub->setCurrentIndex(einde);
    }
    // The panel with the two kinds of end applies to marriages only, while the witnesses belong to
    // forms 0 and 1.
    m_beeindiging->setVisible(huwelijk);
    besturing("pnlHuwelijkGetuigen")->setVisible(huwelijk || partnerschap);
}

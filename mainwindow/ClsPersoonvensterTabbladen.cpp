// Filling the parts of the person display around the editor pages: the caption, the header rows,
// the family panel captions, the layout record and the status bar.
#include "mainwindow/ClsPersoonvenster.h"

#include "mainwindow/ClsMateriaalstrook.h"
#include "mainwindow/ClsOnlineWeergave.h"
#include "mainwindow/ClsPersoonvensterMatching.h"
#include "mainwindow/ClsPersoonvensterFeiten.h"
#include "mainwindow/ClsTabvullers.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/ClsBladwijzerstrook.h"
#include "mainwindow/nsPaneelmaat.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Systeemfuncties.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsLevensloop.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsHoofdvensterTeksten.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <QFontMetrics>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {
QString tekstVan(const ClsPersoonvenster *venster, const char *tag) {
    const auto *e = venster->object<QLineEdit>(tag);
    return e ? e->text() : QString();
}
void zetZichtbaar(const ClsPersoonvenster *venster, std::initializer_list<const char *> namen, bool aan) {
    for (const char *naam : namen)
        if (auto *w = venster->object<QWidget>(naam))
            w->setVisible(aan);
}
} // namespace

void ClsPersoonvenster::vulTabbladen(bool herberekenVerwanten, qint32 wachtrijCode) {
    namespace sm = nsInstellingen::PreferencesScreenMain;
    if (auto *notitie = object<QAction>("MitToonNotitie"))
        notitie->setChecked(sm::ShowNote);
    zetVenstertitel();
    // The embedded person list of the left panel is not there yet: the panel stays hidden.
    zetZichtbaar(this, {"PnlLinks"}, false);
    m_venster.PageMain->tabBar()->setExpanding(!sm::TabHeadingOneLine);
    schikKopregels();
    vulFamiliekoppen();
    m_venster.bladwijzerstrook->werkBladwijzersBij();
    werkIndelingBij();
    // The pages in their order; the facts tab and the online queue are filled below and elsewhere.
    m_materiaalstrook->vulTabPersoon();
    ClsTabvullers &tabs = *m_tabvullers;
    tabs.vulTabGeboorte();
    tabs.vulTabRelatie();
    tabs.vulTabOverlijden();
    tabs.vulTabVerwanten(herberekenVerwanten);
    tabs.vulTabGroepen();
    tabs.vulTabDiversen();
    m_venster.matching().weergave().toonOnlineInformatie(wachtrijCode);
    feitentab->vulTabFeiten();
    vulStatusbalk();
}

void ClsPersoonvenster::zetVenstertitel() {
    ClsDatabase *db = m_venster.stamboom();
    if (!db || !huidigPersoonModel)
        return;
    nsHoofdvensterTeksten::Titelgegevens g;
    g.voorvoegsel = nsHoofdvensterTeksten::titelvoorvoegsel(telIniBestanden(), nsProgrammaSettings::profielnaam());
    g.map = db->stamboommap;
    g.bestand = QFileInfo(db->stamboompad).fileName();
    g.aantalPersonen = qint32(db->personenlijst.aantal());
    g.voornamen = tekstVan(this, "_NAMEFIRS");
    g.tussenvoegsel = tekstVan(this, "_NAMEPREF");
    g.achternaam = tekstVan(this, "_SURN");
    g.nummer = huidigPersoonModel->persoon.nummer;
    g.isReferentie = huidigPersoonModel->persoonId != 0 &&
                     quint32(nsEigenschappen::referentiepersoon) == huidigPersoonModel->persoonId;
    m_venster.setWindowTitle(nsHoofdvensterTeksten::venstertitel(g));
}

void ClsPersoonvenster::schikKopregels() {
    const bool altijd = nsInstellingen::PreferencesScreenMain::ShowBaptismAndBurialDate;
    const bool geladen = huidigPersoonModel && huidigPersoonModel->persoonId != 0;
    const bool doop = altijd || (geladen && tekstVan(this, "_BIRTDATE").isEmpty() &&
                                 !(tekstVan(this, "_BAPTDATE").isEmpty() &&
                                   tekstVan(this, "_BAPTPLAC").isEmpty()));
    const bool begrafenis = altijd || (geladen && tekstVan(this, "_DEATDATE").isEmpty() &&
                                       !(tekstVan(this, "_BURIDATE").isEmpty() &&
                                         tekstVan(this, "_BURIPLAC").isEmpty()));
    zetZichtbaar(this, {"_BAPTDATE", "LblGedoopt", "LblGedooptTe", "_BAPTPLAC"}, doop);
    zetZichtbaar(this, {"_BURIDATE", "LblBegraven", "LblBegravenTe", "_BURIPLAC"}, begrafenis);
}

void ClsPersoonvenster::vulFamiliekoppen() {
    if (!huidigPersoonModel)
        return;
    ClsPersoonHoofdvenster &m = *huidigPersoonModel;
    const auto kop = [this](const char *paneel, const QString &tekst) {
        if (auto *l = object<QLabel>((QByteArray(paneel) + "Kop").constData()))
            l->setText(nsHoofdvensterTeksten::paneelkop(tekst));
    };
    kop("PanelPersonenOuders", vertaalAlsString(QStringLiteral("Ouders")));
    kop("PanelPersonenPartners", m.relatieTekst().toHtmlEscaped());
    kop("PanelPersonenKinderen",
        nsHoofdvensterTeksten::kinderenKop(m.persoon.record.heeftVlag(ePersoonVlag::Kinderloos), m.kinderen.size()));
    kop("PanelPersonenGezin", vertaalAlsString(QStringLiteral("Gezin")));
    // The partner row follows the selected relation without a selection event.
    if (ClsHtmlGrid *partners = grid("GrdPartner"); partners && partners->aantalRijen() > 0)
        partners->maakRijHuidig(qMax(0, m.geselecteerdePartnerIndex));
}

qint32 ClsPersoonvenster::levensloopKolombreedte(ClsHtmlGrid *levensloop) {
    qint32 breedte = qMax(nsProgrammaSettings::MainScreen::ChronologyColumnWidth, levensloop->celBreedte(0, 0));
    // The ages whole too ("7 maanden", "34 of 35"): the row of the widest is laid out, not every row.
    if (huidigPersoonModel && !huidigPersoonModel->levensloop.empty()) {
        const QFontMetrics maat = levensloop->fontMetrics();
        int breedste = 0, rij = 0;
        for (size_t i = 0; i < huidigPersoonModel->levensloop.size() && int(i) + 1 < levensloop->aantalRijen(); ++i)
            if (const int b = maat.horizontalAdvance(huidigPersoonModel->levensloop[i]->leeftijd); b > breedste) {
                breedste = b;
                rij = int(i) + 1;
            }
        if (rij > 0)
            breedte = qMax(breedte, levensloop->celBreedte(0, rij));
    }
    return breedte;
}

void ClsPersoonvenster::schikKolommen(ClsHtmlGrid *g) {
    namespace ms = nsProgrammaSettings::MainScreen;
    if (!g)
        return;
    const QString naam = g->objectName();
    const int breedte = g->viewport()->width();
    if (naam == u"GrdOuder" || naam == u"GrdPartner" || naam == u"GrdKind" || naam == u"GrdGezin") {
        g->zetKolombreedte(0, 1);
        g->zetKolombreedte(2, 0);
        g->zetKolombreedte(1, qMax(1, breedte - 1));
        return;
    }
    const struct {
        const char *naam;
        qint32 eerste;
    } tweekoloms[] = {{"GrdVerwanten", ms::RelationshipWidth},
                      {"GrdVerwantenLeft", ms::RelationshipLeftColumnWidth},
                      {"GrdVerwantenRight", ms::RelationshipRightColumnWidth},
                      {"GrdLevensloop", ms::ChronologyColumnWidth}};
    for (const auto &t : tweekoloms)
        if (naam == QLatin1String(t.naam)) {
            const qint32 eerste = naam == u"GrdLevensloop" ? levensloopKolombreedte(g) : t.eerste;
            g->zetKolombreedte(0, eerste);
            g->zetKolombreedte(1, qMax(1, breedte - eerste));
            return;
        }
    g->zetKolombreedte(0, breedte);
}

void ClsPersoonvenster::werkIndelingBij() {
    namespace ms = nsProgrammaSettings::MainScreen;
    if (!nsKwendel::bezigMetVullen)
        indexeer(); // called on its own: the window may hold new items
    for (const char *naam : kKolomgrids)
        schikKolommen(grid(naam));
    feitentab->onthoudKolombreedtes();
    // A panel on a page not shown keeps the size recorded while it was.
    const auto hoogte = [this](const char *naam, qint32 &maat) { nsPaneelmaat::leesHoogte(object<QWidget>(naam), maat); };
    nsPaneelmaat::leesBreedte(object<QWidget>("pnlChronologie"), ms::MaterialWidth);
    hoogte("pnlChronologieEnMateriaal", ms::PersonPanelTop);
    hoogte("pnlGeboorteTop", ms::BirthPanelTop);
    hoogte("PnlTabHuwelijk", ms::MarriagePanelTop);
    hoogte("pnlOverlijdenTop", ms::DeathPanelTop);
    hoogte("pnlFeitFeit", ms::FactPanelTop);
    hoogte("PnlVerwantschap", ms::RelationshipPanelTop);
    hoogte("pnlGroep", ms::GroupPanelTop);
    werkKopbreedtesBij();
}

void ClsPersoonvenster::vulStatusbalk() {
    QStatusBar *balk = m_venster.StatusBar;
    const auto paneel = [balk](const char *naam) { return balk->findChild<QLabel *>(QString::fromLatin1(naam)); };
    static const char *namen[] = {"Nieuw", "Wijzig", "ID", "Interactie", "Progress", "Info", "Online"};
    for (const char *naam : namen)
        if (QLabel *l = paneel(naam))
            l->clear();
    vulStatusbalkOnlineEnGeschiedenis();
    if (!huidigPersoonModel || huidigPersoonModel->persoon.recordId() == 0)
        return;
    const ClsPersoonRecord &r = huidigPersoonModel->persoon.record;
    paneel("ID")->setText(vertaalAlsString(QStringLiteral("Intern#")) + QStringLiteral(": ") + QString::number(r.id));
    paneel("Nieuw")->setText(nsHoofdvensterTeksten::moment(QStringLiteral("Toegevoegd"), r.aanmaakDatum,
                                                           r.aanmaakTijd, r.invoersoort));
    paneel("Wijzig")->setText(nsHoofdvensterTeksten::moment(QStringLiteral("Gewijzigd"), r.wijzigDatum,
                                                            r.wijzigTijd, r.invoersoort));
}

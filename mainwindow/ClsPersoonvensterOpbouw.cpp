// The build of the person display for the current-person model: field values, the model's grids,
// the tabs, the menu state, the windows that follow the current person and the tree header.
#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/ClsPersoonvensterKoppelen.h"

#include "mainwindow/ClsPersoonvensterFeiten.h"
#include "mainwindow/ClsPersoonGridBediening.h"
#include "mainwindow/ClsTabvullers.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/nsVeldsoort.h"

#include "database/ClsDatabase.h"
#include "foundation/TFrmLog.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsVensterbasis.h"
#include "foundation/ui/TFrmVensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/ui/ClsHtmlPersoonGrid.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

ClsPersoonvenster::ClsPersoonvenster(TFrmPersoon &venster)
    : QObject(&venster), m_venster(venster), m_grids(venster, gridnamen()) {
    setObjectName(QStringLiteral("Persoonweergave"));
    bouwKop();
    bouwPaginavelden();
    bouwMenuvelden();
    bouwGrids();
    venster.installEventFilter(this);
    verbindGrids();
    feitentab = new ClsPersoonvensterFeiten(venster, *grid("GrdFeit"));
    m_koppelen = new ClsPersoonvensterKoppelen(venster, *this);
    gridBediening = new ClsPersoonGridBediening(*this, venster);
    m_tabvullers = std::make_unique<ClsTabvullers>(*this, venster);
    // The grids' cell texts read the relatives computation's collection and lines in place.
    ClsVerwantenBerekening &verwanten = m_tabvullers->berekening();
    gridBediening->zetVerwanten(&verwanten.verwanten.ids, &verwanten.verwanten, &verwanten.lijn1, &verwanten.lijn2);
    gridBediening->toonVerwanten = [this] { m_tabvullers->toonVerwanten(); };
    gridBediening->groepGekozen = [this](quint32 groep) { m_tabvullers->toonGroepsleden(groep); };
    venster.sluitprocedure().stopVerwanten = [this] { m_tabvullers->berekening().houder.stop(false); };
}

ClsHtmlGrid *ClsPersoonvenster::grid(const char *naam) const {
    if (auto *g = object<ClsHtmlGrid>(naam))
        return g;
    return m_grids(QString::fromLatin1(naam));
}

void ClsPersoonvenster::indexeer() {
    m_namen.clear();
    const QList<QObject *> alle = m_venster.findChildren<QObject *>();
    m_namen.reserve(alle.size());
    for (QObject *o : alle) {
        const QString naam = o->objectName();
        if (!naam.isEmpty() && !m_namen.contains(naam))
            m_namen.insert(naam, o);
    }
}

void ClsPersoonvenster::toonVeldwaarden(QObject *eigenaar) {
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    if (!model)
        return;
    using namespace nsVeldsoort;
    QList<QObject *> besturingen;
    if (eigenaar == &m_venster) {
        for (const QPointer<QObject> &o : std::as_const(m_namen))
            if (o)
                besturingen << o.data();
    } else {
        besturingen = eigenaar->findChildren<QObject *>();
    }
    for (QObject *o : std::as_const(besturingen)) {
        const QString naam = o->objectName();
        if (!naam.startsWith(u'_'))
            continue;
        const QChar soort = van(o);
        if (soort == Edit || soort == Label)
            o->setProperty("text", model->veldwaarde(0, naam, QString()));
        else if (soort == Memo)
            static_cast<QPlainTextEdit *>(o)->setPlainText(model->veldwaarde(0, naam, QString()));
        else if (soort == CheckBox || soort == RadioButton || soort == OfficeCheckBox || soort == MenuItem)
            o->setProperty("checked", model->eigenschap(0, naam, 0));
    }
}

void ClsPersoonvenster::bouwVensterOp(bool herberekenVerwanten, qint32 wachtrijCode, bool zoekInLijst) {
    if (programmaSluit || !huidigPersoonModel)
        return;
    ClsPersoonHoofdvenster &model = *huidigPersoonModel;
    if (nsPersoonvenster::toonTestinformatie)
        TFrmLog::Log(QStringLiteral("Venster opbouwen: start (persoon %1)").arg(model.persoon.recordId()));
    nsKwendel::bezigMetVullen = true;
    indexeer();
    toonVeldwaarden(&m_venster);
    TFrmPersoon *venster = &m_venster;
    const auto idle = [venster] { nsIdle::zetHandler([venster](bool &klaar) { venster->DoIdle(klaar); }, venster); };
    idle();
    for (const auto &[code, naam] : {std::pair{100, "GrdOuder"}, {86, "GrdPartner"}, {49, "GrdKind"},
                                     {80, "GrdGezin"}, {265, "GrdGetuigen"}, {287, "GrdHuwGetuigen"},
                                     {269, "GrdOvlGetuigen"}, {40, "GrdWasGetuige"}, {164, "GrdFeit"},
                                     {466, "GrdGroep"}}) {
        ClsHtmlPersoonGrid adapter(*grid(naam));
        model.vulGrid(code, adapter);
    }
    vulTabbladen(herberekenVerwanten, wachtrijCode);
    m_tabvullers->vulTabKoppelingen();
    werkMenuStatusBij();
    ClsDatabase *db = m_venster.stamboom();
    if (db && !(wachtrijCode == 0 && db->personenlijstvensterActief != 0)) {
        for (eVenstersoort soort : {eVenstersoort::Personenlijst, eVenstersoort::Kalender,
                                    eVenstersoort::Materiaal, eVenstersoort::Groep, eVenstersoort::SjabloonDebugger}) {
            auto *volger = qobject_cast<ClsVensterbasis *>(nsKwendel::openVensters.zoek(qint32(soort)));
            if (!volger || !volger->volgHuidigePersoon(zoekInLijst))
                nsKwendel::openVensters.ververs(qint32(soort));
        }
    }
    if (db) {
        db->kopregel().zetHuidigePersoon(model.persoon.recordId());
        db->kopregel().zetAantalPersonen(db->personen.aantalRecords());
    }
    idle();
    nsKwendel::bezigMetVullen = false;
    if (nsPersoonvenster::toonTestinformatie) {
        TFrmLog::Log(QStringLiteral("Venster opbouwen: gereed"));
        TFrmLog::Log(QString(30, u'-'));
    }
}

void ClsPersoonvenster::kiesFeitenrij(qint32 rij) {
    ClsHtmlGrid *feiten = grid("GrdFeit");
    if (rij >= 0 && rij < feiten->aantalRijen())
        feiten->maakRijHuidig(rij);
}

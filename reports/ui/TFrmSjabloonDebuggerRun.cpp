// The template debugger's run control: starting, stepping, pausing at breakpoints and stopping,
// and the panes the run fills.
#include "reports/ui/TFrmSjabloonDebugger.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "reports/ui/ClsSjabloonStyler.h"
#include "reports/ui/ClsVoortgangswiel.h"
#include "reports/ui/TFrmRapport.h"
#include "reports/ui/nsRapportmenus.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonDebuggerInformatie.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// Runs the active template under control of the window and shows what the run reports. A click
// passes magStarten and reaches voerUit, which either resumes the paused run or clears the panes
// and starts a new one. The report thread filters its positions in positieKanPauzeren against
// m_plan, a copy guarded by m_planSlot; toonPositie then decides in the window whether to pause.
// Most reports are dropped unless m_actief is set, so it must be true before a run begins and
// false before one is abandoned. naarBewerken restores the editing state, and controleerMap uses
// the same start for a whole folder.
QString vertaald(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}
} // namespace

bool TFrmSjabloonDebugger::toonInstellingen(bool grafisch) {
    return nsRapportmenus::ClsRapportvensters().toonInstellingen(grafisch);
}

void TFrmSjabloonDebugger::genereer(const ClsStart &start) {
    // The run window stays unshown: this window runs it.
    delete m_rapportvenster;
    // The new window does not run on by itself: voerUit calls hervat on it afterwards, and
    // controleerMap calls hervatEnWacht.
    m_rapportvenster = new TFrmRapport(this, start.bibliotheekmap, start.privacymodus, this);
    m_rapportvenster->setWindowFlag(Qt::Window);
    m_rapportvenster->genereer({start.persoon}, start.sjabloon, false, start.alt, start.idle);
}

// Takes over the check boxes and breakpoints as they are now. It runs at each start and resume and
// after a breakpoint is set or removed, so such a change also counts for a run already under way.
void TFrmSjabloonDebugger::zetRunmodus() {
    const auto m = nsSjabloonDebugger::runmodus(m_stapmodus, chkGedetailleerdeStappen->isChecked(),
                                                 !m_breekpunten.leeg(), chkBreekpuntActief->isChecked(),
                                                 chkBreekpuntBijMelding->isChecked());
    detailStappen = m.gedetailleerdeStappen;
    positiesUit = m.geenPosities;
    meldingFouten = chkMeldingFouten->isChecked();
    meldingWaarschuwingen = chkMeldingWaarschuwingen->isChecked();
    meldingInformatie = chkMeldingInformatie->isChecked();
    werkPauzeplanBij();
    if (m.tabblad == nsSjabloonDebugger::eTabblad::Meldingen)
        pagina->setCurrentIndex(0);
    else if (m.tabblad == nsSjabloonDebugger::eTabblad::Stappen)
        pagina->setCurrentIndex(1);
}

void TFrmSjabloonDebugger::zetAlleenLezen(bool aan) {
    for (int i = 0; i < MultiFileMemo->count(); ++i)
        if (auto *m = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(i))) {
            // Editing during a run would shift lines, and the positions and breakpoints are
            // matched by line number.
            m->setReadOnly(aan);
            m->setPaper(aan ? palette().color(QPalette::Window) : QColor(Qt::white));
        }
}

bool TFrmSjabloonDebugger::magStarten() {
    // During a run the buttons mean continue, so neither the saving nor the test of the active
    // page applies.
    if (m_actief)
        return true;
    bewaarBestand();
    QsciScintilla *m = actieveMemo();
    // Only the part after the last dot counts, in either case: Brief.KSJ may start, brief.ksj.bak
    // may not.
    return isSjabloonpagina(m) && QFileInfo(bestandVan(m)).suffix().toLower() == QLatin1String("ksj");
}

void TFrmSjabloonDebugger::MitUitvoerenClick() {
    if (magStarten())
        voerUit(false);
}

void TFrmSjabloonDebugger::MitStapClick() {
    if (chkGedetailleerdeStappen->isChecked())
        pagina->setCurrentIndex(1);
    if (magStarten())
        voerUit(true);
}

void TFrmSjabloonDebugger::voerUit(bool stap) {
    // Stored before the branch because zetRunmodus and toonPositie both read it: a run paused
    // while stepping can so be continued at full speed, and the other way round.
    m_stapmodus = stap;
    if (m_actief) {
        if (QsciScintilla *m = actieveMemo())
            m->markerDeleteAll(kRegelMarker);
        zetRunmodus();
        CircularProgress->setEnabled(true);
        if (m_rapportvenster)
            m_rapportvenster->hervat();
        return;
    }
    // Must come before m_actief is set: the end report of the old run passes through naarBewerken,
    // which would clear it again and make the editors writable.
    wachtOpVorigeRun();
    if (ietsGewijzigd()) {
        // Answering no gives up the start too, and the panes still show the previous run because
        // nothing has been cleared yet.
        if (vraag(QStringLiteral("Wijzigingen opslaan?")) == nsAntwoord::Nee)
            return;
        bewaarAlles();
    }
    m_meldingen.clear();
    MemoTrace->clear();
    // The waiting lines go together with the memo, or the clock would write output of the previous
    // run into the emptied pane.
    m_uitvoerWacht.clear();
    MemoUitvoer->clear();
    MemoFlowParser->clear();
    SjabloonMemoStyler->wisSleutelwoorden();
    vernieuwMeldingen();
    // The pause plan has to be ready before the report thread asks for it, and m_actief has to be
    // set before the start, or messages given while starting would be dropped.
    zetRunmodus();
    m_actief = true;
    zetAlleenLezen(true);
    zetActies();
    nsRapportHelper::IRapportStart &vensters = *this;
    // A start counts as failed when it is refused and also when it leaves no run window; the
    // active state and the read-only editors are then undone, while the panes stay empty.
    if (!nsRapportHelper::startRapport(vensters, m_persoon, bestandVan(actieveMemo()), this, false, false, false,
                                       false) ||
        !m_rapportvenster) {
        m_actief = false;
        zetAlleenLezen(false);
        zetActies();
        return;
    }
    CircularProgress->start();
    m_rapportvenster->hervat();
}

void TFrmSjabloonDebugger::StopClick() {
    const bool wasActief = m_actief;
    // Cleared first, so that a position still arriving is ignored by toonPositie and a run that is
    // resumed here cannot pause again at the next breakpoint.
    m_actief = false;
    if (m_rapportvenster) {
        if (m_rapportvenster->toestand() == eRapportStatus::Gepauzeerd)
            m_rapportvenster->hervat();
        else
            m_rapportvenster->stop();
    }
    // The run window itself is forgotten when it reports its end.
    if (wasActief)
        naarBewerken();
}

void TFrmSjabloonDebugger::wachtOpVorigeRun() {
    // A stopped run may still be winding down; its end report must not end the next run.
    if (!m_rapportvenster)
        return;
    m_rapportvenster->stop();
    QElapsedTimer t;
    t.start();
    // Events are handled while waiting because rapportBeeindigd, which clears m_rapportvenster,
    // has to get its turn in this thread. A run that has not ended after 10 seconds is deleted;
    // after a normal end the pointer is null and the delete does nothing.
    while (m_rapportvenster && t.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    delete m_rapportvenster;
}

void TFrmSjabloonDebugger::pauzeerOp(const QString &bestand, int regel) {
    // Lines still waiting are written first, so the output pane is complete up to the place of the
    // pause.
    schrijfUitvoer();
    if (m_rapportvenster)
        m_rapportvenster->pauzeer();
    CircularProgress->setEnabled(false);
    status0->setText(bestand + QStringLiteral(": ") + QString::number(regel));
    QsciScintilla *m = openBestandInTabblad(bestand);
    if (!m) // the run may name a file in other capitals than its page
        m = paginaVan(bestand, Qt::CaseInsensitive);
    if (m) {
        gaNaarRegel(m, regel);
        m->markerAdd(regel - 1, kRegelMarker);
    }
    // Comes after pauzeer, because the identifiers are looked up only when the run window reports
    // that it is paused.
    vernieuwIdentifiers();
}

void TFrmSjabloonDebugger::werkPauzeplanBij() {
    ClsPauzeplan plan;
    plan.stapmodus = m_stapmodus;
    plan.bijMelding = chkBreekpuntBijMelding->isChecked();
    // Only kind 1 pauses on a line; kind 2 is tested in voegMeldingToe when a message arrives. The
    // file names are put in lower case here and in positieKanPauzeren, so both sides must keep
    // doing that to match.
    for (int i = 0; i < m_breekpunten.aantal(); ++i)
        if (m_breekpunten[i].soort == 1)
            plan.regels.emplace(m_breekpunten[i].bestand.toLower(), m_breekpunten[i].regel);
    // The plan is built outside the lock, so the report thread waits no longer than the move
    // takes.
    std::lock_guard slot(m_planSlot);
    m_plan = std::move(plan);
}

// True does not mean that the run pauses, only that the window gets to see the position; false
// spares the window the many lines where no pause is possible. Step mode goes before the other
// tests.
bool TFrmSjabloonDebugger::positieKanPauzeren(const ClsSjabloonDebuggerInformatie &info) {
    // On the report thread: the run's own file object is read here, the window's state only
    // through the plan. The end of the run always goes to the window.
    if (info.einde || !info.bestand)
        return true;
    std::lock_guard slot(m_planSlot);
    if (m_plan.stapmodus)
        return true;
    if (m_plan.bijMelding || m_plan.regels.empty())
        return false;
    return m_plan.regels.count({info.bestand->bronbestandVanRegel().toLower(), info.bestand->regelInBronbestand()}) != 0;
}

void TFrmSjabloonDebugger::toonPositie(const ClsSjabloonDebuggerInformatie &info) {
    // A folder check reports only the ends of its runs, and never pauses: nobody would resume it.
    if (!m_actief || mapControleren.load())
        return;
    m_bronbestand = info.bestand;
    m_context = info.context;
    // Without automatic stop the run is held at its end with m_actief still set, so its
    // identifiers can be inspected until the user continues or stops.
    if (info.einde && !chkStopDebuggerAutomatisch->isChecked()) {
        schrijfUitvoer();
        if (m_rapportvenster)
            m_rapportvenster->pauzeer();
        CircularProgress->stop();
        return;
    }
    const QString bestand = info.bestand ? info.bestand->bronbestandVanRegel() : info.opgelosteBestandsnaam();
    m_huidigeRegel = info.bestand ? info.bestand->regelInBronbestand() : info.opgelosteRegel();
    // Tested again on the window's own breakpoints, as these may have changed after the report
    // thread consulted the plan.
    const bool pauze = m_stapmodus || (!chkBreekpuntBijMelding->isChecked() &&
                                       m_breekpunten.zoekTijdensRun(bestand, m_huidigeRegel, 1));
    if (!pauze)
        return;
    pauzeerOp(bestand, m_huidigeRegel);
    // Gives a line such as brief.ksj [12]; with detailed steps on, this short form is left out.
    if (m_stapmodus && !detailStappen)
        MemoTrace->appendPlainText(QFileInfo(bestand).fileName() + QStringLiteral(" [") +
                                   QString::number(m_huidigeRegel) + u']');
}

void TFrmSjabloonDebugger::voegMeldingToe(const ClsSjabloonDebuggerInformatie &info) {
    if (!m_actief)
        return;
    m_bronbestand = info.bestand;
    m_context = info.context;
    const QString bestand = info.opgelosteBestandsnaam();
    const int regel = info.opgelosteRegel();
    m_huidigeRegel = regel;
    // A kind that is switched off is neither listed nor able to pause the run, since the message
    // breakpoints are tested after this.
    if ((info.soort == 1 && !chkMeldingFouten->isChecked()) || (info.soort == 2 && !chkMeldingInformatie->isChecked()) ||
        (info.soort == 3 && !chkMeldingWaarschuwingen->isChecked()))
        return;
    m_meldingen.emplace_back(info.soort, bestand, regel, info.tekst);
    vernieuwMeldingen();
    // A folder check never pauses: nobody would be there to resume it.
    if (!mapControleren.load() && m_breekpunten.zoekTijdensRun(bestand, regel, 2))
        pauzeerOp(bestand, regel);
}

void TFrmSjabloonDebugger::voegStapToe(const QString &tekst) {
    if (m_actief && !tekst.isEmpty())
        MemoTrace->appendPlainText(tekst);
}

void TFrmSjabloonDebugger::voegFlowToe(const QString &tekst) {
    if (m_actief && !mapControleren.load())
        MemoFlowParser->appendPlainText(tekst);
}

void TFrmSjabloonDebugger::voegUitvoerToe(const QString &tekst) {
    voegUitvoerregelsToe({tekst});
}

void TFrmSjabloonDebugger::voegUitvoerregelsToe(const QStringList &regels) {
    if (!m_actief || mapControleren.load())
        return;
    m_uitvoerWacht << regels;
    // While the run goes on, lines collect until the clock fires. A clock already ticking is left
    // alone: restarting it for each line would put off the writing as long as output keeps coming.
    const bool loopt = m_rapportvenster && m_rapportvenster->toestand() != eRapportStatus::Gepauzeerd;
    if (!loopt)
        schrijfUitvoer();
    else if (!m_uitvoerKlok.isActive())
        m_uitvoerKlok.start();
}

void TFrmSjabloonDebugger::schrijfUitvoer() {
    m_uitvoerKlok.stop();
    if (m_uitvoerWacht.isEmpty())
        return;
    // One insertion for the batch, with the breaks that adding each as a line gives: a new line
    // only after text, so an empty first line leaves the memo empty. A report can write hundreds of
    // thousands of lines, and a paragraph of the document costs several microseconds each, so the
    // lines go in groups of a paragraph with line separators: shown, copied and read back as text
    // (toPlainText) they are lines as before.
    constexpr int regelsPerAlinea = 32;
    QTextDocument *doc = MemoUitvoer->document();
    bool leeg = doc->isEmpty();
    // The lines already in the last paragraph are its separators plus one: 3 separators mean 4
    // lines, so 28 more fit before a new paragraph begins.
    int inAlinea = leeg ? 1 : int(doc->lastBlock().text().count(QChar::LineSeparator)) + 1;
    QString tekst;
    for (const QString &regel : std::exchange(m_uitvoerWacht, {})) {
        if (!leeg && inAlinea < regelsPerAlinea) {
            tekst += QChar(QChar::LineSeparator);
            ++inAlinea;
        } else if (!leeg) {
            tekst += u'\n';
            inAlinea = 1;
        }
        tekst += regel;
        // Stays true until the first line with text, so an empty line followed by "a" gives just
        // "a".
        leeg = leeg && regel.isEmpty();
    }
    QScrollBar *balk = MemoUitvoer->verticalScrollBar();
    // Read before the insertion, which raises the maximum. The view follows the output only if it
    // was at the bottom, so a user who scrolled up keeps the place.
    const bool onderaan = balk->value() == balk->maximum();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(tekst);
    if (onderaan)
        balk->setValue(balk->maximum());
    MemoUitvoer->setReadOnly(true);
}

void TFrmSjabloonDebugger::voegSleutelwoordToe(const QString &woord) {
    SjabloonMemoStyler->voegSleutelwoordToe(woord);
}

void TFrmSjabloonDebugger::rapportBeeindigd() {
    // During a folder check the end of a single run changes nothing; controleerMap calls this once
    // itself when all files are done.
    if (mapControleren.load())
        return;
    naarBewerken();
    // The report may come from the run window's own code, so it is deleted only once control is
    // back in the event loop. The pointer is cleared at once, which is what wachtOpVorigeRun waits
    // for.
    if (m_rapportvenster)
        m_rapportvenster->deleteLater();
    m_rapportvenster = nullptr;
}

void TFrmSjabloonDebugger::naarBewerken() {
    schrijfUitvoer();
    m_actief = false;
    CircularProgress->stop();
    status0->clear();
    zetAlleenLezen(false);
    for (int i = 0; i < MultiFileMemo->count(); ++i)
        if (auto *m = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(i)))
            m->markerDeleteAll(kRegelMarker);
    // Sizes are given as columns, then rows: one row leaves just the headings.
    gridIdentifiers->zetAfmetingen(3, 1);
    gridInhoud->zetAfmetingen(2, 1);
    // These belong to the run that ended, and the look-ups must not use them once its window is
    // gone.
    m_parser = nullptr;
    m_bronbestand = nullptr;
    m_context = nullptr;
    zetActies();
}

void TFrmSjabloonDebugger::wisRunpanelen() {
    MemoTrace->clear();
    m_meldingen.clear();
    vernieuwMeldingen();
    gridIdentifiers->zetAfmetingen(3, 1);
    gridInhoud->zetAfmetingen(2, 1);
}

void TFrmSjabloonDebugger::wisselHuidigePersoon(const ClsPersoon &persoon) {
    if (m_actief && m_rapportvenster) {
        // Cleared before the run is resumed, so it cannot pause again on its way to the stop.
        m_actief = false;
        if (m_rapportvenster->toestand() == eRapportStatus::Gepauzeerd)
            m_rapportvenster->hervat();
        m_rapportvenster->stop();
        naarBewerken();
    }
    wisRunpanelen();
    m_actief = m_stapmodus = false;
    m_persoon = persoon;
    zetActies();
}

void TFrmSjabloonDebugger::schakelBreekpunt(int regel0) {
    QsciScintilla *m = actieveMemo();
    if (!m || huidigBestand.isEmpty())
        return;
    if (m_breekpunten.bevat(huidigBestand, regel0 + 1)) {
        verwijderBreekpunt(huidigBestand, regel0 + 1);
        zetActies();
        return;
    }
    if (!ClsSjabloonDebuggerBreekpunten::magBreekpunt(m->text(regel0)))
        return;
    ClsSjabloonDebuggerBreekpunt b;
    b.bestand = huidigBestand;
    b.regel = regel0 + 1;
    // The kind is fixed when the breakpoint is set; ticking the box later does not change it here.
    b.soort = chkBreekpuntBijMelding->isChecked() ? 2 : 1;
    m_breekpunten.voegToe(b);
    for (int i = 0; i < MultiFileMemo->count(); ++i)
        if (auto *p = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(i)); p && bestandVan(p) == huidigBestand)
            p->markerAdd(regel0, kBreekpuntMarker);
    vernieuwBreekpunten();
    // Also renews the pause plan, so a breakpoint set during a run works at once.
    zetRunmodus();
    zetActies();
}

void TFrmSjabloonDebugger::verwijderBreekpunt(const QString &bestand, int regel) {
    if (!m_breekpunten.verwijder(bestand, regel))
        return;
    for (int i = 0; i < MultiFileMemo->count(); ++i)
        if (auto *p = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(i)); p && bestandVan(p) == bestand)
            p->markerDelete(regel - 1, kBreekpuntMarker);
    vernieuwBreekpunten();
    zetRunmodus();
}

void TFrmSjabloonDebugger::vernieuwMeldingen() {
    gridMeldingen->zetAfmetingen(4, int(m_meldingen.size()) + 1);
    gridMeldingen->zetCel(1, 0, vertaald("Bestand"));
    gridMeldingen->zetCel(2, 0, vertaald("Regel"));
    gridMeldingen->zetCel(3, 0, vertaald("Melding"));
    for (int r = 1; r <= int(m_meldingen.size()); ++r)
        for (int k = 0; k < 4; ++k)
            gridMeldingen->zetCel(k, r, nsSjabloonDebugger::meldingcel(m_meldingen, r, k));
    vernieuwTabbladen();
}

void TFrmSjabloonDebugger::vernieuwBreekpunten() {
    gridBreekpunten->zetAfmetingen(2, m_breekpunten.aantal() + 1);
    gridBreekpunten->zetCel(0, 0, vertaald("Bestand"));
    gridBreekpunten->zetCel(1, 0, vertaald("Regel"));
    for (int r = 1; r <= m_breekpunten.aantal(); ++r) {
        gridBreekpunten->zetCel(0, r, QFileInfo(m_breekpunten[r - 1].bestand).fileName());
        gridBreekpunten->zetCel(1, r, QString::number(m_breekpunten[r - 1].regel));
    }
    vernieuwTabbladen();
}

// Keeps the counts in the titles equal to the lists, so it has to follow each change of messages
// or breakpoints. The steps page, number 1, has no count.
void TFrmSjabloonDebugger::vernieuwTabbladen() {
    pagina->setTabText(0, nsSjabloonDebugger::tabbladtitel(vertaald("Meldingen"), int(m_meldingen.size())));
    pagina->setTabText(2, nsSjabloonDebugger::tabbladtitel(vertaald("Breekpunten"), m_breekpunten.aantal()));
    zetKolombreedtes();
}

void TFrmSjabloonDebugger::inspecteer(const QString &naam) {
    if (!m_actief || naam.isEmpty())
        return;
    const auto gevonden = nsSjabloonDebugger::zoekIdentifier(naam, m_parser, m_context);
    if (gevonden.empty())
        return;
    // Only a name that is found now is kept. It stays after the run, and vernieuwIdentifiers looks
    // it up again at the next pause.
    m_identifiers.insert(naam);
    vernieuwIdentifiers();
    zetActies();
}

void TFrmSjabloonDebugger::vernieuwIdentifiers() {
    // Only while the run waits: the interpreter's names are the worker's otherwise.
    std::vector<ClsSjabloonDebuggerIdentifier> rijen;
    if (m_rapportvenster && m_rapportvenster->toestand() == eRapportStatus::Gepauzeerd)
        for (const QString &naam : m_identifiers)
            for (auto id : nsSjabloonDebugger::zoekIdentifier(naam, m_parser, m_context)) {
                // One name can give several rows. Each gets the name as the user asked for it,
                // which toonInhoud later reads back from column 1.
                id.naam = naam;
                rijen.push_back(id);
            }
    gridIdentifiers->zetAfmetingen(3, int(rijen.size()) + 1);
    for (int r = 1; r <= int(rijen.size()); ++r) {
        const auto &id = rijen[size_t(r - 1)];
        gridIdentifiers->zetCel(0, r, vertaald(nsSjabloonDebugger::typelabel(id.soort).toUtf8().constData()));
        gridIdentifiers->zetCel(1, r, id.naam);
        gridIdentifiers->zetCel(2, r, nsSjabloonDebugger::inhoudstekst(id));
    }
    gridInhoud->zetAfmetingen(2, 1);
}

void TFrmSjabloonDebugger::toonInhoud(int rij) {
    // Emptied before the tests, so that a row that cannot be shown does not leave the contents of
    // the previous one.
    gridInhoud->zetAfmetingen(2, 1);
    gridInhoud->zetCel(1, 0, {});
    if (!m_actief || rij < 1 || !m_rapportvenster || m_rapportvenster->toestand() != eRapportStatus::Gepauzeerd)
        return;
    auto *model = gridIdentifiers->model();
    const QString naam = model->index(rij, 1).data().toString();
    const QString label = model->index(rij, 0).data().toString();
    const auto inhoud = nsSjabloonDebugger::inhoud(label, naam, m_context, nsSjabloonDebugger::persoonsregel);
    gridInhoud->zetAfmetingen(2, int(inhoud.rijen.size()) + 1);
    gridInhoud->zetCel(1, 0, inhoud.kop);
    for (int r = 1; r <= int(inhoud.rijen.size()); ++r) {
        gridInhoud->zetCel(0, r, QString::number(r));
        gridInhoud->zetCel(1, r, inhoud.rijen[r - 1]);
    }
}

void TFrmSjabloonDebugger::gaNaarDefinitie() {
    QsciScintilla *m = actieveMemo();
    if (!m_actief || !m || !m_rapportvenster || m_rapportvenster->toestand() != eRapportStatus::Gepauzeerd)
        return;
    int regel, kolom;
    m->getCursorPosition(&regel, &kolom);
    const QString woord = m->wordAtLineIndex(regel, kolom);
    if (woord.isEmpty())
        return;
    ClsSjabloonPositie doel;
    // A set is looked for only when no function has that name, and doel comes from the search that
    // succeeds.
    if (!nsSjabloonDebugger::zoekFunctiedefinitie(woord, m_parser, m_bronbestand, doel) &&
        !nsSjabloonDebugger::zoekSetdefinitie(woord, m_context, doel))
        return;
    const ClsSjabloonPositie terugNaar{huidigBestand, regel + 1};
    if (QsciScintilla *p = openBestandInTabblad(doel.bestand)) {
        m_kruimelpad.push_back(terugNaar);
        zetActies();
        gaNaarRegel(p, doel.regel);
    }
}

void TFrmSjabloonDebugger::terug() {
    if (m_kruimelpad.empty())
        return;
    const ClsSjabloonPositie p = m_kruimelpad.back();
    // Last in, first out: after jumps from A to B and from B to C, the first call returns to B and
    // the second to A. The position was copied because this destroys it.
    m_kruimelpad.pop_back();
    gaNaarBestandEnRegel(p.bestand, p.regel);
    zetActies();
}

void TFrmSjabloonDebugger::controleerMap(const QString &map) {
    m_meldingen.clear();
    MemoTrace->clear();
    m_uitvoerWacht.clear();
    MemoUitvoer->clear();
    vernieuwMeldingen();
    detailStappen = false;
    positiesUit = true;
    pagina->setCurrentIndex(0);
    // From here on positions, flow and output are ignored and only messages are collected.
    mapControleren = true;
    CircularProgress->start();
    nsRapportHelper::IRapportStart &vensters = *this;
    for (const QString &bestand : nsSjabloonDebugger::zoekSjablonen(map)) {
        QApplication::processEvents();
        // Set again for each file, after the waiting events, because one of those may have cleared
        // it and voegMeldingToe would then drop the messages.
        m_actief = true;
        // A file that does not start is passed over. hervatEnWacht returns before the next file
        // begins, so the runs never overlap.
        if (nsRapportHelper::startRapport(vensters, m_persoon, bestand, this, false, false, false, false) &&
            m_rapportvenster)
            m_rapportvenster->hervatEnWacht();
    }
    m_actief = false;
    // Must be cleared before the call below, which otherwise returns at once and leaves the last
    // run window and the busy wheel as they are.
    mapControleren = false;
    rapportBeeindigd();
}

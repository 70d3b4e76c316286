// The question, error and information boxes over the installed question dialog.
#include "foundation/Vragen.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/IOnthoudenAntwoorden.h"
#include "foundation/IVraagDialoog.h"
#include "foundation/nsKwendel.h"
#include "platform/TThread.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Turns a question or notice into a ClsVraagopdracht, has the installed dialog show it and
// translates the modal result into the program's answers. The short public functions only fill in
// a title, number and mode; the cores behind them move to the main thread before they touch the
// dialog. A preset answer wins over a remembered one, and the dialog comes last. Modal results use
// the Windows numbers: 1 OK, 2 Cancel, 6 Yes, 7 No.
QString vertaald(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}
bool stil() {
    return nsKwendel::stilleModus.load();
}

// Without an application object there is no thread to compare with, so the caller counts as the
// main thread and runs the box directly.
bool opHoofdthread() {
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Runs the box on the main thread, from whichever thread it was asked.
template <typename T> T opHoofdthreadUit(const std::function<T()> &box) {
    if (opHoofdthread())
        return box();
    // The lambda writes to this stack frame, so the call must not return before the box has
    // finished.
    T resultaat{};
    TThread::Synchronize([&] { resultaat = box(); });
    return resultaat;
}

// Shows the dialog; without one, the answer that loses nothing.
ClsVraagantwoord toonDialoog(const ClsVraagopdracht &opdracht) {
    if (IVraagDialoog *dialoog = IVraagDialoog::geinstalleerd())
        return dialoog->toon(opdracht);
    qWarning("%s: %s", qUtf8Printable(opdracht.titel), qUtf8Printable(opdracht.tekst));
    ClsVraagantwoord antwoord;
    // For vraagMetTitel 2 becomes Annuleer and 7 becomes Nee; toonVraagStandaardNee reads both as
    // no.
    antwoord.modaalResultaat = opdracht.toonAnnuleer ? 2 : 7;
    return antwoord;
}

bool isVoorkeuze(qint32 voorkeuze) {
    return voorkeuze >= 1 && voorkeuze <= 3;
}

quint8 vraagMetTitel(qint32 nummer, qint32 modus, const QString &tekst, const QString &titel, qint32 annuleer,
                     qint32 voorkeuze) {
    if (isVoorkeuze(voorkeuze))
        return quint8(voorkeuze - 1);
    // Number 0 means unnumbered: nothing is looked up or stored for it.
    IOnthoudenAntwoorden *opslag = nummer != 0 ? IOnthoudenAntwoorden::geinstalleerd() : nullptr;
    if (opslag) {
        const qint32 bewaard = opslag->leesAntwoord(nummer);
        // -1 means that no answer is stored; 7 gives Nee and any other stored value OK.
        if (bewaard != -1)
            return bewaard == 7 ? nsAntwoord::Nee : nsAntwoord::OK;
    }
    ClsVraagopdracht opdracht;
    opdracht.titel = vertaald(titel);
    opdracht.tekst = vertaald(tekst);
    opdracht.nummer = nummer;
    opdracht.onthoudModus = modus;
    opdracht.soort = 0;
    opdracht.toonAnnuleer = annuleer == 1;
    const ClsVraagantwoord antwoord = toonDialoog(opdracht);
    const qint32 r = antwoord.modaalResultaat;
    // A fixed-answer question remembers only the answer it stands for (the dialog allows no other).
    const bool teOnthouden = modus == 0 ? (r == 6 || r == 7) : r == modus;
    // With modus 6 an answer of 7 is returned but not stored, so the question comes again; with
    // modus 0 a cancel (2) is never stored.
    if (opslag && antwoord.onthouden && teOnthouden)
        opslag->bewaarAntwoord(nummer, modus != 0 ? modus : r);
    // 7 has to become 0, since callers may take any value but Nee as yes; 6 and 2 already equal Ja
    // and Annuleer.
    return r == 7 ? nsAntwoord::Nee : quint8(r);
}

void toonMelding(qint32 soort, const QString &titel, const QString &tekst, qint32 milliseconden) {
    // Silent mode holds back notices only; the question functions do not look at it.
    if (stil())
        return;
    // A notice that arrives while the dialog is open is dropped, not kept for later.
    if (IVraagDialoog *dialoog = IVraagDialoog::geinstalleerd(); dialoog && dialoog->wordtGetoond())
        return;
    ClsVraagopdracht opdracht;
    opdracht.titel = vertaald(titel);
    opdracht.tekst = vertaald(tekst);
    opdracht.soort = soort;
    opdracht.sluitNaMs = milliseconden;
    toonDialoog(opdracht);
}

} // namespace

quint8 toonVraag(qint32 nummer, qint32 modus, const QString &tekst, const QString &titel, qint32 annuleer,
                 qint32 voorkeuze) {
    return opHoofdthreadUit<quint8>(
        [&] { return vraagMetTitel(nummer, modus, tekst, titel, annuleer, voorkeuze); });
}

bool toonVraagStandaardNee(const QString &tekst, const QString &titel, qint32 modus, qint32 voorkeuze) {
    // Only "Ja" is yes: a preset Annuleer must not count as consent.
    if (isVoorkeuze(voorkeuze))
        return voorkeuze == 2;
    return opHoofdthreadUit<bool>([&] {
        ClsVraagopdracht opdracht;
        opdracht.titel = vertaald(titel);
        opdracht.tekst = vertaald(tekst);
        opdracht.onthoudModus = modus;
        opdracht.standaardNee = true;
        const qint32 r = toonDialoog(opdracht).modaalResultaat;
        // OK counts as yes beside Ja; closing or cancelling (2) and Nee (7) give false.
        return r == 1 || r == 6;
    });
}

quint8 vraag(const QString &tekst, qint32 annuleer, qint32 voorkeuze) {
    return toonVraag(0, -1, tekst, QStringLiteral("Vraag"), annuleer, voorkeuze);
}

quint8 vraagMetOnthouden(qint32 nummer, const QString &tekst, qint32 voorkeuze) {
    return toonVraag(nummer, 0, tekst, QStringLiteral("Vraag"), 0, voorkeuze);
}

quint8 vraagMetVastAntwoord(qint32 nummer, qint32 modus, const QString &tekst, qint32 voorkeuze) {
    return toonVraag(nummer, modus, tekst, QStringLiteral("Vraag"), 0, voorkeuze);
}

bool vraagStandaardNee(const QString &tekst, qint32 voorkeuze) {
    return toonVraagStandaardNee(tekst, QStringLiteral("Vraag"), -1, voorkeuze);
}

void toonFout(const QString &tekst, qint32 milliseconden) {
    // The helper needs a result type it can create and assign, which void is not, so a bool is
    // returned and ignored.
    opHoofdthreadUit<bool>([&] {
        toonMelding(2, QStringLiteral("Fout"), tekst, milliseconden);
        return true;
    });
}

void toonInformatie(const QString &tekst, qint32 milliseconden) {
    opHoofdthreadUit<bool>([&] {
        toonMelding(1, QStringLiteral("Informatie"), tekst, milliseconden);
        return true;
    });
}

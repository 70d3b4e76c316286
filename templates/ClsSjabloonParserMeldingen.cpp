// The interpreter's messages, positions, token names and the entry into the pre-pass.
#include "templates/ClsSjabloonParser.h"

#include "settings/nsVoorkeurenScherm.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonDebuggerInformatie.h"
#include "templates/IRapportThread.h"
#include "templates/ISjabloonDebugger.h"

#include <QFileInfo>

namespace {
// Builds the interpreter's messages and sends them two ways: as a line to meldingUitvoer and, when
// a debugger is attached, through rapportThread. Positions come from vulBronpositie, which maps
// the line in the running text to a source file and line. Errors (soort 1) raise fouten, on which
// aantalFouten and voorverwerk base their answer. meldingenTeller lets other code, such as
// leesParameters, notice that something was reported in the meantime.
QString zonderMap(const QString &pad) {
    return QFileInfo(pad).fileName();
}
} // namespace

// A regel other than -1 replaces only the line number; the file name still follows from the
// current reading position.
void ClsSjabloonParser::vulBronpositie(ClsSjabloonDebuggerInformatie &positie,
                                       const ClsSjabloonBestandenRegelnummer &bestand, qint32 regel) const {
    // Just past a line end the construct that caused the message ended on the line before.
    qint32 globaal = bestand.regel;
    if (globaal > 1 && bestand.alleenWitruimteTotRegelbegin())
        --globaal;
    positie.bestandsnaam = bestand.bronbestandVanRegel(globaal);
    if (positie.bestandsnaam.isEmpty() && bestand.pad && bestand.modus != ClsSjabloonBestandenRegelnummer::kString)
        positie.bestandsnaam = *bestand.pad;
    positie.regel = regel != -1 ? regel : bestand.regelInBronbestand(globaal);
}

// The counter goes up even when the message is then dropped by a cancel or by the display
// settings, so a caller comparing it still sees that there was something to report. After a cancel
// fouten no longer rises, because schrijfMelding is not reached.
void ClsSjabloonParser::meld(const QString &tekst, qint32 soort, ClsSjabloonBestandenRegelnummer &bestand,
                             ClsSjabloonBlokContext &context, qint32 regel) {
    ++meldingenTeller;
    if (!verzoek->afgebroken.load())
        schrijfMelding(tekst, soort, bestand, context, regel);
}

// Goes straight to schrijfMelding, so the message also appears when the run is marked as
// cancelled, where meld would stay silent. budgetGemeld keeps it to one message however often this
// is called.
void ClsSjabloonParser::meldBudget(ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context) {
    if (budgetGemeld || !budgetGestopt())
        return;
    budgetGemeld = true;
    ++meldingenTeller;
    // On a line of its own: the last line may be what the run wrote without end.
    if (meldingUitvoer)
        meldingUitvoer->schrijf(QStringLiteral("\n"));
    schrijfMelding(budget->melding(), 1, bestand, context, -1);
}

void ClsSjabloonParser::schrijfMelding(const QString &tekst, qint32 soort, ClsSjabloonBestandenRegelnummer &bestand,
                                       ClsSjabloonBlokContext &context, qint32 regel) {
    // Errors are counted and written whatever the display settings are; those settings can only
    // hold back soort 2 and 3.
    if (soort == 1)
        ++fouten;
    else if ((soort == 2 && !informatieTonen) || (soort == 3 && !waarschuwingenTonen))
        return;
    ClsSjabloonDebuggerInformatie plaats;
    vulBronpositie(plaats, bestand, regel);
    static const QString woorden[] = {QString(), QStringLiteral("Fout"), QStringLiteral("Informatie"),
                                      QStringLiteral("Waarschuwing")};
    const QString woord = soort >= 1 && soort <= 3 ? woorden[soort] : QString();
    const QString regelTekst = woord + QStringLiteral(" - ") + zonderMap(plaats.bestandsnaam) +
                               QStringLiteral(" [") + QString::number(plaats.regel) + QStringLiteral("]: ") + tekst +
                               QLatin1Char('\n');
    if (meldingUitvoer)
        meldingUitvoer->schrijf(regelTekst);
    if (debugger && rapportThread &&
        (debugger->meldingFouten || debugger->meldingWaarschuwingen || debugger->meldingInformatie))
        rapportThread->debuggerMelding(ClsSjabloonDebuggerInformatie(&bestand, &context, regelTekst, int(soort)));
}

void ClsSjabloonParser::meldNietGeopend(ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context,
                                        const QString &naam, qint32 code) {
    QString t = QStringLiteral("Bestand ") + naam + QStringLiteral(" is niet geopend");
    if (code == 2)
        t += QStringLiteral(", omdat er onvoldoende geheugen is");
    meld(t + QLatin1Char('.'), 1, bestand, context, -1);
}

void ClsSjabloonParser::meldPositieAanDebugger(ClsSjabloonBestandenRegelnummer &sjabloon,
                                               ClsSjabloonBlokContext &context, const QString &naam) {
    if (!rapportThread || !debuggerActief || !debugger || debugger->positiesUit)
        return;
    if (debugger->detailStappen) {
        // Kept up to date in detail mode too, so that switching the mode off does not report the
        // same line again.
        laatstGemeldeRegel = sjabloon.regel;
        rapportThread->debuggerStap(zonderMap(sjabloon.bronbestandVanRegel()) + QLatin1Char('[') +
                                    QString::number(sjabloon.regelInBronbestand()) + QLatin1Char(']') + naam);
    } else {
        if (sjabloon.regel == laatstGemeldeRegel)
            return;
        laatstGemeldeRegel = sjabloon.regel;
    }
    rapportThread->debuggerPositie(ClsSjabloonDebuggerInformatie(&sjabloon, &context, naam, false));
}

// Searches from the front, so the first entry with this id wins. An id that is not in the table
// gives a fixed text and not an empty one.
QString ClsSjabloonParser::tokenNaam(qint32 id) const {
    for (qint32 i = 0; i < tokens.aantal(); ++i)
        if (tokens.geef(i).id == id)
            return tokens.geef(i).naam;
    return QStringLiteral("onbekende token");
}

qint32 ClsSjabloonParser::tokenResultaattype(qint32 id) const {
    for (qint32 i = 0; i < tokens.aantal(); ++i)
        if (tokens.geef(i).id == id)
            return tokens.geef(i).resultaattype;
    return 0;
}

// Tests neither the cancel nor the display settings itself: meldVerwacht does so before calling,
// meldNietGematcht reports regardless. The log gets regelTekst with the position in it, the
// debugger the bare tekst.
void ClsSjabloonParser::meldRegel(const QString &regelTekst, const QString &tekst, qint32 soort,
                                  ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context) {
    ++meldingenTeller;
    if (soort == 1)
        ++fouten;
    if (meldingUitvoer)
        meldingUitvoer->schrijf(regelTekst);
    if (debugger && rapportThread &&
        (debugger->meldingFouten || debugger->meldingWaarschuwingen || debugger->meldingInformatie))
        rapportThread->debuggerMelding(ClsSjabloonDebuggerInformatie(&bestand, &context, tekst, int(soort)));
}

void ClsSjabloonParser::meldVerwacht(qint32 verwacht, qint32 gevonden, qint32 soort,
                                     ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context) {
    if (verzoek->afgebroken.load() || (soort == 2 && !informatieTonen) || (soort == 3 && !waarschuwingenTonen))
        return;
    ClsSjabloonDebuggerInformatie plaats;
    vulBronpositie(plaats, bestand, -1);
    QString tekst = QStringLiteral("Verwacht ") + tokenNaam(verwacht);
    const QString gevondenNaam = tokenNaam(gevonden);
    // Empty only for a table entry that has no name, since an unknown id still yields a text.
    if (!gevondenNaam.isEmpty())
        tekst += QStringLiteral(" in plaats van ") + gevondenNaam;
    meldRegel(tekst + QStringLiteral(" op regel ") + QString::number(plaats.regel) + QStringLiteral(" van ") +
                  zonderMap(plaats.bestandsnaam) + QLatin1Char('\n'),
              tekst, soort, bestand, context);
}

void ClsSjabloonParser::meldNietGematcht(qint32 eind, qint32 begin, qint32 soort,
                                         ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context) {
    ClsSjabloonDebuggerInformatie plaats;
    vulBronpositie(plaats, bestand, -1);
    const QString tekst = tokenNaam(eind) + QStringLiteral(" matched niet met begintoken ") + tokenNaam(begin);
    meldRegel(tekst + QStringLiteral(" op regel ") + QString::number(plaats.regel) + QStringLiteral(" van ") +
                  zonderMap(plaats.bestandsnaam) + QLatin1Char('\n'),
              tekst, soort, bestand, context);
}

qint32 ClsSjabloonParser::aantalFouten() const {
    // Only the answer changes with this setting; fouten itself keeps counting.
    return nsInstellingen::Mystery::TreatParserErrorAsWarning ? 0 : fouten;
}

bool ClsSjabloonParser::voorverwerk(ClsSjabloonBestandenRegelnummer &sjabloon,
                                    ClsSjabloonBestandenRegelnummer &meldingen, ClsSjabloonBlokContext &context) {
    // Set first, so that a failure to open below can already be logged. Only the address is kept:
    // meldingen has to outlive every message this parser writes to it.
    meldingUitvoer = &meldingen;
    QString leeg;
    // The check needs somewhere to write, but its output is not wanted: it lands in leeg and
    // disappears on return.
    ClsSjabloonBestandenRegelnummer afvoer(rapportThread, &leeg, ClsSjabloonBestandenRegelnummer::kString);
    const int code = afvoer.openBestand(0);
    if (code != 1)
        meldNietGeopend(sjabloon, context, QString(), code);
    controleerSjabloon(sjabloon, afvoer);
    // fouten is not reset here, so errors counted before this call also make it fail.
    return nsInstellingen::Mystery::TreatParserErrorAsWarning || fouten == 0;
}

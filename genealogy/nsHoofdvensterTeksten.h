// The texts the main window shows for the current person: its caption, the status bar's moments
// and the captions of the family panels.
#pragma once

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"

#include <QString>

namespace nsHoofdvensterTeksten {
// "[profile] " with two or more profiles unless the profile is "kwendel" (any case); else empty.
QString titelvoorvoegsel(qint32 aantalProfielen, const QString &profiel);
// The pedigree suffix: " [1]" for the reference person with a number >= 0, " [-N]" for ancestor
// numbers down to -1 073 741 822, " [...]" below; empty otherwise.
QString nummerAchtervoegsel(qint64 nummer, bool isReferentie);
struct Titelgegevens {
    QString voorvoegsel, map, bestand;
    qint32 aantalPersonen = 0;
    QString voornamen, tussenvoegsel, achternaam;
    qint64 nummer = 0;
    bool isReferentie = false;
};
QString venstertitel(const Titelgegevens &g);
// A status panel's moment: the translated word, a blank and the date (numeric), " hh:mm" when a
// time is set and "  (GEDCOM)" for an imported person; empty without a date.
QString moment(const QString &woord, const ClsDatum &datum, const ClsTijd &tijd, quint8 invoersoort);
// The children panel: the translated "Kinderloos" or "Kinderen", with " (n)" when there are any.
QString kinderenKop(bool kinderloos, qsizetype aantal);
// The caption of a family grid's unlink item: role 0 parent ("Vader"/"Moeder"), 1 partner
// ("Partner"), 2 child ("Zoon"/"Dochter"); sex 2 of a parent or child gives no role word.
QString ontkoppelMenutekst(qint32 rol, quint8 geslacht, const QString &naam);
// A family panel's caption markup around a text.
QString paneelkop(const QString &tekst);
} // namespace nsHoofdvensterTeksten

// The translation table applied to windows: the widget walk installed behind the table, the
// lookups the window layer uses, and the loading of a language.
#pragma once

#include <QString>

class QObject;

namespace nsVensterVertaling {
// Installs the widget walk as the translation table's window walk; once at start (the first
// translation of a window installs it too).
void installeer();
// The lookup of a text in the current language.
QString vertaal(const QString &tekst);
// Translates the window or control and everything in it; a second call changes nothing.
void vertaalComponent(QObject *component);
// Turns the window or control back into Dutch.
void vertaalVensterTerug(QObject *component);
// Loads the translation files of a language; the table reports its own failures.
bool laadTaal(const QString &programmabestand, const QString &gebruikersbestand);
// The table empty with the language number of Dutch (ClsVertaaltabel::zetNederlands).
void laadNederlands();
// A number that changes with every language loaded.
int taalversie();
} // namespace nsVensterVertaling

// The user's preferences: the current preferences profile file, with its remembered answers.
#pragma once

#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QString>
#include <functional>

namespace nsInstellingen {
// Reads every preference from the profile file at `pad` and, when the file did not exist, writes
// it at once. Does nothing for an empty path.
void lees(const QString &pad);
// Writes every preference into the profile file at `pad`; keys it does not write (remembered
// answers, hand-added keys) keep what the file holds. Does nothing for an empty path. Throws
// "Unable to write to <pad>" on failure.
void bewaar(const QString &pad);
void leesIni(const QString &pad);
void schrijfIni(const QString &pad);

// Filled by the main window: true in developer mode, in which three online keys are written too.
inline std::function<bool()> isOntwikkelaarsmodus;

// The current profile file: the program folder followed by [Profile] Ini.
QString profielbestand();

// Remembered answers of numbered questions, [DefaultAnswer] <nummer> of the current profile file:
// 6 for a remembered yes, 7 for a remembered no, -1 when the question is to be asked.
qint32 leesStandaardAntwoord(qint32 nummer);
// On disk when it returns; throws "Unable to write to <path>" when the profile cannot be written.
void bewaarStandaardAntwoord(qint32 nummer, qint32 antwoord);
// Forgets every remembered answer of the current profile ("Toon alle dialogen").
void wisStandaardAntwoorden();
} // namespace nsInstellingen

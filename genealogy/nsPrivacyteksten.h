// The three privacy questions before an output, for every layer that asks one.
#pragma once

#include <QString>

namespace nsPrivacyteksten {
// Each question is built from adjacent literals that the compiler joins without adding anything,
// so every piece except the last must end in its own space. Being inline, the constants can be
// defined in a header that several source files include without causing duplicate definitions.
inline const QString rapport = QStringLiteral(
    "Het privacyfilter is actief. Daardoor worden mogelijk niet alle gegevens in het rapport opgenomen. "
    "Moet bij het maken van het rapport rekening gehouden worden met het privacyfilter?");
inline const QString gedcom = QStringLiteral(
    "Het privacyfilter is actief. Daardoor worden mogelijk niet alle gegevens in het GEDCOM-bestand "
    "opgenomen. Moet bij het maken van het GEDCOM-bestand rekening gehouden worden met het privacyfilter?");
inline const QString afsplitsen = QStringLiteral(
    "Het privacyfilter is actief. Daardoor worden mogelijk niet alle gegevens in de af te splitsen stamboom "
    "opgenomen. Moet bij het maken van de af te splitsen stamboom rekening gehouden worden met het "
    "privacyfilter?");
} // namespace nsPrivacyteksten

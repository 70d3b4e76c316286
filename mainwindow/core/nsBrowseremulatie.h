// The browser-emulation value of the embedded viewer, kept in the current user's registry store.
#pragma once

#include <QString>

namespace nsBrowseremulatie {
// The key and the value's fixed name.
inline const QString kSleutel =
    QStringLiteral("Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION");
inline const QString kNaam = QStringLiteral("Kwendel.exe");
// The value of a compatibility mode ([PreferencesReport] IECompatibilityMode): 1 to 8 as the viewer
// documents them, any other 7000.
qint32 waarde(qint32 modus);
// Writes the value of the mode, creating the key when missing; raises EKwendelFout when the store
// cannot be written.
void zet(qint32 modus);
} // namespace nsBrowseremulatie

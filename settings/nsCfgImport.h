// The one-time import of the legacy fixed-layout settings file into the current settings.
#pragma once

#include <QByteArray>
#include <QString>

namespace nsProgrammaSettings {
// Only a file of exactly this size is imported.
constexpr qint64 kCfgGrootte = 10900;
// The registry key whose value "Language" the import takes over.
inline const QString kCfgRegistersleutel = QStringLiteral("\\Software\\Rudizaduv Kwendel\\Kwendel");

// The legacy file: "kwendel.cfg" in the program folder.
QString cfgPad();
// Copies every value the legacy file holds into the program settings and the preferences, and sets
// the few values the import fixes; writes no file. Raises EKwendelFout "Kan Kwendel.cfg niet lezen"
// on a short read (values taken before it keep their new values), or the open error of the file.
void importeerCfg();

namespace nsCfg {
// The file's layout: a 24-byte head, then these three reads; the rest is not read.
constexpr qint64 kKopgrootte = 24;
constexpr qint64 kPadgrootte = 260;
constexpr qint64 kBlokbegin = 288; // file offset of the block
constexpr qint64 kBlokgrootte = 10364;
static_assert(kKopgrootte + kPadgrootte + 4 == kBlokbegin);
static_assert(kBlokbegin + kBlokgrootte + 248 == kCfgGrootte);

// Takes every field of the block (file offsets 288 to 10,651) into its setting.
void neemBlokOver(const QByteArray &blok);
// A text field: 8-bit Windows-1252 characters up to the first NUL, or the whole field without one.
QString ansiTekst(const char *veld, qsizetype breedte);
} // namespace nsCfg
} // namespace nsProgrammaSettings

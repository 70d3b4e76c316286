// A ZIP archive being written: files added by name, compressed with deflate, written when closed.
#pragma once

#include <QString>
#include <functional>

struct zip;

namespace nsZip {
// Opens an archive with libzip's flags; a failure raises EKwendelFout (InvoerUitvoer) naming `naam`.
zip *open(const QString &pad, int vlaggen, const QString &naam);
}  // namespace nsZip

// The archive is made anew (an existing file of that name is replaced) and written only by sluit:
// the files added are read then, so they must stay until it returns. Every failure raises
// EKwendelFout (InvoerUitvoer) with the archive's path and the library's reason. An archive still
// open at destruction is discarded, leaving no file.
// With a temporary path the archive is written there, synced and renamed over `pad` only when it is
// complete, so a failure, a cancel or a kill leaves a file of that name as it was.
class ClsZipArchief {
public:
    explicit ClsZipArchief(const QString &pad, const QString &tijdelijkPad = {});
    ~ClsZipArchief();
    ClsZipArchief(const ClsZipArchief &) = delete;
    ClsZipArchief &operator=(const ClsZipArchief &) = delete;

    // Adds the file at `bron` under `naam` (a name without folder).
    void voegBestandToe(const QString &bron, const QString &naam);
    // Called while sluit writes, with the part done (0..1).
    void zetVoortgang(std::function<void(double)> voortgang) { m_voortgang = std::move(voortgang); }
    // Asked while sluit writes; true stops the write and discards the archive.
    void zetAfbreken(std::function<bool()> afbreken) { m_afbreken = std::move(afbreken); }
    // Writes the archive and closes it; false when the cancel call stopped it (nothing written).
    bool sluit();

private:
    [[noreturn]] void faal(const QString &reden);

    QString m_pad;
    QString m_tijdelijkPad;
    zip *m_archief = nullptr;
    std::function<void(double)> m_voortgang;
    std::function<bool()> m_afbreken;
};

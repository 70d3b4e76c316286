// A ZIP archive being written: files added by name, compressed with deflate, written when closed.
#pragma once

#include <QString>

struct zip;

// The archive is made anew (an existing file of that name is replaced) and written only by sluit:
// the files added are read then, so they must stay until it returns. Every failure raises
// EKwendelFout (InvoerUitvoer) with the archive's path and the library's reason. An archive still
// open at destruction is discarded, leaving no file.
class ClsZipArchief {
public:
    explicit ClsZipArchief(const QString &pad);
    ~ClsZipArchief();
    ClsZipArchief(const ClsZipArchief &) = delete;
    ClsZipArchief &operator=(const ClsZipArchief &) = delete;

    // Adds the file at `bron` under `naam` (a name without folder).
    void voegBestandToe(const QString &bron, const QString &naam);
    // Writes the archive and closes it.
    void sluit();

private:
    [[noreturn]] void faal(const QString &reden);

    QString m_pad;
    zip *m_archief = nullptr;
};

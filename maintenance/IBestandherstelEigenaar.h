// What the file-restore thread shows of its run: the window that owns it implements this.
#pragma once

#include <QString>
#include <QtGlobal>

// Every call runs on the main thread (the thread synchronises first).
class IBestandherstelEigenaar {
public:
    virtual ~IBestandherstelEigenaar() = default;
    virtual void zetStopAan(bool aan) = 0;
    virtual void toonStatus(const QString &tabel) = 0;
    virtual void toonVoortgangStap(qint32 maximum, qint32 positie) = 0;
    virtual void toonVoortgangTotaal(qint32 maximum, qint32 positie) = 0;
    // The run has ended, after an error when `fout`; `foutmelding` is the composed message.
    virtual void meldKlaar(bool fout, const QString &foutmelding) = 0;
};

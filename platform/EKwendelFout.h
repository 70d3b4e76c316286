// The one exception of the program: a Dutch message for the user, with the kind of failure.
#pragma once

#include <QString>
#include <exception>

// What went wrong, so that callers can tell a damaged file from a refused or failed operation.
enum class eFoutsoort : int {
    Algemeen = 0,        // any other failure
    Beschadigd = 1,      // a file's contents are not what its format says
    InvoerUitvoer = 2,   // the operating system refused a read, write, open or rename
    Geweigerd = 3,       // the operation is not allowed now (locks, guards, read-only)
    NieuwereVersie = 4,  // a file written by a newer version of the program
};

class EKwendelFout : public std::exception {
public:
    explicit EKwendelFout(const QString &bericht, eFoutsoort soort = eFoutsoort::Algemeen);

    // The Dutch text as it is shown to the user.
    const QString &bericht() const noexcept { return m_bericht; }
    eFoutsoort soort() const noexcept { return m_soort; }
    // The message in UTF-8, for std::exception users (tests, crash output).
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_bericht;
    eFoutsoort m_soort;
    QByteArray m_utf8;
};

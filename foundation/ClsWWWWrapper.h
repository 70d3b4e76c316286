// Fetching a web page as text: the program's one way to read from the web.
#pragma once

#include "platform/nsHttp.h"

#include <QString>
#include <functional>

// Holds the options of one user's fetches (the agent "InetURL/1.0", limits, HTTPS only or not).
// Usable on any thread; every fetch is complete in itself.
class ClsWWWWrapper {
public:
    ClsWWWWrapper() = default;
    explicit ClsWWWWrapper(const nsHttp::Opties &opties) : m_opties(opties) {}

    // Options for the program's own site: HTTPS only, certificates checked against the system's (or
    // the site certificates setting), and a size cap.
    static nsHttp::Opties veiligeOpties(qint64 maxBytes);

    // Whether the computer has a network connection; tests put their own answer in its place.
    static bool isVerbonden();
    static void zetVerbindingstest(std::function<bool()> test);

    // The body of the page as text in the 8-bit code page (each block of 1,023 bytes up to its first
    // zero byte, as it was read), or an empty text when the page cannot be fetched or its status is
    // not 200. Failures are not reported otherwise.
    QString haalUrl(const QString &adres) const;

private:
    nsHttp::Opties m_opties;
};

// The question before an output whether the privacy filter applies to it, and its answer as the
// calling thread's privacy mode.
#pragma once

#include "genealogy/nsPrivacyteksten.h"

#include <QString>
#include <atomic>

// The dialog as the question sees it: the window layer installs the real one, tests a scripted one.
class IPrivacyDialoog {
public:
    virtual ~IPrivacyDialoog() = default;
    // Shows the question (already translated) with the current year limits, modally; answers the
    // modal result: 6 Ja, 7 Nee, 2 Annuleer.
    virtual qint32 vraag(const QString &tekst) = 0;

    static void installeer(IPrivacyDialoog *dialoog) { s_dialoog.store(dialoog); }
    static IPrivacyDialoog *geinstalleerd() { return s_dialoog.load(); }

private:
    static inline std::atomic<IPrivacyDialoog *> s_dialoog{nullptr};
};

namespace nsPrivacyvraag {
// The three questions of the outputs: reports and overviews, GEDCOM files, a tree split off.
inline const QString &tekstRapport = nsPrivacyteksten::rapport;
inline const QString &tekstGedcom = nsPrivacyteksten::gedcom;
inline const QString &tekstAfsplitsen = nsPrivacyteksten::afsplitsen;

// True when the caller is to stop its output. With the privacy filter setting off nothing is asked
// and the mode becomes neeWaarde. Otherwise: Ja gives mode 0, Nee neeWaarde, Annuleer (or no dialog
// installed) stops and leaves the mode as it was. Main thread only.
bool vraagPrivacyfilter(const QString &tekst, qint32 neeWaarde);
// Makes the question reachable from the layers below (nsGenealogieHaken).
void installeerHaak();
} // namespace nsPrivacyvraag

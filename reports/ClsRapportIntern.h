// The quick HTML overviews of the windows: a fixed head with the report font, the caller's body, a footer.
#pragma once

#include <QString>
#include <functional>

// A plain object, usually a local of the caller: construct it with the title, append the body's
// HTML to `tekst`, then call toon once.
class ClsRapportIntern {
public:
    // Starts `tekst` with the page head in the report font of the preferences. The title is inserted
    // as it stands; callers pass their own fixed, translated titles. The kind says which window wrote
    // the overview; it does not change the page.
    explicit ClsRapportIntern(const QString &titel, qint32 soort = 0);

    // The head alone, for a font name (left out when empty), a size in points and a title.
    static QString kop(const QString &lettertype, qint32 lettergrootte, const QString &titel);
    // "<p><small>Gegenereerd met Kwendel-versie …" with the date and time and, when not empty, the
    // user's name, then the closing tags.
    static QString voet(const QString &versie, const QString &datumTijd, const QString &gebruiker);

    // Appends the footer, writes the page as UTF-8 (no byte-order mark) to "tmpkwendel.html" in a new
    // numbered folder under the report output folder, and shows it. Returns the file written; raises
    // EKwendelFout when the folder or the file cannot be made (nothing is shown then).
    QString toon();

    // How a written page is shown. The report windows install their preview; until then the page
    // opens in the user's default program through the checked opener.
    static inline std::function<void(const QString &bestand)> toonVoorbeeld;

    QString tekst;
    qint32 soort;
};

// Handing files, folders and web addresses to the user's programs, web look-ups and path macros.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace nsShell {

// The desktop's services; the window layer installs the real ones, tests install scripted ones.
// Without them nothing is opened. Questions go through the message boxes (vraagStandaardNee).
struct Diensten {
    std::function<bool(const QUrl &doel)> open; // the default program of a file, folder or address
    std::function<bool(const QString &programma, const QStringList &argumenten)> start;
    std::function<bool()> isShiftIngedrukt;
    std::function<void(const QString &titel, const QString &tekst)> toonSysteemmelding;
};
void zetDiensten(Diensten diensten);
const Diensten &diensten();

// How an open request is handled. Stored paths come from trees that other people made, so only
// what cannot start a program opens without a question.
enum class eDoelsoort : int {
    Ongeldig, // empty, or a file that does not exist: nothing to open
    Webadres, // http or https with a host
    Veilig,   // a regular file that is not executable and of no kind that starts programs; a folder
    Vragen,   // anything else: another scheme, a program, a launcher, a device
};
// The address or path as it will be opened ("\" read as "/"), and what kind of target it is.
eDoelsoort beoordeel(const QString &doel, QUrl *adres = nullptr);

} // namespace nsShell

// The default program opens the file, folder or address; true when it was handed over. Targets that
// could start a program are opened only after the user agreed.
bool openMetStandaardprogramma(const QString &doel);
// The same with parameters: a program is started with them (after the user agreed); a document
// opens in its default program, which takes no parameters on this desktop.
bool openMetParameters(const QString &bestand, const QString &parameters);
// False, doing nothing, unless Shift is held and the path is not empty; then it opens the path (the
// outcome is not looked at) and returns true.
bool openBijShift(const QString &pad);

// Web look-ups in the browser; each does nothing for an empty name or place. Every value is
// percent-encoded into the address, so no character of a name can change the address itself.
void toonPlaatsOpKaart(const QString &plaats);
void toonPlaatsOpKaartVanTekst(const char16_t *plaats);
void toonAchternaamVerspreiding(const QString &achternaam, const QString &voorvoegsel);
void toonAchternaamVerspreidingVanTekst(const char16_t *achternaam, const char16_t *voorvoegsel);
void toonVoornaamVerspreiding(const QString &voornaam);
void toonVoornaamVerspreidingVanTekst(const char16_t *voornaam);
void zoekPersoonInArchieven(const QString &achternaam, const QString &voorvoegsel);
// The outside surname service's search for the name; nothing for an empty surname.
void zoekAchternaamOpWeb(const QString &achternaam, const QString &voorvoegsel);

// The addresses the look-ups open.
QString kaartAdres(const QString &plaats);
QString achternaamAdres(const QString &achternaam, const QString &voorvoegsel);
QString voornaamAdres(const QString &voornaam);
QString archievenAdres(const QString &achternaam, const QString &voorvoegsel);
QString achternaamZoekAdres(const QString &achternaam, const QString &voorvoegsel);

// Expands "$MATERIAAL" and "$KWENDEL1".."$KWENDEL4" by the open tree's folders (removed instead
// with zonderMappen) after handling the conditional sections "[*…*]" by mode: 0 drops them with
// their text, 1 keeps their text, 2 leaves the text as it is; any other mode gives an empty text.
// Backslashes of stored paths come back as "/"; with alleenIngevoegdeMappen only those of the
// folders put in, so that the user's own text keeps its backslashes.
QString vervangPadMacros(const QString &opgeslagenPad, qint32 modus, bool zonderMappen,
                         bool alleenIngevoegdeMappen = false);

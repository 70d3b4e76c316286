// The embedded browser as the windows use it: a widget that shows a file or an address, lets a
// check decide on every navigation and prints the page. The browser itself (ClsWebweergave, over
// its engine) lives in a module of its own that the program loads at the first view (nsWebmodule):
// its libraries take a tenth of every start, for a preview that most sessions never open.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QMenu;
class QPrinter;

class IWebweergave : public QWidget {
    Q_OBJECT

public:
    // The commands whose state changes are reported, numbered as the preview knows them.
    enum eOpdracht : int { Vooruit = 1, Terug = 2 };
    // What is known of a navigation besides its address.
    struct Navigatie {
        bool hoofdframe = true; // the page itself, not a frame or an embedded object in it
        // A link or form of the page the user chose just before: the press and the release of his
        // click landed on a link to this very address (or the send button of the form that goes
        // there), or his Enter or Space did, on what his own Tab or press had chosen.
        bool doorGebruiker = false;
        // A link or form navigation soon after a click or key of the user's in the page, but not to
        // what that click or key was on (a script of the page may have moved it then): the view
        // refuses it, the check may only ask about it.
        bool naGebruikersactie = false;
    };
    // Asked before every navigation, the first load of a file included: the address and whether the
    // user made it (mouse or key) in the main frame; false cancels the navigation. A link that a
    // script clicks, or an address a script sets, counts as not made by the user. An address of a
    // scheme the browser does not show itself (mailto:, ssh:, any unknown one) is cancelled whatever
    // the check answers: opening it outside is the check's own task.
    using Controle = std::function<bool(const QUrl &adres, bool geklikt)>;
    using VolledigeControle = std::function<bool(const QUrl &adres, const Navigatie &navigatie)>;
    // The largest page the view shows and document() reads.
    static constexpr qint64 kMaxPagina = qint64(512) * 1024 * 1024;

    // A new view owned by `ouder`; a local page may load the files below `toegestaneMappen`.
    // Throws EKwendelFout (with the reason in Dutch) when the browser cannot be had.
    static IWebweergave *maak(QWidget *ouder, const QStringList &toegestaneMappen = {});
    // What makes the views: the program start installs the module's loader, tests that link the
    // browser install it directly.
    using Maker = IWebweergave *(*)(QWidget *ouder, const QStringList &toegestaneMappen);
    static void zetMaker(Maker maker);
    static bool heeftMaker();

    // Lets the pages from the web run script (never local ones).
    virtual void staScriptsToe() = 0;
    virtual void zetControle(Controle controle) = 0;
    virtual void zetVolledigeControle(VolledigeControle controle) = 0;
    // Navigates to the local file, or to the address (both through the check).
    virtual void laadBestand(const QString &pad) = 0;
    virtual void setUrl(const QUrl &adres) = 0;
    // A local page may show the files below this folder as well.
    virtual void staToe(const QString &map) = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void back() = 0;
    virtual void forward() = 0;

    // The document on show (the file's bytes, or the page's HTML as UTF-8); empty when none.
    virtual QByteArray document() = 0;
    // The page's HTML as the browser holds it now, waiting at most `wachttijd` ms.
    virtual QString html(int wachttijd = 5000) = 0;
    // Waits until the current load has ended (at most `wachttijd` ms); its success.
    virtual bool wachtOpLaden(int wachttijd = 60000) = 0;

    // The commands of the menu at a right click in the page, filled anew each time.
    virtual void zetMenu(std::function<void(QMenu &menu)> vul) = 0;
    // What the view shows over the page when its renderer has ended; empty: nothing.
    virtual void zetStopmelding(const QString &tekst) = 0;
    virtual bool isGestopt() const = 0;

    // Prints the page as a PDF that keeps its text; `klaar` comes once, on the main thread.
    virtual void drukAf(QPrinter *printer, std::function<void(bool gelukt)> klaar) = 0;
    virtual void wachtOpAfdrukken(int wachttijd = 30000) = 0;
    virtual void annuleerAfdrukken() = 0;
    // Prints get the page's title at the top and its number at the foot.
    virtual void zetKopEnVoet(bool aan) = 0;
    // Why the last print failed, in Dutch; empty after one that succeeded.
    virtual QString afdrukfout() const = 0;

signals:
    // Back (Terug) or Forward (Vooruit) became usable or unusable.
    void opdrachtstatus(int opdracht, bool aan);
    void titelGewijzigd(const QString &titel);
    void geladen(bool gelukt);
    // A navigation was refused: nothing of it opened.
    void geweigerd(const QUrl &adres);
    // The browser's renderer of this page ended; the view stays blank until the next load.
    void gestopt();

protected:
    explicit IWebweergave(QWidget *ouder) : QWidget(ouder) {}
};

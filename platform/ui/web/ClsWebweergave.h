// The embedded web browser: a view that shows a file, lets a check decide on every navigation,
// tells when Back and Forward can be used, gives the shown document and prints it.
#pragma once

#include "platform/ui/IWebweergave.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPrinter;
class ClsVerzoekfilter;

class ClsWebweergave : public QWebEngineView {
    Q_OBJECT

public:
    // The commands whose state changes are reported, numbered as the preview knows them.
    using enum IWebweergave::eOpdracht;
    // The navigation and its check, as the windows know them (IWebweergave).
    using Navigatie = IWebweergave::Navigatie;
    using Controle = IWebweergave::Controle;
    using VolledigeControle = IWebweergave::VolledigeControle;

    // Runs as root need Chromium's sandbox off (it refuses to start otherwise): the first view sets
    // QTWEBENGINE_DISABLE_SANDBOX then, unless the variable is set already. The pages share the
    // off-the-record default profile, so nothing is written below the user's home.
    //
    // Pages run no script (a report or info page from a package could otherwise send its text out
    // without a click), cannot open windows, use the clipboard or reach the web, and hand no address
    // of an unknown scheme to the desktop by themselves. A local page loads only files below the
    // folders given here; below the folder of each file loaded through laadBestand (or given to
    // staToe) it may show pictures, style, fonts and media but not show other files in a frame.
    // Pages from the web that the check let in keep the browser's own rules.
    //
    // A page does not move by itself: a navigation of the page as a whole goes ahead only when the
    // user made it (the link or form his click or Enter was on, or a step through the history that
    // Back, Forward or Reload of the view started) or the program did (a load through laadBestand
    // or setUrl, and a web server's redirect while that load from the web runs, up to the page's
    // document). A refresh or a script that moves the page is refused, whatever signals of its load
    // the browser sends or leaves out; the check sees only one that follows a click or key of the
    // user's (naGebruikersactie), and may ask about it. A local file is shown only when
    // isToonbaarBestand allows it, in a frame as well. A link that asks for a new window
    // (target="_blank") is judged as a link of this view and opens here or outside as the check says.
    //
    // A local file is judged through its own descriptor (a regular file on a file system whose sizes
    // are real, not larger than kMaxPagina). Enter or Space acts only on what the user's own Tab, or
    // a press on that element itself, focused since the page loaded (nsGebruikersinvoer): a page
    // may focus a link or a field of its own when it loads, through a label or an in-page link. No
    // element of a page keeps a key of its own (accesskey), and no other key counts as the user's.
    //
    // The view has no menu of the browser's own (see zetMenu). When the browser's renderer ends
    // (a page too large for its memory, a crash), the view says so over the page (zetStopmelding)
    // and sends gestopt.
    explicit ClsWebweergave(QWidget *ouder = nullptr, const QStringList &toegestaneMappen = {});
    // Lets go any browser thread left waiting on a pipe at a file this view was let open.
    ~ClsWebweergave() override;
    // Lets the pages from the web (http, https) run script, for a view that shows pages of a site
    // the user chose; local pages never do. No page gets peer connections (WebRTC) or WebTransport,
    // nor objects and embeds, and such pages may not read local files through script either.
    void staScriptsToe();

    void zetControle(Controle controle);
    void zetVolledigeControle(VolledigeControle controle) { m_controle = std::move(controle); }
    // Navigates to the local file (through the check like any other navigation).
    void laadBestand(const QString &pad);
    // A local page may show the files below this folder as well.
    void staToe(const QString &map);

    // file, data, blob, about, http and https: what the browser shows itself.
    static bool isBrowserschema(const QUrl &adres);
    // The largest page the view shows and document() reads.
    static constexpr qint64 kMaxPagina = IWebweergave::kMaxPagina;
    // Whether a local file may be shown as a page: a regular file (or a link to one) of at most
    // kMaxPagina bytes, judged without opening it, so that a pipe or a device never blocks.
    static bool isToonbaarBestand(const QString &pad);
    // For tests: runs after a local file was judged and before the browser opens it itself.
    static void zetNaBeoordeling(std::function<void(const QString &pad)> haak);

    // The history moves as the user asked (the buttons of a window call these): they hide the
    // browser's own, which the page could not tell from its own moves.
    void back();
    void forward();
    void reload();

    bool kanTerug() const;
    bool kanVooruit() const;

    // The document on show: the bytes of the file when the page is a local file, otherwise the
    // page's HTML as UTF-8. Empty when nothing is shown or the file cannot be read, or is no
    // longer a file that may be shown (it is opened without blocking and read up to the limit).
    QByteArray document();
    // The page's HTML as the browser holds it now; waits for it at most `wachttijd` ms.
    QString html(int wachttijd = 5000);
    // Waits until the current load has ended (at most `wachttijd` ms); its success. For callers
    // that must have the page before they go on: tests and the benchmark.
    bool wachtOpLaden(int wachttijd = 60000);
    // The link the mouse is over, as the browser last named it (empty over no link).
    QString linkOnderMuis() const { return m_linkOnderMuis; }

    // The commands of the menu at a right click in the page, filled anew each time; without them, or
    // with none, no menu shows.
    void zetMenu(std::function<void(QMenu &menu)> vul) { m_vulMenu = std::move(vul); }
    // What the view shows over the page when its renderer has ended; empty: nothing, the window
    // shows its own. A new load takes it away.
    void zetStopmelding(const QString &tekst) { m_stopmelding = tekst; }
    // The renderer of the page on show has ended: nothing of it can be shown or printed.
    bool isGestopt() const { return m_gestopt; }

    // Prints the page with the printer's page layout and pages as a PDF that keeps its text: into
    // the printer's PDF file, or handed to the printer. `klaar` comes once, on the main thread; the
    // printer is read at the call only.
    void drukAf(QPrinter *printer, std::function<void(bool gelukt)> klaar);
    // Waits until a running print has ended (at most `wachttijd` ms).
    void wachtOpAfdrukken(int wachttijd = 30000);
    // The print under way sends nothing: `klaar` comes with false and no reason. The browser still
    // makes its PDF, which is thrown away.
    void annuleerAfdrukken();
    // Prints get the page's title at the top of every page and its number at the foot (nsKopEnVoet),
    // the margins widened for them where they are narrower.
    void zetKopEnVoet(bool aan) { m_kopEnVoet = aan; }
    // Why the last print failed, in Dutch; empty after one that succeeded.
    QString afdrukfout() const { return m_afdrukfout; }

signals:
    // Back (Terug) or Forward (Vooruit) became usable or unusable.
    void opdrachtstatus(int opdracht, bool aan);
    // A print of drukAf has ended.
    void afgedrukt(bool gelukt);
    // A navigation was refused, by the view's own rules or by the check: nothing of it opened.
    void geweigerd(const QUrl &adres);
    // The browser's renderer of this page ended; the view stays blank until the next load.
    void gestopt(QWebEnginePage::RenderProcessTerminationStatus status);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *object, QEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    bool controleer(const QUrl &adres, QWebEnginePage::NavigationType soort, bool hoofdframe);
    bool magOpenen(const QUrl &adres, QWebEnginePage::NavigationType soort, const Navigatie &navigatie);
    // A page a link asked a new window for: its address is judged as a link of this view.
    void openUitNieuwVenster(const QUrl &adres, QWebEnginePage::NavigationType soort);
    // Whether the user clicked or pressed a key in the page just before; taken only once.
    bool neemGebruikersactie();
    // Whether the navigation goes where the user's last click or Enter was on; taken only once.
    bool isActiedoel(const QUrl &adres, QWebEnginePage::NavigationType soort);
    // Whether the user chose Back, Forward or Reload just before; taken only once.
    bool neemGeschiedenisactie();
    // A message of the view's own page script (nsGebruikersinvoer); false for any other.
    bool ontvangMelding(const QString &tekst);
    void rendererGestopt(QWebEnginePage::RenderProcessTerminationStatus status);
    void verbergStopmelding();

    VolledigeControle m_controle;
    ClsVerzoekfilter *m_filter = nullptr;
    QElapsedTimer m_gebruikersactie;  // since the last click or key in the page; invalid once taken
    QElapsedTimer m_geschiedenisactie; // since the user's last Back, Forward or Reload; the same
    bool m_scriptsVoorWeb = false;
    bool m_webladingLoopt = false; // a page from the web is loading that the user or the program asked for
    QUrl m_webladingAdres;         // the address that load has reached
    bool m_focusDoorGebruiker = false; // the user clicked or tabbed in the page since it loaded
    QString m_linkOnderMuis;           // the link the mouse is over, as the browser says
    QString m_sleutel;                 // begins the messages of the view's own page script
    QString m_actiedoel;               // what the user's last click or Enter opens, as the page script says
    std::function<void(QMenu &)> m_vulMenu;
    QString m_stopmelding = QStringLiteral("De pagina kan hier niet meer worden getoond: de weergave ervan is "
                                           "onverwacht gestopt.");
    QLabel *m_melding = nullptr; // over the page once the renderer ended
    bool m_gestopt = false;
    bool m_laadt = false;
    bool m_geladen = false;
    std::function<void(bool)> m_naAfdrukken;
    std::shared_ptr<std::atomic<bool>> m_afdrukGeannuleerd; // the print under way's, shared with its sending thread
    bool m_kopEnVoet = false;
    QString m_afdrukfout;
    friend class ClsWebpagina;
    friend class ClsVensterVanger;
};

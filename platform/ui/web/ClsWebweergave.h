// The embedded web browser: a view that shows a file, lets a check decide on every navigation,
// tells when Back and Forward can be used, gives the shown document and prints it.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEngineView>
#include <functional>

class QPrinter;

class ClsWebweergave : public QWebEngineView {
    Q_OBJECT

public:
    // The commands whose state changes are reported, numbered as the preview knows them.
    enum eOpdracht : int { Vooruit = 1, Terug = 2 };
    // Asked before every navigation, the first load of a file included: the address and whether the
    // user clicked a link in the main frame; false cancels the navigation.
    using Controle = std::function<bool(const QUrl &adres, bool geklikt)>;

    // Runs as root need Chromium's sandbox off (it refuses to start otherwise): the first view sets
    // QTWEBENGINE_DISABLE_SANDBOX then, unless the variable is set already. The pages share the
    // off-the-record default profile, so nothing is written below the user's home.
    explicit ClsWebweergave(QWidget *ouder = nullptr);

    void zetControle(Controle controle) { m_controle = std::move(controle); }
    // Navigates to the local file (through the check like any other navigation).
    void laadBestand(const QString &pad);

    bool kanTerug() const;
    bool kanVooruit() const;

    // The document on show: the bytes of the file when the page is a local file, otherwise the
    // page's HTML as UTF-8. Empty when nothing is shown or the file cannot be read.
    QByteArray document();
    // The page's HTML as the browser holds it now; waits for it at most `wachttijd` ms.
    QString html(int wachttijd = 5000);
    // Waits until the current load has ended (at most `wachttijd` ms); its success. For callers
    // that must have the page before they go on: tests and the benchmark.
    bool wachtOpLaden(int wachttijd = 10000);

    // Prints the page on the printer, which must stay alive until `klaar` has been called.
    void drukAf(QPrinter *printer, std::function<void(bool gelukt)> klaar);
    // Waits until a running print has ended (at most `wachttijd` ms): the browser paints on the
    // printer from a thread of its own, so its owner must not free the printer before.
    void wachtOpAfdrukken(int wachttijd = 30000);

signals:
    // Back (Terug) or Forward (Vooruit) became usable or unusable.
    void opdrachtstatus(int opdracht, bool aan);

private:
    bool controleer(const QUrl &adres, bool geklikt);

    Controle m_controle;
    bool m_laadt = false;
    bool m_geladen = false;
    std::function<void(bool)> m_naAfdrukken;
    friend class ClsWebpagina;
};

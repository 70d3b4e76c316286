// Context help: the help page of the control with the focus, in a help window that keeps its place.
#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>

class QWidget;

// The help is a folder of HTML pages, "help/" in the program folder: "<context>.html" for each help
// context that has a page, "index.html" as the default topic. One program-wide help object holds
// the help window while it is open; closing the help discards the object.
class ClsKwendelHelp {
public:
    // The program-wide help object, made on first use.
    static ClsKwendelHelp &help();
    static bool bestaat();
    // Remembers the window's place, closes it and discards the help object.
    static void sluitHelp();

    // A control's help context (0 = none), kept in the widget's property "HelpContext".
    static void zetHelpContext(QWidget *control, qint32 context);
    static qint32 helpContext(const QWidget *control);
    // The folder of the help pages, ending with "/".
    static QString helpmap();

    // The help of the first control, from this one up through its parents, that has a context;
    // the default topic when there is none (or no control).
    void toonHelpVoor(QWidget *control);
    // The page of the context, else the default topic; when neither exists the error box says which
    // file is missing and no window is kept.
    void toonHelp(qint32 context);
    // Remembers the window's rectangle when it is visible with its top on the screen, closes it and
    // discards the help object (this one).
    void bewaarPositieEnSluit();

    // The help window, or null while none is open.
    QTextBrowser *venster() const { return m_venster; }

private:
    ClsKwendelHelp() = default;
    void toon(const QString &pagina);

    QPointer<QTextBrowser> m_venster;
};

// The base of every window of the program: the font-size preference, scaling from the design
// size, the read-only mode of its edit controls, translation while shown, registration of tool
// windows in the window list, and F9 for the window list.
#pragma once

#include "foundation/eVenstersoort.h"
#include "platform/ui/TForm.h"

#include <functional>

class ClsVensterbasis : public TForm {
    Q_OBJECT

public:
    explicit ClsVensterbasis(QWidget *eigenaar = nullptr);

    // The hover state of the windows that show person summaries under the mouse; zero at start.
    quint8 muisShift = 0;
    quint8 muisCtrl = 0;
    qint32 muisX = 0;
    qint32 muisY = 0;
    // The font size the window's positions and sizes are scaled from: 10 while the window is
    // built, the font-size preference afterwards.
    qint32 ontwerpLettergrootte = 10;

    // With one screen, moves a window that lies wholly off the screen fully onto it.
    virtual void maakZichtbaar();
    virtual void schaalBesturingselementen();
    // Scales the client size by FontSize / ontwerpLettergrootte, unless the border is sizeable.
    virtual void schaalVenster();
    // Edit controls (QLineEdit, QPlainTextEdit, QTextEdit) read-only, and labels, check boxes and
    // radio buttons disabled, exactly while the program's read-only mode is on.
    virtual void zetAlleenLezen(QWidget *component);
    // Windows restore their default size and layout here.
    virtual void zetStandaardformaat() {}
    // Refreshes the status bars of the open person-list and group windows.
    virtual void vernieuwLijstvensters();
    // The person-list and group windows draw their status bars again.
    virtual void vernieuwStatusbalk() {}
    // The text-table maintenance window makes its chosen table current again and refreshes.
    virtual void kiesTekstbestand(qint32 keuze) { (void)keuze; }
    // The title text a window keeps itself (the maintenance window's table name, the search
    // results' own title); the window list puts the instance suffix behind it. Empty: the window
    // keeps its title.
    virtual QString eigenTitel() const { return {}; }
    // --- Windows that follow the main window's current person.
    // Shows the new current person (the persons list selects and scrolls to it when zoekInLijst);
    // false when the window does not take part, and its registered refresh runs instead.
    virtual bool volgHuidigePersoon(bool zoekInLijst) {
        (void)zoekInLijst;
        return false;
    }

    // The kind under which the window registers in the window list while shown (Geen: not listed).
    eVenstersoort venstersoort() const { return m_soort; }
    // Whether the window translates its texts when shown, and turns them back when hidden.
    bool vertaaltBijTonen() const { return m_vertaalBijTonen; }

    // F1 in a window: the context help for the focused control (or the window). Filled by the help.
    static inline std::function<void(QWidget *)> toonHelp;

protected:
    // Scaling, styling and read-only mode after the derived window built its controls. Call it at
    // the end of the constructor when the layout is needed at once; otherwise the first showing
    // runs it. Runs once.
    void opbouwGereed();
    void zetVenstersoort(eVenstersoort soort) { m_soort = soort; }
    void zetVertaling(bool bijTonen, bool terugBijVerbergen) {
        m_vertaalBijTonen = bijTonen;
        m_terugBijVerbergen = terugBijVerbergen;
    }
    // Translates the window's texts now, or turns them back into Dutch.
    void vertaalVenster();
    void vertaalVensterTerug();

    void showEvent(QShowEvent *gebeurtenis) override;
    void hideEvent(QHideEvent *gebeurtenis) override;
    void changeEvent(QEvent *gebeurtenis) override;
    void keyPressEvent(QKeyEvent *gebeurtenis) override;

    // Centres the window's frame on the given window's frame (the main window's, or the screen's
    // middle without one), above the window that is active, and on the screen.
    void plaatsInHetMidden(const QWidget *op = nullptr);

private:

    bool m_opgebouwd = false;
    bool m_eersteKeer = true;
    eVenstersoort m_soort = eVenstersoort::Geen;
    bool m_vertaalBijTonen = true;
    bool m_terugBijVerbergen = true;
};

// The person-list window: the person list of the open tree in a tool window of its own.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

struct ClsPersoon;
class TCmpPersonenlijst;

// Kind 2 in the window list and in the main window's open windows; closing only hides it. Its
// position, client size and the list's column widths live in the PersonsList settings. While it is
// the active window the open tree's personenlijstvensterActief is 1.
class TFrmPersonenlijst : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmPersonenlijst(QWidget *eigenaar = nullptr);
    ~TFrmPersonenlijst() override;

    // "Personenlijst...": the registered window, or a new one owned by the main window and
    // registered; its list refilled with the person selected; shown. Answers the window.
    static TFrmPersonenlijst *toonPersonenlijst(QWidget *hoofdvenster, const ClsPersoon &huidig);
    // The main window's rebuild and a stored field refill the list through here.
    void vernieuw(const ClsPersoon &persoon, bool zoekPersoon);
    // The main window's build: nothing, as the main window's refill of its person lists follows
    // every build.
    bool volgHuidigePersoon(bool zoekInLijst) override;

    void zetStandaardformaat() override;
    // Only the groups window's status bar: this window is itself the person list.
    void vernieuwLijstvensters() override;
    void vernieuwStatusbalk() override;

    TCmpPersonenlijst *lijst = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void FormHide() override;

private:
    void bewaarPositie();
    // Hiding and destruction: the list's widths and the geometry kept, out of the window list.
    void sluitStap();
    void zetVlag(quint8 waarde);
};

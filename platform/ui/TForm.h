// A top-level window with the habits of the program's forms: show, hide, close, activate and key
// events as overridable handlers, modal showing with a modal result, a default and a cancel button.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QAbstractButton;
class QEventLoop;

// What closing a window does, chosen by its FormClose handler.
enum class eSluitActie : int {
    Geen = 0,         // the window stays as it is
    Verberg = 1,      // the window is hidden (the default)
    Vrijgeven = 2,    // the window is hidden and deleted
    Minimaliseer = 3, // the window is minimised
};

// The border of a window.
enum class eRandstijl : int {
    Aanpasbaar = 0, // sizeable
    Enkel = 1,      // fixed size, with the usual title bar icons
    Dialoog = 2,    // fixed size dialog
    Geen = 3,       // no border, no title bar
};

// Modal results of buttons and of ShowModal.
namespace nsModaal {
constexpr int Geen = 0;
constexpr int OK = 1;
constexpr int Annuleer = 2;
constexpr int Volgende = 4;
constexpr int Ja = 6;
constexpr int Nee = 7;
} // namespace nsModaal

class TForm : public QWidget {
    Q_OBJECT

public:
    // Without an owner the window belongs to the program; with one it is deleted with its owner
    // and stays above it.
    explicit TForm(QWidget *eigenaar = nullptr);
    ~TForm() override;

    // Shows the window modally until a modal result is set (a button with a modal result, the
    // close button gives 2) and returns that result. The window is hidden again on return.
    int ShowModal();
    bool isModaal() const { return m_lus != nullptr; }
    int ModalResult() const { return m_modaalResultaat; }
    // A non-zero result ends a modal showing once the current event has been handled, so a click
    // handler may still reset it to 0 to keep the window open, also after a box of its own.
    void setModalResult(int resultaat);
    // Clicking the button sets its modal result on this window (before the button's own handlers).
    void koppelModaalResultaat(QAbstractButton *knop, int resultaat);
    // Enter clicks the default button (or the focused push button), Escape the cancel button.
    void setStandaardKnop(QPushButton *knop);
    void setAnnuleerKnop(QPushButton *knop);
    QPushButton *standaardKnop() const { return m_standaardKnop; }
    QPushButton *annuleerKnop() const { return m_annuleerKnop; }

    // Set before the window is first shown.
    void setRandstijl(eRandstijl stijl);
    eRandstijl randstijl() const { return m_randstijl; }
    void setAltijdBovenaan(bool aan);
    bool altijdBovenaan() const;

    // The client area: the window's inner size.
    void setClientGrootte(int breedte, int hoogte) { resize(breedte, hoogte); }

protected:
    virtual void FormShow() {}
    virtual void FormHide() {}
    virtual void FormClose(eSluitActie &actie) { (void)actie; }
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    virtual void FormResize() {}
    // Keys that no control of the window took (F1, F9 ...); accept the ones handled.
    virtual void FormKeyDown(QKeyEvent *gebeurtenis) { (void)gebeurtenis; }

    void showEvent(QShowEvent *gebeurtenis) override;
    void hideEvent(QHideEvent *gebeurtenis) override;
    void closeEvent(QCloseEvent *gebeurtenis) override;
    void changeEvent(QEvent *gebeurtenis) override;
    void resizeEvent(QResizeEvent *gebeurtenis) override;
    void keyPressEvent(QKeyEvent *gebeurtenis) override;

private:
    void controleerModaal();
    void planControle(int ms);
    void sluitModaal();
    void pasVlaggenToe();

    int m_modaalResultaat = nsModaal::Geen;
    QEventLoop *m_lus = nullptr;
    // The loop level at which the modal loop runs.
    int m_lusNiveau = 0;
    bool m_controleGepland = false;
    bool m_vrijgevenNaModaal = false;
    eRandstijl m_randstijl = eRandstijl::Aanpasbaar;
    bool m_bovenaan = false;
    QPointer<QPushButton> m_standaardKnop;
    QPointer<QPushButton> m_annuleerKnop;
};

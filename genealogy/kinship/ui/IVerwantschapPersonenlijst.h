// The person lists of the relationship window, as the window sees them: the person-list frames of
// the lists' own layer, made through a factory that layer registers.
#pragma once

#include <QPoint>
#include <QtGlobal>
#include <functional>

class QWidget;

// One person list in the window. The list belongs to its widget: it is freed with it.
class IVerwantschapPersonenlijst {
public:
    virtual ~IVerwantschapPersonenlijst() = default;
    // The frame, a child of the parent given to the factory; the window puts it in its panel.
    virtual QWidget *widget() = 0;
    // The record id of the selected person; 0 with no selected row, or a row past the tree's
    // persons.
    virtual quint32 gekozenPersoon() const = 0;
    // Selects that person and shows the row (the opener's choice of proband and relative).
    virtual void kiesPersoon(quint32 persoon) = 0;
    // Hides the frame's tool bar and status bar.
    virtual void verbergBalken() = 0;
    // Whether the screen point lies over the frame's grid; the window then leaves the summary under
    // the mouse to the frame's own idle routine.
    virtual bool isOverRaster(const QPoint &scherm) const = 0;
    virtual void idleRoutine() = 0;
    // Called after every change of the selection by the user or by kiesPersoon; the window sets it.
    std::function<void()> selectieGewijzigd;

    // Makes a list as a child of `ouder`. The lists' layer registers it at the program start;
    // without it the relationship window cannot be made.
    using Fabriek = std::function<IVerwantschapPersonenlijst *(QWidget *ouder)>;
    static void registreer(Fabriek fabriek) { fabriekRef() = std::move(fabriek); }
    static const Fabriek &fabriek() { return fabriekRef(); }

private:
    static Fabriek &fabriekRef() {
        static Fabriek f;
        return f;
    }
};

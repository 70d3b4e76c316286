// The conversion window as the version-7 conversion sees it: two labels and two bars.
#pragma once

#include <QString>
#include <QtGlobal>

// The window layer's dialog implements it; without one the conversion shows nothing. Texts arrive
// translated. Main thread only.
class IConversieVenster {
public:
    enum class eBalk { Bestand, Totaal }; // progress within one member file; overall progress

    virtual ~IConversieVenster() = default;
    virtual void toon() = 0;
    // The label over the file bar ("Bestand: materiaal").
    virtual void zetBestandlabel(const QString &tekst) = 0;
    // The label under the frame: the step in progress.
    virtual void zetStaplabel(const QString &tekst) = 0;
    // A position above the maximum leaves the bar full.
    virtual void zetBalk(eBalk balk, qint32 positie, qint32 maximum) = 0;
    virtual void sluit() = 0;
};

// One bookmark of the open tree: a person shown as a tab of the main window.
#pragma once

#include <QString>

struct ClsBladwijzer {
    qint32 persoonId = 0;         // record id of the person, also the tag of its tab
    QString tekst;                // caption of the tab
    qint32 kleur = 0;             // caption colour (0x00BBGGRR; system colours are negative)
    bool nietVerwijderen = false; // passed by "Alle bladwijzers verwijderen"
    bool isNaamregel = true;      // the caption follows the person's one-line description

    friend bool operator==(const ClsBladwijzer &, const ClsBladwijzer &) = default;
};

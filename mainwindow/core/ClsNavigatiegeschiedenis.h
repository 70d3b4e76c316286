// The main window's back and forward histories of person record numbers, newest at the back.
#pragma once

#include <QtGlobal>
#include <deque>
#include <utility>
#include <vector>

class ClsNavigatiegeschiedenis {
public:
    // A move from the current person to another: with the history flag 1, a current person that is
    // not 0 and differs from the new one goes to the back history and the forward one empties.
    // Otherwise nothing changes.
    void onthoudVertrek(quint32 huidige, quint32 nieuwe, qint32 geschiedenisVlag);
    // A person that was deleted leaves both histories.
    void verwijder(quint32 persoon);
    // Persons that a repair gave another id (old, new) stand in both histories under the new id.
    void volg(const std::vector<std::pair<quint32, quint32>> &verplaatsingen);
    void leeg();

    std::deque<quint32> terugGeschiedenis;
    std::deque<quint32> vooruitGeschiedenis;
};

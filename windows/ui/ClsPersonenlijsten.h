// The register of the open person lists, which share one column layout.
#pragma once

#include <set>

class TCmpPersonenlijst;

class ClsPersonenlijsten {
public:
    static void voegToe(TCmpPersonenlijst *lijst);
    static void verwijder(TCmpPersonenlijst *lijst);
    static const std::set<TCmpPersonenlijst *> &alle();
    // Every list but `behalve` takes the layout of the settings tables: widths, edits, colours.
    static void pasKolommenAan(TCmpPersonenlijst *behalve);
};

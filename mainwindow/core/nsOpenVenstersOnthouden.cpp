// Remembering the open tool windows.
#include "mainwindow/core/nsOpenVenstersOnthouden.h"

#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsVensterindeling.h"

#include <QObject>
#include <QVariant>

const QList<qint32> &nsOpenVenstersOnthouden::soorten() {
    using S = eVenstersoort;
    // A kind added here also needs its case in zichtbaarVlag, because onthoud writes through the
    // returned pointer without testing it for null.
    static const QList<qint32> lijst = {qint32(S::Personenlijst), qint32(S::Kalender), qint32(S::Rapporten),
                                        qint32(S::Groep),         qint32(S::Materiaal), qint32(S::Aantekening),
                                        qint32(S::Onderhoud),     qint32(S::Verwantschap)};
    return lijst;
}

// The pointer leads to the setting itself, so writing through it changes what the settings hold. A
// number that matches no listed kind ends in the default case.
bool *nsOpenVenstersOnthouden::zichtbaarVlag(qint32 soort) {
    namespace ps = nsProgrammaSettings;
    switch (eVenstersoort(soort)) {
    case eVenstersoort::Personenlijst: return &ps::PersonsList::Visible;
    case eVenstersoort::Kalender: return &ps::Calendar::Visible;
    case eVenstersoort::Rapporten: return &ps::ReportScreen::Visible;
    case eVenstersoort::Groep: return &ps::Group::Visible;
    case eVenstersoort::Materiaal: return &ps::MaterialList::Visible;
    case eVenstersoort::Aantekening: return &ps::Note::Visible;
    case eVenstersoort::Onderhoud: return &ps::Maintenance::Visible;
    case eVenstersoort::Verwantschap: return &ps::Relationship::Visible;
    default: return nullptr;
    }
}

// Has to run while the tool windows are still open: a window that has already been closed would be
// remembered as not visible.
void nsOpenVenstersOnthouden::onthoud() {
    for (qint32 soort : soorten()) {
        // The list gives a plain QObject, so visibility is read as a property by its name and this
        // code needs no widget class. A kind without an open window becomes false, which also
        // clears a true left from an earlier close.
        const QObject *venster = nsKwendel::openVensters.zoek(soort);
        *zichtbaarVlag(soort) = venster && venster->property("visible").toBool();
    }
}

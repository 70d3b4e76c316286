// One entry of the tree's match request queue: a person waiting to be sent to the matching service.
#pragma once

#include "database/eMatch.h"

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"

#include <QByteArray>
#include <QString>

// A plain value: a copy copies the three texts.
struct ClsMatchAanvraag {
    qint32 persoonId = 0;
    bool gestart = false; // set when the entry is handed to the matching thread
    eMatchRelatie relatie = eMatchRelatie::Zelf;
    qint32 verzamelingNummer = 0; // equal for the entries one queueing of a family made
    ClsDatum verwachteDatum;
    ClsTijd verwachteTijd;
    eMatchAanleiding aanleiding = eMatchAanleiding::Geen;
    QString omschrijving;    // one line describing the person
    QByteArray aanvraagJson; // the complete request, UTF-8
    QString aanvraagSleutel; // 32 lower-case hexadecimal digits
};

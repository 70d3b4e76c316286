// The one-line Dutch descriptions of a group's conditions, for the group dialogs, hints and overviews.
#pragma once

#include "storage/ClsConditieRecord.h"

#include <QString>

// Subject, ": ", the field in lower case and a blank, the operator text, the value (a quoted text
// with a blank after it, else the number as the field shows it), then the options in brackets
// ("[hlg, hw, gc]"). Nothing is trimmed.
QString omschrijving(const ClsConditieRegel &regel);
// The scope's name (with " graad " and the degree for "verwanten") and, when a main inclusion is
// set, " inclusief " and the inclusions.
QString omschrijving(const ClsConditiePersoon &bereik);
// The inclusions as a list: "ouders, broers en zusters (plus partners en ouders van partners), ...".
QString omschrijvingInclusief(const ClsConditiePersoon &bereik);
// The rule's description for kind 1, the scope's for kind 2, "Onbekend" for any other kind.
QString omschrijving(const ClsConditieRecord &conditie);

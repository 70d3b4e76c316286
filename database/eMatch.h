// The codes of a match request: why it is needed and how the queued person relates to the changed one.
#pragma once

#include <QtGlobal>

enum class eMatchAanleiding : qint32 {
    Geen = 0,
    Controle = 1,
    NieuweGegevens = 2,
    GewijzigdeGegevens = 3,
    VerlopenGegevens = 4,
    GewijzigdeInstellingen = 5,
    Geforceerd = 6,
};

// 1 to 3 equal the link roles partner, parent and child.
enum class eMatchRelatie : qint32 {
    Zelf = 0,
    Partner = 1,
    Ouder = 2,
    Kind = 3,
    BroerZus = 6,
};

// The matching state and the matching thread's result code: one set of numbers for both.
#pragma once

#include <QtGlobal>

// Queueing and sending stop only at Offline and Uitgeschakeld; every other value lets both go on.
// The program-wide state itself is nsOnlineStatus::matchtoestand.
enum class eMatchingStatus : qint32 {
    Online = 0,
    Wachten = 1, // the service asked to wait
    Offline = 2,
    Uitgeschakeld = 3,
    OngeldigeToken = 4,
    OngeldigeAanvraag = 5,
    AndereFout = 6,
};

// Sharing between opens of one file, enforced with advisory locks that every open of the program takes.
#pragma once

#include "platform/IBestandssysteem.h"

namespace nsDeelvergrendeling {
// Registers an open file descriptor (which must be readable) with its access and sharing; false with
// errno EBUSY when an earlier open refuses it or it would refuse an earlier open. On a file system
// without locks nothing is enforced and the result is true.
bool registreer(int fd, eToegang toegang, eDelen delen);
// Takes the descriptor's in-use lock; false (EBUSY) when another open holds it.
bool vergrendel(int fd);
// Whether any other open of the program holds the file the descriptor names.
bool isGeopendDoorAnder(int fd);
// The same for a path; false when the file cannot be opened to look.
bool isGeopend(const QString &pad);
// Whether another open of the program has the file open or locked, found without taking any lock,
// so that a holder that reopens or releases meanwhile is never refused for it. True when the file
// exists but cannot be opened to look.
bool isInGebruik(const QString &pad);
}  // namespace nsDeelvergrendeling

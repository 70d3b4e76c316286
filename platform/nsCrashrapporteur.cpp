// The crash reporter stand-in.
#include "platform/nsCrashrapporteur.h"

#include <QThread>

bool nsCrashrapporteur::isIngeschakeld() {
#ifdef KWENDEL_CRASHRAPPORTEUR
    return true;
#else
    return false;
#endif
}

void nsCrashrapporteur::benoemThread(const QString &naam) {
    // The name sits on the QThread object, so a second call from the same thread replaces the
    // first name.
    QThread::currentThread()->setObjectName(naam);
}

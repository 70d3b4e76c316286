// The online matching as the status bar shows it.
#include "genealogy/nsOnlineStatus.h"

namespace nsOnlineStatus {

bool heeftAanvragen(ClsDatabase &db) { return wachtrijGevuld && wachtrijGevuld(db); }

qint32 paneelAfbeelding(bool gevuld, qint32 toestand) {
    if (gevuld)
        return 10;
    return toestand == 0 ? 12 : -1;
}

} // namespace nsOnlineStatus

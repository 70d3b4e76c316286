// What one exchange with the matching service brought: the reply record the matching thread fills
// and the termination handler takes over.
#pragma once

#include "online/ClsMyHeritageAccessToken.h"

#include "storage/ClsMyHeritageMatchRecord.h"
#include "storage/ClsMyHeritageValueAddRecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct ClsMyHeritageMatchCompleteRecord {
    ClsMyHeritageAccessToken accessToken; // token reply: the token and its expiry
    ClsMyHeritageMatchRecord match;
    std::vector<ClsMyHeritageValueAddRecord> valueAdds;
    QString individueelId; // "individual_id" when the reply gives it as text: the tree and the person
    QByteArray link;       // the person's matches page at the service
    qint32 error = 0;      // the reply's error code, or the HTTP status 500
    QString errorDescription;
    qint32 retryAfter = 0; // seconds
};

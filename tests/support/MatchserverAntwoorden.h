// The replies of the token server and the matching service, for the scripted local server.
#pragma once

#include <QByteArray>

namespace nsTestMatchserver {

// The token server's envelope around a JSON text (type 4 a match reply, 5 a token reply).
inline QByteArray envelop(int berichtsoort, const QByteArray &json) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Message><MessageType>" + QByteArray::number(berichtsoort) +
           "</MessageType>\n\r<JSON>" + json + "</JSON></Message>";
}

inline QByteArray tokenJson(const QByteArray &token, int levensduur) {
    return "{\"bearer_token\":\"" + token + "\",\"life_time\":" + QByteArray::number(levensduur) + "}";
}

// An error reply; retryAfter < 0 leaves "retry_after" out.
inline QByteArray foutJson(int code, const QByteArray &omschrijving, int retryAfter = -1) {
    QByteArray t = "{\"error\":" + QByteArray::number(code) + ",\"error_description\":\"" + omschrijving + "\"";
    if (retryAfter >= 0)
        t += ",\"retry_after\":" + QByteArray::number(retryAfter);
    return t + "}";
}

// A match reply of the service for the individual id, with two factors of record matches and a
// count of `aantal` (a text, so that a test can put anything there).
inline QByteArray matchJson(const QByteArray &individueelId, const QByteArray &aantal = "3") {
    return "{\"link\":\"https:\\/\\/www.myheritage.example\\/matches\\/RQ-77\",\"request_id\":\"RQ-77\","
           "\"match_confidence\":40,\"count\":" + aantal + ","
           "\"record_matches\":{\"pending\":2,\"confirmed\":1,\"rejected\":0},"
           "\"smart_matches\":{\"pending\":0,\"confirmed\":0,\"rejected\":4},"
           "\"all\":{\"pending\":2,\"confirmed\":1,\"rejected\":4},"
           "\"aggregate_value_add\":{"
           "\"record_matches\":{\"score\":7,\"factors\":[{\"name\":\"FATHER\",\"modifier\":\"adds\"},"
           "{\"name\":\"hobby\",\"modifier\":\"extends\"}]},"
           "\"smart_matches\":{\"score\":300,\"factors\":[{\"name\":\"birthdate\"}]},"
           "\"all\":{\"score\":9,\"factors\":[]}},"
           "\"external_matches\":{\"individual_id\":\"" + individueelId + "\"}}";
}

} // namespace nsTestMatchserver

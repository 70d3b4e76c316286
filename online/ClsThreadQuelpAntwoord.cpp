// Reading the replies of the token server and the matching service into a reply record.
#include "online/ClsThreadQuelp.h"

#include "platform/EKwendelFout.h"
#include "platform/nsAnsi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace {
// The service's factor names by field kind (1 to 17).
constexpr const char *factorNamen[] = {
    "father",     "mother",         "birthdate",       "birthplace", "deathdate", "deathplace",
    "burialplace", "story",         "personalphoto",   "additionalphoto", "middlename", "occupation",
    "residence",  "education",      "sibling",         "spouse",     "child",
};
// valueAddSoortVanNaam turns a position in this table into a field kind by adding one, so
// "birthdate" at index 2 is kind 3. A name put in the middle would shift the kinds after it
// without any error; the assertion guards the length, not the order.
static_assert(std::size(factorNamen) == ClsMyHeritageValueAddRecord::hoogsteVeldsoort);

// Since this does not return, the readers below go on after a failed check without an else branch,
// and no half-read record reaches the caller.
[[noreturn]] void weiger(const QString &reden) {
    throw EKwendelFout(QStringLiteral("Het antwoord van de server is onbruikbaar: %1").arg(reden));
}

QJsonObject leesObject(const QByteArray &json) {
    // The values in use are plain ASCII; a reply in the ANSI code page is read as such.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString alsUtf8 = utf8.decode(json);
    // The error flag is meaningful after decode has run, so the decoding comes first. The JSON
    // parser takes UTF-8, which is why ANSI bytes are converted and encoded again: a lone byte E9
    // before a closing quote is broken UTF-8 and is read as "é".
    const QByteArray tekst = utf8.hasError() ? nsAnsi::vanAnsi(json).toUtf8() : json;
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(tekst, &fout);
    // Empty input counts as a parse error, and valid JSON with an array or a bare value at the top
    // is refused as well, since the readers look up keys.
    if (fout.error != QJsonParseError::NoError || !document.isObject())
        weiger(QStringLiteral("geen geldige JSON"));
    return document.object();
}

// A missing key gives 0; anything but a whole number from 0 up is refused. A whole number may be
// written with a fraction of zeros or an exponent ("80.0", "8e1"): the value counts, not its form.
qint32 getal(const QJsonObject &object, const char *sleutel) {
    const QJsonValue waarde = object.value(QLatin1String(sleutel));
    // An explicit null is not undefined, so it falls through to the refusal below instead of
    // counting as 0.
    if (waarde.isUndefined())
        return 0;
    const double d = waarde.toDouble(-1);
    // The range is tested before the cast, because converting a double that does not fit an
    // integer is undefined behaviour. 2147483647 passes; 2147483648, 1.5, -1 and the text "80" are
    // refused.
    if (!waarde.isDouble() || d < 0 || d != std::floor(d) || d > std::numeric_limits<qint32>::max())
        weiger(QStringLiteral("\"%1\" is geen geldig getal").arg(QLatin1String(sleutel)));
    return qint32(d);
}

// A missing key and a value that is no string both give an empty text; a number is not converted
// to its digits.
QString tekst(const QJsonObject &object, const char *sleutel) {
    return object.value(QLatin1String(sleutel)).toString();
}

void leesTellers(const QJsonObject &sectie, ClsMatchTellers &tellers) {
    tellers.inAfwachting = getal(sectie, "pending");
    tellers.bevestigd = getal(sectie, "confirmed");
    tellers.afgewezen = getal(sectie, "rejected");
}

// Sets the score of one section and appends its factors. The three sections share the one
// valueAdds list, and matchsoort is what tells their records apart afterwards.
void leesValueAdds(const QJsonObject &aggregaat, const char *sectienaam, qint32 soort, ClsMatchTellers &tellers,
                   std::vector<ClsMyHeritageValueAddRecord> &valueAdds) {
    // A section that is absent leaves the score at the value the record started with; one that is
    // present without "score" sets it to 0.
    if (!aggregaat.contains(QLatin1String(sectienaam)))
        return;
    const QJsonObject sectie = aggregaat.value(QLatin1String(sectienaam)).toObject();
    tellers.score = getal(sectie, "score");
    for (const QJsonValue &factor : sectie.value(QLatin1String("factors")).toArray()) {
        // A factor that is not an object is skipped, so one odd element does not cost the rest of
        // the reply.
        if (!factor.isObject())
            continue;
        const QJsonObject f = factor.toObject();
        ClsMyHeritageValueAddRecord record;
        record.matchsoort = soort;
        if (f.contains(QLatin1String("name")))
            record.veldsoort = ClsThreadQuelp::valueAddSoortVanNaam(tekst(f, "name"));
        // Without a modifier the record keeps its initial value. With one, "adds" gives 0 and any
        // other content gives 1.
        if (f.contains(QLatin1String("modifier")))
            record.nieuwOfAanvulling = tekst(f, "modifier") == QLatin1String("adds") ? 0 : 1;
        valueAdds.push_back(record);
    }
}

// The person's id as it was sent: the digits after the last "-".
void leesExternalMatches(const QJsonObject &antwoord, ClsMyHeritageMatchRecord &match, QString &individueelId) {
    // The block may be an object or an array of them, of which the first element counts. An empty
    // array gives an undefined value, hence an empty object, and the function returns with the
    // person's id untouched.
    QJsonValue blok = antwoord.value(QLatin1String("external_matches"));
    if (blok.isArray())
        blok = blok.toArray().first();
    const QJsonObject object = blok.toObject();
    if (!object.contains(QLatin1String("individual_id")))
        return;
    const QJsonValue id = object.value(QLatin1String("individual_id"));
    // A numeric id passes through getal and so stops at 2147483647, while an id in text form can
    // reach 4294967295. The text id stays empty in this case.
    if (id.isDouble()) {
        match.persoonId = quint32(getal(object, "individual_id"));
        return;
    }
    individueelId = id.toString();
    // "ab-12-345" gives "345"; a text without a dash is taken whole, and one that ends in a dash
    // gives an empty part, which is refused below.
    const QString cijfers = individueelId.section(u'-', -1);
    bool cijfersAlleen = !cijfers.isEmpty();
    // toUInt accepts surrounding blanks and a plus sign, so the characters are tested one by one.
    // The conversion's own flag is still needed for digits that overflow 32 bits.
    for (const QChar c : cijfers)
        cijfersAlleen = cijfersAlleen && c >= u'0' && c <= u'9';
    bool goed = false;
    const quint32 persoonId = cijfers.toUInt(&goed);
    if (!cijfersAlleen || !goed)
        weiger(QStringLiteral("\"individual_id\" eindigt niet op een persoonsnummer"));
    match.persoonId = persoonId;
}

// The number between the tags; 0 when either is missing.
qint32 leesXmlGetal(const QByteArray &tekst, const char *open, const char *sluit) {
    const qsizetype begin = tekst.indexOf(open);
    // The closing tag is sought from the opening tag onwards, so a stray one earlier in the text
    // cannot give a negative length.
    const qsizetype einde = begin < 0 ? -1 : tekst.indexOf(sluit, begin);
    if (einde < 0)
        return 0;
    const qsizetype start = begin + qsizetype(qstrlen(open));
    const QByteArray inhoud = tekst.mid(start, einde - start).trimmed();
    // Refuses a sign, which toInt would accept: "-4" and "+4" fail, " 4 " passes after trimming.
    // Tags with nothing between them are refused too, unlike missing tags.
    const bool cijferVooraan = !inhoud.isEmpty() && inhoud.front() >= '0' && inhoud.front() <= '9';
    bool goed = false;
    const qint32 waarde = inhoud.toInt(&goed);
    if (!cijferVooraan || !goed)
        weiger(QStringLiteral("het berichtsoort is geen getal"));
    return waarde;
}
} // namespace

// Both moments come from one clock reading. telDagenOp changes that reading in place, so the last
// moment has to be copied out first: 1 March 10:00 is stored as such, then 31 March 10:00 as the
// next.
void ClsThreadQuelp::stempelAntwoord(ClsMyHeritageMatchCompleteRecord &record) {
    ClsDatumEnTijd nu;
    record.match.laatsteDatum = nu.datum;
    record.match.laatsteTijd = nu.tijd;
    nu.telDagenOp(30);
    record.match.volgendeDatum = nu.datum;
    record.match.volgendeTijd = nu.tijd;
}

std::unique_ptr<ClsMyHeritageMatchCompleteRecord>
ClsThreadQuelp::verwerkXmlAntwoord(const QByteArray &antwoord, ClsMyHeritageRateLimitingRecord &rate) {
    // The tag is sought without its ">" so that attributes may follow the name. The message type
    // is read from within this element, the JSON from the whole reply.
    const qsizetype begin = antwoord.indexOf("<Message");
    const qsizetype einde = begin < 0 ? -1 : antwoord.indexOf("</Message>", begin);
    if (einde < 0)
        return nullptr;
    const qint32 soort = leesXmlGetal(antwoord.mid(begin, einde - begin), "<MessageType>", "</MessageType>");
    const qsizetype jsonBegin = antwoord.indexOf("<JSON>");
    const qsizetype jsonEinde = jsonBegin < 0 ? -1 : antwoord.indexOf("</JSON>", jsonBegin);
    // A missing message type was read as 0 and ends here as well, because only kinds 4 and 5 have
    // a reader.
    if (jsonEinde < 0 || (soort != matchAanvraag && soort != tokenAanvraag))
        return nullptr;
    // The 6 is the length of "<JSON>"; it is taken off both the start and the length.
    const QByteArray json = antwoord.mid(jsonBegin + 6, jsonEinde - jsonBegin - 6);
    if (soort == tokenAanvraag)
        return verwerkTokenAntwoord(json);
    auto record = verwerkMatchAntwoord(json, rate);
    // verwerkMatchAntwoord leaves the moments unset, so whoever calls it directly has to stamp the
    // record. An error reply is stamped here too.
    stempelAntwoord(*record);
    return record;
}

std::unique_ptr<ClsMyHeritageMatchCompleteRecord> ClsThreadQuelp::verwerkTokenAntwoord(const QByteArray &json) {
    const QJsonObject antwoord = leesObject(json);
    auto record = std::make_unique<ClsMyHeritageMatchCompleteRecord>();
    // The presence of the key decides, not its value. An error record carries no token and its
    // provider is not set.
    if (antwoord.contains(QLatin1String("error"))) {
        record->error = getal(antwoord, "error");
        record->errorDescription = tekst(antwoord, "error_description");
        return record;
    }
    // One reading of the clock serves both as the base of the expiry and as the present moment
    // given to the token. A life_time of 40000 is cut to 32767 minutes, nearly 23 days; a missing
    // one expires at once.
    const ClsDatumEnTijd nu;
    ClsDatumEnTijd verval = nu;
    // The minutes are added as a 16-bit count: a longer life is cut to the longest it can hold
    // instead of wrapping into the past.
    verval.telTijdOp(0, qint16(qMin<qint32>(getal(antwoord, "life_time"), std::numeric_limits<qint16>::max())), 0, 0);
    ClsMyHeritageAccessToken token;
    token.token = tekst(antwoord, "bearer_token");
    token.zetVervaltijd(verval, nu);
    record->accessToken = token;
    record->match.provider = 1;
    return record;
}

std::unique_ptr<ClsMyHeritageMatchCompleteRecord>
ClsThreadQuelp::verwerkMatchAntwoord(const QByteArray &json, ClsMyHeritageRateLimitingRecord &rate) {
    const QJsonObject antwoord = leesObject(json);
    auto record = std::make_unique<ClsMyHeritageMatchCompleteRecord>();
    if (antwoord.contains(QLatin1String("error"))) {
        record->error = getal(antwoord, "error");
        record->errorDescription = tekst(antwoord, "error_description");
        // The wait is limited before it is stored, so the record and the shared rate limits hold
        // the same value: 100000 becomes 86400.
        record->retryAfter = begrensWachttijd(getal(antwoord, "retry_after"));
        // The caller's rate limits change for these two codes alone. A missing retry_after then
        // writes a wait of 0 over the earlier one.
        if (record->error == 429 || record->error == 503)
            rate.wait = record->retryAfter;
        return record;
    }
    ClsMyHeritageMatchRecord &match = record->match;
    // The JSON parser has already resolved the escapes; backslashes that are still in the address
    // after that are dropped.
    record->link = nsAnsi::naarAnsi(tekst(antwoord, "link").remove(u'\\'));
    match.zetRequestId(tekst(antwoord, "request_id"));
    match.matchConfidence = getal(antwoord, "match_confidence");
    match.aantal = getal(antwoord, "count");
    const QJsonObject aggregaat = antwoord.value(QLatin1String("aggregate_value_add")).toObject();
    // Each name is used twice: for the counters at the top of the reply and for the section with
    // the same name inside aggregate_value_add. The kinds in soorten go by the same index, so both
    // lists must be reordered together.
    const std::pair<const char *, ClsMatchTellers *> secties[] = {
        {"record_matches", &match.recordMatches}, {"smart_matches", &match.smartMatches}, {"all", &match.alleMatches}};
    const qint32 soorten[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        const auto [naam, tellers] = secties[i];
        leesTellers(antwoord.value(QLatin1String(naam)).toObject(), *tellers);
        leesValueAdds(aggregaat, naam, soorten[i], *tellers, record->valueAdds);
    }
    // A malformed id raises an error here, after the rest has been read; the record is then
    // released and the caller gets nothing.
    leesExternalMatches(antwoord, match, record->individueelId);
    match.provider = 1;
    return record;
}

// Case is ignored, so "BirthDate" gives 3. An unknown or empty name gives 0, which lies outside
// the table's kinds.
qint32 ClsThreadQuelp::valueAddSoortVanNaam(const QString &naam) {
    const QString klein = naam.toLower();
    for (qint32 i = 0; i < qint32(std::size(factorNamen)); ++i)
        if (klein == QLatin1String(factorNamen[i]))
            return i + 1;
    return 0;
}

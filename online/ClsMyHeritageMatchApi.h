// What the matching service is told of a person: the settings block, the names and the request text
// of a person with its close family.
#pragma once

#include "database/eMatch.h"
#include "dates/ClsDatum.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsRelatieRecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

class ClsDatabase;
class ClsMyHeritageAccessToken;
struct ClsMyHeritageMatchCompleteRecord;
class ClsPersoon;
class ClsPersoonHoofdvenster;

// The names of one person as the service knows them; an empty text is a name the person lacks.
struct ClsMyHeritageMatchApiNamesRecord {
    QString firstName;
    QString nickName;
    QString lastName; // with its particle
    QString marriedLastName;
    QString fatherLastName;
    QString husbandLastName; // a woman's partners, joined by ","

    bool isLeeg() const;
    // Whether one of the four last names is there: the service matches nobody without one.
    bool heeftAchternaam() const;
    // Each name that is there as a pair followed by a comma.
    QString schrijfJson() const;
};

// One event of a person (kind 0) or of a couple (kind 1); kind -1 is not written.
struct ClsMyHeritageMatchApiEventRecord {
    qint32 soort = -1;
    QString eventType;
    QString header;
    ClsDatum datum;
    ClsDatum einddatum; // only decides whether "date" is written
    quint32 plaats = 0; // text id in "Plaats"
};
using ClsMyHeritageMatchApiEvents = std::vector<ClsMyHeritageMatchApiEventRecord>;

// Holds nothing but the tree it reads; made for the calls at hand and thrown away.
class ClsMyHeritageMatchApi {
public:
    explicit ClsMyHeritageMatchApi(ClsDatabase &db) : m_db(db) {}

    // "<QuelpSettings>…</QuelpSettings>" of the current preferences.
    static QString maakQuelpSettings();
    // Fills the names of the person with that id as its publication test under the calling
    // thread's privacy mode leaves them.
    void vulNamenRecord(quint32 persoonId, ClsMyHeritageMatchApiNamesRecord &namen);
    // A particle that ends the first names (all of them, or after a blank) moves to the front of
    // the last name, spelled as it was.
    static void verplaatsTussenvoegsel(ClsMyHeritageMatchApiNamesRecord &namen, const QString &tussenvoegsel);

    // The whole request of the model's person with its close family, without line breaks. The
    // calling thread's privacy mode is 2 afterwards, on every path out.
    QString maakMatchAanvraag(const ClsPersoonHoofdvenster &model);
    // One person's object without its closing brace; empty for a person without any name. Facts
    // are given for the proband only, the relation for a partner only.
    QString maakPersoonJson(const QString &relatie, const ClsPersoon &persoon, const std::vector<ClsFeitRecord> *feiten,
                            const ClsRelatieRecord *relatieRecord, bool komma);
    // The events array with its leading comma, or empty; drops the empty events from the list.
    QString maakEventsJson(ClsMyHeritageMatchApiEvents &events, bool komma);
    // "12 MAR 1850", "ABT MAR 1850", "AFT 3 JAN 12 BC", "1850"; empty without a usable year.
    static QString datumAlsGedcomTekst(ClsDatum datum);
    static QString verwijderRegeleinden(const QString &tekst);
    // The tree GUID in upper case without braces, "-" and the person id.
    QString individueelId(quint32 persoonId) const;

    // The message to the token server in ANSI: type 3 wraps the queued request `json` (in which
    // "<", ">" and "&" are written as JSON escapes, so that no text of a name can end the
    // element), type 5 asks for a token and carries no JSON.
    QByteArray maakQuelpEnvelop(qint32 berichtsoort, quint32 persoonId, const QString &json) const;
    // The service's address for the queued request with that key: the bearer token when it is
    // valid, the statuses, the confidence and the match list of the current preferences.
    static QString maakDirectAdres(const QString &sleutel, const ClsMyHeritageAccessToken &token);
    // A value as it goes into a query: percent-encoded, so that "&", "#" or "=" in it can neither add
    // nor cut parameters; the comma between listed statuses stays.
    static QString alsQueryWaarde(const QString &waarde);

    // Stores a match reply for the person (none: the exchange brought nothing) unless it brings no
    // news; an error reply, or one naming another tree or person, stores nothing and marks the
    // person's error; a server error (500) keeps the stored result and only moves its moments on.
    void verwerkResultaat(const ClsMyHeritageMatchCompleteRecord *antwoord, quint32 persoonId,
                          eMatchAanleiding aanleiding);
    // Takes over the token of a reply without error; otherwise only a log line.
    static void verwerkTokenResultaat(const ClsMyHeritageMatchCompleteRecord *antwoord, ClsMyHeritageAccessToken &token);
    // Searched set, the error and wait flags, the count and the score's low 8 bits; nothing is
    // written when they are so already.
    void werkMatchgegevensPersoonBij(quint32 persoonId, qint32 aantal, qint32 score, bool fout, bool wacht);
    // The link's part before the request id, when it is an address the program may open; empty
    // otherwise (a refused address is logged).
    static QString urlPrefixVanLink(const QByteArray &link, const QString &requestId);

private:
    bool hoortBijPersoon(const ClsMyHeritageMatchCompleteRecord &antwoord, quint32 persoonId) const;
    void verwerkServerfout(const ClsMyHeritageMatchCompleteRecord &antwoord, quint32 persoonId);
    bool magPubliceren(const ClsPersoon &persoon);
    QString parentIds(quint32 persoonId);
    QString afbeeldingen(quint32 persoonId, qint32 &aantalFotos);
    void voegPersoonEventsToe(const ClsPersoon &persoon, ClsMyHeritageMatchApiEvents &events);
    void voegFeitEventToe(const ClsFeitRecord &feit, ClsMyHeritageMatchApiEvents &events);
    QString verborgenTekstGefilterd(const QString &tekst) const;

    ClsDatabase &m_db;
    // The mode under which the relatives of the request are tested; parent ids follow it too.
    qint32 m_privacymodus = 2;
};

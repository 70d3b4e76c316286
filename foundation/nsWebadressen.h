// The web addresses of the program's own site and of the outside look-up services.
#pragma once

#include <QString>

// Each is a scheme and host without a trailing "/"; the functions that use them append their own
// paths. They are settings: the program start reads them from the section [Web] of the program
// settings file (keys Site, Map, Surnames, FirstNames, Archives, MyHeritageSite, SiteCertificates and
// those named below) and keeps
// these defaults for keys that are missing. Set once at start, read on any thread after.
namespace nsWebadressen {
inline QString site = QStringLiteral("https://www.kwendel.nl");
inline QString kaart = QStringLiteral("https://www.google.com");
inline QString achternamen = QStringLiteral("https://www.cbgfamilienamen.nl");
inline QString voornamen = QStringLiteral("https://www.meertens.knaw.nl");
inline QString archieven = QStringLiteral("https://www.openarchieven.nl");
// The matching service's public site (key MyHeritageSite) and the program's partner identifier
// there (key MyHeritagePartner, 32 lower-case hexadecimal digits); both to be set for a release.
inline QString myHeritageSite = QStringLiteral("https://www.myheritage.example");
inline QString myHeritagePartner = QStringLiteral("00000000000000000000000000000000");
// The matching: the public token server, the one on the user's own computer and the service's API
// (keys QuelpServer, QuelpServerLocal, MyHeritageApi), and a PEM file with the certificates their
// certificates must chain to in place of the system's (key MatchingCertificates).
inline QString quelpServer = QStringLiteral("https://quelp.kwendel.nl");
inline QString quelpServerLokaal = QStringLiteral("http://localhost");
inline QString myHeritageApi = QStringLiteral("https://api.myheritage.example");
inline QString matchingCertificaten;
// The pages the about box links to, beside the program's own site and the matching service's
// (keys KinshipNotation, Utf8Decoder, Libraries).
inline QString verwantschapsnotatie = QStringLiteral("https://www.kwendel.nl/verwantschapsnotatie");
inline QString utf8Decoder = QStringLiteral("https://www.kwendel.nl/utf8");
inline QString bibliotheken = QStringLiteral("https://www.kwendel.nl/bibliotheken");
// The support forum (key Forum) and the donation page with its test copy (keys Donate, DonateTest):
// placeholders until the maker confirms them.
inline QString forum = QStringLiteral("https://forum.kwendel.nl/support");
inline QString donatie = QStringLiteral("https://forum.kwendel.nl/doneren");
inline QString donatieTest = QStringLiteral("https://test.forum.kwendel.nl/doneren");
// A PEM file with the certificates that the site's certificate must chain to, in place of the
// system's (a site of one's own); empty: the system's trusted certificates.
inline QString siteCertificaten;
// The maker's Ed25519 public key (key UpdateKey, 64 hexadecimal digits) that the program's own
// packages must be signed with: a placeholder until the maker sets it, which refuses them all.
inline QString updateSleutel = QStringLiteral("GEEN-SLEUTEL-INGESTELD");
} // namespace nsWebadressen

// The report wizard's rules and its writer: the choices, the wizard identifiers of the skeleton
// parts and their expansion, the folder and name checks of the steps, and the description that
// is written into the plug-in folder.
#pragma once

#include <QMap>
#include <QString>

namespace nsRapportWizard {
enum class eBereik { Geen, Volledig, Deel, Persoon };
enum class eLijn { Mannen, Vrouwen, Beide };

// Everything the wizard asks; the values are those of a fresh wizard. Colours are 0xRRGGBB.
struct ClsWizardKeuzes {
    QString naam;
    QString map;
    bool maakMap = true;
    eBereik bereik = eBereik::Volledig;
    bool voorgeslacht = false, nageslacht = true;
    eLijn lijn = eLijn::Beide;
    bool naamIndex = false, letterIndex = false;
    QString letters = QStringLiteral("1");
    quint32 kleurTekst = 0x000000, kleurLink = 0x0000FF, kleurBezocht = 0x000099, kleurMuisOver = 0xFF0000,
            kleurAchtergrond = 0xFFFFCC, kleurBlad = 0xFFFF99;
    QString lettertype = QStringLiteral("Tahoma");
    qint32 lettergrootte = 10;
};

// The wizard identifiers of the skeleton parts, by name, with their codes 0 to 13.
class clsRapportageWizardIdentifierLijst {
public:
    clsRapportageWizardIdentifierLijst();
    // 1 when added, -1 when the name was there (its code stays).
    qint32 voegToe(const QString &naam, qint32 code);
    // The code of the name, or -1.
    qint32 zoek(const QString &naam) const;

private:
    QMap<QString, qint32> m_lijst;
};

// Appends the skeleton text with every wizard identifier replaced by its choice.
void vervangWizardIdentifiers(const QString &skelet, const ClsWizardKeuzes &keuzes, QString &beschrijving);

// The description file of a report name: the plug-in folder, the name with ".ksj" as extension.
QString beschrijvingsbestand(const QString &naam);
// Empty when the name can be used; otherwise why not (it would leave the plug-in folder).
QString naamFout(const QString &naam);
// Whether the folder text counts as relative (below the report output folder).
bool isRelatieveMap(const QString &map);
// Step 2: whether the folder text may be used; an absolute one gets its trailing separator.
bool mapToegestaan(QString &map);
// The folder the field is reset to when it is refused.
QString standaardMap();
inline const char *kMapFout = "De map moet in de standaarduitvoermap van de rapporten gemaakt worden.";

// Appends one part: head, expanded skeleton and tail; false (after the error box) when the
// skeleton is missing or unreadable.
bool voegSjabloondeelToe(QString &beschrijving, const QString &extensie, const QString &bestandsnaam,
                         const QString &modus, const QString &skelet, const ClsWizardKeuzes &keuzes);
// The whole description text; false when a part failed.
bool stelBeschrijvingSamen(ClsWizardKeuzes &keuzes, QString &beschrijving);
// Writes the description into the plug-in folder and tells the user; an older description of
// that name stays when something fails.
bool schrijfRapportbeschrijving(ClsWizardKeuzes &keuzes);
} // namespace nsRapportWizard

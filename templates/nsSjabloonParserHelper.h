// Helpers of the interpreter that work on values alone.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

class ClsWeggelatenMateriaal;

namespace nsSjabloonParserHelper {
// The packed date laid out by the picture: runs of D, M and Y are day, month and year patterns,
// every other character is copied. An empty picture gives the preferences' date style.
QString datumVolgensPatroon(quint32 datum, const QString &patroon);

// The template language's whole numbers: leading blanks, a sign, then decimal digits within 32
// bits or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and up to 32 bits of digits, nothing
// after them. 2147483647 counts as no number, as the language has always read it.
bool alsGetal(QStringView tekst, qint32 &getal);

// --- Text filters: in time linear in the text; a run's cancel or bound (ClsSjabloonRunbudget)
// stops them and leaves the text as it was
// Trimmed; runs of white space made one space; white space before punctuation removed.
QString schoonSpaties(const QString &tekst);
// The initials of the words, each followed by "."; unchanged when too short or punctuated.
QString initialen(const QString &tekst);
// A backslash before every double quote and every backslash.
QString backslashVoorAanhalingstekens(const QString &tekst);
// Upper or lower case by the locale's rules.
QString inLetters(const QString &tekst, bool hoofdletters);
// The 0-based position of the part's first occurrence in the text, -1 for none (0 for an empty part).
qsizetype positieVan(QStringView tekst, QStringView deel);
// The part of the trimmed text from the first to the last position (1-based, below 1 from the end).
void deeltekst(qint32 eerste, qint32 laatste, QString &tekst);
// Lower-case ASCII letters, digits, "." and "-"; every other character becomes "_". Answers the length.
qint32 bestandsnaamVeilig(QString &tekst);

// --- Ancestor numbers as decimal digit texts, without a size limit
QString halveerNummer(const QString &nummer);
QString verdubbelNummer(const QString &nummer);
QString verdubbelNummerPlusEen(const QString &nummer);
// -1, 0 or 1: the shorter text is the smaller number, equal lengths compare digit by digit.
qint32 vergelijkNummers(const QString &a, const QString &b);

// --- Words of the pre-pass messages
QString telwoord(qint32 n);     // "één" .. "acht"
QString rangtelwoord(qint32 n); // "eerste" .. "zesde"
bool buitenRangtelwoorden(qint32 n);
QString parametersoortNaam(qint32 soort);
QString resultaatsoortNaam(qint32 type);

// --- Media referred to by stored texts, and links in HTML
// Appends the file of every reference "<placeholder>…" (up to the next double quote) below the folder.
void verzamelMateriaal(const QString &tekst, const QString &plaatshouder, const QString &map, QStringList &lijst);
// The copy step a caller may give: copies the file into the output folder under the name and
// answers the name of the copy there.
using Kopieerstap = std::function<QString(const QString &bron, const QString &naam)>;
// Copies every referenced file of the open tree's folders into the output folder under its own
// name: through the step when given (then `namen` gets, per placeholder and reference, the name of
// its copy), else keeping a file already there. A reference that the media rule finds outside its
// folder copies nothing and goes into `weggelaten` when given.
void kopieerMateriaalUitTekst(const QString &tekst, const QString &uitvoermap, const Kopieerstap &stap = {},
                              QHash<QString, QString> *namen = nullptr, ClsWeggelatenMateriaal *weggelaten = nullptr);
// Every such reference replaced by the name it was copied under: from `namen`, else its bare file name.
QString verwijzingenNaarKopie(const QString &tekst, const QHash<QString, QString> *namen = nullptr);
// Web addresses in the text of a source or note keyword become links when the file mode is HTML.
void maakLinksVoorHtml(qint32 tokenId, QString &tekst, const QString &bestandsmodus);
// Whether the file kind is the upper-case ASCII name, in any case. Equal to a comparison without
// case: no other unit folds to a letter of the kinds' names. Asked for every value written.
inline bool isBestandssoort(const QString &soort, std::u16string_view naam) {
    if (soort.size() != qsizetype(naam.size()))
        return false;
    const QChar *c = soort.constData();
    for (size_t i = 0; i < naam.size(); ++i) {
        char16_t t = c[i].unicode();
        if (t >= u'a' && t <= u'z')
            t = char16_t(t - (u'a' - u'A'));
        if (t != naam[i])
            return false;
    }
    return true;
}
} // namespace nsSjabloonParserHelper

// The one text channel of the template language: template source with its libraries and line map,
// a String to read or write, an output file in one of four modes, or the report's log channel.
#pragma once

#include "platform/ClsDescriptor.h"
#include "templates/ClsSjabloonRunbudget.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QStringView>
#include <memory>

class ClsMapHandvat;
class IRapportThread;

class ClsSjabloonBestandenRegelnummer {
public:
    // Modes: the four file modes in the order of their words, then String and log channel.
    static constexpr int kOverschrijven = 0; // "overwrite"
    static constexpr int kAlsNieuwer = 1;    // "ifNewer"
    static constexpr int kAlsNietBestaat = 2; // "ifNotExist"
    static constexpr int kToevoegen = 3;     // "append"
    static constexpr int kString = 4;
    static constexpr int kLog = 5;
    // States.
    static constexpr int kSchrijven = 0;
    static constexpr int kVergelijken = 1;
    static constexpr int kWeggooien = 2;
    static constexpr int kLezen = 3;
    // The include table's room: the template and 19 libraries.
    static constexpr int kMaxBestanden = 20;

    // The caller keeps *pad alive for the object's life; in String mode it is the text itself.
    ClsSjabloonBestandenRegelnummer(IRapportThread *eigenaar, QString *pad, int modus);
    // The report's log channel (mode 5).
    ClsSjabloonBestandenRegelnummer(IRapportThread *eigenaar, QString *pad);
    ~ClsSjabloonBestandenRegelnummer();
    ClsSjabloonBestandenRegelnummer(const ClsSjabloonBestandenRegelnummer &) = delete;
    ClsSjabloonBestandenRegelnummer &operator=(const ClsSjabloonBestandenRegelnummer &) = delete;

    // 1 ready; 2 the text was not loaded (missing or empty file). Raises EKwendelFout for an
    // unreadable or UTF-32 file and when an output file cannot be made.
    int openBestand(int lezen);
    // For a file mode: the file is `naam` (a path below the folder) in the held folder, which the
    // caller keeps alive for the object's life; *pad still names it in messages.
    void schrijfIn(const ClsMapHandvat &uitvoermap, const QString &naam);
    // For writing in a file mode: creates the file when nothing is at the path yet, which no link
    // can lead astray; false, with nothing open, otherwise (then openBestand decides as usual).
    bool openAlsNieuw();
    // Closes an output file; a compared file that turned out longer than the output is cut to it.
    void sluitStream();

    // Inline: the lexer reads every unit of a template through these.
    char16_t leesTeken() {
        char16_t c = 0;
        if (positie < lengte())
            c = tekst.constData()[positie].unicode();
        ++positie;
        if (c == u'\n')
            ++regel;
        return c;
    }
    // At the end this leaves the position one past it, as leesTeken and zetTekenTerug do.
    char16_t kijkTeken() {
        const char16_t c = leesTeken();
        zetTekenTerug();
        return c;
    }
    void zetTekenTerug() {
        if (positie == 0 || tekst.isEmpty() || positie > lengte())
            return;
        const char16_t vorige = tekst.constData()[positie - 1].unicode();
        if (vorige == 0)
            return;
        --positie;
        if (vorige == u'\n')
            --regel;
    }
    void stapTerug(int n);
    void naarBegin();
    char16_t slaWitruimteOver();
    char16_t kopieerWitruimte(ClsSjabloonBestandenRegelnummer &uitvoer);
    void slaLegeRestVanRegelOver();
    bool alleenWitruimteTotRegelbegin() const;

    void schrijfTekens(const char16_t *t, quint32 n);
    void schrijf(const QString &tekst); // up to its first 0 unit
    void schrijf(const char16_t *t);    // up to the terminating 0

    // Appends a library to a reading template; false (nothing changed) when it cannot.
    bool voegBestandToe(const QString &pad);
    // Whether a file with this canonical path is in the include table already.
    bool bevatBestand(const QString &canoniekPad) const;
    int regelInBronbestand() const { return regelInBronbestand(regel); }
    int regelInBronbestand(int globaal) const;
    QString bronbestandVanRegel() const { return bronbestandVanRegel(regel); }
    QString bronbestandVanRegel(int globaal) const;
    int aantalBestanden() const { return int(namen.size()); }

    // White space as the C library's wide classification answers it.
    // Inline: asked for nearly every unit the interpreter steps over.
    static bool isWitruimte(char16_t c) {
        if (c < 0x80)
            return c == u' ' || (c >= u'\t' && c <= u'\r');
        if (c == 0xA0 || c == 0x2007 || c == 0x202F)
            return false; // the no-break spaces are not white space to the C library
        return QChar(c).isSpace();
    }

    QString *pad;
    int regel = 1;
    quint32 positie = 0;
    int modus;
    int toestand = kSchrijven;
    IRapportThread *eigenaar;
    // String mode: true while the text is known to hold no zero unit, so that a value written in
    // place need not be searched for one.
    bool zonderNul = false;

    quint32 lengte() const { return quint32(tekst.size()); }
    const QString &inhoud() const { return tekst; }
    // String mode: the room the text written takes in the run's budget (null while it took none).
    // A holder of the text after this object keeps it, and the text counts for as long.
    const std::shared_ptr<ClsSjabloonRunbudget::Tekstruimte> &tekstruimte() const { return ruimte; }

private:
    int laadTekst(const QString &bestand);
    void voegToeAanTabel(const QString &naam, QStringView t);
    // Creates the file when nothing is at the path yet; false, with nothing open, otherwise.
    bool openNieuw();
    void openSchrijvend(bool aanEinde);
    void sluitStreamZonderInkorten();
    void schrijfNaarBestand(QStringView t);
    void schrijfNaarLog(QStringView t);
    void schrijfInString(QStringView t);
    // Room in the String for `lengte` units, taken in the run's budget; false when it refused.
    bool maakRuimte(qsizetype lengte);
    // A write that would take a text past the run's bound: refused, and the run told.
    static void weigerTeGroot();

    QString tekst; // the text read or compared; always followed by a 0 unit
    QStringList namen;
    QList<int> regels;
    ClsDescriptor uitvoer; // the output file while it is open for writing
    const ClsMapHandvat *map = nullptr; // the held folder the file is opened in, when there is one
    QString naamInMap;
    QStringEncoder encoder{QStringEncoder::Utf8}; // one per object, so a pair split over writes stays whole
    qsizetype logTekens = 0; // written to the log channel so far
    std::shared_ptr<ClsSjabloonRunbudget::Tekstruimte> ruimte;
};

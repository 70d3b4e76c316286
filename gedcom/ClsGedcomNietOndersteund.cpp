// Data the import cannot place: reported once per kind, kept in a note when asked; lines whose
// import is not built yet; records that nothing read.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsGetalconversie.h"
#include "platform/EKwendelFout.h"

#include <map>

using nsGedcomTekst::vertaal;
namespace T = nsGedcomTag;

namespace {
// The fixed prefixes by parent code; parents without one get none (FACT, IMMI, EMIG, NATU, _MENT).
QString vastePrefix(qint32 code, bool &gevonden) {
    // The keys are tag codes of the parent line, the values the text put before the tag in the
    // message.
    static const std::map<qint32, const char *> prefixen = {
        {T::Addr, "ADDR::"}, {53, "EDUC::"},  {T::Even, "EVEN::"}, {T::Fam, "FAM::"},     {T::Indi, "INDI::"},
        {96, "OCCU::"},      {107, "PROP::"}, {112, "RELI::"},     {114, "RESI::"},     {T::Titl, "TITL::"}};
    const auto plek = prefixen.find(code);
    // Tells the caller whether a fixed prefix exists; if not, it may build one from the parent's
    // own tag.
    gevonden = plek != prefixen.end();
    return gevonden ? QString::fromLatin1(plek->second) : QString();
}

// The kind word of a record line: the word after its cross-reference.
QString soortwoord(const char16_t *tekst, quint32 lengte, const ClsGedcomLine &regel) {
    // Starts just behind the cross-reference and skips the blanks: "0 @X1@ _ABC" gives "_ABC". The
    // result is empty when the line ends there.
    quint32 i = regel.tagwoord().begin + regel.tagwoord().lengte;
    while (i < lengte && (tekst[i] == u' ' || tekst[i] == u'\t'))
        ++i;
    const quint32 begin = i;
    // As the line parser read it: up to a blank or a line end, at most 254 characters.
    while (i < lengte && i - begin < 254 && tekst[i] != u' ' && tekst[i] != u'\t' && tekst[i] != u'\r' &&
           tekst[i] != u'\n')
        ++i;
    return QString(reinterpret_cast<const QChar *>(tekst + begin), qsizetype(i - begin));
}
} // namespace

// A line has either a value or a pointer, so the pointer stands in when the value is empty.
QString ClsGedcom::bewaartekstNietOndersteund() const {
    return bewaartekstNietOndersteund(huidigeRegel.waarde.isEmpty() ? huidigeRegel.pointer.toString()
                                                                    : huidigeRegel.waarde);
}

// Gives the tag word and the value with a space between, or the tag word alone. With
// uitgebreidLoggen the reason and the line number come before it, so the note shows where the data
// stood.
QString ClsGedcom::bewaartekstNietOndersteund(const QString &waarde) const {
    const QString kern = waarde.isEmpty() ? huidigeRegel.tagwoord.toString()
                                          : huidigeRegel.tagwoord.toString() + u' ' + waarde;
    if (!uitgebreidLoggen)
        return kern;
    return vertaal("GEDCOM-tag wordt niet ondersteund [regel ") + QString::number(huidigeRegel.regelnummer) +
           u"] "_qs + kern;
}

// Sends a message only the first time a tag occurs at this level under this parent code, so a
// thousand equal lines give one message. The text to keep is returned every time, because each
// line's data has to reach the note.
QString ClsGedcom::nietOndersteund(qint32 ouderCode, QStringView ouderTag) {
    const QString sleutel =
        QString::number(ouderCode) + QString::number(huidigeRegel.niveau) + huidigeRegel.tagwoord.toString();
    if (gemeldeTags.insert(sleutel).second) {
        bool vast = false;
        // A fixed prefix goes before the parent's tag; with neither, the tag is reported bare.
        QString prefix = vastePrefix(ouderCode, vast);
        if (!vast && !ouderTag.isEmpty())
            prefix = ouderTag.toString() + u"::"_qs;
        meld(QString::number(huidigeRegel.regelnummer) + vertaal(" GEDCOM-tag ") + prefix +
                 huidigeRegel.tagwoord.toString() + vertaal(" wordt niet ondersteund"),
             1);
    }
    // An empty result tells meldNietOndersteund that there is nothing to keep and that the note id
    // stays unchanged.
    return onbekendNaarNotitie ? bewaartekstNietOndersteund() : QString();
}

quint32 ClsGedcom::meldNietOndersteund(qint32 ouderCode, QStringView ouderTag, quint32 notitie) {
    const QString bewaren = nietOndersteund(ouderCode, ouderTag);
    return bewaren.isEmpty() ? notitie : voegRegelAanNotitieToe(notitie, bewaren, QString());
}

quint32 ClsGedcom::meldNietOndersteund(qint32 ouderCode, quint32 notitie) {
    return meldNietOndersteund(ouderCode, QStringView(), notitie);
}

// Reports the current line and everything below it as unsupported, one note line each.
bool ClsGedcom::nogNietIngelezen(ClsPersoon &persoon) {
    const quint32 niveau = huidigeRegel.niveau;
    // The test comes last because the structure's own line is already current and must be reported
    // before the next one is fetched.
    do
        persoon.record.notitie = meldNietOndersteund(T::Indi, persoon.record.notitie);
    while (volgendOnderdeel(niveau));
    return true;
}

// Reads the current value as a whole number. When the conversion throws, waarde keeps what the
// caller put in it, the error is reported with its line number and, if asked for, the line goes to
// the note. A caller must therefore test the result before using the number.
bool ClsGedcom::leesGeheelGetal(qint32 &waarde, quint32 &notitie) {
    try {
        waarde = nsGetalconversie::alsGeheelGetal(huidigeRegel.waarde);
        return true;
    } catch (const EKwendelFout &fout) {
        meld(fout.bericht() + vertaal(" op regel ") + QString::number(huidigeRegel.regelnummer), 1);
        if (onbekendNaarNotitie)
            notitie = voegRegelAanNotitieToe(notitie, bewaartekstNietOndersteund(), QString());
        return false;
    }
}

// Counts the record lines that nothing read and sends one message per kind, so 500 unread NOTE
// records give a single line with the number 500. It relies on isGelezen, so it belongs after the
// reading of all records that may follow a pointer.
void ClsGedcom::meldOngelezenRecords() {
    std::map<QString, qint32> aantallen;
    for (size_t i = 0; i < regels.size(); ++i) {
        const ClsGedcomLine &regel = regels[i];
        // Records start at level 0; everything deeper belongs to one of them.
        if (regel.kortNiveau() != 0)
            continue;
        QString soort;
        switch (regel.tagcode) {
        case nsGedcomTag::Head:
        case nsGedcomTag::Trlr:
        case nsGedcomTag::Subm:
        case -1: // INDI
        case -2: // FAM
        case -6: // SUBM, read through the header when the settings are taken over
            continue;
        case -3:
        case -4:
        case -5:
            // Notes, sources and media count as read once isGelezen says so for their line.
            if (isGelezen(i))
                continue;
            soort = regel.tagcode == -3 ? u"NOTE"_qs : regel.tagcode == -4 ? u"SOUR"_qs : u"OBJE"_qs;
            break;
        case -7:
            soort = u"SUBN"_qs;
            break;
        case -8:
            // A repository whose name a citation's note took is read.
            if (isGelezen(i))
                continue;
            soort = u"REPO"_qs;
            break;
        default: {
            const QStringView woord = regel.tagwoord().in(tekst);
            // A word starting with an at-sign is a cross-reference, so the kind is the word after
            // it; otherwise the tag word itself is the kind.
            soort = woord.startsWith(u'@') ? soortwoord(tekst, lengte, regel) : woord.toString();
            break;
        }
        }
        // A record line without a kind word has nothing to be counted under.
        if (!soort.isEmpty())
            ++aantallen[soort];
    }
    for (const auto &[soort, aantal] : aantallen)
        meld(soort + vertaal("-records niet ingelezen: ") + QString::number(aantal), 1);
}

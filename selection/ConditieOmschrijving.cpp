// The descriptions of rules, scopes and condition records.
#include "selection/ConditieOmschrijving.h"

#include "selection/ClsSelectieRegel.h"

#include "foundation/ClsVertaaltabel.h"

#include <QLocale>

namespace {
QString t(const char *woord) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(woord), true);
}

// The operator as the description writes it: comparison signs as they are, words translated, each
// with its blank; nothing for a code without a text.
QString operatortekst(qint16 code) {
    switch (code) {
    case -1999: return t("nee") + u' ';
    case -1998: return t("ja") + u' ';
    case -1997: return QStringLiteral("= ");
    case -1996: return QStringLiteral("<> ");
    case -1995: return QStringLiteral("> ");
    case -1994: return QStringLiteral(">= ");
    case -1993: return QStringLiteral("< ");
    case -1992: return QStringLiteral("<= ");
    // Two stored codes share one text here and in the next case, so the description does not show
    // which of them the rule holds.
    case -1991: case -1982: return t("bevat") + u' ';
    case -1990: case -1981: return t("bevat geen") + u' ';
    case -1989: return t("leeg") + u' ';
    case -1988: return t("niet leeg") + u' ';
    case -1986: return t("begint met") + u' ';
    case -1985: return t("begint niet met") + u' ';
    case -1984: return t("eindigt op") + u' ';
    case -1983: return t("eindigt niet op") + u' ';
    case -1980: return t("bevat alle") + u' ';
    case -1979: return t("bevat reeks") + u' ';
    default: return {};
    }
}

bool toontGeenWaarde(qint16 code) {
    // For these four operators the caller leaves out the rule's text and number, even if the
    // record holds them.
    return code == -1999 || code == -1998 || code == -1989 || code == -1988;
}

// A main item with its two refinements: " (plus partners en ouders van partners)" and its shorter forms.
QString metVerfijning(const char *item, bool partners, bool oudersVanPartners) {
    QString tekst = t(item);
    if (partners)
        tekst += QStringLiteral(" (") + t("plus partners");
    // Continues the bracket opened for the partners with "en", or opens its own: with only the
    // second flag the result is "kinderen (plus ouders van partners)". The closing bracket is
    // added once, below, for either case.
    if (oudersVanPartners)
        tekst += (partners ? u' ' + t("en") + u' ' : QStringLiteral(" (") + t("plus") + u' ') + t("ouders van partners");
    if (partners || oudersVanPartners)
        tekst += u')';
    return tekst;
}
} // namespace

QString omschrijving(const ClsConditieRegel &regel) {
    const ClsSelectieRegel &vocabulaire = ClsSelectieRegel::instantie();
    // Only the field name is lowered, after translation and by the user's locale; the subject
    // keeps its capitals.
    QString tekst = ClsVertaaltabel::vertaal(vocabulaire.naam(regel.onderwerp), true) + QStringLiteral(": ") +
                    QLocale().toLower(ClsVertaaltabel::vertaal(vocabulaire.naam(regel.veld), true)) + u' ';
    tekst += operatortekst(regel.operatorCode);
    if (!toontGeenWaarde(regel.operatorCode)) {
        // The text decides the form: a rule with an empty text shows its number instead, so an
        // empty text value never appears as a pair of quotes.
        const QString waarde = regel.tekstwaarde();
        tekst += waarde.isEmpty() ? ClsSelectieRegel::waardeTekst(regel.veld, regel.getal)
                                  : u'"' + waarde + QStringLiteral("\" ");
    }
    // Only the three lowest bits are shown. Options 5 give "[hlg, gc]"; options 8 give no
    // brackets, and the description then keeps the blank that ends its last part.
    if ((regel.opties & 7) == 0)
        return tekst;
    QStringList opties;
    if (regel.opties & 1)
        opties << t("hlg");
    if (regel.opties & 2)
        opties << t("hw");
    if (regel.opties & 4)
        opties << t("gc");
    return tekst + u'[' + opties.join(QStringLiteral(", ")) + u']';
}

QString omschrijvingInclusief(const ClsConditiePersoon &bereik) {
    const quint32 b = bereik.bereik;
    QStringList lijst;
    if (b & 0x40)
        lijst << t("ouders");
    // A refinement counts only beside its main bit: 0x1080 gives "broers en zusters (plus
    // partners)", while 0x1000 alone adds nothing.
    if (b & 0x80)
        lijst << metVerfijning("broers en zusters", b & 0x1000, b & 0x2000);
    if (b & 0x100)
        lijst << t("partners") + ((b & 0x20) ? QStringLiteral(" (") + t("plus ouders") + u')' : QString());
    if (b & 0x200)
        lijst << metVerfijning("kinderen", b & 0x400, b & 0x800);
    if (b & 0x4000)
        lijst << t("getuigen");
    QString tekst = lijst.join(QStringLiteral(", "));
    // Kept out of the list because it is joined with "en" instead of a comma: 0x8240 gives
    // "ouders, kinderen en koppelingen van gekoppelde personen". Standing alone it gets no "en".
    if (b & 0x8000)
        tekst += (tekst.isEmpty() ? QString() : u' ' + t("en") + u' ') + t("koppelingen van gekoppelde personen");
    return tekst;
}

QString omschrijving(const ClsConditiePersoon &bereik) {
    // The order matters, since the first bit that is set gives the name: 0x6 reads "voorgeslacht".
    // The table holds the untranslated words, so each call translates afresh.
    static const std::pair<quint32, const char *> bereiken[] = {
        {0x1, "persoon"},         {0x2, "voorgeslacht"},        {0x4, "voor- en nageslacht"},
        {0x8, "nageslacht"},      {0x10000, "stamreeks"},        {0x20000, "matrilineaire reeks"},
        {0x40000, "genealogie"},  {0x80000, "nageslacht vrouwelijke lijn"}};
    QString naam;
    for (const auto &[bit, woord] : bereiken)
        if (bereik.bereik & bit) {
            naam = t(woord);
            break;
        }
    // Used only when no bit of the table matched. The word "graad" is not translated.
    if (naam.isEmpty() && (bereik.bereik & 0x10))
        naam = t("verwanten") + QStringLiteral(" graad ") + QString::number(quint32(bereik.graad));
    // The mask is the sum of the six main inclusions: 0x40, 0x80, 0x100, 0x200, 0x4000 and 0x8000.
    // Refinement bits are left out, as on their own they would give "inclusief" with nothing after
    // it. A new main inclusion must be added here too.
    if ((bereik.bereik & 0xC3C0) == 0)
        return naam;
    return naam + u' ' + t("inclusief") + u' ' + omschrijvingInclusief(bereik);
}

QString omschrijving(const ClsConditieRecord &conditie) {
    switch (conditie.soort) {
    case ClsConditieRecord::regelSoort:
        return omschrijving(conditie.regel);
    case ClsConditieRecord::bereikSoort:
        return omschrijving(conditie.persoon);
    default:
        // Fixed text, not passed through the translation table.
        return QStringLiteral("Onbekend");
    }
}

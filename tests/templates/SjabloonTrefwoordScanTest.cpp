// Every keyword run on its own and as the keyword of a set element, without and with a parameter:
// a run may refuse or report, but never crashes.
#include "SjabloonSnipperProef.h"
#include "SjabloonVoorverwerkingProef.h"

#include "foundation/ClsWWWWrapper.h"
#include "templates/tokens/ClsSjabloonTokens.h"

#include <vector>

namespace {
// The forms each keyword K is written in, after a one-element set "s".
const QString kVormen[] = {
    QStringLiteral("K "),
    QStringLiteral("K(\"x\") "),
    QStringLiteral("_SETEXP(\"s\",1,K) "),
    QStringLiteral("_SETEXP(\"s\",1,K,\"x\") "),
};

struct Trefwoord {
    QString naam;
    bool blok; // opens or closes a block: run alone, as a group would give it a body
};

// The keywords of the dictionary, without the function entries and the empty name.
std::vector<Trefwoord> trefwoorden() {
    std::vector<Trefwoord> lijst;
    const ClsSjabloonTokens &tokens = sjabloonTokens();
    for (qint32 i = 0; i < tokens.aantal(); ++i) {
        const auto &t = tokens.geef(i);
        if (t.id < 1 || t.id >= ClsSjabloonTokens::kFunctieId || !t.naam.startsWith(u'_'))
            continue;
        const bool blok = (t.resultaattype >= ClsSjabloonTokens::kTypeStartBlok &&
                           t.resultaattype <= ClsSjabloonTokens::kTypeEindeBlok) ||
                          (t.vlaggen & ClsSjabloonTokens::kVlagSluitBlok);
        lijst.push_back({t.naam, blok});
    }
    return lijst;
}

QString sjabloon(const QString &vorm, const QStringList &namen) {
    QString tekst = QStringLiteral("_SETDEF(\"s\",\"a\")");
    for (const QString &naam : namen)
        tekst += QString(vorm).replace(u'K', naam);
    return tekst;
}

void draai(Boom &b, const QString &tekst) {
    SCOPED_TRACE(tekst.toStdString());
    const ClsSjabloonUitkomst u = nsSjabloonProef::draai(tekst, b.boom, b.man);
    EXPECT_NE(u.status, eRapportStatus::Voorbereid);
}
} // namespace

// Each keyword and form goes through the pre-pass alone; what it accepts then runs, in groups
// where the keywords cannot interfere (a run takes a while).
TEST(SjabloonTrefwoordScan, ElkTrefwoordAlleenEnInSetexpZonderEnMetParameter) {
    // No keyword may reach out of the machine.
    ClsWWWWrapper::zetVerbindingstest([] { return false; });
    Boom b;
    const std::vector<Trefwoord> lijst = trefwoorden();
    ASSERT_GT(lijst.size(), 600u);
    qsizetype gedraaid = 0;
    for (const QString &vorm : kVormen) {
        QStringList groep;
        for (const Trefwoord &t : lijst) {
            const QString tekst = sjabloon(vorm, {t.naam});
            Voorverwerking v(tekst);
            // A free loop reached through _SETEXP repeats the rest of the template without end,
            // as a loop without _BRK does: the pre-pass alone.
            if (!v.draai() || t.naam == u"_LOOPBEGI")
                continue;
            ++gedraaid;
            if (t.blok)
                draai(b, tekst);
            else
                groep << t.naam;
        }
        for (qsizetype i = 0; i < groep.size(); i += 40)
            draai(b, sjabloon(vorm, groep.mid(i, 40)));
    }
    // The pre-pass refuses many keywords alone or with a string, but lets every one through _SETEXP.
    EXPECT_GT(gedraaid, qsizetype(lijst.size()));
    ClsWWWWrapper::zetVerbindingstest({});
}

// The reproducer of the crash, with the message the variable keywords give for a missing name.
TEST(SjabloonTrefwoordScan, VaroutZonderParameters) {
    controleer({
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETEXP(\"s\",1,_VAROUT)"), QString(),
         {fout(QStringLiteral("Variabele '' onbekend."))}},
        {QStringLiteral("_VAROUT"), QString(),
         {fout(QStringLiteral("_VAROUT: parameters ontbreken")),
          fout(QStringLiteral("_VAROUT heeft minimaal één en maximaal twee parameters nodig."))}},
    });
}

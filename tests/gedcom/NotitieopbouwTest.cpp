// A note built line by line answers whether it holds some lines as the stored note would: whether
// it is asked after every line, only at the end, or after its front was trimmed, and however many
// lines its index has to take.
#include "gedcom/ClsNotitieopbouw.h"
#include "gedcom/nsGedcomNotitieregels.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
struct Geval {
    const char *naam;
    QString begin;       // the note's text before the first line (as stored, or as read)
    QStringList regels;  // the lines added, each as the part after an empty prefix
};

// Every line added, each pair of neighbouring lines, and some texts that are no whole lines.
QStringList vragen(const Geval &g) {
    QStringList uit{u"a"_qs, u"\r\n"_qs, u"b\r\n"_qs, u"Bron geboorte: Akte"_qs, u" x"_qs};
    for (const QString &r : g.begin.split(u"\r\n"_qs))
        uit << r << r.trimmed();
    for (qsizetype i = 0; i < g.regels.size(); ++i) {
        uit << g.regels[i] << g.regels[i].trimmed() << g.regels[i].left(3);
        if (i > 0)
            uit << g.regels[i - 1].trimmed() + u"\r\n"_qs + g.regels[i].trimmed();
    }
    return uit;
}

void vergelijk(const ClsNotitieopbouw &opbouw, const QStringList &vragen, const char *wanneer) {
    for (const QString &v : vragen)
        EXPECT_EQ(opbouw.heeftRegels(v), nsGedcomNotitieregels::heeftRegels(opbouw.tekst(), v))
            << wanneer << ": " << v.toStdString() << " in " << opbouw.tekst().toStdString();
}

std::vector<Geval> gevallen() {
    QStringList veel, dubbel;
    for (int i = 0; i < 150; ++i) {
        veel << u"Bron geboorte: Akte %1"_qs.arg(i);
        dubbel << u"Gezien %1"_qs.arg(i % 7);
    }
    return {
        {"leeg begin", QString(), {u"Bron geboorte: Akte"_qs, u"Gezien"_qs, u"Gezien"_qs}},
        {"leeg begin en blanco regels", QString(), {u" "_qs, u""_qs, u"a"_qs}},
        {"begin met blanco's ervoor", u"  a\r\nb"_qs, {u"c"_qs, u"Bron geboorte: Akte"_qs}},
        {"eerste regel met blanco ervoor", QString(), {u"   a"_qs, u"b"_qs, u" c"_qs}},
        {"begin met blanco's erachter", u"a\r\nb \r\n"_qs, {u"c"_qs, u"d"_qs}},
        {"blanco regels en lege delen", u"a"_qs, {u""_qs, u"  "_qs, u"b"_qs, u"\r\n"_qs, u"c"_qs}},
        {"regels van meer regels", u"a"_qs, {u"b\r\n  c"_qs, u"b"_qs, u"c\r\nd"_qs}},
        {"honderden regels", u"a"_qs, veel},
        {"dezelfde regels telkens weer", QString(), dubbel},
    };
}
} // namespace

TEST(GedcomNotitieopbouw, HeeftRegelsZoalsDeBewaardeTekst) {
    for (const Geval &g : gevallen()) {
        SCOPED_TRACE(g.naam);
        const QStringList v = vragen(g);
        ClsNotitieopbouw elkeRegel(g.begin), alleenAanHetEind(g.begin);
        vergelijk(elkeRegel, v, "voor de eerste regel");
        for (const QString &r : g.regels) {
            const QString voor = elkeRegel.tekst();
            const bool veranderd = elkeRegel.voegToe(QStringView(), r);
            EXPECT_EQ(veranderd, elkeRegel.tekst() != voor) << r.toStdString();
            alleenAanHetEind.voegToe(QStringView(), r);
            vergelijk(elkeRegel, v, "na elke regel");
        }
        vergelijk(alleenAanHetEind, v, "aan het eind");
        EXPECT_EQ(elkeRegel.tekst(), alleenAanHetEind.tekst());
    }
}

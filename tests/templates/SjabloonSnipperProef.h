// Snippet tables: a template text, the report text it writes and the messages it gives, run for a
// man of a small tree.
#pragma once

#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
struct Boom {
    Boom() {
        man = boom.persoon({QStringLiteral("Jan Pieter"), QStringLiteral("Jansen")},
                           [](ClsPersoonRecord &r) { r.geslacht = 1; });
    }
    ClsTestStamboom boom;
    quint32 man = 0;
};

// A snippet, the report text it writes and the messages it gives, in order.
struct Snipper {
    QString sjabloon, uitvoer;
    QStringList meldingen;
};

// Where a message starts in a log line (after output written on the same line), or -1.
qsizetype meldingIn(const QString &regel) {
    for (const char16_t *soort : {u"Fout - ", u"Waarschuwing - ", u"Informatie - "})
        if (const qsizetype i = regel.indexOf(QStringView(soort)); i >= 0)
            return i;
    return -1;
}

// The snippets run for a person of the tree.
void controleer(ClsTestStamboom &boom, quint32 persoon, std::initializer_list<Snipper> gevallen) {
    for (const Snipper &g : gevallen) {
        const ClsSjabloonUitkomst u = nsSjabloonProef::draai(g.sjabloon, boom, persoon);
        QStringList meldingen;
        QString uitvoer = u.uitvoer;
        uitvoer.remove(QStringLiteral("Afgebroken wegens fouten in het sjabloon\n"));
        for (const QString &regel : u.logregels)
            if (const qsizetype i = meldingIn(regel); i >= 0) {
                meldingen << regel.mid(i);
                uitvoer.remove(regel.mid(i) + u'\n');
            }
        EXPECT_EQ(uitvoer.toStdString(), g.uitvoer.toStdString()) << g.sjabloon.toStdString();
        EXPECT_EQ(meldingen.join(u'\n').toStdString(), g.meldingen.join(u'\n').toStdString()) << g.sjabloon.toStdString();
    }
}

void controleer(std::initializer_list<Snipper> gevallen) {
    Boom b;
    controleer(b.boom, b.man, gevallen);
}

QString fout(const QString &tekst, qint32 regel = 1) {
    return QStringLiteral("Fout - t.ksj [%1]: ").arg(regel) + tekst;
}

} // namespace

// The template text channel: reading, the four file modes, the String and log modes, the line map.
#include "templates/ClsSjabloonBestandenRegelnummer.h"

#include "platform/EKwendelFout.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
using Kanaal = ClsSjabloonBestandenRegelnummer;

// The raw bytes come back undecoded, so a test can check the encoding that reached the disk. A
// file that is missing or cannot be opened gives the same empty array as an empty file; where that
// difference matters, ask QFileInfo::exists.
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A reading object over a String.
struct Lezer {
    // The channel receives the address of `tekst`, so `tekst` must stay declared before `k`:
    // members are initialised in the order of declaration. openBestand takes 1 to read and 0 to
    // write.
    explicit Lezer(const QString &t) : tekst(t), k(nullptr, &tekst, Kanaal::kString) { k.openBestand(1); }
    QString tekst;
    Kanaal k;
};

// Writes the texts through a file object in the mode and closes it.
void schrijfIn(const QString &pad, int modus, const QStringList &delen) {
    // The channel wants a pointer to a changeable QString, because in String mode it writes into
    // it; the const parameter therefore gets a local copy.
    QString p = pad;
    Kanaal k(nullptr, &p, modus);
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs the
    // helper to return void. The expected answer is 1 even where the mode will then write nothing,
    // as with kAlsNietBestaat on a file that exists.
    ASSERT_EQ(k.openBestand(0), 1);
    // Each part is a write of its own, so a caller decides where the boundaries between writes
    // fall.
    for (const QString &d : delen)
        k.schrijf(d);
    // Callers look at the file as soon as this returns, so the content has to be complete and any
    // old tail gone by then.
    k.sluitStream();
}
} // namespace

// Answer 2 marks a template without any text, whether the file is missing or empty. A read then
// gives 0 and still moves the position from 0 to 1, and putting back does not undo that step past
// the end.
TEST(SjabloonKanaal, OntbrekendOfLeegBestandGeeftTwee) {
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("leeg.ksj"), QString());
    for (const QString &naam : {QStringLiteral("weg.ksj"), QStringLiteral("leeg.ksj")}) {
        QString pad = map.pad(naam);
        Kanaal k(nullptr, &pad, Kanaal::kAlsNieuwer);
        EXPECT_EQ(k.openBestand(1), 2);
        EXPECT_EQ(k.leesTeken(), 0);
        k.zetTekenTerug();
        EXPECT_EQ(k.positie, 1u);
    }
}

// The three characters bring the position to 3 and the two reads past the end to 5. The newline is
// read, put back and read again, so that detour adds nothing to the count.
TEST(SjabloonKanaal, LezenVoorbijEindeEnRegels) {
    Lezer l(QStringLiteral("a\nb"));
    EXPECT_EQ(l.k.leesTeken(), u'a');
    // Looking ahead moves neither the position nor the line counter: the next leesTeken gives this
    // same newline, and only then does the line become 2.
    EXPECT_EQ(l.k.kijkTeken(), u'\n');
    EXPECT_EQ(l.k.regel, 1);
    EXPECT_EQ(l.k.leesTeken(), u'\n');
    EXPECT_EQ(l.k.regel, 2);
    // Putting back a newline has to take the line counter back too, or the second read of it would
    // count the line twice.
    l.k.zetTekenTerug();
    EXPECT_EQ(l.k.regel, 1);
    l.k.leesTeken();
    l.k.leesTeken();
    EXPECT_EQ(l.k.leesTeken(), 0);
    EXPECT_EQ(l.k.leesTeken(), 0);
    EXPECT_EQ(l.k.positie, 5u);
    l.k.zetTekenTerug(); // never back over the end
    EXPECT_EQ(l.k.positie, 5u);
}

// The skip consumes one line end at most, and only when nothing but blanks stands before it. In
// the first text the offsets are space 0, tab 1, CR 2, LF 3, space 4 and a 5, so it ends on the a,
// beyond the indentation of the next line. The last text stops at 2, before its second newline.
// With text on the line, or with no line end at all, position and line stay as they were.
TEST(SjabloonKanaal, LegeRestVanRegel) {
    struct Geval {
        QString tekst;
        quint32 positie;
        int regel;
    } gevallen[] = {
        {QStringLiteral(" \t\r\n a"), 5, 2},
        {QStringLiteral(" a"), 0, 1},
        {QStringLiteral(" "), 0, 1},
        {QStringLiteral(" \n\n"), 2, 2},
    };
    for (const Geval &g : gevallen) {
        Lezer l(g.tekst);
        l.k.slaLegeRestVanRegelOver();
        EXPECT_EQ(l.k.positie, g.positie) << g.tekst.toStdString();
        EXPECT_EQ(l.k.regel, g.regel) << g.tekst.toStdString();
    }
}

// The copy returns the first character that is not whitespace and passes on less than it read:
// three newlines come out as two, the second CR LF pair loses its CR, and the blanks between the
// last newline and the x are dropped while those before the newline stay.
TEST(SjabloonKanaal, WitruimteKopierenLaatInspringingWeg) {
    struct Geval {
        QString tekst, uit;
    } gevallen[] = {
        {QStringLiteral("\n\n\nx"), QStringLiteral("\n\n")},
        {QStringLiteral("\r\n\r\nx"), QStringLiteral("\r\n\n")},
        {QStringLiteral("  \n    x"), QStringLiteral("  \n")},
    };
    for (const Geval &g : gevallen) {
        Lezer l(g.tekst);
        // The target must outlive the channel that writes into it. It is compared while `u` is
        // still open, so String mode has to put each write into the target at once.
        QString uit;
        Kanaal u(nullptr, &uit, Kanaal::kString);
        u.openBestand(0);
        EXPECT_EQ(l.k.kopieerWitruimte(u), u'x');
        EXPECT_EQ(uit, g.uit);
    }
}

// The offsets are a 0, b 1, newline 2, blanks 3 and 4, c 5. From 5 the look back meets two blanks
// and then the newline, so it holds; from 2 it meets the b. At 0 the answer is false as well: the
// start of the text does not count as the start of a line here.
TEST(SjabloonKanaal, AlleenWitruimteTotRegelbegin) {
    Lezer l(QStringLiteral("ab\n  c"));
    EXPECT_FALSE(l.k.alleenWitruimteTotRegelbegin());
    l.k.positie = 5;
    EXPECT_TRUE(l.k.alleenWitruimteTotRegelbegin());
    l.k.positie = 2;
    EXPECT_FALSE(l.k.alleenWitruimteTotRegelbegin());
}

TEST(SjabloonKanaal, AlsNieuwerZonderVerschilSchrijftNiets) {
    TijdelijkeMap map;
    const QString pad = map.pad("uit.html");
    nsSjabloonProef::schrijf(pad, QStringLiteral("Jan en Piet"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The file is dated an hour back because the check below compares whole seconds: a rewrite
    // within the second in which the file was made would otherwise go unnoticed.
    const QDateTime oud = QDateTime::currentDateTime().addSecs(-3600);
    ASSERT_TRUE(f.setFileTime(oud, QFileDevice::FileModificationTime));
    f.close();
    // The same text arrives in two writes, so the comparison with the old content has to carry on
    // from one write to the next.
    schrijfIn(pad, Kanaal::kAlsNieuwer, {QStringLiteral("Jan "), QStringLiteral("en Piet")});
    EXPECT_EQ(QFileInfo(pad).lastModified().toSecsSinceEpoch(), oud.toSecsSinceEpoch());
    EXPECT_EQ(lees(pad), "Jan en Piet");
}

TEST(SjabloonKanaal, AlsNieuwerHerschrijftBijVerschilEnKortAf) {
    // A null `oud` means that there is no file beforehand, which is not the same as an empty one.
    struct Geval {
        QString oud;
        QStringList nieuw;
        QByteArray verwacht;
    } gevallen[] = {
        {QStringLiteral("Jan en Piet"), {QStringLiteral("Jan "), QStringLiteral("of Kees")}, "Jan of Kees"},
        // the new output is a strict prefix: the old tail goes
        {QStringLiteral("Jan en Piet"), {QStringLiteral("Jan "), QStringLiteral("en")}, "Jan en"},
        {QString(), {QStringLiteral("nieuw")}, "nieuw"},
    };
    // The first case differs only from the fifth character on and is as long as the old text (11),
    // so it shows that the part already found equal, "Jan ", is kept. The second ends after 6 of
    // the 11 characters without any difference, so only the closing can find that the old text was
    // longer.
    for (const Geval &g : gevallen) {
        TijdelijkeMap map;
        const QString pad = map.pad("uit.html");
        if (!g.oud.isNull())
            nsSjabloonProef::schrijf(pad, g.oud);
        schrijfIn(pad, Kanaal::kAlsNieuwer, g.nieuw);
        EXPECT_EQ(lees(pad), g.verwacht);
    }
}

TEST(SjabloonKanaal, AlsNietBestaatEnToevoegen) {
    TijdelijkeMap map;
    const QString pad = map.pad("uit.txt");
    schrijfIn(pad, Kanaal::kAlsNietBestaat, {QStringLiteral("eerste")});
    // The open still succeeds on the existing file; the second text is silently dropped.
    schrijfIn(pad, Kanaal::kAlsNietBestaat, {QStringLiteral("tweede")});
    EXPECT_EQ(lees(pad), "eerste");
    schrijfIn(pad, Kanaal::kToevoegen, {QStringLiteral("ë")});
    // The ë is two bytes in UTF-8, added straight after the old content with no byte order mark
    // between them.
    EXPECT_EQ(lees(pad), "eerste\xC3\xAB");
    // Eight bytes are replaced by one, so overwriting has to cut the file as well.
    schrijfIn(pad, Kanaal::kOverschrijven, {QStringLiteral("x")});
    EXPECT_EQ(lees(pad), "x");
}

// The two modes create a new file at once; whatever else is at the path gets the mode's own
// answer: "ifNewer" writes an empty file and refuses a folder, "ifNotExist" leaves both alone; a
// link (one that points at nothing too) is never written through, and it and a missing folder are
// errors naming the file.
TEST(SjabloonKanaal, AlsNieuwerEnAlsNietBestaatOpEenBezettePlek) {
    for (const int modus : {Kanaal::kAlsNieuwer, Kanaal::kAlsNietBestaat}) {
        TijdelijkeMap map;
        nsSjabloonProef::schrijf(map.pad("leeg.txt"), QString());
        schrijfIn(map.pad("leeg.txt"), modus, {QStringLiteral("nieuw")});
        EXPECT_EQ(lees(map.pad("leeg.txt")), modus == Kanaal::kAlsNieuwer ? "nieuw" : "") << modus;
        // The target `doel.txt` is never made, so the link dangles. An ordinary open for writing
        // would follow it and create the target, which the last check of this loop would reveal.
        ASSERT_EQ(::symlink(QFile::encodeName(map.pad("doel.txt")).constData(),
                            QFile::encodeName(map.pad("los.txt")).constData()),
                  0);
        QDir().mkpath(map.pad("map"));
        // These names have to fail in both modes. The folder joins them only for kAlsNieuwer;
        // under kAlsNietBestaat it counts as something that exists, so the open succeeds and the
        // text goes nowhere.
        QStringList fout{QStringLiteral("weg/p.txt"), QStringLiteral("los.txt")};
        if (modus == Kanaal::kAlsNieuwer)
            fout << QStringLiteral("map");
        else
            schrijfIn(map.pad("map"), modus, {QStringLiteral("niet")});
        for (const QString &naam : fout) {
            QString pad = map.pad(naam);
            Kanaal k(nullptr, &pad, modus);
            try {
                k.openBestand(0);
                // A failure is recorded without leaving the test, so the remaining names still get
                // their turn.
                ADD_FAILURE() << "geen fout voor " << naam.toStdString();
            } catch (const EKwendelFout &fout) {
                // Only the start of the message is fixed; what follows it may differ from one
                // cause to another.
                EXPECT_TRUE(fout.bericht().startsWith(QStringLiteral("Bestand ") + pad + QStringLiteral(" kan niet geschreven worden")))
                    << fout.bericht().toStdString();
            }
        }
        // The refusal must leave no trace: neither the missing folder nor the target of the link
        // may have come into being.
        EXPECT_FALSE(QFileInfo::exists(map.pad("weg")));
        EXPECT_FALSE(QFileInfo::exists(map.pad("doel.txt"))) << modus;
    }
}

TEST(SjabloonKanaal, TekenbuitenBmpOverTweeSchrijfacties) {
    TijdelijkeMap map;
    const QString pad = map.pad("uit.txt");
    const QString noot = QString::fromUcs4(U"\U0001D11E");
    // The character is a surrogate pair in UTF-16 and each write carries one half. A half has no
    // UTF-8 form of its own, so the channel must hold the first until the second arrives and then
    // write the four bytes together.
    schrijfIn(pad, Kanaal::kOverschrijven, {noot.left(1), noot.mid(1)});
    EXPECT_EQ(lees(pad), "\xF0\x9D\x84\x9E");
}

// A write that fails half-way (a file at the size the process may write) is reported. A device such
// as /dev/full is no report file at all: the channel does not open it.
TEST(SjabloonKanaal, MisluktSchrijvenMeldtDeFout) {
    QString vol = QStringLiteral("/dev/full");
    Kanaal apparaat(nullptr, &vol, Kanaal::kToevoegen);
    EXPECT_THROW(apparaat.openBestand(0), EKwendelFout);

    TijdelijkeMap map;
    QString pad = map.pad("uit.txt");
    Kanaal k(nullptr, &pad, Kanaal::kToevoegen);
    // The file is opened before the limit is lowered, so that the write is the step that fails and
    // not the open.
    ASSERT_EQ(k.openBestand(0), 1);
    struct rlimit oud {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oud), 0);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write itself returns an error that the channel can report.
    const auto vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
    // The copy keeps the hard limit; only the soft limit drops, so the process may raise it again
    // afterwards.
    struct rlimit klein = oud;
    // Two of the five bytes of "tekst" still fit, which makes this a write that breaks off
    // half-way.
    klein.rlim_cur = 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    // The result is kept in a flag and checked only after the limit and the signal handler are
    // restored. Both hold for the whole process, so they would also hit gtest's own output and
    // later tests.
    bool gemeld = false;
    try {
        k.schrijf(QStringLiteral("tekst"));
    } catch (const EKwendelFout &fout) {
        gemeld = fout.bericht() == QStringLiteral("Fout tijdens het wegschrijven van het rapport");
    }
    ::setrlimit(RLIMIT_FSIZE, &oud);
    std::signal(SIGXFSZ, vorigSignaal);
    EXPECT_TRUE(gemeld);
}

// The two writes hold a CR LF and a lone CR at the very end. The pair closes one line and not two,
// the CR is gone from `logtekst`, and the closing CR adds no empty third line.
TEST(SjabloonKanaal, LogkanaalKnipTBijRegeleinden) {
    ClsOpnameRapportThread thread;
    QString leeg;
    Kanaal k(&thread, &leeg);
    k.openBestand(0);
    k.schrijf(QStringLiteral("ab\r\ncd"));
    k.schrijf(QStringLiteral("\r"));
    EXPECT_EQ(thread.logtekst, QStringLiteral("ab\ncd"));
    EXPECT_EQ(thread.logregels, (QStringList{QStringLiteral("ab"), QStringLiteral("cd")}));
}

TEST(SjabloonKanaal, StringmodusEnNulEenheid) {
    QString doel;
    Kanaal k(nullptr, &doel, Kanaal::kString);
    k.openBestand(0);
    k.schrijf(QStringLiteral("a"));
    k.schrijf(QStringLiteral("bc"));
    k.schrijf(QStringLiteral("d"));
    EXPECT_EQ(doel, QStringLiteral("abcd"));
    EXPECT_EQ(k.positie, 4u);
    // The _qs literal keeps its whole length of three units, embedded zero included. The write
    // stops at that zero, so only the e arrives and the f is lost.
    k.schrijf(QString(u"e\0f"_qs));
    EXPECT_EQ(doel, QStringLiteral("abcde"));
    // The position is also the place of the next write: from 1, "XY" replaces "bc" and the rest of
    // the target stays, so writing here neither inserts nor cuts.
    k.positie = 1;
    k.schrijf(QStringLiteral("XY"));
    EXPECT_EQ(doel, QStringLiteral("aXYde"));
}

TEST(SjabloonKanaal, BibliotheekEnRegelkaart) {
    TijdelijkeMap map;
    QString pad = map.pad("t.ksj");
    nsSjabloonProef::schrijf(pad, QStringLiteral("een\ntwee"));
    nsSjabloonProef::schrijf(map.pad("b.ksjl"), QStringLiteral("drie\nvier\n"));
    Kanaal k(nullptr, &pad, Kanaal::kAlsNieuwer);
    ASSERT_EQ(k.openBestand(1), 1);
    ASSERT_TRUE(k.voegBestandToe(map.pad("b.ksjl")));
    // The template does not end in a newline, so a CR LF is put between the two; the library then
    // starts on a line of its own and the line map can tell them apart.
    EXPECT_EQ(k.inhoud(), QStringLiteral("een\ntwee\r\ndrie\nvier\n"));
    struct Regel {
        int globaal;
        QString bestand;
        int lokaal;
    } regels[] = {{2, pad, 2}, {3, map.pad("b.ksjl"), 1}, {4, map.pad("b.ksjl"), 2}, {5, QString(), -1}};
    for (const Regel &r : regels) {
        EXPECT_EQ(k.bronbestandVanRegel(r.globaal), r.bestand) << r.globaal;
        EXPECT_EQ(k.regelInBronbestand(r.globaal), r.lokaal) << r.globaal;
    }
    // A library can be added only to a template that was read from a file: a channel over a String
    // refuses, whether it reads or writes.
    QString s;
    Kanaal string(nullptr, &s, Kanaal::kString);
    string.openBestand(1);
    EXPECT_FALSE(string.voegBestandToe(map.pad("b.ksjl")));
    Kanaal schrijvend(nullptr, &s, Kanaal::kString);
    schrijvend.openBestand(0);
    EXPECT_FALSE(schrijvend.voegBestandToe(map.pad("b.ksjl")));
}

TEST(SjabloonKanaal, Utf32WordtGeweigerd) {
    TijdelijkeMap map;
    QString pad = map.pad("t.ksj");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The first two bytes alone are also the UTF-16 little-endian mark; only the two zeros after
    // them show that this is UTF-32.
    f.write(QByteArray("\xFF\xFE\x00\x00_\x00\x00\x00", 8));
    f.close();
    Kanaal k(nullptr, &pad, Kanaal::kAlsNieuwer);
    EXPECT_THROW(k.openBestand(1), EKwendelFout);
}

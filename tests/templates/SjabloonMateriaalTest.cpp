// The media items of the templates and the media and annotation keywords, on a tree with files in
// its media folder and a notes tree.
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendelFolder.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenRapport.h"
#include "storage/ClsAantekeningKnoop.h"
#include "storage/ClsFeitRecord.h"
#include "templates/ClsSjabloonAantekeningboom.h"
#include "templates/ClsSjabloonBlokContext.h"
#include "templates/ClsSjabloonMemo.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <map>
#include <gtest/gtest.h>

namespace {
// A file that can't be opened gives a marker text, so a comparison with real contents fails
// visibly and a missing file is not mistaken for an empty one.
QString lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<geen bestand>");
}

// Jan with six media links in this order: doc.pdf, "A B.jpg" (400x300), fotos/a_b.jpg (100x50),
// beroep.png (20x20, linked to his occupation), geheim.jpg (not published) and film.mp4 (a video);
// the media folder "materiaal", the report output folder "rapport". A picture's "size" is its text.
struct Media {
    // The old media folder is saved in the initialiser list, before the body overwrites the
    // setting. The destructor puts it back.
    explicit Media(bool alleZes = true) : oudeMap(nsEigenschappen::materiaalmap) {
        nsEigenschappen::materiaalmap = map.pad("materiaal");
        nsKwendelFolder::instellingRapportuitvoer = map.pad("rapport");
        // The size is read from the text of the file: "400x300" splits into two parts and gives
        // 400 and 300. "pdf" and "film" give one part, so the result is false and the keywords
        // report -1.
        ClsSjabloonMemo::leesAfmetingen = [](const QString &pad, qint32 &b, qint32 &h) {
            const QStringList maat = lees(pad).split(u'x');
            if (maat.size() != 2)
                return false;
            b = maat[0].toInt();
            h = maat[1].toInt();
            return true;
        };
        jan = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
        beroep = boom.feit(jan, nsFeitsoort::Beroep);
        // Without the six links only Jan and his occupation exist, so a test can link its own
        // files and know exactly what ends up in the output folder.
        if (!alleZes)
            return;
        koppel(QStringLiteral("doc.pdf"), QStringLiteral("pdf"), 0, true);
        koppel(QStringLiteral("A B.jpg"), QStringLiteral("400x300"), 0, true, 81, 0, QStringLiteral("Jan & Piet"));
        koppel(QStringLiteral("fotos/a_b.jpg"), QStringLiteral("100x50"), 0, true);
        // The one link that hangs on a fact instead of on Jan himself. It shows up inside the
        // block of his occupation and drops out of a picture block limited to _PERS, which leaves
        // three pictures there.
        koppel(QStringLiteral("beroep.png"), QStringLiteral("20x20"), 0, true, 164, beroep);
        koppel(QStringLiteral("geheim.jpg"), QStringLiteral("1x1"), 0, false);
        koppel(QStringLiteral("film.mp4"), QStringLiteral("film"), 2, true);
    }
    // These settings and the size reader are shared by the whole test program, so they may not
    // keep pointing at this folder once it is gone.
    ~Media() {
        nsEigenschappen::materiaalmap = oudeMap;
        nsKwendelFolder::instellingRapportuitvoer.clear();
        ClsSjabloonMemo::leesAfmetingen = nullptr;
    }
    // Links the file to `van` (Jan when 0).
    void koppel(const QString &pad, const QString &inhoud, qint32 soort, bool publiek, qint32 gebeurtenis = 81,
                quint32 gebeurtenisId = 0, const QString &titel = {}, quint32 van = 0) {
        const quint32 eigenaar = van ? van : jan;
        nsSjabloonProef::schrijf(map.pad("materiaal/") + pad, inhoud);
        ClsMateriaalRecord m;
        // The text id of the path serves as the id of the media record too, so the same path
        // always leads to the same record id.
        m.id = m.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, pad);
        m.soort = soort;
        m.publiceren = publiek;
        ClsMateriaalJoinRecord k;
        // The links are numbered in the order of the calls, and the expected lists below rely on
        // that order.
        k.volgorde = ++positie;
        k.publiceren = publiek;
        k.beschrijvingTekstId = qint32(ClsTestStamboom::tekst(boom.db.materiaalteksten, titel));
        k.gebeurteniscode = gebeurtenis;
        // Without a fact the link refers to its owner, so 0 never reaches the record.
        k.gebeurtenisId = qint32(gebeurtenisId ? gebeurtenisId : eigenaar);
        // ASSERT_TRUE only leaves this function: the test that called it goes on without the link,
        // but is reported as failed.
        ASSERT_TRUE(boom.db.voegMateriaalToe(eigenaar, 1, m, k, false));
    }
    // Without a name this is the folder itself, with its closing slash.
    QString rapport(const QString &naam = {}) const { return map.pad("rapport/") + naam; }
    // Jan is the current person in every run started here.
    ClsSjabloonUitkomst draai(const QString &tekst) { return nsSjabloonProef::draai(tekst, boom, jan); }
    TijdelijkeMap map;
    const QString oudeMap;
    ClsTestStamboom boom;
    quint32 jan = 0, beroep = 0;
    qint32 positie = 0;
};
} // namespace

TEST(SjabloonMateriaal, SoortenNamenEnVoorbereiden) {
    const struct {
        const char16_t *extensie;
        qint32 soort;
    } soorten[] = {{u".JPG", 2}, {u".jpeg", 2}, {u".bmp", 1}, {u".Gif", 3}, {u".png", 4}, {u".tiff", 4}, {u".pdf", 5}, {u"", 5}};
    // Upper and lower case make no difference, and a name without an extension falls in the same
    // kind as a PDF.
    for (const auto &s : soorten)
        EXPECT_EQ(ClsSjabloonMemo::soortVanExtensie(QString::fromUtf16(s.extensie)), s.soort);
    QString naam = QStringLiteral("Foto (1) Één.JPG");
    // The name goes to lower case, accented letters included, and the spaces and brackets each
    // become one underscore: " (" and ") " both give two.
    ClsSjabloonMemo::normaliseerNaam(naam);
    EXPECT_EQ(naam, QStringLiteral("foto__1__één.jpg"));
    // A PDF is copied only as material; the first preparation of an item is its only one.
    QStringList gekopieerd;
    // The step copies nothing. It notes the name it is offered and accepts it, so the paths under
    // /x need not exist.
    const ClsSjabloonMemo::Kopieerstap stap = [&](const QString &, const QString &n) {
        gekopieerd << n;
        return n;
    };
    ClsSjabloonMemo pdf(QStringLiteral("/x/Doc 1.PDF"), {});
    // With false the PDF is passed over: the step is not called and the output name stays empty.
    // With true the same file does get a name.
    pdf.kopieerNaar(false, stap);
    EXPECT_EQ(pdf.uitvoernaam, QString());
    EXPECT_EQ(gekopieerd, QStringList());
    ClsSjabloonMemo materiaal(QStringLiteral("/x/Doc 1.PDF"), {});
    materiaal.kopieerNaar(true, stap);
    EXPECT_EQ(materiaal.uitvoernaam, QStringLiteral("doc_1.pdf"));
    EXPECT_EQ(gekopieerd, QStringList{QStringLiteral("doc_1.pdf")});
    ClsSjabloonMemo eenmaal(QStringLiteral("/x/A B.jpg"), {});
    // The unchanged preparation comes first and wins. Had one of the two later calls still worked,
    // the name would have become "a_b.jpg".
    eenmaal.bereidVoorOngewijzigd();
    eenmaal.bereidVoor();
    eenmaal.kopieerNaar(true, stap);
    EXPECT_EQ(eenmaal.uitvoernaam, QStringLiteral("A B.jpg"));
    EXPECT_EQ(eenmaal.soort, 2);
    EXPECT_EQ(eenmaal.geefBreedte(), -1); // not loaded, no size
}

TEST(SjabloonMateriaal, VullenMetFilters) {
    Media m;
    // The fill calls are given no database, so the test tree is made the active one here. The
    // previous one is put back at the end; the checks in between are all EXPECT, which do not
    // leave the test early.
    ClsDatabase *vorige = actieveDatabase.exchange(&m.boom.db);
    ClsSjabloonBlokContext context;
    // Walks the list through its iterator until that returns null. The names come without their
    // folder, so "fotos/a_b.jpg" shows as "a_b.jpg".
    const auto namen = [](const ClsSjabloonMemoList &l) {
        QStringList r;
        ClsSjabloonMemoList::Iterator it(l);
        while (ClsSjabloonMemo *i = it.volgende())
            r << i->bestandsnaam;
        return r;
    };
    ClsSjabloonMemoList alle, feit, anderFeit, publiek, leeg;
    // The widest filter: all six in the order of their links, with the unpublished picture and the
    // video among them.
    alle.vulVoorEigenaar(context, m.jan, {}, true, 2);
    EXPECT_EQ(namen(alle), (QStringList{"doc.pdf", "A B.jpg", "a_b.jpg", "beroep.png", "geheim.jpg", "film.mp4"}));
    context.huidigFeit.id = m.beroep;
    // Only beroep.png has both the event code 164 and the id of the current fact.
    feit.vulVoorEigenaar(context, m.jan, {164}, false, 1);
    EXPECT_EQ(namen(feit), QStringList{"beroep.png"});
    // The code still matches but no link carries this fact id, so the list stays empty: the code
    // alone is not enough.
    context.huidigFeit.id = m.beroep + 1;
    anderFeit.vulVoorEigenaar(context, m.jan, {164}, false, 1);
    EXPECT_EQ(namen(anderFeit), QStringList());
    publiek.vulPubliek(m.jan);
    // Six links less geheim.jpg. The video counts here.
    EXPECT_EQ(publiek.aantal(), 5);
    // An empty list gives null at the first step, which is the condition the loop in namen ends
    // on.
    EXPECT_EQ(ClsSjabloonMemoList::Iterator(leeg).volgende(), nullptr);
    actieveDatabase.store(vorige);
}

TEST(SjabloonMateriaal, TrefwoordenOpDePersoon) {
    Media m;
    namespace Rt = nsInstellingen::PreferencesReportText;
    // The largest picture size for the _PREFPHOT keywords. 400x300 is scaled by 200/400 to
    // 200x150, while 100x50 and 20x20 already fit and are not enlarged. The PDF has no size, so it
    // gets the full 200x200.
    Rt::ImageWidth = Rt::ImageHeight = 200;
    const struct {
        QString sjabloon, uitvoer;
    } gevallen[] = {
        {QStringLiteral("[_PHOT]"), QStringLiteral("[]")}, // the first published file is a PDF
        {QStringLiteral("[_MATNOCY]"), QStringLiteral("[doc.pdf]")},
        {QStringLiteral("_PHOTAMOU/_MATAMOU/_PHOTAMOU(_PHOTNOPUB)/_PHOTAMOU(\"nul;een;twee;drie;vier\")"),
         QStringLiteral("4/5/1/vier")},
        {QStringLiteral("_PHOTBEGI[_PHOTNOCY|_PHOTASISNOCY]_PHOTEND"),
         QStringLiteral("[doc.pdf][a_b.jpg][a_b.jpg][beroep.png]")},
        {QStringLiteral("_PHOTBEGI(_PHOTNOPUB)[_PHOTTITL|_PHOTNOCY]_PHOTEND"), QStringLiteral("[geheim.jpg]")},
        {QStringLiteral("_FACTBEGI(_OCCU)<_PHOTBEGI[_PHOTNOCY]_PHOTEND>_FACTEND"), QStringLiteral("<[beroep.png]>")},
        {QStringLiteral("_PHOTBEGI[_PHOTWIDT/_PHOTHEIG:_PREFPHOTWIDT/_PREFPHOTHEIG]_PHOTEND"),
         QStringLiteral("[-1/-1:200/200][400/300:200/150][100/50:100/50][20/20:20/20]")},
        {QStringLiteral("_PREFPHOTWIDT _PHOTWIDT"), QStringLiteral("200 -1")},
        {QStringLiteral("_MATBEGI(_MATNOPUB)[_MATFOLDER]_MATEND"), QStringLiteral("[") + m.map.pad("materiaal/") + u']'},
        {QStringLiteral("_DBASAMOU"), QStringLiteral("1")},
    };
    // _PHOTAMOU counts the four published files that are no video, _MATAMOU also counts film.mp4,
    // and the list of words is indexed from nul, so 4 gives "vier". Where two keywords stand
    // around a "|", the second appears only if the first is empty: the PDF has no picture name and
    // falls back on the second one. Both a_b.jpg names stay equal there, as nothing is copied that
    // could claim the name.
    for (const auto &g : gevallen)
        EXPECT_EQ(m.draai(g.sjabloon).uitvoer, g.uitvoer) << g.sjabloon.toStdString();
    EXPECT_EQ(QDir(m.rapport()).entryList(QDir::Files), QStringList()); // none of these copies
    // The title's text is a stored text, converted for the file kind.
    EXPECT_EQ(m.draai(QStringLiteral("_FILEMODE(\"html\")_PHOTBEGI(_PERS)[_PHOTTITL]_PHOTEND")).uitvoer,
              QStringLiteral("[][Jan &amp; Piet][]"));
    // Without a reader every size is unknown, also that of pictures which had one above.
    ClsSjabloonMemo::leesAfmetingen = nullptr;
    EXPECT_EQ(m.draai(QStringLiteral("_PHOTBEGI[_PHOTWIDT]_PHOTEND")).uitvoer, QStringLiteral("[-1][-1][-1][-1]"));
}

TEST(SjabloonMateriaal, KopieenMetEigenNamenEnVerversing) {
    Media m;
    // An old file under the name that beroep.png will get, with other contents, so that a skipped
    // copy is noticed.
    nsSjabloonProef::schrijf(m.rapport("beroep.png"), QStringLiteral("oud"));
    // _MAT takes the PDF and _PHOT leaves it empty. "A B.jpg" is the first to claim a_b.jpg, so
    // fotos/a_b.jpg has to move on to a_b_2.jpg.
    EXPECT_EQ(m.draai(QStringLiteral("[_MAT]_PHOTBEGI[_PHOT]_PHOTEND")).uitvoer,
              QStringLiteral("[doc.pdf][][a_b.jpg][a_b_2.jpg][beroep.png]"));
    EXPECT_EQ(lees(m.rapport("doc.pdf")), QStringLiteral("pdf"));
    // The contents tell which source got which name: 400x300 belongs to "A B.jpg", 100x50 to the
    // file from the subfolder.
    EXPECT_EQ(lees(m.rapport("a_b.jpg")), QStringLiteral("400x300"));
    EXPECT_EQ(lees(m.rapport("a_b_2.jpg")), QStringLiteral("100x50"));
    EXPECT_EQ(lees(m.rapport("beroep.png")), QStringLiteral("20x20")); // a stale copy is replaced
    // A media file outside the media folder is never copied.
    const QString buiten = m.map.pad("buiten.jpg");
    nsSjabloonProef::schrijf(buiten, QStringLiteral("buiten"));
    // Seen from the folder "materiaal" this path leads one level up, to the file just written. The
    // link itself is valid and published, so only its place keeps it from being copied.
    m.koppel(QStringLiteral("../buiten.jpg"), QStringLiteral("buiten"), 0, true);
    m.draai(QStringLiteral("_PHOTBEGI _PHOT _PHOTEND"));
    EXPECT_FALSE(QFileInfo::exists(m.rapport("buiten.jpg")));
}

TEST(SjabloonMateriaal, Aantekeningboom) {
    using K = ClsAantekeningKnoop;
    // The nodes are written parent first, each followed by its children, and the third value is
    // the number of children: A has two, so A1 and A2 belong to it, and B and C are on the top
    // level.
    const QByteArray bytes = nsAantekeningenboom::schrijf(
        {K{"A", 1, 2, false}, K{"A1", 2, 0, false}, K{"A2", 0, 0, true}, K{"B", 0, 0, false}, K{"C", 3, 0, false}});
    const auto boom = ClsSjabloonAantekeningboom::uitBytes(bytes);
    ASSERT_TRUE(boom);
    // Five nodes were written; the sixth is the root that the reader puts in front at index 0.
    ASSERT_EQ(boom->knopen.size(), 6u);
    // Each pair is the first child and the next sibling, with -1 for none. The root starts at 1
    // (A), A has first child 2 (A1) and sibling 4 (B), and B is followed by 5 (C).
    const std::vector<std::pair<qint32, qint32>> verwacht = {{1, -1}, {2, 4}, {-1, 3}, {-1, -1}, {-1, 5}, {-1, -1}};
    for (size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(boom->knopen[i].eersteKind, verwacht[i].first) << i;
        EXPECT_EQ(boom->knopen[i].volgende, verwacht[i].second) << i;
    }
    EXPECT_EQ(boom->knopen[5].bijschrift, QStringLiteral("C"));
    EXPECT_EQ(boom->knopen[5].notitieId, 3);
    // N = 0: a root without children; a short count: no tree; a cut file keeps the nodes before
    // the cut, and no more nodes than the count announces are kept.
    const auto nul = ClsSjabloonAantekeningboom::uitBytes(QByteArray(4, '\0'));
    ASSERT_TRUE(nul);
    // Index 0 is the root, which is there even when the count is zero.
    EXPECT_EQ(nul->kinderen(0), std::vector<qint32>());
    EXPECT_FALSE(ClsSjabloonAantekeningboom::uitBytes(QByteArray(3, '\0')));
    // Three bytes less damages only the last node, C. The root, A, A1, A2 and B remain, so the top
    // level holds just 1 and 4.
    const auto afgekapt = ClsSjabloonAantekeningboom::uitBytes(bytes.left(bytes.size() - 3));
    ASSERT_TRUE(afgekapt);
    EXPECT_EQ(afgekapt->knopen.size(), 5u);
    EXPECT_EQ(afgekapt->kinderen(0), (std::vector<qint32>{1, 4}));
    QByteArray twee = bytes;
    // The data opens with the count, so this turns 5 into 2. Only A and A1 are kept, which makes
    // three with the root, although A announces two children.
    twee[0] = 2;
    EXPECT_EQ(ClsSjabloonAantekeningboom::uitBytes(twee)->knopen.size(), 3u);
}

TEST(SjabloonMateriaal, AantekeningenInHetSjabloon) {
    ClsTestStamboom boom;
    const quint32 jan = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // Outside the block _ANNOAMOU counts the top level, inside it the children of the current
    // node. The inner block walks those children.
    const QString sjabloon =
        QStringLiteral("_ANNOAMOU _ANNOBEGI[_ANNONAME:_ANNOAMOU:_ANNONOTE<_ANNOBEGI _ANNONAME _ANNOEND>]_ANNOEND");
    // Without a notes file: nothing.
    QFile::remove(boom.db.basispad + QStringLiteral("_at.kwl"));
    // The single space is the one between the two keywords: without a tree the count is empty, not
    // "0".
    EXPECT_EQ(nsSjabloonProef::draai(sjabloon, boom, jan).uitvoer, QStringLiteral(" "));
    using K = ClsAantekeningKnoop;
    const quint32 tekst = ClsTestStamboom::tekst(boom.db.aantekeningen, QStringLiteral("Over A"));
    nsSjabloonProef::schrijf(boom.db.basispad + QStringLiteral("_at.kwl"), QString());
    QFile f(boom.db.basispad + QStringLiteral("_at.kwl"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(nsAantekeningenboom::schrijf(
        {K{"A", tekst, 2, false}, K{"A1", 0, 0, false}, K{"A2", 0, 0, false}, K{"B", 0, 0, false}}));
    // Closed before the run, so that the tree is completely on disk when the template reads it.
    f.close();
    // A gives its two children, its note and both child names, each between the spaces of the
    // inner block. B has no children and no note, so both places stay empty.
    EXPECT_EQ(nsSjabloonProef::draai(sjabloon, boom, jan).uitvoer,
              QStringLiteral("2 [A:2:Over A< A1  A2 >][B::<>]"));
}

TEST(SjabloonMateriaal, WebadresInEenNotitieWordtEenLinkInHtml) {
    ClsTestStamboom boom;
    const quint32 jan = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // The record holds only the id of the text; the note itself goes into the store of notes.
    boom.wijzig(jan, [&](ClsPersoonRecord &r) {
        r.notitie = ClsTestStamboom::tekst(boom.db.notities, QStringLiteral("zie https://example.org/jan"));
    });
    EXPECT_EQ(nsSjabloonProef::draai(QStringLiteral("_FILEMODE(\"txt\")_NOTE"), boom, jan).uitvoer,
              QStringLiteral("zie https://example.org/jan"));
    const QString html = nsSjabloonProef::draai(QStringLiteral("_FILEMODE(\"html\")_NOTE"), boom, jan).uitvoer;
    // Only the attribute is checked, so the rest of the link's markup is free to change.
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"https://example.org/jan\""))) << html.toStdString();
}

// A note full of references to the media folder: many with a quote of their own, and a long run of
// them before one quote. Each reference is copied and named once, in time and memory that grow with
// the note.
TEST(SjabloonMateriaal, EenNotitieVolVerwijzingenGaatInEenDoorgang) {
    Media m;
    // First 131072 references that each have a closing quote near, then 65536 in a row that share
    // one quote at the very end. Looking for the quote anew from each of those would pass over the
    // same 655360 characters again and again.
    const QString notitie = QStringLiteral("<img src=\"$MATERIAAL\\doc.pdf\">").repeated(1 << 17) +
                            QStringLiteral("$MATERIAAL").repeated(1 << 16) + u'"';
    m.boom.wijzig(m.jan, [&](ClsPersoonRecord &r) { r.notitie = ClsTestStamboom::tekst(m.boom.db.notities, notitie); });
    const ClsSjabloonUitkomst u = m.draai(QStringLiteral("_FILEMODE(\"txt\")_NOTE"));
    ASSERT_EQ(u.status, eRapportStatus::Klaar);
    // Every one of the references got the same output name; a second copy would have shown up as
    // another name and lowered this count.
    EXPECT_EQ(u.uitvoer.count(QStringLiteral("<img src=\"doc.pdf\">")), 1 << 17);
    EXPECT_EQ(lees(m.rapport(QStringLiteral("doc.pdf"))), QStringLiteral("pdf"));
}

namespace {
// Every file an href or src attribute of the page names.
QStringList verwijzingen(const QString &pagina) {
    QStringList r;
    // The value runs up to the next double quote, so an empty attribute is found too and gives an
    // empty name.
    static const QRegularExpression attribuut(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    // The names come in the order of the page and repeated ones stay in, as the tests compare
    // whole lists.
    for (auto it = attribuut.globalMatch(pagina); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

// The modification time of every file in the folder.
std::map<QString, QDateTime> tijden(const QDir &map) {
    std::map<QString, QDateTime> r;
    // Only files directly in the folder. Two of these maps are equal only if no file was added,
    // removed or written at another time.
    for (const QFileInfo &f : map.entryInfoList(QDir::Files))
        r[f.fileName()] = f.lastModified();
    return r;
}

// An index page of links and a page per person with its pictures, into its own folder, with the
// style sheet beside the template.
const QString kWebsite = QStringLiteral(
    "_FILEMODE(\"html\",\"ifNewer\")\n"
    "_METAPATH(\"site\",\"g\")\n"
    "_FILECOPY(\"stijl.css\",\"stijl.css\")\n"
    "_FILENAME(\"index.html\")\n"
    "_WRITBEGI\n"
    "<html><head><link href=\"stijl.css\"></head><body><a href=\"[:_LINK:]\">_SURN</a></body></html>\n"
    "_WRITEND\n"
    "_FILENAME(_METALINK)\n"
    "_WRITBEGI\n"
    "<html><head><link href=\"stijl.css\"></head><body>_NAME _SURN\n"
    "_PHOTBEGI<img src=\"[:_PHOT:]\" width=\"[:_PREFPHOTWIDT:]\"> _PHOTEND\n"
    "</body></html>\n"
    "_WRITEND\n");
} // namespace

TEST(SjabloonMateriaal, WebsiteInEenEigenMap) {
    Media m(false);
    m.koppel(QStringLiteral("foto/Jan 1900.jpg"), QStringLiteral("400x300"), 0, true);
    m.koppel(QStringLiteral("trouwen.png"), QStringLiteral("100x100"), 0, true);
    // The tree is saved before the template runs, and it is not changed between the two runs.
    ASSERT_TRUE(m.boom.db.bewaar());
    // The style sheet lies in the folder of the template, where _FILECOPY looks for its source.
    nsSjabloonProef::schrijf(m.map.pad("sjablonen/stijl.css"), QStringLiteral("body {}"));
    nsSjabloonProef::schrijf(m.map.pad("sjablonen/website.ksj"), kWebsite);
    ClsRapportOpdracht verzoek;
    // The folder asked for is not the one used: _METAPATH moves the output to "site", and the
    // request hands back that folder after the run.
    verzoek.uitvoermap = m.rapport("123/");
    const ClsSjabloonUitkomst u =
        nsSjabloonProef::draaiBestand(m.map.pad("sjablonen/website.ksj"), m.boom, m.jan, nullptr, &verzoek);
    EXPECT_EQ(u.fouten, 0) << u.uitvoer.toStdString();
    EXPECT_EQ(u.status, eRapportStatus::Klaar);
    // The template names two files; the request keeps the first, the index, as its result.
    EXPECT_EQ(verzoek.uitvoernaam, QStringLiteral("index.html"));
    EXPECT_EQ(verzoek.uitvoermap, m.rapport("site/"));
    const QDir site(m.rapport("site"));
    // A page is named after surname, first name and person id. The pictures have lost their
    // subfolder, capitals and spaces.
    EXPECT_EQ(site.entryList(QDir::Files, QDir::Name),
              (QStringList{"index.html", "jan_1900.jpg", "jansen_jan_1.html", "stijl.css", "trouwen.png"}));
    EXPECT_EQ(verwijzingen(lees(site.filePath("index.html"))), (QStringList{"stijl.css", "jansen_jan_1.html"}));
    const QString pagina = lees(site.filePath("jansen_jan_1.html"));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Jan Jansen"))) << pagina.toStdString();
    // The names are looked up beside the page itself, so this fails both for a picture that was
    // not copied and for a link with a different spelling.
    for (const QString &naam : verwijzingen(pagina))
        EXPECT_TRUE(QFileInfo::exists(site.filePath(naam))) << naam.toStdString();
    // The style sheet and the two pictures.
    EXPECT_EQ(verwijzingen(pagina).size(), 3);
    // A second run over unchanged files touches none of them.
    const std::map<QString, QDateTime> voor = tijden(site);
    // Leaves time between the runs, so that a file written again would get a later modification
    // time.
    QThread::msleep(20);
    ClsRapportOpdracht opnieuw;
    // Another output folder is requested, but _METAPATH leads to the same "site", so the second
    // run meets the files of the first.
    opnieuw.uitvoermap = m.rapport("124/");
    nsSjabloonProef::draaiBestand(m.map.pad("sjablonen/website.ksj"), m.boom, m.jan, nullptr, &opnieuw);
    EXPECT_TRUE(tijden(site) == voor);
    // And the site goes again.
    nsSjabloonProef::schrijf(m.map.pad("sjablonen/weg.ksj"), QStringLiteral("_DELEPATH(\"site\")"));
    nsSjabloonProef::draaiBestand(m.map.pad("sjablonen/weg.ksj"), m.boom, m.jan);
    EXPECT_FALSE(QFileInfo::exists(m.rapport("site")));
}

namespace {
// A page for every descendant of the current person, with its pictures and links to the father and
// the children that have a page of their own; the index links them all.
const QString kFamiliesite = QStringLiteral(
    "_FILEMODE(\"html\",\"ifNewer\")\n"
    "_METAPATH(\"familie\",\"g\")\n"
    "_FILECOPY(\"stijl.css\",\"stijl.css\")\n"
    "_SETDEF(\"nageslacht\")_SETFILL(\"nageslacht\",_DESC)\n"
    "_FILENAME(\"index.html\")\n"
    "_WRITBEGI\n"
    "<html><head><link href=\"stijl.css\"></head><body>\n"
    "_SETBEGI(\"nageslacht\")<a href=\"[:_LINK:]\">_NAME</a>\n_SETEND"
    "</body></html>\n"
    "_WRITEND\n"
    "_SETBEGI(\"nageslacht\")_FILENAME(_METALINK)\n"
    "_WRITBEGI\n"
    "<html><head><link href=\"stijl.css\"></head><body>_NAME _SURN\n"
    "_PHOTBEGI<img src=\"[:_PHOT:]\"> _PHOTEND\n"
    "_FATHBEGI<p>Vader: _LINK?_BEGI<a href=\"[:_LINK:]\">_NAME</a>_ELSE _NAME _END</p>_FATHEND\n"
    "_CHILBEGI<p>Kind: _LINK?_BEGI<a href=\"[:_LINK:]\">_NAME</a>_ELSE _NAME _END</p>_CHILEND\n"
    "</body></html>\n"
    "_WRITEND\n"
    "_SETEND\n");
} // namespace

TEST(SjabloonMateriaal, WebsiteMetEenPaginaPerNakomeling) {
    Media m(false);
    // Persons are numbered in the order they are added: Jan 1, Piet 2, Klaas 3 and Els 4. The page
    // names below end in these numbers, so the order of these lines matters.
    const quint32 piet = m.boom.persoon({QStringLiteral("Piet"), QStringLiteral("Jansen")},
                                        [](ClsPersoonRecord &r) { r.geslacht = 1; });
    const quint32 klaas = m.boom.persoon(QStringLiteral("Klaas"), QStringLiteral("Jansen"));
    const quint32 els = m.boom.persoon(QStringLiteral("Els"), QStringLiteral("Jansen"));
    m.boom.wijzig(m.jan, [](ClsPersoonRecord &r) { r.geslacht = 1; });
    // The parent comes first, then the child: Piet is Jan's father, and Klaas and Els are Jan's
    // children.
    m.boom.ouderEnKind(piet, m.jan);
    m.boom.ouderEnKind(m.jan, klaas);
    m.boom.ouderEnKind(m.jan, els);
    m.koppel(QStringLiteral("jan.jpg"), QStringLiteral("400x300"), 0, true);
    // Linked to Klaas and not to Jan, so it may appear only on the page of Klaas.
    m.koppel(QStringLiteral("klaas.png"), QStringLiteral("100x100"), 0, true, 81, 0, {}, klaas);
    ASSERT_TRUE(m.boom.db.bewaar());
    nsSjabloonProef::schrijf(m.map.pad("sjablonen/stijl.css"), QStringLiteral("body {}"));
    nsSjabloonProef::schrijf(m.map.pad("sjablonen/familie.ksj"), kFamiliesite);
    ClsRapportOpdracht verzoek;
    const ClsSjabloonUitkomst u =
        nsSjabloonProef::draaiBestand(m.map.pad("sjablonen/familie.ksj"), m.boom, m.jan, nullptr, &verzoek);
    EXPECT_EQ(u.fouten, 0) << u.uitvoer.toStdString();
    EXPECT_EQ(verzoek.uitvoernaam, QStringLiteral("index.html"));
    const QDir site(m.rapport("familie"));
    const QStringList paginas{"jansen_els_4.html", "jansen_jan_1.html", "jansen_klaas_3.html"};
    // The set holds Jan himself and his two children. Piet is an ancestor, so there is no page for
    // him.
    EXPECT_EQ(site.entryList(QDir::Files, QDir::Name),
              (QStringList{"index.html", "jan.jpg", "jansen_els_4.html", "jansen_jan_1.html", "jansen_klaas_3.html",
                           "klaas.png", "stijl.css"}));
    // The index keeps the order of the set, Jan first and then his children as they were added,
    // where the folder listing above is sorted by name.
    EXPECT_EQ(verwijzingen(lees(site.filePath("index.html"))),
              (QStringList{"stijl.css", "jansen_jan_1.html", "jansen_klaas_3.html", "jansen_els_4.html"}));
    // Follows every link of every page, so a link to a person outside the set would fail here.
    for (const QString &naam : paginas)
        for (const QString &naar : verwijzingen(lees(site.filePath(naam))))
            EXPECT_TRUE(QFileInfo::exists(site.filePath(naar))) << naam.toStdString() << " -> " << naar.toStdString();
    // The father has no page, so no link; the children have theirs.
    const QString jan = lees(site.filePath("jansen_jan_1.html"));
    // Two spaces before the name: one stands after "Vader:", the other between _ELSE and _NAME.
    EXPECT_TRUE(jan.contains(QStringLiteral("<p>Vader:  Piet </p>"))) << jan.toStdString();
    EXPECT_TRUE(jan.contains(QStringLiteral("<p>Kind: <a href=\"jansen_klaas_3.html\">Klaas</a></p>")));
    EXPECT_TRUE(jan.contains(QStringLiteral("<img src=\"jan.jpg\">")));
    const QString klaasPagina = lees(site.filePath("jansen_klaas_3.html"));
    // Jan is in the set, so here the same father block does give a link.
    EXPECT_TRUE(klaasPagina.contains(QStringLiteral("<p>Vader: <a href=\"jansen_jan_1.html\">Jan</a></p>")))
        << klaasPagina.toStdString();
    EXPECT_TRUE(klaasPagina.contains(QStringLiteral("<img src=\"klaas.png\">")));
    // Els has no media, so her picture block must not repeat a picture of the page before hers.
    EXPECT_FALSE(lees(site.filePath("jansen_els_4.html")).contains(QStringLiteral("<img")));
    // Run again over the unchanged tree: no page is written again.
    const std::map<QString, QDateTime> voor = tijden(site);
    QThread::msleep(20);
    ClsRapportOpdracht opnieuw;
    // Meeting its own files from the first run may not count as an error either.
    EXPECT_EQ(nsSjabloonProef::draaiBestand(m.map.pad("sjablonen/familie.ksj"), m.boom, m.jan, nullptr, &opnieuw).fouten, 0);
    EXPECT_TRUE(tijden(site) == voor);
}

// Recovery at initialisation: whatever a crashed rewrite left, one whole version comes back, no copy stays.
#include "IndexbestandFixture.h"

#include "support/LogOpvanger.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

#include <optional>

namespace {
// B starts with the bytes of A and adds one entry: 20 + 2 * 8 = 36 bytes against 44. Tests below
// can therefore turn one content into the other by growing or shrinking the array.
const QByteArray A = sleutelbestand({{1, 0}, {2, 1}});
const QByteArray B = sleutelbestand({{1, 0}, {2, 1}, {3, 2}});

// Stops the program, as a crash would, at the n-th change it makes to the disk (a write then lands
// half); everything before stays on disk, nothing after happens.
struct Onderbreking {};

// Passes calls on to the file system that was installed before it and counts the ones that change
// files: opening for more than reading, attributes, renames, deletes, copies, writes, resizes and
// syncs. Lookups and reads are not counted, and neither are making and removing a folder.
class ClsOnderbrekendBestandssysteem final : public IBestandssysteem {
public:
    // Installing happens in the constructor, and the file system that was active until then is
    // kept to forward to. An object is therefore in force from its declaration to the end of its
    // block.
    explicit ClsOnderbrekendBestandssysteem(int stap)
        : m_onder(nsBestandssysteem::installeer(this)), m_rest(stap) {}
    // Puts the former file system back, also when the block is left by an exception. Nested
    // objects have to be destroyed in reverse order, or a destroyed one would be installed again.
    ~ClsOnderbrekendBestandssysteem() override { nsBestandssysteem::installeer(m_onder); }
    bool bereikt() const { return m_rest < 0; }

    // Counts one change; true when it is the one to stop at.
    bool stap() { return m_rest-- == 0; }

    std::unique_ptr<ClsStroom> open(const QString &pad, eToegang t, eDelen d, eAanmaak a) override {
        // A stop here comes before the real open, so the file is neither created nor truncated by
        // it. Opening for reading does not use up a step.
        if (t != eToegang::Lezen && stap())
            throw Onderbreking{};
        auto s = m_onder->open(pad, t, d, a);
        // Wrapping the stream lets its writes, resizes and syncs count in the same series as the
        // renames and deletes. A failed open stays a null pointer, so the caller meets it as an
        // ordinary failure.
        return s ? std::make_unique<Stroom>(std::move(s), *this) : nullptr;
    }
    ClsBestandInfo info(const QString &p) override { return m_onder->info(p); }
    quint32 leesAttributen(const QString &p) override { return m_onder->leesAttributen(p); }
    bool zetAttributen(const QString &p, quint32 w) override {
        // The throw stands in for the call, so at the stopping step the underlying change is not
        // made. Renames, deletes and copies below work the same way.
        return stap() ? throw Onderbreking{} : m_onder->zetAttributen(p, w);
    }
    bool hernoem(const QString &o, const QString &n) override {
        return stap() ? throw Onderbreking{} : m_onder->hernoem(o, n);
    }
    bool verwijder(const QString &p) override {
        return stap() ? throw Onderbreking{} : m_onder->verwijder(p);
    }
    bool kopieer(const QString &b, const QString &d, bool f) override {
        return stap() ? throw Onderbreking{} : m_onder->kopieer(b, d, f);
    }
    bool maakMap(const QString &p) override { return m_onder->maakMap(p); }
    bool verwijderMap(const QString &p) override { return m_onder->verwijderMap(p); }
    QList<ClsMapItem> lijstMap(const QString &m) override { return m_onder->lijstMap(m); }
    qint64 vrijeRuimte(const QString &p) override { return m_onder->vrijeRuimte(p); }

private:
    // Refers to the counter of its file system and so must not outlive it.
    class Stroom final : public ClsStroom {
    public:
        Stroom(std::unique_ptr<ClsStroom> s, ClsOnderbrekendBestandssysteem &fs)
            : m_s(std::move(s)), m_fs(fs) {}
        qint64 lees(void *d, qint64 n) override { return m_s->lees(d, n); }
        qint64 schrijf(const void *b, qint64 n) override {
            if (m_fs.stap()) {
                // Only the first half of the buffer reaches the real stream before the stop: of a
                // 16-byte write, 8 bytes land. This is what gives the recovery a file cut off in
                // the middle.
                m_s->schrijf(b, n / 2);
                throw Onderbreking{};
            }
            return m_s->schrijf(b, n);
        }
        qint64 zoek(qint64 p, eZoekVanaf v) override { return m_s->zoek(p, v); }
        qint64 positie() override { return m_s->positie(); }
        qint64 grootte() override { return m_s->grootte(); }
        bool zetGrootte(qint64 g) override { return m_fs.stap() ? throw Onderbreking{} : m_s->zetGrootte(g); }
        // Syncing is a step of its own, so a stop can also fall after the last write and before
        // the sync.
        bool synchroniseer() override { return m_fs.stap() ? throw Onderbreking{} : m_s->synchroniseer(); }
        QString pad() const override { return m_s->pad(); }

    private:
        std::unique_ptr<ClsStroom> m_s;
        ClsOnderbrekendBestandssysteem &m_fs;
    };

    IBestandssysteem *m_onder;
    // Changes still to let through. Starting at 2, two changes pass and the third throws; after
    // that the value is negative and stap() answers false, so one object stops the program once.
    int m_rest;
};

struct Toestand {
    const char *naam;
    // No value means the file does not exist, while an empty QByteArray means it exists with zero
    // bytes. The table needs both, because a missing file and an empty one are different
    // leftovers.
    std::optional<QByteArray> bestand, old, tijdelijk;
    QByteArray verwacht;
};
} // namespace

TEST_F(IndexbestandTest, ElkeAchtergelatenToestandGeeftEenHeleVersieZonderKopieen) {
    // 31 bytes: the header, one whole entry and 3 bytes of the second. That is shorter than the 36
    // bytes of A, so beside an old copy of A the old copy has to win.
    const QByteArray half = B.left(20 + 8 + 3);
    // As long as A but with other entries. It shows that a file of the same length as the old copy
    // is kept, and that the outcome does not depend on the new content starting with the old.
    const QByteArray gelijkLang = sleutelbestand({{5, 5}, {6, 6}});
    const std::vector<Toestand> toestanden{
        {"alleen het bestand", A, {}, {}, A},
        {"bestand weg, old over", {}, A, {}, A},
        {"leeg nieuw bestand naast old", QByteArray(), A, {}, A},
        {"half nieuw bestand naast old", half, A, {}, A},
        {"heel langer nieuw bestand naast old", B, A, {}, B},
        {"heel even lang nieuw bestand naast old", gelijkLang, A, {}, gelijkLang},
        {"half $$$ naast het bestand", A, {}, half, A},
        {"heel $$$ naast het bestand", A, {}, B, A},
        {"alleen $$$", {}, {}, B, B},
        // The file became "old" only after "$$$" was whole and synced: the last finished rewrite.
        {"old en $$$ zonder bestand", {}, A, B, B},
        {"alle drie", A, A, half, A},
    };
    for (const Toestand &t : toestanden) {
        SCOPED_TRACE(t.naam);
        for (const QString &pad : {naam, oud, tijdelijk}) {
            // The round before leaves the file read-only, and Windows does not delete a read-only
            // file. Results are ignored because some of the three files may not exist.
            nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
            QFile::remove(pad);
        }
        if (t.bestand)
            schrijfBytes(naam, *t.bestand);
        if (t.old)
            schrijfBytes(oud, *t.old);
        if (t.tijdelijk)
            schrijfBytes(tijdelijk, *t.tijdelijk);
        // A new object plays the restarted program; the one of the fixture has already initialised
        // this path in SetUp.
        ClsSleutelIndexbestand b("Geboorte index", 15, directeModus);
        b.initialiseer(naam);
        EXPECT_EQ(leesBytes(naam), t.verwacht);
        EXPECT_FALSE(nsBestandssysteem::bestaat(oud));
        EXPECT_FALSE(nsBestandssysteem::bestaat(tijdelijk));
        EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    }
}

TEST_F(IndexbestandTest, HerstelUitOldWordtGelogd) {
    LogOpvanger log;
    // SetUp has already made an empty file under the normal name, so this is the case of an empty
    // new file beside a whole old copy.
    schrijfBytes(oud, A);
    ClsSleutelIndexbestand b("Geboorte index", 15, directeModus);
    b.initialiseer(naam);
    EXPECT_TRUE(log.regels().contains("Bestand Geboorte index hersteld uit het old bestand."));
}

TEST_F(IndexbestandTest, EenOnderbrokenHerschrijvingKomtBijHetVolgendeOpenenHeelTerug) {
    // Growing and shrinking: each stop leaves the previous or the new content, never a part of one.
    for (const auto &[voor, na] : {std::pair{A, B}, std::pair{B, A}}) {
        // The loop needs no upper bound: once stap exceeds the last change of the rewrite nothing
        // is interrupted, and that round breaks out.
        for (int stap = 0;; ++stap) {
            SCOPED_TRACE(stap);
            for (const QString &pad : {naam, oud, tijdelijk}) {
                nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
                QFile::remove(pad);
            }
            schrijfBytes(naam, voor);
            bool onderbroken = false;
            {
                ClsSleutelIndexbestand b("Geboorte index", 15, directeModus);
                b.initialiseer(naam);
                b.leesIndex();
                // Makes the array equal to the target content: (44 - 20) / 8 = 3 entries when
                // growing, the new one being {3, 2} as in B, and (36 - 20) / 8 = 2 when shrinking.
                b.wijzigRecords([&, &na = na](auto &r) { r.resize((na.size() - 20) / 8, ClsIndexRecord{3, 2}); });
                // Installed only now, so that initialising and loading use up no steps. It is
                // declared after b and so goes first at the end of the block, which puts the real
                // file system back before the restart.
                ClsOnderbrekendBestandssysteem crash(stap);
                try {
                    b.schrijfIndex(true);
                } catch (const Onderbreking &) {
                    onderbroken = true;
                }
            }
            ClsSleutelIndexbestand herstart("Geboorte index", 15, directeModus);
            herstart.initialiseer(naam);
            const QByteArray inhoud = leesBytes(naam);
            EXPECT_TRUE(inhoud == voor || inhoud == na) << inhoud.toHex().toStdString();
            EXPECT_FALSE(nsBestandssysteem::bestaat(oud));
            EXPECT_FALSE(nsBestandssysteem::bestaat(tijdelijk));
            // Without a stop the old content is no longer acceptable. As the steps are tried from
            // 0 upwards, stap now equals the number of counted changes in one rewrite.
            if (!onderbroken) {
                EXPECT_EQ(inhoud, na);
                EXPECT_GT(stap, 4); // the rewrite has several steps that a crash can hit
                break;
            }
        }
    }
}

TEST_F(IndexbestandTest, KopieDieNietTeRegelenIsWordtGelogdEnGemeld) {
    LogOpvanger log;
    schrijfBytes(oud, A);
    // The 44-byte file is longer than the 36-byte old copy, so it is the version to keep and the
    // old copy only has to be deleted. That deletion is what fails here.
    schrijfBytes(naam, B);
    ClsFoutBestandssysteem f;
    f.faalVerwijderen(oud);
    ClsSleutelIndexbestand b("Geboorte index", 15, directeModus);
    try {
        b.initialiseer(naam);
        FAIL() << "geen fout";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(),
                  "Bestand Geboorte index niet geïnitialiseerd (old bestand niet verwijderd).");
    }
    EXPECT_TRUE(
        log.regels().contains("Bestand Geboorte index niet geïnitialiseerd (old bestand niet verwijderd)."));
    // Neither file is lost or altered by the failed start, so a later one finds the same state.
    EXPECT_EQ(leesBytes(naam), B);
    EXPECT_EQ(leesBytes(oud), A);
}

TEST_F(IndexbestandTest, InitialiserenMaaktEenOntbrekendBestandLeegAanEnLaatDeRecordsStaan) {
    vul({{1, 1}});
    const QString ander = map.pad("boom_xoi.kwl");
    // Moving to another path creates that file with zero bytes, without even a header, and leaves
    // the entry that is in memory alone.
    index.initialiseer(ander);
    EXPECT_TRUE(nsBestandssysteem::bestaatBestand(ander));
    EXPECT_EQ(leesBytes(ander), QByteArray());
    EXPECT_EQ(attributen(ander), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(index.aantal(), 1u);

    LogOpvanger log(false);
    ClsFoutBestandssysteem f;
    const QString onmogelijk = map.pad("boom_gri.kwl");
    f.faalOpenen(onmogelijk);
    ClsSleutelIndexbestand b("Groep index", 18, directeModus);
    try {
        b.initialiseer(onmogelijk);
        FAIL() << "geen fout";
    } catch (const EKwendelFout &fout) {
        // This message names the path, not the alias "Groep index", and the exception comes
        // without a log line, unlike the one for an old copy that cannot be deleted.
        EXPECT_EQ(fout.bericht(), "Bestand " + onmogelijk + " is niet aanwezig");
    }
    EXPECT_TRUE(log.regels().isEmpty());
}

// A man with a wife (one marriage), birth and death records and two media links, loaded as the
// current-person model; with the stored bytes of every record a tag may write.
#pragma once

#include "ControleFixture.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"

#include <array>

// Builds a small family tree, opens the man in it as the model under test, and checks a setter by
// comparing stored bytes. A test takes a snapshot with opgeslagen(), calls a setter on model,
// takes a second snapshot and hands both to alleenVeranderd() with the byte ranges that may
// differ. The snapshots are read through boom and db rather than from the model's working copies,
// so a value that stayed in the model counts as not written.
class VeldenPerTagTest : public ControleFixture {
protected:
    // The records a setter may write, in this order.
    enum eBytes { Persoon, Geboorte, Overlijden, Relatie, Heen, Terug, Aantal };
    using Bytes = std::array<QByteArray, Aantal>;

    VeldenPerTagTest() {
        ik = persoon("Jan", "Smit", 1);
        vrouw = persoon("Marie", "Bos", 0);
        relatie = boom.relatie(ik, vrouw, [](ClsRelatieRecord &r) { r.relatieDatum = jaar(1900); });
        boom.geboorte(ik);
        boom.overlijden(ik);
        for (quint32 m : {1u, 2u}) {
            ClsMateriaalRecord media(m);
            media.pad = ClsTestStamboom::tekst(db.materiaalteksten, QString("foto%1.jpg").arg(m));
            media.publiceren = 1;
            ClsMateriaalJoinRecord k;
            k.volgorde = qint32(m);
            k.publiceren = 1;
            // EXPECT rather than ASSERT, because a constructor cannot return early the way the
            // ASSERT macros do.
            EXPECT_TRUE(db.voegMateriaalToe(ik, 1, media, k, false));
        }
        model = std::make_unique<ClsPersoonHoofdvenster>(ik, true);
        // Row 0 is media 1, the one whose two links opgeslagen() reads; selecting another row
        // would hide a title write from the snapshot.
        model->selecteerMateriaal(0);
    }
    ~VeldenPerTagTest() override { nsGenealogieHaken::shiftIngedrukt = nullptr; }

    template <typename R> static QByteArray bytes(const R &r) {
        QByteArray b(qsizetype(R::opgeslagenGrootte), '\0');
        r.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(reinterpret_cast<quint8 *>(b.data()), b.size()));
        return b;
    }
    // Gives an empty array when the link does not exist.
    QByteArray joinBytes(const ClsMateriaalJoinRecord &sleutel) {
        const qint32 p = db.materiaalkoppelingen.zoekPositie(sleutel);
        if (p < 0)
            return {};
        QByteArray b(ClsMateriaalJoinRecord::grootte, '\0');
        db.materiaalkoppelingen.geefRecord(quint32(p))->schrijfNaar(
            std::span<quint8, ClsMateriaalJoinRecord::grootte>(reinterpret_cast<quint8 *>(b.data()), b.size()));
        return b;
    }
    // What the member files hold now; the person without its change date and time.
    Bytes opgeslagen() {
        Bytes b;
        // Blanked rather than cut out, so the offsets after byte 19 still match the stored layout.
        b[Persoon] = bytes(boom.opgeslagen(ik)).replace(12, 8, QByteArray(8, '\0'));
        const ClsPersoon p = db.geefPersoon(ik);
        ClsGeboorteRecord g;
        db.leesGeboorte(p, g);
        b[Geboorte] = bytes(g);
        ClsOverlijdenRecord o;
        db.leesOverlijden(p, o);
        b[Overlijden] = bytes(o);
        ClsRelatieRecord r(0);
        db.leesRelatie(relatie, r, false);
        b[Relatie] = bytes(r);
        // One link is stored under two keys, person first and media first; a setter has to keep
        // both equal.
        b[Heen] = joinBytes(ClsMateriaalJoinRecord(ik, 1, 1, 5));
        b[Terug] = joinBytes(ClsMateriaalJoinRecord(1, 5, ik, 1));
        return b;
    }
    // Which bytes of which record may differ between two snapshots.
    struct Bereik {
        eBytes record;
        int van;
        int lengte;
    };
    static void alleenVeranderd(const Bytes &voor, const Bytes &na, std::initializer_list<Bereik> bereiken,
                                const char *tag) {
        for (int r = 0; r < Aantal; ++r) {
            QByteArray a = voor[r], b = na[r];
            bool ergens = false;
            for (const Bereik &x : bereiken)
                if (x.record == r) {
                    // One differing range per record is enough: with ranges 108 and 33, a changed
                    // place passes even if the flag byte stayed the same.
                    ergens = ergens || a.mid(x.van, x.lengte) != b.mid(x.van, x.lengte);
                    // Zeros of the same length in both copies leave only differences outside the
                    // allowed ranges for the comparison below.
                    a.replace(x.van, x.lengte, QByteArray(x.lengte, '\0'));
                    b.replace(x.van, x.lengte, QByteArray(x.lengte, '\0'));
                }
            EXPECT_EQ(a, b) << tag << ": record " << r << " changed outside its field";
            const bool verwacht = std::any_of(bereiken.begin(), bereiken.end(), [&](const Bereik &x) { return x.record == r; });
            if (verwacht)
                EXPECT_TRUE(ergens) << tag << ": record " << r << " not written";
        }
    }

    quint32 ik = 0, vrouw = 0, relatie = 0;
    std::unique_ptr<ClsPersoonHoofdvenster> model;
};

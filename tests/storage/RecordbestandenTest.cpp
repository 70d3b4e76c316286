// The record-file instances of a tree: each one's slot size decides its layout and its counts.
#include "RecordbestandFixture.h"

namespace {
template <typename T> class Instantie : public RecordbestandTest {};

using Typen =
    ::testing::Types<ClsPersoonRecord, ClsGeboorteRecord, ClsRelatieRecord, ClsOverlijdenRecord,
                     ClsFeitRecord, ClsMateriaalRecord, ClsGroepRecord, ClsConditieRecord,
                     ClsMyHeritageMatchRecord, ClsMyHeritageValueAddRecord, ClsMateriaalRecordVersie72>;
TYPED_TEST_SUITE(Instantie, Typen);
} // namespace

TYPED_TEST(Instantie, SlotgrootteTellingEnPlaatsVanEenToegevoegdRecord) {
    using Bestand = ClsBestandMetDatarecords<TypeParam>;
    const qint64 slot = TypeParam::opgeslagenGrootte + 4;
    const QString naam = this->naam;
    {
        Bestand b("X", 1, directeModus);
        EXPECT_EQ(b.recordlengte(), slot);
        b.bestandsnaam = naam;
        // Shorter than its header, one byte short of a slot, one slot and a fragment: 0, 0, 1.
        for (const auto &[grootte, aantal] :
             {std::pair<qint64, quint32>{19, 0}, {19 + slot, 0}, {20 + 2 * slot - 1, 1}}) {
            schrijfBytes(naam, QByteArray(grootte, '\0'));
            EXPECT_EQ(b.telRecords(), aantal) << grootte;
            b.sluit();
        }
        nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
        nsBestandssysteem::verwijder(naam);
    }
    Bestand b("X", 1, directeModus);
    b.initialiseer(naam);
    // A record decoded from 0x5A bytes; it stores the bytes it encodes to (a typed record writes
    // its padding as 0).
    std::array<quint8, TypeParam::opgeslagenGrootte> gevuld;
    gevuld.fill(0x5A);
    TypeParam r;
    r.leesVan(gevuld);
    std::array<quint8, TypeParam::opgeslagenGrootte> verwacht;
    r.schrijfNaar(verwacht);
    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, false);
    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, false);
    const QByteArray bytes = leesBytes(naam);
    ASSERT_EQ(bytes.size(), 20 + 2 * slot);
    EXPECT_EQ(bytes.mid(20 + slot, 4), woord(0));
    EXPECT_EQ(bytes.mid(24 + slot),
              QByteArray(reinterpret_cast<const char *>(verwacht.data()), qsizetype(verwacht.size())));
}

TEST(Recordbestanden, DeTienBestandenVanEenStamboom) {
    QStringList regels;
    for (const ClsRecordbestandSoort &s : nsRecordbestanden::lijst)
        regels
            << QString("%1 %2 %3 %4").arg(s.achtervoegsel, s.alias).arg(s.bestandsnummer).arg(s.slotgrootte);
    EXPECT_EQ(regels, (QStringList{"_sp Persoon 37 148", "_sr Geboorte 14 44", "_sh Relatie 41 76",
                                   "_so Overlijden 35 44", "_sf Feit 11 68", "_ma Materiaal 28 28",
                                   "_gr Groep 16 24", "_ci Conditie 9 176", "_mm MyHeritage Match 23 128",
                                   "_mv MyHeritage Value Add 26 32"}));
}

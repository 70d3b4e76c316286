// The text order of a text table is the comparison's order, ties by file position: after a load,
// after single stores and after the order switch changes, in both case rules.
#include "TekstbestandFixture.h"
#include "support/Sorteermodus.h"

#include "foundation/nsStringTool.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <thread>

namespace {
// Digits and leading zeros, case, accents (composed and not), IJ, characters outside Windows-1252,
// texts the collator ignores, punctuation; several are equivalent under one rule or the other.
const QStringList kTeksten{"0", "00", "007", "7", "10", "2", "a2", "a02", "a10", "A10", "akte 12", "Akte 102",
                           "12345678901234567890", "jansen", "Jansen", "JANSEN", "e", "é", "É", "e\u0301",
                           "ë", "IJzer", "ijzer", "Ijzer", "ĳzer", "Yzer", "ÿ", "ß", "ss", "Ł", "中文", "😀",
                           "\u200B", "\u0001", " ", "-", "'s-Gravenhage", "Æ", "ae", "€", "?", "Zwolle"};

QStringList willekeurig(unsigned zaad, int aantal) {
    static const QStringList stukken{"a", "A", "b", "Z", "é", "ij", "IJ", "0", "01", "9", "10", " ", "-", "ß",
                                     "Ł", "😀", "ø"};
    std::mt19937 kans(zaad);
    QStringList teksten;
    for (int i = 0; i < aantal; ++i) {
        QString tekst;
        const int lengte = 1 + int(kans() % 5);
        for (int k = 0; k < lengte; ++k)
            tekst += stukken[qsizetype(kans() % unsigned(stukken.size()))];
        teksten << tekst;
    }
    return teksten;
}

// The order as the comparison gives it: ids 1..n in file order, sorted by text, ties by position.
QList<quint32> verwachteVolgorde(const QStringList &teksten, quint32 opties) {
    QList<quint32> ids(teksten.size());
    std::iota(ids.begin(), ids.end(), 1u);
    std::stable_sort(ids.begin(), ids.end(), [&](quint32 a, quint32 b) {
        return nsStringTool::vergelijk(teksten[a - 1], teksten[b - 1], opties) < 0;
    });
    return ids;
}

QList<quint32> volgorde(const ClsBestandMetTekstrecords &t) {
    QList<quint32> ids;
    for (quint32 i = 0; i < t.aantalTeksten(); ++i)
        ids << t.idOpTekstpositie(i);
    return ids;
}

class Tekstvolgorde : public TekstbestandTest {
protected:
    // Every text written as its own record, equivalent ones included, as a file may hold them.
    ClsBestandMetTekstrecords &laadAlsBestand(const QStringList &teksten, bool hoofdlettergevoelig) {
        QByteArray inhoud;
        for (qsizetype i = 0; i < teksten.size(); ++i)
            inhoud += i == 0 ? tekstrecord(hoofdlettergevoelig ? met : zonder, 1, teksten[0])
                             : volgend(quint32(i + 1), teksten[i]);
        return open(inhoud);
    }
    static quint32 opties(const ClsBestandMetTekstrecords &t) {
        return t.hoofdlettergevoelig() == 1 ? 0 : nsStringTool::kNegeerHoofdletters;
    }
    void verwachtZoekenAlsDeVergelijking(const ClsBestandMetTekstrecords &t, const QStringList &teksten) {
        const QList<quint32> ids = volgorde(t);
        for (const QString &gezocht : teksten + QStringList{"", "aaa", "zzzz", "5"}) {
            // The first text that does not sort before the searched one, by the comparison.
            quint32 verwacht = 0;
            while (verwacht < quint32(ids.size()) &&
                   nsStringTool::vergelijk(teksten[ids[verwacht] - 1], gezocht, opties(t)) < 0)
                ++verwacht;
            const auto r = t.zoekTekst(gezocht);
            ASSERT_EQ(r.positie, verwacht) << gezocht.toStdString();
            ASSERT_EQ(r.gevonden, verwacht < quint32(ids.size()) &&
                                      nsStringTool::vergelijk(teksten[ids[verwacht] - 1], gezocht, opties(t)) == 0)
                << gezocht.toStdString();
        }
    }
};
} // namespace

TEST_F(Tekstvolgorde, GeladenTabelVolgtDeVergelijkingInElkeModus) {
    const QStringList teksten = kTeksten + willekeurig(5, 150);
    for (bool natuurlijk : {true, false})
        for (bool gevoelig : {false, true}) {
            SCOPED_TRACE(testing::Message() << "natuurlijk " << natuurlijk << " hoofdlettergevoelig " << gevoelig);
            const Sorteermodus modus(natuurlijk);
            auto &t = laadAlsBestand(teksten, gevoelig);
            ASSERT_EQ(volgorde(t), verwachteVolgorde(teksten, opties(t)));
            verwachtZoekenAlsDeVergelijking(t, teksten);
        }
}

TEST_F(Tekstvolgorde, OpgeslagenTekstenVolgenDeVergelijking) {
    for (bool natuurlijk : {true, false})
        for (qint32 nummer : {38, 49}) { // a place table ignores case, an empty prefix table does not
            SCOPED_TRACE(testing::Message() << "natuurlijk " << natuurlijk << " tabel " << nummer);
            const Sorteermodus modus(natuurlijk);
            schrijfBytes(naam, QByteArray());
            auto &t = open(nummer);
            // One stored text for every group of equivalent ones, the first of the group.
            QStringList opgeslagen;
            for (const QString &tekst : kTeksten + willekeurig(9, 1500)) {
                const quint32 id = t.bewaarTekstrecord(0, tekst, true);
                if (id == quint32(opgeslagen.size()) + 1)
                    opgeslagen << tekst;
                else
                    ASSERT_EQ(nsStringTool::vergelijk(opgeslagen[id - 1], tekst, opties(t)), 0) << tekst.toStdString();
            }
            ASSERT_EQ(volgorde(t), verwachteVolgorde(opgeslagen, opties(t)));
            ASSERT_EQ(volgorde(herlaad()), verwachteVolgorde(opgeslagen, opties(t)));
        }
}

TEST_F(Tekstvolgorde, WisselVanDeSorteermodusOrdentDeTabelOpnieuw) {
    const QStringList teksten = kTeksten + willekeurig(11, 100);
    const Sorteermodus modus(true);
    auto &t = laadAlsBestand(teksten, false);
    nsStringTool::natuurlijkSorteren = false;
    EXPECT_EQ(volgorde(t), verwachteVolgorde(teksten, opties(t)));
    verwachtZoekenAlsDeVergelijking(t, teksten);
    EXPECT_EQ(t.bewaarTekstrecord(0, "a 3", true), quint32(teksten.size()) + 1);
    nsStringTool::natuurlijkSorteren = true;
    EXPECT_EQ(volgorde(t), verwachteVolgorde(teksten + QStringList{"a 3"}, opties(t)));
}

TEST_F(Tekstvolgorde, ZoekenVolgtHerspellenEnVerwijderen) {
    auto &t = open(QByteArray());
    ASSERT_EQ(t.bewaarTekstrecord(0, "Ede", true), 1u);
    ASSERT_EQ(t.bewaarTekstrecord(0, "éde", true), 2u);
    // In place (same length), then appended (the decomposed spelling is longer): both are found
    // by their new spelling and by any equivalent one, never by the old record.
    EXPECT_EQ(t.wijzigTekstrecord("EDE", true), 1u);
    EXPECT_EQ(t.wijzigTekstrecord("e\u0301de", true), 2u);
    for (bool herladen : {false, true}) {
        SCOPED_TRACE(herladen);
        auto &h = herladen ? herlaad() : t;
        EXPECT_EQ(h.zoekTekst("EDE").id, 1u);
        EXPECT_EQ(h.zoekTekst("ede").id, 1u);
        EXPECT_EQ(h.zoekTekst("e\u0301de").id, 2u);
        EXPECT_EQ(h.zoekTekst("éde").id, 2u);
        EXPECT_EQ(h.geefTekst(2), "e\u0301de");
    }
    EXPECT_EQ(tabel->verwijderTekstrecord(2, true), 0u);
    EXPECT_FALSE(tabel->zoekTekst("e\u0301de").gevonden);
    EXPECT_FALSE(tabel->zoekTekst("éde").gevonden);
    // The highest id is free again once its text is gone.
    EXPECT_EQ(tabel->bewaarTekstrecord(0, "e\u0301de", true), 2u);
    EXPECT_EQ(tabel->zoekTekst("éde").id, 2u);
}

namespace {
// Each looked-up text against the comparison: its rank among the live texts (sorted by it once),
// found or not, and the id when found.
void verwachtZoekenAlsGesorteerd(const ClsBestandMetTekstrecords &t, const QMap<quint32, QString> &levend,
                                 const QStringList &gezocht, quint32 opties) {
    QList<quint32> ids = levend.keys();
    std::stable_sort(ids.begin(), ids.end(), [&](quint32 a, quint32 b) {
        return nsStringTool::vergelijk(levend[a], levend[b], opties) < 0;
    });
    ASSERT_EQ(volgorde(t), ids);
    for (const QString &tekst : gezocht) {
        const auto na = std::partition_point(ids.begin(), ids.end(), [&](quint32 id) {
            return nsStringTool::vergelijk(levend[id], tekst, opties) < 0;
        });
        const bool gevonden = na != ids.end() && nsStringTool::vergelijk(levend[*na], tekst, opties) == 0;
        const auto r = t.zoekTekst(tekst);
        ASSERT_EQ(r.positie, quint32(na - ids.begin())) << tekst.toStdString();
        ASSERT_EQ(r.gevonden, gevonden) << tekst.toStdString();
        ASSERT_EQ(r.id, gevonden ? *na : 0u) << tekst.toStdString();
    }
}
} // namespace

TEST_F(Tekstvolgorde, ZoekenNaInvoegenEnVerwijderenVolgtDeVergelijking) {
    // Enough texts for several blocks of the order, loaded, then stored and deleted between
    // look-ups: entries move away from where earlier look-ups found them.
    for (bool gevoelig : {false, true}) {
        SCOPED_TRACE(testing::Message() << "hoofdlettergevoelig " << gevoelig);
        const Sorteermodus modus(true);
        QStringList teksten;
        for (int i = 0; i < 3000; ++i)
            teksten << QStringLiteral("Plaats %1").arg(i * 7 % 3001);
        auto &t = laadAlsBestand(teksten, gevoelig);
        QMap<quint32, QString> levend;
        for (qsizetype i = 0; i < teksten.size(); ++i)
            levend[quint32(i + 1)] = teksten[i];
        // Other spellings too: a case-blind table finds them by its order, not by the exact text.
        QStringList gezocht = teksten;
        for (int i = 0; i < 3000; i += 97)
            gezocht << teksten[i].toUpper() << teksten[i] + QStringLiteral("a");
        verwachtZoekenAlsGesorteerd(t, levend, gezocht, opties(t));
        std::mt19937 kans(3);
        for (int stap = 0; stap < 400; ++stap) {
            if (stap % 3 == 0 && !levend.isEmpty()) {
                const quint32 id = levend.keys()[qsizetype(kans() % unsigned(levend.size()))];
                t.verwijderTekstrecord(id, true);
                levend.remove(id);
            } else {
                const QString nieuw = QStringLiteral("Plaats %1b").arg(kans() % 3000);
                const quint32 id = t.bewaarTekstrecord(0, nieuw, true);
                levend[id] = levend.value(id, nieuw);
                gezocht << nieuw;
            }
            const QString &tekst = gezocht[qsizetype(kans() % unsigned(gezocht.size()))];
            ASSERT_EQ(t.zoekTekst(tekst).gevonden, std::any_of(levend.begin(), levend.end(), [&](const QString &l) {
                          return nsStringTool::vergelijk(l, tekst, opties(t)) == 0;
                      }));
        }
        // Twice: first with hints that the changes made stale, then with the mended ones.
        verwachtZoekenAlsGesorteerd(t, levend, gezocht, opties(t));
        verwachtZoekenAlsGesorteerd(t, levend, gezocht, opties(t));
        auto &h = herlaad();
        verwachtZoekenAlsGesorteerd(h, levend, gezocht, opties(h));
    }
}

TEST_F(Tekstvolgorde, ReeksenNieuweTekstenVolgenEenGesorteerdeReferentie) {
    // Runs of stores in a row (their texts wait beside the order until it is read) between
    // deletes and look-ups, against a plain sorted reference of one text per equivalence class:
    // the id of every store, the whole order and every look-up. Short runs into the loaded order go
    // in one by one, long ones in one merge; a look-up or delete amid a run takes in what waits.
    for (bool gevoelig : {false, true}) {
        SCOPED_TRACE(testing::Message() << "hoofdlettergevoelig " << gevoelig);
        const Sorteermodus modus(true);
        QStringList teksten;
        for (int i = 0; i < 1500; ++i)
            teksten << QStringLiteral("Plaats %1").arg(i * 7 % 1501);
        auto &t = laadAlsBestand(teksten, gevoelig);
        const quint32 o = opties(t);
        const auto kleiner = [o](const QString &a, const QString &b) { return nsStringTool::vergelijk(a, b, o) < 0; };
        std::map<QString, quint32, decltype(kleiner)> referentie(kleiner);
        QMap<quint32, QString> levend;
        for (qsizetype i = 0; i < teksten.size(); ++i) {
            referentie.emplace(teksten[i], quint32(i + 1));
            levend[quint32(i + 1)] = teksten[i];
        }
        // Spellings that only the comparison finds equal: case, accents composed or not, ignorables.
        const QStringList andere = kTeksten + willekeurig(13, 400);
        std::mt19937 kans(7);
        QStringList gezocht = andere;
        for (int ronde = 0; ronde < 10; ++ronde) {
            SCOPED_TRACE(ronde);
            const int lengte = ronde % 3 == 0 ? 800 + int(kans() % 800) : 1 + int(kans() % 60);
            for (int k = 0; k < lengte; ++k) {
                if (kans() % 100 == 0 && !levend.isEmpty()) {
                    const quint32 id = levend.keys()[qsizetype(kans() % unsigned(levend.size()))];
                    t.verwijderTekstrecord(id, true);
                    referentie.erase(levend.take(id));
                    continue;
                }
                const quint32 keuze = kans() % 4;
                const QString tekst = keuze == 0   ? andere[qsizetype(kans() % unsigned(andere.size()))]
                                      : keuze == 1 ? QStringLiteral("PLAATS %1").arg(kans() % 1600)
                                                   : QStringLiteral("Plaats %1%2").arg(kans() % 1600).arg(
                                                         QChar(u"ae\u00E9"[kans() % 3]));
                const auto bestaand = referentie.find(tekst);
                const quint32 verwacht = bestaand != referentie.end() ? bestaand->second
                                         : levend.isEmpty()           ? 1u
                                                                      : levend.lastKey() + 1;
                ASSERT_EQ(t.bewaarTekstrecord(0, tekst, true), verwacht) << tekst.toStdString();
                if (bestaand == referentie.end()) {
                    referentie.emplace(tekst, verwacht);
                    levend[verwacht] = tekst;
                }
                if (kans() % 50 == 0) {
                    ASSERT_EQ(t.zoekTekst(tekst).id, verwacht) << tekst.toStdString();
                }
                gezocht << tekst;
            }
            if (ronde % 3 != 1)
                verwachtZoekenAlsGesorteerd(t, levend, gezocht, o);
        }
        auto &h = herlaad();
        verwachtZoekenAlsGesorteerd(h, levend, gezocht, opties(h));
    }
}

TEST_F(Tekstvolgorde, DeEersteZoekvraagOfWijzigingNaHetLadenVindtDeVolgordeVanHetBestand) {
    // The order is made at its first use: whatever comes first after a load (a look-up, a delete,
    // a store, a new spelling, look-ups on several threads at once) must find the order of the
    // file, and leave the one the comparison gives. Enough texts for the build on threads.
    const Sorteermodus modus(true);
    QStringList teksten;
    for (int i = 0; i < 21000; ++i)
        teksten << QStringLiteral("Plaats %1").arg(i * 7 % 21001);
    const QStringList gezocht{"Plaats 5", "PLAATS 70", "Plaats 20999", "Plaats 5a", "", "a", "zzz"};
    enum class eEerst { Zoeken, Aanvullen, Verwijderen, Bewaren, Herspellen, Draden };
    for (eEerst eerst : {eEerst::Zoeken, eEerst::Aanvullen, eEerst::Verwijderen, eEerst::Bewaren, eEerst::Herspellen,
                         eEerst::Draden}) {
        SCOPED_TRACE(int(eerst));
        auto &t = laadAlsBestand(teksten, false);
        QMap<quint32, QString> levend;
        for (qsizetype i = 0; i < teksten.size(); ++i)
            levend[quint32(i + 1)] = teksten[i];
        std::vector<ClsBestandMetTekstrecords::Zoekresultaat> opDraden(4 * gezocht.size());
        switch (eerst) {
        case eEerst::Zoeken:
            break;
        case eEerst::Aanvullen:
            // Beyond the last text: the completion is the last one, "Plaats 21000" (id 3001).
            ASSERT_EQ(t.zoekAanvulling("Plaats 99999"), 3001u);
            break;
        case eEerst::Verwijderen:
            ASSERT_EQ(t.verwijderTekstrecord(8, true), 0u);
            levend.remove(8);
            break;
        case eEerst::Bewaren:
            ASSERT_EQ(t.bewaarTekstrecord(0, "Plaats 3a", true), 21001u);
            levend[21001] = "Plaats 3a";
            ASSERT_EQ(t.bewaarTekstrecord(0, "PLAATS 3A", true), 21001u);
            break;
        case eEerst::Herspellen:
            // Id 11 holds "Plaats 70" (10 * 7): found by its key, spelled anew in place.
            ASSERT_EQ(t.wijzigTekstrecord("PLAATS 70", true), 11u);
            levend[11] = "PLAATS 70";
            break;
        case eEerst::Draden: {
            std::vector<std::thread> draden;
            for (int d = 0; d < 4; ++d)
                draden.emplace_back([&, d] {
                    for (qsizetype i = 0; i < gezocht.size(); ++i)
                        opDraden[size_t(d * gezocht.size() + i)] = t.zoekTekst(gezocht[i]);
                });
            for (std::thread &d : draden)
                d.join();
            break;
        }
        }
        verwachtZoekenAlsGesorteerd(t, levend, gezocht, opties(t));
        if (eerst == eEerst::Draden)
            for (size_t i = 0; i < opDraden.size(); ++i) {
                const auto r = t.zoekTekst(gezocht[qsizetype(i) % gezocht.size()]);
                EXPECT_EQ(opDraden[i].positie, r.positie) << i;
                EXPECT_EQ(opDraden[i].id, r.id) << i;
            }
    }
}

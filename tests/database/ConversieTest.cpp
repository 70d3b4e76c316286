// Opening a version-7 tree converts it in place: the converted tree, its media, the backup archive,
// the conversion log, and what every failure leaves behind.
#include "ConversieFixture.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "storage/AlleenLezenModus.h"

#include <QRegularExpression>
#include <zip.h>

using namespace nsVersie7Boom;

namespace {
// Two links of persons with media, one link with equal kinds, one with a zero id, one without a
// person; media: live, deleted, without path, with an unknown path text, live with flag byte 2.
ClsInhoud inhoud() {
    ClsInhoud i;
    i.personen = 3;
    i.huidigePersoon = 2;
    i.materiaalteksten = {"a.jpg", "beschrijving", "c.mp3"};
    i.materiaalmap = "/oud/materiaal";
    i.materiaal = materiaalslot(0, 1, 1, 2, 1, 0, 77, 5) + materiaalslot(1, 2, 1, 0, 1, 0, 0, 6) +
                  materiaalslot(0, 3, 0, 2, 1, 0, 0, 7) + materiaalslot(0, 4, 99, 0, 1, 0, 0, 8) +
                  materiaalslot(0, 5, 3, 0, 2, 3, 0, 9);
    i.koppelingen = koppeling(0, 1, 7, 5, 0, 0, 1) + koppeling(1, 1, 1, 5, 0, 2, 1) +
                    koppeling(1, 5, 1, 1, 0, 2, 1) + koppeling(2, 1, 5, 5, 1, 0, 2) +
                    koppeling(3, 1, 4, 1, 0, 0, 1) + koppeling(4, 1, 3, 1, 0, 0, 1) +
                    koppeling(5, 5, 2, 1, 1, 0, 2) + koppeling(6, 4, 8, 5, 0, 0, 1) +
                    koppeling(7, 5, 0, 1, 0, 0, 1) + koppeling(8, 5, 6, 4, 0, 0, 1);
    return i;
}

QByteArray woorden(std::initializer_list<quint32> waarden) {
    QByteArray b;
    for (quint32 w : waarden)
        voegToe(b, w);
    return b;
}

// A slot of the current media data file: status 0, then the 24 bytes.
QByteArray nieuwMateriaal(quint32 id, quint32 pad, quint32 omschrijving, quint8 publiceren, qint32 soort,
                          quint32 nummer) {
    return woorden({0, id, pad, omschrijving, publiceren, quint32(soort), nummer});
}

// A current media link of 36 bytes.
QByteArray nieuweKoppeling(quint32 id1, qint32 soort1, quint32 id2, qint32 soort2, qint32 volgorde,
                           qint32 tekstId, quint8 publiceren, qint32 gebeurtenisId) {
    return woorden({id1, quint32(soort1), id2, quint32(soort2), quint32(volgorde), quint32(tekstId),
                    publiceren, 81, quint32(gebeurtenisId)});
}

// The entries of a conversion log from a position on: a timed entry is its date-and-time line and
// its text, an empty line an empty entry. A line of another shape is returned marked.
QStringList entries(const QString &log) {
    static const QRegularExpression tijd(R"(^\d\d\D\d\d\D\d{4} \d\d:\d\d:\d\d:\d\d$)");
    QStringList regels = log.split("\r\n");
    if (regels.last().isEmpty())
        regels.removeLast();
    QStringList uit;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (regels[i].isEmpty())
            uit << QString();
        else if (tijd.match(regels[i]).hasMatch() && i + 1 < regels.size())
            uit << regels[++i];
        else
            uit << "<regel zonder tijd> " + regels[i];
    }
    return uit;
}

// Name and content of every entry of a ZIP archive, and whether all were deflated.
QList<std::pair<QString, QByteArray>> leesArchief(const QString &pad, bool &gecomprimeerd) {
    QList<std::pair<QString, QByteArray>> ingangen;
    zip_t *z = zip_open(QFile::encodeName(pad).constData(), ZIP_RDONLY, nullptr);
    if (!z)
        return ingangen;
    gecomprimeerd = true;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        gecomprimeerd = gecomprimeerd && st.comp_method == ZIP_CM_DEFLATE;
        QByteArray inhoud(qsizetype(st.size), '\0');
        zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, inhoud.data(), st.size);
        zip_fclose(f);
        ingangen.append({QString::fromUtf8(st.name), inhoud});
    }
    zip_close(z);
    return ingangen;
}

QStringList inhoudVanMap(const QString &map) {
    QStringList namen;
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map))
        namen << item.naam;
    namen.sort();
    return namen;
}
} // namespace

TEST_F(ConversieTest, DeBoomWordtOmgezetEnGeopend) {
    QString oudeGuid;
    ASSERT_TRUE(maak(pad, inhoud(), &oudeGuid));
    const QByteArray oudeBoom = lees(pad);
    const QByteArray oudeLog = QByteArray("l\0o\0g\0", 6);
    ASSERT_TRUE(schrijf(map.pad("Familie.log"), oudeLog));
    const QByteArray eerderePoging = QByteArray("e\0\r\0\n\0", 6);
    ASSERT_TRUE(schrijf(logpad(pad), eerderePoging));
    ClsDatabase anders(map.pad("Anders.kwst"), directeModus);
    actieveDatabase.store(&anders);

    {
        ClsDatabase db(pad, directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        EXPECT_EQ(actieveDatabase.load(), &anders);
        EXPECT_EQ(db.kopregel().huidigePersoon(), 2u);
        EXPECT_NE(db.kopregel().guidTekst(), oudeGuid);
        EXPECT_EQ(db.personenlijst.aantal(), 3u);
        EXPECT_EQ(nsEigenschappen::materiaalmap, "/oud/materiaal");
        EXPECT_EQ(db.materiaalteksten.geefTekst(3), "c.mp3");
        EXPECT_EQ(lees(db.basispad + "_ma.kwl"),
                  QByteArray(20, '\0') + nieuwMateriaal(1, 1, 2, 1, 0, 5) + nieuwMateriaal(5, 3, 0, 0, 3, 9));
        EXPECT_EQ(lees(db.basispad + "_makp.kwl"),
                  QByteArray(20, '\0') + nieuweKoppeling(1, 1, 1, 5, 0, 2, 1, 1) +
                      nieuweKoppeling(1, 5, 1, 1, 0, 2, 1, 1) + nieuweKoppeling(2, 1, 5, 5, 1, 0, 0, 2) +
                      nieuweKoppeling(5, 5, 2, 1, 1, 0, 0, 2) + nieuweKoppeling(6, 4, 8, 5, 0, 0, 1, 0) +
                      nieuweKoppeling(8, 5, 6, 4, 0, 0, 1, 0));
        EXPECT_EQ(db.materiaallijst.aantal(), 2u);
        db.sluit();
    }
    EXPECT_EQ(lees(pad).left(4), woorden({ClsDatabaseHeader::magieHuidig}));

    // The log: what stood in it, then the entries in their order, UTF-16LE without byte-order mark.
    const QByteArray log = lees(logpad(pad));
    ASSERT_TRUE(log.startsWith(eerderePoging));
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    const QStringList verwacht = {"Start conversie " + pad,
                                  "",
                                  "",
                                  "Open huidige bestand",
                                  "",
                                  "",
                                  "Lees eigenschappen van stamboom",
                                  "",
                                  "",
                                  "Maak veiligheidskopie",
                                  "",
                                  "",
                                  "Maak nieuw stamboombestand",
                                  "",
                                  "",
                                  "Bewaar eigenschappen in nieuwe stamboom",
                                  "",
                                  "Converteer bestanden",
                                  "",
                                  "Kopieer bestanden",
                                  "",
                                  "Materiaal: begin conversie",
                                  "Materiaal: einde conversie",
                                  "",
                                  "Materiaalkoppeling: begin conversie",
                                  "Materiaal: einde conversie",
                                  "",
                                  " Afsluiten ",
                                  "",
                                  " Gereed "};
    EXPECT_EQ(entries(decoder(log.mid(eerderePoging.size()))), verwacht);

    // The backup holds the tree and its log as they were.
    bool gecomprimeerd = false;
    const auto archief = leesArchief(map.pad("Familie - voor conversie vs 8.kwx"), gecomprimeerd);
    ASSERT_EQ(archief.size(), 2);
    EXPECT_EQ(archief[0].first, "Familie - voor conversie vs 8.kwst");
    EXPECT_TRUE(archief[0].second == oudeBoom);
    EXPECT_EQ(archief[1].first, "Familie - voor conversie vs 8.log");
    EXPECT_EQ(archief[1].second, oudeLog);
    EXPECT_TRUE(gecomprimeerd);
    EXPECT_EQ(inhoudVanMap(map.pad()), (QStringList{"Familie - voor conversie vs 8.kwx",
                                                    "Familie conversie.log", "Familie.kwst", "Familie.log"}));

    // The window: shown and closed, the new tree the program-wide one while the media were converted.
    EXPECT_TRUE(opname.getoond && opname.gesloten);
    EXPECT_EQ(opname.bestandlabels, (QStringList{"Bestand: materiaal", "Bestand: materiaalkoppeling"}));
    EXPECT_EQ(opname.actiefBijBestandlabel, QStringList(2, map.pad("Familie - conversie vs8.kwst")));
    EXPECT_EQ(opname.staplabels.last(), " Gereed ");
    EXPECT_EQ(opname.balken[IConversieVenster::eBalk::Bestand], std::make_pair(10, 10));
    EXPECT_EQ(opname.balken[IConversieVenster::eBalk::Totaal], std::make_pair(2, 1));
}

TEST_F(ConversieTest, ZonderStamboomlogHoudtHetArchiefAlleenDeBoom) {
    ClsInhoud leeg;
    leeg.personen = 1;
    ASSERT_TRUE(maak(pad, leeg));
    const QByteArray oudeBoom = lees(pad);
    ClsDatabase db(pad, directeModus);
    ASSERT_TRUE(db.openStamboom(false));
    EXPECT_EQ(db.materiaallijst.aantal(), 0u);
    db.sluit();
    bool gecomprimeerd = false;
    const auto archief = leesArchief(map.pad("Familie - voor conversie vs 8.kwx"), gecomprimeerd);
    ASSERT_EQ(archief.size(), 1);
    EXPECT_TRUE(archief[0].second == oudeBoom);
    EXPECT_EQ(entries(leesUtf16(logpad(pad))).last(), " Gereed ");
}

TEST_F(ConversieTest, ElkeFoutLaatDeBoomZoalsHijWas) {
    struct Geval {
        const char *naam;
        std::function<void(ClsFoutBestandssysteem &, const QString &pad)> zetOp;
        std::function<QString(const QString &pad)> reden;
        bool inLog = true;
    };
    const auto werkbasis = [](const QString &p) { return nsBestand::werkmap(p) + "/Familie"; };
    const Geval gevallen[] = {
        {"log", [](auto &fs, const QString &) { fs.faalOpenen(" conversie.log"); },
         [](const QString &) { return QString("Kan het logbestand niet openen"); }, false},
        {"uitpakken",
         [](auto &, const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("\xFF\xFF\xFF\xFF", 4);
         },
         [](const QString &) { return QString("Kan het bestand niet uitpakken"); }},
        {"kopie log", [](auto &fs, const QString &) { fs.faalKopieren("Familie.log"); },
         [](const QString &p) {
             return "Kan geen kopie maken van " + nsBestand::zonderExtensie(p) + ".log";
         }},
        {"tekstbestand", [](auto &fs, const QString &) { fs.faalKopieren("_op.kwl"); },
         [&](const QString &p) { return "Bestand " + werkbasis(p) + "_op.kwl niet gekopieerd"; }},
        {"deelbestand", [](auto &fs, const QString &) { fs.faalKopieren("_sp.kwl"); },
         [&](const QString &p) { return "Bestand " + werkbasis(p) + "_sp.kwl niet gekopieerd"; }},
        {"hernoemen", [](auto &fs, const QString &) { fs.faalHernoemen(" $rename $ "); },
         [](const QString &) { return QString("Kan het bestand niet hernoemen"); }},
        {"inpakken", [](auto &fs, const QString &) { fs.faalOpenen("Familie.kwst_tmp"); },
         [](const QString &) {
             return QString("Kan het stamboombestand niet onder een andere naam bewaren");
         }},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString p = map.pad(QString(g.naam) + "/Familie.kwst");
        ASSERT_TRUE(QDir().mkpath(map.pad(g.naam)));
        ASSERT_TRUE(maak(p, inhoud()));
        ASSERT_TRUE(schrijf(nsBestand::zonderExtensie(p) + ".log", "log"));
        ClsDatabase anders(map.pad("Anders.kwst"), directeModus);
        actieveDatabase.store(&anders);
        bool geopend = true;
        QByteArray voor;
        {
            ClsFoutBestandssysteem fs;
            g.zetOp(fs, p);
            voor = lees(p);
            ClsDatabase db(p, directeModus);
            geopend = db.openStamboom(false);
        }
        EXPECT_FALSE(geopend);
        EXPECT_TRUE(lees(p) == voor);
        EXPECT_EQ(actieveDatabase.load(), &anders);
        const QString melding =
            "Kan het bestand " + p + " niet converteren naar versie 8 (" + g.reden(p) + ")";
        EXPECT_TRUE(fouten().contains(melding)) << fouten().join("\n").toStdString();
        if (g.inLog)
            EXPECT_TRUE(entries(leesUtf16(logpad(p))).contains(melding));
        else
            EXPECT_FALSE(nsBestandssysteem::bestaat(logpad(p)));
        EXPECT_FALSE(nsBestandssysteem::bestaat(p + " $rename $ "));
        EXPECT_FALSE(
            nsBestandssysteem::bestaat(nsBestand::zonderExtensie(p) + " - voor conversie vs 8.kwst"));
        EXPECT_FALSE(nsBestandssysteem::bestaat(nsBestand::zonderExtensie(p) + " - voor conversie vs 8.log"));
        EXPECT_TRUE(opname.gesloten);
        opname = {};
    }
}

TEST_F(ConversieTest, EenGeweigerdeToevoegingStoptDeStapMetDeNaamVanHetBestand) {
    ASSERT_TRUE(maak(pad, inhoud()));
    ClsConversieNaar8 conversie;
    conversie.oudeDatabase = std::make_unique<ClsDatabase>(pad, directeModus);
    ClsDatabase &oud = *conversie.oudeDatabase;
    ASSERT_TRUE(QDir().mkpath(oud.werkmap));
    ASSERT_TRUE(nsBestand::pakStamboomUit(&oud, oud.werkmap, oud.stamboomnaam, pad));
    conversie.nieuweDatabase = std::make_unique<ClsDatabase>(map.pad("Nieuw.kwst"), geheugenModus);
    ClsDatabase &nieuw = *conversie.nieuweDatabase;
    ASSERT_TRUE(nieuw.maakNieuweStamboom(QString()));
    ASSERT_TRUE(nieuw.openStamboom(false));
    for (const QString &tekst : inhoud().materiaalteksten)
        nieuw.materiaalteksten.schrijfTekstrecord(tekst, true);

    // The read-only mode with no thread permitted refuses every append and insertion.
    alleenLezenModus = true;
    toegestaneThreadId = 0;
    const std::pair<void (ClsConversieNaar8::*)(), QString> stappen[] = {
        {&ClsConversieNaar8::converteerMateriaal, nieuw.materialen.bestandsnaam},
        {&ClsConversieNaar8::converteerMateriaalkoppelingen, nieuw.materiaalkoppelingen.bestandsnaam}};
    for (const auto &[stap, bestand] : stappen) {
        QString bericht;
        try {
            (conversie.*stap)();
        } catch (const EKwendelFout &fout) {
            bericht = fout.bericht();
        }
        EXPECT_EQ(bericht, "Kan record niet toevoegen aan " + bestand);
    }
    alleenLezenModus = false;
    EXPECT_EQ(nieuw.materialen.aantalRecords(), 0u);
    EXPECT_EQ(nieuw.materiaalkoppelingen.aantal(), 0u);
}

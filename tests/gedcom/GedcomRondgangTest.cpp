// The round trip: the fixture tree written by the GEDCOM writer and read back by the GEDCOM import
// into a new tree gives the same canonical dump of persons, events, facts, links, relations, notes,
// sources and media links.
#include "GedcomExportBoom.h"
#include "GedcomProef.h"

#include "database/ActieveDatabase.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <map>

namespace {
// What the dialect does not carry, and so is left out of the dump: record and slot numbers, the
// relation ids (the import draws new ones; they are compared by order of appearance), the seconds
// and hundredths of the times of birth and death and the hundredths of the creation time, the
// research flags 2 and 3 without their texts, the match data and flag bits 3 and 25-27, the moment
// of creation of a person that has none (the import stamps its own), a sort-as text equal to its
// text, protected "[* ... *]" sections (left out by default) and ends of texts that the reader trims.
// The media of a person itself come back with the import's event code 81 and the person's id.
//
// Everything of the tree the dialect carries, one line per item; relation ids by order of first
// appearance, texts with their ends trimmed as the reader trims them.
class ClsDump {
public:
    explicit ClsDump(ClsDatabase &db) : m_db(db) {}

    QStringList maak() {
        QStringList uit;
        for (quint32 i = 0; i < m_db.personenlijst.aantal(); ++i)
            persoon(*m_db.personenlijst[i], uit);
        return uit;
    }

private:
    // Protected sections are left out of the file, so the source tree's texts count without them.
    static QString t(const ClsBestandMetTekstrecords &tabel, quint32 id) {
        return vervangPadMacros(tabel.geefTekst(id), 0, true).trimmed();
    }
    QString relatie(quint32 id) {
        if (id == 0)
            return u"-"_qs;
        const auto [plek, nieuw] = m_relaties.emplace(id, quint32(m_relaties.size() + 1));
        return u"R"_qs + QString::number(plek->second);
    }
    static QString d(ClsDatum datum) { return QString::number(datum.waarde(), 16); }

    void persoon(const ClsPersoon &p, QStringList &uit) {
        ClsDatabase &db = m_db;
        const ClsPersoonRecord &r = p.record;
        // Not carried: the record number, match data, the unused bit 3 and the online-matching
        // bits; the research flags without their texts are checked apart.
        constexpr quint32 gedragen =
            ~((1u << 3) | (1u << 25) | (1u << 26) | (1u << 27) | (1u << 9) | (1u << 10));
        const QString id = u"I"_qs + QString::number(r.id) + u": "_qs;
        uit << id + QStringList{t(db.voornamen, r.voornamen),
                                t(db.tussenvoegsels, r.tussenvoegsel),
                                r.achternaam == achternaamNietPubliceren
                                    ? nsInstellingen::PreferencesPrivacy::TextToPublish
                                    : t(db.achternamen, r.achternaam),
                                t(db.voornamen, r.roepnaam),
                                t(db.codes, r.code),
                                QString::number(r.geslacht),
                                QString::number(r.vlaggen & gedragen, 16),
                                QString::number(r.kleur)}
                        .join(u'|');
        uit << id + u"sorteer "_qs + t(db.achternamen, db.achternamen.geefSorteerAls(r.achternaam)) + u'|' +
                   t(db.plaatsen, db.plaatsen.geefSorteerAls(r.geboortePlaats));
        uit << id + u"datums "_qs +
                   QStringList{d(r.geboorteDatum),
                               d(r.doopDatum),
                               d(r.aangifteGeboorteDatum),
                               d(r.overlijdensDatum),
                               d(r.aangifteOverlijdenDatum),
                               d(r.begrafenisDatum),
                               QString::number(r.lijkbezorging)}
                       .join(u'|');
        uit << id + u"plaatsen "_qs +
                   QStringList{t(db.plaatsen, r.geboortePlaats), t(db.plaatsen, r.doopPlaats),
                               t(db.plaatsen, r.overlijdensPlaats), t(db.plaatsen, r.begrafenisPlaats)}
                       .join(u'|');
        uit << id + u"notities "_qs +
                   QStringList{t(db.notities, r.notitie), t(db.notities, r.geboorteNotitie),
                               t(db.notities, r.overlijdensNotitie), t(db.notities, r.toestemmingNotitie),
                               t(db.uitzoeken, r.uitzoeken1)}
                       .join(u'|');
        // A person without a creation date gets the import's moment.
        if (!r.aanmaakDatum.isLeeg() && r.invoersoort != 3)
            uit << id + u"aanmaak "_qs + d(r.aanmaakDatum) + u'|' + QString::number(r.invoersoort) + u'|' +
                       d(r.wijzigDatum);
        ClsGeboorteRecord g;
        db.leesGeboorte(p, g);
        uit << id + u"geboorte "_qs +
                   QStringList{QString::number(g.gewicht),          QString::number(g.lengte),
                               QString::number(g.geboorteTijd, 16), t(db.bronnen, g.geboorteBron),
                               t(db.bronnen, g.aangifteBron),       t(db.bronnen, g.doopBron)}
                       .join(u'|');
        ClsOverlijdenRecord o;
        db.leesOverlijden(p, o);
        uit << id + u"overlijden "_qs +
                   QStringList{QString::number(o.overlijdensTijd, 16), t(db.oorzakenOverlijden, o.oorzaak),
                               t(db.bronnen, o.overlijdensBron), t(db.bronnen, o.begrafenisBron),
                               t(db.bronnen, o.aangifteBron)}
                       .join(u'|');
        std::vector<ClsFeitRecord> feiten;
        db.leesFeiten(r.id, 1, feiten);
        for (const ClsFeitRecord &f : feiten) {
            const ClsBestandMetTekstrecords *tabellen[] = {
                &db.straten,    &db.beroepen,      &db.religies,         &db.categorieen,
                &db.functies,   &db.heerlijkheden, &db.onderscheidingen, &db.opleidingen,
                &db.predikaten, &db.titels,        &db.vermeldingen};
            const quint32 waarde = f.soort == 1 ? f.beroep : f.soort == 2 ? f.religie : f.waarde;
            uit << id + u"feit "_qs +
                       QStringList{QString::number(f.soort),
                                   t(*tabellen[f.soort], waarde),
                                   f.postcodeAlsTekst(),
                                   t(db.plaatsen, f.plaats),
                                   t(db.landen, f.land),
                                   QString::number(f.begindatum, 16),
                                   QString::number(f.einddatum, 16),
                                   t(db.bronnen, f.bron),
                                   t(db.notities, f.notitie)}
                           .join(u'|');
        }
        for (const ClsPersoonKoppeling &k : db.geefAlleKoppelingen(r.id)) {
            const ClsKoppelingRecord &l = k.koppeling;
            uit << id + u"link "_qs +
                       QStringList{QString::number(l.anderePersoon), QString::number(l.KoppelingRol),
                                   QString::number(l.Koppelingsoort), QString::number(l.zekerheid),
                                   relatie(l.relatieId)}
                           .join(u'|');
            if (l.KoppelingRol == 1 && l.relatieId != 0 && l.persoon < l.anderePersoon) {
                ClsRelatieRecord rel;
                db.leesRelatie(l.relatieId, rel, false);
                uit << id + u"relatie "_qs +
                           QStringList{relatie(l.relatieId),
                                       QString::number(rel.typewoord & 0x3FFFF, 16),
                                       d(rel.ondertrouwDatum),
                                       t(db.plaatsen, rel.ondertrouwPlaats),
                                       t(db.bronnen, rel.ondertrouwBron),
                                       d(rel.relatieDatum),
                                       t(db.plaatsen, rel.relatiePlaats),
                                       t(db.bronnen, rel.relatieBron),
                                       d(rel.kerkelijkDatum),
                                       t(db.plaatsen, rel.kerkelijkPlaats),
                                       t(db.bronnen, rel.kerkelijkBron),
                                       d(rel.scheidingDatum),
                                       t(db.plaatsen, rel.scheidingPlaats),
                                       t(db.redenenScheiding, rel.scheidingReden),
                                       t(db.bronnen, rel.scheidingBron),
                                       t(db.notities, rel.notitie)}
                               .join(u'|');
            }
        }
        std::vector<ClsMateriaalHoofdvenster> rijen;
        db.leesMateriaalVanEigenaar(r.id, 1, rijen);
        for (const ClsMateriaalHoofdvenster &m : rijen) {
            // A file of the person itself: event code 0, or 81 with the person's id as the import
            // links it.
            const bool eigen = m.gebeurtenis == 0 || (m.gebeurtenis == 81 && m.gebeurtenisId == r.id);
            uit << id + u"materiaal "_qs +
                       QStringList{t(db.materiaalteksten, m.pad),
                                   t(db.materiaalteksten, m.omschrijving),
                                   QString::number(m.publiceren),
                                   QString::number(m.soort),
                                   QString::number(m.positie),
                                   eigen ? u"eigen"_qs : QString::number(m.gebeurtenis),
                                   eigen ? QString()
                                   : m.gebeurtenis == 123 || m.gebeurtenis == 130 || m.gebeurtenis == 277 ||
                                           m.gebeurtenis == 278
                                       ? relatie(m.gebeurtenisId)
                                       : QString::number(m.gebeurtenisId)}
                           .join(u'|');
        }
    }

    ClsDatabase &m_db;
    std::map<quint32, quint32> m_relaties;
};
} // namespace

TEST(GedcomRondgang, ExportEnImportGevenDezelfdeStamboom) {
    nsGedcomExportBoom::standaardInstellingen();
    // Every media file goes into the file, and the hidden name reads back as written.
    nsInstellingen::PreferencesGedcom::ImagePublic = false;
    nsInstellingen::PreferencesPrivacy::TextToPublish = u"Verborgen"_qs;
    QStringList voor;
    QByteArray bytes;
    {
        ClsTestStamboom boom;
        nsGedcomExportBoom::vul(boom);
        // Not read back by the import yet: the dates of the registration events and the media of
        // facts (RESI::_OBJE). They are left out of this tree until the import reads them.
        boom.wijzig(1, [](ClsPersoonRecord &r) {
            r.aangifteGeboorteDatum = {};
            r.aangifteOverlijdenDatum = {};
        });
        boom.db.ontkoppelMateriaal(1, 1, boom.db.materiaalteksten.zoekTekst(u"adres.jpg"_qs).id);
        bytes = nsGedcomExportBoom::exporteer(boom);
        voor = ClsDump(boom.db).maak();
        actieveDatabase = nullptr;
    }
    nsEigenschappen::referentiepersoon = 0;
    ClsGedcomProef proef;
    proef.zetBytes(bytes);
    proef.voerUit();
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"\n"_qs).toStdString();
    const QStringList na = ClsDump(proef.boom).maak();
    EXPECT_EQ(na.join(u'\n').toStdString(), voor.join(u'\n').toStdString());
    EXPECT_EQ(nsEigenschappen::referentiepersoon, 1);
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}

// The writer over the fixture tree: the golden file with the default settings, the lines each
// switch changes, a person that may not be published, and the checker over every export.
#include "GedcomControle.h"
#include "GedcomExportBoom.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace G = nsInstellingen::PreferencesGedcom;

QByteArray gouden(const char *naam, const QByteArray &geschreven) {
    const QString pad = QStringLiteral(KWENDEL_GEDCOM_FIXTURES "/export/") + QString::fromUtf8(naam);
    QFile f(pad);
    // Set to write the files anew after a deliberate change of the dialect; review the difference.
    if (qEnvironmentVariableIsSet("KWENDEL_GOUDEN_BIJWERKEN") && f.open(QIODevice::WriteOnly)) {
        f.write(geschreven);
        return geschreven;
    }
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

class GedcomExportBoom : public ::testing::Test {
protected:
    GedcomExportBoom() {
        nsGedcomExportBoom::standaardInstellingen();
        nsGedcomExportBoom::vul(boom);
    }
    ~GedcomExportBoom() override {
        nsGedcomExportBoom::standaardInstellingen();
        nsKwendel::testmodusActief = false;
        actieveDatabase = nullptr;
    }
    QByteArray exporteer() {
        const QByteArray bytes = nsGedcomExportBoom::exporteer(boom);
        EXPECT_EQ(nsGedcomControle::fouten(bytes), QStringList());
        return bytes;
    }
    ClsTestStamboom boom;
};
} // namespace

TEST_F(GedcomExportBoom, StandaardInstellingen) {
    const QByteArray bytes = exporteer();
    EXPECT_EQ(bytes.toStdString(), gouden("standaard.ged", bytes).toStdString());
}

namespace {
// The lines of b that a lacks, each as often as it is missing, in b's order.
QStringList ontbrekend(const QStringList &a, QStringList b) {
    QStringList over;
    QStringList rest = a;
    for (const QString &r : b) {
        if (const qsizetype i = rest.indexOf(r); i >= 0)
            rest.removeAt(i);
        else
            over << r;
    }
    return over;
}
QStringList regels(const QByteArray &bytes) {
    return QString::fromUtf8(bytes).split(u"\r\n"_qs);
}
} // namespace

TEST_F(GedcomExportBoom, ElkeSchakelaarVeranderdtAlleenZijnRegels) {
    const QStringList standaard = regels(exporteer());
    const struct {
        const char *naam;
        bool *schakelaar;
        QStringList weg, erbij;
    } gevallen[] = {
        {"ExportCode", &G::ExportCode, {u"1 REFN A-1"_qs}, {}},
        {"UseSpfx", &G::UseSpfx, {u"2 SPFX van"_qs, u"2 SPFX van"_qs, u"2 SPFX d'"_qs}, {}},
        {"ExportNotePerson", &G::ExportNotePerson,
         {u"1 NOTE @N1@"_qs, u"0 @N1@ NOTE"_qs, u"1 CONC Notitie van Jan met a@@b"_qs, u"1 CONT tweede regel"_qs}, {}},
        {"ExportNoteRelation", &G::ExportNoteRelation,
         {u"2 NOTE @N6@"_qs, u"2 NOTE @N10@"_qs, u"2 NOTE @N11@"_qs, u"0 @N6@ NOTE"_qs, u"1 CONC Een mooi feest"_qs,
          u"0 @N10@ NOTE"_qs, u"1 CONC Kort getrouwd"_qs, u"0 @N11@ NOTE"_qs, u"1 CONC Samen"_qs},
         {}},
        {"ExportFactTitle", &G::ExportFactTitle, {u"1 TITL Mr."_qs, u"2 DATE FROM 1 JAN 1920"_qs}, {}},
    };
    for (const auto &g : gevallen) {
        *g.schakelaar = false;
        const QStringList anders = regels(exporteer());
        *g.schakelaar = true;
        EXPECT_EQ(ontbrekend(anders, standaard), g.weg) << g.naam;
        EXPECT_EQ(ontbrekend(standaard, anders), g.erbij) << g.naam;
    }
}

// Members that an open finds missing or without their header, the warning that names them, and
// the refusal of the maintenance runs on such a tree.
#include "database/ClsDatabase.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "storage/ClsFileheader.h"
#include "storage/ClsRecordbestand.h"
#include "storage/nsZusterbestanden.h"

#include <cstring>

namespace {
QString v(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }

QString namen(const QStringList &lijst) { return lijst.join(QStringLiteral(", ")); }

// The indexes that the repair and the clean-up rebuild from their record files: without one the
// tree lacks nothing, and no check deletes what it would have named.
bool isHerbouwbareIndex(const char *achtervoegsel) {
    for (const char *index : {"_xpi", "_xoi", "_xhi", "_gri"})
        if (std::strcmp(achtervoegsel, index) == 0)
            return true;
    return false;
}
} // namespace

void ClsDatabase::bepaalOntbrekendeDeelbestanden() {
    m_ontbrekend.clear();
    for (const Lid &lid : m_initialisatie) {
        const QString pad = basispad + QLatin1String(lid.achtervoegsel) + QStringLiteral(".kwl");
        const ClsBestandInfo info = nsBestandssysteem::huidig().info(pad);
        // A swap that a crash stopped leaves a copy that the member's initialisation puts in place.
        const bool kopie = nsBestandssysteem::bestaatBestand(nsZusterbestanden::tijdelijkeKopie(pad)) ||
                           nsBestandssysteem::bestaatBestand(nsZusterbestanden::bakKopie(pad)) ||
                           nsBestandssysteem::bestaatBestand(nsZusterbestanden::oudeKopie(pad));
        if (kopie || isHerbouwbareIndex(lid.achtervoegsel))
            continue;
        // A record file always holds its header: one without it (0 bytes) lost its contents.
        const bool zonderKop = dynamic_cast<ClsRecordbestand *>(lid.bestand) && info.grootte < ClsFileheader::grootte;
        if (!info.bestaat || zonderKop) {
            m_ontbrekend << stamboomnaam + QLatin1String(lid.achtervoegsel) + QStringLiteral(".kwl");
            TFrmLog::Log(QStringLiteral("Deelbestand ") + m_ontbrekend.back() + QStringLiteral(" (") + lid.bestand->alias +
                         (info.bestaat ? QStringLiteral(") is leeg") : QStringLiteral(") ontbreekt")));
        }
    }
}

QString ClsDatabase::ontbrekendeDeelbestandenTekst() const {
    if (m_ontbrekend.isEmpty())
        return {};
    return v("De stamboom is onvolledig. Deze deelbestanden ontbreken of zijn leeg: ") + namen(m_ontbrekend) +
           QStringLiteral(". ") + v("Zet een recente veiligheidskopie terug.");
}

void ClsDatabase::weigerBijOntbrekendeDeelbestanden() const {
    if (m_ontbrekend.isEmpty())
        return;
    throw EKwendelFout(v("Deze bewerking kan niet worden uitgevoerd, want de stamboom is onvolledig. Deze "
                         "deelbestanden ontbreken of zijn leeg: ") +
                           namen(m_ontbrekend) + QStringLiteral(". ") + v("Zet een recente veiligheidskopie terug."),
                       eFoutsoort::Geweigerd);
}

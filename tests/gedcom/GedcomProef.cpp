// The reader under test and its recorded callbacks.
#include "GedcomProef.h"

#include "foundation/nsGeheugen.h"
#include "gedcom/nsGedcomBestand.h"

#include <QFile>

// Runs a GEDCOM reader under test and records what it reports. The constructor ties the reader's
// three callbacks to ontvangen, which keeps a list per kind and one list in order of arrival.
// Input arrives as text or through a file and ends in zetParameters, after which controleer or
// Execute does the reading. The reader works on memory this object owns, so that text must outlive
// its use.
QStringList ClsOntvangen::fouten() const {
    QStringList l;
    for (const auto &[tekst, soort] : meldingen)
        if (soort == 1)
            l << tekst;
    return l;
}

QStringList ClsOntvangen::gewoon() const {
    QStringList l;
    for (const auto &[tekst, soort] : meldingen)
        if (soort == 0)
            l << tekst;
    return l;
}

// Collects up to the end of the recording, later phases included. A phase that never came starts
// the loop at the end and gives an empty list. "V 100 5" becomes the pair (100, 5).
std::vector<std::pair<qint32, qint32>> ClsOntvangen::voortgangNaFase(const QString &fase) const {
    std::vector<std::pair<qint32, qint32>> l;
    const qsizetype begin = alles.indexOf(u"F "_qs + fase);
    for (qsizetype i = begin < 0 ? alles.size() : begin; i < alles.size(); ++i)
        if (alles[i].startsWith(u"V "_qs)) {
            const QStringList delen = alles[i].split(u' ');
            l.emplace_back(delen[1].toInt(), delen[2].toInt());
        }
    return l;
}

// eigenBoom is declared before boom, so the tree exists when the reference binds to it.
ClsGedcomProef::ClsGedcomProef(ClsDatabase *gedeeld)
    : eigenBoom(gedeeld ? nullptr : std::make_unique<ClsTestStamboom>()),
      boom(gedeeld ? *gedeeld : eigenBoom->db) {
    gedcom = std::make_unique<ClsGedcom>(
        [this](qint32 max, qint32 pos) {
            ontvangen.voortgang.emplace_back(max, pos);
            ontvangen.alles << u"V %1 %2"_qs.arg(max).arg(pos);
        },
        [this](const QString &tekst, qint32 soort) {
            ontvangen.meldingen.emplace_back(tekst, soort);
            ontvangen.alles << u"M%1 "_qs.arg(soort) + tekst;
        },
        [this](const QString &tekst) {
            ontvangen.fases << tekst;
            ontvangen.alles << u"F "_qs + tekst;
            // Runs after the phase is recorded, so the hook already finds it in ontvangen.
            if (bijFase)
                bijFase(tekst);
        });
    actieveDatabase = &boom;
}

ClsGedcomProef::~ClsGedcomProef() {
    // The reader goes first, as it was given a pointer into m_pool, which is freed below.
    gedcom.reset();
    actieveDatabase = nullptr;
    if (m_pool)
        nsGeheugen::geefVrij(m_pool);
}

void ClsGedcomProef::zetTekst(const QString &tekst, qint32 codering) {
    m_tekst = tekst;
    // The reader gets a writable pointer, so the text may not share its data with the caller's
    // string or a literal.
    m_tekst.detach();
    gedcom->zetParameters(reinterpret_cast<char16_t *>(m_tekst.data()), quint32(m_tekst.size()), codering, 0);
}

void ClsGedcomProef::importeer(const QString &records) {
    // records must end in a line break, or the trailer would stick to its last line.
    zetTekst(u"0 HEAD\n1 CHAR UTF-8\n"_qs + records + u"0 TRLR\n"_qs);
    voerUit();
}

void ClsGedcomProef::zetBytes(const QByteArray &bytes) {
    const QString pad = map.pad(u"invoer.ged"_qs);
    QFile f(pad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    f.close();
    zetBestand(pad);
}

void ClsGedcomProef::zetBestand(const QString &pad) {
    if (m_pool)
        nsGeheugen::geefVrij(m_pool);
    nsGedcomBestand::Tekst gelezen = nsGedcomBestand::lees(pad);
    // Takes over the text; it is freed at the next file or in the destructor.
    m_pool = gelezen.tekst;
    // Without a text the length is forced to 0.
    gedcom->zetParameters(m_pool, m_pool ? gelezen.lengte : 0, qint32(gelezen.codering), 0);
    gedcom->vervangenRegels = std::move(gelezen.vervangenRegels);
}

void ClsGedcomProef::controleer() {
    gedcom->verwerkKarakterset();
    gedcom->controleerStructuur();
    gedcom->verzendMeldingen(true);
}

QString ClsGedcomProef::waarde(size_t index) const {
    return gedcom->regels.at(index).waarde().in(gedcom->tekst).toString();
}

std::vector<quint32> ClsGedcomProef::regelnummers() const {
    std::vector<quint32> l;
    for (size_t i = 0; i < gedcom->regels.size(); ++i)
        l.push_back(gedcom->regelnummer(i));
    return l;
}

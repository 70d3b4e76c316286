// Cells, line counts and searches of the maintenance window's text list.
#include "windows/nsTekstlijst.h"

#include "foundation/nsStringTool.h"
#include "platform/nsAnsi.h"
#include "storage/ClsBestandMetTekstrecords.h"

namespace {
// Builds the HTML cell of a table text and finds texts in a table, by sort position or by a part
// of their content. Plain text is encoded piece by piece before the cell's own tags are added
// around it. The partial search folds both sides in the same way and walks the positions in text
// order, reaching each text through its id.
QString html(const QString &tekst) { return nsStringTool::alsHtml(tekst, 0, false, false); }

// Only a to z are folded, as the list search has always done.
QString vouw(QString tekst) {
    for (QChar &c : tekst)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return tekst;
}
} // namespace

QString nsTekstlijst::cel(const QString &tekst, const QString &zoek) {
    QString uit = QStringLiteral("<FONT>");
    if (zoek.isEmpty()) {
        uit += html(tekst);
    } else {
        const QString vet = QStringLiteral("<b>") + html(zoek) + QStringLiteral("</b>");
        qsizetype van = 0;
        // Each step continues after the whole hit, so hits do not overlap: "aa" in "aaa" is marked
        // once and the last "a" follows as ordinary text.
        for (qsizetype p; (p = tekst.indexOf(zoek, van, Qt::CaseInsensitive)) >= 0; van = p + zoek.size())
            uit += html(tekst.mid(van, p - van)) + vet;
        uit += html(tekst.mid(van));
    }
    return uit + QStringLiteral("</FONT>");
}

quint32 nsTekstlijst::positieVanGetypt(const ClsBestandMetTekstrecords &tabel, const QString &getypt) {
    if (tabel.aantalTeksten() == 0)
        return 0;
    return tabel.zoekTekst(getypt).positie;
}

qint32 nsTekstlijst::zoekDeeltekst(const ClsBestandMetTekstrecords &tabel, const QString &zoek, quint32 start) {
    if (zoek.isEmpty())
        return -1;
    const QString gezocht = vouw(nsAnsi::vanAnsi(nsAnsi::naarAnsi(zoek)));
    const quint32 n = tabel.aantalTeksten();
    const auto bevat = [&](quint32 pos) { return vouw(tabel.geefTekst(tabel.idOpTekstpositie(pos))).contains(gezocht); };
    for (quint32 pos = start; pos < n; ++pos)
        if (bevat(pos))
            return qint32(pos);
    // The bound on n matters when start lies past the end: the loop above then does nothing and
    // this one covers the whole table.
    for (quint32 pos = 0; pos < start && pos < n; ++pos)
        if (bevat(pos))
            return qint32(pos);
    return -1;
}

// The main window's texts for the current person.
#include "genealogy/nsHoofdvensterTeksten.h"

#include "foundation/ClsVertaaltabel.h"

// Puts together display strings purely from the arguments, without keeping state or reading the
// open tree. The window title takes its prefix ready-made in the struct and ends with the pedigree
// suffix from nummerAchtervoegsel. Status, children and unlink texts pass their fixed words
// through vertaalAlsString, while names and dates are added untranslated.
QString nsHoofdvensterTeksten::titelvoorvoegsel(qint32 aantalProfielen, const QString &profiel) {
    if (aantalProfielen < 2 || profiel.toLower() == u"kwendel")
        return {};
    return u'[' + profiel + QStringLiteral("] ");
}

QString nsHoofdvensterTeksten::nummerAchtervoegsel(qint64 nummer, bool isReferentie) {
    if (nummer >= 0)
        return isReferentie ? QStringLiteral(" [1]") : QString();
    // The sign is dropped in the text: -5 gives " [5]". The last number written out is
    // -1073741822; -1073741823 already gives " [...]".
    if (nummer >= -1073741822)
        return QStringLiteral(" [%1]").arg(-nummer);
    return QStringLiteral(" [...]");
}

QString nsHoofdvensterTeksten::venstertitel(const Titelgegevens &g) {
    // arg applies to the literal alone, so a percent sign in the folder or file name is never
    // taken for a placeholder.
    QString t = g.voorvoegsel + g.map + g.bestand + QStringLiteral(" (%1 personen) - ").arg(g.aantalPersonen) +
                g.voornamen;
    if (!g.tussenvoegsel.isEmpty())
        t += u' ' + g.tussenvoegsel;
    t += u' ' + g.achternaam;
    return t + nummerAchtervoegsel(g.nummer, g.isReferentie);
}

QString nsHoofdvensterTeksten::moment(const QString &woord, const ClsDatum &datum, const ClsTijd &tijd,
                                      quint8 invoersoort) {
    if (datum.isLeeg())
        return {};
    QString t = datum.alsTekst(eDatumStijl::Numeriek, false, true);
    // A time value of 0 counts as not set, and the date then stands alone.
    if (tijd.waarde() != 0)
        t += u' ' + tijd.alsTekst(1);
    if (invoersoort == 2)
        t += QStringLiteral("  (GEDCOM)");
    return vertaalAlsString(woord) + u' ' + t;
}

QString nsHoofdvensterTeksten::kinderenKop(bool kinderloos, qsizetype aantal) {
    QString t = vertaalAlsString(kinderloos ? QStringLiteral("Kinderloos") : QStringLiteral("Kinderen"));
    if (aantal > 0)
        t += QStringLiteral(" (%1)").arg(aantal);
    return t;
}

QString nsHoofdvensterTeksten::paneelkop(const QString &tekst) {
    return QStringLiteral("<FONT face=\"Tahoma\"><b>") + tekst + QStringLiteral("</b></FONT>");
}

QString nsHoofdvensterTeksten::ontkoppelMenutekst(qint32 rol, quint8 geslacht, const QString &naam) {
    QString woord;
    // The partner role is tested first, so sex plays no part there. Any role other than 0 and 1 is
    // worded as a child: role 2 with sex 0 gives "Dochter".
    if (rol == 1)
        woord = QStringLiteral("Partner");
    else if (geslacht < 2)
        woord = rol == 0 ? (geslacht == 1 ? QStringLiteral("Vader") : QStringLiteral("Moeder"))
                         : (geslacht == 1 ? QStringLiteral("Zoon") : QStringLiteral("Dochter"));
    QString t = vertaalAlsString(woord);
    // Without a role word the blank is left out too, so the caption starts with the name.
    if (!t.isEmpty())
        t += u' ';
    return t + naam + u' ' + vertaalAlsString(QStringLiteral("ontkoppelen")) + QStringLiteral("...");
}

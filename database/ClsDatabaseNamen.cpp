// The first-name text and the full name of a person, composed from the tree's text tables.
#include "database/ClsDatabase.h"

#include "settings/nsVoorkeurenScherm.h"

// Turns the name ids in a person's record into text through the tables voornamen, tussenvoegsels
// and achternamen, and changes nothing. The first method judges the text it finds: only a null
// text falls back to voornamen, so an empty one is returned as it is. The other two judge the ids,
// where 0 means that the name is absent.
QString ClsDatabase::roepnaamOfVoornamen(const ClsPersoon &p) const {
    const QString roepnaam = voornamen.geefTekst(p.record.roepnaam);
    return roepnaam.isNull() ? voornamen.geefTekst(p.record.voornamen) : roepnaam;
}

QString ClsDatabase::voornaamVanPersoon(const ClsPersoon &p, qint32 vorm) const {
    const quint32 v = p.record.voornamen, r = p.record.roepnaam;
    auto tekst = [this](quint32 id) { return voornamen.geefTekst(id); };
    switch (vorm) {
    case 1:
        return tekst(v);
    case 2:
        return tekst(r != 0 ? r : v);
    case 3: {
        QString uit = tekst(v != 0 ? v : r);
        // Ids 4 and 9 for "Johannes" and "Jan" give "Johannes (Jan)"; equal ids give the name
        // once, without brackets.
        if (v != 0 && r != 0 && v != r)
            uit += QStringLiteral(" (") + tekst(r) + u')';
        return uit;
    }
    case 4:
        return tekst(v != 0 ? v : r);
    default:
        return {};
    }
}

QString ClsDatabase::naamVanPersoon(const ClsPersoon &p, qint32, bool achternaamEerst) const {
    const ClsPersoonRecord &r = p.record;
    QString s;
    // This reserved id is tested before the lookup, so the text from the settings takes the place
    // of a surname.
    if (r.achternaam == achternaamNietPubliceren)
        s = nsInstellingen::PreferencesPrivacy::TextToPublish;
    else if (r.achternaam != 0)
        s = achternamen.geefTekst(r.achternaam);
    const QString t = tussenvoegsels.geefTekst(r.tussenvoegsel);
    const QString f = voornamen.geefTekst(r.voornamen != 0 ? r.voornamen : r.roepnaam);

    QString naam;
    // "Jan", "van" and "Dijk" become "Dijk, Jan van" here and "Jan van Dijk" below; separators
    // appear only between parts that are not empty.
    if (achternaamEerst) {
        naam = s;
        if (!f.isEmpty() || !t.isEmpty()) {
            if (!s.isEmpty())
                naam += QStringLiteral(", ");
            naam += f;
            if (!f.isEmpty() && !t.isEmpty())
                naam += u' ';
            naam += t;
        }
        return naam;
    }
    naam = f;
    if ((!t.isEmpty() || !s.isEmpty()) && !f.isEmpty())
        naam += u' ';
    naam += t;
    // "l'" and "van de l'" join their surname directly.
    if (!t.isEmpty() && !s.isEmpty() && !t.endsWith(u'\''))
        naam += u' ';
    naam += s;
    return naam;
}

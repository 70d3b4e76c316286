// The JSON fragments of the match request.
#include "online/JsonTekst.h"

namespace {
QString komma(bool metKomma) {
    return metKomma ? QStringLiteral(",") : QString();
}

QString sleutel(const QString &naam) {
    return u'"' + naam + QStringLiteral("\" : ");
}
} // namespace

QString jsonObjectBegin() {
    return QStringLiteral("{");
}

// JSON allows no comma after the last member, so the caller passes false for the final fragment.
QString jsonObjectEinde(bool metKomma) {
    return u'}' + komma(metKomma);
}

// The key is part of the opening, so this array can stand only as a member of an object.
QString jsonArrayBegin(const QString &naam) {
    return sleutel(naam) + u'[';
}

QString jsonArrayEinde(bool metKomma) {
    return u']' + komma(metKomma);
}

QString jsonSleutelWaarde(const QString &naam, const QString &waarde, bool metKomma) {
    return sleutel(naam) + u'"' + jsonEscape(waarde) + u'"' + komma(metKomma);
}

QString jsonSleutelGetal(const QString &naam, qint32 getal, bool metKomma) {
    return sleutel(naam) + QString::number(getal) + komma(metKomma);
}

QString jsonEscape(const QString &tekst) {
    QString uit;
    uit.reserve(tekst.size() + 8);
    for (QChar c : tekst) {
        const char16_t u = c.unicode();
        // The backslash goes in front and the character itself follows through the else branch
        // below: a"b becomes a\"b.
        if (u == u'"' || u == u'\\')
            uit += u'\\';
        if (u < 0x20 && u != u'\r' && u != u'\n')
            uit += QStringLiteral("\\u%1").arg(quint32(u), 4, 16, QLatin1Char('0'));
        else
            uit += c;
    }
    return uit;
}

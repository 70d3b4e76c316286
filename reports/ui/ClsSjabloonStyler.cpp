// The template colours.
#include "reports/ui/ClsSjabloonStyler.h"

#include <Qsci/qsciscintilla.h>

// Colours template text for the QScintilla editor this lexer is attached to. For a requested byte
// range, styleText moves the start back to the beginning of its line, works out whether a block
// comment is still open there, and cuts the text into runs that each get one style. Words
// registered in the keyword list are found through isSleutelwoord and get their own colour.
ClsSjabloonStyler::ClsSjabloonStyler(QObject *ouder) : QsciLexerCustom(ouder) {
    setColor(QColor(0x00, 0x80, 0x00), Commentaar);
    setColor(QColor(0x00, 0x00, 0xC0), Trefwoord);
    setColor(QColor(0x80, 0x00, 0x80), Eigen);
}

QString ClsSjabloonStyler::description(int stijl) const {
    switch (stijl) {
    case Gewoon: return QStringLiteral("Tekst");
    case Commentaar: return QStringLiteral("Commentaar");
    case Trefwoord: return QStringLiteral("Trefwoord");
    case Eigen: return QStringLiteral("Functie");
    default: return {};
    }
}

void ClsSjabloonStyler::styleText(int begin, int einde) {
    auto *memo = editor();
    if (!memo)
        return;
    // Restyle from the start of the line, and from an open "[#" comment before it.
    const int regel = int(memo->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, begin));
    begin = int(memo->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, regel));
    // The style of the byte just before the line tells whether a block comment runs on from above,
    // so earlier text need not be scanned again.
    bool inCommentaar = begin > 0 && regel > 0 && memo->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, begin - 1) == Commentaar &&
                        !memo->text(regel - 1).trimmed().startsWith(QLatin1String(":."));
    // bytes() ends with the text's terminating zero, which takes no style.
    const QByteArray bytes = memo->bytes(begin, einde);
    const QString tekst = QString::fromUtf8(bytes.constData(), qMax<qsizetype>(0, einde - begin));
    startStyling(begin);
    qsizetype i = 0;
    while (i < tekst.size()) {
        qsizetype j = i;
        int s = Gewoon;
        if (inCommentaar) {
            const qsizetype e = tekst.indexOf(QLatin1String("#]"), i);
            j = e < 0 ? tekst.size() : e + 2;
            inCommentaar = e < 0;
            s = Commentaar;
        } else if (tekst.mid(i, 2) == QLatin1String("[#")) {
            // There is no step forward here: the next round enters the branch above at the same i,
            // so the opening mark is coloured with its comment.
            inCommentaar = true;
            continue;
        } else if (tekst.mid(i, 2) == QLatin1String(":.")) {
            const qsizetype e = tekst.indexOf(u'\n', i);
            j = e < 0 ? tekst.size() : e;
            s = Commentaar;
        } else if (tekst[i].isLetter() || tekst[i] == u'_') {
            while (j < tekst.size() && (tekst[j].isLetterOrNumber() || tekst[j] == u'_'))
                ++j;
            const QString woord = tekst.mid(i, j - i);
            s = woord.startsWith(u'_') ? Trefwoord : isSleutelwoord(woord) ? Eigen : Gewoon;
        } else {
            j = i + 1;
        }
        // Scintilla counts bytes, not characters: "één" is three characters but five bytes in
        // UTF-8, and a character count would shift the colours after it.
        setStyling(int(QStringView(tekst).mid(i, j - i).toUtf8().size()), s);
        i = j;
    }
}

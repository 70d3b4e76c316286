// The command line's link parameters.
#include "foundation/nsOpdrachtregel.h"

// Reads one "key=value" from a command line held as a single text, and builds such a text from
// separate arguments. A value runs to the next space, or to the closing quote when it opens with
// one; without an end mark it takes the rest.
QString leesParameter(const QString &opdrachtregel, const QString &sleutel) {
    if (sleutel.isEmpty())
        return {};
    const qsizetype plek = opdrachtregel.indexOf(sleutel, 0, Qt::CaseSensitive);
    if (plek < 0)
        return {};
    qsizetype begin = plek + sleutel.size();
    if (begin >= opdrachtregel.size() || opdrachtregel[begin] != u'=')
        return {};
    ++begin;
    QChar einde = u' ';
    if (begin < opdrachtregel.size() && opdrachtregel[begin] == u'"') {
        einde = u'"';
        ++begin;
    }
    qsizetype eind = opdrachtregel.indexOf(einde, begin);
    if (eind < 0)
        eind = opdrachtregel.size();
    return opdrachtregel.mid(begin, eind - begin);
}

QString alsOpdrachtregel(const QStringList &argumenten) {
    QStringList delen;
    for (const QString &argument : argumenten) {
        if (!argument.contains(u' ') || argument.startsWith(u'"')) {
            delen << argument;
            continue;
        }
        const qsizetype is = argument.indexOf(u'=');
        // Quotes only the value when the key has no space: "pad=/a b" becomes pad="/a b", which
        // leesParameter reads back whole.
        if (is > 0 && !argument.left(is).contains(u' '))
            delen << argument.left(is + 1) + u'"' + argument.mid(is + 1) + u'"';
        else
            delen << u'"' + argument + u'"';
    }
    return delen.join(u' ');
}

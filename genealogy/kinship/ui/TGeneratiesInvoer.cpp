// The generations input: digits only, every number accepted while typed, the value within 1 to 63.
#include "genealogy/kinship/ui/TGeneratiesInvoer.h"

#include <algorithm>

// Lets through at most nine plain digits while typing and turns whatever stands in the field into
// a number from 1 to 63 when it is read.
TGeneratiesInvoer::TGeneratiesInvoer(QWidget *ouder) : QSpinBox(ouder) {
    setRange(1, 63);
    setValue(1);
    setGroupSeparatorShown(false);
    setKeyboardTracking(true);
}

qint32 TGeneratiesInvoer::generaties() const {
    return valueFromText(lineEdit()->text());
}

QValidator::State TGeneratiesInvoer::validate(QString &tekst, int &) const {
    // Nine digits always fit in an int, so the conversion in valueFromText cannot overflow.
    if (tekst.size() > 9)
        return QValidator::Invalid;
    for (const QChar c : tekst)
        if (c < u'0' || c > u'9')
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

int TGeneratiesInvoer::valueFromText(const QString &tekst) const {
    // An empty field converts to 0 and gives 1; 75 gives 63.
    return std::clamp(tekst.toInt(), 1, 63);
}

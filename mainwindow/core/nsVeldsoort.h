// The kind letter that every field-tag control of the main window carries: the handlers decide by
// it, not by the control's class, so a control without one is "any other class".
#pragma once

#include <QObject>
#include <QVariant>

namespace nsVeldsoort {
// The dynamic property that holds the letter (a QString of one character).
inline constexpr const char *eigenschap = "Veldsoort";
// The menu items' number (their Tag) in the dynamic property "Tag".
inline constexpr const char *tag = "Tag";

inline constexpr QChar Edit = u'E';             // a one-line text field
inline constexpr QChar Memo = u'M';             // a text area
inline constexpr QChar Label = u'L';            // a label whose text is the value
inline constexpr QChar CheckBox = u'C';
inline constexpr QChar RadioButton = u'R';
inline constexpr QChar OfficeCheckBox = u'O';   // the second kind of tick box
inline constexpr QChar AdvComboBox = u'K';
inline constexpr QChar MenuItem = u'I';
inline constexpr QChar ComboBox = u'B';         // the plain kind of choice list
inline constexpr QChar RichEdit = u'T';         // formatted text: not stored as a field
inline constexpr QChar StringGrid = u'G';       // a grid: not stored as a field

// The control's letter; a null QChar when it carries none.
inline QChar van(const QObject *besturing) {
    if (!besturing)
        return {};
    const QString s = besturing->property(eigenschap).toString();
    return s.size() == 1 ? s[0] : QChar();
}
inline bool isTekstveld(const QObject *besturing) {
    const QChar s = van(besturing);
    return s == Edit || s == Memo;
}
} // namespace nsVeldsoort

// Qt's own texts follow the program's language.
#include "foundation/ui/nsQtTeksten.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Gives the bare texts: the ampersand that marks the access key is removed and the shortcut after
// the tab is cut off, so "&Paste\tCtrl+V" becomes "Paste".
QStringList teksten(QMenu &menu) {
    QStringList uit;
    for (const QAction *a : menu.actions())
        if (!a->isSeparator())
            uit << a->text().remove(u'&').section(u'\t', 0, 0);
    return uit;
}
// The name has to be that of a label that exists inside Qt's own dialog.
QString label(QFileDialog &dialoog, const char *naam) {
    return dialoog.findChild<QLabel *>(QString::fromLatin1(naam))->text().remove(u'&');
}
} // namespace

TEST(QtTeksten, TaalcodesVanDeProgrammatalen) {
    EXPECT_EQ(nsQtTeksten::taalcode("Nederlands"), "nl");
    EXPECT_EQ(nsQtTeksten::taalcode("nederlands"), "nl");
    EXPECT_EQ(nsQtTeksten::taalcode("English"), "en");
    EXPECT_EQ(nsQtTeksten::taalcode("Klingon"), "");
}

TEST(QtTeksten, InHetNederlandsZijnDeBestandsdialoogEnHetTekstmenuNederlands) {
    ASSERT_TRUE(nsQtTeksten::laad("Nederlands"));
    {
        // This block's dialog and field are gone before the language changes; the part after it
        // builds a new field and menu, which look up their texts then.
        QFileDialog dialoog(nullptr, QString(), QString());
        // The labels looked up below are widgets of Qt's own dialog; a native one does not offer
        // them.
        dialoog.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(label(dialoog, "fileNameLabel"), "Bestandsnaam:");
        EXPECT_EQ(label(dialoog, "lookInLabel"), "Zoeken in:");
        QLineEdit veld;
        // The caller owns this menu. Declared after the field, it is also deleted before it.
        std::unique_ptr<QMenu> menu(veld.createStandardContextMenu());
        const QStringList items = teksten(*menu);
        EXPECT_TRUE(items.contains("Ongedaan maken")) << items.join(", ").toStdString();
        EXPECT_TRUE(items.contains("Plakken")) << items.join(", ").toStdString();
        EXPECT_FALSE(items.contains("Paste"));
    }
    // English is Qt's own language: no translation, the English texts again.
    EXPECT_FALSE(nsQtTeksten::laad("English"));
    QLineEdit veld;
    std::unique_ptr<QMenu> menu(veld.createStandardContextMenu());
    EXPECT_TRUE(teksten(*menu).contains("Paste"));
    nsQtTeksten::verwijder();
}

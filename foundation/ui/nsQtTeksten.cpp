// Qt's translations, loaded from Qt's own translation folder.
#include "foundation/ui/nsQtTeksten.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {
// Keeps at most one Qt translator installed, owned by this static. laad clears the old one through
// verwijder before it tries the new one.
std::unique_ptr<QTranslator> &vertaler() {
    static std::unique_ptr<QTranslator> v;
    return v;
}
} // namespace

QString nsQtTeksten::taalcode(const QString &taal) {
    static const struct {
        const char *naam, *code;
    } talen[] = {{"nederlands", "nl"}, {"dutch", "nl"},   {"english", "en"},  {"engels", "en"},
                 {"deutsch", "de"},    {"duits", "de"},   {"français", "fr"}, {"francais", "fr"},
                 {"frans", "fr"},      {"french", "fr"},  {"german", "de"}};
    // Blanks and case do not count: " Deutsch " gives "de".
    const QString naam = taal.trimmed().toLower();
    for (const auto &t : talen)
        if (naam == QString::fromUtf8(t.naam))
            return QString::fromLatin1(t.code);
    return {};
}

bool nsQtTeksten::laad(const QString &taal) {
    // Done first, so that English, an unknown language or a failed load ends with Qt's own texts.
    verwijder();
    const QString code = taalcode(taal);
    if (code.isEmpty() || code == u"en")
        return false;
    auto nieuw = std::make_unique<QTranslator>();
    if (!nieuw->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The application does not take ownership, so the static must keep the object alive; moving
    // the unique_ptr leaves its address the same.
    QCoreApplication::installTranslator(nieuw.get());
    vertaler() = std::move(nieuw);
    return true;
}

void nsQtTeksten::verwijder() {
    // Taken out of the application before it is destroyed; without a loaded translation this does
    // nothing.
    if (vertaler())
        QCoreApplication::removeTranslator(vertaler().get());
    vertaler().reset();
}

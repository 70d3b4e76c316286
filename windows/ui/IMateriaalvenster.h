// What the media lists ask of the media window: it registers under window kind 19 and implements this.
#pragma once

#include <QString>
#include <functional>
#include <QtGlobal>

class IMateriaalvenster {
public:
    virtual ~IMateriaalvenster() = default;
    // The linked file with this id becomes the shown one.
    virtual void toonMateriaal(quint32 id) = 0;
    virtual void wisAfbeelding() = 0;
    // Rebuilds the rows of persons and events linked to the shown file.
    virtual void vulGekoppeldePersonen() = 0;
    // An unlinked file (relative to the media folder) is previewed and remembered as the chosen one.
    virtual void toonNietGekoppeldBestand(const QString &pad) = 0;

    // The open media window, or null (window kind 19 in the open-window list).
    static IMateriaalvenster *open();
};

// The main window's media strip, asked by the media list when it selects the current person's file.
// The main window installs them; not installed: no person shown, no file.
namespace nsMateriaalHaken {
// The number of media files of the person the main window shows.
inline std::function<qint32()> aantalMateriaal;
// The id of the file selected in that person's media strip; 0 for none.
inline std::function<quint32()> huidigMateriaal;
} // namespace nsMateriaalHaken

// What the person list's menus hold and do to the shared column layout and to groups.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class ClsDatabase;
struct ClsConditiePersoon;

namespace nsPersonenlijstMenus {

// Tags of the column-choice menu beyond the column ids.
constexpr qint32 kTagScheiding = 21;
constexpr qint32 kTagStandaard = 22;

// One item of the column-choice menu; the text is translated.
struct ClsKolomItem {
    QString tekst;
    qint32 tag = 0;
    bool aangevinkt = false;
    bool ingeschakeld = true;
    bool scheiding = false;
};

// The untranslated name of a column in the column-choice menu; empty for 6, 9 and unknown ids.
QString kolomNaam(qint32 kolom);
// The column-choice menu in the grid's column order: one item per column (none for 6 and 9, the
// match column only with both online settings on; sort columns disabled), the separator and
// "Standaardinstelling".
QList<ClsKolomItem> kolomItems();
// Hides a shown column (keeping its width as the normal width) or shows a hidden one with its
// normal width, in the PersonsList tables.
void wisselKolom(qint32 kolom);

// The proposed name of a new group: the person's one-line description for one selected person,
// else "Selectie personenlijst".
QString voorgesteldeGroepsnaam(ClsDatabase &db, qint32 aantalGeselecteerd, quint32 eersteGeselecteerde);
// One relationship-scope condition of the group per selected list position (from 0), in list
// order. Returns how many were added.
qint32 voegSelectieToe(ClsDatabase &db, quint32 groepId, const ClsConditiePersoon &bereik,
                       const std::function<bool(qint32 positie)> &geselecteerd);

} // namespace nsPersonenlijstMenus

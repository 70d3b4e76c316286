// The diagnostic listing of the links tab: the current person's media rows and every stored link of
// the person and of each person linked to it, as plain, untranslated text lines.
#pragma once

#include <QString>
#include <QStringList>

class ClsDatabase;
class ClsPersoonHoofdvenster;

namespace nsKoppelingenlijst {
// The word of a link role (0 "<Geen>" … 18 "Als getuige bgr"); empty for any other role.
QString koppelingRolTekst(qint32 rol);
// The short word of a relation form (0 "Huwelijk" … 4 "Geen"); empty for any other form.
QString relatievormTekstKort(qint32 vorm);
// The whole listing of the model's person. The calling thread's privacy mode is the same after.
QStringList regels(ClsDatabase &db, const ClsPersoonHoofdvenster &model);
// The block of one person: its id, then one line per link, without names or relation forms.
void voegKoppelingenVanPersoonToe(ClsDatabase &db, quint32 persoonId, QStringList &regels);
} // namespace nsKoppelingenlijst

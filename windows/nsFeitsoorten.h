// The kind list of the fact dialog: its eleven positions, the kind code each stores, its name, its
// page and the text table its main field uses.
#pragma once

#include <QString>
#include <QtGlobal>

class ClsBestandMetTekstrecords;
class ClsDatabase;

namespace nsFeitsoorten {
constexpr qint32 aantal = 11;
// The positions that have a page of their own; 1 to 9 share the one-text page.
constexpr qint32 positieAdres = 0;
constexpr qint32 positieOverig = 10;

// The pages of the dialog.
enum class ePagina : int { Adres = 0, EenTekst = 1, Overig = 2 };

// The kind code of a list position; -1 outside 0..10.
qint32 codeVanPositie(qint32 positie);
// The list position of a kind code: -1 gives 0 (Adres); -1 for a code outside -1..10.
qint32 positieVanCode(qint32 code);
// The Dutch name shown for a position (untranslated); empty outside 0..10.
QString naamVanPositie(qint32 positie);
ePagina paginaVanPositie(qint32 positie);
// The alias of the table of a one-text position's main edit ("Beroep" .. "Vermeld"); empty for
// the other positions.
QString tabelVanPositie(qint32 positie);
// The alias of the table of a kind code's main text ("Straat" for 0, "Categorie" for 3, the kind's
// own table for 4 to 10); empty for the other codes.
QString hoofdtabelVanCode(qint32 code);
// The open tree's text table with that alias; null without a tree or for an unknown alias.
ClsBestandMetTekstrecords *tabel(ClsDatabase *db, const QString &alias);
} // namespace nsFeitsoorten

// What the relationship window shows for two persons: the lines between them, the chosen line's
// two lines of descent, the summary and the cell texts of both grids in both views.
#pragma once

#include "genealogy/kinship/ClsAfstammingsLijst.h"

#include "database/ClsVerwantschapsLijn.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

class ClsDatabase;

// A member of a line of descent as one grid row shows it.
struct ClsAfstammingsRij {
    const ClsAfstammingsLijst *lijst = nullptr; // null: the row shows nobody
    qsizetype lid = 0;                          // the member's index in `lijst`
    bool vet = false;                           // the common ancestor
    bool cursief = false;                       // the person the line of descent starts from

    quint32 persoon() const { return lijst ? lijst->personen[size_t(lid)] : 0; }
};

// The result of the last computation and the chosen line; the window and its reports read it. All
// person texts come from the open tree's publication-tested copies under the thread's privacy mode.
class ClsVerwantschapsOverzicht {
public:
    enum class eUitkomst {
        Geen,     // no persons, or no line within the limit: nothing to show, no message
        Lijnen,   // lines found; line 0 is chosen and its lines of descent are built
        Afgekapt, // the ancestors lists reached their cap: no lines, the caller says so
    };

    // Discards the previous result, then computes the lines of the two persons within the
    // generations (1..63). With either id 0 it stops after discarding.
    eUitkomst bereken(quint32 proband, quint32 verwant, qint32 generaties);
    // Chooses a line (below aantalLijnen) and builds its two lines of descent.
    void kiesLijn(qint32 lijn);

    qsizetype aantalLijnen() const { return lijnen ? qsizetype(lijnen->lijnen.size()) : 0; }
    bool heeftLijnen() const { return aantalLijnen() > 0; }
    // The members of the chosen line's lines of descent (P and V), 0 while absent.
    qsizetype aantalProband() const { return afstammingProband ? qsizetype(afstammingProband->personen.size()) : 0; }
    qsizetype aantalVerwant() const { return afstammingVerwant ? qsizetype(afstammingVerwant->personen.size()) : 0; }

    // "Verwantschap (2 lijnen) consanguïniteit: 50%", translated; empty without lines.
    QString samenvatting() const;
    // One combo item per line whose common ancestor has a published copy: kin code + " " + name.
    QStringList lijnItems() const;

    // Rows of the grids, the header included.
    int rijenLinks(bool totaal) const;
    int rijenRechts(bool totaal) const;
    // The cell markup; row 0 is the header.
    QString celLinks(int kolom, int rij, bool totaal) const;
    QString celRechts(int kolom, int rij, bool totaal) const;
    // The member that a data row shows (the table of the window); a row outside gives nobody.
    ClsAfstammingsRij rijLinks(int rij) const; // the detail view only
    ClsAfstammingsRij rijRechts(int rij, bool totaal) const;
    // The common ancestor of the line of a row of GrdLinks in the total view, 0 outside the lines.
    quint32 voorouderVanRij(int rij) const;

    // A fraction as the window and the reports write it: times 100, 4 decimals (ties to even), at
    // most 15 significant digits, the locale's decimal separator.
    static QString percentage(double fractie, const QLocale &landinstelling);
    QString percentage(double fractie) const { return percentage(fractie, landinstelling); }
    // The one-line plain description of the publication-tested copy (empty for 0 or no tree).
    static QString omschrijving(quint32 persoon);
    // The same HTML-encoded followed by the person's status icons, for a grid cell.
    static QString omschrijvingMetIconen(quint32 persoon);

    std::optional<ClsVerwantschapsLijn> lijnen;
    std::optional<ClsAfstammingsLijst> afstammingProband;
    std::optional<ClsAfstammingsLijst> afstammingVerwant;
    quint32 probandId = 0;
    quint32 verwantId = 0;
    qint32 gekozenLijn = 0;
    quint8 rapportSoort = 0; // the overview being written: 0 detail, 1 total, 2 total and detail
    QLocale landinstelling = QLocale::system();

private:
    QString lidCel(int kolom, const ClsAfstammingsRij &rij) const;
};

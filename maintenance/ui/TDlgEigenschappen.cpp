// The tree-properties dialog: its controls, filling them, the case boxes and the folder buttons.
#include "maintenance/ui/TDlgEigenschappen.h"

#include "maintenance/nsEigenschappenToepassen.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "settings/nsEigenschappen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <tuple>

namespace {
// `naam` may be empty, as it is for group boxes and labels, which no member keeps. The parent owns
// the widget.
template <typename T> T *maak(QWidget *ouder, const QString &naam, int x, int y, int b, int h) {
    auto *w = new T(ouder);
    w->setObjectName(naam);
    w->setGeometry(x, y, b, h);
    return w;
}
// Callers pass height 0, because the height is known only when the rows are in place; sluitGroep
// then sets it.
QGroupBox *groep(QWidget *ouder, const char *titel, int y, int h) {
    auto *g = maak<QGroupBox>(ouder, QString(), 8, y, 467, h);
    g->setTitle(QString::fromUtf8(titel));
    return g;
}
// The 200 by 17 size is provisional: each caller resizes the label to the line height of the font.
QLabel *label(QWidget *ouder, const QString &tekst, int x, int y) {
    auto *l = maak<QLabel>(ouder, QString(), x, y, 200, 17);
    l->setText(tekst);
    return l;
}
// The x of 430 leaves 6 pixels after a folder field, which starts at 12 and is 412 wide.
QPushButton *mapknop(QWidget *ouder, const QString &naam, int y) {
    auto *k = maak<QPushButton>(ouder, naam, 430, y, 23, 23);
    k->setText(QStringLiteral("..."));
    k->setFlat(true);
    return k;
}
} // namespace

// Builds the groups from top to bottom, with `y` as the top of the next one, so their order in the
// code is their order on screen. The values are filled in by FormShow.
TDlgEigenschappen::TDlgEigenschappen(QWidget *eigenaar, ClsDatabase &db) : ClsVensterbasis(eigenaar), m_db(db) {
    setObjectName(QStringLiteral("DlgEigenschappen"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(483, 465);
    setWindowTitle(QStringLiteral("Eigenschappen"));
    ClsKwendelHelp::zetHelpContext(this, 11515000);

    // The rows follow the font: a label line, then its field at its own height, so that the last
    // field of a group stays inside the group's frame whatever the font.
    const int regel = fontMetrics().height() + 2;
    // A temporary line edit supplies the height the style and font ask for. The minimum of 23 is
    // the height of a folder button, so the centring offset (veld - 23) / 2 is never negative.
    const int veld = qMax(23, QLineEdit().sizeHint().height());
    const int kop = regel + 2; // the group's title
    int y = 8;
    // `binnen` is the bottom of the last row, measured inside the group. With a line of 18 and a
    // field of 23, the title takes 20 and the first group's row ends at 61; the group becomes 69
    // high and `y` goes from 8 to 85.
    const auto sluitGroep = [&y](QGroupBox *g, int binnen) {
        g->resize(g->width(), binnen + 8);
        y += g->height() + 8;
    };

    QGroupBox *mappen = groep(this, "Mappen", y, 0);
    label(mappen, QStringLiteral("Materiaal"), 12, kop)->resize(200, regel);
    EdtMapMateriaal = maak<QLineEdit>(mappen, QStringLiteral("EdtMapMateriaal"), 12, kop + regel, 412, veld);
    // Centres the button on its field: a field 29 high puts it 3 pixels lower.
    ButMapMateriaal = mapknop(mappen, QStringLiteral("ButMapMateriaal"), kop + regel + (veld - 23) / 2);
    sluitGroep(mappen, kop + regel + veld);

    QGroupBox *verwantschap = groep(this, "Verwantschap", y, 0);
    // This label stands beside its field instead of above it, so it is centred on the field's
    // height and the row takes no extra line.
    label(verwantschap, QStringLiteral("Maximum verwantschapsgraad:"), 12, kop + (veld - regel) / 2)
        ->resize(200, regel);
    edtVerwantschapGeneraties = maak<QLineEdit>(verwantschap, QStringLiteral("edtVerwantschapGeneraties"), 220, kop, 60, veld);
    sluitGroep(verwantschap, kop + veld);

    QGroupBox *verwijzingen = groep(this, "Verwijzingen", y, 0);
    int binnen = kop;
    // The number of rows follows the array size. Names and captions count from 1, while the
    // arrays, the Tag and the click handler count from 0.
    for (size_t i = 0; i < EdtKwendel.size(); ++i) {
        const QString nummer = QString::number(i + 1);
        label(verwijzingen, QStringLiteral("$KWENDEL") + nummer, 12, binnen)->resize(200, regel);
        EdtKwendel[i] = maak<QLineEdit>(verwijzingen, QStringLiteral("EdtKwendel") + nummer, 12, binnen + regel, 412, veld);
        ButMapKWENDEL[i] = mapknop(verwijzingen, QStringLiteral("ButMapKWENDEL") + nummer, binnen + regel + (veld - 23) / 2);
        ButMapKWENDEL[i]->setProperty("Tag", int(i));
        // `i` is captured by value, so each button keeps its own index after the loop has moved
        // on.
        connect(ButMapKWENDEL[i], &QPushButton::clicked, this, [this, i] { ButMapKWENDELClick(i); });
        // The gap of 2 goes only between rows; after the last one it would make the frame too
        // tall.
        binnen += regel + veld + (i + 1 < EdtKwendel.size() ? 2 : 0);
    }
    sluitGroep(verwijzingen, binnen);

    QGroupBox *hoofdletters = groep(this, "Hoofdlettergevoelig", y, 0);
    binnen = kop;
    // Each tuple carries the address of a member pointer, so the assignment through `vak` fills
    // the member itself. The connects further down rely on all three being set.
    for (auto [vak, naam, tekst] : {std::tuple{&chkTussenvoegsel, "chkTussenvoegsel", "Tussenvoegsel"},
                                    std::tuple{&chkAchternaam, "chkAchternaam", "Achternaam"},
                                    std::tuple{&chkCode, "chkCode", "Code"}}) {
        *vak = maak<QCheckBox>(hoofdletters, QString::fromLatin1(naam), 12, binnen, 200, 19);
        (*vak)->setText(QString::fromLatin1(tekst));
        (*vak)->resize(qMax(200, (*vak)->sizeHint().width()), qMax(19, (*vak)->sizeHint().height()));
        binnen += (*vak)->height() + 3;
    }
    // Takes off the gap of 3 that the loop also added after the last box.
    sluitGroep(hoofdletters, binnen - 3);

    butOK = maak<QPushButton>(this, QStringLiteral("butOK"), 319, y + 2, 75, 25);
    butOK->setText(QStringLiteral("OK"));
    Button2 = maak<QPushButton>(this, QStringLiteral("Button2"), 400, y + 2, 75, 25);
    // Only now is the height of all groups known. The window keeps at least 465 and grows with a
    // larger font: buttons placed from a `y` of 440 give 477.
    setClientGrootte(483, qMax(465, y + 2 + 25 + 10));
    Button2->setText(QStringLiteral("Annuleer"));
    koppelModaalResultaat(butOK, nsModaal::OK);
    koppelModaalResultaat(Button2, nsModaal::Annuleer);
    setStandaardKnop(butOK);
    setAnnuleerKnop(Button2);

    // Only a click runs a handler: filling the boxes when shown changes nothing.
    connect(chkTussenvoegsel, &QCheckBox::clicked, this,
            [this] { hoofdletterKlik(chkTussenvoegsel, m_db.tussenvoegsels, QStringLiteral("Er zijn dubbele tussenvoegsels gevonden")); });
    connect(chkAchternaam, &QCheckBox::clicked, this,
            [this] { hoofdletterKlik(chkAchternaam, m_db.achternamen, QStringLiteral("Er zijn dubbele achternamen gevonden")); });
    connect(chkCode, &QCheckBox::clicked, this,
            [this] { hoofdletterKlik(chkCode, m_db.codes, QStringLiteral("Er zijn dubbele codes gevonden")); });
    connect(ButMapMateriaal, &QPushButton::clicked, this, &TDlgEigenschappen::ButMapMateriaalClick);
    opbouwGereed();
}

// Reloads every field from the current settings each time the dialog is shown, so text left from
// an earlier showing does not survive.
void TDlgEigenschappen::FormShow() {
    setWindowTitle(ClsVertaaltabel::vertaal(QStringLiteral("Eigenschappen"), true) + u' ' + m_db.stamboompad);
    EdtMapMateriaal->setText(nsEigenschappen::materiaalmap);
    edtVerwantschapGeneraties->setText(QString::number(nsEigenschappen::maxVerwantschapsgraad));
    for (size_t i = 0; i < EdtKwendel.size(); ++i)
        EdtKwendel[i]->setText(nsEigenschappen::aliasmappen[i]);
    // The boxes must stand in the same order as the tables from hoofdlettertabellen, since both
    // are read with the same index.
    const std::array<QCheckBox *, 3> vakken = {chkTussenvoegsel, chkAchternaam, chkCode};
    const auto tabellen = nsEigenschappenToepassen::hoofdlettertabellen(m_db);
    for (size_t i = 0; i < vakken.size(); ++i) {
        const QSignalBlocker stil(vakken[i]);
        // Only the value 1 ticks the box; any other leaves it clear.
        vakken[i]->setChecked(tabellen[i]->hoofdlettergevoelig() == 1);
        // A table whose file is empty has its box disabled, so its setting cannot be switched
        // here.
        vakken[i]->setEnabled(tabellen[i]->bestandsgrootte() > 0);
    }
}

// Qt has already changed the box when the click arrives, so a successful switch needs nothing
// more. When the switch is refused the box is set back to ticked, with its signals blocked so that
// this raises no further change.
void TDlgEigenschappen::hoofdletterKlik(QCheckBox *vak, ClsBestandMetTekstrecords &tabel, const QString &melding) {
    if (nsEigenschappenToepassen::wisselHoofdlettergevoeligheid(m_db, tabel, melding))
        return;
    const QSignalBlocker stil(vak);
    vak->setChecked(true);
}

// The chooser opens at the stored folder, not at text typed in the field, or at "Materiaal" under
// the base folder when none is stored. The choice goes only into the field; cancelling leaves the
// field as it was.
void TDlgEigenschappen::ButMapMateriaalClick() {
    QString map = nsEigenschappen::materiaalmap.isEmpty() ? nsKwendelFolder::basismap() + QStringLiteral("Materiaal")
                                                          : nsEigenschappen::alsPad(nsEigenschappen::materiaalmap);
    if (nsBestand::kiesMap(parentWidget(), map))
        EdtMapMateriaal->setText(map);
}

// `nummer` counts from 0. Here the chooser starts from the text now in the field, so a folder
// typed or picked earlier in this showing is the starting point; an empty field starts at the base
// folder.
void TDlgEigenschappen::ButMapKWENDELClick(size_t nummer) {
    QString map = EdtKwendel[nummer]->text().isEmpty() ? nsKwendelFolder::basismap() : EdtKwendel[nummer]->text();
    if (nsBestand::kiesMap(parentWidget(), map))
        EdtKwendel[nummer]->setText(map);
}

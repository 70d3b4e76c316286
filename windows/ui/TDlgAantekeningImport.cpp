// The notes import dialog.
#include "windows/ui/TDlgAantekeningImport.h"

#include "foundation/Vragen.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Asks for the path of one import file and hands it back in importbestand. The browse button only
// fills the edit field, so typed and browsed paths go through the same test in OKKnopClick. That
// handler puts the path into its final form, writes it back to the field and leaves the result OK
// standing only when no error text comes back. Both buttons get their modal result here in the
// constructor; a refused path resets it to Geen.
TDlgAantekeningImport::TDlgAantekeningImport(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgAantekeningImport"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(478, 161);
    setWindowTitle(QStringLiteral("Aantekeningen importeren"));
    auto vetLabel = [this](const char *naam, const char *tekst, int y) {
        auto *l = new QLabel(QString::fromUtf8(tekst), this);
        l->setObjectName(QString::fromLatin1(naam));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setGeometry(16, y, 450, 17);
        return l;
    };
    LblWaarschuwing = vetLabel("LblWaarschuwing", "Let op: de aantekeningen in het huidige bestand worden overschreven", 12);
    LblKoptekst = vetLabel("LblKoptekst", "Geef de locatie van het importbestand", 44);
    edtImportbestand = new QLineEdit(this);
    edtImportbestand->setObjectName(QStringLiteral("edtImportbestand"));
    edtImportbestand->setGeometry(16, 68, 416, 23);
    butImportbestand = new QPushButton(QStringLiteral("..."), this);
    butImportbestand->setObjectName(QStringLiteral("butImportbestand"));
    butImportbestand->setGeometry(438, 68, 24, 23);
    OKKnop = new QPushButton(QStringLiteral("OK"), this);
    OKKnop->setObjectName(QStringLiteral("OKKnop"));
    OKKnop->setGeometry(306, 124, 75, 25);
    AnnuleerKnop = new QPushButton(QStringLiteral("Annuleer"), this);
    AnnuleerKnop->setObjectName(QStringLiteral("AnnuleerKnop"));
    AnnuleerKnop->setGeometry(387, 124, 75, 25);
    koppelModaalResultaat(OKKnop, nsModaal::OK);
    koppelModaalResultaat(AnnuleerKnop, nsModaal::Annuleer);
    setStandaardKnop(OKKnop);
    setAnnuleerKnop(AnnuleerKnop);
    connect(butImportbestand, &QPushButton::clicked, this, &TDlgAantekeningImport::butImportbestandClick);
    connect(OKKnop, &QPushButton::clicked, this, &TDlgAantekeningImport::OKKnopClick);
    opbouwGereed();
}

void TDlgAantekeningImport::butImportbestandClick() {
    // Browsing starts in the folder of the last path taken over: "/data/boom.kwst" gives "/data".
    // With no such path the folder is empty and the choice of a start folder is left to the
    // dialog.
    const QString map = importbestand.isEmpty() ? QString() : QFileInfo(importbestand).path();
    const QString gekozen = kiesBestand ? kiesBestand(this, map)
                                        : QFileDialog::getOpenFileName(this, QString(), map,
                                                                       QStringLiteral("Kwendel (*.kwst)"));
    if (gekozen.isEmpty())
        return;
    // Only the part after the last dot of the file name is lowered. "/data/Boom.KWST" has the
    // suffix "KWST", so the first 11 characters "/data/Boom." stay and "kwst" is added. A name
    // without a suffix is taken over as chosen.
    const QFileInfo info(gekozen);
    const QString extensie = info.suffix();
    edtImportbestand->setText(extensie.isEmpty() ? gekozen
                                                 : gekozen.left(gekozen.size() - extensie.size()) + extensie.toLower());
}

void TDlgAantekeningImport::OKKnopClick() {
    // Blanks alone count as no name. Geen withdraws the result that the constructor linked to the
    // OK button, so the user can correct the field.
    if (edtImportbestand->text().trimmed().isEmpty()) {
        toonFout(QStringLiteral("Bestandsnaam ontbreekt of is onjuist"));
        setModalResult(nsModaal::Geen);
        return;
    }
    const QString pad = nsAantekeningImport::maakPad(edtImportbestand->text());
    edtImportbestand->setText(pad);
    importbestand = pad;
    // Strips every slash at the end, so "map//" becomes "map". A text of slashes alone ends as an
    // empty text, which stops the loop too.
    while (importbestand.endsWith(u'/'))
        importbestand.chop(1);
    const QString fout = nsAantekeningImport::controleer(edtImportbestand->text());
    if (fout.isEmpty())
        return;
    toonFout(fout);
    setModalResult(nsModaal::Geen);
}

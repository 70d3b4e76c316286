// The outside-the-media-folder notice.
#include "windows/ui/TDlgMateriaalNietInVoorkeurLokatie.h"

#include "platform/ui/Schermfuncties.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {
// While this holds a function, vraag() returns its answer and builds no dialog.
std::function<qint32()> g_kiezer;

QPushButton *knop(QWidget *ouder, const char *naam, const QString &tekst, int x) {
    auto *k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setGeometry(x, 72, 75, 25);
    // With auto-default off, a button does not become the default of a dialog just by getting the
    // focus.
    k->setAutoDefault(false);
    return k;
}
} // namespace

TDlgMateriaalNietInVoorkeurLokatie::TDlgMateriaalNietInVoorkeurLokatie(QWidget *eigenaar)
    : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgMateriaalNietInVoorkeurLokatie"));
    setWindowTitle(QStringLiteral("Bestand niet in voorkeurslocatie"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(469, 114);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 35, 35);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Label1 = new QLabel(QStringLiteral("Het bestand staat niet op de locatie die is opgegeven bij de Eigenschappen."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(56, 16, 400, 13);
    // Replaces the provisional 400 by 13 with the real size of the text, which pasMatenAan
    // measures.
    Label1->adjustSize();
    ButKopie = knop(this, "ButKopie", QStringLiteral("Maak kopie"), 136);
    ButVerplaats = knop(this, "ButVerplaats", QStringLiteral("Verplaats"), 224);
    ButAnnuleer = knop(this, "ButAnnuleer", QStringLiteral("Annuleer"), 312);
    // Has to come after the title, the text and the three buttons, since it measures the first two
    // and moves the buttons.
    pasMatenAan();
    koppelModaalResultaat(ButKopie, nsVoorkeurslocatie::MaakKopie);
    koppelModaalResultaat(ButVerplaats, nsVoorkeurslocatie::Verplaats);
    koppelModaalResultaat(ButAnnuleer, nsVoorkeurslocatie::Annuleer);
    opbouwGereed();
}

// Moves the buttons relative to where they are, so a second call would shift them again; the
// constructor calls it once.
void TDlgMateriaalNietInVoorkeurLokatie::pasMatenAan() {
    // The design's size, wider where the text or the window manager's whole title needs more (the
    // text keeps the margin it has on its left); the buttons move along to keep their place in the
    // middle, and below the text.
    constexpr int ontwerpbreedte = 469, ontwerphoogte = 114, rand = 16;
    // With a text 450 wide at x 56 the width becomes 56 + 450 + 16 = 522, unless the title needs
    // more. The buttons then move (522 - 469) / 2 = 26 to the right.
    const int breedte = std::max({ontwerpbreedte, Label1->x() + Label1->width() + rand, titelbreedte(this)});
    // The buttons stay at least 24 pixels below the text and never move up. A text 40 high at y 16
    // gives 16 + 40 + 24 - 72 = 8 down; one 16 high gives -16, which becomes 0.
    const int onder = std::max(0, Label1->y() + Label1->height() + 24 - ButKopie->y());
    const int opzij = (breedte - ontwerpbreedte) / 2;
    for (QPushButton *k : {ButKopie, ButVerplaats, ButAnnuleer})
        k->move(k->x() + opzij, k->y() + onder);
    setClientGrootte(breedte, ontwerphoogte + onder);
}

qint32 nsVoorkeurslocatie::vraag(QWidget *eigenaar) {
    // The answer of a set function is passed on as it is, without the check made below.
    if (g_kiezer)
        return g_kiezer();
    TDlgMateriaalNietInVoorkeurLokatie melding(eigenaar);
    const qint32 uitkomst = melding.ShowModal();
    // Any other result, such as that of closing the window without a button, counts as Annuleer,
    // so the dialog yields just these three values.
    return uitkomst == MaakKopie || uitkomst == Verplaats ? uitkomst : Annuleer;
}

void nsVoorkeurslocatie::zetKiezer(std::function<qint32()> kiezer) {
    g_kiezer = std::move(kiezer);
}

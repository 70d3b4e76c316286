// The notice that files being added lie outside the tree's media folder: copy them there, move them
// there, or cancel.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

#include <functional>

class QLabel;
class QPushButton;

class TDlgMateriaalNietInVoorkeurLokatie : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TDlgMateriaalNietInVoorkeurLokatie(QWidget *eigenaar = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QPushButton *ButKopie;
    QPushButton *ButVerplaats;
    QPushButton *ButAnnuleer;

private:
    void pasMatenAan();
};

namespace nsVoorkeurslocatie {
constexpr qint32 MaakKopie = 1;
constexpr qint32 Verplaats = 4;
constexpr qint32 Annuleer = 2;
// Shows the notice modally: 1 "Maak kopie", 4 "Verplaats", 2 "Annuleer" (also closing it).
qint32 vraag(QWidget *eigenaar);
// Tests answer the notice; an empty function shows the dialog again.
void zetKiezer(std::function<qint32()> kiezer);
} // namespace nsVoorkeurslocatie

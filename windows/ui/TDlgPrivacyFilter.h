// The privacy-filter question: the question, the current year limits, and the settings on the spot.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "windows/nsPrivacyvraag.h"

#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;

class TDlgPrivacyFilter : public ClsVensterbasis, public IPrivacyDialoog {
    Q_OBJECT

public:
    explicit TDlgPrivacyFilter(QWidget *eigenaar = nullptr);

    // IPrivacyDialoog: the question with the limits, modally; 6 Ja, 7 Nee, 2 Annuleer.
    qint32 vraag(const QString &tekst) override;
    // The three year limits of the privacy preferences; the profile picture when there are profiles.
    void toonInstellingen();

    // The settings dialog's page with the privacy preferences (nsInstellingenHaak; while that hook
    // is empty the button is hidden).
    static constexpr qint32 privacypagina = 8;
    // Pops up the main window's profile menu at the point; filled by the main window.
    static inline std::function<void(const QPoint &plek)> toonProfielmenu;

    QLabel *Image1;
    QPlainTextEdit *Memo;
    QFrame *Bevel2;
    QLabel *Label54;
    QLabel *LblGeboorte;
    QLabel *LblRelatie;
    QLabel *LblOverlijden;
    QFrame *Bevel1;
    QPushButton *ButInstellingen;
    QPushButton *imgIniFiles;
    QPushButton *BtnJa;
    QPushButton *BtnNee;
    QPushButton *BtnAnnuleer;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void ButInstellingenClick();
    void imgIniFilesClick();
};

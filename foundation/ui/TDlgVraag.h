// The one question dialog behind every question, error and information box: the buttons Ja, Nee
// and Annuleer (or one OK), a picture by kind, and a box to remember the answer of a numbered
// question. It closes by itself after a given time when asked.
#pragma once

#include "foundation/IVraagDialoog.h"
#include "foundation/ui/ClsVensterbasis.h"
#include "platform/nsIdle.h"

#include <QElapsedTimer>
#include <QTimer>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;

class TDlgVraag : public ClsVensterbasis, public IVraagDialoog {
    Q_OBJECT

public:
    explicit TDlgVraag(QWidget *eigenaar = nullptr);
    ~TDlgVraag() override;

    // Set before every showing.
    qint32 onthoudModus = -1; // -1 no remembering, 0 either answer, 6 always Ja, 7 always Nee
    bool toonAnnuleer = false;
    qint32 soort = 0; // 0 question, 1 information, 2 error
    bool standaardNee = false;
    qint32 sluitNaMs = 0; // close by itself after this many milliseconds; 0 never

    // True from showing until hidden or closed.
    bool getoond() const { return m_getoond; }

    // The message boxes' way in: sets caption, message and fields, shows the dialog modally.
    ClsVraagantwoord toon(const ClsVraagopdracht &opdracht) override;
    bool wordtGetoond() const override { return m_getoond; }

    QLabel *imgQuestion;
    QLabel *imgInfo;
    QLabel *imgError;
    QPlainTextEdit *memContent;
    QFrame *Bevel1;
    QCheckBox *chkRememberAnswer;
    QPushButton *butYes;
    QPushButton *butNo;
    QPushButton *butAnnuleer;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose(eSluitActie &actie) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void chkRememberAnswerClick();
    void memContentClick();
    // Closes the dialog once the automatic-close time has passed.
    void sluitBijTijd();

    bool m_getoond = false;
    QElapsedTimer m_startTijd;
    nsIdle::ClsIdleRoutine m_vorigeOnIdle;
    QTimer m_sluitklok;
    int m_ontwerpposities[3] = {0, 0, 0};
    // Sizes the dialog to its title (see FormShow).
    void pasBreedteAan();
    int m_ontwerpbreedte = 0;
    int m_extraBreedte = 0; // beyond the design's width, for the title
};

// The program's one question dialog, made by the main window at start; null before that.
extern TDlgVraag *DlgVraag;

// The hint popup: a borderless window next to the mouse with a multi-line plain text, for hover
// texts too long for a tool tip. One instance is reused; callers hide it when the mouse leaves.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "platform/nsIdle.h"

class QPlainTextEdit;

class TFrmHint : public ClsVensterbasis {
    Q_OBJECT
public:
    explicit TFrmHint(QWidget *eigenaar = nullptr);

    // Shows the text at the screen position; each line is 16 high, the width that of the widest
    // line plus 10, both scaled by the font-size preference / 10. The idle routine runs while the
    // popup is active (so the caller's hover keeps working); it may be empty.
    void toon(qint32 links, qint32 boven, const QString &tekst, const nsIdle::ClsIdleRoutine &idleRoutine);
    // The client size toon gives for a text, at a font-size preference.
    QSize clientgrootte(const QString &tekst, qint32 lettergrootte) const;

    QPlainTextEdit *Memo = nullptr;

    // The text stays read-only whatever the program's mode.
    void zetAlleenLezen(QWidget *component) override;

protected:
    void FormActivate() override;

private:
    nsIdle::ClsIdleRoutine m_herinnerdeIdleRoutine;
};

// The one popup, made at the program start; null before that.
extern TFrmHint *FrmHint;

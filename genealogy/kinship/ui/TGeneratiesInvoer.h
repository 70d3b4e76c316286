// The generations input of the relationship window: a spin box of 1 to 63 that lets any whole
// number be typed, so that the window's own change handler brings it within the limits.
#pragma once

#include <QLineEdit>
#include <QSpinBox>

class TGeneratiesInvoer : public QSpinBox {
    Q_OBJECT

public:
    explicit TGeneratiesInvoer(QWidget *ouder = nullptr);

    QLineEdit *tekstveld() const { return lineEdit(); }
    // The typed number within 1 to 63 (an empty text counts as 1).
    qint32 generaties() const;

protected:
    // Digits only (or nothing): the text is never a non-number.
    QValidator::State validate(QString &tekst, int &positie) const override;
    int valueFromText(const QString &tekst) const override;
};

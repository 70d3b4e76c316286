// The template tab dialog window.
#include "reports/ui/TFrmSjabTabbladDialoog.h"

TFrmSjabTabbladDialoog::TFrmSjabTabbladDialoog(QWidget *eigenaar) : TForm(eigenaar) {
    setObjectName(QStringLiteral("FrmSjabTabbladDialoog"));
    resize(635, 299);
}

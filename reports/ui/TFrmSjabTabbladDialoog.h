// The window of a template tab dialog: a plain form; the report run creates all it shows and
// keeps its layout while the user resizes it.
#pragma once

#include "platform/ui/TForm.h"

#include <functional>

class TFrmSjabTabbladDialoog : public TForm {
    Q_OBJECT

public:
    explicit TFrmSjabTabbladDialoog(QWidget *eigenaar);

    // Called on every resize by the code that filled the window.
    std::function<void()> bijResize;

protected:
    void FormResize() override {
        if (bijResize)
            bijResize();
    }
};

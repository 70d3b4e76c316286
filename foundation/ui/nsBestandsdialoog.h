// The file dialogs of the program (open and save), behind one function that tests replace.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace nsBestandsdialoog {
// One request: what the dialog shows at its start.
struct Vraag {
    bool opslaan = false;      // a save dialog; else an open dialog for an existing file
    QString titel;             // the caption; empty: the dialog's own
    QString map;               // the initial folder
    QString bestandsnaam;      // the initial file name
    QString filter;            // "Beschrijving (*.ext)|*.ext|..." pairs, as the forms write them
    QString standaardExtensie; // appended to a typed name without extension, without the "."
};
// Shows the dialog; the chosen file's full path, or empty when the user cancelled.
QString kies(QWidget *eigenaar, const Vraag &vraag);

// An open dialog in which several files can be chosen: their full paths in the order the dialog
// gives them, empty when cancelled. An installed chooser answers it too, its answer holding the
// paths one per line.
QStringList kiesBestanden(QWidget *eigenaar, const Vraag &vraag);

// Answers in place of the dialog (tests); an empty function restores it.
using Kiezer = std::function<QString(QWidget *eigenaar, const Vraag &vraag)>;
void zetKiezer(Kiezer kiezer);
// "Beschrijving (*.a; *.b)|*.a;*.b|Alle (*.*)|*.*" as the name filters of the Qt dialog:
// "Beschrijving (*.a *.b)", "Alle (*.*)". A pair without patterns keeps its description as it is.
QStringList alsNaamfilters(const QString &filter);
} // namespace nsBestandsdialoog

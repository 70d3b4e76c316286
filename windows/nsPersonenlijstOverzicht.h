// The person list's overview: the selected rows as an HTML table in the list's column order.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class ClsDatabase;
struct ClsPersoon;

namespace nsPersonenlijstOverzicht {

// Whether the row of a list position (from 0) is selected.
using IsGeselecteerd = std::function<bool(qint32 positie)>;

// The untranslated header caption of a column id; empty for 6, 9 and unknown ids.
QString kop(qint32 kolom);
// The column ids that take part, in grid order: shown ones, never the symbols column.
QList<qint32> kolommen();
// The cell of a column for the person (already passed through the privacy filter).
QString cel(ClsDatabase &db, const ClsPersoon &persoon, qint32 kolom);

// The body: the title paragraph and the table of the selected persons in list order, each passed
// through the privacy filter of the calling thread (an emptied person leaves no row). Pending
// non-input events are handled once per list position; `stap` (may be empty) is told each one.
// Nothing (nullopt) when the tree stopped being the open tree or its list changed size meanwhile.
std::optional<QString> lichaam(ClsDatabase &db, const IsGeselecteerd &geselecteerd,
                               const std::function<void()> &stap = {});

// The whole command on the open tree: the privacy question, the progress window, the report and
// its preview. Nothing without a tree or after Cancel. The calling thread's privacy mode is 2
// afterwards on every way out once the question was answered. True when a report was shown.
bool toon(const IsGeselecteerd &geselecteerd);

} // namespace nsPersonenlijstOverzicht

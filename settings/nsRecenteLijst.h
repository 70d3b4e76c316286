// Two instances' versions of one list of recent files, newest first, joined.
#pragma once

#include <QStringList>
#include <optional>

namespace nsRecenteLijst {
// The list as this instance holds it (`mijn`), as it read it from the file (`gelezen`) and as the
// file holds it now (`nu`); empty entries count as absent. The entries this instance put in front
// since it read the list come first, then the file's present entries without them, at most
// `lengte` in all: what another instance opened meanwhile stays in the list. Without a change of
// its own the result is the file's list. None when `mijn` is not `gelezen` with entries put in
// front (an entry was removed, say): this instance's list then counts as a whole.
std::optional<QStringList> voegSamen(const QStringList &mijn, const QStringList &gelezen, const QStringList &nu,
                                     qsizetype lengte);
} // namespace nsRecenteLijst

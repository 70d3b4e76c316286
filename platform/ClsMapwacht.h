// Whether a folder's path still leads to what it led to when the watch began, told by the kernel
// (inotify) instead of a look at the path: every rename, removal or new entry on the way is reported.
#pragma once

#include <QByteArray>
#include <QString>
#include <unordered_map>
#include <vector>

// Watches each folder on the way to the folder as named (from "/" down to its parent) for changes
// of the one entry that leads on, and each of them for its own move or removal. The folder's own
// contents are not watched, so that writing into it reports nothing. Not a thread's shared object:
// one thread asks it.
class ClsMapwacht {
public:
    // `map`: an absolute path; an empty or relative one is never watched.
    explicit ClsMapwacht(const QString &map);
    ~ClsMapwacht();
    ClsMapwacht(const ClsMapwacht &) = delete;
    ClsMapwacht &operator=(const ClsMapwacht &) = delete;

    // False when the kernel could not watch every folder on the way; the caller then looks itself.
    bool werkend() const { return m_fd >= 0; }
    // True once an entry on the way was renamed, removed or made anew since the watch began, or the
    // kernel lost events; it stays true. One read of the pending events, no look at the path.
    bool isVeranderd();

private:
    int m_fd = -1;
    std::unordered_map<int, std::vector<QByteArray>> m_namen; // by watch: the entries that lead on
    bool m_veranderd = false;
};

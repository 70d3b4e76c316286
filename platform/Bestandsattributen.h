// The attribute word of a file or folder, with the bit values the stored data and log lines use.
#pragma once

#include <QtGlobal>

// Values as on the original platform; the word is stored whole, little endian, where it must survive.
constexpr quint32 FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr quint32 FILE_ATTRIBUTE_HIDDEN = 0x00000002;
constexpr quint32 FILE_ATTRIBUTE_SYSTEM = 0x00000004;
constexpr quint32 FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr quint32 FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
constexpr quint32 FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr quint32 FILE_ATTRIBUTE_TEMPORARY = 0x00000100;
constexpr quint32 FILE_ATTRIBUTE_OFFLINE = 0x00001000;
// What an attribute query gives for a path where nothing exists (or the query fails).
constexpr quint32 INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

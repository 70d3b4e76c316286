// The browser's module: the shared library beside the program that holds the embedded browser and
// its engine, loaded when the first view is made, so that no start of the program maps them.
#pragma once

#include <QString>

namespace nsWebmodule {
// The module's file name, and the function in it that makes a view (an IWebweergave::Maker).
inline constexpr const char *kBestand = "libkwendel_web.so";
inline constexpr const char *kMaker = "kwendelMaakWebweergave";
// Installs the loader as the views' maker: the first view loads the module from the program's
// own folder; when it cannot, that view and every later one throws EKwendelFout with the reason.
void installeer();
// Whether the module is loaded in this process.
bool isGeladen();
} // namespace nsWebmodule

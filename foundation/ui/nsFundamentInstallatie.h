// Connects the foundation functions to the settings, dates and desktop of the layers above.
#pragma once

namespace nsFundamentInstallatie {
// Installs the readers of the preferences, program settings and tree properties, the dates, the
// desktop services and the web addresses of the program settings file ([Web]). Once at start, on
// the main thread, after the settings have been loaded and before any worker thread runs.
void installeer();
// Reads the web addresses from the program settings file; missing keys keep their defaults.
void leesWebadressen();
} // namespace nsFundamentInstallatie

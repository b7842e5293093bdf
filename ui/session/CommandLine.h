// What `quorvane --help` and `quorvane --version` write on standard output, in the language spoken.
#pragma once

#include <QString>

// The game's options, one a line.
QString CommandLineHelp();
// "quorvane 1.0.0".
QString VersionLine();

// The fonts this machine offers the interface.
#pragma once

#include "skin/SkinFile.h"

// Asks the system's font tables whether a face is installed and reads the
// face of its message font (non-client metrics).
SystemFonts MachineFonts();

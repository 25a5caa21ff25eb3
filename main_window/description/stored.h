// The two windows' descriptions as the program stores them: the compiled bytes, built into the
// program's read-only data and read in place for the whole run.
#pragma once

#include "main_window/forms/description.h"

namespace forms {

Bytes storedForm1Description(); // the main window
Bytes storedForm2Description(); // the about window

} // namespace forms

// The about window's description as the program stores it: the compiled bytes, built into the
// program's read-only data and read in place for the whole run.
#pragma once

#include "forms/description/description.h"

namespace kalimo {

forms::Bytes storedForm2Description();

} // namespace kalimo

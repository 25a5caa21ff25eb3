// Files built into the program as uncompressed Qt resources, read where the program holds them.
#pragma once

#include "forms/description/description.h"

#include <QString>

namespace forms {

// The bytes of the built-in file at `path` (":/..."), in place in the program's read-only data
// for the whole run: nothing is copied. Throws std::runtime_error when no such file is built in,
// or when it is stored compressed.
Bytes resourceBytes(const QString& path);

} // namespace forms

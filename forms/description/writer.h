// Writing a window description in the stored byte format, the counterpart of reader.h.
//
// The writer applies the format's storage rules: properties in ascending opcode order; the
// position and TabIndex of every control that has them, and the place (Left, Top) of timers
// and outside controls, always; the four bytes in every window and picture box; Visible,
// Alignment and Style only where they differ from the default (0 for Visible, 1 and 1 for the
// others); any other property where it is present. A tree that cannot be stored (a property
// its kind lacks, a missing position, a text that has no Windows-1252 form, too many
// controls) throws DescriptionError.
#pragma once

#include "forms/description/description.h"
#include "forms/description/description_error.h"
#include "forms/description/format.h"

#include <cstdint>
#include <vector>

namespace forms {

std::vector<std::uint8_t> writeDescription(const DescriptionHeader& header,
                                           const Description& window);

} // namespace forms

// Reading a stored window description into its in-memory tree.
//
// The reader checks the whole format: the header (FF CC, the toolkit's window type, the zero
// block, the byte count), each record (its length, index, name, type, properties by the type's
// table with opcodes ascending, the FF exactly where the length puts it), the tree bytes and
// the count of control records. Any break throws DescriptionError naming the record and the
// byte offset; no input makes it read outside the bytes, loop or allocate without bound.
// Pictures and outside-control streams in the tree are views into `bytes`.
#pragma once

#include "forms/description/description.h"
#include "forms/description/description_error.h"
#include "forms/description/format.h"

namespace forms {

struct DescriptionFile {
    DescriptionHeader header;
    Description window;
};

// Holders nest at most this deep below the window.
inline constexpr int kMaxNesting = 16;

Description readDescription(Bytes bytes);
DescriptionFile readDescriptionFile(Bytes bytes);

} // namespace forms

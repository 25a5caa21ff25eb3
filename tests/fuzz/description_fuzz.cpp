// libFuzzer target: the description reader and the picture-grid stream parser on any bytes.
// Refusing the bytes with DescriptionError is the only allowed failure; anything else (a
// crash, a sanitizer report, another exception, a hang) is a fault.
#include "forms/description/grid_stream.h"
#include "forms/description/reader.h"

#include <cstddef>
#include <cstdint>

namespace {

void parseStreams(const forms::Description& node) {
    if (node.kind == forms::ControlKind::Outside) {
        try {
            forms::parseGridStream(node.stream);
        } catch (const forms::DescriptionError&) {
        }
    }
    for (const forms::Description& child : node.children) {
        parseStreams(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const forms::Bytes bytes(data, size);
    try {
        parseStreams(forms::readDescription(bytes));
    } catch (const forms::DescriptionError&) {
    }
    try {
        forms::parseGridStream(bytes);
    } catch (const forms::DescriptionError&) {
    }
    return 0;
}

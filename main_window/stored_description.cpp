#include "main_window/stored_description.h"

// Start and end of the description, embedded by the build.
extern "C" {
extern const std::uint8_t kalimo_form1_description_start[];
extern const std::uint8_t kalimo_form1_description_end[];
}

namespace kalimo {

forms::Bytes storedForm1Description() {
    return {kalimo_form1_description_start, kalimo_form1_description_end};
}

} // namespace kalimo

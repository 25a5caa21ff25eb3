#include "about_window/stored_description.h"

// Start and end of the description, embedded by the build.
extern "C" {
extern const std::uint8_t kalimo_form2_description_start[];
extern const std::uint8_t kalimo_form2_description_end[];
}

namespace kalimo {

forms::Bytes storedForm2Description() {
    return {kalimo_form2_description_start, kalimo_form2_description_end};
}

} // namespace kalimo

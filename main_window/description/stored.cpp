/*
 * Hands out each window's stored description as the bytes lying between its start and end symbols.
 * The bytes are read in place for the whole run, so each call only pairs the two symbols.
 */
#include "main_window/description/stored.h"

// Start and end of each description, from stored_descriptions.S.
extern "C" {
extern const std::uint8_t kalimo_form1_description_start[];
extern const std::uint8_t kalimo_form1_description_end[];
extern const std::uint8_t kalimo_form2_description_start[];
extern const std::uint8_t kalimo_form2_description_end[];
}

namespace forms {

Bytes storedForm1Description() {
    return {kalimo_form1_description_start, kalimo_form1_description_end};
}

Bytes storedForm2Description() {
    return {kalimo_form2_description_start, kalimo_form2_description_end};
}

} // namespace forms

#include "about_window/stored_description.h"

#include "forms/resource_bytes.h"

#include <QtGlobal>

// Registers the resource that holds the description (about_window/CMakeLists.txt); naming it here
// also links it into every program that reads the description.
static void registerDescription() {
    Q_INIT_RESOURCE(about_window_description);
}

namespace kalimo {

forms::Bytes storedForm2Description() {
    registerDescription();
    return forms::resourceBytes(QStringLiteral(":/descriptions/about_window.bin"));
}

} // namespace kalimo

#include "main_window/stored_description.h"

#include "forms/resource_bytes.h"

#include <QtGlobal>

// Registers the resource that holds the description (main_window/CMakeLists.txt); naming it here
// also links it into every program that reads the description.
static void registerDescription() {
    Q_INIT_RESOURCE(main_window_description);
}

namespace kalimo {

forms::Bytes storedForm1Description() {
    registerDescription();
    return forms::resourceBytes(QStringLiteral(":/descriptions/main_window.bin"));
}

} // namespace kalimo

/*
 * Gives the bytes of a built-in Qt resource as a view into the program's own data, refusing
 * missing or compressed resources, whose stored bytes are not the file.
 */
#include "forms/resource_bytes.h"

#include <QResource>
#include <stdexcept>

namespace forms {

Bytes resourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr) {
        throw std::runtime_error("no built-in file " + path.toStdString());
    }
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        throw std::runtime_error("the built-in file " + path.toStdString() + " is compressed");
    }
    return {resource.data(), std::size_t(resource.size())};
}

} // namespace forms

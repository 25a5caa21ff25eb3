// The error of a window description or picture-grid stream that breaks its format.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace forms {

class DescriptionError : public std::runtime_error {
  public:
    // `what` names the place (header, record index and name, stream) and the byte offset.
    DescriptionError(const std::string& what, std::size_t offset)
        : std::runtime_error(what), offset_(offset) {}

    // The offset of the offending byte, from the start of the bytes that were being read.
    std::size_t offset() const { return offset_; }

  private:
    std::size_t offset_;
};

} // namespace forms

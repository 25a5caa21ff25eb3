// The stored window description: a 93-byte header, then one record for the window and one for
// each control, each record closed by FF and followed by tree bytes that give the nesting.
//
// Record: u32 length (through the closing FF), u8 index (0 for the window, then 1, 2, ... in the
// order the records stand), u16 name length n, n bytes of name and a zero byte, u8 type, for an
// outside control its ProgID, five bytes, u32 L and an L-byte property stream, then properties
// (an opcode and its value, opcodes ascending), then FF. The same opcode means different
// properties in different types; the table below is the one place that says which.
#pragma once

#include "forms/description/description.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {

// A GUID as stored: a 32-bit, two 16-bit and eight 8-bit fields, the first three little-endian.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
    bool operator==(const Guid&) const = default;

    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", hex digits in either case.
    static std::optional<Guid> parse(std::string_view text);
    std::string toString() const; // upper-case hex, with braces
};

// The toolkit's window type, the same in every description.
inline constexpr Guid kToolkitWindowType{
    0x5C0F1E3A, 0x2B7D, 0x4E91, {0xA6, 0xC8, 0x3D, 0x2F, 0x7B, 0x9E, 0x0A, 0x14}};

inline constexpr std::uint8_t kMagic0 = 0xFF;
inline constexpr std::uint8_t kMagic1 = 0xCC;
inline constexpr std::size_t kHeaderSize = 93;
inline constexpr std::size_t kByteCountOffset = 89; // the u32 counts from here to the end
inline constexpr std::size_t kZeroBlockOffset = 53;
inline constexpr std::size_t kZeroBlockSize = 36;
inline constexpr std::uint16_t kFormatNumber = 49;

inline constexpr std::uint8_t kRecordEnd = 0xFF;

// Tree bytes after a record's FF.
inline constexpr std::uint8_t kTreeChildren = 0x01; // the record just ended holds controls
inline constexpr std::uint8_t kTreeEndLevel = 0x02; // the current holder's controls end
inline constexpr std::uint8_t kTreeSibling = 0x03;  // the next control at the same level
inline constexpr std::uint8_t kTreeEnd = 0x04;      // the description ends

// The five bytes between an outside control's ProgID and its stream length.
inline constexpr std::array<std::uint8_t, 5> kOutsideControlData{0x2D, 0x4C, 0x42, 0x09, 0x00};
// The value of the window's and picture boxes' four-byte property.
inline constexpr FourBytes kFourBytes{0x01, 0x00, 0x42, 0x00};
// The tag before the image length inside a picture value.
inline constexpr std::array<std::uint8_t, 4> kPictureTag{0x6C, 0x74, 0x00, 0x00};

// The header's own fields; everything else in it is fixed.
struct DescriptionHeader {
    std::uint16_t formatNumber = kFormatNumber;
    Guid classId;
    Guid interfaceId;
};

enum class Encoding : std::uint8_t {
    Text,       // u16 n, n bytes, a zero byte
    Position,   // four i16
    ClientArea, // four i32
    I32,
    Byte,
    U16,
    Colour,  // u32 0x00BBGGRR
    Picture, // u32 m, 6C 74 00 00, u32 m - 8, the file image
    Font,    // u8 version, u16 charset, u8 flags, u16 weight, u32 size, u8 j, j bytes of name
    FourBytes,
};

// The fields of forms::Description that properties fill.
enum class Property : std::uint8_t {
    Caption,
    Text,
    LinkTopic,
    Position,
    ClientArea,
    Left,
    Top,
    TabIndex,
    Visible,
    Alignment,
    ForeColor,
    Font,
    Icon,
    Picture,
    Style,
    FourBytes,
    ExtraByte,
};

struct PropertyEntry {
    ControlKind kind;
    std::uint8_t opcode;
    Property property;
    Encoding encoding;
    std::string_view name; // the name a description source uses
};

// Every property of every type, by type and then by ascending opcode.
std::span<const PropertyEntry> propertyTable();

// The properties of one type, ascending by opcode (empty for a type outside the table).
std::span<const PropertyEntry> propertiesOf(ControlKind kind);
const PropertyEntry* findProperty(ControlKind kind, std::uint8_t opcode);
const PropertyEntry* findProperty(ControlKind kind, std::string_view name);

bool isKnownKind(std::uint8_t typeCode);
bool canHoldControls(ControlKind kind);      // the window and frames
std::string_view kindName(ControlKind kind); // "label", "push button", ...

} // namespace forms

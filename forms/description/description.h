// The in-memory form of a window description: one record for the window and one for each of its
// controls, nested as the window holds them. The reader of stored descriptions produces it and
// the forms layer builds the window's widgets from it.
//
// Texts are UTF-8 (the stored bytes are Windows-1252). Pictures and outside-control streams are
// views into the stored description, which lives as long as the program: nothing is copied or
// decoded when a window is built from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace forms {

using Bytes = std::span<const std::uint8_t>;

enum class ControlKind : std::uint8_t {
    PictureBox = 0x00,
    Label = 0x01,
    TextBox = 0x02,
    Frame = 0x03,
    PushButton = 0x04,
    ComboBox = 0x07,
    Timer = 0x0B,
    Window = 0x0D,
    Outside = 0xFF, // an outside control, named by its ProgID
};

// Left, Top, Width, Height in twips.
struct Position {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    bool operator==(const Position&) const = default;
};

// The window's client area in twips.
struct ClientArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const ClientArea&) const = default;
};

struct FontValue {
    std::uint8_t version = 1;
    std::uint16_t charset = 0;
    std::uint8_t styleFlags = 0; // 2 italic, 4 underline, 8 strikeout
    std::uint16_t weight = 400;  // 700 is bold
    std::uint32_t size = 0;      // ten-thousandths of a point
    std::string name;
    bool operator==(const FontValue&) const = default;
};

using FourBytes = std::array<std::uint8_t, 4>;

// One record. Which fields a record may carry depends on its kind; a field left empty was not
// stored and takes the toolkit's default.
struct Description {
    std::string name;
    ControlKind kind = ControlKind::Window;

    std::optional<std::string> caption;   // window, label, frame, push button
    std::optional<std::string> text;      // combo box
    std::optional<std::string> linkTopic; // window
    std::optional<Position> position;
    std::optional<ClientArea> clientArea; // window
    std::optional<std::int32_t> left;     // timer, outside control
    std::optional<std::int32_t> top;      // timer, outside control
    std::optional<std::uint16_t> tabIndex;
    std::optional<std::uint8_t> visible;    // stored only as 0: hidden
    std::optional<std::uint8_t> alignment;  // label: 1 right-aligned
    std::optional<std::uint32_t> foreColor; // 0x00BBGGRR
    std::optional<FontValue> font;
    std::optional<Bytes> icon;             // window: the image of an icon file
    std::optional<Bytes> picture;          // push button: the image of an icon file
    std::optional<std::uint8_t> style;     // push button: 1 graphical
    std::optional<FourBytes> fourBytes;    // window opcode 19, picture box opcode 1A
    std::optional<std::uint8_t> extraByte; // picture box opcode 30

    // Outside controls only.
    std::string progId;
    std::array<std::uint8_t, 5> controlData{}; // the five bytes before the stream length
    Bytes stream;                              // the control's property stream

    std::vector<Description> children;
};

} // namespace forms

/*
 * Holds the per-type property table, which maps a stored opcode to a Description field and its
 * byte encoding, and answers lookups on it by type, opcode or source name. It also classifies type
 * codes, names kinds for messages, and converts GUIDs between braced text and their fields.
 * propertiesOf cuts the table into one type's contiguous run, and both findProperty overloads
 * search only that run, so a lookup never crosses into another type's entries.
 */
#include "forms/description/format.h"

#include <algorithm>
#include <cstdio>

namespace forms {

namespace {

using K = ControlKind;
using P = Property;
using E = Encoding;

// Grouped by type, each group ascending by opcode: the writer emits properties in this order.
constexpr PropertyEntry kTable[] = {
    {K::Window, 0x01, P::Caption, E::Text, "Caption"},
    {K::Window, 0x19, P::FourBytes, E::FourBytes, "FourBytes"},
    {K::Window, 0x23, P::Icon, E::Picture, "Icon"},
    {K::Window, 0x24, P::LinkTopic, E::Text, "LinkTopic"},
    {K::Window, 0x35, P::ClientArea, E::ClientArea, "ClientArea"},

    {K::PictureBox, 0x05, P::Position, E::Position, "Position"},
    {K::PictureBox, 0x12, P::TabIndex, E::U16, "TabIndex"},
    {K::PictureBox, 0x1A, P::FourBytes, E::FourBytes, "FourBytes"},
    {K::PictureBox, 0x30, P::ExtraByte, E::Byte, "ExtraByte"},

    {K::Label, 0x01, P::Caption, E::Text, "Caption"},
    {K::Label, 0x04, P::ForeColor, E::Colour, "ForeColor"},
    {K::Label, 0x05, P::Position, E::Position, "Position"},
    {K::Label, 0x0A, P::Visible, E::Byte, "Visible"},
    {K::Label, 0x12, P::TabIndex, E::U16, "TabIndex"},
    {K::Label, 0x14, P::Alignment, E::Byte, "Alignment"},
    {K::Label, 0x25, P::Font, E::Font, "Font"},

    {K::TextBox, 0x04, P::Position, E::Position, "Position"},
    {K::TextBox, 0x09, P::Visible, E::Byte, "Visible"},
    {K::TextBox, 0x12, P::TabIndex, E::U16, "TabIndex"},

    {K::Frame, 0x01, P::Caption, E::Text, "Caption"},
    {K::Frame, 0x05, P::Position, E::Position, "Position"},
    {K::Frame, 0x12, P::TabIndex, E::U16, "TabIndex"},
    {K::Frame, 0x1B, P::Font, E::Font, "Font"},

    {K::PushButton, 0x01, P::Caption, E::Text, "Caption"},
    {K::PushButton, 0x04, P::Position, E::Position, "Position"},
    {K::PushButton, 0x11, P::TabIndex, E::U16, "TabIndex"},
    {K::PushButton, 0x24, P::Picture, E::Picture, "Picture"},
    {K::PushButton, 0x29, P::Style, E::Byte, "Style"},

    {K::ComboBox, 0x05, P::Position, E::Position, "Position"},
    {K::ComboBox, 0x0C, P::Text, E::Text, "Text"},
    {K::ComboBox, 0x13, P::TabIndex, E::U16, "TabIndex"},

    {K::Timer, 0x07, P::Left, E::I32, "Left"},
    {K::Timer, 0x08, P::Top, E::I32, "Top"},

    {K::Outside, 0x39, P::Left, E::I32, "Left"},
    {K::Outside, 0x3A, P::Top, E::I32, "Top"},
};

} // namespace

std::span<const PropertyEntry> propertyTable() {
    return kTable;
}

// Relies on each type's entries standing together: the first search finds the start of the run,
// the second its end. Entries of one type placed apart would be cut off after the first run. A
// kind with no entries leaves both at the table end and gives an empty span.
std::span<const PropertyEntry> propertiesOf(ControlKind kind) {
    const auto* first = std::find_if(std::begin(kTable), std::end(kTable),
                                     [kind](const PropertyEntry& p) { return p.kind == kind; });
    const auto* last = std::find_if(first, std::end(kTable),
                                    [kind](const PropertyEntry& p) { return p.kind != kind; });
    return {first, last};
}

// Opcodes are unique only within a type, so the search stays inside its run: 0x04 gives ForeColor
// for a label but Position for a text box or push button. Returns null when the type has no such
// opcode; the pointer refers into the static table.
const PropertyEntry* findProperty(ControlKind kind, std::uint8_t opcode) {
    for (const PropertyEntry& p : propertiesOf(kind)) {
        if (p.opcode == opcode) {
            return &p;
        }
    }
    return nullptr;
}

// Compares the whole name exactly and case-sensitively, so "caption" finds nothing where "Caption"
// would.
const PropertyEntry* findProperty(ControlKind kind, std::string_view name) {
    for (const PropertyEntry& p : propertiesOf(kind)) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

// Any byte can be cast here because the enum's underlying type is uint8_t; a value naming no
// enumerator, such as 0x05, falls past the switch to false.
bool isKnownKind(std::uint8_t typeCode) {
    switch (static_cast<ControlKind>(typeCode)) {
    case K::PictureBox:
    case K::Label:
    case K::TextBox:
    case K::Frame:
    case K::PushButton:
    case K::ComboBox:
    case K::Timer:
    case K::Window:
    case K::Outside:
        return true;
    }
    return false;
}

bool canHoldControls(ControlKind kind) {
    return kind == K::Window || kind == K::Frame;
}

std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case K::PictureBox:
        return "picture box";
    case K::Label:
        return "label";
    case K::TextBox:
        return "text box";
    case K::Frame:
        return "frame";
    case K::PushButton:
        return "push button";
    case K::ComboBox:
        return "combo box";
    case K::Timer:
        return "timer";
    case K::Window:
        return "window";
    case K::Outside:
        return "outside control";
    }
    // Reached only by values outside the enumerators, as a cast type code can produce.
    return "unknown kind";
}

std::optional<Guid> Guid::parse(std::string_view text) {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    if (text.size() != 38 || text.front() != '{' || text.back() != '}') {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> bytes{}; // in text order
    std::size_t n = 0;
    // Stops before the closing brace. With the size fixed at 38, dashes sit at 9, 14, 19 and 24
    // and the 32 digits form exactly 16 pairs, none straddling a dash.
    for (std::size_t i = 1; i + 1 < text.size();) {
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        int value = 0;
        for (int d = 0; d < 2; ++d, ++i) {
            const char c = text[i];
            int digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        if (n == bytes.size()) {
            return std::nullopt;
        }
        bytes[n++] = static_cast<std::uint8_t>(value);
    }
    if (n != bytes.size()) {
        return std::nullopt;
    }
    Guid g;
    // Text order means the most significant byte comes first: "{01234567-89AB-..." gives data1
    // 0x01234567 and data2 0x89AB, and the last eight bytes go to data4 unchanged.
    g.data1 = std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
              std::uint32_t{bytes[2]} << 8 | bytes[3];
    g.data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    g.data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    std::copy(bytes.begin() + 8, bytes.end(), g.data4.begin());
    return g;
}

std::string Guid::toString() const {
    char buffer[40];
    // 38 characters plus the terminator fit in 40 bytes; the fourth group is data4[0..1] and the
    // fifth data4[2..7], so parse reads the result back to the same value.
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(data1), unsigned{data2}, unsigned{data3},
                  unsigned{data4[0]}, unsigned{data4[1]}, unsigned{data4[2]}, unsigned{data4[3]},
                  unsigned{data4[4]}, unsigned{data4[5]}, unsigned{data4[6]}, unsigned{data4[7]});
    return buffer;
}

} // namespace forms

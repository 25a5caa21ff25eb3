/*
 * Serialises a window's Description tree into the byte layout that reader.cpp accepts, checking
 * each node first so that an unreadable shape is refused instead of written. writeDescription
 * counts the controls for the header, writes the header with a zero byte count, then writes the
 * records depth first with tree bytes between them, appends 04 and patches the byte count. Each
 * record likewise reserves its four-byte length and fills it in once its FF is written.
 * Writer::index_ numbers records in the depth-first order in which the reader expects their
 * indexes.
 */
#include "forms/description/writer.h"

#include "forms/description/little_endian.h"
#include "forms/description/text_codec.h"

#include <limits>
#include <string>

namespace forms {

namespace {

// The fallback makes the checkFields message read "a … has no such property" for a property
// missing from the table.
std::string_view propertyName(Property property) {
    for (const PropertyEntry& entry : propertyTable()) {
        if (entry.property == property) {
            return entry.name;
        }
    }
    return "such property";
}

class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    // The count goes into one byte at offset 4, after the two magic bytes and the two-byte format
    // number, which is why the error carries offset 4 and 255 is the limit.
    void header(const DescriptionHeader& h, std::size_t controls) {
        if (controls > 255) {
            throw DescriptionError(
                std::to_string(controls) + " controls, a description holds at most 255", 4);
        }
        out_.push_back(kMagic0);
        out_.push_back(kMagic1);
        u16(h.formatNumber);
        out_.push_back(static_cast<std::uint8_t>(controls));
        guid(h.classId);
        guid(h.interfaceId);
        guid(kToolkitWindowType);
        out_.insert(out_.end(), kZeroBlockSize, 0);
        // This placeholder is overwritten by finishHeader, which must run after the last byte is
        // written.
        u32(0); // the byte count, set once the end is known
    }

    // The count runs from the count field itself to the end, as the reader checks. The
    // byte-by-byte store is little-endian: 500 is written as F4 01 00 00.
    void finishHeader() {
        const std::size_t count = out_.size() - kByteCountOffset;
        checkU32(count, "the description");
        for (int i = 0; i < 4; ++i) {
            out_[kByteCountOffset + i] = static_cast<std::uint8_t>(count >> (8 * i));
        }
    }

    // The record and the tree bytes of `node` and of everything it holds, except the tree byte
    // that follows the whole subtree, which belongs to the node's level.
    void subtree(const Description& node, int depth) {
        record(node);
        if (node.children.empty()) {
            return;
        }
        // A record is written before its kind is checked against having children, so a failure
        // here leaves a partial output; writeDescription then throws and returns nothing.
        if (!canHoldControls(node.kind)) {
            fail(node, "a " + std::string(kindName(node.kind)) + " holds no controls");
        }
        // A node at depth d that opens controls leaves the reader with d open holders. Failing
        // from 16 up matches the reader's kMaxNesting.
        if (depth >= 16) {
            fail(node, "controls nested too deep");
        }
        out_.push_back(kTreeChildren);
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            subtree(node.children[i], depth + 1);
            // 03 separates siblings and 02 follows the last child. Window with buttons A and B:
            // window, 01, A, 03, B, 02; writeDescription adds the final 04.
            out_.push_back(i + 1 < node.children.size() ? kTreeSibling : kTreeEndLevel);
        }
    }

  private:
    std::vector<std::uint8_t>& out_;
    // This is 0 only for the first record written, which record() therefore requires to be the
    // window; each record takes the next number.
    unsigned index_ = 0;

    // The offset is the number of bytes written so far, the position the failing record had
    // reached.
    [[noreturn]] void fail(const Description& node, const std::string& what) const {
        throw DescriptionError("record \"" + node.name + "\": " + what, out_.size());
    }

    void checkU32(std::size_t n, const std::string& what) const {
        if (n > std::numeric_limits<std::uint32_t>::max()) {
            throw DescriptionError(what + " is longer than a 32-bit length", out_.size());
        }
    }

    void u16(std::uint16_t v) { le::append16(out_, v); }
    void u32(std::uint32_t v) { le::append32(out_, v); }

    void bytes(Bytes b) { out_.insert(out_.end(), b.begin(), b.end()); }

    void guid(const Guid& g) {
        u32(g.data1);
        u16(g.data2);
        u16(g.data3);
        out_.insert(out_.end(), g.data4.begin(), g.data4.end());
    }

    std::string encoded(const Description& node, const std::string& text) const {
        std::optional<std::string> bytes = encodeWindows1252(text);
        if (!bytes) {
            fail(node, "\"" + text + "\" has a character outside Windows-1252");
        }
        return *bytes;
    }

    // The same layout as the reader's text(): "abc" becomes 03 00 61 62 63 00.
    void text(const Description& node, const std::string& value) {
        const std::string b = encoded(node, value);
        if (b.size() > std::numeric_limits<std::uint16_t>::max()) {
            fail(node, "a text of " + std::to_string(b.size()) + " bytes, at most 65535");
        }
        u16(static_cast<std::uint16_t>(b.size()));
        out_.insert(out_.end(), b.begin(), b.end());
        out_.push_back(0);
    }

    void picture(const Description& node, Bytes image) {
        // Checked against max - 8 so that adding the 8 for the outer count cannot wrap. A 100-byte
        // image is written as 108, the tag, 100, then the data.
        if (image.size() > std::numeric_limits<std::uint32_t>::max() - 8) {
            fail(node, "a picture too large for its 32-bit counts");
        }
        u32(static_cast<std::uint32_t>(image.size() + 8));
        out_.insert(out_.end(), kPictureTag.begin(), kPictureTag.end());
        u32(static_cast<std::uint32_t>(image.size()));
        bytes(image);
    }

    // The name's length takes one byte and has no zero byte after it, matching the reader's Font
    // case.
    void font(const Description& node, const FontValue& f) {
        const std::string name = encoded(node, f.name);
        if (name.size() > 255) {
            fail(node, "a font name longer than 255 bytes");
        }
        out_.push_back(f.version);
        u16(f.charset);
        out_.push_back(f.styleFlags);
        u16(f.weight);
        u32(f.size);
        out_.push_back(static_cast<std::uint8_t>(name.size()));
        out_.insert(out_.end(), name.begin(), name.end());
    }

    // Whether the record stores `property`; throws when a required one is missing.
    bool stores(const Description& node, Property property) const {
        const auto required = [&](bool present, const char* name) {
            if (!present) {
                fail(node,
                     std::string("a ") + std::string(kindName(node.kind)) + " needs its " + name);
            }
            return true;
        };
        switch (property) {
        case Property::Caption:
            return node.caption.has_value();
        case Property::Text:
            return node.text.has_value();
        case Property::LinkTopic:
            return node.linkTopic.has_value();
        case Property::Position:
            return required(node.position.has_value(), "position");
        case Property::ClientArea:
            return node.clientArea.has_value();
        case Property::Left:
            return required(node.left.has_value(), "Left");
        case Property::Top:
            return required(node.top.has_value(), "Top");
        case Property::TabIndex:
            return required(node.tabIndex.has_value(), "TabIndex");
        case Property::Visible:
            // Visible is written only when it differs from 1, Alignment and Style only when they
            // differ from 0; when an opcode is absent the reader leaves the field unset.
            return node.visible.has_value() && *node.visible != 1;
        case Property::Alignment:
            return node.alignment.has_value() && *node.alignment != 0;
        case Property::Style:
            return node.style.has_value() && *node.style != 0;
        case Property::ForeColor:
            return node.foreColor.has_value();
        case Property::Font:
            return node.font.has_value();
        case Property::Icon:
            return node.icon.has_value();
        case Property::Picture:
            return node.picture.has_value();
        case Property::FourBytes:
            // FourBytes is always written; value() supplies kFourBytes when the node has none.
            return true;
        case Property::ExtraByte:
            return node.extraByte.has_value();
        }
        return false;
    }

    // Fields that the node's kind has no property for must be empty.
    void checkFields(const Description& node) const {
        const auto has = [&](Property p) {
            for (const PropertyEntry& entry : propertiesOf(node.kind)) {
                if (entry.property == p) {
                    return true;
                }
            }
            return false;
        };
        const std::pair<bool, Property> fields[] = {
            {node.caption.has_value(), Property::Caption},
            {node.text.has_value(), Property::Text},
            {node.linkTopic.has_value(), Property::LinkTopic},
            {node.position.has_value(), Property::Position},
            {node.clientArea.has_value(), Property::ClientArea},
            {node.left.has_value(), Property::Left},
            {node.top.has_value(), Property::Top},
            {node.tabIndex.has_value(), Property::TabIndex},
            {node.visible.has_value(), Property::Visible},
            {node.alignment.has_value(), Property::Alignment},
            {node.foreColor.has_value(), Property::ForeColor},
            {node.font.has_value(), Property::Font},
            {node.icon.has_value(), Property::Icon},
            {node.picture.has_value(), Property::Picture},
            {node.style.has_value(), Property::Style},
            {node.fourBytes.has_value(), Property::FourBytes},
            {node.extraByte.has_value(), Property::ExtraByte},
        };
        for (const auto& [present, property] : fields) {
            if (present && !has(property)) {
                fail(node, "a " + std::string(kindName(node.kind)) + " has no " +
                               std::string(propertyName(property)));
            }
        }
        // A ProgID and a stream are written only for an outside control, so on any other kind they
        // would be lost.
        if (node.kind != ControlKind::Outside && (!node.progId.empty() || !node.stream.empty())) {
            fail(node, "only an outside control has a ProgID and a stream");
        }
    }

    void record(const Description& node) {
        // The window check comes before the fields are checked or any byte is written.
        const bool window = index_ == 0;
        if (window != (node.kind == ControlKind::Window)) {
            fail(node, window ? "the first record must be a window"
                              : "a window cannot stand among the controls");
        }
        if (!isKnownKind(static_cast<std::uint8_t>(node.kind))) {
            fail(node, "unknown kind");
        }
        checkFields(node);
        const std::size_t start = out_.size();
        u32(0); // the length, set at the end
        out_.push_back(static_cast<std::uint8_t>(index_++));
        const std::string name = encoded(node, node.name);
        // An empty name is refused, as is one longer than its 16-bit length allows. The size is
        // counted after encoding, so it is in Windows-1252 bytes.
        if (name.empty() || name.size() > std::numeric_limits<std::uint16_t>::max()) {
            fail(node, "a name must have 1 to 65535 bytes");
        }
        u16(static_cast<std::uint16_t>(name.size()));
        out_.insert(out_.end(), name.begin(), name.end());
        out_.push_back(0);
        out_.push_back(static_cast<std::uint8_t>(node.kind));

        if (node.kind == ControlKind::Outside) {
            text(node, node.progId);
            out_.insert(out_.end(), node.controlData.begin(), node.controlData.end());
            checkU32(node.stream.size(), "the stream of \"" + node.name + "\"");
            u32(static_cast<std::uint32_t>(node.stream.size()));
            bytes(node.stream);
        }

        // Properties go out in the order of the kind's table. The reader rejects any opcode that
        // is not above the one before it.
        for (const PropertyEntry& entry : propertiesOf(node.kind)) {
            if (!stores(node, entry.property)) {
                continue;
            }
            out_.push_back(entry.opcode);
            value(node, entry.property);
        }
        out_.push_back(kRecordEnd);
        // The length includes its own four bytes and the FF, because the reader measures a record
        // from its length field.
        const std::size_t length = out_.size() - start;
        checkU32(length, "the record of \"" + node.name + "\"");
        for (int i = 0; i < 4; ++i) {
            out_[start + i] = static_cast<std::uint8_t>(length >> (8 * i));
        }
    }

    void value(const Description& node, Property property) {
        switch (property) {
        case Property::Caption:
            return text(node, *node.caption);
        case Property::Text:
            return text(node, *node.text);
        case Property::LinkTopic:
            return text(node, *node.linkTopic);
        case Property::Position:
            // Signed values are stored in two's complement: a left of -1 is written as FF FF, and
            // the reader's i16() turns it back into -1.
            u16(static_cast<std::uint16_t>(node.position->left));
            u16(static_cast<std::uint16_t>(node.position->top));
            u16(static_cast<std::uint16_t>(node.position->width));
            u16(static_cast<std::uint16_t>(node.position->height));
            return;
        case Property::ClientArea:
            u32(static_cast<std::uint32_t>(node.clientArea->left));
            u32(static_cast<std::uint32_t>(node.clientArea->top));
            u32(static_cast<std::uint32_t>(node.clientArea->width));
            u32(static_cast<std::uint32_t>(node.clientArea->height));
            return;
        case Property::Left:
            return u32(static_cast<std::uint32_t>(*node.left));
        case Property::Top:
            return u32(static_cast<std::uint32_t>(*node.top));
        case Property::TabIndex:
            return u16(*node.tabIndex);
        case Property::Visible:
            out_.push_back(*node.visible);
            return;
        case Property::Alignment:
            out_.push_back(*node.alignment);
            return;
        case Property::Style:
            out_.push_back(*node.style);
            return;
        case Property::ExtraByte:
            out_.push_back(*node.extraByte);
            return;
        case Property::ForeColor:
            // The reader refuses a colour whose high byte is set, so such a colour is refused here
            // too.
            if (*node.foreColor > 0xFFFFFF) {
                fail(node, "a colour with a high byte");
            }
            return u32(*node.foreColor);
        case Property::Font:
            return font(node, *node.font);
        case Property::Icon:
            return picture(node, *node.icon);
        case Property::Picture:
            return picture(node, *node.picture);
        case Property::FourBytes: {
            const FourBytes& b = node.fourBytes ? *node.fourBytes : kFourBytes;
            out_.insert(out_.end(), b.begin(), b.end());
            return;
        }
        }
    }
};

// Counts every descendant but not the window itself: a window with a frame holding two buttons
// gives 3.
std::size_t countControls(const Description& node) {
    std::size_t n = node.children.size();
    for (const Description& child : node.children) {
        n += countControls(child);
    }
    return n;
}

} // namespace

// The order is fixed: the header needs the control count first, and finishHeader needs the final
// size, so it comes after 04.
std::vector<std::uint8_t> writeDescription(const DescriptionHeader& header,
                                           const Description& window) {
    std::vector<std::uint8_t> out;
    Writer writer(out);
    writer.header(header, countControls(window));
    writer.subtree(window, 0);
    out.push_back(kTreeEnd);
    writer.finishHeader();
    return out;
}

} // namespace forms

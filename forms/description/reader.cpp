/*
 * Checks and parses a stored window description into a DescriptionFile in one forward pass. read()
 * first validates the header and takes the count byte from it. It then reads the window's record
 * and hands over to readTree, which alternates tree bytes with the control records they announce
 * and builds the children vectors. Every read goes through need(), which bounds it by limit_: the
 * current record's end while a record is read, otherwise the end of the bytes. The label in where_
 * and the offset go into the DescriptionError raised by fail(), so the first break ends the whole
 * read.
 */
#include "forms/description/reader.h"

#include "forms/description/little_endian.h"
#include "forms/description/text_codec.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace forms {

namespace {

// The shortest record: length, index, an empty name and its zero byte, type, FF.
constexpr std::uint32_t kMinRecordLength = 4 + 1 + 2 + 1 + 1 + 1;

// Callers pass byte values, or a previous opcode that is at least 0 at that point, so the text,
// such as 0x1F, fits the buffer with its terminator.
std::string hex(unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", value);
    return buffer;
}

class Reader {
  public:
    // A Reader keeps its position, limit, label and count between calls, so each one reads a
    // single description; readDescriptionFile builds a fresh one per call.
    explicit Reader(Bytes bytes) : bytes_(bytes), limit_(bytes.size()) {}

    // The header must come first because it sets count_, which readTree checks. pos_ is then set
    // to the first record whatever offset the header reads ended at.
    DescriptionFile read() {
        DescriptionFile file;
        readHeader(file.header);
        pos_ = kHeaderSize;
        file.window = readRecord(0);
        readTree(file.window);
        return file;
    }

  private:
    Bytes bytes_;
    std::size_t pos_ = 0;
    std::size_t limit_; // reads stop here: the end of the current record or of the bytes
    // Put in front of every error message; readRecord and readTree rewrite it as reading moves on,
    // so a message names the record or tree byte that broke.
    std::string where_ = "header";
    Windows1252Decoder decoder_; // for every text of the description
    unsigned count_ = 0;         // the count byte: control records that follow the window's

    [[noreturn]] void fail(std::size_t offset, const std::string& what) const {
        throw DescriptionError(where_ + " at offset " + std::to_string(offset) + ": " + what,
                               offset);
    }

    // Written as a subtraction rather than pos_ + n so that a huge n cannot wrap; pos_ never
    // passes limit_, so limit_ - pos_ cannot underflow.
    void need(std::size_t n) const {
        if (n > limit_ - pos_) {
            if (limit_ == bytes_.size()) {
                fail(pos_, std::to_string(n) + " bytes needed, the description ends at offset " +
                               std::to_string(limit_));
            }
            fail(pos_, std::to_string(n) + " bytes needed, the record ends at offset " +
                           std::to_string(limit_));
        }
    }

    // The result is a view into the input bytes, not a copy, and stays valid only as long as the
    // caller's buffer does.
    Bytes take(std::size_t n) {
        need(n);
        const Bytes result = bytes_.subspan(pos_, n);
        pos_ += n;
        return result;
    }

    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }

    // take() does the bounds check and moves pos_; le::u16 then decodes the two bytes at offset 0
    // of that view.
    std::uint16_t u16() { return le::u16(take(2), 0); }
    std::uint32_t u32() { return le::u32(take(4), 0); }

    // The bits are reinterpreted, not range-checked: FF FF reads as -1.
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }

    // Sixteen bytes in all: a 32-bit field, two 16-bit fields, all little-endian, then eight bytes
    // copied as stored.
    Guid guid() {
        Guid g;
        g.data1 = u32();
        g.data2 = u16();
        g.data3 = u16();
        const Bytes rest = take(8);
        std::copy(rest.begin(), rest.end(), g.data4.begin());
        return g;
    }

    // The error gives the offset of the offending byte itself, saved before u8() advances pos_.
    void zeroByte(const char* after) {
        const std::size_t at = pos_;
        if (u8() != 0) {
            fail(at, std::string("no zero byte after ") + after);
        }
    }

    // A 16-bit length, that many bytes, then a zero byte that is not part of the text: "abc" is
    // stored as 03 00 61 62 63 00, six bytes.
    std::string text(const char* what) {
        const std::uint16_t n = u16();
        const Bytes bytes = take(n);
        zeroByte(what);
        return decoder_.decode(bytes);
    }

    void readHeader(DescriptionHeader& header) {
        // The magic is checked before the length so that a file of another kind gets this message
        // even when it is short.
        if (bytes_.size() < 2 || bytes_[0] != kMagic0 || bytes_[1] != kMagic1) {
            fail(0, "the description does not start with FF CC");
        }
        if (bytes_.size() < kHeaderSize) {
            fail(bytes_.size(), "the header needs " + std::to_string(kHeaderSize) +
                                    " bytes, the description has " + std::to_string(bytes_.size()));
        }
        pos_ = 2;
        header.formatNumber = u16();
        // The number of control records that readTree must find, 0 to 255; the window's own record
        // is not counted.
        count_ = u8();
        header.classId = guid();
        header.interfaceId = guid();
        const std::size_t typeAt = pos_;
        if (guid() != kToolkitWindowType) {
            fail(typeAt, "the window type is not the toolkit's " + kToolkitWindowType.toString());
        }
        for (std::size_t i = kZeroBlockOffset; i < kZeroBlockOffset + kZeroBlockSize; ++i) {
            if (bytes_[i] != 0) {
                fail(i, "the reserved block holds a byte other than zero");
            }
        }
        pos_ = kByteCountOffset;
        const std::uint32_t count = u32();
        // The count covers everything from the count field itself to the end, including its own
        // four bytes, so any truncated or padded file fails here.
        if (count != bytes_.size() - kByteCountOffset) {
            fail(kByteCountOffset, "the byte count says " + std::to_string(count) +
                                       " bytes from here to the end, there are " +
                                       std::to_string(bytes_.size() - kByteCountOffset));
        }
    }

    // Reads the record at pos_, which must carry `index`.
    Description readRecord(unsigned index) {
        Description record;
        const std::size_t start = pos_;
        where_ = "record " + std::to_string(index);
        // Before the length is read, limit_ is reset to the whole buffer so that the previous
        // record's end does not bound this read.
        limit_ = bytes_.size();
        const std::uint32_t length = u32();
        // With the minimum of 10, a record at offset 100 spans at least offsets 100 to 109, and
        // limit_ becomes 100 + length.
        if (length < kMinRecordLength) {
            fail(start, "record length " + std::to_string(length) + " is too short");
        }
        // start cannot exceed the size because four bytes were just read from it, so this
        // subtraction does not underflow.
        if (length > bytes_.size() - start) {
            fail(start, "record length " + std::to_string(length) +
                            " runs past the end of the description (" +
                            std::to_string(bytes_.size() - start) + " bytes left)");
        }
        limit_ = start + length;

        const std::size_t indexAt = pos_;
        // Indexes count 0 for the window, then 1, 2, … for controls in the order they are read.
        // Since count_ is at most 255, the one stored byte always suffices.
        if (const std::uint8_t stored = u8(); stored != index) {
            fail(indexAt,
                 "index " + std::to_string(stored) + " where " + std::to_string(index) + " is due");
        }
        const std::uint16_t nameLength = u16();
        const Bytes name = take(nameLength);
        zeroByte("the name");
        record.name = decoder_.decode(name);
        where_ += " \"" + record.name + "\"";

        const std::size_t typeAt = pos_;
        const std::uint8_t type = u8();
        if (!isKnownKind(type)) {
            fail(typeAt, "unknown type code " + hex(type));
        }
        record.kind = static_cast<ControlKind>(type);
        // Exactly one record, the first, may be a window: index 0 with any other kind fails, and
        // so does a window at any later index.
        if ((index == 0) != (record.kind == ControlKind::Window)) {
            fail(typeAt, index == 0 ? "the first record is not a window"
                                    : "a window's record stands among the controls");
        }

        // An outside control carries a ProgID, a fixed-size data block and a length-prefixed
        // stream, all before its properties. The stream is a view into the input, bounded by the
        // record's limit.
        if (record.kind == ControlKind::Outside) {
            record.progId = text("the ProgID");
            const Bytes data = take(record.controlData.size());
            std::copy(data.begin(), data.end(), record.controlData.begin());
            const std::uint32_t streamLength = u32();
            record.stream = take(streamLength);
        }

        // Starting at -1 lets the first opcode take any value. Requiring each opcode to be higher
        // than the last also means that each property appears at most once per record.
        int previous = -1;
        for (;;) {
            const std::size_t at = pos_;
            // Each pass consumes at least one byte and no read may pass limit_, so the loop always
            // ends at FF or an error.
            const std::uint8_t opcode = u8();
            if (opcode == kRecordEnd) {
                // FF must be the record's last byte. For a record with limit 110, an FF read at
                // offset 105 fails with "4 bytes before the end".
                if (pos_ != limit_) {
                    fail(at, "FF stands " + std::to_string(limit_ - pos_) +
                                 " bytes before the end that the record length gives");
                }
                break;
            }
            const PropertyEntry* entry = findProperty(record.kind, opcode);
            if (entry == nullptr) {
                fail(at, "opcode " + hex(opcode) + " is no property of a " +
                             std::string(kindName(record.kind)));
            }
            if (opcode <= previous) {
                fail(at, "opcode " + hex(opcode) + " after " + hex(unsigned(previous)) +
                             ": opcodes must ascend");
            }
            previous = opcode;
            readValue(*entry, record);
        }
        // limit_ goes back to the whole buffer so that the tree bytes after the record can be
        // read.
        limit_ = bytes_.size();
        return record;
    }

    // Each case reads its property's fixed layout. Every read is still bounded by the record's
    // limit, so a value cannot spill into the next record.
    void readValue(const PropertyEntry& entry, Description& record) {
        switch (entry.property) {
        case Property::Caption:
            record.caption = text("the Caption");
            return;
        case Property::Text:
            record.text = text("the Text");
            return;
        case Property::LinkTopic:
            record.linkTopic = text("the LinkTopic");
            return;
        case Property::Position: {
            Position p;
            p.left = i16();
            p.top = i16();
            p.width = i16();
            p.height = i16();
            record.position = p;
            return;
        }
        case Property::ClientArea: {
            ClientArea a;
            a.left = i32();
            a.top = i32();
            a.width = i32();
            a.height = i32();
            record.clientArea = a;
            return;
        }
        case Property::Left:
            record.left = i32();
            return;
        case Property::Top:
            record.top = i32();
            return;
        case Property::TabIndex:
            record.tabIndex = u16();
            return;
        case Property::Visible:
            record.visible = u8();
            return;
        case Property::Alignment:
            record.alignment = u8();
            return;
        case Property::Style:
            record.style = u8();
            return;
        case Property::ExtraByte:
            record.extraByte = u8();
            return;
        case Property::ForeColor: {
            const std::size_t at = pos_;
            const std::uint32_t colour = u32();
            // The colour's most significant byte is stored last, so its offset is at + 3. Bytes 00
            // 00 FF 01 give 0x01FF0000 and fail there.
            if (colour > 0xFFFFFF) {
                fail(at + 3, "the colour's high byte is not zero");
            }
            record.foreColor = colour;
            return;
        }
        // Unlike text(), the font name has a one-byte length (0 to 255) and no zero byte after it.
        case Property::Font: {
            FontValue font;
            font.version = u8();
            font.charset = u16();
            font.styleFlags = u8();
            font.weight = u16();
            font.size = u32();
            const std::uint8_t nameLength = u8();
            font.name = decoder_.decode(take(nameLength));
            record.font = std::move(font);
            return;
        }
        case Property::Icon:
            record.icon = picture();
            return;
        case Property::Picture:
            record.picture = picture();
            return;
        case Property::FourBytes: {
            const Bytes b = take(4);
            FourBytes value;
            std::copy(b.begin(), b.end(), value.begin());
            record.fourBytes = value;
            return;
        }
        }
        fail(pos_, "property without a reading rule"); // not reached: the table is complete
    }

    // The outer count covers the tag, the inner count and the data: outer 108 requires inner 100
    // and returns a 100-byte view. The outer < 8 test keeps outer - 8 from wrapping.
    Bytes picture() {
        const std::size_t at = pos_;
        const std::uint32_t outer = u32();
        const std::size_t tagAt = pos_;
        const Bytes tag = take(kPictureTag.size());
        if (!std::equal(tag.begin(), tag.end(), kPictureTag.begin())) {
            fail(tagAt, "the picture value lacks its tag 6C 74 00 00");
        }
        const std::uint32_t inner = u32();
        if (outer < 8 || inner != outer - 8) {
            fail(at, "picture counts " + std::to_string(outer) + " and " + std::to_string(inner) +
                         " differ by other than 8");
        }
        return take(inner);
    }

    // Tree bytes and the records they announce, up to 04 at the end of the bytes.
    void readTree(Description& window) {
        // Each pointer targets an element of a children vector that gets no push_back while that
        // holder is open, since records are only appended to the innermost holder; the pointers
        // therefore stay valid.
        std::vector<Description*> holders; // the open holders, the innermost last
        Description* last = &window;
        unsigned controls = 0;
        // This stops 01 directly after 02, so a holder whose controls were closed cannot open a
        // second list.
        bool levelClosed = false; // the byte before was 02
        std::string lastLabel = where_;

        // The count is checked before the record is read, so no more than count_ (at most 255)
        // records are ever allocated. The running total doubles as the index each record must
        // carry.
        const auto readControl = [&](Description& holder) {
            if (controls == count_) {
                fail(pos_, "a control record beyond the " + std::to_string(count_) +
                               " that the count byte gives");
            }
            ++controls;
            holder.children.push_back(readRecord(controls));
            lastLabel = where_;
            levelClosed = false;
            return &holder.children.back();
        };

        // Every pass reads one tree byte or fails, so the loop ends when the bytes run out.
        for (;;) {
            where_ = "tree byte after " + lastLabel;
            const std::size_t at = pos_;
            const std::uint8_t tree = u8();
            switch (tree) {
            case kTreeChildren:
                // 01 opens the controls of the record just read. For a window holding buttons A
                // and B the bytes run: window, 01, A, 03, B, 02, 04.
                if (levelClosed || !canHoldControls(last->kind)) {
                    fail(at, "01, but " + (levelClosed ? std::string("the controls just ended")
                                                       : "a " + std::string(kindName(last->kind)) +
                                                             " holds no controls"));
                }
                // The window's own level counts as zero open holders, so at most kMaxNesting
                // levels of controls can open below it.
                if (holders.size() >= kMaxNesting) {
                    fail(at, "controls nested deeper than " + std::to_string(kMaxNesting));
                }
                holders.push_back(last);
                last = readControl(*holders.back());
                break;
            // 03 adds a record to the innermost open holder, next to the record before it.
            case kTreeSibling:
                if (holders.empty()) {
                    fail(at, "03 at the window's own level");
                }
                last = readControl(*holders.back());
                break;
            // 02 closes the innermost level. The holder becomes `last`, so a following 03 adds a
            // sibling of that holder.
            case kTreeEndLevel:
                if (holders.empty()) {
                    fail(at, "02 with no holder open");
                }
                last = holders.back();
                holders.pop_back();
                levelClosed = true;
                break;
            // 04 must close the tree at the window's level, be the final byte, and follow exactly
            // count_ control records.
            case kTreeEnd:
                if (!holders.empty()) {
                    fail(at, "04 inside the controls of \"" + holders.back()->name + "\"");
                }
                if (pos_ != bytes_.size()) {
                    fail(pos_, std::to_string(bytes_.size() - pos_) + " bytes after the end (04)");
                }
                if (controls != count_) {
                    fail(at, "the count byte gives " + std::to_string(count_) +
                                 " control records, " + std::to_string(controls) + " were read");
                }
                return;
            default:
                fail(at, "unknown tree byte " + hex(tree));
            }
        }
    }
};

} // namespace

DescriptionFile readDescriptionFile(Bytes bytes) {
    return Reader(bytes).read();
}

// Validates the whole file, header included, but returns only the window tree.
Description readDescription(Bytes bytes) {
    return readDescriptionFile(bytes).window;
}

} // namespace forms

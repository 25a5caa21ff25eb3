// The stored descriptions of both windows read back as their sources give them, and the reader
// and writer on descriptions made here: long texts and records, fonts, nesting, shared
// opcodes, and broken descriptions.
#include "about_window/stored_description.h"
#include "description_test_data.h"
#include "forms/description/grid_stream.h"
#include "forms/description/reader.h"
#include "forms/description/writer.h"
#include "forms/resource_bytes.h"
#include "grid_geometry.h"
#include "main_window/stored_description.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using namespace description_test;
using forms::ControlKind;
using forms::Description;
using forms::DescriptionError;

// Stored as the four bytes 00 00 FF 00, as the colour search in
// SameOpcodeMeansWhatTheRecordsTypeSays expects.
constexpr std::uint32_t kBlue = 0xFF0000; // red 0, green 0, blue 255

// Looks only among the direct children and returns the first with that name; a missing name throws
// instead of returning a reference to nothing.
const Description& child(const Description& parent, const std::string& name) {
    const auto it = std::find_if(parent.children.begin(), parent.children.end(),
                                 [&](const Description& c) { return c.name == name; });
    if (it == parent.children.end()) {
        throw std::runtime_error("no control " + name);
    }
    return *it;
}

// ---- Form1 ----

struct Row {
    const char* name;
    ControlKind kind;
    forms::Position position; // left and top only for the grids
    int tab;                  // -1: none stored
    const char* text;         // caption, or the combo box's text; nullptr: none stored
    // true: the control stores visible as 0; false: it stores no visible value at all.
    bool hidden;
};

// Short names keep each table row on one line; GR marks the picture grids, which are read as
// controls of the Outside kind.
constexpr ControlKind TB = ControlKind::TextBox, PB = ControlKind::PictureBox,
                      BT = ControlKind::PushButton, CB = ControlKind::ComboBox,
                      LB = ControlKind::Label, GR = ControlKind::Outside;

// One row per control, in the order the reader returns Form1's children, since the test below
// compares them by index.
const Row kForm1[] = {
    {"Text5", TB, {1920, 4080, 855, 285}, 7, nullptr, false},
    {"Formule", PB, {4800, 2160, 2700, 855}, 24, nullptr, false},
    {"Schema", PB, {4320, 240, 3420, 1855}, 23, nullptr, false},
    {"ResultVol", TB, {5760, 4200, 2055, 285}, 22, nullptr, true},
    {"ResultSur", TB, {5760, 3720, 2055, 285}, 15, nullptr, true},
    {"Calcul", BT, {1680, 4680, 1215, 495}, 8, "&Calcul", false},
    {"Command", BT, {5280, 4680, 1215, 495}, 9, "&A Propos", false},
    {"Quitter", BT, {6720, 4680, 1215, 495}, 10, "&Quitter", false},
    {"Text4", TB, {1920, 3600, 855, 285}, 6, nullptr, false},
    {"Text3", TB, {1920, 3120, 855, 285}, 5, nullptr, false},
    {"Text2", TB, {1920, 2640, 855, 285}, 4, nullptr, false},
    {"Text1", TB, {1920, 2160, 855, 285}, 3, nullptr, false},
    {"Liste", CB, {360, 1200, 3135, 315}, 2, "Cliquer sur un bouton pour commencer", false},
    {"Volume", BT, {2040, 240, 1455, 735}, 1, "&Volumes et surfaces non planes", false},
    {"Surface", BT, {360, 240, 1455, 735}, 0, "&Surfaces planes", false},
    {"PicForVol", GR, {120, 5160, 0, 0}, -1, nullptr, false},
    {"PicVol", GR, {240, 5040, 0, 0}, -1, nullptr, false},
    {"PicForSur", GR, {360, 4920, 0, 0}, -1, nullptr, false},
    {"PicSur", GR, {480, 4800, 0, 0}, -1, nullptr, false},
    {"Label12", LB, {2880, 4080, 615, 255}, 27, "Label12", false},
    {"Label11", LB, {240, 4080, 1575, 255}, 26, "Label11", false},
    {"Label13", LB, {3720, 2400, 1095, 375}, 25, "Formules", false},
    {"Label10", LB, {4440, 4200, 1335, 255}, 21, "Volume :", true},
    {"Label8", LB, {2880, 3600, 615, 255}, 20, "Label8", false},
    {"Label7", LB, {2880, 3120, 615, 255}, 19, "Label7", false},
    {"Label6", LB, {2880, 2640, 615, 255}, 18, "Label6", false},
    {"Label5", LB, {2880, 2160, 615, 255}, 17, "Label5", false},
    {"Label9", LB, {4440, 3720, 1215, 255}, 16, "Surface :", true},
    {"Label4", LB, {120, 3600, 1695, 255}, 14, "Label 4 :", false},
    {"Label3", LB, {240, 3120, 1575, 255}, 13, "Label 3 :", false},
    {"Label2", LB, {240, 2640, 1575, 255}, 12, "Label 2 :", false},
    {"Label1", LB, {240, 2160, 1575, 255}, 11, "Label 1 :", false},
};

TEST(StoredForm1, WindowAsDesigned) {
    const forms::DescriptionFile file =
        forms::readDescriptionFile(kalimo::storedForm1Description());
    // Format number and both identifiers come from the header that precedes the window record.
    EXPECT_EQ(file.header.formatNumber, 49);
    EXPECT_EQ(file.header.classId.toString(), "{9DC5635D-1CFC-4600-B718-9A09CEAB3D41}");
    EXPECT_EQ(file.header.interfaceId.toString(), "{37C695CF-F65C-435D-9A5B-12B674A52429}");
    const Description& w = file.window;
    EXPECT_EQ(w.name, "Form1");
    EXPECT_EQ(w.kind, ControlKind::Window);
    EXPECT_EQ(w.caption, "Kalimo");
    EXPECT_EQ(w.clientArea, (forms::ClientArea{1860, 1545, 8025, 5310}));
    EXPECT_EQ(w.linkTopic, "Form1");
    EXPECT_EQ(w.fourBytes, forms::kFourBytes);
    ASSERT_TRUE(w.icon.has_value());
    ASSERT_GE(w.icon->size(), 6u);
    // An icon file begins with a reserved 0, the type 1 and an image count, each 16 bits
    // little-endian; here the count is 1.
    EXPECT_EQ((std::vector<std::uint8_t>(w.icon->begin(), w.icon->begin() + 6)),
              (std::vector<std::uint8_t>{0, 0, 1, 0, 1, 0})); // an icon file with one image
    // The window stores none of these, so each stays empty.
    EXPECT_FALSE(w.font || w.position || w.foreColor || w.visible);
}

TEST(StoredForm1, ControlsInOrderWithEveryStoredValue) {
    const Description w = forms::readDescription(kalimo::storedForm1Description());
    ASSERT_EQ(w.children.size(), std::size(kForm1));
    for (std::size_t i = 0; i < std::size(kForm1); ++i) {
        const Row& row = kForm1[i];
        const Description& c = w.children[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(c.name, row.name);
        EXPECT_EQ(c.kind, row.kind);
        EXPECT_TRUE(c.children.empty());
        // Grids keep left and top as separate values with no width or height; every other control
        // keeps a full position and no separate left or top.
        if (row.kind == GR) {
            EXPECT_EQ(c.left, row.position.left);
            EXPECT_EQ(c.top, row.position.top);
            EXPECT_FALSE(c.position.has_value());
        } else {
            EXPECT_EQ(c.position, row.position);
            EXPECT_FALSE(c.left || c.top);
        }
        // -1 in the table stands for no tab index at all, not for an index.
        EXPECT_EQ(c.tabIndex, row.tab < 0 ? std::nullopt : std::optional<std::uint16_t>(row.tab));
        const std::optional<std::string> text =
            row.text ? std::optional<std::string>(row.text) : std::nullopt;
        // The combo box's string is read into text, every other control's into caption.
        EXPECT_EQ(row.kind == CB ? c.text : c.caption, text);
        EXPECT_EQ(c.visible, row.hidden ? std::optional<std::uint8_t>(0) : std::nullopt);
        // Only the picture boxes carry the four-byte value.
        EXPECT_EQ(c.fourBytes.has_value(), row.kind == PB);
        EXPECT_FALSE(c.icon || c.picture || c.style || c.extraByte || c.linkTopic);

        const std::string name = row.name;
        // These five labels store alignment 1; every other control stores none.
        const bool rightAligned = name == "Label1" || name == "Label2" || name == "Label3" ||
                                  name == "Label4" || name == "Label11";
        EXPECT_EQ(c.alignment, rightAligned ? std::optional<std::uint8_t>(1) : std::nullopt);
        // The three styled labels are blue and bold, weight 700, at size 120000, Label13 in a
        // different face from the other two; no other control stores a font.
        const bool styled = name == "Label9" || name == "Label10" || name == "Label13";
        EXPECT_EQ(c.foreColor, styled ? std::optional<std::uint32_t>(kBlue) : std::nullopt);
        if (styled) {
            forms::FontValue font;
            font.name = name == "Label13" ? "Comic Sans MS" : "MS Sans Serif";
            font.weight = 700;
            font.size = 120000;
            EXPECT_EQ(c.font, font);
        } else {
            EXPECT_FALSE(c.font.has_value());
        }
    }
}

TEST(StoredForm1, PictureGridsHoldTheirBitmapsAndCells) {
    const Description w = forms::readDescription(kalimo::storedForm1Description());
    for (const char* name : {"PicForVol", "PicVol", "PicForSur", "PicSur"}) {
        SCOPED_TRACE(name);
        // Rows, columns and pixel size come from the grid geometry table and must match what each
        // stream itself holds.
        const kalimo::resources::GridGeometry& g = kalimo::resources::grid(name);
        const Description& c = child(w, g.name);
        EXPECT_EQ(c.progId, "Grids.PictureGrid.1");
        EXPECT_EQ(c.controlData, forms::kOutsideControlData);
        const forms::GridStream s = forms::parseGridStream(c.stream);
        EXPECT_EQ(s.rows, g.rows);
        EXPECT_EQ(s.cols, g.cols);
        EXPECT_EQ(s.pixels.width, g.width);
        EXPECT_EQ(s.pixels.height, g.height);
        EXPECT_EQ(s.fixedBlock, forms::kGridFixedBlock);
    }
}

// ---- Form2 ----

TEST(StoredForm2, WindowWithItsOkButton) {
    const forms::DescriptionFile file =
        forms::readDescriptionFile(kalimo::storedForm2Description());
    // Class and interface identifiers are separate values even within one header.
    EXPECT_NE(file.header.classId, file.header.interfaceId);
    const Description& w = file.window;
    EXPECT_EQ(w.name, "Form2");
    EXPECT_EQ(w.caption, "A Propos");
    EXPECT_EQ(w.clientArea, (forms::ClientArea{1065, 1140, 6840, 3585}));
    EXPECT_EQ(w.linkTopic, "Form2");
    // Form2 is checked only through its OK button; its other children are not compared.
    const Description& ok = child(w, "Command1");
    EXPECT_EQ(ok.kind, ControlKind::PushButton);
    EXPECT_EQ(ok.caption, "&OK");
    EXPECT_EQ(ok.position, (forms::Position{720, 2400, 975, 855}));
    EXPECT_EQ(ok.tabIndex, 4);
    // Each window has a class and an interface of its own.
    const forms::DescriptionFile main =
        forms::readDescriptionFile(kalimo::storedForm1Description());
    EXPECT_NE(main.header.classId, file.header.classId);
    EXPECT_NE(main.header.interfaceId, file.header.interfaceId);
}

// ---- both, as built into the program ----

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the program reads is the compiled file, byte for byte, wherever the build puts it.
TEST(StoredDescriptions, AreTheCompiledFilesByteForByte) {
    // Each built-in accessor paired with the file the build compiles for it.
    const struct {
        const char* file;
        forms::Bytes (*stored)();
    } windows[] = {
        {"main_window.bin", kalimo::storedForm1Description},
        {"about_window.bin", kalimo::storedForm2Description},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.file);
        // KALIMO_GENERATED_DIR comes from the build and names the directory that holds the
        // compiled files.
        const std::vector<std::uint8_t> compiled =
            fileBytes(std::string(KALIMO_GENERATED_DIR) + "/" + window.file);
        const forms::Bytes stored = window.stored();
        // Sizes are compared first so that std::equal below never reads past the compiled vector.
        ASSERT_EQ(stored.size(), compiled.size());
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), compiled.begin()));
        // Read in place: the same bytes at the same address each time.
        EXPECT_EQ(window.stored().data(), stored.data());
    }
}

TEST(StoredDescriptions, AMissingBuiltInFileIsAnError) {
    // A resource path with nothing behind it throws std::runtime_error rather than giving empty
    // bytes.
    EXPECT_THROW(forms::resourceBytes(QStringLiteral(":/descriptions/none.bin")),
                 std::runtime_error);
}

// ---- both stored descriptions ----

// Where a view into the description's bytes starts.
std::size_t offsetIn(const std::vector<std::uint8_t>& b, forms::Bytes view) {
    return std::size_t(view.data() - b.data());
}

// Each count in a stored description agrees with the bytes it counts, whatever the pictures
// hold: the header's byte count, every record's length (each record ends with its FF where
// its length says, and the next begins right after the tree bytes that follow), the count of
// control records, every picture value and every picture-grid stream. The sizes the format
// fixes stand here as numbers: a 93-byte header whose byte count is at offset 89, a picture
// value whose outer count is 8 more than its image, a grid stream of a 44-byte header and one
// bitmap file of a 54-byte header and rows padded to 4 bytes, at the size grids.cmake states.
TEST(StoredDescriptions, EveryCountAgreesWithTheBytesItCounts) {
    const std::pair<const char*, forms::Bytes> stored[] = {
        {"Form1", kalimo::storedForm1Description()},
        {"Form2", kalimo::storedForm2Description()},
    };
    for (const auto& [name, bytes] : stored) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> b(bytes.begin(), bytes.end());
        // 93 bytes is the header alone; the byte count at 89 covers everything from offset 89 to
        // the end, its own four bytes included.
        ASSERT_GE(b.size(), 93u);
        EXPECT_EQ(u32At(b, 89), b.size() - 89);

        // Records start right after the header; each opens with a 32-bit length covering the whole
        // record, then a one-byte index counting from 0 for the window.
        std::size_t p = 93;
        std::size_t records = 0;
        for (bool end = false; !end;) {
            SCOPED_TRACE("record at offset " + std::to_string(p));
            ASSERT_LE(p + 5, b.size());
            EXPECT_EQ(b[p + 4], records); // its index
            const std::size_t length = u32At(b, p);
            ASSERT_LE(p + length, b.size());
            EXPECT_EQ(b[p + length - 1], 0xFF);
            ++records;
            p += length;
            // Tree bytes: 02 closes a level and another follows; 01 or 03 the next record; 04 the
            // end.
            std::uint8_t tree = 0x02;
            // Any number of 02 bytes may follow a record as levels close; the first byte that is
            // not 02 decides whether another record follows or the description ends.
            while (tree == 0x02) {
                ASSERT_LT(p, b.size());
                tree = b[p++];
                ASSERT_TRUE(tree >= 0x01 && tree <= 0x04) << int(tree);
            }
            end = tree == 0x04;
        }
        EXPECT_EQ(p, b.size()) << "bytes after the end";
        // Byte 4 of the header counts control records only, so the window record adds one: the
        // nesting test below stores 6 for seven records.
        EXPECT_EQ(records, 1u + b[4]);

        const Description w = forms::readDescription(bytes);
        std::vector<forms::Bytes> pictures;
        if (w.icon) {
            pictures.push_back(*w.icon);
        }
        for (const Description& c : w.children) {
            SCOPED_TRACE(c.name);
            if (c.picture) {
                pictures.push_back(*c.picture);
            }
            // Only picture grids carry a stream to check.
            if (c.progId != forms::kGridProgId) {
                continue;
            }
            const std::size_t at = offsetIn(b, c.stream);
            ASSERT_GE(at, 4u);
            EXPECT_EQ(u32At(b, at - 4), c.stream.size());
            const kalimo::resources::GridGeometry& g = kalimo::resources::grid(c.name);
            // Three bytes per pixel, padded up to a multiple of four: a width of 7 gives 21 bytes,
            // padded to 24.
            const std::size_t rowLength = (std::size_t(g.width) * 3 + 3) / 4 * 4;
            const std::size_t bitmap = 54 + rowLength * std::size_t(g.height);
            ASSERT_EQ(c.stream.size(), 44 + bitmap);
            EXPECT_EQ(u32At(b, at + 40), bitmap);     // the picture size
            EXPECT_EQ(u32At(b, at + 44 + 2), bitmap); // the bitmap's own file size
            EXPECT_EQ(u32At(b, at + 44 + 10), 54u);   // its pixel offset
        }
        for (const forms::Bytes picture : pictures) {
            const std::size_t at = offsetIn(b, picture);
            ASSERT_GE(at, 12u);
            EXPECT_EQ(u32At(b, at - 12), picture.size() + 8);
            EXPECT_TRUE(std::equal(forms::kPictureTag.begin(), forms::kPictureTag.end(),
                                   b.begin() + std::ptrdiff_t(at - 8)));
            EXPECT_EQ(u32At(b, at - 4), picture.size());
        }
        // Each stored description must hold at least one picture, the window's icon or a control's
        // picture.
        EXPECT_FALSE(pictures.empty());
    }
}

// ---- descriptions made here ----

std::vector<std::uint8_t> write(const Description& w) {
    return forms::writeDescription(testHeader(), w);
}

// Offset of the first occurrence of needle in b, or std::string::npos when it does not occur.
std::size_t find(const std::vector<std::uint8_t>& b, std::vector<std::uint8_t> needle) {
    const auto it = std::search(b.begin(), b.end(), needle.begin(), needle.end());
    return it == b.end() ? std::string::npos : std::size_t(it - b.begin());
}

TEST(DescriptionBytes, LongTextHasSixteenBitLengthAndWindows1252Bytes) {
    Description w = window("W");
    Description label = control(ControlKind::Label, "Label1", 0);
    std::string caption;
    // 300 é, 291 x and one € make 592 characters of one stored byte each; 592 is 0x250, more than
    // one byte can count, so it is stored as 50 02 after opcode 01.
    for (int i = 0; i < 300; ++i) {
        caption += "é"; // two bytes in UTF-8, one stored
    }
    caption += std::string(291, 'x') + "€"; // 592 stored bytes; € is 80 in Windows-1252
    label.caption = caption;
    w.children.push_back(label);
    const std::vector<std::uint8_t> b = write(w);

    const std::size_t at = find(b, {0x01, 0x50, 0x02, 0xE9, 0xE9}); // opcode, 592, "éé"
    ASSERT_NE(at, std::string::npos);
    // at + 3 is the first text byte after the opcode and the two length bytes, so at + 3 + 591 is
    // the last one, the €.
    EXPECT_EQ(b[at + 3 + 591], 0x80);
    EXPECT_EQ(b[at + 3 + 592], 0x00); // a text value ends with a zero byte
    const Description back = forms::readDescription(b);
    EXPECT_EQ(back.children.at(0).caption, caption);
}

TEST(DescriptionBytes, RecordLongerThan65535ThroughItsStreamIsReadInPlace) {
    // 200 × 3 = 600 bytes a row needs no padding; 54 + 600 × 120 = 72054, and the stream adds 44
    // to make 72098, so the grid's record is longer than 65535.
    const std::vector<std::uint8_t> bitmap = makeBitmap(200, 120); // 72,054 bytes
    const std::vector<std::uint8_t> stream = forms::writeGridStream(3, 4, bitmap);
    Description w = window("W");
    Description grid;
    grid.kind = ControlKind::Outside;
    grid.name = "Grid";
    grid.progId = "Grids.PictureGrid.1";
    grid.controlData = forms::kOutsideControlData;
    grid.stream = stream;
    // -5 is negative and 70000 exceeds 65535, so neither fits an unsigned 16-bit value; the round
    // trip below must still give both back.
    grid.left = -5;
    grid.top = 70000;
    w.children.push_back(grid);
    const std::vector<std::uint8_t> b = write(w);

    // The grid's record starts after the window record and the single tree byte that follows it.
    const std::size_t record = 93 + u32At(b, 93) + 1;
    EXPECT_GT(u32At(b, record), 65535u);
    const Description back = forms::readDescription(b);
    const Description& g = back.children.at(0);
    EXPECT_EQ(g.left, -5);
    EXPECT_EQ(g.top, 70000);
    ASSERT_EQ(g.stream.size(), stream.size());
    // A view into the description's own bytes, not a copy.
    EXPECT_GE(g.stream.data(), b.data());
    EXPECT_LE(g.stream.data() + g.stream.size(), b.data() + b.size());
    const forms::GridStream s = forms::parseGridStream(g.stream);
    EXPECT_EQ(s.rows, 3);
    EXPECT_EQ(s.cols, 4);
    EXPECT_EQ(s.bitmap.size(), bitmap.size());
}

TEST(DescriptionBytes, FontNameHasNoZeroByteAfterIt) {
    Description w = window("W");
    Description frame = control(ControlKind::Frame, "Frame1", 0);
    frame.caption = "Introduction";
    forms::FontValue font;
    font.name = "MS Sans Serif";
    font.weight = 700;
    font.size = 82500;
    // Style flags and charset are set too, so the round trip at the end checks them along with
    // name, weight and size.
    font.styleFlags = 2 | 8;
    font.charset = 2;
    frame.font = font;
    w.children.push_back(frame);
    const std::vector<std::uint8_t> b = write(w);

    // The 13 name bytes, searched for without any terminator.
    const std::vector<std::uint8_t> name{'M', 'S', ' ', 'S', 'a', 'n', 's',
                                         ' ', 'S', 'e', 'r', 'i', 'f'};
    const std::size_t at = find(b, name);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(b[at - 1], 13);             // its length
    EXPECT_EQ(b[at + name.size()], 0xFF); // the record's end follows at once
    EXPECT_EQ(forms::readDescription(b).children.at(0).font, font);
}

// Tree bytes after each record, in order.
std::vector<std::uint8_t> treeBytes(const std::vector<std::uint8_t>& b) {
    std::vector<std::uint8_t> out;
    std::size_t p = 93;
    for (;;) {
        p += u32At(b, p);
        for (;;) {
            const std::uint8_t t = b.at(p++);
            out.push_back(t);
            if (t == 0x04) {
                return out;
            }
            if (t != 0x02) {
                break;
            }
        }
    }
}

TEST(DescriptionBytes, NestingEndsAFramesLevelWith02) {
    Description w = window("Form2");
    Description timer;
    timer.kind = ControlKind::Timer;
    timer.name = "Timer1";
    timer.left = 1800;
    timer.top = 2760;
    Description frame2 = control(ControlKind::Frame, "Frame2", 2);
    frame2.children.push_back(control(ControlKind::Label, "Label1", 3));
    Description frame1 = control(ControlKind::Frame, "Frame1", 0);
    frame1.children.push_back(control(ControlKind::Label, "Label2", 1));
    // Records are written W, Timer1, Frame2, Label1, Frame1, Label2, Logo: 01 goes down into the
    // next record's level, 03 moves to the next control on the same level, and 02 closes a frame's
    // level before the 03 or the final 04.
    w.children = {timer, frame2, frame1, control(ControlKind::PictureBox, "Logo", 5)};
    const std::vector<std::uint8_t> b = write(w);

    EXPECT_EQ(treeBytes(b), (std::vector<std::uint8_t>{1, 3, 1, 2, 3, 1, 2, 3, 2, 4}));
    // Seven records, the window not counted.
    EXPECT_EQ(b[4], 6); // count byte: every control record, nested ones too
    const Description back = forms::readDescription(b);
    ASSERT_EQ(back.children.size(), 4u);
    EXPECT_EQ(back.children[0].left, 1800);
    EXPECT_EQ(back.children[1].name, "Frame2");
    ASSERT_EQ(back.children[1].children.size(), 1u);
    EXPECT_EQ(back.children[1].children[0].name, "Label1");
    ASSERT_EQ(back.children[2].children.size(), 1u);
    EXPECT_EQ(back.children[2].children[0].name, "Label2");
    EXPECT_EQ(back.children[3].name, "Logo");
    EXPECT_TRUE(back.children[3].children.empty());
}

// Opcode 04 is read by the record's type: a colour for a label and a position for a text box.
TEST(DescriptionBytes, SameOpcodeMeansWhatTheRecordsTypeSays) {
    Description w = window("W");
    Description label = control(ControlKind::Label, "Label1", 1);
    label.foreColor = kBlue;
    Description text = control(ControlKind::TextBox, "Text1", 2);
    text.position = forms::Position{1920, 2160, 855, 285};
    Description button = control(ControlKind::PushButton, "Ok", 3);
    w.children = {label, text, button};
    const std::vector<std::uint8_t> b = write(w);

    // 04 then a colour in the label; 04 then a position in the text box.
    EXPECT_NE(find(b, {0x04, 0x00, 0x00, 0xFF, 0x00, 0x05}), std::string::npos);
    // '1' and 00 end the name Text1, 02 is the text box's type code, then opcode 04 with left 1920
    // as 80 07 and top 2160 as 70 08, each 16 bits little-endian.
    EXPECT_NE(find(b, {'1', 0x00, 0x02, 0x04, 0x80, 0x07, 0x70, 0x08}), std::string::npos);
    const Description back = forms::readDescription(b);
    EXPECT_EQ(back.children[0].foreColor, kBlue);
    EXPECT_EQ(back.children[0].position, label.position);
    EXPECT_EQ(back.children[1].position, text.position);
    EXPECT_FALSE(back.children[1].foreColor.has_value());
    EXPECT_EQ(back.children[2].tabIndex, 3); // opcode 11 for a push button
}

TEST(DescriptionBytes, WriterRefusesWhatTheFormatCannotHold) {
    Description noTab = window("W");
    noTab.children.push_back(control(ControlKind::TextBox, "Text1", 0));
    noTab.children[0].tabIndex.reset();
    Description caption = window("W");
    caption.children.push_back(control(ControlKind::TextBox, "Text1", 0));
    caption.children[0].caption = "a text box has no Caption";
    Description chinese = window("W");
    chinese.caption = "中";
    Description held = window("W");
    held.children.push_back(control(ControlKind::Label, "Label1", 0));
    held.children[0].children.push_back(control(ControlKind::Label, "Label2", 1));
    // The writer must refuse all four: a text box with no tab index, a text box with a caption, a
    // window caption with a character Windows-1252 lacks, and a label holding another label.
    for (const Description* d : {&noTab, &caption, &chinese, &held}) {
        EXPECT_THROW(write(*d), DescriptionError);
    }
}

// ---- broken descriptions ----

// Window "W", then Text1 (03), then Label1 (02 04).
struct Small {
    std::vector<std::uint8_t> bytes;
    std::size_t text1 = 0; // record starts
    std::size_t label1 = 0;

    Small() {
        Description w = window("W");
        w.caption = "W";
        w.children.push_back(control(ControlKind::TextBox, "Text1", 0));
        Description label = control(ControlKind::Label, "Label1", 1);
        label.caption = "L";
        w.children.push_back(label);
        bytes = write(w);
        // Text1's record starts after the window record and its one tree byte, Label1's after
        // Text1's record and its 03.
        text1 = 93 + u32At(bytes, 93) + 1;
        label1 = text1 + u32At(bytes, text1) + 1;
    }
};

// Writes v little-endian into b[at] to b[at + 3]; b must already be that long.
void putU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = std::uint8_t(v >> (8 * i));
    }
}

TEST(BrokenDescription, ErrorNamesRecordAndOffset) {
    const Small s;
    ASSERT_NO_THROW(forms::readDescription(s.bytes));
    // t and l are where Text1's and Label1's records begin.
    const std::size_t t = s.text1, l = s.label1;
    // Text1: 4 length, 1 index, 2 + 6 name, then the type at +13 and its position opcode at +14.
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> change;
        std::string where;
        std::size_t offset;
        const char* detail;
    };
    // Cutting 20 bytes makes the byte count at 89 disagree. A count byte of 3 is caught at the
    // final 04, the last byte, after only two records, and 1 at l, where a record beyond the count
    // starts. Both length changes to Text1 are reported at t + 26, where its FF stands. l - 1 is
    // the 03 after Text1, and 01 there would give a text box controls; l + 4 is Label1's index
    // byte.
    const Case cases[] = {
        {"truncated", [](auto& b) { b.resize(b.size() - 20); }, "header", 89, "byte count"},
        {"bad magic", [](auto& b) { b[1] = 0xCD; }, "header", 0, "FF CC"},
        {"length past the end", [&](auto& b) { putU32(b, l, 1000); }, "record 2", l,
         "runs past the end"},
        {"opcode of another type", [&](auto& b) { b[t + 14] = 0x01; }, "record 1 \"Text1\"", t + 14,
         "opcode 0x01 is no property of a text box"},
        {"unknown type code", [&](auto& b) { b[t + 13] = 0x05; }, "record 1 \"Text1\"", t + 13,
         "unknown type code 0x05"},
        {"count byte too high", [](auto& b) { b[4] = 3; }, "tree byte after record 2 \"Label1\"",
         s.bytes.size() - 1, "count byte gives 3 control records, 2 were read"},
        {"count byte too low", [](auto& b) { b[4] = 1; }, "tree byte after record 1 \"Text1\"", l,
         "beyond the 1"},
        {"FF before the record's end", [&](auto& b) { putU32(b, t, u32At(b, t) + 1); },
         "record 1 \"Text1\"", t + 26, "FF stands 1 bytes before the end"},
        {"FF past the record's end", [&](auto& b) { putU32(b, t, u32At(b, t) - 1); },
         "record 1 \"Text1\"", t + 26, "the record ends at offset"},
        {"opcodes descending", [&](auto& b) { b[l + 29] = 0x05; }, "record 2 \"Label1\"", l + 29,
         "must ascend"},
        {"unknown tree byte", [&](auto& b) { b[l - 1] = 0x07; },
         "tree byte after record 1 \"Text1\"", l - 1, "unknown tree byte 0x07"},
        {"text box holding controls", [&](auto& b) { b[l - 1] = 0x01; },
         "tree byte after record 1 \"Text1\"", l - 1, "a text box holds no controls"},
        {"index out of order", [&](auto& b) { b[l + 4] = 7; }, "record 2", l + 4, "index 7"},
    };
    // A broken copy that reads is a failure; a refusal must open with the part, the offset and a
    // colon, contain the detail, and carry the same offset in offset().
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> b = s.bytes;
        c.change(b);
        try {
            forms::readDescription(b);
            ADD_FAILURE() << "no error";
        } catch (const DescriptionError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(c.where + " at offset " + std::to_string(c.offset) + ": ", 0),
                      0u)
                << message;
            EXPECT_NE(message.find(c.detail), std::string::npos) << message;
            EXPECT_EQ(e.offset(), c.offset);
        }
    }
}

// Cuts the description at every length from 0 up to one byte short; each must throw
// DescriptionError rather than read past its end.
TEST(BrokenDescription, EveryPrefixIsAnErrorNotACrash) {
    const Small s;
    for (std::size_t n = 0; n < s.bytes.size(); ++n) {
        std::vector<std::uint8_t> b(s.bytes.begin(), s.bytes.begin() + std::ptrdiff_t(n));
        if (b.size() >= 93) {
            putU32(b, 89, std::uint32_t(b.size() - 89)); // the header agrees: the records break
        }
        EXPECT_THROW(forms::readDescription(b), DescriptionError) << n << " bytes";
    }
}

} // namespace

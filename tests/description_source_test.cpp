// The readable description source: blocks nested by indentation, values in their units, the
// format's defaults left out, and faults reported with their line.
#include "description_test_data.h"
#include "forms/description/reader.h"
#include "forms/description/writer.h"
#include "tools/window_compiler/window_source.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using kalimo::window_compiler::compileSource;
using kalimo::window_compiler::SourceError;

const std::string kHead = "window Form9\n"
                          "    ClassId     {11111111-2222-3333-4444-555555555555}\n"
                          "    InterfaceId {66666666-7777-8888-9999-aaaaaaaaaaaa}\n";

kalimo::window_compiler::CompiledSource compile(const std::string& body,
                                                kalimo::window_compiler::Options options = {}) {
    // The source name given here is the prefix that SourceError messages start with, as
    // "test.window:<line>: ".
    return compileSource(kHead + body, "test.window", options);
}

TEST(DescriptionSource, BlocksValuesAndDefaults) {
    // Label2's caption is three quoted pieces over two lines, joined with nothing between them,
    // and \" inside quotes stands for a quote; indentation alone decides which block each property
    // belongs to.
    const auto c = compile("    Caption \"À propos\"\n"
                           "    frame Frame1\n"
                           "        Caption  \"Introduction\"\n"
                           "        Position 2400 120 4335 975\n"
                           "        TabIndex 0\n"
                           "        Font     \"MS Sans Serif\" 8.25 Bold Italic\n"
                           "        # a comment\n"
                           "        label Label2\n"
                           "            Caption   \"Ce programme \" \"permet \"\n"
                           "                      \"de calculer \\\"différents\\\" volumes\"\n"
                           "            Position  120 240 4095 615\n"
                           "            TabIndex  1\n"
                           "            ForeColor #102030\n"
                           "            Visible   True\n"
                           "            Alignment Left\n"
                           "    label Label3\n"
                           "        Position  1 2 3 4\n"
                           "        TabIndex  2\n"
                           "        Visible   False\n"
                           "        Alignment Right\n");
    // The interface id written in lower case comes back in upper case.
    EXPECT_EQ(c.header.interfaceId.toString(), "{66666666-7777-8888-9999-AAAAAAAAAAAA}");
    const forms::Description& w = c.window;
    EXPECT_EQ(w.caption, "À propos");
    ASSERT_EQ(w.children.size(), 2u);
    const forms::Description& frame = w.children[0];
    ASSERT_TRUE(frame.font.has_value());
    // 8.25 is held as 82500, so sizes are kept in ten-thousandths; Bold gives weight 700 and
    // Italic sets style flag 2.
    EXPECT_EQ(frame.font->size, 82500u);
    EXPECT_EQ(frame.font->weight, 700);
    EXPECT_EQ(frame.font->styleFlags, 2);
    ASSERT_EQ(frame.children.size(), 1u);
    const forms::Description& label = frame.children[0];
    EXPECT_EQ(label.caption, "Ce programme permet de calculer \"différents\" volumes");
    EXPECT_EQ(label.foreColor, 0x302010u);   // red in the low byte
    EXPECT_FALSE(label.visible.has_value()); // defaults are not stored
    EXPECT_FALSE(label.alignment.has_value());
    // Values other than the defaults are stored: Visible False as 0 and Alignment Right as 1,
    // while Label2's True and Left were left out.
    EXPECT_EQ(w.children[1].visible, 0);
    EXPECT_EQ(w.children[1].alignment, 1);

    // And through the bytes.
    const forms::Description back =
        forms::readDescription(forms::writeDescription(c.header, c.window));
    // Writing the header and window to bytes and reading them back keeps the joined caption with
    // its quotes and accented letters.
    EXPECT_EQ(back.children.at(0).children.at(0).caption, label.caption);
}

TEST(DescriptionSource, FilesComeThroughVariablesAndGridsGetTheirStream) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kalimo_src_test";
    std::filesystem::create_directories(dir);
    const std::vector<std::uint8_t> bmp = description_test::makeBitmap(8, 6);
    std::ofstream(dir / "g.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    kalimo::window_compiler::Options options;
    // Each ${DIR} in a quoted path is replaced by this value; a name with no entry, as ${NONE}
    // below, is refused.
    options.variables["DIR"] = dir.string();
    const std::string grid = "    picturegrid Anime\n"
                             "        Left 120\n"
                             "        Top  3240\n"
                             "        Rows 3\n"
                             "        Cols 4\n";
    // The declared size 8 x 6 matches the bitmap written above; a declared size that differs, as 8
    // x 7 below, is refused.
    const auto c = compile(grid + "        Bitmap \"${DIR}/g.bmp\" 8 x 6\n", options);
    const forms::Description& g = c.window.children.at(0);
    EXPECT_EQ(g.progId, "Grids.PictureGrid.1");
    // The grid's stream holds the whole bitmap file behind 44 further bytes, and c.files holds one
    // entry.
    EXPECT_EQ(g.stream.size(), 44 + bmp.size());
    ASSERT_EQ(c.files.size(), 1u);

    EXPECT_THROW(compile(grid + "        Bitmap \"${DIR}/g.bmp\" 8 x 7\n", options), SourceError);
    EXPECT_THROW(compile(grid + "        Bitmap \"${NONE}/g.bmp\"\n", options), SourceError);
    std::filesystem::remove_all(dir);
}

// Each body must be refused with a SourceError whose message starts with its line or, where line
// is 0, pass compilation and be refused by the writer with a DescriptionError.
TEST(DescriptionSource, FaultsNameTheirLine) {
    struct Case {
        const char* body;
        int line;
    };
    const Case cases[] = {
        {"    Caption \"x\"\n      LinkTopic \"y\"\n", 5},  // indentation
        {"    textbox Text1\n        Caption \"x\"\n", 5},  // not a text box's
        {"    label A\n        Position 1 2 3\n", 5},       // three values
        {"    label A\n        Position 1 2 3 40000\n", 5}, // past i16
        {"    label A\n        TabIndex 1\n    label B\n        TabIndex 1\n", 7},
        {"    label A\n    label A\n", 5},     // one name twice
        {"    label A\n        label B\n", 5}, // a label holds none
        {"    Caption \"no end\n", 4},
        {"    Caption \"中\"\n", 0},    // found by the writer
        {"    ForeColor #0000FF\n", 4}, // not the window's
        {"    label A\n        Font \"X\" 12.12345\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        try {
            const auto compiled = compile(c.body);
            // The writer runs only when compilation passed, so a fault that compilation lets
            // through, such as the caption with "中", surfaces here.
            forms::writeDescription(compiled.header, compiled.window);
            ADD_FAILURE() << "no error";
        } catch (const SourceError& e) {
            // rfind from position 0 can match only at the start, so this checks that the message
            // begins with the file name and line.
            EXPECT_EQ(
                std::string(e.what()).rfind("test.window:" + std::to_string(c.line) + ": ", 0), 0u)
                << e.what();
        } catch (const forms::DescriptionError& e) {
            EXPECT_EQ(c.line, 0) << e.what();
        }
    }
}

} // namespace

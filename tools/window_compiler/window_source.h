// The readable source of a window description, as a person edits it.
//
// One block per record: a line "<kind> <Name>", then its properties and the blocks of the
// controls it holds, all indented deeper than that line and all at one indentation. Blanks
// indent (no tabs); a line whose first non-blank character is '#' is a comment.
//
//   window Form1
//       ClassId     {0B5E2D64-6A2F-4C4B-9D19-6C0D3E8A7F21}
//       InterfaceId {6A1C9E52-3F47-4B8E-8E2D-95B7A4C01D3E}
//       Caption     "Kalimo"
//       ClientArea  1860 1545 8025 5310
//       Icon        "${KALIMO_GENERATED}/kalimo.ico"
//
//       label Label13
//           Caption   "Formules"
//           ForeColor #0000FF
//           Position  3720 2400 1095 375
//           TabIndex  25
//           Font      "Comic Sans MS" 12 Bold
//
//       picturegrid PicSur
//           Left   480
//           Top    4800
//           Rows   ${PicSur_ROWS}
//           Cols   ${PicSur_COLS}
//           Bitmap "${KALIMO_GENERATED}/PicSur.bmp" ${PicSur_WIDTH} x ${PicSur_HEIGHT}
//
// Kinds: window, picturebox, label, textbox, frame, button, combobox, timer, picturegrid (the
// outside control "Grids.PictureGrid.1"). Properties, where the kind has them:
//   Caption, Text, LinkTopic   one or more "quoted" pieces, joined; more pieces may follow on
//                              lines of their own, indented deeper; \" and \\ inside quotes
//   Position L T W H           twips; ClientArea L T W H; Left N; Top N; TabIndex N
//   Visible True|False         Alignment Left|Right|Center     Style Standard|Graphical
//   ForeColor #RRGGBB          ExtraByte N (the picture box's one-byte property)
//   Font "Name" Points [Bold] [Italic] [Underline] [Strikeout] [Weight N] [Charset N]
//                              points with up to four decimals (8.25)
//   Icon "file", Picture "file"  icon files, stored whole
//   ClassId {GUID}, InterfaceId {GUID}   the window's, for the header
//   Rows N, Cols N, Bitmap "file" [W x H]   a picture grid's cells and 24-bit bitmap file; with
//                              W x H the bitmap must have that size in pixels
// In file names and whole numbers ${NAME} takes the value given to the compiler (-D NAME=VALUE);
// the build gives each picture grid's size and cells so. A relative file name is taken from
// the source's folder. Texts are UTF-8 here and stored as Windows-1252. The compiler stores
// only what the format's rules keep: a default value (Visible True, Alignment Left, Style
// Standard) is not stored.
#pragma once

#include "forms/description/description.h"
#include "forms/description/format.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalimo::window_compiler {

// A fault in the source, its message starting "<file>:<line>: ".
class SourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::map<std::string, std::string> variables; // for ${NAME} in file names and numbers
    std::filesystem::path baseDir;                // relative file names start here
};

struct CompiledSource {
    forms::DescriptionHeader header;
    forms::Description window;
    std::vector<std::filesystem::path> files; // every file read, for the build's dependencies
    // The file images and grid streams that the tree's pictures and streams view.
    std::deque<std::vector<std::uint8_t>> storage;
};

CompiledSource compileSource(std::string_view text, const std::string& fileName,
                             const Options& options);

} // namespace kalimo::window_compiler

// icon_tool: turns a text pixel map into a Windows icon file with 16 colours.
//
//   icon_tool <source.txt> <output.ico>
//
// Source format (lines starting with '#' are comments, blank lines are skipped):
//
//   legend
//   . transparent
//   K black
//   Y yellow          (a colour name, or a palette index 0..15)
//   end
//   image 32 32
//   <32 rows of 32 characters>
//   image 16 16
//   <16 rows of 16 characters>
//
// Every character of a row must appear in the legend. Images are written in the order of the
// source, each as a 4-bit colour image with its 1-bit transparency mask.

#include "tools/icon_tool/icon_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: icon_tool <source.txt> <output.ico>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "icon_tool: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<kalimo::icon::Image> images;
    std::string error;
    if (!kalimo::icon::parseSource(text.str(), images, error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    const std::vector<unsigned char> bytes = kalimo::icon::encodeIco(images);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "icon_tool: cannot write " << argv[2] << "\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}

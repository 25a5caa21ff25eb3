// window_compiler: turns the readable source of a window description into its stored bytes.
//
//   window_compiler [-D NAME=VALUE]... [--depfile FILE] <source> <output>
//
// -D gives ${NAME} in the source's file names and whole numbers its value; --depfile writes the
// files the description was made from, for the build tool. The output is written whole or not at
// all.
#include "forms/description/writer.h"
#include "tools/window_compiler/window_source.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: window_compiler [-D NAME=VALUE]... [--depfile FILE] <source> <output>\n";
    return 2;
}

// Blanks and backslashes escaped, as make-style dependency files want them.
std::string depName(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '\\' || c == '#') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

void writeFile(const std::filesystem::path& path, const char* data, std::size_t size) {
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char** argv) {
    kalimo::window_compiler::Options options;
    std::string depfile;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-D" && i + 1 < argc) {
            const std::string def = argv[++i];
            const std::size_t eq = def.find('=');
            if (eq == std::string::npos || eq == 0) {
                return usage();
            }
            options.variables[def.substr(0, eq)] = def.substr(eq + 1);
        } else if (arg == "--depfile" && i + 1 < argc) {
            depfile = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) {
        return usage();
    }
    const std::filesystem::path source = files[0];
    const std::filesystem::path output = files[1];
    try {
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::cerr << source.string() << ": cannot read\n";
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        options.baseDir = std::filesystem::absolute(source).parent_path();
        const auto compiled =
            kalimo::window_compiler::compileSource(text.str(), source.string(), options);
        const std::vector<std::uint8_t> bytes =
            forms::writeDescription(compiled.header, compiled.window);
        writeFile(output, reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!depfile.empty()) {
            std::string deps = depName(output.string()) + ":";
            for (const auto& file : compiled.files) {
                deps += " \\\n  " + depName(std::filesystem::absolute(file).string());
            }
            deps += "\n";
            writeFile(depfile, deps.data(), deps.size());
        }
    } catch (const kalimo::window_compiler::SourceError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << source.string() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

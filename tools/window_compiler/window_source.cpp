/*
 * Compiles the indented text source of one window into a Description tree, together with its
 * header ids, the files it read and byte storage. The constructor splits the text into Line
 * records of tokens once. run() then descends through block(), which reads a header line, its
 * property lines and nested child blocks by their indentation, and hands each property to
 * property() and its value parsers. Any error throws SourceError carrying the file name and line.
 * Control names, tab indexes and the two ids are gathered in Compiler fields across the whole
 * tree, so a duplicate anywhere in one source is refused.
 */
#include "tools/window_compiler/window_source.h"

#include "forms/description/description_error.h"
#include "forms/description/grid_stream.h"
#include "forms/description/little_endian.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <set>

namespace kalimo::window_compiler {

namespace {

using forms::ControlKind;
using forms::Description;

// `quoted` keeps "window" in quotes apart from the keyword window: a quoted token never counts as
// a kind word or a property name.
struct Token {
    std::string text;
    bool quoted = false;
};

// `number` is the 1-based line in the file and still counts the blank and comment lines that were
// dropped. `indent` counts leading blanks only.
struct Line {
    int number = 0;
    std::size_t indent = 0;
    std::vector<Token> tokens;
};

struct KindWord {
    std::string_view word;
    ControlKind kind;
};

// Source words for each control kind. "picturegrid" maps to Outside, which block() gives the
// grid's prog id and control data.
constexpr KindWord kKinds[] = {
    {"window", ControlKind::Window},       {"picturebox", ControlKind::PictureBox},
    {"label", ControlKind::Label},         {"textbox", ControlKind::TextBox},
    {"frame", ControlKind::Frame},         {"button", ControlKind::PushButton},
    {"combobox", ControlKind::ComboBox},   {"timer", ControlKind::Timer},
    {"picturegrid", ControlKind::Outside},
};

// Only unquoted tokens are looked up, by exact comparison with each word in turn.
std::optional<ControlKind> kindOf(const Token& t) {
    if (!t.quoted) {
        for (const KindWord& k : kKinds) {
            if (k.word == t.text) {
                return k.kind;
            }
        }
    }
    return std::nullopt;
}

class Compiler {
  public:
    // Splitting happens in the constructor, so a tab indent or an unclosed quote throws before
    // run() is reached.
    Compiler(std::string_view text, std::string fileName, const Options& options)
        : fileName_(std::move(fileName)), options_(options) {
        split(text);
    }

    CompiledSource run() {
        // A source made only of blank and comment lines leaves lines_ empty.
        if (lines_.empty()) {
            fail(0, "no window block");
        }
        const Line& first = lines_.front();
        if (first.indent != 0 || first.tokens.empty() ||
            kindOf(first.tokens[0]) != ControlKind::Window) {
            fail(first.number, "the source starts with the window's block: window <Name>");
        }
        std::size_t i = 0;
        // block() consumes the window and everything indented under it. A line left over means a
        // second top-level block or a stray line.
        result_.window = block(i, 0);
        if (i != lines_.size()) {
            fail(lines_[i].number, "one window per source: nothing may follow its block");
        }
        // The ids are checked only after the whole tree is read, because they may appear on any
        // line of the window's body.
        if (!classId_ || !interfaceId_) {
            fail(first.number, "the window needs its ClassId and InterfaceId");
        }
        result_.header.classId = *classId_;
        result_.header.interfaceId = *interfaceId_;
        // result_ is moved out, so run() gives a full result only once per Compiler.
        return std::move(result_);
    }

  private:
    std::string fileName_;
    // Held by reference, so the Options must outlive the Compiler, as they do inside
    // compileSource.
    const Options& options_;
    std::vector<Line> lines_;
    CompiledSource result_;
    std::optional<forms::Guid> classId_;
    std::optional<forms::Guid> interfaceId_;
    std::set<std::string> names_;
    // Tab indexes are shared by the whole window, so two controls anywhere in the tree cannot use
    // the same TabIndex, not only siblings.
    std::map<std::uint16_t, std::string> tabIndexes_;

    // Marked noreturn so helpers that return a value can end with fail(), as word() does.
    [[noreturn]] void fail(int line, const std::string& what) const {
        throw SourceError(fileName_ + ":" + std::to_string(line) + ": " + what);
    }

    void split(std::string_view text) {
        int number = 0;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view raw = text.substr(0, end);
            // A last line without a newline is still read, and a trailing newline adds no empty
            // line because the loop stops once the text is empty.
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            ++number;
            if (!raw.empty() && raw.back() == '\r') {
                raw.remove_suffix(1);
            }
            Line line;
            line.number = number;
            while (line.indent < raw.size() && raw[line.indent] == ' ') {
                ++line.indent;
            }
            // Only a tab right after the leading blanks is refused; tabs further on separate
            // tokens.
            if (line.indent < raw.size() && raw[line.indent] == '\t') {
                fail(number, "indent with blanks, not tabs");
            }
            // Blank lines and lines whose first character is '#' are dropped. A '#' after other
            // tokens is read as an ordinary character.
            if (line.indent == raw.size() || raw[line.indent] == '#') {
                continue;
            }
            tokenize(raw.substr(line.indent), line);
            lines_.push_back(std::move(line));
        }
    }

    // Blanks and tabs separate tokens. An unquoted token also stops at a double quote, so ab"cd"
    // gives the tokens ab and the quoted cd.
    void tokenize(std::string_view s, Line& line) const {
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == ' ' || s[i] == '\t') {
                ++i;
                continue;
            }
            Token token;
            if (s[i] == '"') {
                token.quoted = true;
                ++i;
                for (;;) {
                    if (i == s.size()) {
                        fail(line.number, "a quoted text without its closing quote");
                    }
                    if (s[i] == '"') {
                        ++i;
                        break;
                    }
                    if (s[i] == '\\') {
                        if (i + 1 == s.size() || (s[i + 1] != '"' && s[i + 1] != '\\')) {
                            fail(line.number, "inside quotes, \\ goes only before \" or \\");
                        }
                        ++i;
                    }
                    token.text += s[i++];
                }
            } else {
                while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '"') {
                    token.text += s[i++];
                }
            }
            line.tokens.push_back(std::move(token));
        }
    }

    // The block whose header line is lines_[i]; leaves i after its last line.
    Description block(std::size_t& i, std::size_t indent) {
        const Line& header = lines_[i];
        // block() is only called for a line whose first token is a kind word, so the dereference
        // always has a value.
        const ControlKind kind = *kindOf(header.tokens[0]);
        if (header.tokens.size() != 2 || header.tokens[1].quoted) {
            fail(header.number,
                 "a block starts with its kind and its name: " + header.tokens[0].text + " <Name>");
        }
        Description node;
        node.kind = kind;
        node.name = header.tokens[1].text;
        // Control names are unique across the whole tree, not only among siblings.
        if (!names_.insert(node.name).second) {
            fail(header.number, "a second control named " + node.name);
        }
        if (kind == ControlKind::Outside) {
            node.progId = forms::kGridProgId;
            node.controlData = forms::kOutsideControlData;
        }
        GridSpec grid;
        std::set<std::string> seen;
        ++i;
        // 0 means "not yet set". Body lines are indented deeper than their header, so a real body
        // indent is never 0.
        std::size_t bodyIndent = 0;
        // The block ends at the first line indented no deeper than its header, or at the end of
        // the source.
        while (i < lines_.size() && lines_[i].indent > indent) {
            const Line& line = lines_[i];
            if (bodyIndent == 0) {
                bodyIndent = line.indent;
            } else if (line.indent != bodyIndent) {
                fail(line.number, "indented by " + std::to_string(line.indent) +
                                      " blanks where the block's lines have " +
                                      std::to_string(bodyIndent));
            }
            if (const auto childKind = kindOf(line.tokens[0])) {
                if (*childKind == ControlKind::Window) {
                    fail(line.number, "a window cannot stand inside another block");
                }
                if (!forms::canHoldControls(kind)) {
                    fail(line.number,
                         "a " + std::string(forms::kindName(kind)) + " holds no controls");
                }
                // The child block starts at bodyIndent and moves i past all of its lines, so the
                // loop resumes with the parent's next line.
                node.children.push_back(block(i, bodyIndent));
                continue;
            }
            if (line.tokens[0].quoted) {
                fail(line.number, "a quoted text where a property name is due");
            }
            std::vector<Token> values(line.tokens.begin() + 1, line.tokens.end());
            const int number = line.number;
            ++i;
            // Lines of quoted pieces that continue a text value.
            while (i < lines_.size() && lines_[i].indent > bodyIndent &&
                   lines_[i].tokens[0].quoted) {
                values.insert(values.end(), lines_[i].tokens.begin(), lines_[i].tokens.end());
                ++i;
            }
            const std::string& name = line.tokens[0].text;
            // Repeats are checked per block, so the same property twice in one control fails,
            // while different controls may each give it.
            if (!seen.insert(name).second) {
                fail(number, name + " given twice");
            }
            property(node, grid, name, values, number);
        }
        // The grid is finished only after all its lines are read, because Rows, Cols and Bitmap
        // may come in any order.
        if (kind == ControlKind::Outside) {
            finishGrid(node, grid, header.number);
        }
        return node;
    }

    struct GridSpec {
        std::optional<std::int16_t> rows;
        std::optional<std::int16_t> cols;
        std::optional<std::filesystem::path> bitmap;
        std::optional<std::pair<std::int32_t, std::int32_t>> size;
        // The line of the Bitmap property, used in messages about the bitmap file.
        int line = 0;
    };

    void finishGrid(Description& node, const GridSpec& grid, int line) {
        if (!grid.rows || !grid.cols || !grid.bitmap) {
            fail(line, "a picture grid needs Rows, Cols and Bitmap");
        }
        // load() records the file as a dependency and keeps its bytes in storage before they are
        // checked.
        const std::vector<std::uint8_t>& file = load(*grid.bitmap, grid.line);
        try {
            // The bitmap is parsed here only to check it and its size; the grid stream is built
            // from the raw file bytes.
            const forms::BitmapFile bitmap = forms::parseBitmapFile(file);
            if (grid.size &&
                (bitmap.width != grid.size->first || bitmap.height != grid.size->second)) {
                fail(grid.line, grid.bitmap->string() + " is " + std::to_string(bitmap.width) +
                                    " x " + std::to_string(bitmap.height) + " pixels, not " +
                                    std::to_string(grid.size->first) + " x " +
                                    std::to_string(grid.size->second));
            }
            result_.storage.push_back(forms::writeGridStream(*grid.rows, *grid.cols, file));
        } catch (const forms::DescriptionError& e) {
            // Errors from the description library are reported against the Bitmap line, prefixed
            // with the file name.
            fail(grid.line, grid.bitmap->string() + ": " + e.what());
        }
        // The stream just pushed, the grid stream, is the last element of storage.
        node.stream = result_.storage.back();
    }

    // The token is expanded first, then parsed as a long long and checked against the range of T:
    // "40000" fails for std::int16_t, and "-5" fits std::int16_t but fails for std::uint16_t.
    template <typename T> T integer(const std::vector<Token>& v, std::size_t k, int line) const {
        if (k >= v.size() || v[k].quoted) {
            fail(line, "a whole number is missing");
        }
        long long value = 0;
        const std::string s = expanded(v[k].text, line);
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // from_chars refuses a leading '+' or blank, and "12abc" fails because parsing stops
        // before the end.
        if (ec != std::errc{} || end != s.data() + s.size() ||
            value < static_cast<long long>(std::numeric_limits<T>::min()) ||
            value > static_cast<long long>(std::numeric_limits<T>::max())) {
            fail(line, "\"" + s + "\" is no whole number from " +
                           std::to_string(std::numeric_limits<T>::min()) + " to " +
                           std::to_string(std::numeric_limits<T>::max()));
        }
        return static_cast<T>(value);
    }

    void count(const std::vector<Token>& v, std::size_t n, int line) const {
        if (v.size() != n) {
            fail(line,
                 std::to_string(n) + " values expected, " + std::to_string(v.size()) + " given");
        }
    }

    // Every piece must be quoted, and the pieces are joined with nothing between them.
    std::string joined(const std::vector<Token>& v, int line) const {
        if (v.empty()) {
            fail(line, "a quoted text is missing");
        }
        std::string s;
        for (const Token& t : v) {
            if (!t.quoted) {
                fail(line, "a text is given in double quotes: " + t.text);
            }
            s += t.text;
        }
        return s;
    }

    // One of `words` (compared exactly); its place in the list.
    std::size_t word(const std::vector<Token>& v, std::initializer_list<std::string_view> words,
                     int line) const {
        // The match is exact and case-sensitive, so "true" fails where "True" is expected.
        count(v, 1, line);
        std::size_t k = 0;
        std::string list;
        for (std::string_view w : words) {
            if (!v[0].quoted && v[0].text == w) {
                return k;
            }
            // The list of choices is built while comparing and is used only for the message when
            // nothing matches.
            list += (k++ ? ", " : "") + std::string(w);
        }
        fail(line, "\"" + v[0].text + "\" is none of " + list);
    }

    // The text with each ${NAME} replaced by the value -D gave NAME.
    std::string expanded(const std::string& raw, int line) const {
        // Each ${NAME} is replaced by its value once. The value is not scanned again, so a ${...}
        // inside it stays as written. With -D DIR=art, "${DIR}/a.bmp" gives "art/a.bmp".
        std::string s;
        for (std::size_t i = 0; i < raw.size();) {
            if (raw.compare(i, 2, "${") == 0) {
                const std::size_t close = raw.find('}', i);
                if (close == std::string::npos) {
                    fail(line, "${ without its }");
                }
                const std::string name = raw.substr(i + 2, close - i - 2);
                const auto found = options_.variables.find(name);
                if (found == options_.variables.end()) {
                    fail(line, "${" + name + "} has no value: give it with -D " + name + "=...");
                }
                s += found->second;
                i = close + 1;
            } else {
                s += raw[i++];
            }
        }
        return s;
    }

    // Only the first token is read, so callers check the number of values themselves. A relative
    // name is resolved against options_.baseDir.
    std::filesystem::path path(const std::vector<Token>& v, int line) const {
        if (v.empty() || !v[0].quoted) {
            fail(line, "a file name in double quotes is missing");
        }
        const std::string s = expanded(v[0].text, line);
        std::filesystem::path p(s);
        return p.is_absolute() ? p : options_.baseDir / p;
    }

    // Reads the whole file, lists it in result_.files for the dependency file, and returns the
    // copy kept in result_.storage.
    const std::vector<std::uint8_t>& load(const std::filesystem::path& file, int line) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            fail(line, "cannot read " + file.string());
        }
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        result_.files.push_back(file);
        return result_.storage.emplace_back(std::move(bytes));
    }

    forms::Bytes icon(const std::vector<Token>& v, int line) {
        count(v, 1, line);
        const std::filesystem::path file = path(v, line);
        const std::vector<std::uint8_t>& b = load(file, line);
        // ICONDIR: reserved 0, type 1, count; then 16 bytes per image, each naming its bytes.
        const auto u16 = [&](std::size_t at) { return forms::le::u16(b, at); };
        // Offsets and sizes are widened to 64 bits, so their sum cannot wrap around before it is
        // compared with the file size.
        const auto u32 = [&](std::size_t at) { return std::uint64_t{forms::le::u32(b, at)}; };
        bool ok = b.size() >= 6 && u16(0) == 0 && u16(2) == 1 && u16(4) >= 1 &&
                  b.size() >= 6 + 16 * std::size_t{u16(4)};
        // Each directory entry's size at +8 plus its offset at +12 must end inside the file. The
        // whole file is then returned as the value.
        for (std::size_t k = 0; ok && k < u16(4); ++k) {
            const std::size_t entry = 6 + 16 * k;
            ok = u32(entry + 12) + u32(entry + 8) <= b.size();
        }
        if (!ok) {
            fail(line, file.string() + " is not an icon file");
        }
        return b;
    }

    // The text after '#' must be exactly six hex digits, read in base 16.
    std::uint32_t colour(const std::vector<Token>& v, int line) const {
        count(v, 1, line);
        const std::string& s = v[0].text;
        if (v[0].quoted || s.size() != 7 || s[0] != '#') {
            fail(line, "a colour is written #RRGGBB");
        }
        unsigned rgb = 0;
        const auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), rgb, 16);
        if (ec != std::errc{} || end != s.data() + s.size()) {
            fail(line, "a colour is written #RRGGBB");
        }
        // Stored with red in the low byte.
        return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    }

    // A quoted name comes first, then a size in points, then attributes in any order. Weight and
    // Charset read the number after them. A later Bold or Weight replaces an earlier weight.
    forms::FontValue font(const std::vector<Token>& v, int line) const {
        if (v.size() < 2 || !v[0].quoted) {
            fail(line, "a font is written \"Name\" Points [Bold] [Italic] ...");
        }
        forms::FontValue f;
        f.name = v[0].text;
        f.size = points(v[1], line);
        for (std::size_t k = 2; k < v.size(); ++k) {
            // Attribute words are matched on their text, whether or not they are quoted.
            const std::string& w = v[k].text;
            if (w == "Bold") {
                f.weight = 700;
            } else if (w == "Italic") {
                f.styleFlags |= 2;
            } else if (w == "Underline") {
                f.styleFlags |= 4;
            } else if (w == "Strikeout") {
                f.styleFlags |= 8;
            } else if (w == "Weight") {
                f.weight = integer<std::uint16_t>(v, ++k, line);
            } else if (w == "Charset") {
                f.charset = integer<std::uint16_t>(v, ++k, line);
            } else {
                fail(line, "\"" + w + "\" is no font attribute");
            }
        }
        return f;
    }

    // Points with up to four decimals, in ten-thousandths.
    std::uint32_t points(const Token& t, int line) const {
        const std::string& s = t.text;
        const std::size_t dot = s.find('.');
        const std::string whole = s.substr(0, dot);
        std::string fraction = dot == std::string::npos ? "" : s.substr(dot + 1);
        const auto digits = [](const std::string& d) {
            return d.find_first_not_of("0123456789") == std::string::npos;
        };
        // "8." and ".5" are refused, since each side of a dot needs at least one digit.
        if (t.quoted || whole.empty() || whole.size() > 5 || fraction.size() > 4 ||
            !digits(whole) || !digits(fraction) || (dot != std::string::npos && fraction.empty())) {
            fail(line, "\"" + s + "\" is no size in points (such as 12 or 8.25)");
        }
        fraction.resize(4, '0');
        return static_cast<std::uint32_t>(std::stoul(whole) * 10000 + std::stoul(fraction));
    }

    // Window ids and the grid's Rows, Cols and Bitmap are handled before the table lookup. All
    // other names go through findProperty for the control's kind.
    void property(Description& node, GridSpec& grid, const std::string& name,
                  const std::vector<Token>& v, int line) {
        const ControlKind kind = node.kind;
        if (kind == ControlKind::Window && (name == "ClassId" || name == "InterfaceId")) {
            count(v, 1, line);
            const auto g = forms::Guid::parse(v[0].text);
            if (!g) {
                fail(line, "a GUID is written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}");
            }
            (name == "ClassId" ? classId_ : interfaceId_) = *g;
            return;
        }
        if (kind == ControlKind::Outside && (name == "Rows" || name == "Cols")) {
            count(v, 1, line);
            (name == "Rows" ? grid.rows : grid.cols) = integer<std::int16_t>(v, 0, line);
            return;
        }
        if (kind == ControlKind::Outside && name == "Bitmap") {
            // Bitmap takes either a quoted file name alone, or a file name followed by W x H.
            if (v.size() != 1 && v.size() != 4) {
                fail(line, "Bitmap \"file\" or Bitmap \"file\" W x H");
            }
            grid.bitmap = path(v, line);
            grid.line = line;
            if (v.size() == 4) {
                if (v[2].quoted || v[2].text != "x") {
                    fail(line, "the bitmap's size is written W x H");
                }
                grid.size = {integer<std::int32_t>(v, 1, line), integer<std::int32_t>(v, 3, line)};
            }
            return;
        }
        const forms::PropertyEntry* entry = forms::findProperty(kind, name);
        if (entry == nullptr || entry->property == forms::Property::FourBytes) {
            fail(line,
                 "a " + std::string(forms::kindName(kind)) + " has no property " + name + " here");
        }
        using forms::Property;
        switch (entry->property) {
        case Property::Caption:
            node.caption = joined(v, line);
            return;
        case Property::Text:
            node.text = joined(v, line);
            return;
        case Property::LinkTopic:
            node.linkTopic = joined(v, line);
            return;
        case Property::Position:
            count(v, 4, line);
            node.position = forms::Position{
                integer<std::int16_t>(v, 0, line), integer<std::int16_t>(v, 1, line),
                integer<std::int16_t>(v, 2, line), integer<std::int16_t>(v, 3, line)};
            return;
        case Property::ClientArea:
            count(v, 4, line);
            node.clientArea = forms::ClientArea{
                integer<std::int32_t>(v, 0, line), integer<std::int32_t>(v, 1, line),
                integer<std::int32_t>(v, 2, line), integer<std::int32_t>(v, 3, line)};
            return;
        case Property::Left:
            count(v, 1, line);
            node.left = integer<std::int32_t>(v, 0, line);
            return;
        case Property::Top:
            count(v, 1, line);
            node.top = integer<std::int32_t>(v, 0, line);
            return;
        case Property::TabIndex: {
            count(v, 1, line);
            const auto tab = integer<std::uint16_t>(v, 0, line);
            // The map keeps the first control to claim each index, so the message can name it.
            if (const auto [it, fresh] = tabIndexes_.emplace(tab, node.name); !fresh) {
                fail(line, "TabIndex " + std::to_string(tab) + " is already " + it->second + "'s");
            }
            node.tabIndex = tab;
            return;
        }
        case Property::Visible:
            // Only False changes the node; True leaves its default.
            if (word(v, {"True", "False"}, line) == 1) {
                node.visible = 0;
            }
            return;
        case Property::Alignment:
            // Left leaves the default; Right stores 1 and Center stores 2, their places in the
            // list.
            if (const auto a = word(v, {"Left", "Right", "Center"}, line); a != 0) {
                node.alignment = static_cast<std::uint8_t>(a);
            }
            return;
        case Property::Style:
            if (word(v, {"Standard", "Graphical"}, line) == 1) {
                node.style = 1;
            }
            return;
        case Property::ExtraByte:
            count(v, 1, line);
            node.extraByte = integer<std::uint8_t>(v, 0, line);
            return;
        case Property::ForeColor:
            node.foreColor = colour(v, line);
            return;
        case Property::Font:
            node.font = font(v, line);
            return;
        case Property::Icon:
            node.icon = icon(v, line);
            return;
        case Property::Picture:
            node.picture = icon(v, line);
            return;
        // Never reached, because FourBytes entries are refused above.
        case Property::FourBytes:
            return;
        }
    }
};

} // namespace

// A new Compiler is built for each call, so no names, tab indexes or ids carry over from one
// source to the next.
CompiledSource compileSource(std::string_view text, const std::string& fileName,
                             const Options& options) {
    return Compiler(text, fileName, options).run();
}

} // namespace kalimo::window_compiler

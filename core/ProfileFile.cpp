/*
 * Keeps a settings file as its raw bytes and edits them in place, so reads and writes never
 * reformat the rest of the file. The constructor detects the encoding once, and Parse indexes
 * lines, sections and keys as byte offsets into those bytes. Read and Find only consult that
 * index. Write and Delete change the bytes and then run Parse again, because every offset and
 * Section pointer is stale after an edit.
 */
#include "core/ProfileFile.h"

#include <cstdint>
#include <stdexcept>

namespace core {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Where `wanted` (an ASCII character) first stands as a character of its own: in code page
// 936 the second byte of a double-byte character may be "]" or "\".
std::size_t FindCharacter(std::string_view text, char wanted, ProfileEncoding encoding) {
    // After a lead byte, the next byte is skipped unexamined, so a ']' that is the second byte of
    // a double-byte character is not taken for the closing bracket.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == wanted)
            return i;
        if (encoding == ProfileEncoding::Gbk && IsGbkLead(static_cast<unsigned char>(text[i])))
            ++i;
    }
    return std::string_view::npos;
}

// The longest start of the value within the limit that splits no character.
std::string_view Truncate(std::string_view value, ProfileEncoding encoding) {
    if (value.size() <= ProfileValueMax)
        return value;
    std::size_t cut = 0;
    if (encoding == ProfileEncoding::Gbk) {
        // Steps over whole characters. If a lead byte sits at index 2046, its character would pass
        // the limit, so the cut stays at 2046.
        for (std::size_t i = 0; i < ProfileValueMax;) {
            const std::size_t width = IsGbkLead(static_cast<unsigned char>(value[i])) ? 2 : 1;
            if (i + width > ProfileValueMax)
                break;
            i += width;
            cut = i;
        }
    } else {
        // Backs off continuation bytes from index 2047. A three-byte character at 2045 to 2047
        // leaves the first 2045 bytes.
        cut = ProfileValueMax;
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
            --cut;
    }
    return value.substr(0, cut);
}

// Code points of three-byte sequences that Chinese text is made of: CJK punctuation,
// ideographs (extension A, unified, compatibility) and full-width forms.
bool IsChineseCodePoint(std::uint32_t code) {
    return (code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x4DBF) ||
           (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

struct Utf8Reading {
    bool valid = true;
    std::size_t chinese = 0; // three-byte sequences of Chinese code points
    std::size_t other = 0;   // two- and four-byte sequences
};

// Stops at the first fault with valid set to false. ASCII and three-byte characters outside the
// Chinese ranges count toward neither total.
Utf8Reading ReadAsUtf8(std::string_view bytes) {
    Utf8Reading reading;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            reading.valid = false;
            return reading;
        }
        if (i + length > bytes.size()) {
            reading.valid = false;
            return reading;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                reading.valid = false;
                return reading;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            reading.valid = false;
            return reading;
        }
        if (length == 3 && IsChineseCodePoint(code))
            ++reading.chinese;
        else if (length != 3)
            ++reading.other;
        i += length;
    }
    return reading;
}

// Refuses empty text and any non-digit, so signs and blanks are the caller's to handle. The value
// is at most 0xFFFFFFFF before each multiply, so the multiply cannot overflow 64 bits.
std::optional<std::uint64_t> Digits(std::string_view text, unsigned base, std::uint64_t limit) {
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// Only keys pass isKey. A value may hold '=', '[' or ';', because its line starts with the key and
// Read takes everything after the first '='.
void Refuse(std::string_view text, bool isKey) {
    const bool lineBreak = text.find_first_of("\r\n") != std::string_view::npos;
    const bool breaksKey =
        isKey && (text.find('=') != std::string_view::npos ||
                  (!Trim(text).empty() && (Trim(text)[0] == '[' || Trim(text)[0] == ';')));
    if (lineBreak || breaksKey)
        throw std::invalid_argument("not storable in a profile line");
}

} // namespace

ProfileEncoding DetectProfileEncoding(std::string_view bytes) {
    if (bytes.starts_with(Bom))
        return ProfileEncoding::Utf8;
    // Pairs of code page 936 bytes are often valid UTF-8 too, but then as two-byte sequences
    // (Latin, Greek, Cyrillic ...), or as three-byte ones only where rarer characters meet.
    const Utf8Reading reading = ReadAsUtf8(bytes);
    // Ties go to code page 936, so empty or pure ASCII bytes give zero against zero and read as
    // Gbk.
    return reading.valid && reading.chinese > reading.other ? ProfileEncoding::Utf8
                                                            : ProfileEncoding::Gbk;
}

std::optional<int> ParseProfileInteger(std::string_view text) {
    // Takes at most one sign and no surrounding blanks, so " 5", "+-5", a bare sign and a bare
    // prefix all give nothing.
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    if (text.starts_with('$') || text.starts_with("0x") || text.starts_with("0X")) {
        // Hexadecimal covers all 32 bits: "$FFFFFFFF" is -1.
        const auto digits = Digits(text.substr(text[0] == '$' ? 1 : 2), 16, 0xFFFFFFFFu);
        if (!digits)
            return std::nullopt;
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*digits));
        // The sign negates modulo 2^32: "-$1" gives -1 and "-$FFFFFFFF" gives 1.
        if (negative)
            value = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
        return static_cast<int>(value);
    }
    // The negative limit is one larger, so "-2147483648" reads as the smallest int while
    // "2147483648" gives nothing.
    const auto digits = Digits(text, 10, negative ? 2147483648u : 2147483647u);
    if (!digits)
        return std::nullopt;
    value = static_cast<std::int64_t>(*digits);
    return static_cast<int>(negative ? -value : value);
}

ProfileFile::ProfileFile(std::string bytes) : bytes_(std::move(bytes)) {
    // The encoding must be known before Parse, which uses it to find a header's ']'.
    encoding_ = DetectProfileEncoding(bytes_);
    Parse();
}

void ProfileFile::Parse() {
    lines_.clear();
    sections_.clear();
    const std::size_t start = std::string_view(bytes_).starts_with(Bom) ? Bom.size() : 0;
    // A final line feed ends the loop instead of adding an empty line. A last line without one
    // gets next equal to the file size.
    for (std::size_t begin = start; begin < bytes_.size();) {
        const std::size_t feed = bytes_.find('\n', begin);
        const std::size_t next = feed == std::string::npos ? bytes_.size() : feed + 1;
        std::size_t end = feed == std::string::npos ? bytes_.size() : feed;
        if (end > begin && bytes_[end - 1] == '\r')
            --end;
        lines_.push_back({begin, end, next});
        begin = next;
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view text =
            Trim(std::string_view(bytes_).substr(lines_[i].begin, lines_[i].end - lines_[i].begin));
        if (text.empty())
            continue;
        if (text[0] == '[') {
            const std::string_view inner = text.substr(1);
            // With no closing bracket, close is npos and the name runs to the end of the line.
            const std::size_t close = FindCharacter(inner, ']', encoding_);
            sections_.push_back({i, i, Lower(Trim(inner.substr(0, close))), {}});
            continue;
        }
        if (sections_.empty())
            continue;
        // Non-blank lines extend the section, comments included, but blank lines do not. So Write
        // puts a new key right after the last non-blank line.
        sections_.back().last = i;
        if (text[0] == ';')
            continue;
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos)
            sections_.back().entries.push_back({i, Lower(Trim(text.substr(0, equals)))});
    }
}

const ProfileFile::Section* ProfileFile::Find(std::string_view section) const {
    const std::string name = Lower(Trim(section));
    for (const Section& candidate : sections_) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

std::optional<std::string> ProfileFile::Read(std::string_view section, std::string_view key) const {
    const Section* found = Find(section);
    if (!found)
        return std::nullopt;
    const std::string name = Lower(Trim(key));
    for (const Entry& entry : found->entries) {
        if (entry.key != name)
            continue;
        const Line& line = lines_[entry.line];
        const std::string_view text =
            std::string_view(bytes_).substr(line.begin, line.end - line.begin);
        // Parse records only lines holding '=', so the value is whatever follows the first '='.
        std::string_view value = Trim(text.substr(text.find('=') + 1));
        // Quotes go only as a matching pair, so "x' and a lone quote stay as written.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return std::string(Truncate(value, encoding_));
    }
    return std::nullopt;
}

std::string ProfileFile::LineBreak() const {
    // A bare LF at the first line feed gives LF. A CR LF there, or no line feed at all in the
    // file, gives CR LF.
    const std::size_t feed = bytes_.find('\n');
    if (feed != std::string::npos && (feed == 0 || bytes_[feed - 1] != '\r'))
        return "\n";
    return "\r\n";
}

void ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    Refuse(section, false);
    if (section.find(']') != std::string_view::npos)
        throw std::invalid_argument("not storable in a profile line");
    Refuse(key, true);
    Refuse(value, false);
    const std::string lineText = std::string(Trim(key)) + "=" + std::string(value);
    const std::string lineBreak = LineBreak();
    if (const Section* found = Find(section)) {
        const std::string name = Lower(Trim(key));
        for (const Entry& entry : found->entries) {
            if (entry.key == name) {
                const Line& line = lines_[entry.line];
                // Only the line's text is replaced, so its line break stays. As in Read, the key's
                // first entry is the one changed.
                bytes_.replace(line.begin, line.end - line.begin, lineText);
                Parse();
                return;
            }
        }
        const Line& last = lines_[found->last];
        // If the section's last line is the file's final line and has no break, the break goes
        // before the new line, so the file still ends without one.
        if (last.next == bytes_.size() && bytes_.back() != '\n') // no final line break
            bytes_.insert(last.next, lineBreak + lineText);
        else
            bytes_.insert(last.next, lineText + lineBreak);
        Parse();
        return;
    }
    // A file without a final line break stays without one.
    const bool open = !bytes_.empty() && bytes_.back() != '\n' && bytes_ != Bom;
    bytes_ += (open ? lineBreak : std::string()) + "[" + std::string(Trim(section)) + "]" +
              lineBreak + lineText + (open ? std::string() : lineBreak);
    Parse();
}

bool ProfileFile::Delete(std::string_view section, std::string_view key) {
    const Section* found = Find(section);
    if (!found)
        return false;
    const std::string name = Lower(Trim(key));
    // Both the line-break style and whether the file lacked a final break are read from the bytes
    // before anything is erased.
    const std::string lineBreak = LineBreak();
    const bool open = !bytes_.empty() && bytes_.back() != '\n';
    bool deleted = false;
    // From the back, so that the offsets of the lines before stay valid.
    for (auto entry = found->entries.rbegin(); entry != found->entries.rend(); ++entry) {
        if (entry->key != name)
            continue;
        const Line& line = lines_[entry->line];
        bytes_.erase(line.begin, line.next - line.begin);
        deleted = true;
    }
    if (!deleted)
        return false;
    Parse();
    // Undoes what a write adds with the key: a section left with nothing but its header at
    // the end of the file goes too, and a file that ended without a line break still does.
    if (const Section* left = Find(section); left && left->header + 1 == lines_.size())
        bytes_.erase(lines_[left->header].begin);
    // Deleting y from the example above leaves [a] LF x=1 LF [b] LF. The header then goes, and
    // this step drops the final LF, giving [a] LF x=1 again.
    if (open && bytes_.ends_with(lineBreak))
        bytes_.erase(bytes_.size() - lineBreak.size());
    Parse();
    return true;
}

} // namespace core

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The bytes of a settings file in the Windows profile (INI) format: "[section]" lines open
// a section, "key=value" lines give values; names compare without regard to ASCII case.
// Spaces and tabs around names and values are ignored, a value in a matching pair of quotes
// loses them, ";" starts a comment line, the first of duplicate sections and keys wins,
// lines end in CRLF or LF. Plain bytes: the text may be code page 936 or UTF-8.
enum class ProfileEncoding { Gbk, Utf8 };

// At most this many bytes of a value count.
inline constexpr std::size_t ProfileValueMax = 2047;

// Code page 936 is the format; UTF-8 only where the bytes cannot be a code page 936 file: they
// start with its byte-order mark, or they are valid UTF-8 throughout and hold more
// three-byte sequences of Chinese characters (CJK ideographs, CJK punctuation, full-width
// forms) than two- and four-byte sequences.
ProfileEncoding DetectProfileEncoding(std::string_view bytes);

// An integer as the profile functions read it: decimal with an optional sign, or hexadecimal
// after "$", "0x" or "0X"; nothing for anything else or a value out of range.
std::optional<int> ParseProfileInteger(std::string_view text);

class ProfileFile {
  public:
    explicit ProfileFile(std::string bytes = {});

    const std::string& Bytes() const { return bytes_; }
    ProfileEncoding Encoding() const { return encoding_; }

    // The value's bytes (in the file's encoding), or nothing when the key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // Sets the key, adding it (and the section) when missing. Every byte outside the changed
    // line stays as it was. Names and values holding line breaks, or a key holding "=" or
    // starting with "[" or ";", are refused with std::invalid_argument.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Removes every line of the key from the section; true when one was there. A section
    // that this leaves empty at the end of the file goes with it, and a file that ended
    // without a line break keeps ending so: a deletion after a write that added the key
    // gives the bytes back as they were, unless the file ended in that section's bare header.
    bool Delete(std::string_view section, std::string_view key);

  private:
    struct Line {
        std::size_t begin; // first byte of the line
        std::size_t end;   // end of its text, before CR LF or LF
        std::size_t next;  // first byte of the next line
    };
    struct Entry {
        std::size_t line;
        std::string key; // lower case
    };
    struct Section {
        std::size_t header; // line of "[...]"
        std::size_t last;   // its last line
        std::string name;   // lower case
        std::vector<Entry> entries;
    };

    void Parse();
    const Section* Find(std::string_view section) const;
    std::string LineBreak() const;

    std::string bytes_;
    ProfileEncoding encoding_ = ProfileEncoding::Gbk;
    std::vector<Line> lines_;
    std::vector<Section> sections_;
};

} // namespace core

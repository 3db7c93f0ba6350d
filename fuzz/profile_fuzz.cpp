// Feeds arbitrary bytes as a settings file to the profile reader and to a write and a
// deletion of the one key the program stores, and checks what must hold for every file:
// the key reads back as written, other values stay as they were, every byte outside the
// changed line is kept, and deleting the key a write added gives the file back.

#include "core/ProfileFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

struct Key {
    const char* section;
    const char* key;
};

// Everything the program reads, and names in other cases.
constexpr Key Keys[] = {{"SET", "Tit"},  {"SET", "Tit1"}, {"SET", "Tab1"}, {"set", "tit2"},
                        {"Txt1", "con"}, {"Txt1", "0"},   {"ry", "c"},     {"ry", "1"},
                        {"ry", "1a"},    {"RY", "1X"},    {"", ""},        {"S", "k"}};

// The part of `before` that `after` replaced, found from the common start and end.
struct Difference {
    std::string_view removed;
    std::string_view inserted;
};

Difference Diff(std::string_view before, std::string_view after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {before.substr(head, before.size() - head - tail),
            after.substr(head, after.size() - head - tail)};
}

void CheckOtherValuesKept(const core::ProfileFile& before, const core::ProfileFile& after) {
    for (const Key& key : Keys)
        Require(before.Read(key.section, key.key) == after.Read(key.section, key.key),
                "other values are kept");
}

void CheckReads(const core::ProfileFile& file) {
    for (const Key& key : Keys) {
        const auto value = file.Read(key.section, key.key);
        Require(!value || value->size() <= core::ProfileValueMax, "at most 2047 bytes");
        if (value)
            (void)core::ParseProfileInteger(*value);
    }
}

std::vector<std::string_view> Lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t feed = bytes.find('\n');
        const std::size_t length = feed == std::string_view::npos ? bytes.size() : feed + 1;
        lines.push_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return lines;
}

// A line the reader takes for the key: its name before the first "=", without the blanks
// around it and the carriage returns after it, in any case.
bool IsKeyLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    std::string_view name = line.substr(0, equals);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
        name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r'))
        name.remove_suffix(1);
    std::string key;
    for (char c : name)
        key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return key == "showgg";
}

bool IsHeaderLine(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line.starts_with('[');
}

bool IsLineBreak(std::string_view text) { return text == "\n" || text == "\r\n"; }

// The deletion left every line as it was, apart from whole lines of the key it removed, a
// section header it left with nothing after it at the end of the file, and the line break
// of the last line when the file ended without one.
void CheckOnlyKeyLinesRemoved(std::string_view before, std::string_view after) {
    const auto old = Lines(before);
    const auto kept = Lines(after);
    const bool open = !before.empty() && before.back() != '\n';
    std::size_t k = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        const std::string_view line = old[i];
        if (k < kept.size() && kept[k] == line) {
            ++k;
            continue;
        }
        bool onlyKeysAfter = true;
        for (std::size_t j = i + 1; j < old.size(); ++j)
            onlyKeysAfter = onlyKeysAfter && IsKeyLine(old[j]);
        if (k + 1 == kept.size() && line.starts_with(kept[k])) {
            const std::string_view rest = line.substr(kept[k].size());
            // The last line lost its break, or the byte-order mark is all that stays of the
            // line of a bare header at the end.
            if ((open && IsLineBreak(rest)) ||
                (kept[k] == "\xEF\xBB\xBF" && IsHeaderLine(rest) && onlyKeysAfter)) {
                ++k;
                continue;
            }
        }
        // An empty last line is all line break (before the lines that went).
        bool onlyHeaderAndKeysAfter = true;
        for (std::size_t j = i + 1; j < old.size(); ++j)
            onlyHeaderAndKeysAfter = onlyHeaderAndKeysAfter &&
                                     (IsKeyLine(old[j]) || (j == i + 1 && IsHeaderLine(old[j])));
        const bool strippedBreak =
            open && k == kept.size() && IsLineBreak(line) && onlyHeaderAndKeysAfter;
        Require(IsKeyLine(line) || strippedBreak || (IsHeaderLine(line) && onlyKeysAfter),
                "a deletion removes only lines of the key and a bare header at the end");
    }
    Require(k == kept.size(), "a deletion only removes");
}

// A deletion after a write that added the key gives back the file as it was, or without the
// bare header of the section at its end (that header cannot be told from one the write added).
void CheckGivenBack(std::string_view original, std::string_view back) {
    if (back == original)
        return;
    Require(original.starts_with(back), "a deletion after a write gives the file back");
    std::string_view rest = original.substr(back.size());
    if (rest.starts_with("\r\n"))
        rest.remove_prefix(2);
    else if (rest.starts_with('\n'))
        rest.remove_prefix(1);
    const std::size_t feed = rest.find('\n');
    Require(IsHeaderLine(rest) && (feed == std::string_view::npos || feed + 1 == rest.size()),
            "only a bare header at the end goes with the key");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const core::ProfileFile original(bytes);
    CheckReads(original);

    core::ProfileFile written = original;
    written.Write("SET", "ShowGG", "1");
    Require(written.Read("SET", "ShowGG") == "1", "the written value reads back");
    Require(core::ProfileFile(written.Bytes()).Read("SET", "ShowGG") == "1",
            "the written file reads back");
    CheckOtherValuesKept(original, written);
    const Difference write = Diff(bytes, written.Bytes());
    Require(write.removed.find('\n') == std::string_view::npos, "a write changes at most one line");
    Require(write.inserted.find_first_not_of("[SET]ShowG=1\r\n") == std::string_view::npos,
            "a write adds only the key, its section and line breaks");

    core::ProfileFile again = written;
    again.Write("SET", "ShowGG", "1");
    Require(again.Bytes() == written.Bytes(), "writing the same value changes nothing");

    core::ProfileFile deleted = written;
    Require(deleted.Delete("SET", "ShowGG"), "a written key can be deleted");
    Require(!deleted.Read("SET", "ShowGG"), "a deleted key is gone");
    Require(!core::ProfileFile(deleted.Bytes()).Read("SET", "ShowGG"),
            "a deleted key is gone from the file");
    CheckOtherValuesKept(original, deleted);
    CheckOnlyKeyLinesRemoved(written.Bytes(), deleted.Bytes());
    if (!original.Read("SET", "ShowGG"))
        CheckGivenBack(bytes, deleted.Bytes());

    core::ProfileFile twice = deleted;
    Require(!twice.Delete("SET", "ShowGG") && twice.Bytes() == deleted.Bytes(),
            "deleting an absent key changes nothing");
    return 0;
}

/*
 * Turns one line of media command text into a MediaCommand without touching any device. SplitWords
 * cuts the UTF-8 text into words, decoding character by character so that only true blanks
 * separate them. IsKeyword matches the first word to a verb. ReadOpen, ReadPlay or ReadClose then
 * reads the rest into the same command and returns the first fault it meets as the command's
 * error.
 */
#include "core/MediaCommand.h"

#include <vector>

namespace core {

namespace {

// A decoded character and its byte count. A byte that decodes to nothing counts as one byte, so
// every scan moves forward.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

// IsBlank rejects it and Fold leaves it as it is, so a broken byte stays inside its word and never
// equals a keyword letter.
constexpr char32_t kNotACharacter = 0xFFFD;

// The character that starts at `at`. A byte that starts no well-formed UTF-8 sequence
// (overlong, a surrogate, cut short) stands alone for a character that is neither a blank
// nor a letter.
CodePoint DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xF8   ? 0
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || at + length > text.size())
        return {kNotACharacter, 1};
    // The lead byte keeps its low 7 - length bits. For C3 A9, 0xC3 & 0x1F is 0x03, and shifting in
    // 0x29 from the next byte gives 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return {kNotACharacter, 1};
        value = (value << 6) | (next & 0x3F);
    }
    // The least value each length may carry. C0 80 decodes to 0, which is below 0x80, so it is
    // refused as overlong.
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
        return {kNotACharacter, 1};
    return {value, length};
}

bool IsBlank(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    if (c == 0x017F)
        return U's';
    return c;
}

// `keyword` is lower-case ASCII.
bool IsKeyword(std::string_view word, std::string_view keyword) {
    // Compares by characters, not bytes, so the two-byte U+017F meets the single letter s and
    // CLOſE equals close. The word must end where the keyword does, so opened is not open.
    std::size_t at = 0;
    for (const char letter : keyword) {
        if (at == word.size())
            return false;
        const CodePoint c = DecodeAt(word, at);
        if (Fold(c.value) != char32_t(letter))
            return false;
        at += c.length;
    }
    return at == word.size();
}

// Where the unquoted word that starts at `at` ends: at the next blank or the end of the text.
std::size_t WordEnd(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const CodePoint c = DecodeAt(text, at);
        if (IsBlank(c.value))
            break;
        at += c.length;
    }
    return at;
}

using Words = std::vector<std::string>;

// Nothing when a quoted word has no closing quote.
std::optional<Words> SplitWords(std::string_view text) {
    Words words;
    std::size_t at = 0;
    while (at < text.size()) {
        const CodePoint c = DecodeAt(text, at);
        if (IsBlank(c.value)) {
            at += c.length;
        } else if (c.value == U'"') {
            // A byte search is enough, because the quote byte never occurs inside a multibyte
            // UTF-8 sequence. Two quotes in a row give an empty word.
            const std::size_t close = text.find('"', at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            words.emplace_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            // A quote inside an unquoted word stays a plain byte of that word, since WordEnd stops
            // only at blanks.
            const std::size_t end = WordEnd(text, at);
            words.emplace_back(text.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

MediaError ReadOpen(const Words& words, MediaCommand& open) {
    if (words.size() < 2)
        return MEDIA_ERR_MISSING_PARAMETER;
    open.file = words[1];
    open.alias = words[1];
    // Keywords and their values alternate after the file. In open x.mid alias song type SEQUENCER,
    // the alias becomes song and the type passes, since keywords ignore case.
    for (std::size_t i = 2; i < words.size(); i += 2) {
        const bool type = IsKeyword(words[i], "type");
        const bool alias = IsKeyword(words[i], "alias");
        // A lone last word counts as a keyword missing its value when it is type or alias, and as
        // an unknown keyword otherwise.
        if (i + 1 == words.size())
            return type || alias ? MEDIA_ERR_MISSING_PARAMETER : MEDIA_ERR_UNRECOGNIZED_KEYWORD;
        if (!type && !alias)
            return MEDIA_ERR_UNRECOGNIZED_KEYWORD;
        if (type && !IsKeyword(words[i + 1], "sequencer"))
            return MEDIA_ERR_INVALID_DEVICE_NAME;
        if (alias)
            open.alias = words[i + 1];
    }
    return MEDIA_OK;
}

MediaError ReadPlay(const Words& words, MediaCommand& play) {
    if (words.size() < 2)
        return MEDIA_ERR_MISSING_PARAMETER;
    play.alias = words[1];
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (!IsKeyword(words[i], "notify"))
            return MEDIA_ERR_UNRECOGNIZED_KEYWORD;
        play.notify = true;
    }
    return MEDIA_OK;
}

MediaError ReadClose(const Words& words, MediaCommand& close) {
    if (words.size() < 2)
        return MEDIA_ERR_MISSING_PARAMETER;
    if (words.size() > 2)
        return MEDIA_ERR_UNRECOGNIZED_KEYWORD;
    close.alias = words[1];
    return MEDIA_OK;
}

} // namespace

MediaCommand ParseMediaCommand(std::string_view text) {
    MediaCommand command;
    const std::optional<Words> words = SplitWords(text);
    if (!words) {
        command.error = MEDIA_ERR_NO_CLOSING_QUOTE;
        return command;
    }
    // Empty or all-blank text gives no words, and the empty verb matches no keyword.
    const std::string_view verb = words->empty() ? std::string_view() : words->front();
    if (IsKeyword(verb, "open")) {
        command.verb = MediaCommand::Verb::Open;
        command.error = ReadOpen(*words, command);
    } else if (IsKeyword(verb, "play")) {
        command.verb = MediaCommand::Verb::Play;
        command.error = ReadPlay(*words, command);
    } else if (IsKeyword(verb, "close")) {
        command.verb = MediaCommand::Verb::Close;
        command.error = ReadClose(*words, command);
    } else {
        command.error = MEDIA_ERR_UNRECOGNIZED_COMMAND;
    }
    return command;
}

} // namespace core

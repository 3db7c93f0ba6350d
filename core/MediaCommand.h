#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Results of a media command; 0 is success.
enum MediaError : int {
    MEDIA_OK = 0,
    MEDIA_ERR_UNRECOGNIZED_KEYWORD = 259,
    MEDIA_ERR_UNRECOGNIZED_COMMAND = 261,
    MEDIA_ERR_INVALID_DEVICE_NAME = 263, // no such alias, or a device type other than sequencer
    MEDIA_ERR_MISSING_PARAMETER = 273,
    MEDIA_ERR_FILE_NOT_FOUND = 275,
    MEDIA_ERR_DUPLICATE_ALIAS = 289,
    MEDIA_ERR_NO_CLOSING_QUOTE = 294,
    MEDIA_ERR_INVALID_FILE = 296, // not a MIDI sequence, or the synthesiser refused it
};

// One command of the media command language, as far as its text tells:
//   open <file> [type sequencer] [alias <alias>]   the keyword pairs in any order, repeatable
//   play <alias> [notify]                          "notify" may come more than once
//   close <alias>
// The text is UTF-8. Words are separated by runs of blanks (ASCII tab to carriage return and
// space, U+0085, and Unicode's space, line and paragraph separators); a word that starts with
// a double quote runs to the next one and may hold blanks. Keywords ignore ASCII case, and
// "ſ" (U+017F) counts as "s", as Unicode case folding has it.
struct MediaCommand {
    enum class Verb { Unknown, Open, Play, Close };

    // The first fault the text shows, or MEDIA_OK. Whether the file exists and the alias is
    // open is for whoever carries the command out.
    MediaError error = MEDIA_OK;
    Verb verb = Verb::Unknown;
    // The word after "open", set even when a later word is at fault.
    std::optional<std::string> file;
    // As written; an open without "alias" goes by its file, the last "alias" wins.
    std::string alias;
    bool notify = false;
};

MediaCommand ParseMediaCommand(std::string_view text);

} // namespace core

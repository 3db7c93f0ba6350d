// The media command language read from text alone: the parts of a well-formed command, and
// the result code of each fault the text shows.
#include "core/MediaCommand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using core::MediaCommand;
using core::ParseMediaCommand;
using Verb = core::MediaCommand::Verb;

struct CommandCase {
    const char* name;
    std::string text;
    Verb verb;
    std::optional<std::string> file;
    std::string alias;
    bool notify;
};

TEST(MediaCommand, WellFormedCommandsGiveTheirParts) {
    const CommandCase cases[] = {
        {"open with type and alias", "open DAT\\tune.mid type sequencer alias myseq", Verb::Open,
         "DAT\\tune.mid", "myseq", false},
        {"open goes by its file name", "open DAT\\tune.mid", Verb::Open, "DAT\\tune.mid",
         "DAT\\tune.mid", false},
        {"keyword pairs in any order", "open f alias a type sequencer", Verb::Open, "f", "a",
         false},
        {"the last alias wins", "open f alias a alias b", Verb::Open, "f", "b", false},
        {"keywords in any case, the alias as written",
         "OPEN \"DAT\\my tune.mid\" TYPE SeQuEnCeR Alias MySeq", Verb::Open, "DAT\\my tune.mid",
         "MySeq", false},
        {"a quoted keyword is the keyword", "\"open\" f \"alias\" a", Verb::Open, "f", "a", false},
        {"a quoted word may be empty", "open \"\"", Verb::Open, "", "", false},
        {"runs of spaces", "  play   MySeq   notify ", Verb::Play, std::nullopt, "MySeq", true},
        {"play without notify", "play a", Verb::Play, std::nullopt, "a", false},
        {"notify more than once", "play a notify NOTIFY", Verb::Play, std::nullopt, "a", true},
        {"a keyword as the alias", "play notify", Verb::Play, std::nullopt, "notify", false},
        {"close", "Close a", Verb::Close, std::nullopt, "a", false},
        {"tabs and line breaks", "play\ta\r\nnotify", Verb::Play, std::nullopt, "a", true},
        {"no-break and ideographic spaces",
         "play\xC2\xA0"
         "a\xE3\x80\x80notify",
         Verb::Play, std::nullopt, "a", true},
        {"a quote inside a word is part of it", "play a\"b", Verb::Play, std::nullopt, "a\"b",
         false},
        {"a closing quote ends the word", "play \"a b\"notify", Verb::Play, std::nullopt, "a b",
         true},
        {"Chinese alias", "play \xE9\x9F\xB3\xE4\xB9\x90", Verb::Play, std::nullopt,
         "\xE9\x9F\xB3\xE4\xB9\x90", false},
        {"long s folds to s",
         "clo\xC5\xBF"
         "e a",
         Verb::Close, std::nullopt, "a", false},
    };
    // SCOPED_TRACE labels any failure with the case name, so a failing row among the many in the
    // table can be told apart.
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every field of the result is checked against the row, even the error code, so a text
        // that yields the right parts but also reports a fault still fails.
        const MediaCommand command = ParseMediaCommand(c.text);
        EXPECT_EQ(command.error, core::MEDIA_OK);
        EXPECT_EQ(command.verb, c.verb);
        // The file stays unset for play and close, so comparing optionals also catches a file that
        // is set when it should not be.
        EXPECT_EQ(command.file, c.file);
        EXPECT_EQ(command.alias, c.alias);
        EXPECT_EQ(command.notify, c.notify);
    }
}

// One faulty text, the result code it must give, and the file read before the fault: "open f
// alias" still reports "f", while an unclosed quote or a verb other than open leaves the file
// unset.
struct FaultCase {
    std::string text;
    core::MediaError error;
    std::optional<std::string> file;
};

// The rows pin the order of the checks. An unclosed quote is reported even after an unknown verb
// ("stop \""). A verb or pair keyword with no word after it is a missing parameter. notify is a
// keyword only after play. A type other than sequencer is an invalid device name. With several
// faults the leftmost decides: "open f type midi x" reports the device name, but "open f x y type
// midi" reports the keyword.
TEST(MediaCommand, EachFaultGivesItsResultCode) {
    const FaultCase cases[] = {
        {"", core::MEDIA_ERR_UNRECOGNIZED_COMMAND, std::nullopt},
        {" \t ", core::MEDIA_ERR_UNRECOGNIZED_COMMAND, std::nullopt},
        {"stop", core::MEDIA_ERR_UNRECOGNIZED_COMMAND, std::nullopt},
        {"opens f", core::MEDIA_ERR_UNRECOGNIZED_COMMAND, std::nullopt},
        {"pl\xC3\xA1y a", core::MEDIA_ERR_UNRECOGNIZED_COMMAND, std::nullopt},
        {"pla\xFF a", core::MEDIA_ERR_UNRECOGNIZED_COMMAND, std::nullopt},
        {"play\xC0\xA0"
         "a",
         core::MEDIA_ERR_UNRECOGNIZED_COMMAND, std::nullopt}, // no blank
        {"\"", core::MEDIA_ERR_NO_CLOSING_QUOTE, std::nullopt},
        {"stop \"", core::MEDIA_ERR_NO_CLOSING_QUOTE, std::nullopt},
        {"open \"f type sequencer", core::MEDIA_ERR_NO_CLOSING_QUOTE, std::nullopt},
        {"open", core::MEDIA_ERR_MISSING_PARAMETER, std::nullopt},
        {"play", core::MEDIA_ERR_MISSING_PARAMETER, std::nullopt},
        {"close", core::MEDIA_ERR_MISSING_PARAMETER, std::nullopt},
        {"open f alias", core::MEDIA_ERR_MISSING_PARAMETER, "f"},
        {"open f type", core::MEDIA_ERR_MISSING_PARAMETER, "f"},
        {"open f x", core::MEDIA_ERR_UNRECOGNIZED_KEYWORD, "f"},
        {"open f x y", core::MEDIA_ERR_UNRECOGNIZED_KEYWORD, "f"},
        {"open f notify", core::MEDIA_ERR_UNRECOGNIZED_KEYWORD, "f"},
        {"play a x", core::MEDIA_ERR_UNRECOGNIZED_KEYWORD, std::nullopt},
        {"close a notify", core::MEDIA_ERR_UNRECOGNIZED_KEYWORD, std::nullopt},
        {"open f type midi", core::MEDIA_ERR_INVALID_DEVICE_NAME, "f"},
        // The first fault from the left decides.
        {"open f type midi x", core::MEDIA_ERR_INVALID_DEVICE_NAME, "f"},
        {"open f x y type midi", core::MEDIA_ERR_UNRECOGNIZED_KEYWORD, "f"},
        {"open f type midi alias", core::MEDIA_ERR_INVALID_DEVICE_NAME, "f"},
    };
    // The text itself serves as the trace label here, since fault rows carry no name.
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.text);
        const MediaCommand command = ParseMediaCommand(c.text);
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.file, c.file);
    }
}

} // namespace

// The profile (INI) functions over the bytes of a settings file: what reads give, and the
// exact bytes a write or a deletion leaves.
#include "core/ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <iconv.h>

namespace {

using core::ProfileEncoding;
using core::ProfileFile;

// "你好" in code page 936 and in UTF-8.
const std::string GbkHello = "\xC4\xE3\xBA\xC3";
const std::string Utf8Hello = "\xE4\xBD\xA0\xE5\xA5\xBD";

struct ReadCase {
    const char* name;
    std::string file;
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

// Each row is parsed as the complete file contents and asked for one section and key; nullopt
// means Read found nothing. Lookup uses only the first section whose name matches. In "first
// duplicate section wins", Tit exists only in the second [SET], so it is not found. Lines before
// any header belong to no section. Quotes are removed only when they match at both ends.
TEST(ProfileRead, FollowsTheConventionsOfHandEditedFiles) {
    const ReadCase cases[] = {
        {"missing file", "", "SET", "Tit", std::nullopt},
        {"missing section", "[ry]\r\nc=2\r\n", "SET", "c", std::nullopt},
        {"missing key", "[SET]\r\nTit=a\r\n", "SET", "Tit1", std::nullopt},
        {"CRLF", "[SET]\r\nTit=abc\r\nTit1=d\r\n", "SET", "Tit", "abc"},
        {"LF", "[SET]\nTit=abc\nTit1=d\n", "SET", "Tit1", "d"},
        {"no final line break", "[SET]\nTit=abc", "SET", "Tit", "abc"},
        {"names ignore case", "[set]\r\nshowgg=1\r\n", "SET", "ShowGG", "1"},
        {"spaces around names and values", "  [ SET ]  \n  Tit  =  a b  \n", "SET", "Tit", "a b"},
        {"tabs too", "[SET]\n\tTit\t=\tx\t\n", "SET", "Tit", "x"},
        {"double quotes", "[SET]\nTit=\" a \"\n", "SET", "Tit", " a "},
        {"single quotes", "[SET]\nTit='q'\n", "SET", "Tit", "q"},
        {"unmatched quote stays", "[SET]\nTit=\"q\n", "SET", "Tit", "\"q"},
        {"empty value", "[SET]\nTit=\n", "SET", "Tit", ""},
        {"comment lines", "[SET]\n;Tit=no\n  ; Tit=no\nTit=yes\n", "SET", "Tit", "yes"},
        {"first duplicate key wins", "[SET]\nTit=1\nTIT=2\n", "SET", "Tit", "1"},
        {"first duplicate section wins", "[SET]\nA=1\n[SET]\nTit=2\n", "SET", "Tit", std::nullopt},
        {"keys before a section belong to none", "Tit=0\n[SET]\n", "SET", "Tit", std::nullopt},
        {"key in another section", "[Txt1]\nTit=x\n[SET]\n", "SET", "Tit", std::nullopt},
        {"value holding =", "[SET]\nTit=a=b\n", "SET", "Tit", "a=b"},
        {"GBK value", "[SET]\r\nTit=" + GbkHello + "\r\n", "SET", "Tit", GbkHello},
        {"UTF-8 value with BOM", "\xEF\xBB\xBF[SET]\nTit=" + Utf8Hello + "\n", "SET", "Tit",
         Utf8Hello},
        // 0xC4 0x5D is one character in code page 936: its second byte is no "]".
        {"GBK section name", "[A\xC4\x5D]\nk=1\n", "A\xC4\x5D", "k", "1"},
    };
    // SCOPED_TRACE attaches the row's name to any failure, so a failing row in this shared loop
    // can be identified.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileFile(c.file).Read(c.section, c.key), c.value);
    }
}

// Read keeps at most 2047 bytes of a value and drops any partial character at the end. For 3000
// ASCII bytes it keeps exactly 2047.
TEST(ProfileRead, CountsAtMost2047BytesWithoutSplittingACharacter) {
    const std::string ascii(3000, 'a');
    EXPECT_EQ(ProfileFile("[S]\nk=" + ascii + "\n").Read("S", "k"), std::string(2047, 'a'));

    // 1100 two-byte characters make 2200 bytes. Byte 2047 would be the first half of a character,
    // because 2047 is odd, so only 2046 bytes are kept.
    std::string gbk;
    for (int i = 0; i < 1100; ++i)
        gbk += GbkHello.substr(0, 2); // 2200 bytes of double-byte characters
    EXPECT_EQ(ProfileFile("[S]\nk=" + gbk + "\n").Read("S", "k")->size(), 2046u);

    // With the BOM the file reads as UTF-8. 700 three-byte characters make 2100 bytes, and 2047 =
    // 682 × 3 + 1. The value is therefore cut back to 682 whole characters, which is 2046 bytes.
    std::string utf8 = "\xEF\xBB\xBF";
    std::string value;
    for (int i = 0; i < 700; ++i)
        value += Utf8Hello.substr(0, 3); // 2100 bytes of three-byte characters
    EXPECT_EQ(ProfileFile(utf8 + "[S]\nk=" + value + "\n").Read("S", "k")->size(), 2046u);
}

// Code page 936 is the default. Empty and pure-ASCII files report Gbk, and Utf8 needs either a BOM
// or bytes that are valid UTF-8. A surrogate code point or an overlong form makes the bytes
// invalid UTF-8, so those files stay Gbk.
TEST(ProfileEncoding, IsFoundOutFromTheBytes) {
    EXPECT_EQ(core::DetectProfileEncoding(""), ProfileEncoding::Gbk);
    EXPECT_EQ(core::DetectProfileEncoding("[SET]\nTit=a\n"), ProfileEncoding::Gbk);
    EXPECT_EQ(core::DetectProfileEncoding("Tit=" + GbkHello), ProfileEncoding::Gbk);
    EXPECT_EQ(core::DetectProfileEncoding("Tit=" + Utf8Hello), ProfileEncoding::Utf8);
    EXPECT_EQ(core::DetectProfileEncoding("\xEF\xBB\xBF"
                                          "a"),
              ProfileEncoding::Utf8);
    // Valid UTF-8 except for one byte: a file in code page 936.
    EXPECT_EQ(core::DetectProfileEncoding(Utf8Hello + "\xB0"), ProfileEncoding::Gbk);
    EXPECT_EQ(core::DetectProfileEncoding("\xED\xA0\x80"), ProfileEncoding::Gbk) << "surrogate";
    EXPECT_EQ(core::DetectProfileEncoding("\xC0\x80"), ProfileEncoding::Gbk) << "overlong";
}

// The characters of GB2312 rows first..last (94 a row; row 55 ends at its 89th), each in
// code page 936 and in UTF-8.
struct Character {
    std::string gbk;
    std::string utf8;
};

// Builds each two-byte code as 0xA0 + row followed by 0xA0 + column; row 16, column 1 gives B0 A1.
// Each code is converted alone through iconv from GBK to UTF-8. A conversion that fails leaves
// utf8 empty, which the test's three-byte check then reports. If the converter cannot be opened,
// the empty result fails the count check instead.
std::vector<Character> Gb2312Rows(int first, int last) {
    const iconv_t convert = iconv_open("UTF-8", "GBK");
    if (convert == reinterpret_cast<iconv_t>(-1))
        return {};
    std::vector<Character> characters;
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= (row == 55 ? 89 : 94); ++column) {
            Character c{{static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + column)}, {}};
            std::array<char, 2> in{c.gbk[0], c.gbk[1]};
            std::array<char, 8> out{};
            char* from = in.data();
            char* to = out.data();
            std::size_t left = in.size();
            std::size_t room = out.size();
            // iconv returns (size_t)-1 on failure and otherwise advances `to`, so out.size() -
            // room is the number of UTF-8 bytes written.
            if (iconv(convert, &from, &left, &to, &room) != static_cast<std::size_t>(-1))
                c.utf8.assign(out.data(), out.size() - room);
            characters.push_back(c);
        }
    }
    // The descriptor is released only after every row is converted, so one converter serves all
    // characters.
    iconv_close(convert);
    return characters;
}

// Renders bytes for failure messages, for example 0xC4 as "C4 ". The high nibble and then the low
// nibble index the digit table.
std::string Hex(std::string_view bytes) {
    std::string text;
    for (char byte : bytes) {
        constexpr char digits[] = "0123456789ABCDEF";
        const auto b = static_cast<unsigned char>(byte);
        text += {digits[b >> 4], digits[b & 15], ' '};
    }
    return text;
}

// Bytes within one of these ranges do the same in a reading as UTF-8: which sequence they
// start (none, 2, 3 or 4 bytes; E0, ED, F0 and F4 narrow what may follow) or which leads
// they may follow as a continuation byte.
int Utf8ByteClass(unsigned char byte) {
    constexpr std::array<unsigned char, 13> starts = {0x80, 0x90, 0xA0, 0xC0, 0xC2, 0xE0, 0xE1,
                                                      0xED, 0xEE, 0xF0, 0xF1, 0xF4, 0xF5};
    return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), byte) - starts.begin());
}

// The values of two characters from the list, each in a settings file of the one key, that
// are taken for the wrong encoding. Whether such a value is valid UTF-8, and into which
// sequences it falls, depends only on the classes of its bytes. Which code points those
// sequences are matters only in UTF-8, where every character here is a CJK ideograph: two
// characters of one level in code page 936 are never valid UTF-8 but as two two-byte
// sequences (the third byte, a lead byte, cannot continue a longer one where the first
// starts one). So a pair of character classes stands for all its pairs: each character is
// tried in both places against one of every class, some 14 million pairs in a few
// hundred thousand.
std::vector<std::string> MisreadPairs(const std::vector<Character>& characters, bool utf8) {
    // The key is the sequence of byte classes of a character. The value holds views of every
    // character with that sequence. The views point into `characters`, so that vector must outlive
    // this map.
    std::map<std::vector<int>, std::vector<std::string_view>> classes;
    for (const Character& c : characters) {
        const std::string& bytes = utf8 ? c.utf8 : c.gbk;
        std::vector<int> key;
        for (char byte : bytes)
            key.push_back(Utf8ByteClass(static_cast<unsigned char>(byte)));
        classes[key].push_back(bytes);
    }
    const ProfileEncoding expected = utf8 ? ProfileEncoding::Utf8 : ProfileEncoding::Gbk;
    std::vector<std::string> misread;
    // The prefix is written once. `value` marks where the tried pair begins, and check truncates
    // back to it before appending, so one buffer serves every pair.
    std::string file = "[SET]\r\nTit=";
    const std::size_t value = file.size();
    auto check = [&](std::string_view first, std::string_view second) {
        file.resize(value);
        file.append(first).append(second).append("\r\n");
        if (core::DetectProfileEncoding(file) != expected)
            misread.push_back(Hex(std::string(first) + std::string(second)));
    };
    // For each ordered pair of classes, every member of the first class is tried before the second
    // class's first member, and the first class's first member before every member of the second.
    // Each class pair therefore costs the sum of the two class sizes rather than their product.
    for (const auto& [firstKey, firsts] : classes) {
        for (const auto& [secondKey, seconds] : classes) {
            for (std::string_view first : firsts)
                check(first, seconds.front());
            for (std::string_view second : seconds)
                check(firsts.front(), second);
        }
    }
    return misread;
}

// Level one is the 3,755 most common characters, level two the next 3,008.
TEST(ProfileEncoding, EveryPairOfGb2312CharactersReadsInItsOwnEncoding) {
    const struct {
        const char* name;
        int firstRow;
        int lastRow;
        std::size_t count;
    } levels[] = {{"level one", 16, 55, 3755}, {"level two", 56, 87, 3008}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.name);
        const std::vector<Character> characters = Gb2312Rows(level.firstRow, level.lastRow);
        ASSERT_EQ(characters.size(), level.count);
        // These checks establish what MisreadPairs relies on: every character converts to one
        // three-byte sequence whose code point, decoded from the lead's low four bits and two
        // six-bit continuations, is a CJK ideograph.
        for (const Character& c : characters) {
            ASSERT_EQ(c.utf8.size(), 3u);
            const auto byte = [&](int i) { return static_cast<unsigned char>(c.utf8[i]) & 0x3Fu; };
            const unsigned code =
                (static_cast<unsigned char>(c.utf8[0]) & 0x0Fu) << 12 | byte(1) << 6 | byte(2);
            ASSERT_TRUE(code >= 0x4E00 && code <= 0x9FFF) << "a CJK ideograph: " << code;
        }
        // Both directions are tested. Code page 936 bytes must not be detected as UTF-8, and the
        // UTF-8 bytes of the same characters must not be detected as code page 936. The failure
        // message is streamed only when the check fails.
        for (const bool utf8 : {false, true}) {
            const std::vector<std::string> misread = MisreadPairs(characters, utf8);
            EXPECT_TRUE(misread.empty())
                << misread.size() << " of the pairs tried misread in "
                << (utf8 ? "UTF-8" : "code page 936") << ", the first: " << misread.front();
        }
    }
}

// The value bytes here are valid UTF-8, yet detection still chooses code page 936. Read returns
// the stored bytes unchanged.
TEST(ProfileEncoding, CodePage936ValuesThatAreValidUtf8ReadAsCodePage936) {
    // "小写" in code page 936 is also "Сд" in UTF-8.
    const ProfileFile file("[SET]\r\nTit=\xD0\xA1\xD0\xB4\r\n");
    EXPECT_EQ(file.Encoding(), ProfileEncoding::Gbk);
    EXPECT_EQ(file.Read("SET", "Tit"), "\xD0\xA1\xD0\xB4");
    EXPECT_EQ(core::DetectProfileEncoding("[SET]\nTit=\xE5\xB0\x8F\xE5\x86\x99\n"),
              ProfileEncoding::Utf8)
        << "the same two characters in UTF-8";
}

// Only the cases shown are claimed. Ideographs and full-width punctuation read as UTF-8, even
// beside a two-byte middle dot. Two-byte Latin sequences, two-byte sequences outnumbering the
// three-byte ones, and a lone four-byte sequence all read as code page 936.
TEST(ProfileEncoding, UtfEightChineseTextReadsAsUtfEight) {
    const struct {
        const char* name;
        std::string bytes;
        ProfileEncoding encoding;
    } cases[] = {
        {"ideographs", "Tit=" + Utf8Hello, ProfileEncoding::Utf8},
        {"with a middle dot", "Tit=" + Utf8Hello + "\xC2\xB7" + Utf8Hello, ProfileEncoding::Utf8},
        {"CJK and full-width punctuation", "Tit=\xE3\x80\x8A\xEF\xBC\x81", ProfileEncoding::Utf8},
        {"Latin letters only", "Tit=Z\xC3\xBCrich", ProfileEncoding::Gbk},
        {"more two-byte sequences than Chinese", "Tit=\xC3\xA9\xC3\xA9" + Utf8Hello.substr(0, 3),
         ProfileEncoding::Gbk},
        {"a four-byte sequence alone", "Tit=\xF0\xA0\x80\x80", ProfileEncoding::Gbk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::DetectProfileEncoding(c.bytes), c.encoding);
    }
}

// Accepts decimal with an optional sign, or hexadecimal after $ or 0x in either case, also after a
// sign. Hexadecimal may fill all 32 bits and wraps, so $FFFFFFFF gives -1, while decimal beyond
// the int range is rejected. Empty text, a bare prefix, spaces, fractions and trailing letters
// give nullopt.
TEST(ProfileInteger, ReadsDecimalAndHexadecimal) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"$1F", 31},
        {"0x10", 16},
        {"0XfF", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"1.5", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::ParseProfileInteger(c.text), c.value);
    }
}

// One edit applied to `before`, with the exact bytes expected afterwards.
struct ChangeCase {
    const char* name;
    std::string before;
    bool write; // write ShowGG=1 in SET, else delete ShowGG from SET
    std::string after;
};

// A new section is appended in the file's own line-break style, with CRLF for an empty file. When
// the file lacks a final break, one is added before the new text and none after it. A new key goes
// after the section's last key line, ahead of a blank line. Replacing a key rewrites the whole
// line with the caller's case. Deleting removes every duplicate. An emptied last section loses its
// header, but an emptied middle section keeps it.
TEST(ProfileWrite, ChangesOnlyTheOneLine) {
    const std::string gbkLine = "Tit=" + GbkHello + "\r\n";
    const ChangeCase cases[] = {
        {"missing file", "", true, "[SET]\r\nShowGG=1\r\n"},
        {"missing section, LF file", "; note\n[ry]\nc=1\n", true,
         "; note\n[ry]\nc=1\n[SET]\nShowGG=1\n"},
        {"missing section, no final break", "[ry]\r\nc=1", true,
         "[ry]\r\nc=1\r\n[SET]\r\nShowGG=1"},
        {"missing key goes after the section's last line",
         "[SET]\r\n" + gbkLine + "\r\n[ry]\r\nc=0\r\n", true,
         "[SET]\r\n" + gbkLine + "ShowGG=1\r\n\r\n[ry]\r\nc=0\r\n"},
        {"missing key at the end without a break", "[SET]\nTit=a", true, "[SET]\nTit=a\nShowGG=1"},
        {"key present in another case is replaced", "[set]\r\n  showgg = 5 \r\n;c\r\n", true,
         "[set]\r\nShowGG=1\r\n;c\r\n"},
        {"only the first section", "[SET]\nA=1\n[SET]\nShowGG=0\n", true,
         "[SET]\nA=1\nShowGG=1\n[SET]\nShowGG=0\n"},
        {"BOM kept", "\xEF\xBB\xBF[SET]\nShowGG=0\n", true, "\xEF\xBB\xBF[SET]\nShowGG=1\n"},
        {"BOM-only file", "\xEF\xBB\xBF", true, "\xEF\xBB\xBF[SET]\r\nShowGG=1\r\n"},
        {"delete present", "[SET]\r\n" + gbkLine + "ShowGG=1\r\n[ry]\r\n", false,
         "[SET]\r\n" + gbkLine + "[ry]\r\n"},
        {"delete every duplicate", "[SET]\nShowGG=1\nshowgg=2\nTit=t\n", false, "[SET]\nTit=t\n"},
        {"delete the last line without a break", "[SET]\nTit=t\nShowGG=1", false, "[SET]\nTit=t"},
        {"delete the only key of the last section", "[ry]\nc=0\n[SET]\nShowGG=1\n", false,
         "[ry]\nc=0\n"},
        {"a section emptied in the middle stays", "[SET]\nShowGG=1\n[ry]\n", false,
         "[SET]\n[ry]\n"},
        {"delete absent key", "[SET]\r\nTit=t\r\n", false, "[SET]\r\nTit=t\r\n"},
        {"delete from a missing section", "[ry]\nShowGG=1\n", false, "[ry]\nShowGG=1\n"},
        {"delete from a missing file", "", false, ""},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileFile file(c.before);
        if (c.write)
            file.Write("SET", "ShowGG", "1");
        else
            file.Delete("SET", "ShowGG");
        // Three checks follow: the exact bytes, Read on the edited object, and Read on a fresh
        // parse of those bytes. Together they show the result does not depend on state the bytes
        // lack.
        EXPECT_EQ(file.Bytes(), c.after);
        EXPECT_EQ(file.Read("SET", "ShowGG"),
                  c.write ? std::optional<std::string>("1") : std::nullopt);
        EXPECT_EQ(ProfileFile(file.Bytes()).Read("SET", "ShowGG"), file.Read("SET", "ShowGG"))
            << "the bytes read back the same";
    }
}

// Write followed by Delete must restore the input exactly, including a missing final break, a lone
// BOM, garbage and duplicate sections. For "[ry]\r\nc=1", Write appends "\r\n[SET]\r\nShowGG=1",
// so Delete must also remove the break it added.
TEST(ProfileWrite, TickThenUntickGivesTheFileBackByteForByte) {
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"no final line break, CRLF", "[SET]\r\nTit=" + GbkHello},
        {"no final line break, LF", "; c\n[SET]\nTit=a\n[ry]\nc=0"},
        {"no final line break, no section", "[ry]\r\nc=1"},
        {"empty", ""},
        {"byte-order mark only", "\xEF\xBB\xBF"},
        {"garbage", std::string("\xFF\xFE\0\x81junk\r", 9)},
        {"garbage in lines", "\x81\x82\n\xFF]["},
        {"CRLF", "; " + GbkHello + "\r\n[SET]\r\nTit=t\r\n\r\n[ry]\r\nc=0\r\n"},
        {"LF", "[SET]\nTit=t\n"},
        {"section in the middle, blank line and comment after its keys",
         "[Txt1]\ncon=0\n[SET]\nTit=t\n;end\n\n[ry]\nc=0\n"},
        {"section header without keys before another", "[SET]\r\n[ry]\r\nc=0\r\n"},
        {"duplicate sections and keys", "[set]\nTit=1\nTit=2\n[SET]\nShowGG=1\n"},
        {"key only in a later duplicate section", "[SET]\nA=1\n[SET]\nShowGG=0\n"},
        {"key before any section", "ShowGG=1\r\n[ry]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileFile file(c.file);
        file.Write("SET", "ShowGG", "1");
        ASSERT_EQ(file.Read("SET", "ShowGG"), "1");
        file.Delete("SET", "ShowGG");
        EXPECT_EQ(file.Bytes(), c.file);
    }
}

// A value holding a line break, a key holding "=" or brackets, or a section name holding "]" would
// change how the file parses. Each is rejected with invalid_argument, and the bytes stay as they
// were.
TEST(ProfileWrite, RefusesWhatWouldBreakTheFile) {
    ProfileFile file("[SET]\n");
    EXPECT_THROW(file.Write("SET", "Tit", "a\r\nB=1"), std::invalid_argument);
    EXPECT_THROW(file.Write("SET", "a=b", "1"), std::invalid_argument);
    EXPECT_THROW(file.Write("SET", "[x]", "1"), std::invalid_argument);
    EXPECT_THROW(file.Write("S]T", "k", "1"), std::invalid_argument);
    EXPECT_EQ(file.Bytes(), "[SET]\n");
}

TEST(ProfileRead, HostileBytesDoNotHurt) {
    std::string hostile;
    for (int i = 0; i < 256; ++i)
        hostile += static_cast<char>(i);
    // All 256 byte values, then malformed headers and lines, then 10 MiB of "x" with no final
    // break.
    hostile += "\n[\xFF\n[]\n==\n[SET]\n=\nTit=\xFF\xFE\x81\n" + std::string(10 * 1024 * 1024, 'x');
    ProfileFile file(hostile);
    EXPECT_EQ(file.Read("SET", "Tit"), "\xFF\xFE\x81");
    // The empty key matches the "=" line under [SET], whose value is empty.
    EXPECT_EQ(file.Read("SET", ""), "");
    file.Write("SET", "ShowGG", "1");
    EXPECT_EQ(file.Read("SET", "ShowGG"), "1");
    // "ShowGG=1" is 8 bytes, plus one line break makes 9, so the write must add nothing else to
    // the large file.
    EXPECT_EQ(file.Bytes().size(), hostile.size() + 9);
}

} // namespace

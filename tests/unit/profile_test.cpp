// The profile (INI) functions over the bytes of a settings file: what reads give, and the
// exact bytes a write or a deletion leaves.
#include "core/ProfileFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileFile(c.file).Read(c.section, c.key), c.value);
    }
}

TEST(ProfileRead, CountsAtMost2047BytesWithoutSplittingACharacter) {
    const std::string ascii(3000, 'a');
    EXPECT_EQ(ProfileFile("[S]\nk=" + ascii + "\n").Read("S", "k"), std::string(2047, 'a'));

    std::string gbk;
    for (int i = 0; i < 1100; ++i)
        gbk += GbkHello.substr(0, 2); // 2200 bytes of double-byte characters
    EXPECT_EQ(ProfileFile("[S]\nk=" + gbk + "\n").Read("S", "k")->size(), 2046u);

    std::string utf8 = "\xEF\xBB\xBF";
    std::string value;
    for (int i = 0; i < 700; ++i)
        value += Utf8Hello.substr(0, 3); // 2100 bytes of three-byte characters
    EXPECT_EQ(ProfileFile(utf8 + "[S]\nk=" + value + "\n").Read("S", "k")->size(), 2046u);
}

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

struct ChangeCase {
    const char* name;
    std::string before;
    bool write; // write ShowGG=1 in SET, else delete ShowGG from SET
    std::string after;
};

TEST(ProfileWrite, ChangesOnlyTheOneLine) {
    const std::string gbkLine = "Tit=" + GbkHello + "\r\n";
    const ChangeCase cases[] = {
        {"missing file", "", true, "[SET]\r\nShowGG=1\r\n"},
        {"missing section, LF file", "; note\n[ry]\nc=1\n", true,
         "; note\n[ry]\nc=1\n[SET]\nShowGG=1\n"},
        {"missing section, no final break", "[ry]\r\nc=1", true,
         "[ry]\r\nc=1\r\n[SET]\r\nShowGG=1\r\n"},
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
        {"delete the last line without a break", "[SET]\nTit=t\nShowGG=1", false, "[SET]\nTit=t\n"},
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
        EXPECT_EQ(file.Bytes(), c.after);
        EXPECT_EQ(file.Read("SET", "ShowGG"),
                  c.write ? std::optional<std::string>("1") : std::nullopt);
        EXPECT_EQ(ProfileFile(file.Bytes()).Read("SET", "ShowGG"), file.Read("SET", "ShowGG"))
            << "the bytes read back the same";
    }
}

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
    hostile += "\n[\xFF\n[]\n==\n[SET]\n=\nTit=\xFF\xFE\x81\n" + std::string(10 * 1024 * 1024, 'x');
    ProfileFile file(hostile);
    EXPECT_EQ(file.Read("SET", "Tit"), "\xFF\xFE\x81");
    EXPECT_EQ(file.Read("SET", ""), "");
    file.Write("SET", "ShowGG", "1");
    EXPECT_EQ(file.Read("SET", "ShowGG"), "1");
    EXPECT_EQ(file.Bytes().size(), hostile.size() + 9);
}

} // namespace

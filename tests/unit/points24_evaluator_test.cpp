#include "points24/Evaluator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using points24::EvaluateExpression;
using points24::EvaluationError;

struct ExpressionCase {
    std::string text;
    std::optional<std::int32_t> expected; // nullopt: the evaluation fails
};

// Either compares the value or requires exactly EvaluationError; any other exception escapes and
// fails the test.
void ExpectEvaluates(const std::vector<ExpressionCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE("expression \"" + c.text + "\"");
        if (c.expected) {
            EXPECT_EQ(EvaluateExpression(c.text), *c.expected);
        } else {
            EXPECT_THROW(EvaluateExpression(c.text), EvaluationError);
        }
    }
}

// An empty optional named so that failing rows in the tables read as "Fails".
const std::optional<std::int32_t> Fails;

// Precedence and order are fixed by these rows. Multiplication and division bind tighter than
// addition and subtraction, and both groups run left to right with truncating division: "8/3*9" is
// 2*9 = 18. "^" also groups to the left, so "2^3^2" is 8^2 = 64, not 2^9. Juxtaposed parentheses
// join digits, so "2(3)" is 23. A negative running value fails even when the end result is 24, as
// in "1-5+28", which passes through -4.
TEST(Points24Evaluator, EvaluatesTheGameExpressions) {
    ExpectEvaluates({
        {"3*8", 24},          {"24", 24},        {"12+12", 24},       {"2+3*4", 14},
        {"10-2-3", 5},        {"1+2-3+4", 4},    {"8/3*9", 18},       {"7/2*8", 24},
        {"2*(3+4)", 14},      {"((1+2))*8", 24}, {"(1+2)*(3+5)", 24}, {"2^3*3", 24},
        {"2*2^3", 16},        {"2^3^2", 64},     {"2^2+2^2", 8},      {"0^0", 1},
        {"2^30", 1073741824}, {"2^31", Fails},   {"2(3)", 23},        {"(2)(3)", 23},
        {"007*1", 7},         {"5-8", Fails},    {"1-5+28", Fails},   {"", Fails},
        {"+3", Fails},        {"3+", Fails},     {"3++4", Fails},     {"()", Fails},
        {"(1+2", Fails},      {"1+2)", Fails},   {"1.5*2", Fails},    {"8/0", Fails},
    });
}

// Worked wraps: 65536*32768 = 2^31 wraps negative and fails, while 65536*65536 = 2^32 wraps to
// exactly 0. 100000*100000 = 10^10 wraps to 10^10 - 2*2^32 = 1410065408. 46340^2 fits below 2^31,
// but 46341^2 = 2147488281 does not. The blank rows follow number parsing: blanks before a number
// are accepted, blanks after it are not.
TEST(Points24Evaluator, WrapsIn32BitsAndFailsOnNegativesBadPowersAndStrayCharacters) {
    ExpectEvaluates({
        // Products and sums wrap around in 32 bits; a negative running value always fails.
        {"65536*32768", Fails},
        {"46341*46341", Fails},
        {"46341*46341*1", Fails},
        {"2147483647+1", Fails},
        {"65536*65536", 0},
        {"65536*65536+24", 24},
        {"100000*100000", 1410065408},
        {"2147483647", 2147483647},
        {"2147483648", Fails},
        {"2147483647-2147483647", 0},
        // Powers: out of range, overflowing to infinity, or written in exponent form.
        {"46340^2", 2147395600},
        {"46341^2", Fails},
        {"10^15", Fails},
        {"10^400", Fails},
        {"2^1024", Fails},
        {"1^2147483647", 1},
        {"0^5+24", 24},
        {"2^-1", Fails},
        // Parentheses: unmatched, nested, empty, in the wrong order.
        {"((3)", Fails},
        {")(", Fails},
        {"(3))", Fails},
        {"((2+(3*(1+1)))*3)", 24},
        {"(((24)))", 24},
        {"(3*8)()", Fails},
        // Characters the key filter keeps out but a paste lets in.
        {" 24", 24},
        {"24 ", Fails},
        {"3 *8", Fails},
        {"3* 8", 24},
        {"0x18", Fails},
        {"$18", Fails},
        {"a+1", Fails},
        {"\t24", Fails},
        {"4/-2", Fails},
        {"8/3/0", Fails},
        {"0/5", 0},
    });
}

// Leading blanks are accepted as part of a number, so padding moves the operators to chosen
// positions without changing the value.
std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// Positions are one-based: n blanks put the next character at n+1. With Blanks(197)+"1+2" the "+"
// sits at 199; one more blank puts it at 200, where addition is no longer found.
TEST(Points24Evaluator, OperatorsAreFoundOnlyWithinTheirSearchLimits) {
    ExpectEvaluates({
        // Additions and subtractions are found only before position 200.
        {Blanks(197) + "1+2", 3},
        {Blanks(198) + "1+2", Fails},
        // Multiplications and divisions are found anywhere...
        {Blanks(300) + "3*8", 24},
        {Blanks(1994) + "3*8", 24},
        // ...but 2000 stands in for an absent one: this "/" lies beyond it, so the
        // multiplication lands on position 2000 and reads 3 * 8 there.
        {Blanks(1998) + "348/1", 24},
        {Blanks(2001) + "3*8", Fails},
        // A "/" at exactly 2000 ties with the stand-in for the absent "*" and multiplies.
        {Blanks(1997) + "48/2", 96},
        {Blanks(1997) + "48*2", 96},
    });
}

// LastOperatorPos gives the one-based position of the rightmost "+", "-", "*" or "/", and 0 when
// there is none; a "^" does not count ("2^3" gives 0). FirstOperatorPos never exceeds 200 in these
// rows: with nothing found it is 200, and a "/" at 301 still reports 200. FirstOperatorChar is '-'
// when no operator is present.
TEST(Points24Evaluator, OperatorSearchGivesOneBasedPositionsAndAStandInForNone) {
    struct Case {
        std::string text;
        int last;
        int first;
        char firstChar;
    };
    const std::vector<Case> cases = {
        {"", 0, 200, '-'},
        {"24", 0, 200, '-'},
        {"1+2*3", 4, 2, '+'},
        {"1*2+3", 4, 2, '*'},
        {"8/2-1", 4, 2, '/'},
        {"2^3", 0, 2, '-'},
        {"12^3+4", 5, 3, '+'},
        {"1-2^3", 2, 2, '-'},
        {"-", 1, 1, '-'},
        {"(1+2)", 3, 3, '+'},
        {Blanks(198) + "+", 199, 199, '+'},
        {Blanks(199) + "*", 200, 200, '*'},
        {Blanks(300) + "/1", 301, 200, '/'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(points24::LastOperatorPos(c.text), c.last);
        EXPECT_EQ(points24::FirstOperatorPos(c.text), c.first);
        EXPECT_EQ(points24::FirstOperatorChar(c.text), c.firstChar);
    }
}

// SubText takes one-based inclusive bounds. A start below 1 is raised to 1, an end past the text
// is cut to its length, and a start after the end or past the text gives an empty string; ("abc",
// 2, 10) gives "bc".
TEST(Points24Evaluator, SubTextIsClamped) {
    struct Case {
        std::string text;
        int from;
        int to;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"abc", 1, 3, "abc"}, {"abc", 2, 2, "b"},    {"abc", 2, 10, "bc"}, {"abc", 4, 5, ""},
        {"abc", 0, 2, "ab"},  {"abc", -5, 1, "a"},   {"abc", 3, 2, ""},    {"abc", 1, 0, ""},
        {"", 1, 1, ""},       {"abc", 200, 199, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\" from " + std::to_string(c.from) + " to " +
                     std::to_string(c.to));
        EXPECT_EQ(points24::SubText(c.text, c.from, c.to), c.expected);
    }
}

// Leading spaces are skipped, then only decimal digits may follow, with any number of leading
// zeros (250 zeros before "24" still give 24). Values above 2147483647 are rejected, as are signs,
// trailing spaces, tabs, points, hex prefixes, exponents, an embedded NUL and text that is empty
// or all blanks.
TEST(Points24Evaluator, NumbersAreDigitsAfterLeadingBlanksThatFitIn32Bits) {
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
        {"0", 0},
        {"007", 7},
        {"  42", 42},
        {"2147483647", 2147483647},
        {"0002147483647", 2147483647},
        {std::string(250, '0') + "24", 24},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"42 ", std::nullopt},
        {"4 2", std::nullopt},
        {"1.5", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"$1F", std::nullopt},
        {"0x1F", std::nullopt},
        {"\t1", std::nullopt},
        {"1E15", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(points24::StrictToInt(text), expected);
    }
}

// Results below 1E15 are written in plain digits; from 1E15 on, exponent form with up to 15
// significant digits is used, so 2^50 = 1125899906842624 becomes "1.12589990684262E15".
// StrictToInt rejects "1E15", and "10^15" fails in the evaluator rows above. Throws when the
// result overflows a double (2^1024, 10^400), for 0 to a negative power, and for 2^-1100.
TEST(Points24Evaluator, PowersAreWrittenWithFifteenDigitsAndExponentsFrom1E15) {
    struct Case {
        std::int32_t base;
        std::int32_t exponent;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {2, 10, "1024"},
        {0, 0, "1"},
        {0, 3, "0"},
        {7, 1, "7"},
        {1, 2147483647, "1"},
        {-1, 2147483647, "-1"},
        {-2, 3, "-8"},
        {10, 14, "100000000000000"},
        {10, 15, "1E15"},
        {-10, 15, "-1E15"},
        {10, 20, "1E20"},
        {2, 50, "1.12589990684262E15"},
        {2, 1023, "8.98846567431158E307"},
        {2, -1, "0.5"},
        {4, -3, "0.015625"},
        {2, -20, "9.5367431640625E-7"},
        {1, -2147483647 - 1, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + "^" + std::to_string(c.exponent));
        EXPECT_EQ(points24::PowerText(c.base, c.exponent), c.expected);
    }
    EXPECT_THROW(points24::PowerText(2, 1024), EvaluationError);
    EXPECT_THROW(points24::PowerText(10, 400), EvaluationError);
    EXPECT_THROW(points24::PowerText(0, -1), EvaluationError);
    EXPECT_THROW(points24::PowerText(2, -1100), EvaluationError);
}

} // namespace

/*
 * Evaluates the typed expression by rewriting its text: EvaluateExpression replaces the innermost
 * parenthesised group by its value until none is left, and EvaluateFlat reduces a flat text in
 * three passes, powers, then multiplications and divisions, then additions and subtractions, each
 * left to right. Rewrite does the splicing for every pass, finding the operands around one
 * operator with LastOperatorPos and FirstOperatorPos. Every number is read back through Operand,
 * which accepts only unsigned decimal digits within 32 bits, so any piece it cannot read ends the
 * evaluation with EvaluationError.
 */
#include "points24/Evaluator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace points24 {

namespace {

// Stands for an absent "*" or "/" while multiplications and divisions are rewritten.
constexpr int AbsentMulDivPos = 2000;

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// 1-based position of the first / last occurrence of c, 0 if none.
int FirstPos(const std::string& text, char c) {
    const auto i = text.find(c);
    return i == std::string::npos ? 0 : static_cast<int>(i) + 1;
}

int LastPos(const std::string& text, char c) {
    const auto i = text.rfind(c);
    return i == std::string::npos ? 0 : static_cast<int>(i) + 1;
}

std::int32_t Operand(const std::string& text) {
    const auto value = StrictToInt(text);
    if (!value) {
        throw EvaluationError("not a number: \"" + text + "\"");
    }
    return *value;
}

// Two's complement wrap-around, done in unsigned arithmetic so that overflow is defined.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Integer division truncates toward zero: 7 / 2 gives 3.
std::int32_t Divide(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        throw EvaluationError("division by zero");
    }
    // In 64 bits, so that the one overflowing quotient wraps instead of trapping.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) / b);
}

// Replaces the operator at position k and its two operands by compute(lhs, rhs).
template <class Compute> std::string Rewrite(const std::string& text, int k, Compute compute) {
    // Positions count from 1. For "1+2*3-4" and k = 4 the last operator before k is at 2, so
    // prefix is "1+" and lhs "2"; the right side "3-4" splits at its first operator into rhs "3"
    // and rest "-4", giving "1+6-4". LastOperatorPos ignores '^', and no '^' lies left of k in any
    // pass.
    const int b = LastOperatorPos(SubText(text, 1, k - 1));
    const std::string prefix = SubText(text, 1, b);
    const std::string lhs = SubText(text, b + 1, k - 1);
    const std::string right = SubText(text, k + 1, Length(text));
    const int f = FirstOperatorPos(right);
    std::string rhs = right;
    std::string rest;
    if (f != NoOperatorPos) {
        rhs = SubText(right, 1, f - 1);
        rest = SubText(right, f, Length(right));
    }
    return prefix + compute(lhs, rhs) + rest;
}

// Exponent form with a capital E, no "+" and no leading zeros in the exponent: 1E15, 2.5E-5.
std::string GeneralFloatText(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    std::string exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    // Stripping signs and zeros turns "+15" into "15" and "-05" into "5"; the minus is put back
    // from negative.
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    if (exponent.empty()) {
        exponent = "0";
    }
    return text.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
}

std::string PowerValueText(double value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    return GeneralFloatText(value);
}

} // namespace

std::string SubText(const std::string& text, int from, int to) {
    from = std::max(from, 1);
    to = std::min(to, Length(text));
    if (from > to) {
        return {};
    }
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

std::optional<std::int32_t> StrictToInt(const std::string& text) {
    // An empty or all-blank text gives nothing; blanks after the digits, a sign or a point also
    // fail.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

int LastOperatorPos(std::string text) {
    return std::max(
        {LastPos(text, '-'), LastPos(text, '+'), LastPos(text, '*'), LastPos(text, '/')});
}

int FirstOperatorPos(std::string text) {
    int pos = NoOperatorPos;
    for (const char c : {'-', '+', '*', '/', '^'}) {
        const int p = FirstPos(text, c);
        if (p != 0) {
            pos = std::min(pos, p);
        }
    }
    return pos;
}

char FirstOperatorChar(std::string text) {
    // Leaves out '^' and falls back to '-' when nothing is found. EvaluateFlat asks only after
    // powers, products and quotients are gone, when the first '+' or '-' is exactly the operator
    // at FirstOperatorPos.
    const auto i = text.find_first_of("-+*/");
    return i == std::string::npos ? '-' : text[i];
}

std::string PowerText(std::int32_t base, std::int32_t exponent) {
    // The magnitude is taken in unsigned arithmetic so that -2147483648 has one: 0u - 2147483648u
    // is 2147483648u.
    std::uint32_t e = exponent < 0 ? 0u - static_cast<std::uint32_t>(exponent)
                                   : static_cast<std::uint32_t>(exponent);
    double square = base;
    double result = 1.0;
    // Binary powering: for 3^5 (e = 101b) result takes 3, square goes to 9 and then 81, and result
    // takes 81 for 243. The last squaring is skipped because nothing would use it.
    while (e != 0) {
        if (e & 1u) {
            result *= square;
        }
        e >>= 1;
        if (e != 0) {
            square *= square;
        }
    }
    // Checked before the reciprocal too: an overflowed power must not pass as 0.
    if (!std::isfinite(result)) {
        throw EvaluationError("power out of range");
    }
    if (exponent < 0) {
        result = 1.0 / result;
        if (!std::isfinite(result)) {
            throw EvaluationError("zero to a negative power");
        }
    }
    return PowerValueText(result);
}

std::int32_t EvaluateFlat(std::string text) {
    // Each pass rewrites the first '^', so "2^3^2" becomes "8^2" and then "64".
    for (int k = FirstPos(text, '^'); k != 0; k = FirstPos(text, '^')) {
        text = Rewrite(text, k, [](const std::string& lhs, const std::string& rhs) {
            return PowerText(Operand(lhs), Operand(rhs));
        });
    }

    int m = FirstPos(text, '*');
    int d = FirstPos(text, '/');
    // A missing operator is set to AbsentMulDivPos, past any real position, so the min picks the
    // one present; with both present the earlier wins: "8/2*3" divides first to "4*3", then gives
    // 12.
    while (m != 0 || d != 0) {
        if (m == 0) {
            m = AbsentMulDivPos;
        } else if (d == 0) {
            d = AbsentMulDivPos;
        }
        const bool divide = d < m;
        text =
            Rewrite(text, std::min(m, d), [divide](const std::string& lhs, const std::string& rhs) {
                const std::int32_t a = Operand(lhs);
                const std::int32_t b = Operand(rhs);
                return std::to_string(divide ? Divide(a, b) : WrapMul(a, b));
            });
        m = FirstPos(text, '*');
        d = FirstPos(text, '/');
    }

    int f = FirstOperatorPos(text);
    if (f == NoOperatorPos) {
        return Operand(text);
    }
    char op = FirstOperatorChar(text);
    for (;;) {
        std::int32_t v = 0;
        // The lambda leaves the computed value in v, and v is what is returned once no operator is
        // left in the text.
        text = Rewrite(text, f, [op, &v](const std::string& lhs, const std::string& rhs) {
            const std::int32_t a = Operand(lhs);
            const std::int32_t b = Operand(rhs);
            v = op == '+' ? WrapAdd(a, b) : WrapSub(a, b);
            return std::to_string(v);
        });
        f = FirstOperatorPos(text);
        if (f == NoOperatorPos) {
            return v;
        }
        op = FirstOperatorChar(text);
    }
}

std::int32_t EvaluateExpression(std::string text) {
    // The last '(' has no '(' after it, so it opens an innermost group that the first following
    // ')' closes. For "(1+2)*(3+5)" the group at 7 gives "(1+2)*8", then "3*8", then 24. With no
    // ')' after it c is 0, the inner text is empty and Operand rejects it.
    for (int p = LastPos(text, '('); p != 0; p = LastPos(text, '(')) {
        const int c = FirstPos(SubText(text, p + 1, Length(text)), ')');
        const std::string before = SubText(text, 1, p - 1);
        const std::string inner = SubText(text, p + 1, p + c - 1);
        const std::string after = SubText(text, p + c + 1, Length(text));
        text = before + std::to_string(EvaluateFlat(inner)) + after;
    }
    return EvaluateFlat(text);
}

} // namespace points24

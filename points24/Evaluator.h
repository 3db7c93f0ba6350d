#pragma once

// The 24-point game's expression evaluator. It does not parse into a tree: it rewrites
// the text, splicing each computed value back in as decimal digits, until one number
// remains. Texts are byte strings with positions counted from 1.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace points24 {

// Every failure of an evaluation; callers treat all of them alike.
class EvaluationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// FirstOperatorPos's answer when the text has no operator (or none before position 200).
inline constexpr int NoOperatorPos = 200;

std::int32_t EvaluateExpression(std::string text);
std::int32_t EvaluateFlat(std::string text);
int LastOperatorPos(std::string text);
int FirstOperatorPos(std::string text);
char FirstOperatorChar(std::string text);

// Optional leading blanks, then decimal digits only, within the signed 32-bit range.
std::optional<std::int32_t> StrictToInt(const std::string& text);

// base ^ exponent as the evaluator writes it back: computed in floating point by repeated
// squaring, whole values below 1e15 as plain digits, larger ones in exponent form ("1E15").
// A negative exponent gives the reciprocal, whose text has a point or an exponent unless it
// is whole. Overflow to infinity is an EvaluationError.
std::string PowerText(std::int32_t base, std::int32_t exponent);

// text[from .. to], positions from 1, clamped to what exists.
std::string SubText(const std::string& text, int from, int to);

} // namespace points24

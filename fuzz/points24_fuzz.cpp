// Feeds arbitrary text to the 24-point evaluator and card check and checks what must hold
// for every input, not just that nothing crashes.

#include "points24/CardGame.h"
#include "points24/Evaluator.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

std::optional<std::int32_t> Evaluate(const std::string& text) {
    try {
        return points24::EvaluateExpression(text);
    } catch (const points24::EvaluationError&) {
        return std::nullopt;
    }
}

// Cards from the first four runs of digits, so that the card check often passes and the
// evaluation behind it gets exercised; values 0 (before a deal) to 13.
points24::Cards CardsFromText(const std::string& text) {
    points24::Cards cards{0, 0, 0, 0};
    std::size_t card = 0;
    for (std::size_t i = 0; i < text.size() && card < cards.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::int32_t value = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            value = (value * 10 + (text[i] - '0')) % 1000;
        }
        cards[card++] = value % 14;
    }
    return cards;
}

void CheckOutcome(const std::string& text) {
    const auto value = Evaluate(text);
    Require(!value || *value >= 0, "an evaluation never yields a negative number");
    Require(Evaluate(text) == value, "an evaluation keeps no state");

    const auto cards = CardsFromText(text);
    const auto outcome = points24::CheckAnswer(text, cards);
    const bool information = outcome.Icon == points24::MessageIcon::Information;
    if (text.empty()) {
        Require(outcome.Title == "错误：" && outcome.Text == "您没有输入任何数！" && !information,
                "empty text");
    } else if (!points24::NumbersMatchCards(text, cards)) {
        Require(outcome.Title == "输入错误：" && !information, "card check");
    } else if (!value) {
        Require(outcome.Title == "输入错误:" && outcome.Text == "您的输入有误" && !information,
                "evaluation failure");
    } else if (*value == 24) {
        Require(outcome.Title == "对了：" && outcome.Text == "您真行！！！继续努力！" &&
                    information,
                "right answer");
    } else {
        Require(outcome.Title == "错了:" && !information &&
                    outcome.Text == "您输入的表达式的计算结果为" + std::to_string(*value) + "!",
                "wrong answer");
    }
}

// For non-negative operands repeated squaring is exact while the value stays below 2^53,
// so below 1e15 the text must be the exact power.
void CheckPower(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return;
    }
    const std::int32_t base = data[0] | (data[1] << 8);
    const std::int32_t exponent = data[2];
    std::string text;
    try {
        text = points24::PowerText(base, exponent);
    } catch (const points24::EvaluationError&) {
        Require(exponent * std::log10(static_cast<double>(base)) > 307, "power overflow");
        return;
    }
    constexpr std::uint64_t limit = 1'000'000'000'000'000ull;
    const auto factor = static_cast<std::uint64_t>(base);
    std::uint64_t exact = 1;
    bool large = false;
    for (std::int32_t i = 0; i < exponent && !large; ++i) {
        large = factor != 0 && exact > (limit - 1) / factor;
        exact *= factor;
    }
    if (large) {
        Require(text.find('E') != std::string::npos, "large powers in exponent form");
    } else {
        Require(text == std::to_string(exact), "small powers as exact digits");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckOutcome(std::string(reinterpret_cast<const char*>(data), size));
    CheckPower(data, size);
    return 0;
}

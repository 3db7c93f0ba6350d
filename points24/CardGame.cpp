/*
 * Holds the 24-point rules as plain functions plus a small state holder whose methods return
 * effect lists for a window to carry out instead of touching widgets. A deal is BeginDeal,
 * DealCard for each index, then EndDeal; Check and Tick may follow. The values DealCard stores in
 * CardValue are what CheckAnswer compares the typed numbers against.
 */
#include "points24/CardGame.h"

#include "points24/Evaluator.h"

#include <algorithm>

namespace points24 {

std::int32_t DrawCardValue(core::Random& generator) { return generator.next() % 13 + 1; }

bool NumbersMatchCards(std::string text, const Cards& cards) {
    std::erase(text, '(');
    std::erase(text, ')');

    Cards numbers{};
    for (auto& number : numbers) {
        // Each pass reads the digits before the first operator and drops them together with that
        // operator: "1+2*3+4" yields 1, 2, 3, 4. Fewer than four numbers leave an empty text,
        // which StrictToInt rejects; numbers past the fourth are never read.
        const int p = FirstOperatorPos(text);
        const auto value = StrictToInt(SubText(text, 1, p - 1));
        if (!value) {
            return false;
        }
        number = *value;
        text = SubText(text, p + 1, static_cast<int>(text.size()));
    }

    Cards counted = cards;
    for (auto& card : counted) {
        if (card > 10) {
            card = 1;
        }
    }
    // Only membership is tested, so one card value may stand for several of the numbers.
    return std::all_of(numbers.begin(), numbers.end(), [&counted](std::int32_t number) {
        return std::find(counted.begin(), counted.end(), number) != counted.end();
    });
}

CheckOutcome CheckAnswer(const std::string& text, const Cards& cards) {
    if (text.empty()) {
        return {"您没有输入任何数！", "错误：", MessageIcon::Error};
    }
    if (!NumbersMatchCards(text, cards)) {
        return {"您输入的数至少有一个不是系统所发4张扑克中的一个", "输入错误：",
                MessageIcon::Error};
    }
    std::int32_t value = 0;
    try {
        value = EvaluateExpression(text);
    } catch (const EvaluationError&) {
        return {"您的输入有误", "输入错误:", MessageIcon::Error};
    }
    if (value == 24) {
        return {"您真行！！！继续努力！", "对了：", MessageIcon::Information};
    }
    return {"您输入的表达式的计算结果为" + std::to_string(value) + "!",
            "错了:", MessageIcon::Error};
}

std::string ClockText(std::int32_t seconds) {
    return "使用时间：" + std::to_string(seconds) + "秒";
}

std::string CardPicturePath(std::int32_t value) { return "DAT/" + std::to_string(value) + ".bmp"; }

Effects TwentyFourGame::BeginDeal(std::int64_t secondsSinceEpoch) {
    generator_.seed(static_cast<std::uint32_t>(secondsSinceEpoch));
    return {RetitleStart{"重新开始"}};
}

Effects TwentyFourGame::DealCard(int index) {
    auto& card = CardValue.at(static_cast<std::size_t>(index));
    card = DrawCardValue(generator_);
    return {ShowCard{index, CardPicturePath(card)}};
}

Effects TwentyFourGame::EndDeal() {
    UsedSeconds = 0;
    clockRunning_ = true;
    return {ClearEntry{}, RunTimer{true}};
}

Effects TwentyFourGame::Check(const std::string& text) {
    // The clock stops whatever the outcome, even when the text cannot be evaluated.
    clockRunning_ = false;
    return {RunTimer{false}, ShowOutcome{CheckAnswer(text, CardValue)}};
}

Effects TwentyFourGame::Tick() {
    ++UsedSeconds;
    return {ShowClock{ClockText(UsedSeconds)}};
}

} // namespace points24

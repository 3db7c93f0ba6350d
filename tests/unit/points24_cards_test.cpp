/*
 * Covers the 24-points card game's rules and flow. CheckAnswer turns an entered expression and
 * four cards into a message, title and icon. NumbersMatchCards decides whether the first numbers
 * typed are dealt cards. TwentyFourGame is seeded from a second and returns Effects lists that
 * describe what the window must show. A round runs BeginDeal, DealCard for slots 0 to 3, EndDeal,
 * any number of Tick calls and then Check. The clock text, the picture path of each value and how
 * evenly DrawCardValue spreads its values are checked as well.
 */
#include "points24/CardGame.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using points24::Cards;
using points24::CheckAnswer;
using points24::MessageIcon;
using points24::TwentyFourGame;

// Expected message texts shared by many rows: the right answer, numbers that are not dealt cards,
// and input that fails to evaluate.
const std::string Right = "您真行！！！继续努力！";
const std::string WrongCards = "您输入的数至少有一个不是系统所发4张扑克中的一个";
const std::string BadInput = "您的输入有误";

// Message for a well-formed expression whose value is not 24, with that value written in;
// "1+2+3+4" gives WrongResult(10).
std::string WrongResult(int value) {
    return "您输入的表达式的计算结果为" + std::to_string(value) + "!";
}

// The order of the checks shows in the rows. Empty text is reported first, whatever the cards.
// Next the numbers are compared with the cards, so "0+0+0" is a card fault, not bad input. Only
// then is the text evaluated: "5-8+1*3" has matching cards but fails evaluation. The two
// input-error titles differ only in their colon, full width for a card fault and ASCII for an
// evaluation fault.
TEST(Points24Cards, EachCheckOutcomeHasItsOwnMessageTitleAndIcon) {
    struct Case {
        Cards cards;
        std::string text;
        std::string message;
        std::string title;
        MessageIcon icon;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, "", "您没有输入任何数！", "错误：", MessageIcon::Error},
        {{3, 8, 1, 2}, "", "您没有输入任何数！", "错误：", MessageIcon::Error},
        // Before the first deal every card is 0.
        {{0, 0, 0, 0}, "0+0+0+0", WrongResult(0), "错了:", MessageIcon::Error},
        {{0, 0, 0, 0}, "0+0+0", WrongCards, "输入错误：", MessageIcon::Error},
        {{3, 8, 1, 2}, "(3*8)*(2-1)", Right, "对了：", MessageIcon::Information},
        {{3, 8, 2, 1}, "03*8*2/2", Right, "对了：", MessageIcon::Information},
        {{2, 3, 1, 8}, "2^3*3*1", Right, "对了：", MessageIcon::Information},
        {{10, 10, 4, 4}, "(10*10-4)/4", Right, "对了：", MessageIcon::Information},
        // A card may be used more than once and another left out.
        {{6, 2, 3, 4}, "6*6-6-6", Right, "对了：", MessageIcon::Information},
        // Jack, queen and king count as 1, not as themselves.
        {{3, 8, 12, 1}, "3*8*1*1", Right, "对了：", MessageIcon::Information},
        {{3, 8, 11, 13}, "3*8*1*1", Right, "对了：", MessageIcon::Information},
        {{3, 8, 12, 13}, "3*8*12/12", WrongCards, "输入错误：", MessageIcon::Error},
        {{3, 8, 5, 9}, "3*8", WrongCards, "输入错误：", MessageIcon::Error},
        {{1, 2, 3, 4}, "1+2+3+5", WrongCards, "输入错误：", MessageIcon::Error},
        {{3, 8, 1, 1}, "+3*8*1*1", WrongCards, "输入错误：", MessageIcon::Error},
        // Parentheses are dropped before the numbers are cut, so 2(3) reads as 23.
        {{2, 3, 1, 8}, "2(3)+1+8", WrongCards, "输入错误：", MessageIcon::Error},
        // Only four numbers are read.
        {{1, 2, 3, 4}, "1+2+3+4+99", WrongResult(109), "错了:", MessageIcon::Error},
        {{1, 2, 3, 4}, "1+2+3+4", WrongResult(10), "错了:", MessageIcon::Error},
        // Cards match but the evaluation fails.
        {{5, 8, 1, 3}, "5-8+1*3", BadInput, "输入错误:", MessageIcon::Error},
        {{8, 1, 2, 3}, "8/(2-2)+1", BadInput, "输入错误:", MessageIcon::Error},
        {{2, 3, 1, 8}, "2+3+1+8)", BadInput, "输入错误:", MessageIcon::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\" with cards " + std::to_string(c.cards[0]) + " " +
                     std::to_string(c.cards[1]) + " " + std::to_string(c.cards[2]) + " " +
                     std::to_string(c.cards[3]));
        // CheckAnswer is a free function of the text and the cards, so no game object or clock is
        // involved.
        const auto outcome = CheckAnswer(c.text, c.cards);
        EXPECT_EQ(outcome.Text, c.message);
        EXPECT_EQ(outcome.Title, c.title);
        EXPECT_EQ(outcome.Icon, c.icon);
    }
}

// The rows show that only the first four numbers count, each after parentheses are dropped. Each
// number must equal a counted card value, with 11 to 13 counting as 1 and 10 staying 10. Leading
// zeros are allowed ("003"). Fewer than four numbers fail, and so does an empty slot as in "3**8".
// A letter stuck to the fourth number fails ("1x"), yet "3*8*2*1*x" matches because the "x" comes
// after a fifth operator.
TEST(Points24Cards, FirstFourNumbersMustEachBeACountedCardValue) {
    struct Case {
        Cards cards;
        std::string text;
        bool matches;
    };
    const std::vector<Case> cases = {
        {{3, 8, 1, 2}, "3*8*2*1", true},     {{3, 8, 1, 2}, "((3))*((8))*2*1", true},
        {{3, 8, 1, 2}, "003+8+1+2", true},   {{3, 8, 1, 2}, "3*8*2", false},
        {{3, 8, 1, 2}, "3*8*2*", false},     {{3, 8, 1, 2}, "3**8*2*1", false},
        {{3, 8, 1, 2}, "3*8*2*4", false},    {{3, 8, 1, 2}, "3*8*2*1x", false},
        {{3, 8, 1, 2}, "3*8*2*1*x", true},   {{0, 0, 0, 0}, "0+0+0+0", true},
        {{0, 0, 0, 0}, "0+0+0+x", false},    {{0, 0, 0, 0}, "0+0+0+5", false},
        {{13, 13, 13, 13}, "1+1+1+1", true}, {{13, 13, 13, 13}, "13+1+1+1", false},
        {{10, 2, 2, 2}, "10+2+2+2", true},   {{10, 2, 2, 2}, "1+2+2+2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(points24::NumbersMatchCards(c.text, c.cards), c.matches);
    }
}

// Deals the four slots in order and returns the CardValue array they filled; the ShowCard effects
// from DealCard are not needed here.
Cards DealFour(TwentyFourGame& game) {
    for (int i = 0; i < 4; ++i) {
        game.DealCard(i);
    }
    return game.CardValue;
}

// The deal depends on the seed second alone. Seeds 2^32 apart must give the same four cards, so
// only the seed's low 32 bits have any effect. The ten consecutive seconds must give more than
// five distinct deals, which shows that nearby seeds do not collapse to one deal.
TEST(Points24Cards, ReseedingWithTheSameSecondRepeatsTheDeal) {
    TwentyFourGame game;
    game.BeginDeal(1'700'000'000);
    const Cards first = DealFour(game);
    game.BeginDeal(1'700'000'000);
    EXPECT_EQ(DealFour(game), first);

    TwentyFourGame other;
    other.BeginDeal(1'700'000'000 + (std::int64_t{1} << 32));
    EXPECT_EQ(DealFour(other), first);

    std::set<Cards> deals;
    for (std::int64_t second = 1'700'000'000; second < 1'700'000'010; ++second) {
        game.BeginDeal(second);
        deals.insert(DealFour(game));
    }
    EXPECT_GT(deals.size(), 5u);
}

// Expected count per value is 130000 / 13 = 10000, and the tolerance is 10% of that, 1000. counts
// has 14 slots so a value indexes it directly; slot 0 stays unused, and the ASSERTs keep the index
// in range.
TEST(Points24Cards, ValuesAreAboutEquallyLikely) {
    core::Random generator(12345);
    std::array<int, 14> counts{};
    constexpr int draws = 130'000;
    for (int i = 0; i < draws; ++i) {
        const auto value = points24::DrawCardValue(generator);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 13);
        ++counts[static_cast<std::size_t>(value)];
    }
    for (int value = 1; value <= 13; ++value) {
        SCOPED_TRACE("value " + std::to_string(value));
        EXPECT_NEAR(counts[static_cast<std::size_t>(value)], draws / 13, draws / 13 / 10);
    }
}

// A fresh game starts at 0 used seconds, so the first Tick shows 1. Each Tick returns a single
// ShowClock built from ClockText of the new count, and value n's picture is "DAT/n.bmp".
TEST(Points24Cards, ClockTextCountsTheTicksAndEachValueHasItsPicture) {
    TwentyFourGame game;
    EXPECT_EQ(game.Tick(), points24::Effects{points24::ShowClock{"使用时间：1秒"}});
    EXPECT_EQ(game.Tick(), points24::Effects{points24::ShowClock{"使用时间：2秒"}});
    EXPECT_EQ(game.UsedSeconds, 2);
    EXPECT_EQ(points24::ClockText(0), "使用时间：0秒");
    EXPECT_EQ(points24::ClockText(125), "使用时间：125秒");
    EXPECT_EQ(points24::CardPicturePath(1), "DAT/1.bmp");
    EXPECT_EQ(points24::CardPicturePath(13), "DAT/13.bmp");
}

// BeginDeal only retitles the start button; DealCard then shows slot i with its value's picture.
// The clock is reset in EndDeal, not BeginDeal, so a tick during dealing still counts until
// EndDeal clears the entry and starts the timer. Check always stops the timer before showing the
// outcome, leaves UsedSeconds for the player to read, and judges even after the clock has already
// stopped.
TEST(Points24Game, ADealRunsTheClockFromZeroAndACheckStopsItAndJudges) {
    using namespace points24;
    TwentyFourGame game;
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_EQ(game.BeginDeal(1'700'000'000), Effects{RetitleStart{"重新开始"}});
    for (int i = 0; i < 4; ++i) {
        const Effects shown = game.DealCard(i);
        EXPECT_EQ(shown, (Effects{ShowCard{i, CardPicturePath(game.CardValue[i])}}));
    }
    game.Tick();
    EXPECT_EQ(game.UsedSeconds, 1) << "the clock is not reset before the deal is complete";
    EXPECT_EQ(game.EndDeal(), (Effects{ClearEntry{}, RunTimer{true}}));
    EXPECT_EQ(game.UsedSeconds, 0);
    EXPECT_TRUE(game.ClockRunning());

    game.Tick();
    // A single card number is too few numbers for a right answer, so the expected outcome is taken
    // from CheckAnswer rather than written out.
    const std::string expression = std::to_string(game.CardValue[0]);
    EXPECT_EQ(game.Check(expression),
              (Effects{RunTimer{false}, ShowOutcome{CheckAnswer(expression, game.CardValue)}}));
    EXPECT_EQ(game.Check(""), (Effects{RunTimer{false}, ShowOutcome{{"您没有输入任何数！", "错误：",
                                                                     MessageIcon::Error}}}));
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_EQ(game.UsedSeconds, 1) << "the time taken stays to be read";
}

} // namespace

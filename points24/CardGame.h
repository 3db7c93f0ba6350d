#pragma once

// The 24-point game's rules apart from any window: the deal, the card check, the
// outcome of a check and the clock.

#include "core/Effects.h"
#include "core/Random.h"

#include <array>
#include <cstdint>
#include <string>

namespace points24 {

using Cards = std::array<std::int32_t, 4>;

// The icon of the box that tells the outcome.
enum class MessageIcon { Error, Information };

struct CheckOutcome {
    std::string Text;  // UTF-8
    std::string Title; // UTF-8
    MessageIcon Icon;
    bool operator==(const CheckOutcome&) const = default;
};

// A value from 1 to 13.
std::int32_t DrawCardValue(core::Random& generator);

// The first four numbers of the text (parentheses removed) must each be a card value,
// values above 10 counting as 1.
bool NumbersMatchCards(std::string text, const Cards& cards);

// Steps after the clock stops: empty text, card check, evaluation, 24 or not.
CheckOutcome CheckAnswer(const std::string& text, const Cards& cards);

// "使用时间：" + n + "秒"
std::string ClockText(std::int32_t seconds);

// "DAT/" + n + ".bmp"
std::string CardPicturePath(std::int32_t value);

// Effects for the window to carry out.
// The start button's caption after the first deal.
struct RetitleStart {
    std::string Caption;
    bool operator==(const RetitleStart&) const = default;
};
// Card index (0..3) shows the picture of the asset folder, written "DAT/n.bmp".
struct ShowCard {
    int Index;
    std::string Picture;
    bool operator==(const ShowCard&) const = default;
};
// The expression box emptied and given the focus.
struct ClearEntry {
    bool operator==(const ClearEntry&) const = default;
};
// The clock's timer runs or stops.
struct RunTimer {
    bool Running;
    bool operator==(const RunTimer&) const = default;
};
struct ShowClock {
    std::string Text; // UTF-8
    bool operator==(const ShowClock&) const = default;
};
struct ShowOutcome {
    CheckOutcome Outcome;
    bool operator==(const ShowOutcome&) const = default;
};

using Effects =
    core::EffectList<RetitleStart, ShowCard, ClearEntry, RunTimer, ShowClock, ShowOutcome>;

// The state one game window holds for its lifetime. A deal is three steps, so that a card
// whose picture cannot be shown ends it there: the later cards keep their values and the
// clock goes on as it was.
class TwentyFourGame {
  public:
    Cards CardValue{0, 0, 0, 0};
    std::int32_t UsedSeconds = 0;

    // Reseeds with the time in whole seconds: two deals in one second deal the same cards.
    Effects BeginDeal(std::int64_t secondsSinceEpoch);
    // Draws card index (0..3) and stores it.
    Effects DealCard(int index);
    // The clock from zero and an empty expression box.
    Effects EndDeal();
    // Stops the clock and judges the expression.
    Effects Check(const std::string& text);
    // One second of the clock.
    Effects Tick();

    // The clock runs from a deal to the next check.
    bool ClockRunning() const { return clockRunning_; }

  private:
    core::Random generator_;
    bool clockRunning_ = false;
};

} // namespace points24

#pragma once

// The 24-point game's rules apart from any window: the deal, the card check, the
// outcome of a check and the clock.

#include "core/Random.h"

#include <array>
#include <cstdint>
#include <string>

namespace points24 {

using Cards = std::array<std::int32_t, 4>;

enum class MessageIcon : unsigned { Error = 0x10, Information = 0x40 };

struct CheckOutcome {
    std::string text;  // UTF-8
    std::string title; // UTF-8
    MessageIcon icon;
};

// A value from 1 to 13.
std::int32_t DrawCardValue(core::Random& generator);

// The first four numbers of the text (parentheses removed) must each be a card value,
// values above 10 counting as 1.
bool NumbersMatchCards(std::string text, const Cards& CardValue);

// Steps after the clock stops: empty text, card check, evaluation, 24 or not.
CheckOutcome CheckAnswer(const std::string& text, const Cards& CardValue);

// "使用时间：" + n + "秒"
std::string ClockText(std::int32_t seconds);

// "DAT\" + n + ".bmp"
std::string CardPicturePath(std::int32_t value);

// The state one game window holds for its lifetime.
class TwentyFourGame {
  public:
    Cards CardValue{0, 0, 0, 0};
    std::int32_t UsedSeconds = 0;

    // Reseeds with the time in whole seconds: two deals in one second deal the same cards.
    void Reseed(std::int64_t secondsSinceEpoch);
    // Draws card index (0..3), stores it and returns it.
    std::int32_t DealCard(int index);
    // One clock tick; returns the clock text to show.
    std::string Tick();

  private:
    core::Random generator_;
};

} // namespace points24

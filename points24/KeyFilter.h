#pragma once

namespace points24 {

// Typed characters the expression box accepts: digits, the five operators, parentheses
// and backspace. Everything else, Enter included, is discarded.
constexpr bool KeyPassesFilter(char16_t ch) {
    if (ch >= u'0' && ch <= u'9')
        return true;
    switch (ch) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'^':
    case u'(':
    case u')':
    case 8:
        return true;
    default:
        return false;
    }
}

} // namespace points24

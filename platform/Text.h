#pragma once

// Over Qt: lone carriage returns kept in texts and shown as line breaks; UTF-8 model texts.

#include <QString>

#include <string_view>

namespace platform {

// Texts keep their single carriage returns; only the display turns them into line breaks,
// since labels and painted text would show a lone CR as a blank.
inline QString DisplayText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

inline QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace platform

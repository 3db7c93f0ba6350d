#pragma once

#include <QString>

#include <string>

namespace platform {

// Texts keep their single carriage returns; only the display turns them into line breaks,
// since labels and painted text would show a lone CR as a blank.
inline QString DisplayText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace platform

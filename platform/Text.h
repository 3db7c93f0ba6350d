#pragma once

// Over Qt: lone carriage returns kept in texts and shown as line breaks; UTF-8 model texts,
// and their translation with the numbers they hold.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

// A model's UTF-8 text in the interface language. The models know no language, so the
// window looks their texts up under the model's context, with each number standing as %1,
// %2 … ("使用时间：12秒" as "使用时间：%1秒"); where no translation is installed the text
// comes back as it was.
inline QString TranslateModelText(const char* context, std::string_view utf8) {
    static const QRegularExpression number(QStringLiteral("-?[0-9]+"));
    const QString text = Q(utf8);
    QString pattern;
    QStringList numbers;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        pattern += text.mid(from, match.capturedStart() - from);
        numbers.append(match.captured());
        pattern += QLatin1Char('%') + QString::number(numbers.size());
        from = match.capturedEnd();
    }
    pattern += text.mid(from);
    QString translated = QCoreApplication::translate(context, pattern.toUtf8().constData());
    for (const QString& value : numbers)
        translated = translated.arg(value);
    return translated;
}

} // namespace platform

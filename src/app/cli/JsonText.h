#pragma once

// Small pieces of hand-written JSON: the commands write their keys in a fixed,
// documented order, which QJsonObject (sorted keys) cannot.

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace cartolo::cli::json {

// The shortest text that reads back as the same double.
inline QString number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// A quoted, escaped JSON string.
inline QString string(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

inline QString optionalString(const std::optional<QString> &text) { return text ? string(*text) : QStringLiteral("null"); }

inline QString array(std::initializer_list<double> values)
{
    QStringList parts;
    for (double v : values)
        parts << number(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace cartolo::cli::json

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace cartolo::Units {

// Formats a number for the user with the current locale at the time of the
// call: 0 to 1 fraction digits, the locale's grouping and decimal separator,
// no unit.
QString format(double value);

// The unit every length is shown and typed in. The model stays in points;
// these functions take and give millimetres, as the model's setters do.
enum class Unit { mm, in };

// The user's choice when there is one, else the locale's (localeDefault).
Unit current();
// Inches where LC_MEASUREMENT is imperial, else millimetres.
Unit localeDefault();
// The stored choice; absent follows the locale.
void setChoice(std::optional<Unit> unit);
std::optional<Unit> choice();

// "mm" or "in", the preference's value.
QString rawValue(Unit unit);
std::optional<Unit> fromRawValue(QStringView raw);

// The unit's symbol as shown after a number: "mm" or "in".
QString symbol(Unit unit = current());
// A length in the current unit, no unit: millimetres with 0 to 1 fraction
// digits, inches with 0 to 2.
QString formatLength(double mm);
// The same with its unit: "3 mm", "0.12 in".
QString lengthText(double mm);
// Two lengths and the unit: "204 × 291 mm", "8 × 10.5 in".
QString sizeText(double widthMM, double heightMM);
// A length the user typed, in the current unit unless it ends in one of
// mm, cm, in or ″; in millimetres. Absent when it is no number.
std::optional<double> parseLength(const QString &text);

} // namespace cartolo::Units

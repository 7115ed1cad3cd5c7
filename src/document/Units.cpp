/*
 * Converts lengths between millimetres and the text the user reads or types. The unit comes from
 * current(), which looks at the choice shared by the whole process and then at the locale, so a
 * call to setChoice() changes what the later calls show and how they read a bare number. The
 * output functions share numberText() for rounding, and parseLength() goes the other way.
 */
#include "Units.h"

#include <QCoreApplication>
#include <QLocale>

#include <langinfo.h>

#include <cmath>

namespace cartolo::Units {

namespace {

constexpr double kMMPerInch = 25.4;

std::optional<Unit> g_choice;

QString numberText(double value, int maxDigits)
{
    const double scale = std::pow(10.0, maxDigits);
    // Rounds first, then drops trailing zeros: with two digits 10.5 stays "10.5", and with one
    // digit 3.04 becomes 3 and shows as "3".
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0; // no "-0"
    // The fewest digits that still show the rounded value.
    int digits = 0;
    // Counts how often the value must be multiplied by ten to become whole. The 1e-9 absorbs
    // floating-point noise from the multiplications, which would otherwise add a needless digit.
    for (double shifted = rounded; digits < maxDigits && std::abs(shifted - std::round(shifted)) > 1e-9; ++digits)
        shifted *= 10;
    return QLocale().toString(rounded, 'f', digits); // the default locale at the moment of the call
}

} // namespace

QString format(double value) { return numberText(value, 1); }

Unit current() { return g_choice.value_or(localeDefault()); }

Unit localeDefault()
{
    // glibc answers with the number itself as the first byte: 1 metric, 2 imperial.
    const char *measurement = nl_langinfo(_NL_MEASUREMENT_MEASUREMENT);
    return measurement && measurement[0] == 2 ? Unit::in : Unit::mm;
}

void setChoice(std::optional<Unit> unit) { g_choice = unit; }

std::optional<Unit> choice() { return g_choice; }

QString rawValue(Unit unit) { return unit == Unit::in ? QStringLiteral("in") : QStringLiteral("mm"); }

std::optional<Unit> fromRawValue(QStringView raw)
{
    if (raw == u"mm")
        return Unit::mm;
    if (raw == u"in")
        return Unit::in;
    return std::nullopt;
}

QString symbol(Unit unit)
{
    // Translated for display, unlike rawValue(), whose text must stay the same in every language
    // to be read back.
    return unit == Unit::in ? QCoreApplication::translate("Units", "in") : QCoreApplication::translate("Units", "mm");
}

QString formatLength(double mm)
{
    return current() == Unit::in ? numberText(mm / kMMPerInch, 2) : numberText(mm, 1);
}

QString lengthText(double mm)
{
    return QCoreApplication::translate("Units", "%1 %2").arg(formatLength(mm), symbol());
}

QString sizeText(double widthMM, double heightMM)
{
    return QCoreApplication::translate("Units", "%1 × %2 %3")
        .arg(formatLength(widthMM), formatLength(heightMM), symbol());
}

std::optional<double> parseLength(const QString &text)
{
    QString number = text.trimmed();
    double perUnit = current() == Unit::in ? kMMPerInch : 1;
    const struct {
        QStringView suffix;
        double mm;
    } suffixes[] = {{u"mm", 1}, {u"cm", 10}, {u"in", kMMPerInch}, {u"\u2033", kMMPerInch}, {u"\"", kMMPerInch}};
    for (const auto &s : suffixes) {
        // A typed unit overrides the current one: "2 cm" gives 20 and "2 in" gives 50.8 whichever
        // unit is set.
        if (number.endsWith(s.suffix, Qt::CaseInsensitive)) {
            number = number.chopped(s.suffix.size()).trimmed();
            perUnit = s.mm;
            break;
        }
    }
    bool ok = false;
    // Reads the user's own number format, so "2,5 cm" gives 25 under a locale with a decimal
    // comma. A unit with no number before it fails here. Zero and negative numbers are returned as
    // they are.
    const double value = QLocale().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value * perUnit;
}

} // namespace cartolo::Units

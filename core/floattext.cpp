// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "floattext.h"

#include "exceptions.h"
#include "extended.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace Zelvar
{

namespace
{

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

[[noreturn]] void ThrowNotANumber(const QString &text)
{
    throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
}

// A finite, non-zero double as 18 significant decimal digits, rounded to nearest with ties to
// even, and the decimal exponent of the first digit: value = d.ddd… × 10^Exponent.
struct Decimal18 {
    static constexpr int Precision = 18;
    bool Negative = false;
    std::string Digits; // always Precision characters
    int Exponent = 0;
};

Decimal18 ToDecimal18(double value)
{
    // "-d.<17 digits>e-ddd" fits with room to spare. Read in place: this runs twice for every
    // keystroke, and strings would cost an allocation each.
    std::array<char, 40> buf{};
    const char *const end = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                          std::chars_format::scientific, Decimal18::Precision - 1)
                                .ptr;
    Decimal18 d;
    const char *p = buf.data();
    if (*p == '-') {
        d.Negative = true;
        ++p;
    }
    d.Digits.reserve(Decimal18::Precision);
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.Digits += *p;
    ++p;
    if (*p == '+')
        ++p; // from_chars takes a minus sign only
    std::from_chars(p, end, d.Exponent);
    return d;
}

// Adds one to the last digit of a digit string, carrying; returns true when the carry runs
// out of the first digit (the string is then all zeros).
bool IncrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

QString SpecialValueText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The general form of a finite non-zero value with `precision` significant digits: rounded
// half up from the 18-digit form, trailing zeros removed, fixed notation from 1E-4 up to
// 10^precision, scientific otherwise.
QString GeneralText(const Decimal18 &d, int precision, const TFormatSettings &fs)
{
    std::string digits = d.Digits.substr(0, precision);
    int exponent = d.Exponent;
    if (precision < Decimal18::Precision && d.Digits[precision] >= '5' && IncrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    QString out;
    if (d.Negative)
        out += u'-';
    const int count = int(digits.size());
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0) {
            out += u'0';
            out += fs.DecimalSeparator;
            out += QString(-exponent - 1, u'0');
            out += QLatin1StringView(digits);
        } else {
            const int intCount = exponent + 1;
            out += QLatin1StringView(digits.substr(0, intCount));
            if (count < intCount)
                out += QString(intCount - count, u'0');
            if (count > intCount) {
                out += fs.DecimalSeparator;
                out += QLatin1StringView(digits.substr(intCount));
            }
        }
        return out;
    }
    out += QLatin1Char(digits[0]);
    if (count > 1) {
        out += fs.DecimalSeparator;
        out += QLatin1StringView(digits.substr(1));
    }
    out += u'E';
    out += QString::number(exponent);
    return out;
}

// Checks a number text against the grammar and reduces it to its digits and decimal exponent.
TDecimal ParseNumberText(const QString &text, const TFormatSettings &fs)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    TDecimal decimal;

    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        decimal.Negative = text[i] == u'-';
        ++i;
    }
    std::string &digits = decimal.Digits;
    qsizetype intDigits = 0, fracDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++intDigits)
        digits += char(text[i].unicode());
    const bool hasSeparator = i < n && text[i] == fs.DecimalSeparator;
    if (hasSeparator) {
        ++i;
        for (; i < n && IsDigit(text[i]); ++i, ++fracDigits)
            digits += char(text[i].unicode());
    }
    if (intDigits == 0 && fracDigits == 0 && !hasSeparator)
        ThrowNotANumber(text);

    int exponent = 0;
    bool exponentNegative = false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            exponentNegative = text[i] == u'-';
            ++i;
        }
        // Digits are taken while the exponent is below 500; one left over is an error.
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++].unicode() - u'0');
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        ThrowNotANumber(text);

    decimal.Exponent = (exponentNegative ? -exponent : exponent) - std::int64_t(fracDigits);
    // Leading zeros carry nothing, trailing ones only a power of ten: without them more texts
    // take the short way to their value.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    const std::size_t last = digits.find_last_not_of('0');
    if (last != std::string::npos) {
        decimal.Exponent += std::int64_t(digits.size() - last - 1);
        digits.erase(last + 1);
    }
    return decimal;
}

} // namespace

TExtended StrToExtended(const QString &text, const TFormatSettings &fs)
{
    const std::optional<TExtended> value = DecimalToExtended(ParseNumberText(text, fs));
    if (!value)
        ThrowNotANumber(text); // beyond the extended range
    return *value;
}

double StrToFloat(const QString &text, const TFormatSettings &fs)
{
    const std::optional<double> value = DecimalToDouble(ParseNumberText(text, fs));
    if (!value)
        ThrowNotANumber(text); // beyond the extended range
    return *value;
}

QString FormatTwoDecimals(double value, const TFormatSettings &fs)
{
    if (!std::isfinite(value))
        return SpecialValueText(value);
    if (value == 0)
        return QStringLiteral("0") + fs.DecimalSeparator + QStringLiteral("00");

    const Decimal18 d = ToDecimal18(value);
    if (d.Exponent + 1 > Decimal18::Precision)
        return GeneralText(d, Decimal18::Precision, fs);

    // The digits of |value| × 100, cut after the second decimal and rounded half up there.
    const int kept = d.Exponent + 1 + 2;
    std::string cents;
    if (kept >= Decimal18::Precision) {
        cents = d.Digits + std::string(kept - Decimal18::Precision, '0');
    } else if (kept >= 0) {
        cents = kept > 0 ? d.Digits.substr(0, kept) : std::string("0");
        if (d.Digits[kept] >= '5' && IncrementDigits(cents))
            cents = '1' + cents;
    } else {
        cents = "0";
    }
    if (cents.size() < 3)
        cents.insert(0, 3 - cents.size(), '0');
    const std::size_t firstNonZero = cents.find_first_not_of('0');
    const bool isZero = firstNonZero == std::string::npos;
    cents.erase(0, std::min(isZero ? cents.size() : firstNonZero, cents.size() - 3));

    const std::string intDigits = cents.substr(0, cents.size() - 2);
    QString out;
    if (d.Negative && !isZero)
        out += u'-';
    // A locale without a thousands separator (code 0) gets no grouping.
    const bool grouped = !fs.ThousandSeparator.isNull();
    for (std::size_t k = 0; k < intDigits.size(); ++k) {
        if (grouped && k > 0 && (intDigits.size() - k) % 3 == 0)
            out += fs.ThousandSeparator;
        out += QLatin1Char(intDigits[k]);
    }
    out += fs.DecimalSeparator;
    out += QLatin1StringView(cents.substr(cents.size() - 2));
    return out;
}

QString FormatGeneral(double value, const TFormatSettings &fs)
{
    if (!std::isfinite(value))
        return SpecialValueText(value);
    if (value == 0)
        return QStringLiteral("0");
    return GeneralText(ToDecimal18(value), 15, fs);
}

QString TrimControls(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.sliced(first, last - first);
}

} // namespace Zelvar

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/numbertext.h"

#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/uint128.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gmp.h>

namespace Zelvar
{

namespace
{

template <typename Char> bool IsDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

[[noreturn]] void ThrowNotANumber(std::u16string_view text)
{
    throw TEngineError(TFault::Convert, NotANumberText(text));
}

// m × 2^e2 × 10^s, divided and rounded to an integer, ties to even: the 128-bit way when every
// factor fits, GMP's integers otherwise. Returns false when the quotient before rounding is
// not below 10^18 (or is below 10^17), with `tooLarge` telling which.
bool ScaledDigits(std::uint64_t m, int e2, int s, std::uint64_t &q, bool &tooLarge)
{
    constexpr std::uint64_t Low = 100000000000000000ULL, High = 1000000000000000000ULL;
    const int numTwo = std::max(e2, 0), denTwo = std::max(-e2, 0);
    const int numTen = std::max(s, 0), denTen = std::max(-s, 0);
    bool roundUp;
    if (numTen < 39 && denTen < 39 &&
        64 - std::countl_zero(m) + numTwo + BitLength(PowersOfTen128[numTen]) <= 127 &&
        denTwo + BitLength(PowersOfTen128[denTen]) <= 127) {
        const TUInt128 num = (TUInt128(m) << numTwo) * PowersOfTen128[numTen];
        const TUInt128 den = PowersOfTen128[denTen] << denTwo;
        const TUInt128 quotient = num / den, rest = num % den;
        if (quotient >= High || quotient < Low) {
            tooLarge = quotient >= High;
            return false;
        }
        q = std::uint64_t(quotient);
        roundUp = rest > den - rest || (rest == den - rest && (q & 1) != 0);
    } else {
        mpz_t num, den, quotient, rest, bound;
        mpz_inits(num, den, quotient, rest, bound, nullptr);
        mpz_import(num, 1, 1, sizeof m, 0, 0, &m);
        mpz_mul_2exp(num, num, mp_bitcnt_t(numTwo));
        mpz_ui_pow_ui(quotient, 10, unsigned(numTen));
        mpz_mul(num, num, quotient);
        mpz_ui_pow_ui(den, 10, unsigned(denTen));
        mpz_mul_2exp(den, den, mp_bitcnt_t(denTwo));
        mpz_tdiv_qr(quotient, rest, num, den);
        mpz_ui_pow_ui(bound, 10, TDecimal18::Precision);
        tooLarge = mpz_cmp(quotient, bound) >= 0;
        mpz_ui_pow_ui(bound, 10, TDecimal18::Precision - 1);
        const bool fits = !tooLarge && mpz_cmp(quotient, bound) >= 0;
        if (fits) {
            q = 0;
            mpz_export(&q, nullptr, -1, sizeof q, 0, 0, quotient);
            mpz_mul_2exp(rest, rest, 1);
            const int cmp = mpz_cmp(rest, den);
            roundUp = cmp > 0 || (cmp == 0 && (q & 1) != 0);
        }
        mpz_clears(num, den, quotient, rest, bound, nullptr);
        if (!fits)
            return false;
    }
    if (roundUp)
        ++q; // may reach 10^18: the caller moves the exponent
    return true;
}

} // namespace

// Exact: the double is m × 2^e2, and the digits are those of m × 2^e2 × 10^(17 - E) for the
// decimal exponent E of its first digit. No floating-point formatting is involved, so every
// platform (WebAssembly too) gives the same digits.
TDecimal18 ToDecimal18(double value)
{
    const auto bits = BitsOfDouble(value);
    TDecimal18 d;
    d.Negative = (bits >> 63) != 0;
    const int biased = int((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    int e2 = -1074;
    if (biased != 0) {
        m |= std::uint64_t(1) << 52;
        e2 = biased - 1075;
    }
    // floor(log10(2^p)) for p = floor(log2(value)); the first digit's exponent is it or one more.
    const int p = 63 - std::countl_zero(m) + e2;
    int exponent = (p * 78913) >> 18;
    std::uint64_t q = 0;
    for (;;) {
        bool tooLarge = false;
        if (ScaledDigits(m, e2, TDecimal18::Precision - 1 - exponent, q, tooLarge))
            break;
        exponent += tooLarge ? 1 : -1;
    }
    if (q == 1000000000000000000ULL) {
        q /= 10;
        ++exponent;
    }
    d.Exponent = exponent;
    for (int k = TDecimal18::Precision - 1; k >= 0; --k) {
        d.Digits[std::size_t(k)] = char('0' + q % 10);
        q /= 10;
    }
    return d;
}

namespace
{

// Adds one to the last digit of a digit string, carrying; returns true when the carry runs
// out of the first digit (the string is then all zeros).
bool IncrementDigits(char *first, char *last)
{
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

void AppendAscii(std::u16string &out, const char *first, const char *last)
{
    for (; first != last; ++first)
        out += char16_t(*first);
}

void AppendSpecialValue(std::u16string &out, double value)
{
    if (std::isnan(value))
        out += u"NAN";
    else
        out += value < 0 ? u"-INF" : u"INF";
}

void AppendInteger(std::u16string &out, std::int64_t value)
{
    if (value < 0)
        out += u'-';
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    char buf[24];
    char *p = buf + sizeof buf;
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    AppendAscii(out, p, buf + sizeof buf);
}

// The general form of a finite non-zero value with `precision` significant digits: rounded
// half up from the 18-digit form, trailing zeros removed, fixed notation from 1E-4 up to
// 10^precision, scientific otherwise.
void AppendGeneralForm(std::u16string &out, const TDecimal18 &d, int precision,
                       const TSeparators &separators)
{
    std::array<char, TDecimal18::Precision> digits = d.Digits;
    int exponent = d.Exponent;
    if (precision < TDecimal18::Precision && d.Digits[std::size_t(precision)] >= '5' &&
        IncrementDigits(digits.data(), digits.data() + precision)) {
        digits[0] = '1'; // 99…9 rounded up: 10…0, one decade higher
        ++exponent;
    }
    AppendGeneralDigits(out, d.Negative, std::string_view(digits.data(), std::size_t(precision)),
                        exponent, precision, separators);
}

} // namespace

void AppendGeneralDigits(std::u16string &out, bool negative, std::string_view digits,
                         std::int64_t exponent, int precision, const TSeparators &separators)
{
    std::size_t count = digits.size();
    while (count > 1 && digits[count - 1] == '0')
        --count;
    if (count == 0 || (count == 1 && digits[0] == '0')) {
        out += u'0';
        return;
    }
    const char *const first = digits.data();

    if (negative)
        out += u'-';
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0) {
            out += u'0';
            out += separators.Decimal;
            out.append(std::size_t(-exponent - 1), u'0');
            AppendAscii(out, first, first + count);
        } else {
            const std::size_t intCount = std::size_t(exponent) + 1;
            AppendAscii(out, first, first + std::min(count, intCount));
            if (count < intCount)
                out.append(intCount - count, u'0');
            if (count > intCount) {
                out += separators.Decimal;
                AppendAscii(out, first + intCount, first + count);
            }
        }
        return;
    }
    out += char16_t(digits[0]);
    if (count > 1) {
        out += separators.Decimal;
        AppendAscii(out, first + 1, first + count);
    }
    out += u'E';
    AppendInteger(out, exponent);
}

namespace
{

// The window's grammar on UTF-16 or on ASCII text.
template <typename Char>
std::optional<TDecimal> ParseNumber(std::basic_string_view<Char> text, Char decimalSeparator)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    TDecimal decimal;

    while (i < n && text[i] == Char(' '))
        ++i;
    if (i < n && (text[i] == Char('+') || text[i] == Char('-'))) {
        decimal.Negative = text[i] == Char('-');
        ++i;
    }
    std::string &digits = decimal.Digits;
    // A run of digits copied with one resize, not a check of the capacity for each digit.
    const auto takeDigits = [&] {
        std::size_t end = i;
        while (end < n && IsDigit(text[end]))
            ++end;
        const std::size_t at = digits.size();
        digits.resize(at + (end - i));
        std::transform(text.begin() + std::ptrdiff_t(i), text.begin() + std::ptrdiff_t(end),
                       digits.begin() + std::ptrdiff_t(at), [](Char c) { return char(c); });
        const std::size_t count = end - i;
        i = end;
        return count;
    };
    const std::size_t intDigits = takeDigits();
    std::size_t fracDigits = 0;
    const bool hasSeparator = i < n && text[i] == decimalSeparator;
    if (hasSeparator) {
        ++i;
        fracDigits = takeDigits();
    }
    if (intDigits == 0 && fracDigits == 0 && !hasSeparator)
        return std::nullopt;

    int exponent = 0;
    bool exponentNegative = false;
    if (i < n && (text[i] == Char('E') || text[i] == Char('e'))) {
        ++i;
        if (i < n && (text[i] == Char('+') || text[i] == Char('-'))) {
            exponentNegative = text[i] == Char('-');
            ++i;
        }
        // Digits are taken while the exponent is below 500; one left over is an error.
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - Char('0'));
    }
    while (i < n && text[i] == Char(' '))
        ++i;
    if (i != n)
        return std::nullopt;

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

std::optional<TDecimal> ParseNumberText(std::u16string_view text, char16_t decimalSeparator)
{
    return ParseNumber(text, decimalSeparator);
}

std::optional<TDecimal> ParseNumberText(std::string_view text, char decimalSeparator)
{
    return ParseNumber(text, decimalSeparator);
}

TExtended ReadExtended(std::u16string_view text, char16_t decimalSeparator)
{
    const std::optional<TDecimal> decimal = ParseNumberText(text, decimalSeparator);
    if (!decimal)
        ThrowNotANumber(text);
    const std::optional<TExtended> value = DecimalToExtended(*decimal);
    if (!value)
        ThrowNotANumber(text); // beyond the extended range
    return *value;
}

double ReadDouble(std::u16string_view text, char16_t decimalSeparator)
{
    const std::optional<TDecimal> decimal = ParseNumberText(text, decimalSeparator);
    if (!decimal)
        ThrowNotANumber(text);
    const std::optional<double> value = DecimalToDouble(*decimal);
    if (!value)
        ThrowNotANumber(text); // beyond the extended range
    return *value;
}

void AppendTwoDecimals(std::u16string &out, double value, const TSeparators &separators)
{
    if (!std::isfinite(value)) {
        AppendSpecialValue(out, value);
        return;
    }
    if (value == 0) {
        out += u'0';
        out += separators.Decimal;
        out += u"00";
        return;
    }
    const TDecimal18 d = ToDecimal18(value);
    if (d.Exponent + 1 > TDecimal18::Precision) {
        AppendGeneralForm(out, d, TDecimal18::Precision, separators);
        return;
    }

    // The digits of |value| × 100, cut after the second decimal and rounded half up there:
    // at most 18 digits, one more for a carry, kept right-aligned with room for leading zeros.
    const int kept = d.Exponent + 1 + 2;
    std::array<char, 24> buf{};
    char *const end = buf.data() + buf.size();
    char *begin = end;
    if (kept >= TDecimal18::Precision) {
        for (int k = 0; k < kept - TDecimal18::Precision; ++k)
            *--begin = '0';
        begin -= TDecimal18::Precision;
        std::copy(d.Digits.begin(), d.Digits.end(), begin);
    } else if (kept > 0) {
        begin -= kept;
        std::copy(d.Digits.begin(), d.Digits.begin() + kept, begin);
        if (d.Digits[std::size_t(kept)] >= '5' && IncrementDigits(begin, end))
            *--begin = '1';
    } else {
        // Below half a cent, or from half a cent up when the first digit is a 5 or more.
        *--begin = kept == 0 && d.Digits[0] >= '5' ? '1' : '0';
    }
    while (end - begin < 3)
        *--begin = '0';
    while (end - begin > 3 && *begin == '0')
        ++begin;
    const bool isZero = std::all_of(begin, end, [](char c) { return c == '0'; });

    if (d.Negative && !isZero)
        out += u'-';
    // A locale without a thousands separator (code 0) gets no grouping.
    const bool grouped = separators.Thousand != 0;
    const std::ptrdiff_t intCount = end - begin - 2;
    for (std::ptrdiff_t k = 0; k < intCount; ++k) {
        if (grouped && k > 0 && (intCount - k) % 3 == 0)
            out += separators.Thousand;
        out += char16_t(begin[k]);
    }
    out += separators.Decimal;
    AppendAscii(out, end - 2, end);
}

void AppendGeneral(std::u16string &out, double value, const TSeparators &separators)
{
    if (!std::isfinite(value)) {
        AppendSpecialValue(out, value);
        return;
    }
    if (value == 0) {
        out += u'0';
        return;
    }
    AppendGeneralForm(out, ToDecimal18(value), 15, separators);
}

} // namespace Zelvar

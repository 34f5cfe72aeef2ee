// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/legal.h"

#include "engine/errors.h"
#include "engine/text.h"
#include "engine/uint128.h"

#include <algorithm>
#include <array>
#include <bit>
#include <gmp.h>
#include <string>
#include <string_view>

namespace Zelvar
{

namespace
{

// A rate text of the table ("1,95583", "1") as Mantissa / 10^Scale.
struct TRate {
    std::uint64_t Mantissa = 0;
    int Scale = 0;
};

TRate ParseRate(std::string_view text)
{
    TRate rate;
    bool decimals = false;
    for (const char c : text) {
        if (c == ',') {
            decimals = true;
            continue;
        }
        rate.Mantissa = rate.Mantissa * 10 + std::uint64_t(c - '0');
        if (decimals)
            ++rate.Scale;
    }
    return rate;
}

bool IsEuro(const TCurrency &currency)
{
    return &currency == &Euro();
}

// |value| × num / den × 10^k rounded to an integer, an exact half up: the 128-bit way, false
// when a factor does not fit.
bool RoundSmall(TUInt128 value, std::uint64_t num, std::uint64_t den, std::int64_t k,
                TUInt128 &result)
{
    if (k > MaxTen128 || k < -MaxTen128)
        return false;
    const TUInt128 up = PowersOfTen128[std::size_t(std::max<std::int64_t>(k, 0))];
    const TUInt128 down = PowersOfTen128[std::size_t(std::max<std::int64_t>(-k, 0))];
    if (BitLength(value) + BitLength(num) + BitLength(up) > 127 ||
        BitLength(den) + BitLength(down) > 127)
        return false;
    const TUInt128 n = value * num * up, d = TUInt128(den) * down;
    constexpr TUInt128 Max64 = ~std::uint64_t(0);
    if (n <= Max64 && d <= Max64) {
        // Most amounts: 64-bit division, which the processor does, not a library call.
        const std::uint64_t n64 = std::uint64_t(n), d64 = std::uint64_t(d);
        const std::uint64_t q = n64 / d64, rest = n64 % d64;
        result = q + (rest >= d64 - rest ? 1 : 0);
        return true;
    }
    result = n / d;
    const TUInt128 rest = n % d;
    if (rest >= d - rest)
        ++result; // below 2^127, so no carry out
    return true;
}

// RoundSmall where every factor and product fits 64 bits; false otherwise.
bool Round64(std::uint64_t value, std::uint64_t num, std::uint64_t den, std::int64_t k,
             std::uint64_t &result)
{
    constexpr std::int64_t MaxTen64 = 19; // 10^19 < 2^64
    if (k > MaxTen64 || k < -MaxTen64)
        return false;
    const std::uint64_t up =
        std::uint64_t(PowersOfTen128[std::size_t(std::max<std::int64_t>(k, 0))]);
    const std::uint64_t down =
        std::uint64_t(PowersOfTen128[std::size_t(std::max<std::int64_t>(-k, 0))]);
    std::uint64_t n = 0, d = 0;
    if (__builtin_mul_overflow(value, num, &n) || __builtin_mul_overflow(n, up, &n) ||
        __builtin_mul_overflow(den, down, &d))
        return false;
    const std::uint64_t rest = n % d;
    result = n / d + (rest >= d - rest ? 1 : 0);
    return true;
}

// GMP's integers, held for one conversion. The rate factors passed as unsigned long stay
// below 2^32, which is all that type holds on WebAssembly.
class TBig
{
public:
    TBig() { mpz_init(Value); }
    ~TBig() { mpz_clear(Value); }
    TBig(const TBig &) = delete;
    TBig &operator=(const TBig &) = delete;
    mpz_t Value;
};

// The same on GMP's integers, in place.
void RoundBig(mpz_t value, std::uint64_t num, std::uint64_t den, std::int64_t k)
{
    // Beyond this the text could not have come from an amount of the allowed length; a bound
    // keeps the powers of ten from exhausting memory.
    constexpr std::int64_t Limit = 1000000;
    if (k > Limit)
        throw TEngineError(TFault::Overflow);
    if (k < 0 && std::int64_t(mpz_sizeinbase(value, 10)) + 20 < -k) {
        mpz_set_ui(value, 0); // below a tenth of a unit: rounds to zero
        return;
    }
    TBig d, power, rest;
    mpz_set_ui(d.Value, 1);
    mpz_ui_pow_ui(power.Value, 10, static_cast<unsigned long>(k < 0 ? -k : k));
    mpz_mul_ui(value, value, static_cast<unsigned long>(num));
    if (k >= 0)
        mpz_mul(value, value, power.Value);
    else
        mpz_set(d.Value, power.Value);
    mpz_mul_ui(d.Value, d.Value, static_cast<unsigned long>(den));
    mpz_tdiv_qr(value, rest.Value, value, d.Value);
    mpz_mul_2exp(rest.Value, rest.Value, 1);
    if (mpz_cmp(rest.Value, d.Value) >= 0)
        mpz_add_ui(value, value, 1);
}

void AssignDigits(std::string &out, TUInt128 value)
{
    char buf[40];
    char *p = buf + sizeof buf;
    // 128-bit division is a library call: the low digits of a value that fits 64 bits without it.
    while (value > ~std::uint64_t(0)) {
        *--p = char('0' + int(value % 10));
        value /= 10;
    }
    std::uint64_t low = std::uint64_t(value);
    do {
        *--p = char('0' + int(low % 10));
        low /= 10;
    } while (low != 0);
    out.assign(p, buf + sizeof buf);
}

void AssignDigits(std::string &out, const mpz_t value)
{
    out.resize(mpz_sizeinbase(value, 10) + 2);
    mpz_get_str(out.data(), 10, value);
    out.resize(std::char_traits<char>::length(out.c_str()));
}

// The first `precision` + 1 significant digits of M × num / den (M > 0), cut, and the decimal
// exponent of the first: M × num / den = 0.d1 d2 … × 10^(exponent + 1).
void LeadingDigits(const mpz_t m, std::uint64_t num, std::uint64_t den, int precision,
                   std::string &digits, std::int64_t &exponent)
{
    TBig n, d;
    mpz_mul_ui(n.Value, m, static_cast<unsigned long>(num));
    mpz_set_ui(d.Value, static_cast<unsigned long>(den));
    // sizeinbase may be one too high: scaled so that the quotient has at least precision + 1
    // digits.
    const std::int64_t scale = precision + 2 - std::int64_t(mpz_sizeinbase(n.Value, 10)) +
                               std::int64_t(mpz_sizeinbase(d.Value, 10));
    TBig power;
    mpz_ui_pow_ui(power.Value, 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    if (scale >= 0)
        mpz_mul(n.Value, n.Value, power.Value);
    else
        mpz_mul(d.Value, d.Value, power.Value);
    mpz_tdiv_q(n.Value, n.Value, d.Value);
    AssignDigits(digits, n.Value);
    exponent = std::int64_t(digits.size()) - 1 - scale;
    digits.resize(std::size_t(precision) + 1);
}

// The same where everything fits 128 bits, as for most amounts; false when it does not.
bool LeadingDigitsSmall(std::string_view amount, std::uint64_t num, std::uint64_t den,
                        int precision, std::string &digits, std::int64_t &exponent)
{
    if (amount.size() > 19)
        return false;
    TUInt128 n = 0;
    for (const char c : amount)
        n = n * 10 + TUInt128(c - '0');
    if (BitLength(n) + BitLength(num) > 127)
        return false;
    n *= num;
    TUInt128 d = den;
    const auto decimalLength = [](TUInt128 x) {
        int length = 1;
        while (length <= MaxTen128 && x >= PowersOfTen128[std::size_t(length)])
            ++length;
        return length;
    };
    // Exact lengths: the quotient has precision + 1 or + 2 digits.
    const std::int64_t scale = precision + 1 - decimalLength(n) + decimalLength(d);
    const std::size_t ten = std::size_t(scale < 0 ? -scale : scale);
    if (ten > std::size_t(MaxTen128))
        return false;
    TUInt128 &scaled = scale >= 0 ? n : d;
    if (BitLength(scaled) + BitLength(PowersOfTen128[ten]) > 127)
        return false;
    scaled *= PowersOfTen128[ten];
    AssignDigits(digits, n / d);
    exponent = std::int64_t(digits.size()) - 1 - scale;
    digits.resize(std::size_t(precision) + 1);
    return true;
}

} // namespace

TLegalConversion::TLegalConversion(const TCurrency &from, const TCurrency &to, int euroDecimals)
    : FDecimals(to.Decimals)
{
    if (euroDecimals != 0 && (euroDecimals < MinEuroDecimals || euroDecimals > MaxEuroDecimals))
        throw TEngineError(TFault::Argument, u"Die Zahl der Euro-Nachkommastellen muss "
                                             u"zwischen 3 und 10 liegen");
    const TRate in = ParseRate(from.RateText), out = ParseRate(to.RateText);
    if (&from == &to) {
        FFirst = {1, 1, to.Decimals};
    } else if (IsEuro(to)) {
        FFirst = {std::uint64_t(1), in.Mantissa, in.Scale + Euro().Decimals};
    } else if (IsEuro(from)) {
        FFirst = {out.Mantissa, std::uint64_t(1), to.Decimals - out.Scale};
    } else if (euroDecimals == 0) {
        FFirst = {out.Mantissa, in.Mantissa, in.Scale - out.Scale + to.Decimals};
    } else {
        FTwoSteps = true;
        FFirst = {std::uint64_t(1), in.Mantissa, in.Scale + euroDecimals};
        FSecond = {out.Mantissa, std::uint64_t(1), to.Decimals - out.Scale - euroDecimals};
    }
}

void TLegalConversion::Convert(const TDecimal &amount, TLegalAmount &result) const
{
    result.Decimals = FDecimals;
    const std::int64_t k = amount.Exponent + FFirst.Ten;
    // Most amounts: 64-bit integers throughout, which WebAssembly has natively where 128-bit
    // ones are library calls.
    std::uint64_t small64 = 0;
    if (amount.Digits.size() <= 19) {
        for (const char c : amount.Digits)
            small64 = small64 * 10 + std::uint64_t(c - '0');
        if (Round64(small64, FFirst.Numerator, FFirst.Denominator, k, small64) &&
            (!FTwoSteps ||
             Round64(small64, FSecond.Numerator, FSecond.Denominator, FSecond.Ten, small64))) {
            AssignDigits(result.Units, TUInt128(small64));
            result.Negative = amount.Negative && result.Units != "0";
            return;
        }
    }
    TUInt128 small = 0;
    bool fits = amount.Digits.size() <= std::size_t(MaxTen128);
    if (fits) {
        for (const char c : amount.Digits)
            small = small * 10 + TUInt128(c - '0');
        fits = RoundSmall(small, FFirst.Numerator, FFirst.Denominator, k, small) &&
               (!FTwoSteps ||
                RoundSmall(small, FSecond.Numerator, FSecond.Denominator, FSecond.Ten, small));
    }
    if (fits) {
        AssignDigits(result.Units, small);
    } else {
        TBig value;
        if (amount.Digits.empty())
            mpz_set_ui(value.Value, 0);
        else
            mpz_set_str(value.Value, amount.Digits.c_str(), 10);
        RoundBig(value.Value, FFirst.Numerator, FFirst.Denominator, k);
        if (FTwoSteps)
            RoundBig(value.Value, FSecond.Numerator, FSecond.Denominator, FSecond.Ten);
        AssignDigits(result.Units, value.Value);
    }
    result.Negative = amount.Negative && result.Units != "0";
}

TLegalAmount TLegalConversion::Convert(const TDecimal &amount) const
{
    TLegalAmount result;
    Convert(amount, result);
    return result;
}

void TLegalConversion::Exact(const TDecimal &amount, int precision, TSignificant &result) const
{
    result.Negative = amount.Negative;
    result.Digits.clear();
    result.Exponent = 0;
    if (amount.Digits.empty())
        return;
    // amount = Digits × 10^Exponent; a step gives its value × Numerator / Denominator × 10^Ten
    // in the target's sub-units, that is × 10^(Ten - decimals) in its units.
    std::int64_t ten = amount.Exponent + FFirst.Ten;
    std::int64_t exponent = 0;
    if (!FTwoSteps && LeadingDigitsSmall(amount.Digits, FFirst.Numerator, FFirst.Denominator,
                                         precision, result.Digits, exponent)) {
        RoundSignificant(result, exponent);
        result.Exponent = exponent + ten - FDecimals;
        return;
    }
    TBig value;
    mpz_set_str(value.Value, amount.Digits.c_str(), 10);
    const TStep *last = &FFirst;
    if (FTwoSteps) {
        RoundBig(value.Value, FFirst.Numerator, FFirst.Denominator, ten);
        if (mpz_sgn(value.Value) == 0)
            return;
        ten = FSecond.Ten;
        last = &FSecond;
    }
    LeadingDigits(value.Value, last->Numerator, last->Denominator, precision, result.Digits,
                  exponent);
    RoundSignificant(result, exponent);
    result.Exponent = exponent + ten - FDecimals;
}

void TLegalConversion::RoundSignificant(TSignificant &result, std::int64_t &exponent)
{
    // Half away from zero: up when the first digit left out is 5 or more.
    const bool up = result.Digits.back() >= '5';
    result.Digits.pop_back();
    if (up) {
        std::size_t k = result.Digits.size();
        while (k > 0 && result.Digits[k - 1] == '9')
            result.Digits[--k] = '0';
        if (k == 0) {
            result.Digits.insert(result.Digits.begin(), '1'); // 99…9 up: one decade higher
            result.Digits.pop_back();
            ++exponent;
        } else {
            ++result.Digits[k - 1];
        }
    }
    while (!result.Digits.empty() && result.Digits.back() == '0')
        result.Digits.pop_back();
}

void AppendSignificant(std::u16string &out, const TLegalConversion::TSignificant &value,
                       int precision, const TSeparators &separators)
{
    AppendGeneralDigits(out, value.Negative && !value.Digits.empty(), value.Digits, value.Exponent,
                        precision, separators);
}

namespace
{

// The figure in either kind of text, each mark as that text writes it (the thousands mark
// empty: no grouping).
template <class TChar>
void AppendLegal(std::basic_string<TChar> &out, const TLegalAmount &amount,
                 std::basic_string_view<TChar> thousand, std::basic_string_view<TChar> decimal)
{
    const std::string &units = amount.Units;
    const std::size_t decimals = std::size_t(std::max(amount.Decimals, 0));
    // Leading zeros where the amount is below one unit: "0,05".
    const std::size_t padding = units.size() <= decimals ? decimals + 1 - units.size() : 0;
    const std::size_t digits = units.size() + padding;
    const std::size_t intCount = digits - decimals;
    const bool grouped = !thousand.empty();
    const std::size_t length = (amount.Negative ? 1 : 0) + digits +
                               (grouped ? (intCount - 1) / 3 * thousand.size() : 0) +
                               (decimals > 0 ? decimal.size() : 0);
    // Written in place: one resize instead of a check for every character.
    const std::size_t at = out.size();
    out.resize(at + length);
    TChar *p = out.data() + at;
    if (amount.Negative)
        *p++ = TChar('-');
    const auto digit = [&](std::size_t k) {
        return k < padding ? TChar('0') : TChar(units[k - padding]);
    };
    for (std::size_t k = 0; k < intCount; ++k) {
        if (grouped && k > 0 && (intCount - k) % 3 == 0)
            p = std::copy(thousand.begin(), thousand.end(), p);
        *p++ = digit(k);
    }
    if (decimals == 0)
        return;
    p = std::copy(decimal.begin(), decimal.end(), p);
    for (std::size_t k = intCount; k < digits; ++k)
        *p++ = digit(k);
}

} // namespace

void AppendLegalAmount(std::u16string &out, const TLegalAmount &amount,
                       const TSeparators &separators)
{
    AppendLegal<char16_t>(out, amount,
                          std::u16string_view(&separators.Thousand, separators.Thousand ? 1 : 0),
                          std::u16string_view(&separators.Decimal, 1));
}

void AppendLegalAmount(std::string &out, const TLegalAmount &amount, const TSeparators &separators)
{
    char thousand[4], decimal[4];
    AppendLegal<char>(out, amount,
                      std::string_view(thousand, separators.Thousand
                                                     ? EncodeUtf8(separators.Thousand, thousand)
                                                     : 0),
                      std::string_view(decimal, EncodeUtf8(separators.Decimal, decimal)));
}

std::u16string FormatLegalAmount(const TLegalAmount &amount, const TSeparators &separators)
{
    std::u16string out;
    AppendLegalAmount(out, amount, separators);
    return out;
}

} // namespace Zelvar

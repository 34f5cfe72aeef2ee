// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Differential libFuzzer target, x86-64 only: the converter's software arithmetic against the
// x87 unit, whose 80-bit long double is the extended format it emulates. Compared bit for bit,
// with the exceptions the unit raises: reading a number text (strtold_l in the "C" locale),
// rounding an extended value to a double, and the division and multiplication of two doubles
// rounded to extended and then to a double. Any difference prints the case and aborts; at exit
// the number of cases compared is printed.
//
// Each input is a series of cases; each case takes a kind byte and the bytes it needs, biased
// towards what is hard: ties and near-ties at the 64-bit and the 53-bit place, subnormals of
// both formats, the double overflow edge and the extended range's ends.

#include "core/exceptions.h"
#include "core/floattext.h"
#include "core/formatsettings.h"
#include "engine/errors.h"
#include "engine/extended.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fpu_control.h>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

static_assert(LDBL_MANT_DIG == 64, "the reference is the x87 80-bit long double");

namespace
{

using namespace Zelvar;

struct TCounts {
    std::uint64_t Reading = 0, Rounding = 0, Division = 0, Multiplication = 0;
};
TCounts Counts;

std::uint64_t Total()
{
    return Counts.Reading + Counts.Rounding + Counts.Division + Counts.Multiplication;
}

void PrintCounts()
{
    const std::uint64_t total = Total();
    std::fprintf(stderr,
                 "zelvar_fuzz_x87: %" PRIu64 " cases compared with the x87 (reading %" PRIu64
                 ", rounding %" PRIu64 ", division %" PRIu64 ", multiplication %" PRIu64 ")\n",
                 total, Counts.Reading, Counts.Rounding, Counts.Division, Counts.Multiplication);
}

[[noreturn]] void Fail(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "\nzelvar_fuzz_x87: %s\n  %s\n", what, detail.c_str());
    std::abort();
}

std::string Hex(double d)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a (%016" PRIx64 ")", d, std::bit_cast<std::uint64_t>(d));
    return buf;
}

std::string Hex(const TExtended &e)
{
    char buf[80];
    std::snprintf(buf, sizeof buf, "%c0x%016" PRIx64 " * 2^%d", e.Negative ? '-' : '+',
                  e.Significand, int(e.Exponent));
    return buf;
}

// The 80-bit layout: 64-bit significand with its integer bit, then sign and biased exponent.
long double ToLongDouble(const TExtended &e)
{
    const bool subnormalOrZero = e.Significand >> 63 == 0;
    const int biased = subnormalOrZero ? 0 : e.Exponent + 63 + 16383;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &e.Significand, 8);
    const std::uint16_t top = std::uint16_t((e.Negative ? 0x8000 : 0) | biased);
    std::memcpy(bytes + 8, &top, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

TExtended FromLongDouble(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    TExtended e;
    std::uint16_t top;
    std::memcpy(&e.Significand, bytes, 8);
    std::memcpy(&top, bytes + 8, 2);
    e.Negative = (top & 0x8000) != 0;
    const int biased = top & 0x7FFF;
    if (e.Significand != 0)
        e.Exponent = biased == 0 ? -16445 : biased - 16383 - 63;
    return e;
}

bool SameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What a call threw: nothing, or one of the converter's exceptions by class name.
enum class TOutcome { Value, ConvertError, ZeroDivide, InvalidOp, Overflow, Other };

const char *Name(TOutcome o)
{
    static const char *const names[] = {"a value",    "EConvertError", "EZeroDivide",
                                        "EInvalidOp", "EOverflow",     "another exception"};
    return names[int(o)];
}

template <class F> TOutcome Run(F &&f)
{
    try {
        f();
        return TOutcome::Value;
    } catch (const EConvertError &) {
        return TOutcome::ConvertError;
    } catch (const EZeroDivide &) {
        return TOutcome::ZeroDivide;
    } catch (const EInvalidOp &) {
        return TOutcome::InvalidOp;
    } catch (const EOverflow &) {
        return TOutcome::Overflow;
    } catch (const TEngineError &e) { // the engine's arithmetic, called directly
        switch (e.Fault()) {
        case TFault::Convert:
            return TOutcome::ConvertError;
        case TFault::ZeroDivide:
            return TOutcome::ZeroDivide;
        case TFault::InvalidOp:
            return TOutcome::InvalidOp;
        case TFault::Overflow:
            return TOutcome::Overflow;
        case TFault::Argument:
            break;
        }
        return TOutcome::Other;
    } catch (...) {
        return TOutcome::Other;
    }
}

// --- Random values ----------------------------------------------------------------------------

// Sets the bits below position p to a tie (100…0), just below one (011…1), just above one
// (100…01), or leaves them random.
std::uint64_t NearTie(std::uint64_t bits, int p, int pattern)
{
    if (p <= 0 || p > 63)
        return bits;
    const std::uint64_t below = (std::uint64_t(1) << p) - 1;
    const std::uint64_t half = std::uint64_t(1) << (p - 1);
    switch (pattern & 3) {
    case 0:
        return (bits & ~below) | half;
    case 1:
        return (bits & ~below) | (half - 1);
    case 2:
        return (bits & ~below) | half | 1;
    default:
        return bits;
    }
}

double RandomDouble(FuzzedDataProvider &fdp)
{
    const std::uint8_t kind = fdp.ConsumeIntegral<std::uint8_t>();
    std::uint64_t bits = fdp.ConsumeIntegral<std::uint64_t>();
    const std::uint64_t sign = bits & (std::uint64_t(1) << 63);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    switch (kind % 10) {
    case 0: // anything; signalling NaNs made quiet (nothing in the program makes them)
        if ((bits & 0x7FF0000000000000) == 0x7FF0000000000000 && fraction != 0)
            bits |= std::uint64_t(1) << 51;
        return std::bit_cast<double>(bits);
    case 1: // subnormal
        return std::bit_cast<double>(sign | fraction);
    case 2: // the top of the range
        return std::bit_cast<double>(sign | std::uint64_t(0x7FE - (kind >> 4) % 3) << 52 |
                                     fraction);
    case 3: // the bottom of the normal range
        return std::bit_cast<double>(sign | std::uint64_t(1 + (kind >> 4) % 3) << 52 | fraction);
    case 4: // around 1
        return std::bit_cast<double>(sign | std::uint64_t(1023 - 8 + (kind >> 4) % 16) << 52 |
                                     fraction);
    case 5: // an amount as typed: a whole number of cents
        return double(bits % 100000000000) / 100;
    case 6: { // a rate as written: six significant digits
        static const double scales[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1, 10, 100};
        return double(100000 + bits % 900000) * scales[kind >> 5];
    }
    case 7: { // special values
        static const double specials[] = {
            0.0,          -0.0,          INFINITY, -INFINITY,
            NAN,          1.0,           DBL_MAX,  DBL_MIN,
            DBL_TRUE_MIN, -DBL_TRUE_MIN, 1.95583,  1936.27,
            0.787564,     2.0,           0.5,      0x1p-1022 - 0x1p-1074};
        return specials[(kind >> 4) % 16];
    }
    default: // any finite exponent
        return std::bit_cast<double>(sign | (bits >> 52) % 0x7FF << 52 | fraction);
    }
}

// An extended value in the canonical form, with its low bits near a tie somewhere.
TExtended RandomExtended(FuzzedDataProvider &fdp)
{
    const std::uint8_t kind = fdp.ConsumeIntegral<std::uint8_t>();
    const std::uint8_t place = fdp.ConsumeIntegral<std::uint8_t>();
    TExtended e;
    e.Negative = (kind & 0x80) != 0;
    e.Significand = fdp.ConsumeIntegral<std::uint64_t>() | std::uint64_t(1) << 63;
    const std::int32_t offset = fdp.ConsumeIntegralInRange<std::int32_t>(-80, 80);
    switch (kind % 6) {
    case 0: // double overflow edge: values about 2^1024
        e.Exponent = 1024 - 64 + offset / 8;
        break;
    case 1: // double subnormals and below
        e.Exponent = -1022 - 64 + offset;
        break;
    case 2: // normal doubles
        e.Exponent = fdp.ConsumeIntegralInRange<std::int32_t>(-1022, 1023) - 63;
        break;
    case 3: // extended subnormals
        e.Exponent = -16445;
        e.Significand >>= (place >> 2) % 64;
        return e;
    case 4: // anywhere in the extended range
        e.Exponent = fdp.ConsumeIntegralInRange<std::int32_t>(-16382, 16383) - 63;
        break;
    default: // zero
        e.Significand = 0;
        return e;
    }
    // The place that decides the rounding to a double: bit 11 for normal doubles, further up for
    // subnormals; sometimes anywhere.
    int p = 11;
    const std::int32_t top = e.Exponent + 63; // value in [2^top, 2^(top+1))
    if (top < -1022)
        p = std::min(64, 11 + (-1022 - top));
    if (place & 1)
        p = place % 64;
    e.Significand = NearTie(e.Significand, p, place >> 6);
    if (e.Significand >> 63 == 0) // a tie pattern at bit 63 took the integer bit
        e.Significand |= std::uint64_t(1) << 63;
    return e;
}

// --- Decimal texts ------------------------------------------------------------------------------

// digits × 10^exponent, digits without leading zeros.
struct TDecimalText {
    std::string Digits;
    long Exponent = 0;
};

// A natural number in base 10^9, least significant limb first: enough to write the exact
// decimal of m × 2^e.
using TBig = std::vector<std::uint32_t>;
constexpr std::uint32_t BigBase = 1000000000;

void Multiply(TBig &n, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : n) {
        const std::uint64_t product = std::uint64_t(limb) * factor + carry;
        limb = std::uint32_t(product % BigBase);
        carry = product / BigBase;
    }
    for (; carry != 0; carry /= BigBase)
        n.push_back(std::uint32_t(carry % BigBase));
}

// (2 × significand + 1) × 2^(lastPlace - 1) exactly: the midpoint between significand and
// significand + 1 on a grid whose step is 2^lastPlace.
TDecimalText ExactMidpoint(std::uint64_t significand, int lastPlace)
{
    TBig n;
    for (std::uint64_t v = significand; v != 0; v /= BigBase)
        n.push_back(std::uint32_t(v % BigBase));
    if (n.empty())
        n.push_back(0);
    Multiply(n, 2);
    n[0] += 1; // the lowest limb was even, below 10^9 - 1
    TDecimalText d;
    int e = lastPlace - 1;
    if (e >= 0) {
        for (; e >= 29; e -= 29)
            Multiply(n, 1U << 29);
        Multiply(n, 1U << e);
    } else {
        // × 2^-k = × 5^k / 10^k
        d.Exponent = e;
        for (; e <= -13; e += 13)
            Multiply(n, 1220703125); // 5^13
        for (; e < 0; ++e)
            Multiply(n, 5);
    }
    char limb[16];
    std::snprintf(limb, sizeof limb, "%u", n.back());
    d.Digits = limb;
    for (std::size_t k = n.size() - 1; k-- > 0;) {
        std::snprintf(limb, sizeof limb, "%09u", n[k]);
        d.Digits += limb;
    }
    return d;
}

// The midpoint above, or a hair (10^-5 of its last digit) off it.
TDecimalText Midpoint(std::uint64_t significand, int lastPlace, int hair)
{
    TDecimalText mid = ExactMidpoint(significand, lastPlace);
    if (hair != 0) {
        mid.Digits.append(5, '0');
        mid.Exponent -= 5;
        if (hair > 0) {
            mid.Digits.back() = '1';
        } else { // one less in the last place
            std::size_t k = mid.Digits.size();
            while (mid.Digits[--k] == '0')
                mid.Digits[k] = '9';
            --mid.Digits[k];
        }
    }
    return mid;
}

// The number as the program's text ("," as its mark) and as a C text for strtold.
struct TTexts {
    std::string German;
    std::string C;
};

// ±0,digits E k: the exponent stays within what the grammar reads (below 5000 in size).
TTexts Texts(bool negative, const TDecimalText &d)
{
    const std::string sign = negative ? "-" : "";
    const std::string k = std::to_string(long(d.Digits.size()) + d.Exponent);
    return {sign + "0," + d.Digits + "E" + k, sign + "0." + d.Digits + "e" + k};
}

TTexts RandomTexts(FuzzedDataProvider &fdp)
{
    const std::uint8_t kind = fdp.ConsumeIntegral<std::uint8_t>();
    const bool negative = (kind & 0x80) != 0;
    const int hair = int(kind >> 4) % 3 - 1;
    if (kind % 4 == 0) {
        // Midway between two extended values, or a hair off: the tie at the 64th bit. Long
        // decimals cost time (a subnormal one has 11,000 digits, some milliseconds), so mostly
        // moderate exponents, now and then the whole double range, rarely the extended range's
        // ends.
        const std::uint64_t significand = fdp.ConsumeIntegral<std::uint64_t>() | 1ULL << 63;
        const std::uint8_t where = fdp.ConsumeIntegral<std::uint8_t>();
        const std::uint16_t rare = fdp.ConsumeIntegral<std::uint16_t>();
        int lastPlace;
        if (rare % 4096 == 0)
            lastPlace = where & 0x80 ? 16320 : -16445; // the top, or subnormal
        else if (rare % 8 == 0)
            lastPlace = fdp.ConsumeIntegralInRange<int>(-1140, 960);
        else
            lastPlace = fdp.ConsumeIntegralInRange<int>(-200, 60);
        const std::uint64_t subnormal = significand >> where % 64;
        return Texts(negative,
                     Midpoint(lastPlace == -16445 ? subnormal : significand, lastPlace, hair));
    }
    if (kind % 4 == 1) {
        // Midway between two doubles, or a hair off: exact in extended, it must tie to even on
        // the way to a double. Far from 1 only now and then, as above.
        const double d = RandomDouble(fdp);
        if (!std::isfinite(d) || d == 0)
            return {"0", "0"};
        auto bits = std::bit_cast<std::uint64_t>(d);
        int biased = int(bits >> 52 & 0x7FF);
        if ((biased < 1023 - 150 || biased > 1023 + 60) &&
            fdp.ConsumeIntegral<std::uint8_t>() % 8) {
            biased = 1023 - 150 + int(bits % 211);
            bits = (bits & ~(0x7FFULL << 52)) | std::uint64_t(biased) << 52;
        }
        const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
        if (biased == 0)
            return Texts(negative, Midpoint(fraction, -1074, hair));
        return Texts(negative, Midpoint(fraction | 1ULL << 52, biased - 1075, hair));
    }
    // Plain texts: up to 40 digits, a separator anywhere, any exponent the grammar reads.
    std::string digits = fdp.ConsumeBytesAsString(fdp.ConsumeIntegralInRange<std::size_t>(1, 40));
    for (char &c : digits)
        c = char('0' + std::uint8_t(c) % 10);
    const std::size_t point = fdp.ConsumeIntegralInRange<std::size_t>(0, digits.size());
    const int exponent = kind % 16 == 2 ? fdp.ConsumeIntegralInRange<int>(-4999, 4999)
                                        : fdp.ConsumeIntegralInRange<int>(-340, 340);
    const std::string sign = negative ? "-" : "";
    const std::string intPart = digits.substr(0, point), fracPart = digits.substr(point);
    const std::string e = std::to_string(exponent);
    // "," alone reads as 0; C wants a digit.
    return {sign + intPart + "," + fracPart + "E" + e,
            sign + (intPart.empty() ? "0" : intPart) + "." + fracPart + "e" + e};
}

// --- The comparisons ----------------------------------------------------------------------------

locale_t CLocale;

void CompareReading(const TTexts &texts)
{
    const QString text = QString::fromLatin1(texts.German);
    char *end = nullptr;
    const long double reference = strtold_l(texts.C.c_str(), &end, CLocale);
    if (*end != '\0')
        Fail("the reference text is not a C number", texts.C);
    std::optional<TExtended> extended;
    const TOutcome readOutcome = Run([&] { extended = StrToExtended(text, GermanFormatSettings); });
    const TOutcome expected = std::isinf(reference) ? TOutcome::ConvertError : TOutcome::Value;
    if (readOutcome != expected)
        Fail("StrToExtended: the outcome differs from strtold",
             texts.German + ": " + Name(readOutcome) + ", x87 " + Name(expected));
    if (extended && !(*extended == FromLongDouble(reference)))
        Fail("StrToExtended: the value differs from strtold",
             texts.German + ": " + Hex(*extended) + ", x87 " + Hex(FromLongDouble(reference)));

    double value = 0;
    const TOutcome floatOutcome = Run([&] { value = StrToFloat(text, GermanFormatSettings); });
    volatile long double ld = reference;
    const double d = double(ld);
    const TOutcome expectedFloat = std::isinf(reference) ? TOutcome::ConvertError
                                   : std::isinf(d)       ? TOutcome::Overflow
                                                         : TOutcome::Value;
    if (floatOutcome != expectedFloat)
        Fail("StrToFloat: the outcome differs from the x87",
             texts.German + ": " + Name(floatOutcome) + ", x87 " + Name(expectedFloat));
    if (floatOutcome == TOutcome::Value && !SameDouble(value, d))
        Fail("StrToFloat: the value differs from the x87",
             texts.German + ": " + Hex(value) + ", x87 " + Hex(d));
    ++Counts.Reading;
}

void CompareRounding(const TExtended &e)
{
    double value = 0;
    const TOutcome outcome = Run([&] { value = ExtendedToDouble(e); });
    volatile long double ld = ToLongDouble(e);
    const double d = double(ld);
    const TOutcome expected = std::isinf(d) ? TOutcome::Overflow : TOutcome::Value;
    if (outcome != expected)
        Fail("ExtendedToDouble: the outcome differs from the x87",
             Hex(e) + ": " + Name(outcome) + ", x87 " + Name(expected));
    if (outcome == TOutcome::Value && !SameDouble(value, d))
        Fail("ExtendedToDouble: the value differs from the x87",
             Hex(e) + ": " + Hex(value) + ", x87 " + Hex(d));
    ++Counts.Rounding;
}

// The x87 with its exception flags: the operation first, then the store to a double.
TOutcome X87(double a, double b, bool divide, double &result)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double x = a, y = b;
    volatile long double r = divide ? x / y : x * y;
    if (std::fetestexcept(FE_INVALID))
        return TOutcome::InvalidOp;
    if (std::fetestexcept(FE_DIVBYZERO))
        return TOutcome::ZeroDivide;
    if (std::fetestexcept(FE_OVERFLOW))
        return TOutcome::Overflow;
    volatile double stored = r;
    if (std::fetestexcept(FE_OVERFLOW))
        return TOutcome::Overflow;
    result = stored;
    return TOutcome::Value;
}

void CompareOperation(double a, double b, bool divide)
{
    double value = 0;
    const TOutcome outcome =
        Run([&] { value = divide ? ExtendedQuotient(a, b) : ExtendedProduct(a, b); });
    double reference = 0;
    const TOutcome expected = X87(a, b, divide, reference);
    const std::string what = Hex(a) + (divide ? " / " : " * ") + Hex(b);
    if (outcome != expected)
        Fail(divide ? "ExtendedQuotient: the outcome differs from the x87"
                    : "ExtendedProduct: the outcome differs from the x87",
             what + ": " + Name(outcome) + ", x87 " + Name(expected));
    if (outcome == TOutcome::Value && !SameDouble(value, reference))
        Fail(divide ? "ExtendedQuotient: the value differs from the x87"
                    : "ExtendedProduct: the value differs from the x87",
             what + ": " + Hex(value) + ", x87 " + Hex(reference));
    ++(divide ? Counts.Division : Counts.Multiplication);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The reference is only a reference with the unit at its full 64-bit precision.
    fpu_control_t cw;
    _FPU_GETCW(cw);
    if ((cw & _FPU_EXTENDED) != _FPU_EXTENDED) {
        std::fprintf(stderr, "zelvar_fuzz_x87: the x87 does not run at 64-bit precision\n");
        std::abort();
    }
    CLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    std::atexit(PrintCounts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider fdp(data, size);
    // Reading costs far more than the arithmetic (long decimals, large powers of ten), so an
    // input reads at most one text and spends the rest of its bytes on the arithmetic.
    bool read = false;
    for (int n = 0; n < 256 && fdp.remaining_bytes() > 0; ++n) {
        const std::uint8_t kind = fdp.ConsumeIntegral<std::uint8_t>() % 16;
        if (kind == 0 && !read) {
            read = true;
            CompareReading(RandomTexts(fdp));
        } else if (kind < 5) {
            CompareRounding(RandomExtended(fdp));
        } else {
            const double a = RandomDouble(fdp);
            const double b = RandomDouble(fdp);
            CompareOperation(a, b, kind % 2 == 0);
        }
    }
    // A long run shows how far it has come.
    static std::uint64_t nextReport = 10000000;
    if (Total() >= nextReport) {
        PrintCounts();
        nextReport += 10000000;
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// MPFR emulates the fixed formats: a precision of 64 (or 53) bits, the format's exponent range
// and mpfr_subnormalize after every rounding that can land below the normal range, so that
// subnormals get the fewer bits the format gives them without rounding twice. Doubles go in and
// come out by their bit patterns and the processor's floating point does no arithmetic here, so
// neither its precision nor the caller's rounding mode or traps matter.

#include "engine/extended.h"

#include "engine/errors.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint> // before mpfr.h, which declares its intmax_t functions only then
#include <limits>
#include <mpfr.h>

namespace Zelvar
{

namespace
{

// In MPFR's convention a value is m × 2^e with m in [0.5, 1). Extended: smallest subnormal
// 2^-16445 = 0.5 × 2^-16444, largest value just below 2^16384.
constexpr mpfr_prec_t ExtendedBits = 64;
constexpr mpfr_exp_t ExtendedEmin = -16444;
constexpr mpfr_exp_t ExtendedEmax = 16384;
// Double: smallest subnormal 2^-1074, largest value just below 2^1024.
constexpr mpfr_prec_t DoubleBits = 53;
constexpr mpfr_exp_t DoubleEmin = -1073;
constexpr mpfr_exp_t DoubleEmax = 1024;
// TExtended's exponent for subnormals and the smallest normals: 2^-16382 = 2^63 × 2^-16445.
constexpr std::int32_t SubnormalExponent = -16445;

// Sets an exponent range while it lives and puts the previous one back afterwards.
class TExponentRange
{
public:
    TExponentRange(mpfr_exp_t emin, mpfr_exp_t emax)
        : FEmin(mpfr_get_emin()), FEmax(mpfr_get_emax())
    {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    ~TExponentRange()
    {
        mpfr_set_emin(FEmin);
        mpfr_set_emax(FEmax);
    }
    TExponentRange(const TExponentRange &) = delete;
    TExponentRange &operator=(const TExponentRange &) = delete;

private:
    mpfr_exp_t FEmin;
    mpfr_exp_t FEmax;
};

// The caller's state, saved by the outermost TExtendedScope of this thread.
struct TCallerState {
    int Depth = 0;
    mpfr_exp_t Emin = 0;
    mpfr_exp_t Emax = 0;
    mpfr_flags_t Flags = 0;
};
thread_local TCallerState CallerState;

constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k)
        p[k] = p[k - 1] * 10;
    return p;
}();

// Sets x to the decimal rounded to the extended format. Needs the extended range.
void ReadDecimal(mpfr_ptr x, const TDecimal &decimal)
{
    if (decimal.Digits.empty()) {
        mpfr_set_zero(x, decimal.Negative ? -1 : 1);
        return;
    }
    int ternary;
    const std::size_t maxDigits = PowersOfTen.size() - 1; // 19 digits stay below 2^64
    const std::int64_t maxScale = std::int64_t(PowersOfTen.size()) - 1;
    if (decimal.Digits.size() <= maxDigits && decimal.Exponent >= -maxScale &&
        decimal.Exponent <= maxScale) {
        // Short texts, which are all amounts typed by hand and all rates: both the digits and
        // the power of ten are exact at 64 bits, so one multiplication or division gives the
        // exact value rounded once, as the general reading below does, only faster.
        std::uint64_t digits = 0;
        for (const char c : decimal.Digits)
            digits = digits * 10 + std::uint64_t(c - '0');
        mpfr_set_uj(x, digits, MPFR_RNDN);
        if (decimal.Negative)
            mpfr_neg(x, x, MPFR_RNDN);
        const std::int64_t e = decimal.Exponent;
        if (e == 0)
            return; // exact
        MPFR_DECL_INIT(scale, ExtendedBits);
        mpfr_set_uj(scale, PowersOfTen[std::size_t(e < 0 ? -e : e)], MPFR_RNDN);
        ternary = e < 0 ? mpfr_div(x, x, scale, MPFR_RNDN) : mpfr_mul(x, x, scale, MPFR_RNDN);
    } else {
        // The "C" form "[-]digits e exponent" has no decimal point, so the C locale's does not
        // matter.
        std::string text;
        text.reserve(decimal.Digits.size() + 24);
        if (decimal.Negative)
            text += '-';
        text += decimal.Digits;
        text += 'e';
        text += std::to_string(decimal.Exponent);
        ternary = mpfr_strtofr(x, text.c_str(), nullptr, 10, MPFR_RNDN);
    }
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
}

TExtended ToExtended(mpfr_srcptr x)
{
    TExtended value;
    value.Negative = mpfr_signbit(x) != 0;
    if (mpfr_zero_p(x))
        return value;
    // |x| × 2^(64 - e) is an integer below 2^64: x has at most 64 significant bits.
    MPFR_DECL_INIT(significand, ExtendedBits);
    const mpfr_exp_t e = mpfr_get_exp(x);
    mpfr_mul_2si(significand, x, long(ExtendedBits - e), MPFR_RNDN);
    mpfr_abs(significand, significand, MPFR_RNDN);
    value.Significand = mpfr_get_uj(significand, MPFR_RNDN);
    value.Exponent = std::int32_t(e - ExtendedBits);
    if (value.Exponent < SubnormalExponent) {
        // A subnormal has no bits below 2^-16445: shifting them out loses nothing.
        value.Significand >>= SubnormalExponent - value.Exponent;
        value.Exponent = SubnormalExponent;
    }
    return value;
}

// Sets x to value, within the extended format. Needs the extended range.
void FromExtended(mpfr_ptr x, const TExtended &value)
{
    const int ternary = mpfr_set_uj_2exp(x, value.Significand, value.Exponent, MPFR_RNDN);
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    if (value.Negative)
        mpfr_neg(x, x, MPFR_RNDN);
}

// A double as an MPFR number of 64 bits, built from its bit pattern: exact, and without the
// processor's floating point. The number points into this object, so it stays where it is.
class TDoubleOperand
{
public:
    explicit TDoubleOperand(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int biased = int((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
        int kind = MPFR_REGULAR_KIND;
        mpfr_exp_t exponent = 0; // MPFR's: value = 0.1xxx (binary) × 2^exponent
        std::uint64_t significand = 0;
        if (biased == 0x7FF) {
            kind = fraction != 0 ? MPFR_NAN_KIND : MPFR_INF_KIND;
        } else if (biased == 0 && fraction == 0) {
            kind = MPFR_ZERO_KIND;
        } else if (biased == 0) { // subnormal: fraction × 2^-1074
            const int shift = std::countl_zero(fraction);
            significand = fraction << shift;
            exponent = 64 - 1074 - shift;
        } else { // (2^52 + fraction) × 2^(biased - 1075)
            significand = (fraction | (std::uint64_t(1) << 52)) << 11;
            exponent = biased - 1075 + 53;
        }
        for (std::size_t k = 0; k < Limbs; ++k)
            FLimbs[k] = mp_limb_t(significand >> (k * GMP_NUMB_BITS));
        mpfr_custom_init_set(FValue, negative && kind != MPFR_NAN_KIND ? -kind : kind, exponent,
                             ExtendedBits, FLimbs.data());
    }
    TDoubleOperand(const TDoubleOperand &) = delete;
    TDoubleOperand &operator=(const TDoubleOperand &) = delete;

    mpfr_srcptr get() const { return FValue; }

private:
    static_assert(ExtendedBits % GMP_NUMB_BITS == 0, "limbs of 32 or 64 bits without nails");
    static constexpr std::size_t Limbs = ExtendedBits / GMP_NUMB_BITS;
    std::array<mp_limb_t, Limbs> FLimbs{};
    mpfr_t FValue;
};

// The bit pattern of a number that is a double already (53 bits or fewer at its place, within
// the double range): exact, and without the processor's floating point.
double ExactDouble(mpfr_srcptr d)
{
    std::uint64_t bits = mpfr_signbit(d) ? std::uint64_t(1) << 63 : 0;
    if (mpfr_regular_p(d)) {
        const mp_limb_t *limbs = static_cast<const mp_limb_t *>(mpfr_custom_get_significand(d));
        // The top 64 bits of the significand, most significant limb last.
        const std::size_t count = std::size_t((mpfr_get_prec(d) - 1) / GMP_NUMB_BITS + 1);
        std::uint64_t top = 0;
        for (std::size_t k = 0; k < count && k * GMP_NUMB_BITS < 64; ++k)
            top |= std::uint64_t(limbs[count - 1 - k]) << (64 - (k + 1) * GMP_NUMB_BITS);
        const mpfr_exp_t e = mpfr_get_exp(d); // value = top × 2^(e - 64)
        if (e >= DoubleEmin + DoubleBits - 1) // normal
            bits |= std::uint64_t(e + 1022) << 52 | ((top >> 11) & ((std::uint64_t(1) << 52) - 1));
        else // subnormal: fraction × 2^-1074
            bits |= top >> (-1010 - e);
    }
    return std::bit_cast<double>(bits);
}

// Rounds an extended value to a double, ties to even. Needs the extended range.
double RoundToDouble(mpfr_srcptr x)
{
    if (mpfr_nan_p(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (mpfr_inf_p(x))
        return mpfr_signbit(x) ? -std::numeric_limits<double>::infinity()
                               : std::numeric_limits<double>::infinity();
    if (mpfr_zero_p(x))
        return mpfr_signbit(x) ? -0.0 : 0.0;
    MPFR_DECL_INIT(d, DoubleBits);
    const mpfr_exp_t e = mpfr_get_exp(x);
    if (e > DoubleEmax)
        throw TEngineError(TFault::Overflow);
    if (e >= DoubleEmin + DoubleBits - 1) {
        // At or above 2^-1022 every double has all 53 bits, so subnormalize would change
        // nothing: the one rounding is the whole of it. It may carry up to 2^1024.
        mpfr_set(d, x, MPFR_RNDN);
        if (mpfr_get_exp(d) > DoubleEmax)
            throw TEngineError(TFault::Overflow);
    } else {
        // The rounding here has the extended range; check_range redoes it for the double range
        // from the ternary value, and subnormalize takes away the bits that a double lacks
        // below 2^-1022 without rounding twice.
        int ternary = mpfr_set(d, x, MPFR_RNDN);
        const TExponentRange range(DoubleEmin, DoubleEmax);
        ternary = mpfr_check_range(d, ternary, MPFR_RNDN);
        mpfr_subnormalize(d, ternary, MPFR_RNDN);
    }
    return ExactDouble(d);
}

// What the floating-point unit would raise for an operation on a and b with this result.
void CheckOperation(mpfr_srcptr result, double a, double b, bool isDivision)
{
    const bool nanOperand = std::isnan(a) || std::isnan(b);
    const bool infiniteOperand = std::isinf(a) || std::isinf(b);
    if (mpfr_nan_p(result) && !nanOperand)
        throw TEngineError(TFault::InvalidOp);
    if (mpfr_inf_p(result) && !nanOperand && !infiniteOperand) {
        if (isDivision && b == 0)
            throw TEngineError(TFault::ZeroDivide);
        throw TEngineError(TFault::Overflow);
    }
}

} // namespace

TExtendedScope::TExtendedScope()
{
    TCallerState &state = CallerState;
    if (state.Depth++ > 0)
        return;
    state.Emin = mpfr_get_emin();
    state.Emax = mpfr_get_emax();
    state.Flags = mpfr_flags_save();
    mpfr_set_emin(ExtendedEmin);
    mpfr_set_emax(ExtendedEmax);
}

TExtendedScope::~TExtendedScope()
{
    TCallerState &state = CallerState;
    if (--state.Depth > 0)
        return;
    mpfr_set_emin(state.Emin);
    mpfr_set_emax(state.Emax);
    mpfr_flags_restore(state.Flags, MPFR_FLAGS_ALL);
}

std::optional<TExtended> DecimalToExtended(const TDecimal &decimal)
{
    const TExtendedScope scope;
    MPFR_DECL_INIT(x, ExtendedBits);
    ReadDecimal(x, decimal);
    if (mpfr_inf_p(x))
        return std::nullopt;
    return ToExtended(x);
}

std::optional<double> DecimalToDouble(const TDecimal &decimal)
{
    const TExtendedScope scope;
    MPFR_DECL_INIT(x, ExtendedBits);
    ReadDecimal(x, decimal);
    if (mpfr_inf_p(x))
        return std::nullopt;
    return RoundToDouble(x);
}

double RoundToDouble(const TExtended &value)
{
    const TExtendedScope scope;
    MPFR_DECL_INIT(x, ExtendedBits);
    FromExtended(x, value);
    if (mpfr_inf_p(x))
        throw TEngineError(TFault::Overflow);
    return RoundToDouble(x);
}

// x / 1 and x × 1 are x in every format, NaN and infinities included: with the Euro on one side
// of a conversion, which is most of them, one of the two steps needs no rounding.
constexpr double One = 1.0;

double ExtendedQuotient(double a, double b)
{
    if (b == One)
        return a;
    const TExtendedScope scope;
    const TDoubleOperand x(a), y(b);
    MPFR_DECL_INIT(q, ExtendedBits);
    mpfr_subnormalize(q, mpfr_div(q, x.get(), y.get(), MPFR_RNDN), MPFR_RNDN);
    CheckOperation(q, a, b, true);
    return RoundToDouble(q);
}

double ExtendedProduct(double a, double b)
{
    if (b == One)
        return a;
    const TExtendedScope scope;
    const TDoubleOperand x(a), y(b);
    MPFR_DECL_INIT(p, ExtendedBits);
    mpfr_subnormalize(p, mpfr_mul(p, x.get(), y.get(), MPFR_RNDN), MPFR_RNDN);
    CheckOperation(p, a, b, false);
    return RoundToDouble(p);
}

} // namespace Zelvar

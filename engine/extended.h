// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The converter's arithmetic in the extended format (64-bit mantissa, x87 exponent range),
// done in software so that every processor gives the same bits, whatever rounding mode or traps
// the caller has set. Free of MPFR's header so that its users need not see it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zelvar
{

// An extended-precision value: (-1)^Negative × Significand × 2^Exponent. As the reading gives
// it, a normal value has the top bit of Significand set; a value below 2^-16382 (subnormal) has
// Exponent -16445 and the top bit clear; zero has Significand 0 and Exponent 0.
struct TExtended {
    bool Negative = false;
    std::int32_t Exponent = 0;
    std::uint64_t Significand = 0;

    friend bool operator==(const TExtended &, const TExtended &) = default;
};

// MPFR's exponent range and flags are per-thread state that a host program using MPFR relies
// on. Every function here sets the extended range for its work and puts the caller's range and
// flags back afterwards (also when it throws); a caller that makes several calls in a row may
// hold one TExtendedScope around them, so that the switch happens once.
class TExtendedScope
{
public:
    TExtendedScope();
    ~TExtendedScope();
    TExtendedScope(const TExtendedScope &) = delete;
    TExtendedScope &operator=(const TExtendedScope &) = delete;
};

// A number text reduced to its value: ±Digits × 10^Exponent, where Digits holds ASCII digits
// without leading zeros (empty for zero).
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;
};

// The exact value rounded to the extended format, ties to even; std::nullopt when it lies
// beyond the extended range.
std::optional<TExtended> DecimalToExtended(const TDecimal &decimal);

// DecimalToExtended, then rounded to a double. Throws TFault::Overflow beyond the double range.
std::optional<double> DecimalToDouble(const TDecimal &decimal);

// a / b and a × b, each rounded to the extended format and then to a double, as the
// floating-point unit would with its invalid-operation, division-by-zero and overflow exceptions
// enabled, as TEngineError: TFault::InvalidOp (0 / 0, ∞ / ∞, ∞ × 0), TFault::ZeroDivide (a
// finite non-zero a / 0), TFault::Overflow (beyond the double range). NaN operands give NaN without
// an error, as quiet NaNs do there.
double ExtendedQuotient(double a, double b);
double ExtendedProduct(double a, double b);

// Rounds to a double, ties to even (subnormal doubles included). Throws TFault::Overflow when
// the value is beyond the double range.
double RoundToDouble(const TExtended &value);

} // namespace Zelvar

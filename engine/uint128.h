// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The 128-bit integers that exact decimal work takes where its numbers fit, before it falls
// back to GMP's: the powers of ten they hold and the bit length that tells whether a product
// fits. Internal to the engine.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Zelvar
{

using TUInt128 = unsigned __int128;

inline constexpr int MaxTen128 = 38; // 10^38 < 2^127

inline constexpr std::array<TUInt128, MaxTen128 + 1> PowersOfTen128 = [] {
    std::array<TUInt128, MaxTen128 + 1> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k)
        p[k] = p[k - 1] * 10;
    return p;
}();

inline int BitLength(TUInt128 x)
{
    const auto high = std::uint64_t(x >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(std::uint64_t(x));
}

} // namespace Zelvar

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The currency table: the Euro and the twenty-one national currencies it replaced, with the
// conversion rates fixed by Council regulation. The one home of every code, name, rate and
// sub-unit; the window's component, the command line and the browser page take theirs from it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Zelvar
{

struct TCurrency {
    std::string_view Code;     // ISO 4217: "DEM", "LUF"
    std::string_view Name;     // German, UTF-8: "Deutsche Mark"
    std::string_view RateText; // units per 1 EUR as the regulation writes it: "1,95583"
    std::string_view Since;    // the day the rate took effect, ISO 8601: "1999-01-01"
    int Decimals;              // decimals of the sub-unit (0 for the lira, 2 for the mark)
};

// The Euro first (rate "1"), then the national currencies in the order they joined; those of
// 1999 in the order of the window's input list.
std::span<const TCurrency> Currencies();

// The Euro's entry.
const TCurrency &Euro();

// The entry of an ISO code, case-insensitive; "LXG", the window's name for the Luxembourg
// franc, is taken as LUF. nullptr for an unknown code.
const TCurrency *FindCurrency(std::string_view code);

} // namespace Zelvar

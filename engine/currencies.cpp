// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/currencies.h"

#include <algorithm>
#include <array>

namespace Zelvar
{

namespace
{

// Rates: Council Regulation (EC) No 2866/98 on the conversion rates, and the regulations that
// amended it at each later changeover: No 1478/2000 (GRD), No 1086/2006 (SIT), No 1135/2007
// (CYP), No 1134/2007 (MTL), No 694/2008 (SKK), No 671/2010 (EEK), No 870/2013 (LVL), No 851/2014
// (LTL), (EU) 2022/1208 (HRK) and the Council's regulation of July 2025 (BGN). Sub-units: the
// minor-unit column of ISO 4217 as it stood when each currency was replaced; the peseta, the
// Belgian and Luxembourg francs, the lira, the drachma and the escudo were reckoned in whole units.
constexpr std::array<TCurrency, 22> Table{{
    {"EUR", "Euro", "1", "1999-01-01", 2},
    {"DEM", "Deutsche Mark", "1,95583", "1999-01-01", 2},
    {"BEF", "Belgischer Franc", "40,3399", "1999-01-01", 0},
    {"ESP", "Spanische Peseta", "166,386", "1999-01-01", 0},
    {"FRF", "Französischer Franc", "6,55957", "1999-01-01", 2},
    {"IEP", "Irisches Pfund", "0,787564", "1999-01-01", 2},
    {"ITL", "Italienische Lira", "1936,27", "1999-01-01", 0},
    {"LUF", "Luxemburgischer Franc", "40,3399", "1999-01-01", 0},
    {"NLG", "Niederländischer Gulden", "2,20371", "1999-01-01", 2},
    {"ATS", "Österreichischer Schilling", "13,7603", "1999-01-01", 2},
    {"PTE", "Portugiesischer Escudo", "200,482", "1999-01-01", 0},
    {"FIM", "Finnische Mark", "5,94573", "1999-01-01", 2},
    {"GRD", "Griechische Drachme", "340,750", "2001-01-01", 0},
    {"SIT", "Slowenischer Tolar", "239,640", "2007-01-01", 2},
    {"CYP", "Zypern-Pfund", "0,585274", "2008-01-01", 2},
    {"MTL", "Maltesische Lira", "0,429300", "2008-01-01", 2},
    {"SKK", "Slowakische Krone", "30,1260", "2009-01-01", 2},
    {"EEK", "Estnische Krone", "15,6466", "2011-01-01", 2},
    {"LVL", "Lettischer Lats", "0,702804", "2014-01-01", 2},
    {"LTL", "Litauischer Litas", "3,45280", "2015-01-01", 2},
    {"HRK", "Kroatische Kuna", "7,53450", "2023-01-01", 2},
    {"BGN", "Bulgarischer Lew", "1,95583", "2026-01-01", 2},
}};

bool SameCode(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const char c = a[k] >= 'a' && a[k] <= 'z' ? char(a[k] - 'a' + 'A') : a[k];
        if (c != b[k])
            return false;
    }
    return true;
}

} // namespace

std::span<const TCurrency> Currencies()
{
    return Table;
}

const TCurrency &Euro()
{
    return Table[0];
}

const TCurrency *FindCurrency(std::string_view code)
{
    if (SameCode(code, "LXG"))
        code = "LUF";
    for (const TCurrency &currency : Table)
        if (SameCode(code, currency.Code))
            return &currency;
    return nullptr;
}

} // namespace Zelvar

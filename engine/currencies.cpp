// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/currencies.h"

#include "engine/text.h"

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

// The signs written beside amounts, each with its currency's code. Only signs that name one
// currency of the table: "£" and "kr" name several and are left out.
struct TSign {
    std::u16string_view Text;
    std::string_view Code;
};
constexpr TSign Signs[] = {
    {u"€", "EUR"},    {u"DM", "DEM"},   {u"bfr", "BEF"},  {u"FB", "BEF"},  {u"BF", "BEF"},
    {u"Pts", "ESP"},  {u"Pta", "ESP"},  {u"Ptas", "ESP"}, {u"₧", "ESP"},   {u"FF", "FRF"},
    {u"IR£", "IEP"},  {u"Lit.", "ITL"}, {u"Lit", "ITL"},  {u"₤", "ITL"},   {u"lfr", "LUF"},
    {u"hfl", "NLG"},  {u"fl.", "NLG"},  {u"ƒ", "NLG"},    {u"öS", "ATS"},  {u"ÖS", "ATS"},
    {u"Esc.", "PTE"}, {u"Esc", "PTE"},  {u"mk", "FIM"},   {u"Fmk", "FIM"}, {u"Dr.", "GRD"},
    {u"Δρχ.", "GRD"}, {u"₯", "GRD"},    {u"C£", "CYP"},   {u"£C", "CYP"},  {u"Lm", "MTL"},
    {u"Sk", "SKK"},   {u"Ls", "LVL"},   {u"Lt", "LTL"},   {u"kn", "HRK"},  {u"лв.", "BGN"},
    {u"лв", "BGN"},
};

constexpr std::size_t MaxMarkLength = 4;
static_assert(std::all_of(std::begin(Signs), std::end(Signs),
                          [](const TSign &sign) { return sign.Text.size() <= MaxMarkLength; }));

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char16_t Upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

// ASCII letters in either case, every other character exactly.
template <class Char> bool SameMark(std::u16string_view text, std::basic_string_view<Char> mark)
{
    if (text.size() != mark.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (Upper(text[k]) != Upper(char16_t(mark[k])))
            return false;
    return true;
}

// A letter of any script, as far as marks go: the ones next to a mark would make it part of a
// word ("DMark", "Lita"). Digits, blanks, signs and brackets are not.
bool IsLetter(char16_t c)
{
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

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

const TCurrency *FindCurrencySign(std::u16string_view text)
{
    if (text.size() == 3 && std::all_of(text.begin(), text.end(), IsAsciiLetter)) {
        const char code[3] = {char(text[0]), char(text[1]), char(text[2])};
        if (const TCurrency *currency = FindCurrency(std::string_view(code, 3)))
            return currency;
    }
    for (const TSign &sign : Signs)
        if (SameMark(text, sign.Text))
            return FindCurrency(sign.Code);
    return nullptr;
}

const TCurrency *FindCurrencySign(std::string_view utf8)
{
    // No sign is longer than a few characters; a long text is none without converting it.
    if (utf8.size() > 16)
        return nullptr;
    return FindCurrencySign(std::u16string_view(Utf8ToUtf16(utf8)));
}

TCurrencyMark CurrencyMarkAt(std::u16string_view text, bool atEnd)
{
    // The longest first: "Lit." before "Lit".
    for (std::size_t length = std::min<std::size_t>(MaxMarkLength, text.size()); length > 0;
         --length) {
        const std::u16string_view part =
            atEnd ? text.substr(text.size() - length) : text.substr(0, length);
        const TCurrency *currency = FindCurrencySign(part);
        if (!currency)
            continue;
        // The mark stands apart from a neighbouring word.
        if (length < text.size() && IsLetter(atEnd ? text[text.size() - length - 1] : text[length]))
            continue;
        return {currency, length};
    }
    return {};
}

} // namespace Zelvar

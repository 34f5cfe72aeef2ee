// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/writing.h"

#include "engine/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace Zelvar
{

namespace
{

// Ireland, Cyprus and Malta printed their pounds and liri with a decimal point and comma
// thousands ("IR£1,234.56", "C£1,000", "Lm 12.50"), as in English; Portugal put the cifrão
// between escudos and centavos ("1.234$50", "100$00"; Banco de Portugal's notes and coins, and
// e.g. https://en.wikipedia.org/wiki/Cifr%C3%A3o). Every other country of the table wrote a
// decimal comma, as Germans do, with a dot or a blank between thousands, which the German
// reading takes already.
constexpr TNotation German{};
constexpr TNotation Ireland{u'.', u',', u"in Irland", u"IR£"};
constexpr TNotation Cyprus{u'.', u',', u"in Zypern", u"C£"};
constexpr TNotation Malta{u'.', u',', u"auf Malta", u"Lm"};
constexpr TNotation Portugal{u'$', u'.', u"in Portugal", u"Esc."};

enum class TKind { Sign, Name };

// The signs and names written beside amounts, each with the codes of the currencies it names.
// Signs: as the currencies' notes, coins, price tags and banks printed them. Names: the German
// names of the currency table, the names German speakers say ("Mark", "Schilling", "Gulden")
// with their plurals (Duden), and the names in the countries' own languages with the plurals
// that stand after numbers, as the EU's Interinstitutional Style Guide lists the former
// national currencies in its list of currencies (https://style-guide.europa.eu). A sign or
// name that several of them were written with names them all ("£", "Franc", "Krone"); it
// counts where the currency converted from is one of them.
struct TEntry {
    std::u16string_view Text;
    std::string_view Codes;
    TKind Kind;
};
constexpr TEntry Entries[] = {
    // The euro.
    {u"€", "EUR", TKind::Sign},
    {u"Euro", "EUR", TKind::Name},
    {u"Euros", "EUR", TKind::Name},
    {u"евро", "EUR", TKind::Name},
    {u"ευρώ", "EUR", TKind::Name},
    // Germany.
    {u"DM", "DEM", TKind::Sign},
    {u"Mark", "DEM", TKind::Name},
    {u"D-Mark", "DEM", TKind::Name},
    {u"Deutsche Mark", "DEM", TKind::Name},
    // Belgium and Luxembourg, with France: "F", "Fr." and the names of the franc.
    {u"bfr", "BEF", TKind::Sign},
    {u"bfr.", "BEF", TKind::Sign},
    {u"FB", "BEF", TKind::Sign},
    {u"BF", "BEF", TKind::Sign},
    {u"Belgischer Franc", "BEF", TKind::Name},
    {u"Belgische Francs", "BEF", TKind::Name},
    {u"Belgischer Franken", "BEF", TKind::Name},
    {u"lfr", "LUF", TKind::Sign},
    {u"lfr.", "LUF", TKind::Sign},
    {u"Luxemburgischer Franc", "LUF", TKind::Name},
    {u"Luxemburgische Francs", "LUF", TKind::Name},
    {u"Luxemburger Franken", "LUF", TKind::Name},
    {u"FF", "FRF", TKind::Sign},
    {u"Französischer Franc", "FRF", TKind::Name},
    {u"Französische Francs", "FRF", TKind::Name},
    {u"F", "FRF BEF LUF", TKind::Sign},
    {u"Fr", "FRF BEF LUF", TKind::Sign},
    {u"Fr.", "FRF BEF LUF", TKind::Sign},
    {u"fr", "FRF BEF LUF", TKind::Sign},
    {u"fr.", "FRF BEF LUF", TKind::Sign},
    {u"Franc", "FRF BEF LUF", TKind::Name},
    {u"Francs", "FRF BEF LUF", TKind::Name},
    {u"Franken", "FRF BEF LUF", TKind::Name},
    {u"Frank", "FRF BEF LUF", TKind::Name},
    // Spain.
    {u"Pts", "ESP", TKind::Sign},
    {u"Pts.", "ESP", TKind::Sign},
    {u"Pta", "ESP", TKind::Sign},
    {u"Pta.", "ESP", TKind::Sign},
    {u"Ptas", "ESP", TKind::Sign},
    {u"Ptas.", "ESP", TKind::Sign},
    {u"₧", "ESP", TKind::Sign},
    {u"Peseta", "ESP", TKind::Name},
    {u"Pesetas", "ESP", TKind::Name},
    {u"Peseten", "ESP", TKind::Name},
    {u"Spanische Peseta", "ESP", TKind::Name},
    // Ireland, Cyprus and Malta: "£" was the sign of all three.
    {u"IR£", "IEP", TKind::Sign},
    {u"Irisches Pfund", "IEP", TKind::Name},
    {u"Punt", "IEP", TKind::Name},
    {u"C£", "CYP", TKind::Sign},
    {u"£C", "CYP", TKind::Sign},
    {u"Zypern-Pfund", "CYP", TKind::Name},
    {u"Lm", "MTL", TKind::Sign},
    {u"Maltesische Lira", "MTL", TKind::Name},
    {u"Liri", "MTL", TKind::Name},
    {u"£", "IEP CYP MTL", TKind::Sign},
    {u"Pfund", "IEP CYP", TKind::Name},
    // Italy; "L." and "Lira" were Malta's too.
    {u"Lit.", "ITL", TKind::Sign},
    {u"Lit", "ITL", TKind::Sign},
    {u"₤", "ITL", TKind::Sign},
    {u"Lire", "ITL", TKind::Name},
    {u"Italienische Lira", "ITL", TKind::Name},
    {u"L.", "ITL MTL", TKind::Sign},
    {u"L", "ITL MTL", TKind::Sign},
    {u"Lira", "ITL MTL", TKind::Name},
    // The Netherlands.
    {u"hfl", "NLG", TKind::Sign},
    {u"hfl.", "NLG", TKind::Sign},
    {u"fl", "NLG", TKind::Sign},
    {u"fl.", "NLG", TKind::Sign},
    {u"f", "NLG", TKind::Sign},
    {u"ƒ", "NLG", TKind::Sign},
    {u"Gulden", "NLG", TKind::Name},
    {u"Niederländischer Gulden", "NLG", TKind::Name},
    // Austria.
    {u"öS", "ATS", TKind::Sign},
    {u"ÖS", "ATS", TKind::Sign},
    {u"S", "ATS", TKind::Sign},
    {u"Schilling", "ATS", TKind::Name},
    {u"Schillinge", "ATS", TKind::Name},
    {u"Österreichischer Schilling", "ATS", TKind::Name},
    // Portugal.
    {u"Esc.", "PTE", TKind::Sign},
    {u"Esc", "PTE", TKind::Sign},
    {u"Escudo", "PTE", TKind::Name},
    {u"Escudos", "PTE", TKind::Name},
    {u"Portugiesischer Escudo", "PTE", TKind::Name},
    // Finland.
    {u"mk", "FIM", TKind::Sign},
    {u"mk.", "FIM", TKind::Sign},
    {u"Fmk", "FIM", TKind::Sign},
    {u"Markka", "FIM", TKind::Name},
    {u"Markkaa", "FIM", TKind::Name},
    {u"Finnmark", "FIM", TKind::Name},
    {u"Finnische Mark", "FIM", TKind::Name},
    // Greece.
    {u"Dr", "GRD", TKind::Sign},
    {u"Dr.", "GRD", TKind::Sign},
    {u"Δρχ", "GRD", TKind::Sign},
    {u"Δρχ.", "GRD", TKind::Sign},
    {u"₯", "GRD", TKind::Sign},
    {u"Drachme", "GRD", TKind::Name},
    {u"Drachmen", "GRD", TKind::Name},
    {u"Griechische Drachme", "GRD", TKind::Name},
    {u"δραχμή", "GRD", TKind::Name},
    {u"δραχμές", "GRD", TKind::Name},
    {u"δραχμών", "GRD", TKind::Name},
    // Slovenia.
    {u"Tolar", "SIT", TKind::Name},
    {u"Tolarja", "SIT", TKind::Name},
    {u"Tolarji", "SIT", TKind::Name},
    {u"Tolarjev", "SIT", TKind::Name},
    {u"Slowenischer Tolar", "SIT", TKind::Name},
    // Slovakia and Estonia: "Krone" was both.
    {u"Sk", "SKK", TKind::Sign},
    {u"Sk.", "SKK", TKind::Sign},
    {u"Koruna", "SKK", TKind::Name},
    {u"Koruny", "SKK", TKind::Name},
    {u"Korún", "SKK", TKind::Name},
    {u"Slowakische Krone", "SKK", TKind::Name},
    {u"kr", "EEK", TKind::Sign},
    {u"Kroon", "EEK", TKind::Name},
    {u"Krooni", "EEK", TKind::Name},
    {u"Estnische Krone", "EEK", TKind::Name},
    {u"Krone", "SKK EEK", TKind::Name},
    {u"Kronen", "SKK EEK", TKind::Name},
    // Latvia and Lithuania.
    {u"Ls", "LVL", TKind::Sign},
    {u"Lats", "LVL", TKind::Name},
    {u"Lati", "LVL", TKind::Name},
    {u"Latu", "LVL", TKind::Name},
    {u"Lettischer Lats", "LVL", TKind::Name},
    {u"Lt", "LTL", TKind::Sign},
    {u"Litas", "LTL", TKind::Name},
    {u"Litai", "LTL", TKind::Name},
    {u"Litų", "LTL", TKind::Name},
    {u"Litauischer Litas", "LTL", TKind::Name},
    // Croatia.
    {u"kn", "HRK", TKind::Sign},
    {u"Kuna", "HRK", TKind::Name},
    {u"Kune", "HRK", TKind::Name},
    {u"Kroatische Kuna", "HRK", TKind::Name},
    // Bulgaria.
    {u"лв.", "BGN", TKind::Sign},
    {u"лв", "BGN", TKind::Sign},
    {u"Lew", "BGN", TKind::Name},
    {u"Lewa", "BGN", TKind::Name},
    {u"Lev", "BGN", TKind::Name},
    {u"Leva", "BGN", TKind::Name},
    {u"лев", "BGN", TKind::Name},
    {u"лева", "BGN", TKind::Name},
    {u"Bulgarischer Lew", "BGN", TKind::Name},
};

constexpr std::size_t MaxEntryLength =
    std::max_element(std::begin(Entries), std::end(Entries), [](const TEntry &a, const TEntry &b) {
        return a.Text.size() < b.Text.size();
    })->Text.size();

// An entry as the readings compare it: its set, and its text folded once.
struct TMarkEntry {
    std::u16string Folded;
    std::u16string_view Printed;
    TCurrencySet Currencies = 0;
    TKind Kind = TKind::Sign;
    bool National = false;
};

std::size_t IndexOf(const TCurrency &currency)
{
    return std::size_t(&currency - Currencies().data());
}

const std::vector<TMarkEntry> &MarkEntries()
{
    static const std::vector<TMarkEntry> entries = [] {
        std::vector<TMarkEntry> out;
        for (const TEntry &entry : Entries) {
            TMarkEntry m;
            m.Printed = entry.Text;
            for (const char16_t c : entry.Text)
                m.Folded += FoldCase(c);
            m.Kind = entry.Kind;
            bool national = entry.Kind == TKind::Sign;
            for (std::size_t k = 0; k < entry.Codes.size(); k += 4) {
                const TCurrency &currency = *FindCurrency(entry.Codes.substr(k, 3));
                m.Currencies |= SetOf(currency);
                national = national && !IsGermanNotation(NotationOf(currency));
            }
            m.National = national;
            out.push_back(std::move(m));
        }
        return out;
    }();
    return entries;
}

// The folded ASCII characters that an entry begins or ends with, for a quick refusal of the
// many texts that start or end with none of them.
struct TEdges {
    std::array<bool, 128> First{}, Last{};
};
const TEdges &Edges()
{
    static const TEdges edges = [] {
        TEdges out;
        for (const TMarkEntry &entry : MarkEntries()) {
            if (entry.Folded.front() < 128)
                out.First[entry.Folded.front()] = true;
            if (entry.Folded.back() < 128)
                out.Last[entry.Folded.back()] = true;
        }
        return out;
    }();
    return edges;
}

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A letter of any script, as far as marks go: the ones next to a mark would make it part of a
// word ("DMark", "Lita"). Digits, blanks, signs and brackets are not.
bool IsLetter(char16_t c)
{
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

bool SameFolded(std::u16string_view text, std::u16string_view folded)
{
    if (text.size() != folded.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (FoldCase(text[k]) != folded[k])
            return false;
    return true;
}

bool Matches(std::u16string_view text, const TMarkEntry &entry, TMatch match)
{
    if (match == TMatch::Printed && entry.Kind == TKind::Sign)
        return text == entry.Printed;
    return SameFolded(text, entry.Folded);
}

// The currency of a three-letter ISO code: in either case when folded, in capitals as printed.
const TCurrency *CodeCurrency(std::u16string_view text, TMatch match)
{
    if (text.size() != 3 || !std::all_of(text.begin(), text.end(), IsAsciiLetter))
        return nullptr;
    if (match == TMatch::Printed &&
        !std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= u'Z'; }))
        return nullptr;
    const char code[3] = {char(text[0]), char(text[1]), char(text[2])};
    return FindCurrency(std::string_view(code, 3));
}

} // namespace

char16_t FoldCase(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
    if (c < 0x100) // Latin-1: À to Þ but ×
        return c >= 0xC0 && c <= 0xDE && c != 0xD7 ? char16_t(c + 0x20) : c;
    if (c < 0x180) { // Latin Extended-A: pairs, upper case first
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return char16_t(c | 1);
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return c % 2 == 1 ? char16_t(c + 1) : c;
        if (c == 0x178)
            return 0xFF;
        if (c == 0x17F)
            return u's';
        return c;
    }
    if (c >= 0x370 && c < 0x400) { // Greek
        if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB))
            return char16_t(c + 0x20);
        switch (c) {
        case 0x386:
            return 0x3AC;
        case 0x388:
        case 0x389:
        case 0x38A:
            return char16_t(c + 0x25);
        case 0x38C:
            return 0x3CC;
        case 0x38E:
        case 0x38F:
            return char16_t(c + 0x3F);
        case 0x3C2: // final sigma
            return 0x3C3;
        default:
            return c;
        }
    }
    if (c >= 0x400 && c < 0x430) // Cyrillic: Ѐ to Џ, А to Я
        return c < 0x410 ? char16_t(c + 0x50) : char16_t(c + 0x20);
    return c;
}

TCurrencySet SetOf(const TCurrency &currency)
{
    return TCurrencySet(1) << IndexOf(currency);
}

bool Contains(TCurrencySet set, const TCurrency &currency)
{
    return (set & SetOf(currency)) != 0;
}

const TCurrency *OnlyCurrency(TCurrencySet set)
{
    if (set == 0 || (set & (set - 1)) != 0)
        return nullptr;
    return &Currencies()[std::size_t(std::countr_zero(set))];
}

std::u16string CurrencyList(TCurrencySet set)
{
    std::u16string out;
    const int count = std::popcount(set);
    int k = 0;
    for (const TCurrency &currency : Currencies()) {
        if (!Contains(set, currency))
            continue;
        if (k > 0)
            out += k + 1 == count ? u" oder " : u", ";
        out += Utf8ToUtf16(currency.Name);
        out += u" (";
        out += Utf8ToUtf16(currency.Code);
        out += u')';
        ++k;
    }
    return out;
}

const TNotation &NotationOf(const TCurrency &currency)
{
    // Looked up for every amount read: most currencies are told by their first letter.
    const std::string_view code = currency.Code;
    switch (code.front()) {
    case 'I':
        return code == "IEP" ? Ireland : German;
    case 'C':
        return code == "CYP" ? Cyprus : German;
    case 'M':
        return code == "MTL" ? Malta : German;
    case 'P':
        return code == "PTE" ? Portugal : German;
    default:
        return German;
    }
}

bool IsGermanNotation(const TNotation &notation)
{
    return notation.Where.empty();
}

TCurrencyMark CurrencyMarkAt(std::u16string_view text, bool atEnd, TMatch match)
{
    const auto part = [&](std::size_t length) {
        return atEnd ? text.substr(text.size() - length) : text.substr(0, length);
    };
    // The mark stands apart from a neighbouring word.
    const auto standsApart = [&](std::size_t length) {
        return length == text.size() ||
               !IsLetter(atEnd ? text[text.size() - length - 1] : text[length]);
    };
    // The longest that stands apart: "Lit." before "Lit", "Deutsche Mark" before "Mark".
    TCurrencyMark mark;
    bool printed = false; // the mark so far is written exactly as its entry
    if (text.empty())
        return mark;
    const char16_t edge = FoldCase(atEnd ? text.back() : text.front());
    // A digit, a blank or a letter no entry begins (ends) with: no mark at all. Most texts
    // that reach here are no amount and should cost little.
    const auto &edges = atEnd ? Edges().Last : Edges().First;
    if (edge >= 128 || edges[edge]) {
        for (const TMarkEntry &entry : MarkEntries()) {
            const std::size_t length = entry.Folded.size();
            if ((atEnd ? entry.Folded.back() : entry.Folded.front()) != edge ||
                length < mark.Length || length > text.size() ||
                !Matches(part(length), entry, match) || !standsApart(length))
                continue;
            // Of two that fold alike, the one written as printed: "F" the franc, "f" the
            // guilder; "fl" written otherwise names both.
            const bool exact = part(length) == entry.Printed;
            if (length == mark.Length && exact == printed) {
                mark.Currencies |= entry.Currencies;
                mark.National = mark.National && entry.National;
            } else if (length > mark.Length || exact) {
                mark = {entry.Currencies, length, entry.National};
                printed = exact;
            }
        }
    }
    if (mark.Length < 3 && text.size() >= 3 && standsApart(3)) {
        if (const TCurrency *currency = CodeCurrency(part(3), match))
            mark = {SetOf(*currency), 3, false};
    }
    return mark;
}

TCurrencySet NamedCurrencies(std::u16string_view text, TMatch match)
{
    if (const TCurrency *currency = CodeCurrency(text, match))
        return SetOf(*currency);
    if (text.empty() || text.size() > MaxEntryLength)
        return 0;
    // Of two that fold alike, the one written as printed ("F" the franc, "f" the guilder).
    TCurrencySet folded = 0, printed = 0;
    for (const TMarkEntry &entry : MarkEntries()) {
        if (text == entry.Printed)
            printed |= entry.Currencies;
        else if (Matches(text, entry, match))
            folded |= entry.Currencies;
    }
    return printed ? printed : folded;
}

TCurrencySet NamedCurrencies(std::string_view utf8, TMatch match)
{
    // No entry has more than a few bytes a character: a long text is none without converting.
    if (utf8.size() > 4 * MaxEntryLength)
        return 0;
    return NamedCurrencies(std::u16string_view(Utf8ToUtf16(utf8)), match);
}

const TCurrency *FindCurrencySign(std::u16string_view text)
{
    return OnlyCurrency(NamedCurrencies(text));
}

const TCurrency *FindCurrencySign(std::string_view utf8)
{
    return OnlyCurrency(NamedCurrencies(utf8));
}

} // namespace Zelvar

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// libFuzzer target: the German reading of written amounts (ReadWrittenAmount). Bit 0 of the
// first byte chooses the kind of case:
// - built (bit 0 set): the rest describes an amount as people write it (digits, decimals, one
//   kind of thousands separator, a sign, a trailing minus or brackets, "100,-", a currency
//   code, sign or name before or after, blanks), the German way or the way of the currency's
//   country (Ireland, Cyprus and Malta: "1,234.56"; Portugal: "1.234$56"), converted from
//   the currency it names or from one the case picks. The target writes it out itself and
//   reads its number by a model of its own: each way's grammar, and where the two ways read
//   different values, the country's with its national sign and a refusal without one. The
//   same text with one group a digit short or long, or with a separator of another kind,
//   must be read as the model reads it too: the reading never guesses.
// - any text (bit 0 clear): the rest as UTF-8 (bit 1 clear) or as raw UTF-16 code units, lone
//   surrogates included. A refusal quotes the text exactly (or gives its length beyond the
//   limit); the throwing and the non-throwing forms agree; an accepted amount, written anew in
//   the plain German form, reads as the same value; the amount converter (the law) takes it
//   from its own currency.
// A violation prints the case and aborts.
#include "engine/amount.h"
#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/reading.h"
#include "engine/text.h"
#include "engine/writing.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace Zelvar;

namespace
{

std::u16string CurrentText;

[[noreturn]] void Fail(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "\nzelvar_fuzz_german: %s\n  %s\n  text code points:", what,
                 detail.c_str());
    for (const char16_t c : CurrentText)
        std::fprintf(stderr, " %04X", unsigned(c));
    std::fprintf(stderr, "\n");
    std::abort();
}

void Check(bool ok, const char *what, const std::string &detail = {})
{
    if (!ok)
        Fail(what, detail);
}

// The input bytes one at a time; zeros once they run out.
class TBytes
{
public:
    TBytes(const std::uint8_t *data, std::size_t size) : FData(data), FSize(size) {}
    std::uint8_t Next() { return FAt < FSize ? FData[FAt++] : 0; }
    std::size_t Left() const { return FSize - FAt; }

private:
    const std::uint8_t *FData;
    std::size_t FSize, FAt = 0;
};

// A value as the reading gives it, normalised: no leading or trailing zeros in the digits, and
// no sign on zero.
struct TValue {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;
    bool operator==(const TValue &) const = default;
};

TValue Normalised(bool negative, std::string digits, std::int64_t exponent)
{
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.empty())
        return {};
    return {negative, digits, exponent};
}

TValue ValueOf(const TDecimal &d)
{
    return Normalised(d.Negative, d.Digits, d.Exponent);
}

std::string Show(const TValue &v)
{
    return (v.Negative ? "-" : "") + (v.Digits.empty() ? "0" : v.Digits) + "E" +
           std::to_string(v.Exponent);
}

// The plain German form of a value: '-', digits grouped by '.', ',' decimals; empty when it
// would be longer than an amount may be.
std::u16string PlainGerman(const TValue &v)
{
    if (v.Digits.empty())
        return u"0";
    const std::int64_t intCount = std::int64_t(v.Digits.size()) + v.Exponent;
    const std::int64_t length = std::max<std::int64_t>(intCount, 1) +
                                std::max<std::int64_t>(-v.Exponent, 0) + intCount / 3 + 3;
    if (length > std::int64_t(MaxAmountLength))
        return {};
    std::string integer, fraction;
    if (intCount <= 0) {
        integer = "0";
        fraction = std::string(std::size_t(-intCount), '0') + v.Digits;
    } else if (v.Exponent >= 0) {
        integer = v.Digits + std::string(std::size_t(v.Exponent), '0');
    } else {
        integer = v.Digits.substr(0, std::size_t(intCount));
        fraction = v.Digits.substr(std::size_t(intCount));
    }
    std::u16string out = v.Negative ? u"-" : u"";
    for (std::size_t k = 0; k < integer.size(); ++k) {
        if (k > 0 && (integer.size() - k) % 3 == 0)
            out += u'.';
        out += char16_t(integer[k]);
    }
    if (!fraction.empty()) {
        out += u',';
        for (const char c : fraction)
            out += char16_t(c);
    }
    return out;
}

// Reads with both forms and checks that they agree; false with the message on a refusal.
bool Read(std::u16string_view text, TWrittenAmount &out, std::u16string &message,
          const TCurrency *from = nullptr)
{
    TRefusal refusal;
    const bool read = ReadWrittenAmount(text, out, refusal, from);
    try {
        const TWrittenAmount thrown = ReadWrittenAmount(text, from);
        Check(read, "the throwing form read what the other refused");
        Check(ValueOf(thrown.Amount) == ValueOf(out.Amount) && thrown.Currency == out.Currency,
              "the two forms read different amounts");
    } catch (const TEngineError &e) {
        Check(!read, "the throwing form refused what the other read");
        Check(e.Fault() == TFault::Convert && e.Message() == refusal.Message,
              "the two forms refuse differently");
    } catch (...) {
        Fail("the reading threw something other than TEngineError");
    }
    message = refusal.Message;
    return read;
}

// The same text handed over as UTF-8, as a file's amounts are (ConvertUtf8 reads the common
// shape without widening it), gives the same result, full value or message.
void CheckSameFromUtf8(std::u16string_view text)
{
    const std::string utf8 = ToUtf8(text);
    if (Utf8ToUtf16(utf8) != text)
        return; // a lone surrogate, which UTF-8 cannot carry
    TAmountConverter wide(Currencies()[1], Euro()), narrow(Currencies()[1], Euro());
    const bool read = wide.Convert(text);
    Check(narrow.ConvertUtf8(utf8) == read, "the UTF-8 form is read otherwise");
    if (read) {
        Check(narrow.Text() == wide.Text() && narrow.GeneralText() == wide.GeneralText(),
              "the UTF-8 form converts to another figure", ToUtf8(narrow.Text()));
    } else {
        Check(narrow.Message() == wide.Message(), "the UTF-8 form is refused otherwise",
              ToUtf8(narrow.Message()));
    }
}

void CheckAnyText(std::u16string_view text)
{
    CheckSameFromUtf8(text);
    TWrittenAmount written;
    std::u16string message;
    if (!Read(text, written, message)) {
        Check(!message.empty(), "a refusal without a message");
        if (text.size() > MaxAmountLength) {
            Check(message.starts_with(u"Der Betrag hat "), "an overlong text not refused for it");
            return;
        }
        // The text is quoted exactly as given, between apostrophes, first thing.
        const std::u16string quoted = u"'" + std::u16string(text) + u"'";
        Check(message.starts_with(quoted), "a refusal does not quote the text exactly",
              ToUtf8(message));
        return;
    }
    Check(text.size() <= MaxAmountLength, "an overlong text was read");
    const TValue value = ValueOf(written.Amount);
    const std::u16string plain = PlainGerman(value);
    if (!plain.empty()) {
        TWrittenAmount again;
        std::u16string againMessage;
        Check(Read(plain, again, againMessage), "the plain form of an amount is refused",
              ToUtf8(plain) + ": " + ToUtf8(againMessage));
        Check(ValueOf(again.Amount) == value, "the plain form reads as another value",
              Show(ValueOf(again.Amount)) + " against " + Show(value));
        Check(again.Currency == nullptr, "the plain form has a currency");
    }
    // The law converts it from the currency written with it (or the mark), and refuses it from
    // another one as naming a different currency.
    const TCurrency &from = written.Currency ? *written.Currency : Currencies()[1];
    TAmountConverter converter(from, Euro());
    Check(converter.Convert(text), "an amount read is not converted from its own currency",
          ToUtf8(converter.Message()));
    if (written.Currency) {
        const TCurrency &other = written.Currency == &Euro() ? Currencies()[1] : Euro();
        TAmountConverter wrong(other, Euro());
        Check(!wrong.Convert(text), "an amount is converted from a currency it does not name");
    }
}

// The marks the built cases write besides the codes of the table: signs and names, each with
// its currency and whether it is a sign of a country that wrote amounts otherwise than
// Germans, which settles the reading for that country's way.
struct TMarkCase {
    std::u16string_view Text;
    std::string_view Code;
    bool National;
};
constexpr TMarkCase Signs[] = {
    {u"€", "EUR", false},       {u"DM", "DEM", false},      {u"öS", "ATS", false},
    {u"Lit.", "ITL", false},    {u"лв.", "BGN", false},     {u"FF", "FRF", false},
    {u"hfl.", "NLG", false},    {u"Pts", "ESP", false},     {u"Esc", "PTE", true},
    {u"Sk", "SKK", false},      {u"Ls", "LVL", false},      {u"Lt", "LTL", false},
    {u"kn", "HRK", false},      {u"Lm", "MTL", true},       {u"Dr.", "GRD", false},
    {u"Fmk", "FIM", false},     {u"bfr", "BEF", false},     {u"IR£", "IEP", true},
    {u"₤", "ITL", false},       {u"C£", "CYP", true},       {u"Mark", "DEM", false},
    {u"Lire", "ITL", false},    {u"δραχμές", "GRD", false}, {u"Zypern-Pfund", "CYP", false},
    {u"Escudos", "PTE", false},
};
constexpr char16_t GroupMarks[] = {u'.', u' ', u'\u00A0', u'\u202F', u'\'', u'\u2019'};

// The model's ways of writing: the German one, and the countries' that differ from it.
struct TWay {
    char16_t Decimal;
    std::u16string_view Groups; // the separators it groups thousands with, one kind per amount
};
constexpr TWay GermanWay{u',', u". \u00A0\u202F'\u2019"};
const TWay *CountryWay(std::string_view code)
{
    static constexpr TWay pointAndComma{u'.', u","}, cifrao{u'$', u"."};
    if (code == "IEP" || code == "CYP" || code == "MTL")
        return &pointAndComma;
    if (code == "PTE")
        return &cifrao;
    return nullptr;
}

// The model of one way's grammar for the numbers the cases write (digits, separators, one
// decimal mark; no sign): at most one decimal mark, with the cifrão's two centavos after it;
// a digit at least; separators of one kind, only before the decimal mark, the first group 1
// to 3 digits without a leading zero, every later one 3. Nothing for a number outside it.
std::optional<TValue> ModelRead(std::u16string_view number, const TWay &way)
{
    const std::size_t decimalAt = number.find(way.Decimal);
    const std::u16string_view integer = number.substr(0, decimalAt);
    const std::u16string_view fraction =
        decimalAt == std::u16string_view::npos ? u"" : number.substr(decimalAt + 1);
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (!std::all_of(fraction.begin(), fraction.end(), digit))
        return std::nullopt;
    if (way.Decimal == u'$' && decimalAt != std::u16string_view::npos && fraction.size() != 2)
        return std::nullopt;
    char16_t group = 0;
    std::string digits;
    std::size_t run = 0, groups = 0;
    for (const char16_t c : integer) {
        if (digit(c)) {
            digits += char(c);
            ++run;
            continue;
        }
        if (way.Groups.find(c) == std::u16string_view::npos || (group != 0 && c != group))
            return std::nullopt;
        group = c;
        // The group before it: the first 1 to 3 digits, no leading zero; later ones 3.
        if (groups == 0 ? run < 1 || run > 3 || digits.front() == '0' : run != 3)
            return std::nullopt;
        ++groups;
        run = 0;
    }
    if (groups > 0 && run != 3)
        return std::nullopt;
    if (digits.empty() && fraction.empty())
        return std::nullopt;
    for (const char16_t c : fraction)
        digits += char(c);
    return Normalised(false, digits, -std::int64_t(fraction.size()));
}

// What the reading must make of a number of an amount in `code` (empty: no currency): the
// German way's value, or the country's where only it reads the number or where its national
// sign settles two different readings; nothing where they differ without one.
std::optional<TValue> ModelAmount(std::u16string_view number, std::string_view code, bool national)
{
    const std::optional<TValue> german = ModelRead(number, GermanWay);
    const TWay *way = code.empty() ? nullptr : CountryWay(code);
    if (!way)
        return german;
    const std::optional<TValue> own = ModelRead(number, *way);
    if (german && own && !(*german == *own))
        return national ? own : std::nullopt;
    return german ? german : own;
}

// A thousands separator of another kind than `mark`.
char16_t OtherMark(char16_t mark)
{
    for (std::size_t k = 0; k < std::size(GroupMarks); ++k)
        if (GroupMarks[k] == mark)
            return GroupMarks[(k + 1) % std::size(GroupMarks)];
    return u'.';
}

void CheckBuilt(TBytes &in)
{
    // The number: 1 to 20 integer digits, no leading zero unless it is "0".
    const std::uint8_t shape = in.Next();
    const std::size_t intCount = 1 + in.Next() % 20;
    std::string integer;
    for (std::size_t k = 0; k < intCount; ++k)
        integer += char('0' + in.Next() % 10);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    std::size_t fracCount = (shape & 1) ? in.Next() % 12 : 0;
    std::string fraction;
    for (std::size_t k = 0; k < fracCount; ++k)
        fraction += char('0' + in.Next() % 10);
    const bool grouped = (shape & 2) && integer.size() > 3;
    char16_t groupMark = GroupMarks[in.Next() % std::size(GroupMarks)];
    // How its sign is written: none, '-', '+', U+2212, a trailing minus, brackets.
    const int signStyle = in.Next() % 6;
    // A mark: none, before or after, with a blank or without.
    const int markPlace = in.Next() % 3;
    const bool markBlank = (shape & 8) != 0;
    const std::uint8_t markPick = in.Next();
    const auto table = Currencies();
    std::u16string mark;
    std::string_view code;
    bool national = false;
    if (markPick % 2 == 0) {
        code = table[markPick / 2 % table.size()].Code;
        for (const char c : code)
            mark += char16_t((markPick & 0x80) ? c - 'A' + 'a' : c);
    } else {
        const TMarkCase &sign = Signs[markPick / 2 % std::size(Signs)];
        mark = sign.Text;
        code = sign.Code;
        national = sign.National;
    }
    // Without a mark, the currency converted from decides the ways.
    const std::uint8_t fromPick = in.Next();
    if (markPlace == 0) {
        code = table[fromPick % table.size()].Code;
        national = false;
    }
    const TCurrency *from = FindCurrency(code);
    // Written the country's way where it has one of its own.
    const TWay *way = (shape & 128) ? CountryWay(code) : nullptr;
    char16_t decimalMark = u',';
    if (way) {
        decimalMark = way->Decimal;
        groupMark = way->Groups.front();
        if (decimalMark == u'$' && !fraction.empty())
            fraction.resize(2, '0'); // the centavos
    }
    // "100,-" for a whole amount.
    const bool dash = !way && fraction.empty() && (shape & 4) && signStyle != 4;
    const std::size_t shortGroup = in.Next(); // which group the spoilt variants spoil

    // Spoiling the group after one separator: a later group must have exactly three digits.
    const std::size_t spoilt = grouped ? 1 + shortGroup % ((integer.size() - 1) / 3) : 0;
    // The number, and for the model without the dash's minus.
    const auto number = [&](int spoil, bool forModel) {
        std::u16string out;
        std::size_t group = 0;
        bool skip = false;
        for (std::size_t k = 0; k < integer.size(); ++k) {
            if (grouped && k > 0 && (integer.size() - k) % 3 == 0) {
                ++group;
                // Another kind of separator at the last one: one kind per amount.
                const bool last = k + 3 == integer.size();
                out += spoil == 2 && last ? OtherMark(groupMark) : groupMark;
                if (group == spoilt && spoil == 0)
                    out += u'7';                      // four digits
                skip = group == spoilt && spoil == 1; // two digits
            }
            if (!skip)
                out += char16_t(integer[k]);
            skip = false;
        }
        if (!fraction.empty()) {
            out += decimalMark;
            for (const char c : fraction)
                out += char16_t(c);
        } else if (dash) {
            out += u',';
            if (!forModel)
                out += (shape & 16) ? u'\u2013' : u'-';
        }
        return out;
    };
    const auto write = [&](int spoil) {
        std::u16string core = number(spoil, false);
        switch (signStyle) {
        case 1:
            core = u"-" + core;
            break;
        case 2:
            core = u"+" + core;
            break;
        case 3:
            core = u"\u2212" + core;
            break;
        case 4:
            core += u'-';
            break;
        default:
            break;
        }
        const std::u16string blank = markBlank ? u" " : u"";
        if (markPlace == 1)
            core = mark + blank + core;
        else if (markPlace == 2)
            core = core + blank + mark;
        if (signStyle == 5)
            core = u"(" + core + u")";
        return (shape & 32 ? u"  " : u"") + core + (shape & 64 ? u"\u00A0" : u"");
    };
    const bool negative = signStyle == 1 || signStyle == 3 || signStyle == 4 || signStyle == 5;

    // The text as written and its spoilt variants, each read as the model reads it.
    for (const int spoil : {-1, 0, 1, 2}) {
        if (spoil >= 0 && !grouped)
            break;
        if (spoil == 2 && integer.size() < 7)
            continue; // two separators needed
        const std::u16string text = write(spoil);
        CurrentText = text;
        std::optional<TValue> expected = ModelAmount(number(spoil, true), code, national);
        if (expected && !expected->Digits.empty())
            expected->Negative = negative;
        TWrittenAmount written;
        std::u16string message;
        const bool read = Read(text, written, message, from);
        if (!expected) {
            Check(!read,
                  spoil < 0   ? "an amount two ways read differently is read"
                  : spoil < 2 ? "a group of other than three digits is read"
                              : "two kinds of separator are read",
                  Show(ValueOf(written.Amount)));
            continue;
        }
        Check(read, spoil < 0 ? "a well-written amount is refused" : "a spoilt amount is refused",
              ToUtf8(message));
        Check(ValueOf(written.Amount) == *expected, "an amount reads as another value",
              Show(ValueOf(written.Amount)) + " against " + Show(*expected));
        // The cifrão names the escudo as well as separating its centavos.
        const bool cifrao = decimalMark == u'$' && !fraction.empty();
        Check(written.Currency == (markPlace == 0 && !cifrao ? nullptr : from),
              "the mark is not the currency read");
        if (spoil < 0)
            CheckAnyText(text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    TBytes in(data + 1, size - 1);
    if (data[0] & 1) {
        CheckBuilt(in);
        return 0;
    }
    std::u16string text;
    if (data[0] & 2) {
        while (in.Left() >= 2)
            text += char16_t(in.Next() | in.Next() << 8);
    } else {
        text = Utf8ToUtf16(std::string_view(reinterpret_cast<const char *>(data + 1), size - 1));
    }
    CurrentText = text;
    CheckAnyText(text);
    return 0;
}

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/errors.h"

#include "engine/messages.h"
#include "engine/text.h"

#include <utility>

namespace Zelvar
{

namespace
{

// Composes the German texts for the engine's failures and the exception that carries one. A
// TEngineError made from a fault alone takes its text from the fixed ones chosen here, and is left
// with an empty text for Convert and Argument, whose messages depend on the input. The composing
// functions mostly start from Quoted or NotAnAmount and append the reason. They end without a dot;
// AddFinalDot or WithFinalDot supplies it for display.
std::u16string_view FixedText(TFault fault)
{
    switch (fault) {
    case TFault::ZeroDivide:
        return ZeroDivideText;
    case TFault::InvalidOp:
        return InvalidOpText;
    case TFault::Overflow:
        return OverflowText;
    case TFault::Convert:
    case TFault::Argument:
        break;
    }
    return {};
}

} // namespace

TEngineError::TEngineError(TFault fault) : TEngineError(fault, std::u16string(FixedText(fault))) {}

// The UTF-8 copy is made from FMessage, since the parameter has been moved from by then. Members
// are initialised in declaration order, so FMessage has to be declared before FUtf8.
TEngineError::TEngineError(TFault fault, std::u16string message)
    : FFault(fault), FMessage(std::move(message)), FUtf8(ToUtf8(FMessage))
{
}

namespace
{

// "'<text>'" and what follows, the start of every message that quotes a text; room is left
// for the rest.
std::u16string Quoted(std::u16string_view text, std::u16string_view after)
{
    std::u16string out;
    out.reserve(text.size() + after.size() + 160);
    out += u'\'';
    out += text;
    out += u'\'';
    out += after;
    return out;
}

} // namespace

std::u16string NotANumberText(std::u16string_view text)
{
    return Quoted(text, u" ist kein gültiger Gleitkommawert");
}

namespace
{

// A count as a German reader writes it: "32.767".
void AppendGrouped(std::u16string &out, std::size_t value)
{
    // Digits are written from the end of the buffer backwards. A 64-bit count takes at most 20
    // digits and 6 dots, so 32 characters suffice.
    char buf[32];
    char *p = buf + sizeof buf;
    int k = 0;
    do {
        // The dot goes in before the 4th, 7th and further digits from the right: 32767 yields 7,
        // 6, 7, then '.', then 2 and 3. As no dot follows the last digit, 999 stays "999". The do
        // loop makes 0 come out as "0".
        if (k > 0 && k % 3 == 0)
            *--p = '.';
        *--p = char('0' + value % 10);
        value /= 10;
        ++k;
    } while (value != 0);
    for (; p != buf + sizeof buf; ++p)
        out += char16_t(*p);
}

std::u16string NotAnAmount(std::u16string_view text)
{
    return Quoted(text, u" ist kein gültiger Betrag: ");
}

} // namespace

std::u16string NotAnAmountText(std::u16string_view text)
{
    std::u16string out = NotAnAmount(text);
    // Depends on NotAnAmount ending in exactly these two characters; a change to its ending must
    // be matched here.
    out.resize(out.size() - 2); // without ": "
    return out;
}

std::u16string MisplacedSeparatorText(std::u16string_view text, std::size_t position,
                                      char16_t separator, char16_t decimal)
{
    std::u16string out = NotAnAmount(text);
    switch (separator) {
    case u'.':
        out += u"Der Punkt";
        break;
    case u',':
        out += u"Das Komma";
        break;
    case u' ':
        out += u"Das Leerzeichen";
        break;
    case u'\u00A0':
        out += u"Das geschützte Leerzeichen";
        break;
    case u'\u202F':
        out += u"Das schmale geschützte Leerzeichen";
        break;
    // Every separator not listed above is named an apostrophe, so a new kind of separator needs
    // its own case.
    default:
        out += u"Der Apostroph";
        break;
    }
    out += u" an Stelle ";
    // The position is printed as passed, grouped like any count: 1234 reads "1.234".
    AppendGrouped(out, position);
    out += u" trennt keine Tausendergruppen; das Dezimalzeichen ist ";
    // Any decimal sign other than comma and dot is reported as the dollar sign.
    out += decimal == u',' ? u"das Komma" : decimal == u'.' ? u"der Punkt" : u"das „$“";
    return out;
}

std::u16string MixedSeparatorsText(std::u16string_view text, std::size_t first, std::size_t second)
{
    std::u16string out = NotAnAmount(text);
    out += u"Die Tausender sind an Stelle ";
    AppendGrouped(out, first);
    out += u" und ";
    AppendGrouped(out, second);
    out += u" verschieden getrennt; erlaubt ist ein Trennzeichen je Betrag";
    return out;
}

std::u16string GroupedExponentText(std::u16string_view text, char16_t separator)
{
    std::u16string out = NotAnAmount(text);
    out += separator == u'.' ? u"Ein Betrag mit Tausenderpunkten hat keinen Exponenten"
                             : u"Ein Betrag mit Tausendertrennzeichen hat keinen Exponenten";
    return out;
}

std::u16string TwoSignsText(std::u16string_view text)
{
    std::u16string out = NotAnAmount(text);
    out += u"Er hat zwei Vorzeichen";
    return out;
}

std::u16string NoDigitText(std::u16string_view text)
{
    std::u16string out = NotAnAmount(text);
    out += u"Er hat keine Ziffer";
    return out;
}

std::u16string ExponentWithoutDigitsText(std::u16string_view text, char16_t mark)
{
    std::u16string out = NotAnAmount(text);
    out += u"Nach dem Exponentenzeichen „";
    out += mark;
    out += u"“ fehlen die Ziffern";
    return out;
}

std::u16string AmbiguousText(std::u16string_view text, std::u16string_view german,
                             std::u16string_view own, std::u16string_view where,
                             std::u16string_view sign)
{
    // The text names the place before its reading, while the parameters have own before where. All
    // five are string views, so the compiler won't notice swapped arguments.
    std::u16string out = Quoted(text, u" ist mehrdeutig: deutsch geschrieben ");
    out += german;
    out += u", wie ";
    out += where;
    out += u" geschrieben ";
    out += own;
    out += u"; eindeutig mit „";
    out += sign;
    out += u"“ davor oder ohne Tausendertrennzeichen";
    return out;
}

std::u16string SeveralCurrenciesText(std::u16string_view text, std::u16string_view candidates,
                                     std::u16string_view fromName, std::u16string_view fromCode)
{
    std::u16string out = Quoted(text, u" ist ein Betrag in ");
    out += candidates;
    // An empty code means there is no source currency to name; fromName is then ignored and the
    // sentence ends by asking for the code.
    if (fromCode.empty()) {
        out += u"; welche, sagt der Code";
        return out;
    }
    out += u"; umgerechnet wird aus ";
    out += fromName;
    out += u" (";
    out += fromCode;
    out += u')';
    return out;
}

std::u16string OtherCurrencyText(std::u16string_view text, std::string_view writtenName,
                                 std::string_view writtenCode, std::string_view fromName,
                                 std::string_view fromCode)
{
    // The one currency written is the list of one.
    std::u16string written = Utf8ToUtf16(writtenName);
    written += u" (";
    written += Utf8ToUtf16(writtenCode);
    written += u')';
    // The converted names are temporaries that live until the call returns, which is long enough
    // for the views, as the result is a string of its own.
    return SeveralCurrenciesText(text, written, Utf8ToUtf16(fromName), Utf8ToUtf16(fromCode));
}

std::u16string CommaNotAllowedText(std::u16string_view text, std::size_t position)
{
    std::u16string out = NotAnAmount(text);
    out += u"Das Komma an Stelle ";
    AppendGrouped(out, position);
    out += u" ist hier nicht erlaubt; das Dezimalzeichen ist der Punkt";
    return out;
}

std::u16string TooLongText(std::size_t length, std::size_t limit)
{
    // The text itself is not quoted, so the message stays short however long the refused input
    // was.
    std::u16string out = u"Der Betrag hat ";
    AppendGrouped(out, length);
    out += u" Zeichen; erlaubt sind höchstens ";
    AppendGrouped(out, limit);
    return out;
}

void AddFinalDot(std::u16string &message)
{
    // Compares code units, so a letter, a digit or a closing “ gets a dot, while a text ending in
    // '.', '!' or ')' is left as it is. An empty message stays empty, and a second call adds
    // nothing.
    if (!message.empty() && message.back() > u'.')
        message += u'.';
}

std::u16string WithFinalDot(std::u16string_view message)
{
    // Works on a copy, for callers that hold just a view; AddFinalDot changes the caller's own
    // string and saves that copy.
    std::u16string out(message);
    AddFinalDot(out);
    return out;
}

} // namespace Zelvar

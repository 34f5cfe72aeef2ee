// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
#include "web/binding.h"

#include "engine/amount.h"
#include "engine/currencies.h"
#include "engine/text.h"

#include <exception>
#include <string>
#include <string_view>

using namespace Zelvar;

namespace
{

std::string Texts[2];
std::string Table;

// A message as zelvar-convert writes it on standard error, without the program's name.
void SetMessage(std::u16string_view message)
{
    Texts[0] = EscapeControls(ToUtf8(message));
}

int Convert(std::string_view amount, const char *from, const char *to, int flags)
{
    Texts[0].clear();
    Texts[1].clear();
    const TCurrency *source = FindCurrency(from);
    const TCurrency *target = FindCurrency(to);
    if (!source || !target)
        return 2;
    try {
        // A new converter each time: the command line converts every operand afresh, and a
        // kept one would answer a blank field with the amount typed before.
        const bool asWindow = (flags & 1) != 0;
        TAmountConverter converter(*source, *target, asWindow ? WindowOptions : CommandLineOptions);
        if (!converter.ConvertUtf8(amount)) {
            SetMessage(converter.Message());
            return 1;
        }
        std::u16string text;
        converter.AppendText(text);
        Texts[0] = ToUtf8(text);
        text.clear();
        converter.AppendGeneralText(text);
        Texts[1] = ToUtf8(text);
        return 0;
    } catch (const std::exception &) {
        // As zelvar-convert ends on anything unforeseen; no result of before stays.
        Texts[0] = "Unbekannter Fehler.";
        Texts[1].clear();
        return 1;
    }
}

} // namespace

extern "C" {

const char *zelvar_currencies()
{
    if (Table.empty()) {
        for (const TCurrency &c : Currencies()) {
            Table.append(c.Code).append("\t").append(c.Name).append("\t").append(c.RateText);
            Table.append("\t").append(c.Since).append("\t").append(std::to_string(c.Decimals));
            Table.append("\n");
        }
    }
    return Table.c_str();
}

int zelvar_convert(const char *amount, const char *from, const char *to, int flags)
{
    return Convert(amount, from, to, flags);
}

int zelvar_convert_bytes(const char *amount, int length, const char *from, const char *to,
                         int flags)
{
    return Convert(std::string_view(amount, length > 0 ? std::size_t(length) : 0), from, to, flags);
}

const char *zelvar_text(int which)
{
    return which == 1 ? Texts[1].c_str() : Texts[0].c_str();
}

} // extern "C"

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine for the browser page: plain C functions on UTF-8 texts, which the page's script
// calls through emscripten's ccall. Everything the page shows comes from here; the script only
// moves texts. One call at a time (a page has one thread); a returned text stays valid until
// the next call.
#include "engine/amount.h"
#include "engine/currencies.h"
#include "engine/text.h"

#include <exception>
#include <string>

using namespace Zelvar;

namespace
{

std::string Texts[2];
std::string Table;

} // namespace

extern "C" {

// The currency table in its order, one line per currency: code, name, rate text, the day the
// rate took effect, sub-unit decimals, separated by tabs.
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

// Converts the typed amount as zelvar-convert converts its AMOUNT operand: by the law, or with
// bit 0 of flags as with --as-window. 0 when it converted: zelvar_text(0) is the result,
// zelvar_text(1) what --full gives. 1 when it failed: zelvar_text(0) is the message. 2 for a
// code outside the table, which the page's lists never send.
int zelvar_convert(const char *amount, const char *from, const char *to, int flags)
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
        if (!converter.Convert(Utf8ToUtf16(amount))) {
            Texts[0] = ToUtf8(converter.Message());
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
        // As zelvar-convert ends on anything unforeseen.
        Texts[0] = "Unbekannter Fehler.";
        return 1;
    }
}

// A text of the last call: 0 or 1 as zelvar_convert says.
const char *zelvar_text(int which)
{
    return which == 1 ? Texts[1].c_str() : Texts[0].c_str();
}

} // extern "C"

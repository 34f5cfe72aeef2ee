// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// zelvar-convert: the number engine on the command line. One amount, one amount into every
// currency, or a stream of amounts (lines or a column of delimited text), each read as the main
// window reads the typed text and written as the result field or the hint shows it. No toolkit:
// nothing here needs an event loop, and the C library's locale stays "C".
#include "cli/batch.h"
#include "cli/io.h"
#include "cli/lineconverter.h"
#include "cli/listing.h"
#include "cli/options.h"
#include "cli/terminal.h"
#include "engine/currencies.h"
#include "engine/version.h"

#include <exception>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Zelvar;

namespace
{

int UsageError(TErrors &errors, const std::string &message)
{
    errors.Line("zelvar-convert: " + message);
    errors.Line("Aufrufe und Optionen zeigt: zelvar-convert --help");
    return 2;
}

int WriteOut(TErrors &errors, std::string_view text)
{
    TOutput out(STDOUT_FILENO);
    out.Buffer() += text;
    if (out.Flush())
        return 0;
    errors.Line("zelvar-convert: Schreibfehler: " + ErrnoText(out.Error()) + ".");
    return 1;
}

int ConvertOne(const TOptions &options, TErrors &errors)
{
    TLineConverter converter(*options.From, *options.To, options.Conversion);
    if (!converter.Convert(options.Amount)) {
        errors.Line(converter.Message());
        return 1;
    }
    std::string text;
    converter.AppendText(text, options.General);
    text += '\n';
    return WriteOut(errors, text);
}

// The window's output list runs from the Euro through the eleven of 1999 backwards to the mark;
// the later currencies follow in the order they joined.
std::vector<const TCurrency *> AllTargets()
{
    const auto table = Currencies();
    std::vector<const TCurrency *> targets{&Euro()};
    std::vector<const TCurrency *> later;
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        if (&*it != &Euro() && it->Since == Euro().Since)
            targets.push_back(&*it);
    for (const TCurrency &currency : table)
        if (currency.Since != Euro().Since)
            targets.push_back(&currency);
    return targets;
}

// As if each currency of the output list were chosen in turn with the amount typed.
int ConvertIntoAll(const TOptions &options, TErrors &errors)
{
    const std::vector<const TCurrency *> targets = AllTargets();
    std::string text;
    std::vector<std::pair<std::string_view, std::string>> failures;
    for (const TCurrency *to : targets) {
        TLineConverter converter(*options.From, *to, options.Conversion);
        text += to->Code;
        text += '\t';
        if (converter.Convert(options.Amount))
            converter.AppendText(text, options.General);
        else
            failures.emplace_back(to->Code, converter.Message());
        text += '\n';
    }
    // An amount that cannot be read fails for every currency alike: one message, no lines.
    if (failures.size() == targets.size()) {
        errors.Line(failures.front().second);
        return 1;
    }
    for (const auto &[code, message] : failures)
        errors.Line(std::string(code) + ": " + message);
    const int written = WriteOut(errors, text);
    return failures.empty() ? written : 1;
}

int Run(int argc, char **argv)
{
    TErrors errors;
    const auto parsed = ParseOptions(argc, argv);
    if (const auto *usage = std::get_if<TUsageError>(&parsed))
        return UsageError(errors, usage->Message);
    const TOptions &options = std::get<TOptions>(parsed);

    switch (options.Mode) {
    case TMode::Help:
        return WriteOut(errors, HelpText());
    case TMode::Version:
        return WriteOut(errors, std::string("zelvar-convert (TZelvar Demo) ") + Zelvar::Version +
                                    "\nCopyright © 2026 Zelvar-Team. Lizenz: MIT.\n");
    case TMode::Single:
        return ConvertOne(options, errors);
    case TMode::All:
        return ConvertIntoAll(options, errors);
    case TMode::List:
        return WriteOut(errors, CurrencyList(options.Conversion.PlainOutput));
    case TMode::Exchange:
        return WriteOut(errors, ExchangeLine(*options.From, LocalToday()));
    case TMode::Lines:
    case TMode::Csv:
        break;
    }

    return RunBatch(options, errors);
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception &) {
        TErrors().Line("zelvar-convert: Unbekannter Fehler.");
        return 1;
    }
}

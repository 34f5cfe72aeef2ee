// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// zelvar-convert: the converter component on the command line. One amount, one amount into
// every currency, or a stream of amounts (lines or a column of delimited text), each handed to
// one TZelvar exactly as the main window hands the typed text to its own, and written as the
// result field or the hint shows it. No application object: nothing here needs an event loop,
// and the C library's locale stays "C".
#include "amount.h"
#include "batch.h"
#include "options.h"
#include "streams.h"
#include "typedamount.h"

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
    errors.Line("Schreibfehler: " + ErrnoText(out.Error()) + ".");
    return 1;
}

int ConvertOne(const TOptions &options, TErrors &errors)
{
    TAmountConverter converter;
    if (!converter.Convert(options.From, options.To, options.Amount)) {
        errors.Line(converter.Message());
        return 1;
    }
    std::string text;
    converter.AppendText(text, options.Full);
    text += '\n';
    return WriteOut(errors, text);
}

// As if each currency of the output list were chosen in turn with the amount typed.
int ConvertIntoAll(const TOptions &options, TErrors &errors)
{
    TAmountConverter converter;
    std::string text;
    std::vector<std::pair<std::string_view, std::string>> failures;
    for (const TOutputCurrency to : OutputListCodes) {
        text += CurrencyCode(to);
        text += '\t';
        if (converter.Convert(options.From, to, options.Amount))
            converter.AppendText(text, options.Full);
        else
            failures.emplace_back(CurrencyCode(to), converter.Message());
        text += '\n';
    }
    // An amount that cannot be read fails for every currency alike: one message, no lines.
    if (failures.size() == OutputListCodes.size()) {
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
        return WriteOut(errors, "zelvar-convert (TZelvar Demo) " ZELVAR_VERSION "\n"
                                "Copyright © 2026 Zelvar-Team. Lizenz: MIT.\n");
    case TMode::Single:
        return ConvertOne(options, errors);
    case TMode::All:
        return ConvertIntoAll(options, errors);
    case TMode::Lines:
    case TMode::Csv:
        break;
    }

    std::vector<TInputFile> inputs;
    const std::vector<std::string> names =
        options.Inputs.empty() ? std::vector<std::string>{"-"} : options.Inputs;
    for (const std::string &name : names) {
        TInputFile file;
        std::string message;
        if (!OpenInput(name, file, message)) {
            for (TInputFile &opened : inputs)
                CloseInput(opened);
            return UsageError(errors, message);
        }
        inputs.push_back(file);
    }
    return RunBatch(options, inputs, errors);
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

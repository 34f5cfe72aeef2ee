// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The command line of zelvar-convert: what to convert, how to read it, how to write it.
#pragma once

#include "engine/amount.h"
#include "engine/currencies.h"

#include <string>
#include <variant>
#include <vector>

enum class TMode {
    Help,
    Version,
    Single,   // [--] AMOUNT FROM TO
    All,      // --all AMOUNT FROM
    Lines,    // FROM TO [FILE...], amounts one per line
    Csv,      // --csv FROM TO [FILE...]
    List,     // --list
    Exchange, // --exchange FROM
};

struct TOptions {
    TMode Mode = TMode::Help;
    bool General = false; // --full: the hint's full-precision text
    std::string Amount;
    const Zelvar::TCurrency *From = nullptr;
    const Zelvar::TCurrency *To = nullptr;
    std::vector<std::string> Inputs; // empty: standard input; "-" is standard input too
    char Delimiter = ';';
    int Column = 0;           // 0-based; from ColumnName when that is set
    std::string ColumnName;   // a header name, or empty
    bool ColumnGiven = false; // --column: without it a CSV input must be bare amounts
    // --from-column: the header name of the column that gives each record's currency
    std::string FromColumn;
    bool Replace = false; // --replace: the result replaces the amount in its own column
    bool Header = false;  // the first row names the columns
    // How amounts are read, converted and written: as people write them and by the law,
    // unless --as-window or --plain.
    Zelvar::TAmountOptions Conversion = Zelvar::CommandLineOptions;
};

// A command line that cannot be run; the text is German and has no final line feed.
struct TUsageError {
    std::string Message;
};

// Parses with getopt_long, which permutes argv (options may follow the operands; "--" ends
// them, so that a negative amount can follow). Messages are the program's own (opterr = 0).
std::variant<TOptions, TUsageError> ParseOptions(int argc, char **argv);

std::string HelpText();

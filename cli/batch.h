// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Converting many amounts: one per line, or one column of delimited text, from one input after
// another. Every record gives exactly one output line, in order.
#pragma once

#include "cli/io.h"
#include "cli/lineconverter.h"
#include "cli/options.h"
#include "cli/reader.h"
#include "cli/terminal.h"

#include <string>
#include <string_view>

class TBatch
{
public:
    TBatch(const TOptions &options, TOutput &out, TErrors &errors, TReaderLimits limits = {});

    // Converts one input to its end; name is how messages call it ("-" for standard input).
    // False when the run must stop: a read or write error, or a column name the header lacks.
    bool Convert(TSource &input, std::string_view name, TProgress *progress = nullptr,
                 std::uint64_t before = 0);
    // An input that cannot be opened: reported, and the run goes on.
    void CannotOpen(std::string_view name, int error);
    // Flushes the output; the exit code: 0, 1 when anything failed, 2 for a column name that
    // a header lacks.
    int Finish();

private:
    void Fail(std::uint64_t line, std::string_view message);
    void ConvertLine(std::uint64_t line, std::string_view record);
    // False when the header lacks the column's name.
    bool ConvertRow(const TReader &reader, bool &headerPending);
    void AppendFigures();

    const TOptions &FOptions;
    TOutput &FOut;
    TErrors &FErrors;
    TReaderLimits FLimits;
    TLineConverter FConverter;
    std::string FName;
    int FColumn = 0;
    bool FFailed = false, FMissingColumn = false;
    // The last row of an input had no line end: the next output line starts with one.
    bool FPendingLineEnd = false;
    std::string FScratch, FText;
};

// Converts the inputs of the options (standard input when there are none), opening one at a
// time, into standard output; returns the exit code.
int RunBatch(const TOptions &options, TErrors &errors);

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

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TBatch
{
public:
    TBatch(const TOptions &options, TOutput &out, TErrors &errors, TReaderLimits limits = {});

    // Converts one input to its end; name is how messages call it ("-" for standard input).
    // False when the run must stop: a read or write error, or a CSV input without --column
    // whose first record is not all amounts (a usage error).
    bool Convert(TSource &input, std::string_view name, TProgress *progress = nullptr,
                 std::uint64_t before = 0);
    // The same in steps, for a source that pauses (TSource::Paused): Begin, then Continue
    // until it returns what Convert returns; std::nullopt when the source has paused.
    void Begin(TSource &input, std::string_view name, TProgress *progress = nullptr,
               std::uint64_t before = 0);
    std::optional<bool> Continue();
    // Begin for the rest of an input, from a record's start, while its beginning is converted
    // elsewhere: no byte order mark, no header (its columns come as numbers from 0, fromColumn
    // -1 for none), no first record to check; lines count from 1 after the cut.
    void BeginRest(TSource &input, std::string_view name, int column, int fromColumn);
    // Paused between two records with nothing left over (header, first-record check, a line
    // end): the lines read so far, for cutting the input there; otherwise std::nullopt.
    std::optional<std::uint64_t> LinesAtRecordStart() const;
    // An input that cannot be opened: reported, and the run goes on.
    void CannotOpen(std::string_view name, int error);
    // Flushes the output; the exit code: 0, 1 when anything failed, 2 for a CSV input that
    // needs --column.
    int Finish();

private:
    enum class TRow { Done, SkipInput, StopRun };
    // "zelvar-convert: NAME:LINE: " in the buffer for messages, to be completed.
    std::string &LineMessage(std::uint64_t line);
    void Fail(std::uint64_t line, std::string_view message);
    // The converter's refusal of the line; a file may have one on every line.
    void Fail(std::uint64_t line, const TLineConverter &converter);
    void ConvertLine(std::uint64_t line, std::string_view record);
    TRow ConvertRow(const TReader &reader, bool &headerPending);
    // Finds the named columns in the header; false (reported) when one is missing or twice.
    bool ReadHeader(const TReader &reader);
    // Without --column: false (reported) when a field of the first record is no amount.
    bool AllAmounts(const TReader &reader);
    // The converter from the record's currency: the command line's, or with --from-column
    // the one its field names (nullptr, reported, when it names none).
    TLineConverter *RowConverter(const TReader &reader);
    void AppendFigures(TLineConverter &converter);

    struct TReplacement {
        std::size_t Field;
        std::string_view Value;
    };
    // The record with some fields' values replaced, each in the quoting it had.
    void AppendReplaced(std::string &out, const TReader &reader, TReplacement a, TReplacement b);

    const TOptions &FOptions;
    TOutput &FOut;
    TErrors &FErrors;
    TReaderLimits FLimits;
    TLineConverter FConverter;
    // With --from-column, one converter for each currency of the table, made when first met.
    std::vector<std::unique_ptr<TLineConverter>> FRowConverters;
    std::string FName;
    int FColumn = 0, FFromColumn = -1;
    bool FCheckFirst = false; // the next data record must be all amounts (no --column)
    bool FHeaderPending = false;
    // The input being converted.
    std::optional<TReader> FReader;
    TProgress *FProgress = nullptr;
    std::uint64_t FBefore = 0;
    bool FFailed = false, FUsageError = false;
    // The last row of an input had no line end: the next output line starts with one.
    bool FPendingLineEnd = false;
    std::string FScratch, FText, FCodeText, FLine;
};

// Converts the inputs of the options (standard input when there are none), opening one at a
// time, into standard output; returns the exit code.
int RunBatch(const TOptions &options, TErrors &errors);

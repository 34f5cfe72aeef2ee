// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/batch.h"

#include "engine/extended.h"
#include "engine/text.h"

#include <unistd.h>
#include <vector>

using namespace Zelvar;

namespace
{

// "1 MiB", as the manual page names the limit.
std::string LimitText(std::size_t bytes)
{
    constexpr std::size_t MiB = std::size_t(1) << 20;
    return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB"
                            : std::to_string(bytes) + " Bytes";
}

} // namespace

TBatch::TBatch(const TOptions &options, TOutput &out, TErrors &errors, TReaderLimits limits)
    : FOptions(options), FOut(out), FErrors(errors), FLimits(limits),
      FConverter(*options.From, *options.To, options.Conversion)
{
}

void TBatch::Fail(std::uint64_t line, std::string_view message)
{
    FErrors.Line("zelvar-convert: " + FName + ":" + std::to_string(line) + ": " +
                 std::string(message));
    FFailed = true;
}

void TBatch::CannotOpen(std::string_view name, int error)
{
    FErrors.Line("zelvar-convert: " + std::string(name) + ": " +
                 (error == InputIsOutput ? std::string("Die Eingabedatei ist die Ausgabedatei.")
                                         : ErrnoText(error)));
    FFailed = true;
}

bool TBatch::Convert(TSource &input, std::string_view name, TProgress *progress,
                     std::uint64_t before)
{
    const bool csv = FOptions.Mode == TMode::Csv;
    FName = name;
    FColumn = FOptions.Column;
    bool headerPending = csv && FOptions.Header;
    TReader reader(input, csv, FOptions.Delimiter, FLimits, [this] { FOut.Flush(); });
    // MPFR's exponent range switched once for the whole input, not twice for every amount.
    const Zelvar::TExtendedScope extended;
    while (reader.Next()) {
        std::string &out = FOut.Buffer();
        if (FPendingLineEnd) {
            out += '\n';
            FPendingLineEnd = false;
        }
        if (reader.Overlong()) {
            // Left out in constant memory; its output line stays empty.
            Fail(reader.Line(), std::string(csv ? "Datensatz" : "Zeile") + " mit " +
                                    std::to_string(reader.Length()) + " Bytes ist länger als " +
                                    LimitText(FLimits.MaxRecord) + " und wird übersprungen.");
        } else if (!csv) {
            ConvertLine(reader.Line(), reader.Record());
        } else if (!ConvertRow(reader, headerPending)) {
            return false;
        }
        if (!reader.LineEnd().empty())
            out += reader.LineEnd();
        else if (csv)
            FPendingLineEnd = true;
        else
            out += '\n';
        FOut.Commit();
        if (FOut.Error() != 0)
            return false;
        if (progress)
            progress->Update(before + reader.Consumed());
    }
    if (reader.Error() != 0) {
        // The unfinished line is not converted: the run ends here.
        FErrors.Line("zelvar-convert: " + FName + ": Lesefehler: " + ErrnoText(reader.Error()) +
                     ".");
        FFailed = true;
        return false;
    }
    return true;
}

void TBatch::ConvertLine(std::uint64_t line, std::string_view record)
{
    // A blank line stays blank: the window would show the previous amount again. U+FEFF is no
    // blank: such a line is refused as the window refuses it.
    if (IsBlank<char>(record))
        return;
    if (FConverter.Convert(record))
        FConverter.AppendText(FOut.Buffer(), FOptions.General);
    else
        Fail(line, FConverter.Message());
}

void TBatch::AppendFigures()
{
    std::string &out = FOut.Buffer();
    FText.clear();
    FConverter.AppendText(FText, false);
    AppendField(out, FText, FOptions.Delimiter);
    if (FOptions.General) {
        FText.clear();
        FConverter.AppendText(FText, true);
        AppendField(out, FText, FOptions.Delimiter);
    }
}

bool TBatch::ConvertRow(const TReader &reader, bool &headerPending)
{
    std::string &out = FOut.Buffer();
    const std::string_view record = reader.Record();
    const char delimiter = FOptions.Delimiter;
    // Every byte of the row stays; an empty line is passed through as it is.
    out += reader.Bom();
    out += record;
    if (record.empty())
        return true;
    if (headerPending) {
        headerPending = false;
        if (!FOptions.ColumnName.empty()) {
            // One pass over the header's fields.
            FColumn = -1;
            const auto fields = reader.Fields();
            for (std::size_t k = 0; k < fields.size(); ++k) {
                if (FieldValue(fields[k].In(record), delimiter, FScratch) == FOptions.ColumnName) {
                    FColumn = int(k);
                    break;
                }
            }
            if (FColumn < 0) {
                // Nothing of this input is written: the command line names no column of it.
                out.resize(out.size() - record.size() - reader.Bom().size());
                FErrors.Line("zelvar-convert: " + FName + ": Die Spalte „" + FOptions.ColumnName +
                             "“ steht nicht in der Kopfzeile.");
                FMissingColumn = true;
                return false;
            }
        }
        const std::string to(FOptions.To->Code);
        AppendField(out, to, delimiter);
        if (FOptions.General)
            AppendField(out, to + " genau", delimiter);
        return true;
    }

    const auto fields = reader.Fields();
    if (reader.Unterminated()) {
        Fail(reader.Line(), "Anführungszeichen nicht geschlossen.");
    } else if (std::size_t(FColumn) >= fields.size()) {
        Fail(reader.Line(), "Spalte " + std::to_string(FColumn + 1) + " fehlt.");
    } else {
        const std::string_view value =
            FieldValue(fields[std::size_t(FColumn)].In(record), delimiter, FScratch);
        if (!IsBlank<char>(value)) {
            if (FConverter.Convert(value)) {
                AppendFigures();
                return true;
            }
            Fail(reader.Line(), FConverter.Message());
        }
    }
    AppendField(out, {}, delimiter);
    if (FOptions.General)
        AppendField(out, {}, delimiter);
    return true;
}

int TBatch::Finish()
{
    if (!FOut.Flush()) {
        FErrors.Line("zelvar-convert: Schreibfehler: " + ErrnoText(FOut.Error()) + ".");
        FFailed = true;
    }
    if (FMissingColumn)
        return 2;
    return FFailed ? 1 : 0;
}

int RunBatch(const TOptions &options, TErrors &errors)
{
    const std::vector<std::string> names =
        options.Inputs.empty() ? std::vector<std::string>{"-"} : options.Inputs;
    // The progress needs the total: the sizes by name, no input opened yet.
    bool knownSize = true;
    std::uint64_t total = 0;
    for (const std::string &name : names) {
        std::uint64_t size = 0;
        knownSize = knownSize && RegularFileSize(name, size);
        total += size;
    }
    TProgress progress(errors, knownSize, total);
    TOutput out(STDOUT_FILENO);
    TBatch batch(options, out, errors);
    std::uint64_t before = 0;
    for (const std::string &name : names) {
        TInputFile input;
        int error = 0;
        if (!input.Open(name, error)) {
            batch.CannotOpen(name, error);
            continue;
        }
        const bool goOn = batch.Convert(input, name, &progress, before);
        before += input.Size();
        if (!goOn)
            break;
    }
    return batch.Finish();
}

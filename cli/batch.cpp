// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/batch.h"

#include "cli/lineconverter.h"
#include "engine/text.h"

#include <optional>
#include <unistd.h>

using namespace Zelvar;

namespace
{

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

class TBatch
{
public:
    TBatch(const TOptions &options, TErrors &errors, std::size_t inputCount)
        : FOptions(options), FErrors(errors), FOut(STDOUT_FILENO),
          FConverter(*options.From, *options.To), FManyInputs(inputCount > 1)
    {
    }

    bool Run(TInputFile &input, TProgress &progress, std::uint64_t before);
    bool Failed() const { return FFailed; }
    // A column name that the header does not have: a usage error.
    bool MissingColumn() const { return FMissingColumn; }
    bool FinishOutput();

private:
    void ConvertLine(std::string_view record, std::string_view lineEnd);
    // An unterminated row (a quote left open at the end of the input) is kept, not converted.
    void ConvertRow(std::string_view record, std::string_view lineEnd, bool header,
                    bool unterminated);
    // The column's value, unquoted, or nothing when the row has too few fields.
    std::optional<std::string_view> Field(std::string_view record, int column);
    void AppendField(std::string_view value);
    void Fail(std::string_view message);

    const TOptions &FOptions;
    TErrors &FErrors;
    TOutput FOut;
    TLineConverter FConverter;
    bool FManyInputs;
    bool FFailed = false;
    bool FMissingColumn = false;
    std::string FFileName;
    std::uint64_t FLine = 0;
    int FColumn = 0;
    std::string FUnquoted, FText;
};

bool TBatch::Run(TInputFile &input, TProgress &progress, std::uint64_t before)
{
    const bool csv = FOptions.Mode == TMode::Csv;
    TReader reader(input.Fd, csv, FOptions.Delimiter, [this] { FOut.Flush(); });
    FFileName = input.Name == "-" ? "Standardeingabe" : input.Name;
    FLine = 1;
    FColumn = FOptions.Column;
    bool first = true;
    while (reader.Next()) {
        std::string_view record = reader.Record();
        if (!csv) {
            // A byte order mark is no part of the first amount.
            if (first && record.starts_with(ByteOrderMark))
                record.remove_prefix(ByteOrderMark.size());
            ConvertLine(record, reader.LineEnd());
        } else {
            ConvertRow(record, reader.LineEnd(), first && FOptions.Header, reader.Unterminated());
        }
        if (FMissingColumn)
            return false;
        FOut.Commit();
        if (FOut.Error() != 0)
            break;
        // The header is the first row that is not empty.
        first = first && csv && record.empty();
        FLine += 1 + std::uint64_t(reader.InnerLineFeeds());
        progress.Update(before + reader.Consumed());
    }
    if (reader.ReadError() != 0) {
        FErrors.Line("Lesefehler in " + FFileName + ": " + ErrnoText(reader.ReadError()) + ".");
        FFailed = true;
    }
    return FOut.Error() == 0 && !FMissingColumn;
}

bool TBatch::FinishOutput()
{
    if (FOut.Flush())
        return true;
    FErrors.Line("Schreibfehler: " + ErrnoText(FOut.Error()) + ".");
    FFailed = true;
    return false;
}

void TBatch::Fail(std::string_view message)
{
    std::string line;
    if (FManyInputs)
        line = FFileName + ", ";
    line += "Zeile ";
    line += std::to_string(FLine);
    line += ": ";
    line += message;
    FErrors.Line(line);
    FFailed = true;
}

void TBatch::ConvertLine(std::string_view record, std::string_view lineEnd)
{
    std::string &out = FOut.Buffer();
    // A blank line stays blank: the window would show the previous amount again.
    if (!IsBlank<char>(record)) {
        if (FConverter.Convert(record))
            FConverter.AppendText(out, FOptions.Full);
        else
            Fail(FConverter.Message());
    }
    out += lineEnd.empty() ? std::string_view("\n") : lineEnd;
}

std::optional<std::string_view> TBatch::Field(std::string_view record, int column)
{
    std::size_t pos = 0;
    for (int k = 0;; ++k) {
        const bool quoted = pos < record.size() && record[pos] == '"';
        std::size_t end;
        if (!quoted) {
            end = record.find(FOptions.Delimiter, pos);
            if (end == std::string_view::npos)
                end = record.size();
            if (k == column)
                return record.substr(pos, end - pos);
        } else {
            // "" inside quotes is one quote; text after the closing quote is kept as it stands.
            FUnquoted.clear();
            std::size_t q = pos + 1;
            for (;;) {
                const std::size_t next = record.find('"', q);
                if (next == std::string_view::npos) {
                    FUnquoted.append(record.substr(q));
                    q = record.size();
                    break;
                }
                FUnquoted.append(record.substr(q, next - q));
                if (next + 1 < record.size() && record[next + 1] == '"') {
                    FUnquoted += '"';
                    q = next + 2;
                } else {
                    q = next + 1;
                    break;
                }
            }
            end = record.find(FOptions.Delimiter, q);
            if (end == std::string_view::npos)
                end = record.size();
            FUnquoted.append(record.substr(q, end - q));
            if (k == column)
                return std::string_view(FUnquoted);
        }
        if (end == record.size())
            return std::nullopt;
        pos = end + 1;
    }
}

void TBatch::AppendField(std::string_view value)
{
    std::string &out = FOut.Buffer();
    out += FOptions.Delimiter;
    bool plain = true;
    for (const char c : value)
        plain = plain && c != FOptions.Delimiter && c != '"' && c != '\r' && c != '\n';
    if (plain) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void TBatch::ConvertRow(std::string_view record, std::string_view lineEnd, bool header,
                        bool unterminated)
{
    std::string &out = FOut.Buffer();
    // Every byte of the row stays; an empty line is passed through as it is.
    out += record;
    if (record.empty()) {
        out += lineEnd;
        return;
    }
    if (header) {
        if (!FOptions.ColumnName.empty()) {
            std::string_view names = record;
            if (names.starts_with(ByteOrderMark))
                names.remove_prefix(ByteOrderMark.size());
            FColumn = -1;
            for (int k = 0; const auto name = Field(names, k); ++k) {
                if (*name == FOptions.ColumnName) {
                    FColumn = k;
                    break;
                }
            }
            if (FColumn < 0) {
                // Nothing of this input is written: the command line names no column of it.
                out.resize(out.size() - record.size());
                FErrors.Line("zelvar-convert: Die Spalte „" + FOptions.ColumnName +
                             "“ steht nicht in der Kopfzeile von " + FFileName + ".");
                FMissingColumn = true;
                return;
            }
        }
        const std::string to(FOptions.To->Code);
        AppendField(to);
        if (FOptions.Full)
            AppendField(to + " genau");
        out += lineEnd;
        return;
    }

    std::optional<std::string_view> value;
    if (!unterminated)
        value = Field(record, FColumn);
    if (unterminated) {
        Fail("Anführungszeichen nicht geschlossen.");
    } else if (!value) {
        Fail("Spalte " + std::to_string(FColumn + 1) + " fehlt.");
    } else if (!IsBlank<char>(*value)) {
        if (FConverter.Convert(*value)) {
            FText.clear();
            FConverter.AppendText(FText, false);
            AppendField(FText);
            if (FOptions.Full) {
                FText.clear();
                FConverter.AppendText(FText, true);
                AppendField(FText);
            }
            out += lineEnd;
            return;
        }
        Fail(FConverter.Message());
    }
    AppendField({});
    if (FOptions.Full)
        AppendField({});
    out += lineEnd;
}

} // namespace

int RunBatch(const TOptions &options, std::vector<TInputFile> &inputs, TErrors &errors)
{
    bool knownSize = true;
    std::uint64_t total = 0;
    for (const TInputFile &input : inputs) {
        knownSize = knownSize && input.KnownSize;
        total += input.Size;
    }
    TProgress progress(errors, knownSize, total);
    TBatch batch(options, errors, inputs.size());
    std::uint64_t before = 0;
    for (TInputFile &input : inputs) {
        const bool goOn = batch.Run(input, progress, before);
        before += input.Size;
        CloseInput(input);
        if (!goOn)
            break;
    }
    batch.FinishOutput();
    if (batch.MissingColumn())
        return 2;
    return batch.Failed() ? 1 : 0;
}

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/batch.h"

#include "engine/extended.h"
#include "engine/text.h"
#include "engine/writing.h"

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

// A header name as compared: without blanks or a byte order mark around it, letters (ASCII and
// Latin-1) folded to small ones, so that "betrag" finds " Betrag".
std::u16string FoldedName(std::string_view value)
{
    std::u16string name = Utf8ToUtf16(value);
    const auto blank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\uFEFF';
    };
    std::size_t b = 0, e = name.size();
    while (b < e && blank(name[b]))
        ++b;
    while (e > b && blank(name[e - 1]))
        --e;
    name = name.substr(b, e - b);
    // In both ranges the small letter lies 32 higher: 0xC4 (Ä) becomes 0xE4 (ä). 0xD7 is the
    // multiplication sign, which sits among the capitals but has no small form.
    for (char16_t &c : name)
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c = char16_t(c + 32);
    return name;
}

// A record's field values for a message that has to say which there are: „A“, „B“, the first
// 30 of them.
std::string FieldList(const TReader &reader, char delimiter, std::string &scratch)
{
    const std::string_view record = reader.Record();
    const auto fields = reader.Fields();
    std::string list;
    // Each value is copied into a string of its own at once, since FieldValue may return a view of
    // scratch that the next field overwrites.
    for (std::size_t k = 0; k < fields.size() && k < 30; ++k)
        list += (k > 0 ? ", „" : "„") +
                std::string(FieldValue(fields[k].In(record), delimiter, scratch)) + "“";
    return list + (fields.size() > 30 ? ", …" : "");
}

std::string_view TrimmedField(std::string_view value)
{
    const std::size_t b = value.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    return value.substr(b, value.find_last_not_of(" \t") - b + 1);
}

} // namespace

// Options, output and errors are kept by reference and must outlive the batch, and From and To
// must be set. FRowConverters gets one empty slot per currency, at the currency's position in
// Currencies().
TBatch::TBatch(const TOptions &options, TOutput &out, TErrors &errors, TReaderLimits limits)
    : FOptions(options), FOut(out), FErrors(errors), FLimits(limits),
      FConverter(*options.From, *options.To, options.Conversion),
      FRowConverters(Currencies().size())
{
}

std::string &TBatch::LineMessage(std::uint64_t line)
{
    // Put together in a buffer kept from message to message: a run may refuse every line.
    return FLine.assign("zelvar-convert: ")
        .append(FName)
        .append(":")
        .append(std::to_string(line))
        .append(": ");
}

void TBatch::Fail(std::uint64_t line, std::string_view message)
{
    FErrors.Line(LineMessage(line).append(message));
    FFailed = true;
}

void TBatch::Fail(std::uint64_t line, const TLineConverter &converter)
{
    converter.AppendMessage(LineMessage(line));
    FErrors.Line(FLine);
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
    Begin(input, name, progress, before);
    for (;;)
        if (const std::optional<bool> goOn = Continue())
            return *goOn;
}

// Resets what belongs to one input. FPendingLineEnd, FFailed and FUsageError carry over: the first
// is settled by the next record that arrives, the other two decide the exit code of the whole run.
void TBatch::Begin(TSource &input, std::string_view name, TProgress *progress, std::uint64_t before)
{
    const bool csv = FOptions.Mode == TMode::Csv;
    FName = name;
    FColumn = FOptions.Column;
    FFromColumn = -1;
    FCheckFirst = csv && !FOptions.ColumnGiven;
    FHeaderPending = csv && FOptions.Header;
    FProgress = progress;
    FBefore = before;
    // Before waiting for input, what is done so far reaches the user: results and messages.
    FReader.emplace(input, csv, FOptions.Delimiter, FLimits, [this] {
        FOut.Flush();
        FErrors.Flush();
    });
}

void TBatch::BeginRest(TSource &input, std::string_view name, int column, int fromColumn)
{
    // Begin sets the columns and flags from the options and creates the reader, so the overrides
    // and StartInside have to come after it.
    Begin(input, name);
    FColumn = column;
    FFromColumn = fromColumn;
    FCheckFirst = FHeaderPending = false;
    FReader->StartInside();
}

std::optional<std::uint64_t> TBatch::LinesAtRecordStart() const
{
    // Each of these flags makes the next record depend on what came before, which a converter
    // starting at the cut would not know.
    if (!FReader || !FReader->PausedAtRecordStart() || FHeaderPending || FCheckFirst ||
        FPendingLineEnd)
        return std::nullopt;
    return FReader->Line() - 1;
}

// One turn of the loop handles one record: the line end still owed to an earlier row, the record's
// result, its own line end, then the commit. Once Next() returns false, a pause, a read error and
// the end of the input are told apart below, in that order.
std::optional<bool> TBatch::Continue()
{
    const bool csv = FOptions.Mode == TMode::Csv;
    TReader &reader = *FReader;
    // MPFR's exponent range switched once for all the amounts at hand, not twice for each.
    const Zelvar::TExtendedScope extended;
    while (reader.Next()) {
        std::string &out = FOut.Buffer();
        // The owed line end is written only when a further record turns up: the CSV inputs "1;2"
        // and "3;4", both without one, give two rows, and the second stays without one too.
        if (FPendingLineEnd) {
            out += '\n';
            FPendingLineEnd = false;
        }
        if (reader.Overlong()) {
            // Left out in constant memory; its output line stays empty. A header is still the
            // header: the record after it is data.
            const bool header = FHeaderPending;
            FHeaderPending = false;
            Fail(reader.Line(), std::string(header ? "Die Kopfzeile"
                                            : csv  ? "Datensatz"
                                                   : "Zeile") +
                                    " mit " + std::to_string(reader.Length()) +
                                    " Bytes ist länger als " + LimitText(FLimits.MaxRecord) +
                                    " und wird übersprungen.");
            // Columns given by number still work without the header, so only named ones end this
            // input. The result is true because the next input can go on; Fail has already marked
            // the run as failed.
            if (header && (!FOptions.ColumnName.empty() || !FOptions.FromColumn.empty())) {
                FErrors.Line("zelvar-convert: " + FName +
                             ": Ohne Kopfzeile sind die genannten Spalten nicht zu finden; die "
                             "Datei wird übersprungen.");
                return true;
            }
        } else if (!csv) {
            ConvertLine(reader.Line(), reader.Record());
        } else if (const TRow row = ConvertRow(reader, FHeaderPending); row != TRow::Done) {
            // Nothing of this input is written.
            return row == TRow::SkipInput;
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
        if (FProgress)
            FProgress->Update(FBefore + reader.Consumed());
    }
    // Checked first because a pause is not the end: reader and flags stay as they are, and the
    // next Continue carries on from here.
    if (reader.Paused())
        return std::nullopt;
    if (reader.Error() != 0) {
        // The unfinished line is not converted: the run ends here.
        FErrors.Line("zelvar-convert: " + FName +
                     ": Lesefehler: " + InputErrorText(reader.Error()) + ".");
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
    // A refused line adds nothing to the output, and the caller still writes its line end, so
    // output lines stay paired with input lines.
    if (FConverter.Convert(record))
        FConverter.AppendText(FOut.Buffer(), FOptions.General);
    else
        Fail(line, FConverter);
}

void TBatch::AppendFigures(TLineConverter &converter)
{
    // Each figure written in place as a field; quoted afterwards where it holds the delimiter
    // (a decimal comma in a comma-separated file).
    std::string &out = FOut.Buffer();
    for (const bool general : {false, true}) {
        if (general && !FOptions.General)
            break;
        out += FOptions.Delimiter;
        // Taken after the delimiter, so that only the figure is tested. With a comma as delimiter,
        // 12,50 needs quotes: it is copied to FText, cut from out and written again as "12,50".
        // The copy is needed because AppendValue appends to out while it reads the value.
        const std::size_t at = out.size();
        converter.AppendText(out, general);
        if (NeedsQuotes(std::string_view(out).substr(at), FOptions.Delimiter)) {
            FText.assign(out, at);
            out.resize(at);
            AppendValue(out, FText, FOptions.Delimiter, true);
        }
    }
}

bool TBatch::ReadHeader(const TReader &reader)
{
    const std::string_view record = reader.Record();
    const auto fields = reader.Fields();
    const std::string prefix = "zelvar-convert: " + FName + ": ";
    const auto find = [&](const std::string &name, int &column) {
        // An unnamed column keeps what Begin gave it: the number from the options, or -1 for no
        // currency column.
        if (name.empty())
            return true;
        const std::u16string wanted = FoldedName(name);
        column = -1;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (FoldedName(FieldValue(fields[k].In(record), FOptions.Delimiter, FScratch)) !=
                wanted)
                continue;
            // The search goes on after a match so that a second column of the same folded name is
            // found; "Betrag" and " betrag" count as the same. Positions count from 0 here and
            // from 1 in the message.
            if (column >= 0) {
                FErrors.Line(prefix + "Die Spalte „" + name + "“ steht zweimal in der Kopfzeile (" +
                             std::to_string(column + 1) + ". und " + std::to_string(k + 1) +
                             ". Spalte); die Datei wird übersprungen.");
                return false;
            }
            column = int(k);
        }
        if (column < 0) {
            FErrors.Line(prefix + "Die Spalte „" + name + "“ steht nicht in der Kopfzeile (" +
                         FieldList(reader, FOptions.Delimiter, FScratch) +
                         "); die Datei wird übersprungen.");
            return false;
        }
        return true;
    };
    if (!find(FOptions.ColumnName, FColumn) || !find(FOptions.FromColumn, FFromColumn))
        return false;
    if (FColumn == FFromColumn) {
        FErrors.Line(prefix + "Beträge und Währungen stehen in derselben Spalte „" +
                     FOptions.FromColumn + "“; die Datei wird übersprungen.");
        return false;
    }
    return true;
}

bool TBatch::AllAmounts(const TReader &reader)
{
    const std::string_view record = reader.Record();
    const auto fields = reader.Fields();
    // An unclosed quote rules the record out before any field is tried. The conversions are only a
    // trial: ConvertRow converts the amount again for the output.
    bool all = !reader.Unterminated();
    for (std::size_t k = 0; all && k < fields.size(); ++k) {
        const std::string_view value =
            FieldValue(fields[k].In(record), FOptions.Delimiter, FScratch);
        all = !IsBlank<char>(value) && FConverter.Convert(value);
    }
    if (all)
        return true;
    FErrors.Line("zelvar-convert: " + FName + ":" + std::to_string(reader.Line()) +
                 ": Die erste Zeile enthält nicht nur Beträge; welche Spalte umgerechnet wird, "
                 "sagt --column mit einer Nummer oder einem dieser Namen: " +
                 FieldList(reader, FOptions.Delimiter, FScratch) + ".");
    return false;
}

TLineConverter *TBatch::RowConverter(const TReader &reader)
{
    if (FFromColumn < 0)
        return &FConverter;
    const auto fields = reader.Fields();
    if (std::size_t(FFromColumn) >= fields.size()) {
        Fail(reader.Line(), "Spalte " + std::to_string(FFromColumn + 1) + " fehlt.");
        return nullptr;
    }
    // The code goes into FCodeText, not FScratch: ConvertRow may hold the amount as a view of
    // FScratch while this runs, and a second use of that buffer would overwrite it.
    const std::string_view code = TrimmedField(FieldValue(
        fields[std::size_t(FFromColumn)].In(reader.Record()), FOptions.Delimiter, FCodeText));
    const TCurrencySet named = NamedCurrencies(code);
    const TCurrency *currency = OnlyCurrency(named);
    if (!currency) {
        Fail(reader.Line(), code.empty()
                                ? "Keine Währung in Spalte " + std::to_string(FFromColumn + 1) + "."
                            : named ? "Mehrdeutige Währung „" + std::string(code) +
                                          "“: " + ToUtf8(CurrencyList(named)) + "."
                                    : "Unbekannte Währung „" + std::string(code) + "“.");
        return nullptr;
    }
    // The slot number is the currency's position in the table, so currency must point into
    // Currencies() itself and not at a copy.
    std::unique_ptr<TLineConverter> &slot =
        FRowConverters[std::size_t(currency - Currencies().data())];
    if (!slot)
        slot = std::make_unique<TLineConverter>(*currency, *FOptions.To, FOptions.Conversion);
    return slot.get();
}

void TBatch::AppendReplaced(std::string &out, const TReader &reader, TReplacement a, TReplacement b)
{
    // The record is copied from left to right, so the replacement further left must come first,
    // whichever column holds the amount.
    if (b.Field < a.Field)
        std::swap(a, b);
    const std::string_view record = reader.Record();
    const auto fields = reader.Fields();
    std::size_t at = 0;
    for (const TReplacement &r : {a, b}) {
        if (r.Field >= fields.size())
            continue;
        const TSpan span = fields[r.Field];
        // Take a;5;USD with 4,60 for field 1 and EUR for field 2: "a;" is copied, 4,60 replaces
        // the span 2 to 3, ";" is copied, EUR replaces the span 4 to 7, and the row reads
        // a;4,60;EUR.
        out.append(record.substr(at, span.Begin - at));
        const std::string_view raw = span.In(record);
        AppendValue(out, r.Value, FOptions.Delimiter, !raw.empty() && raw.front() == '"');
        at = span.End;
    }
    out.append(record.substr(at));
}

TBatch::TRow TBatch::ConvertRow(const TReader &reader, bool &headerPending)
{
    std::string &out = FOut.Buffer();
    const std::string_view record = reader.Record();
    const char delimiter = FOptions.Delimiter;
    // Taken before the byte order mark is written, so that cutting back to start removes the mark
    // as well when the input is skipped or the run stops.
    const std::size_t start = out.size();
    // Every byte of the row stays; an empty line is passed through as it is.
    if (!reader.Bom().empty())
        out += reader.Bom();
    // Returning here leaves a pending header or first-record check for the next record that is not
    // empty.
    if (record.empty()) {
        return TRow::Done;
    }
    if (headerPending) {
        headerPending = false;
        if (!ReadHeader(reader)) {
            out.resize(start);
            FFailed = true;
            return TRow::SkipInput;
        }
        out += record;
        // In place no column is added, so the header stays as it was. Otherwise it gets one name
        // for each figure AppendFigures writes: EUR, say, and with General also "EUR genau".
        if (!FOptions.Replace) {
            const std::string to(FOptions.To->Code);
            AppendField(out, to, delimiter);
            if (FOptions.General)
                AppendField(out, to + " genau", delimiter);
        }
        return TRow::Done;
    }
    // Cleared before the check, which thus runs once per input. When it fails, StopRun makes
    // Continue return false and FUsageError makes Finish return 2.
    if (FCheckFirst) {
        FCheckFirst = false;
        if (!AllAmounts(reader)) {
            out.resize(start);
            FUsageError = true;
            return TRow::StopRun;
        }
    }

    const auto fields = reader.Fields();
    TLineConverter *converter = nullptr;
    bool blank = false;
    if (reader.Unterminated()) {
        Fail(reader.Line(), "Anführungszeichen nicht geschlossen.");
    } else if (std::size_t(FColumn) >= fields.size()) {
        Fail(reader.Line(), "Spalte " + std::to_string(FColumn + 1) + " fehlt.");
    } else {
        const std::string_view value =
            FieldValue(fields[std::size_t(FColumn)].In(record), delimiter, FScratch);
        blank = IsBlank<char>(value);
        // The order matters: a blank amount needs no currency, so such a row is not reported for
        // its currency field either. Where RowConverter returns nullptr, it has reported the
        // reason itself.
        if (!blank && (converter = RowConverter(reader)) && !converter->Convert(value)) {
            Fail(reader.Line(), *converter);
            converter = nullptr;
        }
    }

    if (!FOptions.Replace) {
        out += record;
        if (converter) {
            AppendFigures(*converter);
        } else {
            // A row without a figure gets as many empty fields as a converted row gets figures, so
            // that the added columns stay aligned.
            AppendField(out, {}, delimiter);
            if (FOptions.General)
                AppendField(out, {}, delimiter);
        }
        return TRow::Done;
    }
    // In place: a converted amount and its currency, a refused amount emptied; a row with
    // no amount, or whose amount column is missing, stays as it is.
    if (blank || std::size_t(FColumn) >= fields.size() || reader.Unterminated()) {
        out += record;
        return TRow::Done;
    }
    // FText stays empty for a refused amount, which empties its field. General picks which figure
    // is written, as the field has room for only one.
    FText.clear();
    if (converter)
        converter->AppendText(FText, FOptions.General);
    // This number lies past the last field, and AppendReplaced skips it: the currency field
    // changes only together with a converted amount.
    const std::size_t none = fields.size();
    AppendReplaced(
        out, reader, {std::size_t(FColumn), FText},
        {converter && FFromColumn >= 0 ? std::size_t(FFromColumn) : none, FOptions.To->Code});
    return TRow::Done;
}

int TBatch::Finish()
{
    if (!FOut.Flush()) {
        FErrors.Line("zelvar-convert: Schreibfehler: " + ErrnoText(FOut.Error()) + ".");
        FFailed = true;
    }
    // Tested first, so 2 wins even if records were refused or the output could not be written.
    if (FUsageError)
        return 2;
    return FFailed ? 1 : 0;
}

int RunBatch(const TOptions &options, TErrors &errors)
{
    const std::vector<std::string> names =
        options.Inputs.empty() ? std::vector<std::string>{"-"} : options.Inputs;
    // The progress needs the total: the sizes by name, no input opened yet.
    bool knownSize = true;
    // Once one size is unknown, no further input is asked and the total is only partial, which
    // knownSize tells the progress.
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

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// libFuzzer target: zelvar-convert's reader, CSV scanner and batch. The first bytes choose the
// mode, the limits and where the input is cut; the rest is the input. Checked for every input:
// - the bytes are kept: the records, their line ends and the byte order mark give the input
//   back, byte for byte (an overlong record by its length);
// - the same records come out however the input is cut into reads and blocks;
// - nothing grows with the input: the reader holds one record and one block, a record's fields
//   fit in it;
// - the batch gives one output line per line, each what the line alone gives, whatever the
//   line before (no figure carried over); the lines of two inputs never merge; a read error
//   converts nothing of the unfinished line;
// - an input cut after a line feed, as the page cuts a large file, gives what the whole gives:
//   the beginning tells whether the cut fell between two records (it must, wherever a record
//   of the whole begins there), and if so the rest converted on its own and joined, with its
//   lines numbered on, is the whole's output and messages; otherwise the beginning goes on.
// A violation prints the case and aborts.
#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/lineconverter.h"
#include "cli/reader.h"
#include "engine/currencies.h"
#include "engine/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

class TPieces final : public TSource
{
public:
    // With pauses, every other read pauses, as the page's file does between its slices.
    TPieces(std::string_view bytes, std::size_t chunk, int errorAtEnd = 0, bool pauses = false)
        : FBytes(bytes), FChunk(chunk), FErrorAtEnd(errorAtEnd), FPauses(pauses)
    {
    }
    ssize_t Read(char *buffer, std::size_t size, int &error) override
    {
        if (FPauses && (FPaused = !FPaused))
            return Paused;
        const std::size_t n = std::min({size, FChunk, FBytes.size() - FAt});
        if (n == 0 && FErrorAtEnd != 0) {
            error = FErrorAtEnd;
            return -1;
        }
        std::copy_n(FBytes.data() + FAt, n, buffer);
        FAt += n;
        return ssize_t(n);
    }

private:
    std::string_view FBytes;
    std::size_t FChunk, FAt = 0;
    int FErrorAtEnd;
    bool FPauses, FPaused = false;
};

[[noreturn]] void Fail(const char *what, std::string_view input)
{
    std::fprintf(stderr, "zelvar_fuzz_reader: %s\ninput (%zu bytes):", what, input.size());
    for (const char c : input.substr(0, 400))
        std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\n");
    std::abort();
}

struct TRecord {
    std::string Text, LineEnd;
    std::uint64_t Line, Length;
    bool Overlong, Unterminated;
    std::vector<TSpan> Fields;
    bool operator==(const TRecord &) const = default;
};

std::vector<TRecord> ReadAll(std::string_view input, bool csv, char delimiter, TReaderLimits limits,
                             std::size_t chunk, std::string &bom)
{
    TPieces source(input, chunk);
    TReader reader(source, csv, delimiter, limits);
    std::vector<TRecord> records;
    std::string kept;
    bom.clear();
    while (reader.Next()) {
        if (reader.Held() != limits.MaxRecord + 1 + limits.Block)
            Fail("the reader's buffer changed size", input);
        if (reader.Fields().size() > limits.MaxRecord + 1)
            Fail("more fields than bytes", input);
        if (reader.Overlong() != (reader.Length() > limits.MaxRecord))
            Fail("a record over the limit was handed out, or one within it skipped", input);
        bom += reader.Bom();
        records.push_back({std::string(reader.Record()), std::string(reader.LineEnd()),
                           reader.Line(), reader.Length(), reader.Overlong(), reader.Unterminated(),
                           std::vector<TSpan>(reader.Fields().begin(), reader.Fields().end())});
        if (reader.Consumed() > input.size())
            Fail("more consumed than the input has", input);
    }
    if (reader.Error() != 0)
        Fail("a read error without one", input);
    // An input of nothing but the mark has no record to carry it.
    if (records.empty())
        bom += reader.Bom();
    return records;
}

void CheckReader(std::string_view input, bool csv, char delimiter, TReaderLimits limits,
                 std::size_t chunk)
{
    std::string bom;
    const std::vector<TRecord> whole =
        ReadAll(input, csv, delimiter, limits, input.size() + 1, bom);

    // The bytes are kept, and the lines counted as the input has them.
    std::string back = bom;
    std::uint64_t line = 1;
    for (const TRecord &r : whole) {
        if (r.Line != line)
            Fail("a record starts on the wrong line", input);
        if (r.Overlong) {
            const std::size_t at = back.size();
            back += input.substr(at, r.Length);
        } else {
            if (r.Length != r.Text.size())
                Fail("a record's length is not its size", input);
            back += r.Text;
        }
        back += r.LineEnd;
        const std::string_view text =
            std::string_view(back).substr(back.size() - r.LineEnd.size() - r.Length);
        line += 1 + std::uint64_t(std::count(text.begin(), text.end(), '\n')) -
                std::uint64_t(std::count(r.LineEnd.begin(), r.LineEnd.end(), '\n'));
        if (!r.Overlong && csv) {
            // The fields tile the record, each between two delimiters.
            std::uint32_t begin = 0;
            for (const TSpan &f : r.Fields) {
                if (f.Begin != begin || f.End < f.Begin || f.End > r.Text.size())
                    Fail("fields do not tile the record", input);
                if (f.End < r.Text.size() && r.Text[f.End] != delimiter)
                    Fail("a field ends where no delimiter is", input);
                begin = f.End + 1;
            }
            if (r.Fields.empty() || r.Fields.back().End != r.Text.size())
                Fail("the last field does not end with the record", input);
        }
    }
    if (back != input)
        Fail("the records do not give the input back", input);

    // The same records whatever the reads.
    for (const std::size_t c : {std::size_t(1), chunk, std::size_t(7)}) {
        std::string otherBom;
        if (ReadAll(input, csv, delimiter, limits, c, otherBom) != whole || otherBom != bom)
            Fail("cutting the input differently changes the records", input);
    }
    if (ReadAll(input, csv, delimiter, TReaderLimits{1, limits.MaxRecord}, chunk, bom) != whole)
        Fail("another block size changes the records", input);
}

// What one line gives alone, with a fresh converter: the model of the batch in line mode.
std::string LineAlone(std::string_view line, bool full)
{
    if (Zelvar::IsBlank<char>(line))
        return {};
    TLineConverter converter(Zelvar::Currencies()[1], Zelvar::Euro(), TOptions().Conversion);
    std::string text;
    if (converter.Convert(line))
        converter.AppendText(text, full);
    return text;
}

void CheckBatch(std::string_view input, std::size_t cut, bool failAtCut, TReaderLimits limits)
{
    TOptions options;
    options.Mode = TMode::Lines;
    options.From = &Zelvar::Currencies()[1];
    options.To = &Zelvar::Euro();
    std::string out, err;
    {
        TOutput output(out);
        TErrors errors(err);
        TBatch batch(options, output, errors, limits);
        TPieces first(input.substr(0, cut), 3, failAtCut ? EIO : 0);
        if (batch.Convert(first, "a")) {
            // The second input pauses before every piece: the batch goes on where it stopped.
            TPieces second(input.substr(cut), 5, 0, true);
            batch.Begin(second, "b");
            while (!batch.Continue()) {
            }
        }
        batch.Finish();
    }
    // The model: each input's complete lines, each alone; after a failed read, nothing more.
    std::string expected;
    const auto model = [&](std::string_view part, bool failed) {
        if (part.starts_with("\xEF\xBB\xBF"))
            part.remove_prefix(3);
        while (!part.empty()) {
            const std::size_t lf = part.find('\n');
            if (lf == std::string_view::npos && failed)
                return;
            std::string_view line = part.substr(0, lf);
            std::string_view end = lf == std::string_view::npos ? "\n" : "\n";
            if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
                end = "\r\n";
            }
            if (line.size() <= limits.MaxRecord)
                expected += LineAlone(line, false);
            expected += end;
            part = lf == std::string_view::npos ? std::string_view() : part.substr(lf + 1);
        }
    };
    model(input.substr(0, cut), failAtCut);
    if (!failAtCut)
        model(input.substr(cut), false);
    if (out != expected)
        Fail("the batch's lines are not what each line gives alone", input);
}

// The beginning of an input up to a cut, where it pauses as the page's first part does; then
// either its end or the rest of the input, each in pieces of three bytes.
class TUpToCut final : public TSource
{
public:
    TUpToCut(std::string_view bytes, std::size_t cut)
        : FBeginning(bytes.substr(0, cut), 3), FRest(bytes.substr(cut), 3)
    {
    }
    void Go(bool rest)
    {
        FEnd = true;
        FRestToo = rest;
    }
    ssize_t Read(char *buffer, std::size_t size, int &error) override
    {
        if (const ssize_t n = FBeginning.Read(buffer, size, error); n != 0)
            return n;
        if (!FEnd)
            return Paused;
        return FRestToo ? FRest.Read(buffer, size, error) : 0;
    }

private:
    TPieces FBeginning, FRest;
    bool FEnd = false, FRestToo = false;
};

void CheckCut(std::string_view input, bool csv, char delimiter, bool header, int column,
              std::size_t cut, TReaderLimits limits)
{
    TOptions options;
    options.Mode = csv ? TMode::Csv : TMode::Lines;
    options.From = &Zelvar::Currencies()[1];
    options.To = &Zelvar::Euro();
    options.Delimiter = delimiter;
    options.Column = column;
    options.ColumnGiven = true;
    options.Header = csv && header;
    struct TRun {
        std::string Out, Err;
        int Code;
    };
    const auto whole = [&] {
        TRun run;
        TOutput output(run.Out);
        TErrors errors(run.Err);
        TBatch batch(options, output, errors, limits);
        TPieces source(input, 4);
        batch.Convert(source, "a");
        run.Code = batch.Finish();
        errors.Flush();
        return run;
    }();

    // Whether a record of the whole begins at the cut, and a header (the first record that is
    // not empty) comes before it.
    bool recordStart = false, headerRead = false;
    {
        TPieces source(input, input.size() + 1);
        TReader reader(source, csv, delimiter, limits);
        // Consumed() is where the record just handed out begins, and at the end the input's
        // size.
        do {
            recordStart = recordStart || reader.Consumed() == cut;
            headerRead = headerRead || (reader.Consumed() < cut &&
                                        (!reader.Record().empty() || reader.Overlong()));
        } while (reader.Next());
    }

    TRun first, rest;
    std::optional<std::uint64_t> before;
    {
        TOutput output(first.Out);
        TErrors errors(first.Err);
        TBatch batch(options, output, errors, limits);
        TUpToCut source(input, cut);
        batch.Begin(source, "a");
        std::optional<bool> goOn = batch.Continue();
        if (!goOn) {
            before = batch.LinesAtRecordStart();
            source.Go(!before);
            while (!(goOn = batch.Continue())) {
            }
        }
        first.Code = batch.Finish();
        errors.Flush();
    }
    // Every record's start after the header is a place to cut (the first record is checked
    // only without --column).
    if ((!options.Header || headerRead) && recordStart && !before)
        Fail("the input was not cut where a record begins", input);
    if (before) {
        TOutput output(rest.Out);
        TErrors errors(rest.Err);
        TBatch batch(options, output, errors, limits);
        TPieces source(input.substr(cut), 5);
        batch.BeginRest(source, "b", column, -1);
        while (!batch.Continue()) {
        }
        rest.Code = batch.Finish();
        errors.Flush();
        // Each message is one line (control characters are escaped), "zelvar-convert: b:N: …":
        // renamed and numbered on.
        const std::string name = "zelvar-convert: b:";
        std::string renumbered;
        for (std::size_t at = 0; at < rest.Err.size();) {
            const std::size_t end = rest.Err.find('\n', at) + 1;
            const std::string_view message = std::string_view(rest.Err).substr(at, end - at);
            const std::size_t colon = message.find(':', name.size());
            if (!message.starts_with(name) || colon == std::string_view::npos ||
                colon == name.size())
                Fail("a message of the rest without its line", input);
            renumbered +=
                "zelvar-convert: a:" +
                std::to_string(
                    std::stoull(std::string(message.substr(name.size(), colon - name.size()))) +
                    *before);
            renumbered += message.substr(colon);
            at = end;
        }
        rest.Err = renumbered;
        first.Out += rest.Out;
        first.Err += rest.Err;
        first.Code = std::max(first.Code, rest.Code);
    }
    if (first.Out != whole.Out || first.Err != whole.Err || first.Code != whole.Code)
        Fail("an input cut in two gives other output or messages than the whole", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool csv = data[0] & 1;
    const char delimiter = (data[0] & 2) ? ',' : ';';
    const TReaderLimits limits{std::size_t(1) + (data[1] & 15),
                               std::size_t(4) + (data[1] >> 4) * 4};
    const std::string_view input(reinterpret_cast<const char *>(data) + 3, size - 3);
    const std::size_t chunk = std::size_t(1) + data[2] % 16;
    CheckReader(input, csv, delimiter, limits, chunk);
    // The engine's reading is slow on long texts; the batch's lines are kept short.
    if (input.size() <= 4096) {
        const std::size_t at = input.empty() ? 0 : data[2] % (input.size() + 1);
        CheckBatch(input, at, data[0] & 4, limits);
        // The page cuts after the first line feed from a place on.
        if (const std::size_t lf = input.find('\n', at); lf != std::string_view::npos)
            CheckCut(input, csv, delimiter, data[0] & 8, (data[0] >> 4) & 3, lf + 1, limits);
    }
    return 0;
}

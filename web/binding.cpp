// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine for the browser page: plain C functions on UTF-8 texts, which the page's script
// calls through emscripten's ccall. Everything the page shows comes from here; the script only
// moves texts and bytes. Files are read and converted by zelvar-convert's own reader, CSV
// scanner and batch. One call at a time (a page, and each of its workers, has one thread); a
// returned text stays valid until the next call.
#include "web/binding.h"

#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/io.h"
#include "cli/lineconverter.h"
#include "cli/options.h"
#include "cli/reader.h"
#include "cli/terminal.h"
#include "engine/amount.h"
#include "engine/currencies.h"
#include "engine/exchange.h"
#include "engine/text.h"
#include "engine/writing.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace Zelvar;

namespace
{

std::string Texts[2];
std::string Table;
std::string Exchange;

// The most refused lines a conversion lists; it counts them all.
constexpr std::size_t ListedRefusals = 100;

// How messages call the file: the binding takes the name away again.
constexpr std::string_view InputName = "datei";
constexpr std::string_view ProgramPrefix = "zelvar-convert: ";

void AppendJsonString(std::string &out, std::string_view text)
{
    static const char Hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t k = 0; k < text.size();) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c >= 0x80) {
            // Valid UTF-8 as it is; a byte of anything else (a Latin-1 file) as U+FFFD.
            const std::size_t length = Utf8SequenceLength(text, k);
            if (length == 0) {
                out += "\ufffd";
                ++k;
            } else {
                out.append(text, k, length);
                k += length;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 15];
        } else {
            out += char(c);
        }
        ++k;
    }
    out += '"';
}

// Eight bytes at a time: a byte of the word XOR line feeds is zero where a line feed was, and
// the zero bytes are flagged exactly (no carry crosses into the next byte) and counted. In
// WebAssembly, memchr once per line (its words are four bytes there) took about a twentieth of
// a file's conversion.
std::size_t LineFeeds(std::string_view text)
{
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7F, Feeds = 0x0A0A0A0A0A0A0A0A;
    std::size_t count = 0, k = 0;
    for (; k + 8 <= text.size(); k += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + k, 8);
        word ^= Feeds;
        count += std::size_t(std::popcount(~(((word & Low7) + Low7) | word | Low7)));
    }
    return count + std::size_t(std::count(text.begin() + std::ptrdiff_t(k), text.end(), '\n'));
}

// Bytes already in memory, as a reader's input.
class TMemorySource final : public TSource
{
public:
    explicit TMemorySource(std::string_view bytes) : FBytes(bytes) {}
    ssize_t Read(char *buffer, std::size_t size, int &) override
    {
        const std::size_t n = std::min(size, FBytes.size());
        std::copy_n(FBytes.data(), n, buffer); // no memcpy: an empty view may hold no pointer
        FBytes.remove_prefix(n);
        return ssize_t(n);
    }

private:
    std::string_view FBytes;
};

// The page's file as the page hands it over, a slice at a time: once a slice is read, the
// reader pauses until the next one comes, so that the page reads the next slice meanwhile.
class TSliceSource final : public TSource
{
public:
    // bytes stay valid until the reader pauses again; size 0 is the end of the file, a
    // negative size a file that could not be read further.
    void Hand(const char *bytes, int size)
    {
        FSlice = TMemorySource(size > 0 ? std::string_view(bytes, std::size_t(size))
                                        : std::string_view());
        FEnd = size == 0;
        FFailed = size < 0;
    }
    ssize_t Read(char *buffer, std::size_t size, int &error) override
    {
        if (const ssize_t n = FSlice.Read(buffer, size, error); n > 0)
            return n;
        if (FFailed) {
            error = EIO;
            return -1;
        }
        return FEnd ? 0 : Paused;
    }

private:
    TMemorySource FSlice{{}};
    bool FEnd = false, FFailed = false;
};

// The messages of a conversion as the page lists them: each refused line with its number, the
// first ListedRefusals of them and how many in all, and a message that ends the run.
class TRefusals
{
public:
    // Takes the complete message lines out of text; each begins with the program's name.
    void Take(std::string &text)
    {
        std::size_t begin = 0;
        for (;;) {
            // A message ends at a line feed followed by the next message or the end; a line
            // feed inside a quoted field that a message repeats stays in it.
            std::size_t end = begin;
            for (;;) {
                end = text.find('\n', end);
                if (end == std::string::npos || end + 1 == text.size() ||
                    std::string_view(text).substr(end + 1).starts_with(ProgramPrefix))
                    break;
                ++end;
            }
            if (end == std::string::npos)
                break;
            Add(std::string_view(text).substr(begin, end - begin));
            begin = end + 1;
        }
        text.erase(0, begin);
    }

    std::string Json() const
    {
        std::string out = "{\"anzahl\":" + std::to_string(FCount) + ",\"zeilen\":[";
        for (std::size_t k = 0; k < FListed.size(); ++k) {
            out += k ? ",{\"zeile\":" : "{\"zeile\":";
            out += FListed[k].Line;
            out += ",\"text\":";
            AppendJsonString(out, FListed[k].Text);
            out += '}';
        }
        out += "],\"meldung\":";
        AppendJsonString(out, FMessage);
        return out + "}";
    }

private:
    void Add(std::string_view message)
    {
        if (message.starts_with(ProgramPrefix))
            message.remove_prefix(ProgramPrefix.size());
        if (message.starts_with(InputName))
            message.remove_prefix(InputName.size());
        // ":N: text" for a line, ": text" for the input as a whole.
        if (message.starts_with(':')) {
            const std::size_t digits = message.find_first_not_of("0123456789", 1);
            if (digits != std::string_view::npos && digits > 1 &&
                message.substr(digits).starts_with(": ")) {
                ++FCount;
                if (FListed.size() < ListedRefusals)
                    FListed.push_back({std::string(message.substr(1, digits - 1)),
                                       std::string(message.substr(digits + 2))});
                return;
            }
            message.remove_prefix(message.starts_with(": ") ? 2 : 1);
        }
        if (FMessage.empty())
            FMessage = message;
    }

    struct TRefusal {
        std::string Line, Text;
    };
    std::uint64_t FCount = 0;
    std::vector<TRefusal> FListed;
    std::string FMessage;
};

// The page's command line for a file, one argument per line, as zelvar-convert parses it.
std::variant<TOptions, TUsageError> ParseArguments(std::string_view text)
{
    std::vector<std::string> arguments{"zelvar-convert"};
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        arguments.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return ParseOptions(int(arguments.size()), argv.data());
}

// Whether a text reads as an amount as zelvar-convert reads its inputs by default.
class TAmountTest
{
public:
    TAmountTest() : FConverter(Euro(), Euro(), CommandLineOptions) {}
    bool operator()(std::string_view text) { return !IsBlank(text) && FConverter.Convert(text); }

private:
    TLineConverter FConverter;
};

struct TPreview {
    char Delimiter = ';';
    bool Csv = true, Header = false;
    std::size_t Columns = 0;
    int AmountColumn = 0, CurrencyColumn = 0; // from 1; 0: none found
    std::vector<std::vector<std::string>> Rows;
};

// The first records of the file's beginning as the reader hands them out with the delimiter,
// each as its fields' values (without csv: the line). Without whole, the last record may be cut
// off by the end of the beginning, and is left out.
std::vector<std::vector<std::string>> Records(std::string_view bytes, bool whole, bool csv,
                                              char delimiter, std::size_t most)
{
    TMemorySource source(bytes);
    TReader reader(source, csv, delimiter);
    std::vector<std::vector<std::string>> rows;
    std::string scratch;
    while (rows.size() < most && reader.Next()) {
        if (!whole && reader.LineEnd().empty())
            break;
        const std::string_view record = reader.Record();
        std::vector<std::string> fields;
        if (!csv || reader.Overlong()) {
            fields.emplace_back(record);
        } else {
            for (const TSpan &span : reader.Fields())
                fields.emplace_back(FieldValue(span.In(record), delimiter, scratch));
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

TPreview Preview(std::string_view bytes, bool whole, char delimiter)
{
    constexpr std::size_t Sample = 50, Shown = 6;
    TPreview preview;
    TAmountTest isAmount;
    const auto blank = [](const std::vector<std::string> &row) {
        return row.size() == 1 && IsBlank(std::string_view(row[0]));
    };

    // An amount on the first line and on most others: a plain list, whatever a comma in it
    // might split. (A first line that is none, above amounts, names a column.) A line feed as
    // the delimiter asks for the lines.
    if (delimiter == 0 || delimiter == '\n') {
        auto lines = Records(bytes, whole, false, ';', Sample);
        std::size_t filled = 0, read = 0;
        bool first = false;
        for (const auto &line : lines) {
            if (blank(line))
                continue;
            const bool amount = isAmount(line[0]);
            first = filled == 0 ? amount : first;
            ++filled;
            read += amount ? 1 : 0;
        }
        if (delimiter == '\n' || (first && 2 * read >= filled)) {
            preview.Csv = false;
            preview.Columns = 1;
            preview.AmountColumn = 1;
            lines.resize(std::min(lines.size(), Shown));
            preview.Rows = std::move(lines);
            return preview;
        }
    }

    // The delimiter that gives the same number of fields, more than one, in the most records.
    std::vector<std::vector<std::string>> rows;
    if (delimiter != 0) {
        preview.Delimiter = delimiter;
        rows = Records(bytes, whole, true, delimiter, Sample);
    } else {
        std::size_t best = 0;
        for (const char candidate : {';', '\t', ',', '|'}) {
            auto found = Records(bytes, whole, true, candidate, Sample);
            std::vector<std::size_t> counts;
            for (const auto &row : found)
                if (!blank(row))
                    counts.push_back(row.size());
            std::size_t agreeing = 0;
            for (const std::size_t count : counts)
                if (count > 1)
                    agreeing = std::max<std::size_t>(
                        agreeing, std::size_t(std::count(counts.begin(), counts.end(), count)));
            // Most records, not a few amounts with decimal commas.
            if (agreeing > best && 2 * agreeing > counts.size()) {
                best = agreeing;
                preview.Delimiter = candidate;
                rows = std::move(found);
            }
        }
        if (best == 0)
            rows = Records(bytes, whole, true, preview.Delimiter, Sample);
    }
    for (const auto &row : rows)
        preview.Columns = std::max(preview.Columns, row.size());

    // A first record without a single amount names the columns when a later one has amounts.
    std::size_t first = 0;
    while (first < rows.size() && blank(rows[first]))
        ++first;
    const auto anyAmount = [&](const std::vector<std::string> &row) {
        return std::any_of(row.begin(), row.end(),
                           [&](const std::string &f) { return isAmount(f); });
    };
    if (first < rows.size() && !anyAmount(rows[first]))
        preview.Header = std::any_of(rows.begin() + first + 1, rows.end(), anyAmount) ||
                         first + 1 == rows.size();

    // The amounts: the column that reads best as amounts, those with decimals first, then
    // whole ones, then figures written another way (a decimal point, a date), so that one
    // wrongly written amount does not lose the column. A running number (1, 2, 3 ...) is
    // no amount. The currencies: a column of nothing but currency codes or signs.
    const auto figure = [](std::string_view text) {
        const std::size_t begin = text.find_first_not_of(" +-");
        return begin != std::string_view::npos &&
               text.find_first_not_of("0123456789., -", begin) == std::string_view::npos &&
               text.find_first_of("0123456789") != std::string_view::npos;
    };
    std::vector<std::size_t> score(preview.Columns), codes(preview.Columns),
        filled(preview.Columns);
    std::vector<bool> counter(preview.Columns, true);
    std::vector<std::string> last(preview.Columns);
    const std::size_t data = first + (preview.Header ? 1 : 0);
    for (std::size_t r = data; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string &field = rows[r][c];
            if (IsBlank(std::string_view(field)))
                continue;
            ++filled[c];
            if (isAmount(field))
                score[c] += field.find(',') != std::string::npos ? 3 : 2;
            else if (figure(field))
                score[c] += 1;
            else if (FindCurrencySign(field))
                ++codes[c];
            counter[c] = counter[c] && field.find_first_not_of("0123456789") == std::string::npos &&
                         field.size() < 10 &&
                         (last[c].empty() || std::stoul(field) == std::stoul(last[c]) + 1);
            last[c] = field;
        }
    }
    for (std::size_t c = 0; c < preview.Columns; ++c) {
        if (counter[c] && filled[c] > 1)
            score[c] = 0;
        if (score[c] > 0 &&
            (preview.AmountColumn == 0 || score[c] > score[std::size_t(preview.AmountColumn - 1)]))
            preview.AmountColumn = int(c + 1);
        if (preview.CurrencyColumn == 0 && codes[c] > 0 && codes[c] == filled[c])
            preview.CurrencyColumn = int(c + 1);
    }
    if (preview.AmountColumn == 0)
        preview.AmountColumn = 1;
    rows.resize(std::min(rows.size(), Shown));
    preview.Rows = std::move(rows);
    return preview;
}

std::string PreviewJson(const TPreview &preview)
{
    std::string out = "{\"csv\":";
    out += preview.Csv ? "true" : "false";
    out += ",\"trennzeichen\":";
    AppendJsonString(out, std::string_view(&preview.Delimiter, 1));
    out += ",\"kopfzeile\":";
    out += preview.Header ? "true" : "false";
    out += ",\"spalten\":" + std::to_string(preview.Columns);
    out += ",\"betragsspalte\":" + std::to_string(preview.AmountColumn);
    out += ",\"waehrungsspalte\":" + std::to_string(preview.CurrencyColumn);
    out += ",\"zeilen\":[";
    for (std::size_t r = 0; r < preview.Rows.size(); ++r) {
        out += r ? ",[" : "[";
        for (std::size_t c = 0; c < preview.Rows[r].size(); ++c) {
            if (c)
                out += ',';
            AppendJsonString(out, preview.Rows[r][c]);
        }
        out += ']';
    }
    return out + "]}";
}

// A message as zelvar-convert writes it on standard error, without the program's name: the
// page quotes the amount as the command line does.
void SetMessage(std::u16string_view message)
{
    Texts[0] = EscapeControls(ToUtf8(message));
}

int ConvertAmount(std::string_view amount, const char *from, const char *to, int flags)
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
        // The length is judged on the bytes, before anything is copied.
        if (!converter.ConvertUtf8(amount)) {
            SetMessage(converter.Message());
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
        // As zelvar-convert ends on anything unforeseen; no result of before stays.
        Texts[0] = "Unbekannter Fehler.";
        Texts[1].clear();
        return 1;
    }
}

// The columns of the rest of a file, from 0: it has no header to find them by.
struct TRestColumns {
    int Column, FromColumn;
};

// A file conversion between zelvar_file_begin and the last zelvar_file_feed: zelvar-convert's
// batch over one input, its output handed to the page as it comes.
class TFileRun
{
public:
    TFileRun(TOptions options, TZelvarWrite write, std::optional<TRestColumns> rest)
        : FOptions(std::move(options)), FOut([this, write](std::string_view bytes) {
              FLines += double(LineFeeds(bytes));
              write(bytes.data(), int(bytes.size()), FLines);
          }),
          FErrors(FMessages), FBatch(FOptions, FOut, FErrors)
    {
        if (rest)
            FBatch.BeginRest(FSource, InputName, rest->Column, rest->FromColumn);
        else
            FBatch.Begin(FSource, InputName);
    }
    TFileRun(const TFileRun &) = delete;
    TFileRun &operator=(const TFileRun &) = delete;

    // The exit code once the conversion has ended, std::nullopt while it wants more bytes.
    std::optional<int> Feed(const char *bytes, int size)
    {
        FSource.Hand(bytes, size);
        if (!FBatch.Continue()) {
            Deliver();
            return std::nullopt;
        }
        const int code = FBatch.Finish();
        Deliver();
        return code;
    }
    std::string Refusals() const { return FRefusals.Json(); }
    std::optional<std::uint64_t> LinesAtRecordStart() const { return FBatch.LinesAtRecordStart(); }

private:
    // What is converted so far goes out; the messages are sorted into the list.
    void Deliver()
    {
        FOut.Flush();
        FErrors.Flush();
        FRefusals.Take(FMessages);
    }

    TOptions FOptions;
    std::string FMessages;
    double FLines = 0;
    TOutput FOut;
    TErrors FErrors;
    TSliceSource FSource;
    TBatch FBatch;
    TRefusals FRefusals;
};

std::unique_ptr<TFileRun> FileRun;

// A message that ends a file's conversion as the page lists it, and the exit code.
int EndedWith(std::string_view text, int code)
{
    TRefusals refusals;
    std::string message = std::string(ProgramPrefix) + std::string(text) + "\n";
    refusals.Take(message);
    Texts[0] = refusals.Json();
    return code;
}

// A failure nobody foresaw.
int Unknown()
{
    return EndedWith("Unbekannter Fehler.", 1);
}

// zelvar_file_begin, and with fromColumn (from 1, 0 for none) zelvar_file_begin_rest.
int BeginFile(const char *arguments, TZelvarWrite write, std::optional<int> fromColumn)
{
    FileRun.reset();
    Texts[0].clear();
    Texts[1].clear();
    try {
        auto parsed = ParseArguments(arguments);
        TOptions *options = std::get_if<TOptions>(&parsed);
        std::string usage;
        if (!options)
            usage = std::get<TUsageError>(parsed).Message;
        else if ((options->Mode != TMode::Lines && options->Mode != TMode::Csv) ||
                 !options->Inputs.empty())
            usage = "Die Seite rechnet eine Datei um: VON NACH und Optionen, keine Dateinamen.";
        else if (fromColumn && (!options->ColumnName.empty() ||
                                options->FromColumn.empty() != (*fromColumn <= 0)))
            usage = "Der Rest einer Datei braucht seine Spalten als Nummern.";
        if (!usage.empty())
            return EndedWith(usage, 2);
        std::optional<TRestColumns> rest;
        if (fromColumn)
            rest = TRestColumns{options->Column, *fromColumn - 1};
        FileRun = std::make_unique<TFileRun>(std::move(*options), write, rest);
        return 0;
    } catch (const std::exception &) {
        return Unknown();
    }
}

} // namespace

extern "C" {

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

const char *zelvar_exchange(const char *code, int year, int month, int day)
{
    Exchange.clear();
    const TCurrency *currency = code ? FindCurrency(code) : nullptr;
    if (const TExchangeFacts *facts = currency ? FindExchangeFacts(*currency) : nullptr) {
        const TExchangeSentence sentence =
            ExchangeSentence(*facts, ExchangeDay(TDay{year, month, day}));
        Exchange.append(sentence.Before).append("\t").append(sentence.Institution).append("\t");
        Exchange.append(sentence.After).append("\t").append(sentence.Url).append("\t");
        Exchange.append(GermanDay(ExchangeChecked()));
    }
    return Exchange.c_str();
}

int zelvar_convert(const char *amount, const char *from, const char *to, int flags)
{
    return ConvertAmount(amount, from, to, flags);
}

int zelvar_convert_bytes(const char *amount, int length, const char *from, const char *to,
                         int flags)
{
    return ConvertAmount(std::string_view(amount, length > 0 ? std::size_t(length) : 0), from, to,
                         flags);
}

const char *zelvar_file_preview(const char *bytes, int size, int whole, int delimiter)
{
    try {
        Texts[0] = PreviewJson(Preview(std::string_view(bytes, std::size_t(std::max(size, 0))),
                                       whole != 0, char(delimiter)));
    } catch (const std::exception &) {
        Texts[0] = "null";
    }
    return Texts[0].c_str();
}

int zelvar_file_begin(const char *arguments, TZelvarWrite write)
{
    return BeginFile(arguments, write, std::nullopt);
}

int zelvar_file_begin_rest(const char *arguments, TZelvarWrite write, int fromColumn)
{
    return BeginFile(arguments, write, std::max(fromColumn, 0));
}

double zelvar_file_cut()
{
    const std::optional<std::uint64_t> lines =
        FileRun ? FileRun->LinesAtRecordStart() : std::nullopt;
    return lines ? double(*lines) : -1;
}

int zelvar_file_feed(const char *bytes, int size)
{
    if (!FileRun)
        return Unknown();
    try {
        if (const std::optional<int> code = FileRun->Feed(bytes, size); !code)
            return -1;
        else {
            Texts[0] = FileRun->Refusals();
            FileRun.reset();
            return *code;
        }
    } catch (const std::exception &) {
        FileRun.reset();
        return Unknown();
    }
}

int zelvar_listed_refusals()
{
    return int(ListedRefusals);
}

const char *zelvar_text(int which)
{
    return which == 1 ? Texts[1].c_str() : Texts[0].c_str();
}

} // extern "C"

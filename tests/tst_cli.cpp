// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// zelvar-convert's library in-process: the command line, the reader and its CSV scanner under
// every way an input can be cut into reads, the batch's one output line per record, what
// reaches a terminal, and the currency list with its exchange dates and the exchange sentence.
#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/io.h"
#include "cli/listing.h"
#include "cli/options.h"
#include "cli/reader.h"
#include "cli/terminal.h"
#include "engine/text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libintl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

// The bytes of a string, at most chunk at a time, then an error or the end.
class TStringSource final : public TSource
{
public:
    // With pauses, every other read pauses, as the browser page's file does between slices.
    TStringSource(std::string bytes, std::size_t chunk, int errorAtEnd = 0, bool pauses = false)
        : FBytes(std::move(bytes)), FChunk(chunk), FErrorAtEnd(errorAtEnd), FPauses(pauses)
    {
    }
    // Answers in one of four ways: a positive count of bytes, 0 at the end, -1 with error set, or
    // Paused, which delivers nothing and leaves the position alone so that the next call can go on
    // from there.
    ssize_t Read(char *buffer, std::size_t size, int &error) override
    {
        // The inner = is an assignment that flips the flag. FPaused starts as false, so the first
        // read pauses, the second delivers, the third pauses again. Without FPauses the flip is
        // not evaluated at all.
        if (FPauses && (FPaused = !FPaused))
            return Paused;
        // n becomes 0 when the bytes are used up, and the error is looked at only then. "1\n123"
        // with a chunk of 5 and EIO therefore gives five bytes first and fails on the next read.
        const std::size_t n = std::min({size, FChunk, FBytes.size() - FAt});
        if (n == 0 && FErrorAtEnd != 0) {
            error = FErrorAtEnd;
            return -1;
        }
        // std::string::copy writes no terminating null, so exactly n bytes of the caller's buffer
        // change.
        FBytes.copy(buffer, n, FAt);
        FAt += n;
        return ssize_t(n);
    }

private:
    std::string FBytes;
    // FAt grows by at most what is left, so it never passes FBytes.size() and the subtraction in
    // Read cannot wrap around.
    std::size_t FChunk, FAt = 0;
    int FErrorAtEnd;
    bool FPauses, FPaused = false;
};

// The next record, asked for again as long as the source pauses.
bool NextRecord(TReader &reader)
{
    // Next() returns false for a pause as well as for the end or an error, and Paused() tells them
    // apart. The loop comes to an end because a pausing TStringSource delivers on every second
    // read.
    while (!reader.Next())
        if (!reader.Paused())
            return false;
    return true;
}

// argv as getopt_long wants it: writable.
std::variant<TOptions, TUsageError> Parse(std::vector<std::string> args)
{
    // getopt_long starts at argv[1], so without a name in front the first real argument would be
    // passed over. args is taken by value, which leaves the caller's table rows unchanged.
    args.insert(args.begin(), "zelvar-convert");
    // The pointers lead into the strings of args, so they are collected after the insertion, which
    // may move those strings. They end with this function, while callers read the returned options
    // later.
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    // argv[argc] has to be null by convention. The null is not counted: args.size() is taken from
    // the strings, not from this vector.
    argv.push_back(nullptr);
    return ParseOptions(int(args.size()), argv.data());
}

// What a reader said about one record, as owned copies that can still be compared once the reader
// is gone. The defaults let a table row name just the leading members.
struct TRecord {
    std::string Text, LineEnd;
    std::uint64_t Line = 0;
    // ReadAll leaves this empty for an overlong record too, since such a record has no text to cut
    // fields from.
    std::vector<std::string> Values = {}; // with csv
    // Unterminated marks a record whose quotes were still open when the input ended, as with
    // "\"2\n3"; a last record that merely lacks a line end does not set it.
    bool Overlong = false, Unterminated = false;
    // Compares every member, so a wrong line number or a wrong flag fails a test just as wrong
    // text does.
    bool operator==(const TRecord &) const = default;
};

// GoogleTest finds this through the argument's namespace and prints records with it when a
// comparison fails. The line end appears as its length, 0, 1 or 2, because the raw bytes would
// break up the message.
std::ostream &operator<<(std::ostream &os, const TRecord &r)
{
    os << "{\"" << r.Text << "\" end " << r.LineEnd.size() << " line " << r.Line;
    for (const std::string &v : r.Values)
        os << " [" << v << "]";
    return os << (r.Overlong ? " overlong" : "") << (r.Unterminated ? " unterminated" : "") << "}";
}

// A regular file read three bytes at a time, cut to `cut` (or grown to it) after the first
// read: a file that shrinks while it is read.
class TCutting final : public TSource
{
public:
    // The file must already be open on the same path, and it must outlive this object, which keeps
    // a reference to it.
    TCutting(TInputFile &file, std::string path, std::string cut)
        : FFile(file), FPath(std::move(path)), FCut(std::move(cut))
    {
    }
    ssize_t Read(char *buffer, std::size_t size, int &error) override
    {
        // The read comes before the cut, so the first three bytes are those of the full file:
        // "1\n1" out of "1\n175032\n". The reader then already holds the first digit of a number
        // whose rest may vanish.
        const ssize_t n = FFile.Read(buffer, std::min<std::size_t>(size, 3), error);
        if (!FDone) {
            FDone = true;
            // O_TRUNC rewrites the same file in place, so the descriptor that FFile holds sees the
            // new length. Replacing the file by renaming another over it would leave that
            // descriptor on the old contents.
            const int fd = ::open(FPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            // EXPECT instead of ASSERT, because the fatal macros return without a value and Read
            // has to return one.
            EXPECT_GE(fd, 0);
            EXPECT_EQ(::write(fd, FCut.data(), FCut.size()), ssize_t(FCut.size()));
            ::close(fd);
        }
        // The count and the error belong to the read before the cut; the change can show from the
        // next read on.
        return n;
    }

private:
    TInputFile &FFile;
    std::string FPath, FCut;
    bool FDone = false;
};

// A failed ASSERT leaves this function but not the test that called it.
void WriteFile(const std::string &path, std::string_view bytes)
{
    // O_TRUNC makes repeated calls start from an empty file, which matters where a previous pass
    // has left other contents under the same path.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
}

// Drains the source, waiting out its pauses, and returns what was read. After a failure the
// records before it are still returned, so a caller that cares about the difference must pass
// error.
std::vector<TRecord> ReadAll(TSource &source, bool csv, TReaderLimits limits, int *error = nullptr)
{
    TReader reader(source, csv, ';', limits);
    std::vector<TRecord> records;
    // Lent to each FieldValue call in turn. The result is made into a string of its own at once,
    // before the next call can use the buffer again.
    std::string scratch;
    while (NextRecord(reader)) {
        TRecord r{std::string(reader.Record()),
                  std::string(reader.LineEnd()),
                  reader.Line(),
                  {},
                  reader.Overlong(),
                  reader.Unterminated()};
        // The fields are spans within the record, so they are resolved against Record() before the
        // next call of Next(). An overlong record has an empty Record() and is left out here.
        if (csv && !reader.Overlong())
            for (const TSpan &span : reader.Fields())
                r.Values.emplace_back(FieldValue(span.In(reader.Record()), ';', scratch));
        records.push_back(r);
    }
    // Asked after the loop, because a false from NextRecord does not say whether the input ended
    // or failed.
    if (error)
        *error = reader.Error();
    return records;
}

} // namespace

// The arguments left after the options decide the mode. An amount before two currencies gives
// Single, a currency in first place gives Lines with further arguments as files, and --csv, --all
// and --exchange set their own modes. Names, signs and other spellings must come out as the
// table's code: "DM" and "Mark" as DEM, "LXG" as LUF.
TEST(Options, Grammar)
{
    struct TRow {
        std::vector<std::string> Args;
        TMode Mode;
        // An empty To means that the mode has no target currency, as with --all and --exchange;
        // o.To is not looked at then.
        std::string Amount, From, To;
        std::vector<std::string> Inputs;
    };
    const TRow rows[] = {
        {{"1", "DEM", "EUR"}, TMode::Single, "1", "DEM", "EUR", {}},
        {{"--", "-5", "dem", "eur"}, TMode::Single, "-5", "DEM", "EUR", {}},
        {{"--full", "--", "-1E3", "LXG", "EUR"}, TMode::Single, "-1E3", "LUF", "EUR", {}},
        {{"DEM", "EUR"}, TMode::Lines, "", "DEM", "EUR", {}},
        // A code first: the rest are files, even one named like a code.
        {{"DEM", "EUR", "EUR"}, TMode::Lines, "", "DEM", "EUR", {"EUR"}},
        {{"BGN", "HRK", "a", "-", "b"}, TMode::Lines, "", "BGN", "HRK", {"a", "-", "b"}},
        {{"--input", "a", "DEM", "EUR", "b"}, TMode::Lines, "", "DEM", "EUR", {"a", "b"}},
        {{"DEM", "EUR", "--input=c", "--csv"}, TMode::Csv, "", "DEM", "EUR", {"c"}},
        {{"--all", "2", "FIM"}, TMode::All, "2", "FIM", "", {}},
        // Signs and names as people write them.
        {{"100", "DM", "EUR"}, TMode::Single, "100", "DEM", "EUR", {}},
        {{"100", "Mark", "Euro"}, TMode::Single, "100", "DEM", "EUR", {}},
        {{"5", "€", "Lire"}, TMode::Single, "5", "EUR", "ITL", {}},
        {{"Schilling", "€", "a"}, TMode::Lines, "", "ATS", "EUR", {"a"}},
        {{"--all", "2", "markkaa"}, TMode::All, "2", "FIM", "", {}},
        {{"--exchange", "nlg"}, TMode::Exchange, "", "NLG", "", {}},
        {{"HRK", "--umtausch"}, TMode::Exchange, "", "HRK", "", {}},
        {{"--umtausch", "Gulden"}, TMode::Exchange, "", "NLG", "", {}},
    };
    for (const TRow &row : rows) {
        const auto parsed = Parse(row.Args);
        // Fatal, since std::get on the wrong alternative would throw and hide which row was at
        // fault.
        ASSERT_TRUE(std::holds_alternative<TOptions>(parsed)) << row.Args[0];
        const TOptions &o = std::get<TOptions>(parsed);
        EXPECT_EQ(o.Mode, row.Mode) << row.Args[0];
        EXPECT_EQ(o.Amount, row.Amount);
        EXPECT_EQ(o.From->Code, row.From);
        if (!row.To.empty()) {
            EXPECT_EQ(o.To->Code, row.To);
        }
        // The order counts too: the file given with --input comes before the one left over at the
        // end, so "--input a DEM EUR b" gives a, then b.
        EXPECT_EQ(o.Inputs, row.Inputs) << row.Args[0];
    }
}

// A value made of digits, with or without a sign, is a column number counted from 1: "+2" gives
// index 1 and "007" gives 6. Zero, negative and far too large numbers are refused, and so is an
// empty value. Anything else is a header name, even "1a", "-x" or a lone "+", which has no digit.
TEST(Options, Columns)
{
    struct TRow {
        std::string Value;
        int Column;       // 0-based, or -1 for a refusal
        std::string Name; // for a header name
    };
    const TRow rows[] = {
        {"1", 0, ""},
        {"+2", 1, ""},
        {"007", 6, ""},
        {"Betrag", 0, "Betrag"},
        {"1a", 0, "1a"},
        {"-x", 0, "-x"},
        {"0", -1, ""},
        {"-1", -1, ""},
        {"+0", -1, ""},
        {"-0", -1, ""},
        {"+", 0, "+"},
        {"", -1, ""},
        {"99999999999", -1, ""},
    };
    for (const TRow &row : rows) {
        const auto parsed = Parse({"--csv", "--column", row.Value, "DEM", "EUR"});
        if (row.Column < 0) {
            // The refusal repeats the value as typed, sign included, so "+0" and "-0" must appear
            // unchanged in the message.
            ASSERT_TRUE(std::holds_alternative<TUsageError>(parsed)) << row.Value;
            EXPECT_EQ(std::get<TUsageError>(parsed).Message,
                      "Ungültige Spalte: " + row.Value +
                          " (eine Nummer ab 1 oder ein Name aus der Kopfzeile)");
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<TOptions>(parsed)) << row.Value;
        const TOptions &o = std::get<TOptions>(parsed);
        EXPECT_EQ(o.ColumnName, row.Name) << row.Value;
        // A name can be looked up only in a header, so giving one turns Header on without
        // --header; a number leaves it off.
        EXPECT_EQ(o.Header, !row.Name.empty()) << row.Value;
        // For a named column the position is not known before a header has been read, so the 0 in
        // those rows is a filler and is not compared.
        if (row.Name.empty()) {
            EXPECT_EQ(o.Column, row.Column) << row.Value;
        }
    }
}

TEST(Options, EuroDecimalsOnBothSidesOfTheirBounds)
{
    // 3 to 10, by the law's own rounding as well as with --legal; 2 and 11 are refused.
    const std::pair<std::string, int> rows[] = {{"2", 0}, {"3", 3}, {"10", 10}, {"11", 0}};
    // An expected value of 0 stands for a refusal. It cannot be mistaken for a permitted number,
    // since those start at 3.
    for (const auto &[value, expected] : rows) {
        for (const bool legal : {false, true}) {
            std::vector<std::string> args{"--euro-decimals", value, "1", "DEM", "FRF"};
            // Placed in front of the other option, which must leave both the permitted range and
            // the resulting value as they are without it.
            if (legal)
                args.insert(args.begin(), "--legal");
            const auto parsed = Parse(args);
            if (expected == 0) {
                ASSERT_TRUE(std::holds_alternative<TUsageError>(parsed)) << value;
                EXPECT_EQ(std::get<TUsageError>(parsed).Message,
                          "Ungültige Zahl von Euro-Nachkommastellen: " + value +
                              " (erlaubt sind 3 bis 10)");
                continue;
            }
            ASSERT_TRUE(std::holds_alternative<TOptions>(parsed)) << value;
            EXPECT_EQ(std::get<TOptions>(parsed).Conversion.EuroDecimals, expected);
        }
    }
}

// Each row checks the whole text of the message, so rewording one in the library means changing it
// here. "-5" is refused as an option because no "--" stands before it; with one, as in the Grammar
// test, it is an amount.
TEST(Options, UsageErrors)
{
    const std::pair<std::vector<std::string>, std::string> rows[] = {
        {{"-5", "DEM", "EUR"}, "Unbekannte Option: -5"},
        {{"--fast", "1", "DEM", "EUR"}, "Unbekannte Option: --fast"},
        {{"--full=1", "1", "DEM", "EUR"}, "Die Option --full nimmt keinen Wert."},
        {{"DEM", "EUR", "--input"}, "Die Option --input braucht einen Wert."},
        {{"--csv", "DEM", "EUR", "--delimiter"}, "Die Option --delimiter braucht einen Wert."},
        {{"--input=", "DEM", "EUR"}, "Die Option --input braucht einen Dateinamen."},
        {{}, "Zu wenige Argumente."},
        {{"DEM"}, "Zu wenige Argumente."},
        {{"1", "DEM"}, "Zu wenige Argumente."},
        {{"1", "2", "DEM", "EUR"}, "Zu viele Argumente."},
        {{"--input", "a", "1", "DEM", "EUR"},
         "Zu viele Argumente: die Beträge kommen aus der Eingabe."},
        {{"--csv", "1", "DEM", "EUR"}, "Zu viele Argumente: die Beträge kommen aus der Eingabe."},
        {{"--all", "1"}, "--all braucht einen Betrag und eine Währung."},
        {{"--all", "--input", "a", "1", "DEM"},
         "--all rechnet einen Betrag um und passt nicht zu --csv oder --input."},
        {{"--header", "DEM", "EUR"},
         "--delimiter, --column, --from-column, --header und --replace gelten nur mit --csv."},
        {{"--replace", "DEM", "EUR"},
         "--delimiter, --column, --from-column, --header und --replace gelten nur mit --csv."},
        // A sign or name of several currencies names them.
        {{"5", "Pfund", "EUR"},
         "Mehrdeutige Währung: „Pfund“ war Irisches Pfund (IEP) oder "
         "Zypern-Pfund (CYP); bitte den Code angeben."},
        {{"£", "EUR"},
         "Mehrdeutige Währung: „£“ war Irisches Pfund (IEP), Zypern-Pfund (CYP) "
         "oder Maltesische Lira (MTL); bitte den Code angeben."},
        {{"5", "DEM", "Krone"},
         "Mehrdeutige Währung: „Krone“ war Slowakische Krone (SKK) oder "
         "Estnische Krone (EEK); bitte den Code angeben."},
        {{"--exchange"}, "--exchange braucht genau eine Währung."},
        {{"--exchange", "DEM", "FRF"}, "--exchange braucht genau eine Währung."},
        {{"--umtausch", "EUR"},
         "--exchange gilt für die alten Landeswährungen, nicht für den Euro."},
        {{"--list", "--exchange", "DEM"}, "--list und --exchange schließen sich aus."},
        {{"--csv", "--delimiter", "\"", "DEM", "EUR"},
         "Ungültiges Trennzeichen: \" (erlaubt ist ein ASCII-Zeichen außer Anführungszeichen und "
         "Zeilenende)"},
    };
    for (const auto &[args, message] : rows) {
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<TUsageError>(parsed)) << message;
        EXPECT_EQ(std::get<TUsageError>(parsed).Message, message);
    }
    // An unknown code names the codes of the currency table.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"XEU", "EUR"}, {"DEM", "XEU", "f"}, {"1", "XEU", "EUR"}}) {
        // In the second set a currency stands first, so the next argument must be a currency as
        // well: XEU is reported there, not taken for a file.
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<TUsageError>(parsed));
        // Compares the beginning alone, since the list of codes goes on after BEF. The order of
        // the first three is part of the check.
        EXPECT_TRUE(std::get<TUsageError>(parsed).Message.starts_with(
            "Unbekannte Währung: XEU (bekannt: EUR, DEM, BEF,"));
    }
}

TEST(Listing, TheExchangeDatesAsColumns)
{
    // Code, name, rate, since, then the last day for banknotes and for coins as the central
    // banks give them; the Euro's two fields are empty.
    std::vector<std::string> lines;
    // The argument is the choice of --plain: false writes the rate with a decimal comma, 1,95583,
    // and true with a point.
    const std::string list = CurrencyList(false);
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\n', at);
        // Besides demanding a line feed after the last line, this keeps the loop finite: npos + 1
        // wraps to 0 and the scan would start again from the top.
        ASSERT_NE(end, std::string::npos);
        lines.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    // The Euro and 21 national currencies. Fatal, because the lines below are picked by index up
    // to 21.
    ASSERT_EQ(lines.size(), 22u);
    // Five tabs make six fields. The Euro's line keeps its two empty ones, so a program that
    // splits at tabs finds the same columns in every line.
    for (const std::string &line : lines)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
    EXPECT_EQ(lines[0], "EUR\tEuro\t1\t1999-01-01\t\t");
    EXPECT_EQ(lines[1], "DEM\tDeutsche Mark\t1,95583\t1999-01-01\tunbefristet\tunbefristet");
    EXPECT_EQ(lines[2], "BEF\tBelgischer Franc\t40,3399\t1999-01-01\tunbefristet\t2004-12-31");
    EXPECT_EQ(lines[8],
              "NLG\tNiederländischer Gulden\t2,20371\t1999-01-01\t2032-01-01\t2007-01-01");
    EXPECT_EQ(lines[21], "BGN\tBulgarischer Lew\t1,95583\t2026-01-01\tunbefristet\tunbefristet");
    // --plain changes the rate's decimal mark only: the dates keep their hyphens.
    EXPECT_NE(CurrencyList(true).find("NLG\tNiederländischer Gulden\t2.20371\t1999-01-01\t"
                                      "2032-01-01\t2007-01-01\n"),
              std::string::npos);
}

// The wording depends on the day: without a limit, still running, or past. The last day itself
// still counts, so on 1 January 2032 the guilder notes are exchanged and on 2 January they no
// longer are. The Euro gives an empty text, without even a line feed.
TEST(Listing, TheExchangeSentenceOnTheDevicesDay)
{
    struct TRow {
        const char *Code;
        // Year, month, day, as the device's clock would give them; passing the day in keeps the
        // test independent of the real date.
        Zelvar::TDay Device;
        const char *Line;
    };
    const TRow rows[] = {
        {"DEM",
         {2026, 12, 18},
         "Banknoten und Münzen tauscht die Deutsche Bundesbank (https://www.bundesbank.de) "
         "unbefristet und kostenlos um.\n"},
        {"FRF",
         {2030, 6, 1},
         "Banknoten tauschte die Banque de France (https://www.banque-france.fr) bis zum "
         "17.02.2012 um, Münzen bis zum 17.02.2005; heute nicht mehr.\n"},
        {"NLG",
         {2032, 1, 1},
         "Banknoten tauscht De Nederlandsche Bank (https://www.dnb.nl) noch bis zum 01.01.2032 "
         "kostenlos um; Münzen nur bis zum 01.01.2007. Nicht umgetauscht werden Gulden, die nach "
         "dem 27.01.2002 aus geschäftlicher Tätigkeit eingenommen wurden.\n"},
        {"NLG",
         {2032, 1, 2},
         "Banknoten tauschte De Nederlandsche Bank (https://www.dnb.nl) bis zum 01.01.2032 um, "
         "Münzen bis zum 01.01.2007; heute nicht mehr. Nicht umgetauscht werden Gulden, die nach "
         "dem 27.01.2002 aus geschäftlicher Tätigkeit eingenommen wurden.\n"},
        // A clock that says 2101 is wrong: the table's check day decides, the notes still go.
        {"NLG",
         {2101, 1, 1},
         "Banknoten tauscht De Nederlandsche Bank (https://www.dnb.nl) noch bis zum 01.01.2032 "
         "kostenlos um; Münzen nur bis zum 01.01.2007. Nicht umgetauscht werden Gulden, die nach "
         "dem 27.01.2002 aus geschäftlicher Tätigkeit eingenommen wurden.\n"},
        {"EUR", {2026, 12, 18}, ""},
    };
    // The result of FindCurrency is dereferenced unchecked, so each code in the rows has to be one
    // the table knows.
    for (const TRow &row : rows)
        EXPECT_EQ(ExchangeLine(*Zelvar::FindCurrency(row.Code), row.Device), row.Line) << row.Code;
}

// The same input must give the same records however the reads fall. Reads of one byte part a
// carriage return from its line feed, a byte order mark into three pieces and a doubled quote in
// the middle; the pauses add an interruption at each of these places.
TEST(Reader, RecordsWhereverTheReadsEnd)
{
    struct TRow {
        const char *Name;
        std::string Input;
        bool Csv;
        std::vector<TRecord> Records;
    };
    // A block of one byte and records of up to 16. No record in the rows is longer than that, the
    // longest having 14 bytes, so none is overlong under any of the limits; a new row has to keep
    // to this as well.
    const TReaderLimits small{1, 16};
    const TRow rows[] = {
        {"line ends",
         "1\n2\r\n\n3",
         false,
         {{"1", "\n", 1}, {"2", "\r\n", 2}, {"", "\n", 3}, {"3", "", 4}}},
        {"byte order mark only at the start",
         "\xEF\xBB\xBF"
         "1\n\xEF\xBB\xBF\n",
         false,
         {{"1", "\n", 1}, {"\xEF\xBB\xBF", "\n", 2}}},
        {"a lone part of a mark is content", "\xEF\xBB\n", false, {{"\xEF\xBB", "\n", 1}}},
        {"text after a closing quote", "\"1\"5;x\n", true, {{"\"1\"5;x", "\n", 1, {"15", "x"}}}},
        {"quoted delimiters, doubled quotes, empty fields",
         "\"a;b\";\"\"\"\";;\"\"\n",
         true,
         {{"\"a;b\";\"\"\"\";;\"\"", "\n", 1, {"a;b", "\"", "", ""}}}},
        {"a quote inside an unquoted field is content",
         "1\"2;x\"\n",
         true,
         {{"1\"2;x\"", "\n", 1, {"1\"2", "x\""}}}},
        {"line feeds inside quotes, the next record's line",
         "\"a\nb\r\n\";1\n2;\"\"\n",
         true,
         {{"\"a\nb\r\n\";1", "\n", 1, {"a\nb\r\n", "1"}}, {"2;\"\"", "\n", 4, {"2", ""}}}},
        // Read in pieces, a piece may begin just after the delimiter, at a quoted field.
        {"a quoted delimiter and line feed after a delimiter",
         "x;\"a;b\nc\";1\n",
         true,
         {{"x;\"a;b\nc\";1", "\n", 1, {"x", "a;b\nc", "1"}}}},
        {"a delimiter last", "1;\n;", true, {{"1;", "\n", 1, {"1", ""}}, {";", "", 2, {"", ""}}}},
        {"the input ends inside quotes",
         "1\n\"2\n3",
         true,
         {{"1", "\n", 1, {"1"}}, {"\"2\n3", "", 2, {"2\n3"}, false, true}}},
        {"a carriage return alone is content", "1\r2\r\r\n", false, {{"1\r2\r", "\r\n", 1}}},
    };
    for (const TRow &row : rows) {
        // Goes one past the input's length, so the last pass offers the whole input in a single
        // read with room to spare.
        for (std::size_t chunk = 1; chunk <= row.Input.size() + 1; ++chunk) {
            for (const TReaderLimits limits : {small, TReaderLimits{3, 64}, TReaderLimits{}}) {
                for (const bool pauses : {false, true}) {
                    // Made anew for each combination, because a source keeps its position and
                    // would be at its end the second time.
                    TStringSource source(row.Input, chunk, 0, pauses);
                    EXPECT_EQ(ReadAll(source, row.Csv, limits), row.Records)
                        << row.Name << ", reads of " << chunk << ", block " << limits.Block
                        << (pauses ? ", pausing" : "");
                }
            }
        }
    }
}

TEST(Reader, OverlongRecordsAreSkippedInConstantMemory)
{
    // Blocks of 4 bytes and records of up to 8. A carriage return as ninth byte does not make a
    // record too long when a line feed follows: "12345678\r\n" is kept, "123456789\r\n" is not.
    const TReaderLimits limits{4, 8};
    struct TRow {
        const char *Name;
        std::string Input;
        bool Csv;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> Overlong; // line, length
        std::vector<TRecord> Kept;
    };
    const TRow rows[] = {
        {"exactly the limit, with a carriage return",
         "12345678\r\n9\n",
         false,
         {},
         {{"12345678", "\r\n", 1}, {"9", "\n", 2}}},
        {"one byte more", "123456789\r\n9\n", false, {{1, 9}}, {{"9", "\n", 2}}},
        {"at the end, without a line end",
         "1\n" + std::string(100, 'x'),
         false,
         {{2, 100}},
         {{"1", "\n", 1}}},
        {"quoted line feeds of a skipped record count",
         // Written out: GCC 12 at -O3 takes "\"" + std::string(20, 'x') for an overlapping copy.
         "\"xxxxxxxxxxxxxxxxxxxx\n\n\";1\n2\n",
         true,
         {{1, 26}},
         {{"2", "\n", 4, {"2"}}}},
    };
    for (const TRow &row : rows) {
        for (std::size_t chunk = 1; chunk <= 2 * row.Input.size(); ++chunk) {
            // Past the input's length: the same reads, each followed by a pause.
            const bool pauses = chunk > row.Input.size();
            // For an input of 12 bytes, chunk 5 means reads of five without pauses, and chunk 17
            // means reads of five with them. A failure message prints chunk itself, so a number
            // above the input's length points to the pausing pass.
            TStringSource source(row.Input, pauses ? chunk - row.Input.size() : chunk, 0, pauses);
            TReader reader(source, row.Csv, ';', limits);
            std::vector<std::pair<std::uint64_t, std::uint64_t>> overlong;
            std::vector<TRecord> kept;
            std::string scratch;
            while (NextRecord(reader)) {
                // Equality and not an upper bound: 8 + 1 + 4 = 13 bytes at each record, long or
                // short, so the buffer neither grows for an overlong record nor shrinks after it.
                EXPECT_EQ(reader.Held(), limits.MaxRecord + 1 + limits.Block);
                if (reader.Overlong()) {
                    EXPECT_EQ(reader.Record(), "");
                    overlong.emplace_back(reader.Line(), reader.Length());
                    // Leaves the fields alone, as there is no text they could refer to.
                    continue;
                }
                TRecord r{std::string(reader.Record()), std::string(reader.LineEnd()),
                          reader.Line()};
                if (row.Csv)
                    for (const TSpan &span : reader.Fields())
                        r.Values.emplace_back(FieldValue(span.In(reader.Record()), ';', scratch));
                kept.push_back(r);
            }
            EXPECT_EQ(overlong, row.Overlong) << row.Name << ", reads of " << chunk;
            EXPECT_EQ(kept, row.Kept) << row.Name << ", reads of " << chunk;
        }
    }
    // 64 MiB in one line: the reader holds one record and one block, nothing more.
    TStringSource huge(std::string(64 << 20, '7') + "\n1\n", 1 << 16);
    // Without limits given, the defaults apply; the checks below expect them to be 1 MiB for a
    // record and 64 KiB for a block.
    TReader reader(huge, false, ';');
    // Next() can be called directly because this source does not pause, so a false here would be a
    // real failure.
    ASSERT_TRUE(reader.Next());
    EXPECT_TRUE(reader.Overlong());
    EXPECT_EQ(reader.Length(), 64u << 20);
    // The sum of the default limits, the same formula as above. Had the line been collected before
    // it was rejected, this would be over 64 MiB.
    EXPECT_LE(reader.Held(), (1u << 20) + 1 + (1u << 16));
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(reader.Record(), "1");
}

// At a normal end, "123" without a line end is a record of its own. After an error nobody can tell
// whether more digits were to follow, so it must not be handed out, whether it came in one read or
// several.
TEST(Reader, AFailedReadEndsWithoutTheUnfinishedRecord)
{
    // Six is one more than the input has bytes, so the last pass gets everything in one read and
    // the error in a read of its own.
    for (std::size_t chunk = 1; chunk <= 6; ++chunk) {
        for (const bool csv : {false, true}) {
            TStringSource source("1\n123", chunk, EIO);
            int error = 0;
            const auto records = ReadAll(source, csv, {}, &error);
            ASSERT_EQ(records.size(), 1u) << chunk;
            EXPECT_EQ(records[0].Text, "1");
            EXPECT_EQ(error, EIO);
        }
    }
}

TEST(Reader, AFileCutShortWhileReadIsAReadError)
{
    // "1" of "175032" must not pass for a whole line.
    const std::string path = ::testing::TempDir() + "zelvar-cut-short";
    // Cut is what the file holds after the first read, Records what must still be delivered, Error
    // the reader's final error, with 0 for a regular end.
    struct TRow {
        std::string Cut;
        std::vector<std::string> Records;
        int Error;
    };
    // The first read has taken "1\n1", three of nine bytes. In the first row the file then ends
    // exactly there, which by itself looks like a regular end of input; in the second it ends
    // before the position already reached. Ten bytes instead of nine is growth, and the added "2"
    // is read as a last record.
    const TRow rows[] = {
        {"1\n1", {"1"}, InputShrank},              // cut inside the second line
        {"1\n", {"1"}, InputShrank},               // cut after a whole line: still reported
        {"1\n175032\n", {"1", "175032"}, 0},       // the same bytes again
        {"1\n175032\n2", {"1", "175032", "2"}, 0}, // grown
    };
    for (const bool csv : {false, true}) {
        for (const TRow &row : rows) {
            // Written again for each row, since TCutting has changed the file in the row before.
            WriteFile(path, "1\n175032\n");
            TInputFile file;
            int error = 0;
            ASSERT_TRUE(file.Open(path, error));
            // Declared after file, so it is destroyed first and its reference stays valid for its
            // whole life.
            TCutting cutting(file, path, row.Cut);
            const auto records = ReadAll(cutting, csv, {}, &error);
            std::vector<std::string> texts;
            for (const TRecord &r : records)
                texts.push_back(r.Text);
            EXPECT_EQ(texts, row.Records) << row.Cut;
            EXPECT_EQ(error, row.Error) << row.Cut;
        }
    }
    ::unlink(path.c_str());
    // InputShrank is the program's own value beside the errno ones, so its text comes from
    // InputErrorText.
    EXPECT_EQ(InputErrorText(InputShrank), "Die Datei wurde beim Lesen gekürzt");
}

// An empty non-blocking pipe answers EAGAIN, which is neither the end nor an error. The input has
// to wait by itself, so "12" and the later "3" come out as one record, and the "4" without a line
// end follows when the writer closes its end.
TEST(Reader, WaitsOnANonBlockingInput)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The flag belongs to the open pipe end and not to the descriptor number, so it also holds for
    // standard input once dup2 has made that a second name for the same end.
    ASSERT_EQ(::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK), 0);
    // Kept so that standard input can be put back; the tests after this one run in the same
    // process.
    const int savedStdin = ::dup(STDIN_FILENO);
    ASSERT_EQ(::dup2(pipeFds[0], STDIN_FILENO), STDIN_FILENO);
    std::thread writer([&] {
        // Between the two writes the reader meets EAGAIN.
        ASSERT_EQ(::write(pipeFds[1], "12", 2), 2);
        // Long enough for the reader to take the first two bytes and find the pipe empty while its
        // other end is still open.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(::write(pipeFds[1], "3\n4", 3), 3);
        ::close(pipeFds[1]);
    });
    std::vector<std::string> records;
    int error = 0;
    {
        // "-" stands for standard input. The block ends the input's life before descriptor 0 is
        // pointed back at the saved one.
        TInputFile input;
        int openError = 0;
        ASSERT_TRUE(input.Open("-", openError));
        TReader reader(input, false, ';');
        // Next() without the retry of NextRecord: if the input passed the waiting on as a pause,
        // the loop would stop early and the records would not match.
        while (reader.Next())
            records.emplace_back(reader.Record());
        error = reader.Error();
    }
    // Before the read ends are closed, as a write into a pipe without a reader would raise SIGPIPE
    // and end the process.
    writer.join();
    ::dup2(savedStdin, STDIN_FILENO);
    ::close(savedStdin);
    ::close(pipeFds[0]);
    EXPECT_EQ(records, (std::vector<std::string>{"123", "4"}));
    EXPECT_EQ(error, 0);
}

namespace
{

// All that a run shows to the outside: the converted output, the messages and the exit code.
struct TBatchRun {
    std::string Out, Err;
    int ExitCode;
};

// The inputs are converted in turn; an input that ends with an error is given as its bytes
// and the errno value.
TBatchRun RunBatchOn(std::vector<std::string> args,
                     const std::vector<std::pair<std::string, int>> &inputs,
                     TReaderLimits limits = {})
{
    // The currencies go after the options, so args must hold complete options and no files; the
    // inputs come from the second parameter.
    args.insert(args.end(), {"DEM", "EUR"});
    const auto parsed = Parse(args);
    // Not fatal, because this function returns a value. With a refused command line std::get below
    // throws, which ends the test too.
    EXPECT_TRUE(std::holds_alternative<TOptions>(parsed));
    TBatchRun run;
    // Output and messages are collected in the strings of run instead of going to the standard
    // streams.
    TOutput out(run.Out);
    TErrors errors(run.Err);
    TBatch batch(std::get<TOptions>(parsed), out, errors, limits);
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        // Reads of five bytes, so longer records arrive in several pieces here as well.
        TStringSource source(inputs[k].first, 5, inputs[k].second);
        // The inputs are named in1, in2 and so on, which is what the messages show. A false from
        // Convert ends the run, so the inputs after a failed one are left out.
        if (!batch.Convert(source, "in" + std::to_string(k + 1)))
            break;
    }
    // Called after an early stop too, since the exit code comes from here.
    run.ExitCode = batch.Finish();
    return run;
}

// U+FEFF in UTF-8, three bytes: a byte order mark at the start of an input, ordinary content
// anywhere else.
const std::string Bom = "\xEF\xBB\xBF";

// The German reading's refusal, as the command line reads by default.
std::string NotAnAmount(const std::string &where, const std::string &text)
{
    return "zelvar-convert: " + where + ": '" + text + "' ist kein gültiger Betrag.\n";
}

} // namespace

// A refused record still gets its line, empty or with an empty result field, so output and input
// can be laid side by side. Where an input lacks its last line end and another follows, one is
// added: "1" and "2\n" give two lines. The last input keeps its missing one. With --replace,
// 4.000,00 DEM becomes 4000 / 1.95583 = 2045.167, so 2.045,17, and (250,00) is read as negative
// and gives -127,82.
TEST(Batch, OneOutputLinePerRecord)
{
    struct TRow {
        const char *Name;
        std::vector<std::string> Options;
        // Each input brings its own header, and a named column is searched in each anew: B is the
        // first column of one file and the second of the next. Names are compared after unquoting,
        // so """Betrag""" matches the name "Betrag" with its quotes.
        std::vector<std::pair<std::string, int>> Inputs;
        std::string Out, Err;
        // 1 as soon as anything was refused or could not be read, even though the other records
        // were converted.
        int ExitCode;
    };
    // DEM to EUR: 1 → 0,51; 2 → 1,02; 15 → 7,67 (15 / 1.95583 = 7.6694...).
    const TRow rows[] = {
        {"U+FEFF inside is refused, never the previous figure",
         {},
         {{Bom + "1\n" + Bom + "\n2\n", 0}},
         "0,51\n\n1,02\n",
         NotAnAmount("in1:2", Bom),
         1},
        {"U+FEFF in a CSV field",
         {"--csv"},
         {{"1\n" + Bom + ";x\n", 0}},
         "1;0,51\n" + Bom + ";x;\n",
         NotAnAmount("in1:2", Bom),
         1},
        {"lines never cross inputs", {}, {{"1", 0}, {"2\n", 0}}, "0,51\n1,02\n", "", 0},
        {"rows never cross inputs", {"--csv"}, {{"1", 0}, {"2", 0}}, "1;0,51\n2;1,02", "", 0},
        {"nor does an open quote",
         {"--csv", "--column", "1"},
         {{"\"1", 0}, {"2\n", 0}},
         "\"1;\n2;1,02\n",
         "zelvar-convert: in1:1: Anführungszeichen nicht geschlossen.\n",
         1},
        {"a byte order mark at the start of each input",
         {"--csv", "--column", "B"},
         {{Bom + "B\n2\n", 0}, {Bom + "A;B\n;1\n", 0}},
         Bom + "B;EUR\n2;1,02\n" + Bom + "A;B;EUR\n;1;0,51\n",
         "",
         0},
        {"text after a closing quote",
         {"--csv", "--column", "1"},
         {{"\"1\"5;x\n", 0}},
         "\"1\"5;x;7,67\n",
         "",
         0},
        {"a failed read converts nothing of the unfinished line",
         {},
         {{"1\n2", EIO}, {"1\n", 0}},
         "0,51\n",
         "zelvar-convert: in1: Lesefehler: Eingabe-/Ausgabefehler.\n",
         1},
        {"each row's currency from its column, in place (legal.py)",
         {"--csv", "--column", "b", "--from-column", "W", "--replace"},
         {{"B;W\n4.000,00;DEM\n-500,00;EUR\n(250,00);DM\n", 0}},
         "B;W\n2.045,17;EUR\n-500,00;EUR\n-127,82;EUR\n",
         "",
         0},
        {"line numbers start where the record starts",
         {"--csv", "--column", "2"},
         {{"\"a\n\nb\";x\n;y\n", 0}},
         "\"a\n\nb\";x;\n;y;\n",
         NotAnAmount("in1:1", "x") + NotAnAmount("in1:4", "y"),
         1},
        {"the header is searched in one pass, its last field",
         {"--csv", "--column", "\"Betrag\""},
         {{"a;\"b\";\"\"\"Betrag\"\"\"\n1;2;3\n", 0}},
         "a;\"b\";\"\"\"Betrag\"\"\";EUR\n1;2;3;1,53\n",
         "",
         0},
    };
    for (const TRow &row : rows) {
        const TBatchRun run = RunBatchOn(row.Options, row.Inputs);
        // Checked without ASSERT, so that a failing row shows output, messages and exit code
        // together and the rows after it still run.
        EXPECT_EQ(run.Out, row.Out) << row.Name;
        EXPECT_EQ(run.Err, row.Err) << row.Name;
        EXPECT_EQ(run.ExitCode, row.ExitCode) << row.Name;
    }
}

TEST(Batch, AFileCutShortIsReportedAndItsLastLineNotConverted)
{
    const std::string path = ::testing::TempDir() + "zelvar-cut-short-batch";
    WriteFile(path, "1\n175032\n");
    const auto parsed = Parse({"DEM", "EUR"});
    ASSERT_TRUE(std::holds_alternative<TOptions>(parsed));
    std::string out, err;
    TOutput output(out);
    TErrors errors(err);
    TBatch batch(std::get<TOptions>(parsed), output, errors);
    TInputFile file;
    int error = 0;
    ASSERT_TRUE(file.Open(path, error));
    // The first read delivers "1\n1", and then the file ends just there. Taking that second "1"
    // for a line would write another 0,51 in place of the figure for 175032.
    TCutting cutting(file, path, "1\n1");
    EXPECT_FALSE(batch.Convert(cutting, "kasse.txt"));
    // Finish still has to be called after the failed Convert, and it must remember the failure in
    // its exit code.
    EXPECT_EQ(batch.Finish(), 1);
    EXPECT_EQ(out, "0,51\n");
    EXPECT_EQ(err, "zelvar-convert: kasse.txt: Lesefehler: Die Datei wurde beim Lesen gekürzt.\n");
    ::unlink(path.c_str());
}

// Two limits meet here: the reader's for the bytes of a line and the engine's for the characters
// of an amount. A line that passes the first can still fail the second, and the message tells
// which it was.
TEST(Batch, TheLimitsOnBothSides)
{
    // A line of exactly 1 MiB is read (and its amount refused for its length), one byte more
    // is skipped unread; an amount of 32,767 characters converts, one more is refused.
    const std::size_t mib = std::size_t(1) << 20;
    const TBatchRun run =
        RunBatchOn({}, {{std::string(mib, '1') + "\r\n" + std::string(mib + 1, '1') + "\n" +
                             std::string(32767, '0') + "\n" + std::string(32768, '0') + "\n2\n",
                         0}});
    // Five records, five lines. The first is refused but keeps its own \r\n, the second is
    // skipped, 32,767 zeros give 0,00, one zero more leaves an empty line, and 2 gives 1,02.
    EXPECT_EQ(run.Out, "\r\n\n0,00\n\n1,02\n");
    EXPECT_EQ(run.Err,
              "zelvar-convert: in1:1: Der Betrag hat 1.048.576 Zeichen; erlaubt sind höchstens "
              "32.767.\n"
              "zelvar-convert: in1:2: Zeile mit 1048577 Bytes ist länger als 1 MiB und wird "
              "übersprungen.\n"
              "zelvar-convert: in1:4: Der Betrag hat 32.768 Zeichen; erlaubt sind höchstens "
              "32.767.\n");
    EXPECT_EQ(run.ExitCode, 1);
}

TEST(Batch, OverlongRecordsLeaveTheirLineEmpty)
{
    // The same small limits as in the reader's test, so that a few characters are enough to pass
    // the maximum of 8 bytes.
    const TReaderLimits limits{4, 8};
    const TBatchRun lines = RunBatchOn({}, {{"123456789\r\n1\n", 0}}, limits);
    // The skipped line keeps the line end it had, \r\n, so the output has as many lines as the
    // input.
    EXPECT_EQ(lines.Out, "\r\n0,51\n");
    EXPECT_EQ(lines.Err, "zelvar-convert: in1:1: Zeile mit 9 Bytes ist länger als 8 Bytes und "
                         "wird übersprungen.\n");
    EXPECT_EQ(lines.ExitCode, 1);
    const TBatchRun csv = RunBatchOn({"--csv"}, {{"1;\"\n\n123456\"\n2\n", 0}}, limits);
    // The skipped record spans three lines of input but is one record, so it leaves one empty
    // line, without a delimiter.
    EXPECT_EQ(csv.Out, "\n2;1,02\n");
    EXPECT_EQ(csv.Err, "zelvar-convert: in1:1: Datensatz mit 12 Bytes ist länger als 8 Bytes "
                       "und wird übersprungen.\n");
    // An overlong header is still the header: the record after it is data.
    const TBatchRun header =
        RunBatchOn({"--csv", "--header", "--column", "2"}, {{"abcdefghij;x\n1;2\n", 0}}, limits);
    // With a column given by number the header's text is not needed. Its line stays empty, without
    // the title EUR, and "1;2" is converted as data from its second column.
    EXPECT_EQ(header.Out, "\n1;2;1,02\n");
    EXPECT_EQ(header.Err, "zelvar-convert: in1:1: Die Kopfzeile mit 12 Bytes ist länger als 8 "
                          "Bytes und wird übersprungen.\n");
    EXPECT_EQ(header.ExitCode, 1);
    // Without it a named column cannot be found: that input is left out, the next converted.
    const TBatchRun named =
        RunBatchOn({"--csv", "--column", "B"}, {{"abcdefghij;B\n1;2\n", 0}, {"B\n2\n", 0}}, limits);
    // Nothing of the first input is written, not even an empty line for its header. Leaving it out
    // does not stop the run, unlike a failed read.
    EXPECT_EQ(named.Out, "B;EUR\n2;1,02\n");
    EXPECT_EQ(named.Err,
              "zelvar-convert: in1:1: Die Kopfzeile mit 12 Bytes ist länger als 8 Bytes und wird "
              "übersprungen.\nzelvar-convert: in1: Ohne Kopfzeile sind die genannten Spalten nicht "
              "zu finden; die Datei wird übersprungen.\n");
    EXPECT_EQ(named.ExitCode, 1);
}

// A control character becomes one question mark however many bytes encode it, so U+009B with its
// two bytes gives one. Bytes that form no valid UTF-8 are replaced one by one: a surrogate's three
// bytes give three. Everything else passes unchanged.
TEST(Terminal, OneEscapingRule)
{
    const std::pair<std::string, std::string> rows[] = {
        {"1\033]0;x\007", "1?]0;x?"},
        {"a\tb\r\n", "a?b??"},
        {"\xC2\x9B"
         "31m",
         "?31m"}, // U+009B, the C1 control sequence introducer
        // On both sides of every bound: U+0020 and U+007E stay, DEL goes; U+00A0 stays.
        {" ~", " ~"},
        {"\xC2\xA0\xC3\xA4\xE2\x80\x9E", "\xC2\xA0\xC3\xA4\xE2\x80\x9E"}, // NBSP, ä, „
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF"},                                 // U+FEFF is a character
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xFF", "?"},
        {"\xE2\x82", "??"},           // cut short: each byte
        {"\xED\xA0\x80", "???"},      // a surrogate is no UTF-8
        {"\xC0\xAF", "??"},           // overlong form
        {"\xF4\x90\x80\x80", "????"}, // above U+10FFFF
        {"\xE2\x82"
         "x",
         "??x"},
    };
    for (const auto &[in, out] : rows)
        EXPECT_EQ(Zelvar::EscapeControls(in), out) << in;
    // Every C0 control, DEL and every C1 control, alone and between two letters.
    for (char32_t c = 0; c <= 0x9F; c = c == 0x1F ? 0x7F : c + 1) {
        // Built from a count and a value, not from a literal, so that U+0000 remains a character
        // of length one instead of ending the string. The loop jumps from 0x1F to 0x7F, past the
        // printable ASCII characters.
        std::string encoded;
        Zelvar::AppendUtf8(encoded, std::u16string(1, char16_t(c)));
        EXPECT_EQ(Zelvar::EscapeControls(encoded), "?") << int(c);
        // The neighbours must survive: an escape that swallowed a byte too many or too few would
        // show here, though not with the character alone.
        EXPECT_EQ(Zelvar::EscapeControls("a" + encoded + "b"), "a?b") << int(c);
    }
}

TEST(Terminal, EveryMessageLineIsEscaped)
{
    // Captured as a log file would get them: the input's line feeds and controls cannot start
    // a line of their own.
    std::string err;
    TErrors errors(err);
    // Line adds its own line feed after escaping. The one inside the text becomes a question mark,
    // so one call gives exactly one line; the ü is left as it is.
    errors.Line("zelvar-convert: a:1: '1\n2\x1b[2J\xff' ist kein gültiger Betrag.");
    errors.Line("zweite Zeile");
    EXPECT_EQ(err, "zelvar-convert: a:1: '1?2?[2J?' ist kein gültiger Betrag.\nzweite Zeile\n");
}

TEST(Terminal, GermanErrnoTexts)
{
    // The texts as Debian's German catalogue of the C library has them, whatever the user's
    // LANGUAGE, which is left as it was.
    for (const char *language : {static_cast<const char *>(nullptr), "fr:en", "C"}) {
        // The variable is unset in the first pass, names other languages in the second and turns
        // translation off in the third; the German text must come out each time.
        if (language)
            ::setenv("LANGUAGE", language, 1);
        else
            ::unsetenv("LANGUAGE");
        EXPECT_EQ(ErrnoText(ENOENT), "Datei oder Verzeichnis nicht gefunden");
        EXPECT_EQ(ErrnoText(EMFILE), "Zu viele offene Dateien");
        EXPECT_EQ(ErrnoText(ENOSPC), "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
        // No error has this number, so the text names the number itself.
        EXPECT_EQ(ErrnoText(4242), "Unbekannter Fehler 4242");
        const char *after = std::getenv("LANGUAGE");
        // An unset variable is told apart from an empty one by the placeholder, so setting it to
        // an empty string where it had been missing would be noticed.
        EXPECT_EQ(after ? std::string(after) : "(unset)", language ? language : "(unset)");
    }
    ::unsetenv("LANGUAGE");
    // Without the catalogue, the library's own text; never a bare number.
    const std::string folder = ::bindtextdomain("libc", nullptr);
    ::bindtextdomain("libc", "/nonexistent");
    // With the catalogue's folder pointing nowhere, the lookup falls back to the untranslated
    // English text.
    EXPECT_EQ(ErrnoText(EMFILE), "Too many open files");
    ::bindtextdomain("libc", folder.c_str());
    // The folder holds for the whole process. This shows that it has been put back, and that the
    // failed lookup before was not remembered.
    EXPECT_EQ(ErrnoText(EMFILE), "Zu viele offene Dateien");
}

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The browser page's binding, compiled natively: the C functions the page's script calls, with
// their default (the law), the window's arithmetic on flag bit 0, the texts they leave, the
// length limit judged on the UTF-8 bytes, a NUL inside the amount and the escaping of what a
// message quotes. The law's figures come from tests/tools/legal.py.
#include "web/binding.h"

#include "cli/terminal.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct TCall {
    int Code;
    std::string Text, General;
};

TCall Call(const std::string &amount, const char *from, const char *to, int flags = 0)
{
    const int code = zelvar_convert_bytes(amount.data(), int(amount.size()), from, to, flags);
    return {code, zelvar_text(0), zelvar_text(1)};
}

void ExpectCall(const TCall &got, int code, const std::string &text, const std::string &general)
{
    EXPECT_EQ(got.Code, code);
    EXPECT_EQ(got.Text, text);
    EXPECT_EQ(got.General, general);
}

} // namespace

TEST(Binding, TheLawByDefaultTheWindowOnBitZero)
{
    struct Row {
        const char *Amount, *From, *To;
        int Flags, Code;
        const char *Text, *General;
    };
    const Row rows[] = {
        // The law: 977,915 DEM rounds away from zero; the window's double is just below it.
        {"500", "EUR", "DEM", 0, 0, "977,92", "977,915"},
        {"500", "EUR", "DEM", 1, 0, "977,91", "977,915"},
        {"-500", "eur", "dem", 0, 0, "-977,92", "-977,915"},
        // German grouping for the law, every dot a comma for the window.
        {"2.000", "DEM", "EUR", 0, 0, "1.022,58", "1022,58376239244"},
        {"2.000", "DEM", "EUR", 1, 0, "1,02", "1,02258376239244"},
        {"1 234,56 DM", "DEM", "EUR", 0, 0, "631,22", "631,220504849603"},
        {"1", "EUR", "ITL", 0, 0, "1.936", "1936,27"},
        {"1,005", "EUR", "EUR", 0, 0, "1,01", "1,005"},
        {"1,005", "EUR", "EUR", 1, 0, "1,00", "1,005"},
        // Other flag bits change nothing.
        {"500", "EUR", "DEM", 2, 0, "977,92", "977,915"},
        {"500", "EUR", "DEM", 3, 0, "977,91", "977,915"},
        // Refusals, each reading's own message with its final dot.
        {"2.5", "DEM", "EUR", 0, 1,
         "'2.5' ist kein gültiger Betrag: Der Punkt an Stelle 2 trennt keine Tausendergruppen; "
         "das Dezimalzeichen ist das Komma.",
         ""},
        {"1.000,50", "EUR", "EUR", 1, 1, "'1,000,50' ist kein gültiger Gleitkommawert.", ""},
        {"", "EUR", "EUR", 0, 1, "'' ist kein gültiger Betrag.", ""},
        {"1E309", "EUR", "EUR", 1, 1, "Gleitkommaüberlauf.", ""},
        // Codes outside the table: nothing to show.
        {"1", "XXX", "EUR", 0, 2, "", ""},
        {"1", "EUR", "", 0, 2, "", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.Amount) + " " + row.From + " > " + row.To + " flags " +
                     std::to_string(row.Flags));
        ExpectCall(Call(row.Amount, row.From, row.To, row.Flags), row.Code, row.Text, row.General);
        // The C string form gives the same for a text without NUL.
        EXPECT_EQ(zelvar_convert(row.Amount, row.From, row.To, row.Flags), row.Code);
        EXPECT_EQ(std::string(zelvar_text(0)), row.Text);
    }
}

TEST(Binding, AFailureLeavesNothingOfTheResultBefore)
{
    // The law's value before its last rounding, 51,12918811962184…
    ExpectCall(Call("100", "DEM", "EUR"), 0, "51,13", "51,1291881196218");
    ExpectCall(Call("x", "DEM", "EUR"), 1, "'x' ist kein gültiger Betrag.", "");
    ExpectCall(Call("100", "DEM", "EUR"), 0, "51,13", "51,1291881196218");
    ExpectCall(Call("1", "DEM", "BOGUS"), 2, "", "");
    // A blank field does not bring back the amount before, not even as the window.
    ExpectCall(Call("100", "DEM", "EUR", 1), 0, "51,13", "51,1291881196219");
    ExpectCall(Call(" ", "DEM", "EUR", 1), 0, "0,00", "0");
}

TEST(Binding, TheLengthIsJudgedBeforeTheTextIsCopied)
{
    const std::string tooLong = "Der Betrag hat 32.768 Zeichen; erlaubt sind höchstens 32.767.";
    const std::string euro = "\xE2\x82\xAC", grin = "\xF0\x9F\x98\x80"; // 1 and 2 UTF-16 units
    std::string euros;
    for (int k = 0; k < 32767; ++k)
        euros += euro;
    struct Row {
        std::string Amount;
        int Code;
        std::string Text;
    };
    const Row rows[] = {
        {std::string(32767, '0'), 0, "0,00"},
        {std::string(32768, '0'), 1, tooLong},
        // 98,301 bytes, but 32,767 characters: read, and refused as no amount.
        {euros, 1, "'" + euros + "' ist kein gültiger Betrag."},
        {euros + euro, 1, tooLong},
        // A character beyond the first 65,536 counts twice, as in the window's field.
        {[&] {
             std::string s;
             for (int k = 0; k < 16384; ++k)
                 s += grin;
             return s;
         }(),
         1, tooLong},
        // The paste that once ran the page out of its stack.
        {std::string(1310720, '1'), 1,
         "Der Betrag hat 1.310.720 Zeichen; erlaubt sind höchstens 32.767."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Amount.size());
        const TCall got = Call(row.Amount, "DEM", "EUR");
        EXPECT_EQ(got.Code, row.Code);
        EXPECT_EQ(got.Text, row.Text);
        EXPECT_EQ(got.General, row.Code == 0 ? "0" : "");
    }
}

TEST(Binding, QuotesAsTheCommandLineDoes)
{
    const std::string nul("1\0"
                          "2",
                          3);
    struct Row {
        std::string Amount;
        std::string Message;
    };
    const Row rows[] = {
        // NUL is refused, not taken for the end of the amount.
        {nul, "'1?2' ist kein gültiger Betrag."},
        {std::string(1, '\0'), "'?' ist kein gültiger Betrag."},
        // Controls and the C1 control sequence introducer as "?", a line feed too.
        {"1\x1b[2J", "'1?[2J' ist kein gültiger Betrag."},
        {"1\n2", "'1?2' ist kein gültiger Betrag."},
        {"\xC2\x9B"
         "5",
         "'?5' ist kein gültiger Betrag."},
        // A lone surrogate reaches the binding as TextEncoder writes it, U+FFFD; the bytes of
        // one (no UTF-8) each become U+FFFD, as zelvar-convert reads them.
        {"1\xEF\xBF\xBD", "'1\xEF\xBF\xBD' ist kein gültiger Betrag."},
        {"1\xED\xA0\x80", "'1\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD' ist kein gültiger Betrag."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Amount);
        ExpectCall(Call(row.Amount, "DEM", "EUR"), 1, row.Message, "");
    }
    // As a C string, the amount ends at its NUL.
    EXPECT_EQ(zelvar_convert(nul.c_str(), "DEM", "EUR", 0), 0);
    EXPECT_EQ(std::string(zelvar_text(0)), "0,51");
}

TEST(Binding, TheCurrencyTable)
{
    const std::string table = zelvar_currencies();
    EXPECT_EQ(table.substr(0, table.find('\n')), "EUR\tEuro\t1\t1999-01-01\t2");
    EXPECT_NE(table.find("\nITL\tItalienische Lira\t1936,27\t1999-01-01\t0\n"), std::string::npos);
    EXPECT_NE(table.find("\nBGN\tBulgarischer Lew\t1,95583\t2026-01-01\t2\n"), std::string::npos);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 22);
}

TEST(Binding, TheExchangeInPiecesAndItsOwnText)
{
    ASSERT_EQ(zelvar_convert("100", "NLG", "EUR", 0), 0);
    struct TRow {
        const char *Code;
        int Year, Month, Day;
        const char *Pieces;
    };
    const TRow rows[] = {
        {"NLG", 2032, 1, 1,
         "Banknoten tauscht \tDe Nederlandsche Bank\t noch bis zum 01.01.2032 kostenlos um; Münzen "
         "nur bis zum 01.01.2007. Nicht umgetauscht werden Gulden, die nach dem 27.01.2002 aus "
         "geschäftlicher Tätigkeit eingenommen wurden.\thttps://www.dnb.nl\t18.12.2026"},
        {"nlg", 2032, 1, 2,
         "Banknoten tauschte \tDe Nederlandsche Bank\t bis zum 01.01.2032 um, Münzen bis zum "
         "01.01.2007; heute nicht mehr. Nicht umgetauscht werden Gulden, die nach dem 27.01.2002 "
         "aus geschäftlicher Tätigkeit eingenommen wurden.\thttps://www.dnb.nl\t18.12.2026"},
        // A device that says 1970 (or nothing sensible) gets the table's check day.
        {"HRK", 1970, 1, 1,
         "Banknoten tauscht die \tKroatische Nationalbank\t unbefristet und kostenlos um; Münzen "
         "nur bis zum 31.12.2025.\thttps://www.hnb.hr\t18.12.2026"},
        {"HRK", 2026, 2, 31,
         "Banknoten tauscht die \tKroatische Nationalbank\t unbefristet und kostenlos um; Münzen "
         "nur bis zum 31.12.2025.\thttps://www.hnb.hr\t18.12.2026"},
        {"EUR", 2026, 12, 18, ""},
        {"XEU", 2026, 12, 18, ""},
    };
    for (const TRow &row : rows)
        EXPECT_EQ(std::string(zelvar_exchange(row.Code, row.Year, row.Month, row.Day)), row.Pieces)
            << row.Code;
    EXPECT_EQ(std::string(zelvar_exchange(nullptr, 2026, 12, 18)), "");
    // The conversion's texts are untouched.
    EXPECT_EQ(std::string(zelvar_text(0)), "45,38");
}

namespace
{

// The page's side of a file conversion: the output collected as it comes.
std::string FileOut;
double FileLines = 0;

void WriteFile(const char *bytes, int size, double lines)
{
    FileOut.append(bytes, std::size_t(size));
    FileLines = lines;
}

// The file handed over in slices of `slice` bytes as the page's worker hands them, each in a
// buffer that is overwritten once the call has returned; then its end, or a failed read after
// `readable` bytes. The exit code.
int ConvertInSlices(const std::string &arguments, const std::string &in, std::size_t slice,
                    std::size_t readable = std::string::npos)
{
    FileOut.clear();
    FileLines = 0;
    if (const int code = zelvar_file_begin(arguments.c_str(), WriteFile); code != 0)
        return code;
    std::string buffer;
    for (std::size_t at = 0; at < std::min(in.size(), readable); at += slice) {
        buffer = in.substr(at, std::min({slice, in.size() - at, readable - at}));
        const int code = zelvar_file_feed(buffer.data(), int(buffer.size()));
        buffer.assign(buffer.size(), '#');
        if (code >= 0)
            return code;
    }
    return zelvar_file_feed(nullptr, readable < in.size() ? -1 : 0);
}

} // namespace

TEST(Binding, FilesAsZelvarConvertConvertsThem)
{
    struct Row {
        std::string Arguments, In;
        int Code;
        std::string Out, Messages;
    };
    const Row rows[] = {
        {"DEM\nEUR", "1\n2.000\n", 0, "0,51\n1.022,58\n",
         R"({"anzahl":0,"zeilen":[],"meldung":""})"},
        // A refused line is listed with the amount quoted as the command line quotes it.
        {"DEM\nEUR", "1\n1\x1b[2J\n\"3\n", 1, "0,51\n\n\n",
         R"({"anzahl":2,"zeilen":[{"zeile":2,"text":"'1?[2J' ist kein gültiger Betrag."},)"
         R"({"zeile":3,"text":"'\"3' ist kein gültiger Betrag."}],"meldung":""})"},
        {"--csv\n--column\n2\n--as-window\nDEM\nEUR", "a;1.5\n", 0, "a;1.5;0,77\n",
         R"({"anzahl":0,"zeilen":[],"meldung":""})"},
        // Each row's currency from its column, in place: 4.000 DEM is 2.045,17 EUR, -250 DEM
        // -127,82 EUR (legal.py); a row in euros keeps its value.
        {"--csv\n--column\nBetrag\n--from-column\nWährung\n--replace\nDEM\nEUR",
         "Betrag;Währung\n4.000,00;DEM\n-500,00;EUR\n(250,00);DM\n", 0,
         "Betrag;Währung\n2.045,17;EUR\n-500,00;EUR\n-127,82;EUR\n",
         R"({"anzahl":0,"zeilen":[],"meldung":""})"},
        // A byte order mark is no part of the first amount, however it is handed over.
        {"DEM\nEUR",
         "\xEF\xBB\xBF"
         "1\n",
         0, "0,51\n", R"({"anzahl":0,"zeilen":[],"meldung":""})"},
        // The byte order mark stays in front of the header, which names the column.
        {"--csv\n--column\nbetrag\nDEM\nEUR",
         "\xEF\xBB\xBF"
         "Betrag\r\n\"1\r\n\";x\r\n",
         1,
         "\xEF\xBB\xBF"
         "Betrag;EUR\r\n\"1\r\n\";x;\r\n",
         R"({"anzahl":1,"zeilen":[{"zeile":2,"text":"'1??' ist kein gültiger Betrag."}],)"
         R"("meldung":""})"},
        // Every byte of a record is copied; the UTF-8 of "Ê" (C3 8A) is no line feed.
        {"--csv\n--column\n2\nDEM\nEUR", "ÊTRE SARL;1\n", 0, "ÊTRE SARL;1;0,51\n",
         R"({"anzahl":0,"zeilen":[],"meldung":""})"},
        {"--bogus\nDEM\nEUR", "1\n", 2, "",
         R"({"anzahl":0,"zeilen":[],"meldung":"Unbekannte Option: --bogus"})"},
    };
    // A slice of one byte pauses the reader everywhere: inside the byte order mark, a
    // quoted field, a CRLF.
    for (const std::size_t slice : {std::size_t(1), std::size_t(3), std::size_t(1) << 22}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.Arguments + " in slices of " + std::to_string(slice));
            EXPECT_EQ(ConvertInSlices(row.Arguments, row.In, slice), row.Code);
            EXPECT_EQ(FileOut, row.Out);
            // The lines written, as the page's progress counts them.
            EXPECT_EQ(FileLines, double(std::count(row.Out.begin(), row.Out.end(), '\n')));
            EXPECT_EQ(std::string(zelvar_text(0)), row.Messages);
        }
    }
}

TEST(Binding, AFileThatCannotBeReadToItsEnd)
{
    // The line the failed read cut is not converted, and the run ends with the message.
    EXPECT_EQ(ConvertInSlices("DEM\nEUR", "1\n2\n175032\n", 2, 6), 1);
    EXPECT_EQ(FileOut, "0,51\n1,02\n");
    EXPECT_EQ(std::string(zelvar_text(0)),
              R"({"anzahl":0,"zeilen":[],"meldung":"Lesefehler: )" + ErrnoText(EIO) + R"(."})");
}

TEST(Binding, AnOverlongRecordAcrossSlices)
{
    // Longer than the 1 MiB a record may have, handed over in slices smaller than it: skipped
    // in constant memory and reported, and the lines around it are converted.
    const std::string in = "1\n" + std::string((std::size_t(1) << 20) + 1, '7') + "\r\n2\n";
    EXPECT_EQ(ConvertInSlices("DEM\nEUR", in, 4096), 1);
    EXPECT_EQ(FileOut, "0,51\n\r\n1,02\n");
    EXPECT_EQ(std::string(zelvar_text(0)),
              R"({"anzahl":1,"zeilen":[{"zeile":2,"text":"Zeile mit 1048577 Bytes ist länger )"
              R"(als 1 MiB und wird übersprungen."}],"meldung":""})");
}

namespace
{

// A conversion's report as the page reads it.
struct TReport {
    int Code = 0;
    std::string Out;
    double Lines = 0;
    std::uint64_t Count = 0;
    std::vector<std::pair<std::uint64_t, std::string>> Listed;
    std::string Message;
};

TReport Report(int code)
{
    const std::string json = zelvar_text(0);
    TReport report{code, FileOut, FileLines, 0, {}, {}};
    const std::string text = R"x("((?:[^"\\]|\\.)*)")x";
    std::smatch m;
    EXPECT_TRUE(std::regex_search(json, m, std::regex(R"(^\{"anzahl":(\d+),)")));
    report.Count = std::stoull(m[1]);
    const std::regex entry(R"(\{"zeile":(\d+),"text":)" + text + "\\}");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), entry);
         it != std::sregex_iterator(); ++it)
        report.Listed.emplace_back(std::stoull((*it)[1]), (*it)[2]);
    EXPECT_TRUE(std::regex_search(json, m, std::regex(R"("meldung":)" + text + "\\}$")));
    report.Message = m[1];
    return report;
}

void ExpectSameReport(const TReport &got, const TReport &whole)
{
    EXPECT_EQ(got.Code, whole.Code);
    EXPECT_EQ(got.Out, whole.Out);
    EXPECT_EQ(got.Lines, whole.Lines);
    EXPECT_EQ(got.Count, whole.Count);
    EXPECT_EQ(got.Listed, whole.Listed);
    EXPECT_EQ(got.Message, whole.Message);
}

// A file converted as the page converts a large one, cut after a line feed at `cut`: the
// beginning in slices of five bytes (4 KiB for a large file); if the cut ended a record, the
// rest on its own and the two joined as the page joins them (the rest's line numbers moved on
// by the lines before the cut, no more refusals listed than one conversion lists); otherwise
// the beginning goes on with the rest. Whether the cut was taken goes to `taken`.
TReport ConvertCut(const std::string &arguments, int fromColumn, const std::string &in,
                   std::size_t cut, bool &taken)
{
    taken = false;
    FileOut.clear();
    FileLines = 0;
    int code = zelvar_file_begin(arguments.c_str(), WriteFile);
    std::string buffer;
    const auto feed = [&](std::size_t from, std::size_t to) {
        const std::size_t slice = in.size() > 4096 ? 4096 : 5;
        for (std::size_t at = from; code < 0 && at < to; at += slice) {
            buffer = in.substr(at, std::min(slice, to - at));
            code = zelvar_file_feed(buffer.data(), int(buffer.size()));
            buffer.assign(buffer.size(), '#');
        }
    };
    if (code == 0) {
        code = -1;
        feed(0, cut);
    }
    const double before = code < 0 ? zelvar_file_cut() : -1;
    if (before < 0) {
        feed(cut, in.size());
        return Report(code < 0 ? zelvar_file_feed(nullptr, 0) : code);
    }
    taken = true;
    TReport first = Report(zelvar_file_feed(nullptr, 0));
    FileOut.clear();
    FileLines = 0;
    code = zelvar_file_begin_rest(arguments.c_str(), WriteFile, fromColumn);
    if (code == 0) {
        code = -1;
        feed(cut, in.size());
    }
    const TReport rest = Report(code < 0 ? zelvar_file_feed(nullptr, 0) : code);
    first.Code = std::max(first.Code, rest.Code);
    first.Out += rest.Out;
    first.Lines += rest.Lines;
    first.Count += rest.Count;
    for (const auto &[line, text] : rest.Listed)
        if (first.Listed.size() < std::size_t(zelvar_listed_refusals()))
            first.Listed.emplace_back(std::uint64_t(before) + line, text);
    if (first.Message.empty())
        first.Message = rest.Message;
    return first;
}

std::string Repeated(const std::string &text, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k)
        out += text;
    return out;
}

} // namespace

TEST(Binding, AFileCutInTwoGivesWhatTheWholeGives)
{
    struct Row {
        std::string Arguments;
        int FromColumn;
        std::string In;
        // How many of the file's line feeds end a record after the header (or the first
        // record, which is checked) and before the file's last byte.
        int Cuts;
    };
    const std::string overlong((std::size_t(1) << 20) + 1, '7');
    const Row rows[] = {
        // A byte order mark starts only the file: a line that begins with one after a cut
        // is refused as in the whole.
        {"DEM\nEUR", 0,
         "\xEF\xBB\xBF"
         "1\n\n2.000\nx\n\xEF\xBB\xBF"
         "3\n4",
         5},
        // The header names both columns; a quoted field holds a line break, and no cut falls
        // inside it. Refusals on both sides of every cut.
        {"--csv\n--delimiter\n;\n--column\n1\n--header\n--from-column\nWährung\nDEM\nEUR", 2,
         "\xEF\xBB\xBF"
         "Betrag;Währung;Text\r\n1;DEM;a\r\nx;DEM;b\r\n2;FRF;\"c\r\nd\"\r\n"
         "3;XYZ;e\r\n4;DEM;f\r\n5;\r\n",
         6},
        {"--csv\n--delimiter\n;\n--column\n2\n--replace\nDEM\nEUR", 0,
         "a;1\nb;x\n\"c\n\nd\";2\n;\n\"e;3\n", 4},
        // Without --column the first record must be all amounts, and with --header the first
        // names the columns: no cut before them, even after empty lines.
        {"--csv\n--delimiter\n;\nDEM\nEUR", 0, "\n1;2\n3;y\n4;5\n", 2},
        {"--csv\n--delimiter\n;\n--column\n1\n--header\nDEM\nEUR", 0, "\r\nBetrag\n1\nx\n", 2},
        // More refused lines than are listed, on both sides of most cuts.
        {"DEM\nEUR", 0, Repeated("x\n", 120) + "1\n" + Repeated("y\n", 30), 150},
        // An overlong record on either side of a cut.
        {"DEM\nEUR", 0, "1\n" + overlong + "\r\n2\nx\n", 3},
    };
    for (const Row &row : rows) {
        FileOut.clear();
        const TReport whole = Report(ConvertInSlices(row.Arguments, row.In, 7));
        int cuts = 0;
        for (std::size_t k = 0; k + 1 < row.In.size(); ++k) {
            if (row.In[k] != '\n')
                continue;
            SCOPED_TRACE(row.Arguments + " cut after byte " + std::to_string(k));
            bool taken = false;
            ExpectSameReport(ConvertCut(row.Arguments, row.FromColumn, row.In, k + 1, taken),
                             whole);
            cuts += taken;
        }
        EXPECT_EQ(cuts, row.Cuts) << row.Arguments;
    }
}

TEST(Binding, TheRestOfAFileNeedsItsColumnsAsNumbers)
{
    const std::string usage =
        R"({"anzahl":0,"zeilen":[],"meldung":"Der Rest einer Datei braucht seine Spalten als )"
        R"(Nummern."})";
    EXPECT_EQ(zelvar_file_begin_rest("--csv\n--column\nBetrag\nDEM\nEUR", WriteFile, 0), 2);
    EXPECT_EQ(std::string(zelvar_text(0)), usage);
    EXPECT_EQ(
        zelvar_file_begin_rest("--csv\n--column\n1\n--from-column\nW\nDEM\nEUR", WriteFile, 0), 2);
    EXPECT_EQ(std::string(zelvar_text(0)), usage);
    // Nothing is cut before anything was read.
    EXPECT_EQ(zelvar_file_begin("DEM\nEUR", WriteFile), 0);
    EXPECT_EQ(zelvar_file_cut(), -1);
}

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Amounts as the euro countries and bank exports write them, and the law as the amount
// converter's default. The readings are worked out by hand; the law's figures and its exact
// values before the last rounding come from tests/tools/legal.py (exact rationals).
#include "engine/amount.h"
#include "engine/currencies.h"
#include "engine/errors.h"
#include "engine/reading.h"
#include "engine/text.h"
#include "engine/writing.h"

#include <gtest/gtest.h>
#include <string>

using namespace Zelvar;

namespace
{

// A message with "!" before it, appended rather than concatenated: GCC 12 at -O3 takes
// "!" + a temporary for an overlapping copy.
std::string Refused(std::u16string_view message)
{
    std::string out = "!";
    AppendUtf8(out, message);
    return out;
}

// The exact value as a plain decimal ("-1234.56"), or the refusal's message with "!" before it.
std::string Read(std::string_view text, std::string *code = nullptr,
                 const TCurrency *from = nullptr)
{
    try {
        const TWrittenAmount written = ReadWrittenAmount(Utf8ToUtf16(text), from);
        if (code)
            *code = written.Currency ? std::string(written.Currency->Code) : "";
        const TDecimal &d = written.Amount;
        std::string digits = d.Digits.empty() ? "0" : d.Digits;
        if (d.Exponent >= 0) {
            digits.append(std::size_t(d.Exponent), '0');
        } else {
            // Put together, not inserted into: GCC 12 at -O3 takes an insert for an
            // overlapping copy.
            const std::size_t decimals = std::size_t(-d.Exponent);
            const std::string padded =
                std::string(digits.size() <= decimals ? decimals + 1 - digits.size() : 0, '0') +
                digits;
            digits = padded.substr(0, padded.size() - decimals);
            digits += '.';
            digits += padded.substr(padded.size() - decimals);
        }
        return d.Negative ? std::string(1, '-').append(digits) : digits;
    } catch (const TEngineError &e) {
        return Refused(e.Message());
    }
}

// The converter's text, or its message with "!" before it.
// The same from the text's UTF-8 bytes, as a file hands it over (ConvertUtf8 reads the
// common shape without widening it), is checked too.
std::string Converted(std::string_view amount, std::string_view from, std::string_view to,
                      const TAmountOptions &options = {}, bool general = false)
{
    const auto convert = [&](bool utf8) {
        TAmountConverter converter(*FindCurrency(from), *FindCurrency(to), options);
        if (!(utf8 ? converter.ConvertUtf8(amount) : converter.Convert(Utf8ToUtf16(amount))))
            return Refused(converter.Message());
        return ToUtf8(general ? converter.GeneralText() : converter.Text());
    };
    const std::string wide = convert(false);
    EXPECT_EQ(convert(true), wide) << "from UTF-8: " << amount;
    return wide;
}

const std::string NotAnAmount = "' ist kein gültiger Betrag";

} // namespace

TEST(WrittenAmounts, AcceptedForms)
{
    struct Row {
        const char *Text, *Value, *Code;
    };
    const Row rows[] = {
        // Thousands groups, one kind of separator each.
        {"1.234,56", "1234.56", ""},
        {"1 234,56", "1234.56", ""},
        {"1\u00A0234,56", "1234.56", ""},
        {"1\u202F234,56", "1234.56", ""},
        {"1'234,56", "1234.56", ""},
        {"1\u2019234,56", "1234.56", ""},
        {"12 345 678,9", "12345678.9", ""},
        {"1 000", "1000", ""},
        {"  1 234  ", "1234", ""},
        {"\u00A01 234\u202F", "1234", ""},
        // Codes and signs before or after, with or without a blank.
        {"100 DM", "100", "DEM"},
        {"DM 100", "100", "DEM"},
        {"100DM", "100", "DEM"},
        {"DM100", "100", "DEM"},
        {"100 dem", "100", "DEM"},
        {"€ 1.234,56", "1234.56", "EUR"},
        {"1 234,56 €", "1234.56", "EUR"},
        {"5€", "5", "EUR"},
        {"EUR -5", "-5", "EUR"},
        {"100 LXG", "100", "LUF"},
        {"Lit. 1.000", "1000", "ITL"},
        {"1.000 Lit.", "1000", "ITL"},
        {"1.000 Lit", "1000", "ITL"},
        {"100 öS", "100", "ATS"},
        {"100 FF", "100", "FRF"},
        {"100 hfl", "100", "NLG"},
        {"100 Pts", "100", "ESP"},
        {"100 Esc", "100", "PTE"},
        {"100 Sk", "100", "SKK"},
        {"100 Ls", "100", "LVL"},
        {"100 Lt", "100", "LTL"},
        {"100 kn", "100", "HRK"},
        {"100 Lm", "100", "MTL"},
        {"100 лв.", "100", "BGN"},
        {"1E3 DM", "1000", "DEM"},
        // Whole units, and the signs of accounting exports.
        {"100,-", "100", ""},
        {"100,\u2013", "100", ""},
        {"1.234,-", "1234", ""},
        {"1.234,56-", "-1234.56", ""},
        {"(1.234,56)", "-1234.56", ""},
        {"( 5 )", "-5", ""},
        {"\u22125", "-5", ""},
        {"5\u2212", "-5", ""},
        {"-DM 5", "-5", "DEM"},
        {"\u2212 € 5", "-5", "EUR"},
        {"DM -5", "-5", "DEM"},
        {"(DM 5)", "-5", "DEM"},
        {"DM (5)", "-5", "DEM"},
        {"100,- DM", "100", "DEM"},
        {"1.234,56- EUR", "-1234.56", "EUR"},
        {"+7", "7", ""},
    };
    for (const Row &row : rows) {
        std::string code;
        EXPECT_EQ(Read(row.Text, &code), row.Value) << row.Text;
        EXPECT_EQ(code, row.Code) << row.Text;
    }
}

TEST(WrittenAmounts, RefusedForms)
{
    const std::string dotEnd = " trennt keine Tausendergruppen; das Dezimalzeichen ist das Komma";
    struct Row {
        const char *Text;
        std::string Message;
    };
    const Row rows[] = {
        // Two kinds of separator, or one that groups nothing.
        {"1 234.567,8", "'1 234.567,8" + NotAnAmount +
                            ": Die Tausender sind an Stelle 2 und 6 verschieden getrennt; erlaubt "
                            "ist ein Trennzeichen je Betrag"},
        {"1'234 567", "'1'234 567" + NotAnAmount +
                          ": Die Tausender sind an Stelle 2 und 6 verschieden getrennt; erlaubt "
                          "ist ein Trennzeichen je Betrag"},
        {"12 34", "'12 34" + NotAnAmount + ": Das Leerzeichen an Stelle 3" + dotEnd},
        {"1 2345", "'1 2345" + NotAnAmount + ": Das Leerzeichen an Stelle 2" + dotEnd},
        {"1234 567", "'1234 567" + NotAnAmount + ": Das Leerzeichen an Stelle 5" + dotEnd},
        {"0 500", "'0 500" + NotAnAmount + ": Das Leerzeichen an Stelle 2" + dotEnd},
        {"1 234,5 6", "'1 234,5 6" + NotAnAmount + ": Das Leerzeichen an Stelle 8" + dotEnd},
        {"1\u00A023",
         "'1\u00A023" + NotAnAmount + ": Das geschützte Leerzeichen an Stelle 2" + dotEnd},
        {"1\u202F23",
         "'1\u202F23" + NotAnAmount + ": Das schmale geschützte Leerzeichen an Stelle 2" + dotEnd},
        {"1'23", "'1'23" + NotAnAmount + ": Der Apostroph an Stelle 2" + dotEnd},
        // Positions count characters, not bytes.
        {"€ 12.34", "'€ 12.34" + NotAnAmount + ": Der Punkt an Stelle 5" + dotEnd},
        {"1 000E3",
         "'1 000E3" + NotAnAmount + ": Ein Betrag mit Tausendertrennzeichen hat keinen Exponenten"},
        // Two signs.
        {"(-5)", "'(-5)" + NotAnAmount + ": Er hat zwei Vorzeichen"},
        {"-5-", "'-5-" + NotAnAmount + ": Er hat zwei Vorzeichen"},
        {"(5-)", "'(5-)" + NotAnAmount + ": Er hat zwei Vorzeichen"},
        {"-DM -5", "'-DM -5" + NotAnAmount + ": Er hat zwei Vorzeichen"},
        // Marks that are no currency of the table, or stand in a word, or twice.
        {"100 DMark", "'100 DMark" + NotAnAmount},
        {"100 $", "'100 $" + NotAnAmount},
        {"£ 100", "'£ 100' ist ein Betrag in Irisches Pfund (IEP), Zypern-Pfund (CYP) oder "
                  "Maltesische Lira (MTL); welche, sagt der Code"},
        {"DM 100 DM", "'DM 100 DM" + NotAnAmount},
        {"DM", "'DM" + NotAnAmount},
        {"100,---", "'100,---" + NotAnAmount},
        {"100,-5", "'100,-5" + NotAnAmount},
        {"(100", "'(100" + NotAnAmount},
        {"1,2,3", "'1,2,3" + NotAnAmount},
        {"12\t", "'12\t" + NotAnAmount},
        {"-", "'-" + NotAnAmount},
        {"()", "'()" + NotAnAmount},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Read(row.Text), Refused(Utf8ToUtf16(row.Message))) << row.Text;
}

TEST(WrittenAmounts, CurrencyMarks)
{
    // Every code of the table, in either case, stands for its currency; so does LXG.
    for (const TCurrency &c : Currencies()) {
        EXPECT_EQ(FindCurrencySign(c.Code), &c);
        std::string lower(c.Code);
        for (char &ch : lower)
            ch = char(ch - 'A' + 'a');
        EXPECT_EQ(FindCurrencySign(lower), &c);
    }
    EXPECT_EQ(FindCurrencySign(std::string_view("LXG")), FindCurrency("LUF"));
    const std::pair<const char *, const char *> signs[] = {
        {"€", "EUR"},    {"DM", "DEM"},   {"dm", "DEM"},  {"öS", "ATS"},   {"FF", "FRF"},
        {"Lit.", "ITL"}, {"hfl", "NLG"},  {"Pts", "ESP"}, {"Esc", "PTE"},  {"Sk", "SKK"},
        {"Ls", "LVL"},   {"Lt", "LTL"},   {"kn", "HRK"},  {"Lm", "MTL"},   {"лв.", "BGN"},
        {"kr", "EEK"},   {"Mark", "DEM"}, {"ЛВ", "BGN"},  {"Lire", "ITL"}, {"f", "NLG"},
    };
    for (const auto &[sign, code] : signs)
        EXPECT_EQ(FindCurrencySign(std::string_view(sign)), FindCurrency(code)) << sign;
    // "£" and "Franc" were several currencies' marks.
    for (const char *none : {"", "£", "Franc", "D", "DMark", "XEU", "Lit..", "€€"})
        EXPECT_EQ(FindCurrencySign(std::string_view(none)), nullptr) << none;
}

TEST(WrittenAmounts, NeverConvertedAsTheWrongCurrency)
{
    // legal.py: 100 DEM is 51,13 EUR; 1.000 ITL 0,52 EUR. A message that ends in a bracket
    // gets no final dot.
    EXPECT_EQ(Converted("100 DM", "DEM", "EUR"), "51,13");
    EXPECT_EQ(Converted("DEM 100", "DEM", "EUR"), "51,13");
    EXPECT_EQ(Converted("1.000 Lit.", "ITL", "EUR"), "0,52");
    EXPECT_EQ(Converted("100 LXG", "LUF", "EUR"), "2,48");
    EXPECT_EQ(Converted("100 DM", "FRF", "EUR"),
              "!'100 DM' ist ein Betrag in Deutsche Mark (DEM); umgerechnet wird aus "
              "Französischer Franc (FRF)");
    EXPECT_EQ(Converted("€ 5", "DEM", "EUR"),
              "!'€ 5' ist ein Betrag in Euro (EUR); umgerechnet wird aus Deutsche Mark (DEM)");
    // BGN has the mark's rate, not its sign.
    EXPECT_EQ(Converted("100 DM", "BGN", "EUR"),
              "!'100 DM' ist ein Betrag in Deutsche Mark (DEM); umgerechnet wird aus "
              "Bulgarischer Lew (BGN)");
    // The window's and the plain reading know no marks.
    EXPECT_EQ(Converted("100 DM", "DEM", "EUR", WindowOptions),
              "!'100 DM' ist kein gültiger Gleitkommawert.");
    TAmountOptions plain;
    plain.Reading = TReading::Plain;
    plain.PlainOutput = true;
    EXPECT_EQ(Converted("1 234.5", "DEM", "EUR", plain), "!'1 234.5' ist kein gültiger Betrag.");
    EXPECT_EQ(Converted("1234.5", "DEM", "EUR", plain), "631.19");
}

TEST(WrittenAmounts, EachCountrysOwnWay)
{
    // Forms that people in the twenty-one countries printed, read for their own currency, and
    // refused for another one. The values are worked out by hand from the countries' ways of
    // writing: a decimal point and comma thousands in Ireland, Cyprus and Malta, the cifrão
    // between escudos and centavos in Portugal, the German way elsewhere.
    struct Row {
        const char *Text, *Own, *Value;
        const char *Wrong = "DEM";
        const char *WrongMessage = nullptr; // nullptr: "… ist ein Betrag in … (Own) …"
    };
    const Row rows[] = {
        // A national sign reads the country's way.
        {"IR£1,234.56", "IEP", "1234.56"},
        {"IR£1,000", "IEP", "1000"},
        {"C£1,000", "CYP", "1000"},
        {"£C 1,000.50", "CYP", "1000.5"},
        {"Lm 1,000", "MTL", "1000"},
        {"Lm 12.50", "MTL", "12.5"},
        {"£1,000", "IEP", "1000"},
        {"£1,000", "CYP", "1000"},
        {"£ 100", "MTL", "100"},
        {"1$50", "PTE", "1.5"},
        {"1.234$50", "PTE", "1234.5"},
        {"100$00", "PTE", "100"},
        {"-1$50 Esc.", "PTE", "-1.5"},
        // Without one, the reading that reads it; both agree on these.
        {"12.50", "MTL", "12.5", "DEM",
         "'12.50' ist kein gültiger Betrag: Der Punkt an Stelle 3 trennt keine Tausendergruppen; "
         "das Dezimalzeichen ist das Komma"},
        {"1.234,56", "IEP", "1234.56", "FRF", ""},
        {"1234,5", "CYP", "1234.5", "FRF", ""},
        {"100", "IEP", "100", "DEM", ""},
        // Signs, with their dots and blanks.
        {"L. 1.234.567", "ITL", "1234567"},
        {"L 500", "ITL", "500"},
        {"f 10,50", "NLG", "10.5"},
        {"fl 10,50", "NLG", "10.5"},
        {"hfl. 10,50", "NLG", "10.5"},
        {"12,50 F", "FRF", "12.5"},
        {"12,50 F", "BEF", "12.5"},
        {"Fr. 100", "LUF", "100"},
        {"S 1.234,56", "ATS", "1234.56"},
        {"100 Ptas.", "ESP", "100"},
        {"100 Pta.", "ESP", "100"},
        {"100 Sk.", "SKK", "100"},
        {"100 kr", "EEK", "100"},
        {"Dr 100", "GRD", "100"},
        {"100 mk", "FIM", "100"},
        // Letters fold as Unicode folds them, in every script.
        {"δρχ. 100", "GRD", "100"},
        {"100 ΔΡΧ.", "GRD", "100"},
        {"100 ЛВ", "BGN", "100"},
        {"100 Лв.", "BGN", "100"},
        {"100 ÖS", "ATS", "100"},
        {"100 ös", "ATS", "100"},
        {"100 LITŲ", "LTL", "100"},
        {"100 KORÚN", "SKK", "100"},
        // Round sums, the typeset minus, a minus after a blank.
        {"100,--", "ATS", "100", "DEM", ""},
        {"-45,--", "ATS", "-45", "DEM", ""},
        {"S 100,--", "ATS", "100"},
        {"\u20131.234,56", "DEM", "-1234.56", "FRF", ""},
        {"\u2013 DM 5", "DEM", "-5", "FRF"},
        {"1.234,56 -", "DEM", "-1234.56", "FRF", ""},
        // Names, singular and plural, German and the countries' own, before or after.
        {"1.234,56 D-Mark", "DEM", "1234.56", "FRF"},
        {"100 Mark", "DEM", "100", "FRF"},
        {"Mark 100", "DEM", "100", "FRF"},
        {"100 Deutsche Mark", "DEM", "100", "FRF"},
        {"100 Schilling", "ATS", "100"},
        {"10,50 gulden", "NLG", "10.5"},
        {"1.234.567 lire", "ITL", "1234567"},
        {"100 Lira", "ITL", "100"},
        {"100 Lira", "MTL", "100"},
        {"1.000 pesetas", "ESP", "1000"},
        {"100 Peseta", "ESP", "100"},
        {"100 escudos", "PTE", "100"},
        {"100 Escudo", "PTE", "100"},
        {"100 markkaa", "FIM", "100"},
        {"100 Markka", "FIM", "100"},
        {"100 Franken", "BEF", "100"},
        {"100 Franc", "FRF", "100"},
        {"100 Francs", "LUF", "100"},
        {"100 Drachme", "GRD", "100"},
        {"100 δραχμές", "GRD", "100"},
        {"100 ΔΡΑΧΜΈΣ", "GRD", "100"},
        {"100 Pfund", "IEP", "100"},
        {"100 Pfund", "CYP", "100"},
        {"100 Tolar", "SIT", "100"},
        {"100 tolarjev", "SIT", "100"},
        {"100 Krone", "SKK", "100"},
        {"100 Koruna", "SKK", "100"},
        {"100 Kroon", "EEK", "100"},
        {"100 Krone", "EEK", "100"},
        {"100 Lats", "LVL", "100"},
        {"100 Litas", "LTL", "100"},
        {"100 litų", "LTL", "100"},
        {"100 Kuna", "HRK", "100"},
        {"100 Lev", "BGN", "100"},
        {"100 Lew", "BGN", "100"},
        {"100 лева", "BGN", "100"},
        {"100 Euro", "EUR", "100"},
        {"100 евро", "EUR", "100"},
        {"100 MARK", "DEM", "100", "FRF"},
    };
    for (const Row &row : rows) {
        std::string code;
        EXPECT_EQ(Read(row.Text, &code, FindCurrency(row.Own)), row.Value)
            << row.Text << " from " << row.Own;
        const std::string wrong = Read(row.Text, nullptr, FindCurrency(row.Wrong));
        if (!row.WrongMessage) {
            // Refused, naming the currency written and the one converted from. The texts put
            // together by appending: GCC 12 at -O3 takes "…" + a temporary for an overlapping
            // copy.
            std::string start = "!'";
            start.append(row.Text).append("' ist ein Betrag in ");
            std::string own = "(";
            own.append(row.Own).append(")");
            EXPECT_EQ(wrong.rfind(start, 0), 0u)
                << row.Text << " from " << row.Wrong << ": " << wrong;
            EXPECT_NE(wrong.find(own), std::string::npos) << row.Text << ": " << wrong;
            EXPECT_NE(wrong.find("umgerechnet wird aus"), std::string::npos) << wrong;
        } else if (*row.WrongMessage) {
            EXPECT_EQ(wrong, Refused(Utf8ToUtf16(row.WrongMessage))) << row.Text;
        } else {
            // A bare amount reads alike for a currency written the German way.
            EXPECT_EQ(wrong, row.Value) << row.Text << " from " << row.Wrong;
        }
    }
}

TEST(WrittenAmounts, RefusedWhereTheWaysDiffer)
{
    struct Row {
        const char *Text, *From, *Message;
    };
    const Row rows[] = {
        // The German and the country's reading differ and nothing in the text settles it.
        {"1,000", "IEP",
         "'1,000' ist mehrdeutig: deutsch geschrieben 1, wie in Irland geschrieben 1000; "
         "eindeutig mit „IR£“ davor oder ohne Tausendertrennzeichen"},
        {"1,000 IEP", "IEP",
         "'1,000 IEP' ist mehrdeutig: deutsch geschrieben 1, wie in Irland geschrieben 1000; "
         "eindeutig mit „IR£“ davor oder ohne Tausendertrennzeichen"},
        {"1,234", "CYP",
         "'1,234' ist mehrdeutig: deutsch geschrieben 1,234, wie in Zypern geschrieben 1234; "
         "eindeutig mit „C£“ davor oder ohne Tausendertrennzeichen"},
        {"1.000 Pfund", "CYP",
         "'1.000 Pfund' ist mehrdeutig: deutsch geschrieben 1000, wie in Zypern geschrieben 1; "
         "eindeutig mit „C£“ davor oder ohne Tausendertrennzeichen"},
        {"2.500", "MTL",
         "'2.500' ist mehrdeutig: deutsch geschrieben 2500, wie auf Malta geschrieben 2,5; "
         "eindeutig mit „Lm“ davor oder ohne Tausendertrennzeichen"},
        // A national sign asks for its country's way.
        {"IR£1,23.4", "IEP",
         "'IR£1,23.4' ist kein gültiger Betrag: Das Komma an Stelle 5 trennt keine "
         "Tausendergruppen; das Dezimalzeichen ist der Punkt"},
        // A sign of several currencies, none of them the one converted from.
        {"£ 5", "DEM",
         "'£ 5' ist ein Betrag in Irisches Pfund (IEP), Zypern-Pfund (CYP) oder Maltesische Lira "
         "(MTL); umgerechnet wird aus Deutsche Mark (DEM)"},
        {"100 Krone", "DEM",
         "'100 Krone' ist ein Betrag in Slowakische Krone (SKK) oder Estnische Krone (EEK); "
         "umgerechnet wird aus Deutsche Mark (DEM)"},
        {"1$50", "DEM",
         "'1$50' ist ein Betrag in Portugiesischer Escudo (PTE); umgerechnet wird aus Deutsche "
         "Mark (DEM)"},
        // No digit, or an exponent mark without its digits.
        {"1E-", "DEM",
         "'1E-' ist kein gültiger Betrag: Nach dem Exponentenzeichen „E“ fehlen "
         "die Ziffern"},
        {"1E", "DEM",
         "'1E' ist kein gültiger Betrag: Nach dem Exponentenzeichen „E“ fehlen "
         "die Ziffern"},
        {"1,e DM", "DEM",
         "'1,e DM' ist kein gültiger Betrag: Nach dem Exponentenzeichen „e“ "
         "fehlen die Ziffern"},
        {",", "DEM", "',' ist kein gültiger Betrag: Er hat keine Ziffer"},
        {"(,)", "DEM", "'(,)' ist kein gültiger Betrag: Er hat keine Ziffer"},
        {",E5 DM", "DEM", "',E5 DM' ist kein gültiger Betrag: Er hat keine Ziffer"},
        // A cifrão needs the two digits of the centavos.
        {"1$5", "PTE", "'1$5' ist kein gültiger Betrag"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Read(row.Text, nullptr, FindCurrency(row.From)),
                  Refused(Utf8ToUtf16(row.Message)))
            << row.Text << " from " << row.From;
    // The law's figure of a thousand Irish pounds, and not of one (legal.py 1000 IEP EUR).
    EXPECT_EQ(Converted("IR£1,000", "IEP", "EUR"), "1.269,74");
    EXPECT_EQ(Converted("1,000", "IEP", "EUR").substr(0, 20), "!'1,000' ist mehrdeu");
    // The plain reading: digits too.
    TAmountOptions plain;
    plain.Reading = TReading::Plain;
    EXPECT_EQ(
        Converted("1E-", "DEM", "EUR", plain),
        "!'1E-' ist kein gültiger Betrag: Nach dem Exponentenzeichen „E“ fehlen die Ziffern.");
    EXPECT_EQ(Converted(".", "DEM", "EUR", plain),
              "!'.' ist kein gültiger Betrag: Er hat keine Ziffer.");
}

TEST(LawByDefault, FiguresAndExactValues)
{
    struct Row {
        const char *Amount, *From, *To;
        int EuroDecimals;
        const char *Figure, *Exact;
    };
    // legal.py AMOUNT FROM TO [N] and legal.py --full AMOUNT FROM TO [N].
    const Row rows[] = {
        {"500", "EUR", "DEM", 0, "977,92", "977,915"},
        {"50", "EUR", "MTL", 0, "21,47", "21,465"},
        {"1", "DEM", "EUR", 0, "0,51", "0,511291881196218"},
        {"100", "DEM", "EUR", 0, "51,13", "51,1291881196218"},
        {"1", "DEM", "FRF", 0, "3,35", "3,35385488513828"},
        {"1", "DEM", "FRF", 3, "3,35", "3,35194027"},
        {"-977,915", "DEM", "FRF", 3, "-3.279,79", "-3279,785"},
        {"123.456.789", "ITL", "GRD", 0, "21.726.258", "21726257,6250988"},
        // As a file writes them: digits and a comma, no groups.
        {"123456789,87", "DEM", "EUR", 0, "63.122.454,34", "63122454,3390785"},
        {"0001234567,8900", "ITL", "GRD", 0, "217.263", "217262,576250988"},
        {"1E-30", "DEM", "EUR", 0, "0,00", "5,11291881196218E-31"},
        {"0,000012345", "EUR", "DEM", 0, "0,00", "2,414472135E-5"},
        {"0,00012345", "EUR", "DEM", 0, "0,00", "0,0002414472135"},
        // The 16th digit an exact 5: away from zero, also across a decade.
        {"1,234567890123455", "EUR", "EUR", 0, "1,23", "1,23456789012346"},
        {"-1,234567890123455", "EUR", "EUR", 0, "-1,23", "-1,23456789012346"},
        {"9,999999999999995", "EUR", "EUR", 0, "10,00", "10"},
        {"999.999.999.999.999,5", "EUR", "EUR", 0, "999.999.999.999.999,50", "1E15"},
        {"0", "DEM", "EUR", 0, "0,00", "0"},
        {"-0", "DEM", "EUR", 0, "0,00", "0"},
    };
    for (const Row &row : rows) {
        TAmountOptions options;
        options.EuroDecimals = row.EuroDecimals;
        EXPECT_EQ(Converted(row.Amount, row.From, row.To, options), row.Figure)
            << row.Amount << " " << row.From << " > " << row.To;
        EXPECT_EQ(Converted(row.Amount, row.From, row.To, options, true), row.Exact)
            << row.Amount << " " << row.From << " > " << row.To;
    }
    // Up to 64 characters a file's amount is read from its UTF-8 as it stands, beyond through
    // the whole reading: the same on both sides (Converted compares the two).
    for (const std::size_t length : {std::size_t(64), std::size_t(65)}) {
        const std::string amount = std::string(length - 2, '0') + ",5";
        EXPECT_EQ(Converted(amount, "EUR", "EUR"), "0,50") << length;
        EXPECT_EQ(Converted(amount, "EUR", "EUR", {}, true), "0,5") << length;
    }
    // The window's arithmetic only when asked for.
    EXPECT_EQ(Converted("500", "EUR", "DEM", WindowOptions), "977,91");
    EXPECT_EQ(Converted("100", "DEM", "EUR", WindowOptions, true), "51,1291881196219");
}

// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine's tests, by area: where old cash is exchanged. The table against its sources'
// values, the sentence before, on and after each currency's deadline, the short form, and the
// day that decides.
#include "engine/exchange.h"

#include "support.h"

#include <gtest/gtest.h>
#include <string>

using namespace Zelvar;

namespace
{

// Turns a literal into a day by way of ParseDay. EXPECT and not ASSERT, because a fatal assertion
// returns without a value and so compiles only in a function that returns void; the helper must
// therefore go on after a failure and still return something.
TDay Day(const char *iso)
{
    const auto day = ParseDay(iso);
    EXPECT_TRUE(day) << iso;
    // On a refused literal the failure is already recorded with its text; the value-initialised
    // day only keeps the caller running, where reading the empty optional would be undefined.
    return day.value_or(TDay{});
}

// Goes from the code to the currency and from there to its exchange row. The result refers to the
// row itself, not to a copy: a test that wants to alter it must copy it first.
const TExchangeFacts &Facts(const char *code)
{
    const TExchangeFacts *facts = FindExchangeFacts(EngineTests::Currency(code));
    EXPECT_NE(facts, nullptr) << code;
    // A reference has to bind to something: without a row the first one of the table stands in,
    // after the line above has made the test fail. Asking for "EUR" would end here, as the euro
    // has no row.
    return facts ? *facts : ExchangeTable()[0];
}

} // namespace

// Compares the whole table, row by row and in order, with values typed a second time. A deadline
// that changes in the table has to be changed here as well, and in the sentences of the next test.
TEST(Exchange, TheSourcesValues)
{
    // Typed from the sources, checked on 2026-12-18: the last day for banknotes and for coins
    // ("" without time limit), whether the source says the exchange is free, and the source.
    struct Row {
        // Both deadlines are compared as text, not as days, so the table must hold them in exactly
        // this form, zeros included: "2012-3-1" would fail against "2012-03-01".
        const char *Code, *Notes, *Coins;
        bool Free;
        // Only a label for the failure message; it is not compared with the Source of the table,
        // which is a web address.
        const char *Source;
    };
    const Row rows[] = {
        {"DEM", "", "", true, "ECB overview; free: Bundesbank via dpa, January 2025"},
        {"BEF", "", "2004-12-31", false, "NBB FAQ; coins: Belgian Treasury, November 2004"},
        {"ESP", "2021-06-30", "2021-06-30", false, "ECB overview, newer copy, after the extension"},
        {"FRF", "2012-02-17", "2005-02-17", false, "ECB overview"},
        {"IEP", "", "", false, "ECB overview"},
        {"ITL", "2011-12-06", "2011-12-06", false,
         "ECB overview; Banca d'Italia on ruling 216/2015"},
        {"LUF", "", "2004-12-31", false, "ECB overview"},
        {"NLG", "2032-01-01", "2007-01-01", true, "ECB overview and its footnote on DNB"},
        {"ATS", "", "", true, "ECB overview; OeNB press release, 1 March 2002"},
        {"PTE", "2022-02-28", "2002-12-31", false, "ECB overview"},
        {"FIM", "2012-02-29", "2012-02-29", false, "Suomen Pankki, release of 2011"},
        {"GRD", "2012-03-01", "2004-03-01", false, "ECB overview"},
        {"SIT", "", "2017-01-03", true, "Banka Slovenije, Zamenjava gotovine"},
        {"CYP", "2017-12-31", "2009-12-31", true, "Central Bank of Cyprus, 31 May 2017; ECB"},
        {"MTL", "2018-01-31", "2010-02-01", false, "ECB overview"},
        {"SKK", "", "2014-01-02", false, "ECB overview"},
        {"EEK", "", "", true, "Eesti Pank, press release of 7 November 2013"},
        {"LVL", "", "", true, "Latvijas Banka, Latu maiņa pret eiro; NBS"},
        {"LTL", "", "", true, "ECB overview; Lietuvos bankas via Kurier Wileński"},
        {"HRK", "", "2025-12-31", true, "ECB overview, newer copy; HNB, December 2025"},
        {"BGN", "", "", true, "evroto.bg FAQ; EU overview"},
    };
    // This must be a view of the table. The loop compares the addresses of its elements with what
    // FindExchangeFacts returns, and with a container copied here they would all differ.
    const auto table = ExchangeTable();
    // Fatal, unlike the checks in the loop: the loop indexes all three lists by the same k, and a
    // shorter one would be read past its end.
    ASSERT_EQ(table.size(), std::size(rows));
    // One row per national currency, in the currency table's order.
    ASSERT_EQ(table.size() + 1, Currencies().size());
    // The currency table begins with the euro, which has no exchange row, hence k + 1 there: row 0
    // here is DEM, currency 1. With 21 rows here the currency table has 22.
    for (std::size_t k = 0; k < table.size(); ++k) {
        const TExchangeFacts &facts = table[k];
        // Adds the source to each failure in this round of the loop; the trace ends with the loop
        // body, so the next row starts with its own.
        SCOPED_TRACE(rows[k].Source);
        EXPECT_EQ(facts.Code, rows[k].Code);
        EXPECT_EQ(facts.Code, Currencies()[k + 1].Code);
        EXPECT_EQ(facts.NotesUntil, rows[k].Notes) << facts.Code;
        EXPECT_EQ(facts.CoinsUntil, rows[k].Coins) << facts.Code;
        EXPECT_EQ(facts.Free, rows[k].Free) << facts.Code;
        // All rows carry one and the same check day, and ExchangeChecked below must name it too.
        // Checking a single currency again and dating only its row fails here.
        EXPECT_EQ(facts.Checked, "2026-12-18") << facts.Code;
        // Eight characters are the length of the scheme. An empty or shorter text does not throw,
        // since substr from 0 just returns what there is, and then fails the comparison.
        EXPECT_EQ(facts.Source.substr(0, 8), "https://") << facts.Code;
        EXPECT_EQ(facts.Url.substr(0, 8), "https://") << facts.Code;
        EXPECT_FALSE(facts.Institution.empty()) << facts.Code;
        EXPECT_FALSE(facts.OwnName.empty()) << facts.Code;
        // Compares addresses: the lookup has to lead to this very row, not to one with equal
        // contents.
        EXPECT_EQ(FindExchangeFacts(Currencies()[k + 1]), &facts);
    }
    // The euro is a known currency without exchange facts: the answer is null, which a caller has
    // to expect.
    EXPECT_EQ(FindExchangeFacts(Euro()), nullptr);
    EXPECT_EQ(ExchangeChecked(), (TDay{2026, 12, 18}));
}

// A deadline is the last day on which the exchange still works: the texts for the day before and
// the day itself are equal, and the wording changes on the day after. Where notes and coins end on
// different days, the three days lie around the later deadline if both have one, as for FRF, and
// around the coins' if the notes have none, as for BEF.
TEST(Exchange, SentenceBeforeOnAndAfterTheDeadline)
{
    // For a currency without any deadline, three days far apart.
    struct Row {
        // The first three are days for ParseDay, the last three the sentences expected on them, in
        // the same order.
        const char *Code, *Before, *On, *After, *BeforeText, *OnText, *AfterText;
    };
    // The wording follows what is still possible. For BEF ", Münzen noch bis zum" becomes ";
    // Münzen nur bis zum" once the coins are over. When nothing is exchanged any more, the verb
    // goes into the past and "kostenlos" drops out, as for NLG and CYP. An added sentence, as for
    // BEF, ITL, NLG and ATS, stays in all three texts, even after "heute nicht mehr".
    const Row rows[] = {
        {"DEM", "2002-03-01", "2026-12-18", "2100-12-31",
         "Banknoten und Münzen tauscht die Deutsche Bundesbank unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Deutsche Bundesbank unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Deutsche Bundesbank unbefristet und kostenlos um."},
        {"BEF", "2004-12-30", "2004-12-31", "2005-01-01",
         "Banknoten tauscht die Belgische Nationalbank unbefristet um, Münzen noch bis zum "
         "31.12.2004. Nicht mehr umgetauscht werden die Banknoten zu 20 und 50 Francs.",
         "Banknoten tauscht die Belgische Nationalbank unbefristet um, Münzen noch bis zum "
         "31.12.2004. Nicht mehr umgetauscht werden die Banknoten zu 20 und 50 Francs.",
         "Banknoten tauscht die Belgische Nationalbank unbefristet um; Münzen nur bis zum "
         "31.12.2004. Nicht mehr umgetauscht werden die Banknoten zu 20 und 50 Francs."},
        {"ESP", "2021-06-29", "2021-06-30", "2021-07-01",
         "Banknoten und Münzen tauscht die Banco de España noch bis zum 30.06.2021 um.",
         "Banknoten und Münzen tauscht die Banco de España noch bis zum 30.06.2021 um.",
         "Banknoten und Münzen tauschte die Banco de España bis zum 30.06.2021 um; heute nicht "
         "mehr."},
        {"FRF", "2012-02-16", "2012-02-17", "2012-02-18",
         "Banknoten tauscht die Banque de France noch bis zum 17.02.2012 um; Münzen nur bis zum "
         "17.02.2005.",
         "Banknoten tauscht die Banque de France noch bis zum 17.02.2012 um; Münzen nur bis zum "
         "17.02.2005.",
         "Banknoten tauschte die Banque de France bis zum 17.02.2012 um, Münzen bis zum "
         "17.02.2005; heute nicht mehr."},
        {"IEP", "2002-03-01", "2026-12-18", "2100-12-31",
         "Banknoten und Münzen tauscht die Zentralbank von Irland unbefristet um.",
         "Banknoten und Münzen tauscht die Zentralbank von Irland unbefristet um.",
         "Banknoten und Münzen tauscht die Zentralbank von Irland unbefristet um."},
        {"ITL", "2011-12-05", "2011-12-06", "2011-12-07",
         "Banknoten und Münzen tauscht die Banca d'Italia noch bis zum 06.12.2011 um. "
         "Ausgenommen sind Lire, deren Umtausch nachweislich bis zum 28.02.2012 beantragt wurde "
         "(Urteil des italienischen Verfassungsgerichts von 2015).",
         "Banknoten und Münzen tauscht die Banca d'Italia noch bis zum 06.12.2011 um. "
         "Ausgenommen sind Lire, deren Umtausch nachweislich bis zum 28.02.2012 beantragt wurde "
         "(Urteil des italienischen Verfassungsgerichts von 2015).",
         "Banknoten und Münzen tauschte die Banca d'Italia bis zum 06.12.2011 um; heute nicht "
         "mehr. Ausgenommen sind Lire, deren Umtausch nachweislich bis zum 28.02.2012 beantragt "
         "wurde (Urteil des italienischen Verfassungsgerichts von 2015)."},
        {"LUF", "2004-12-30", "2004-12-31", "2005-01-01",
         "Banknoten tauscht die Zentralbank von Luxemburg unbefristet um, Münzen noch bis zum "
         "31.12.2004.",
         "Banknoten tauscht die Zentralbank von Luxemburg unbefristet um, Münzen noch bis zum "
         "31.12.2004.",
         "Banknoten tauscht die Zentralbank von Luxemburg unbefristet um; Münzen nur bis zum "
         "31.12.2004."},
        {"NLG", "2031-12-31", "2032-01-01", "2032-01-02",
         "Banknoten tauscht De Nederlandsche Bank noch bis zum 01.01.2032 kostenlos um; Münzen "
         "nur bis zum 01.01.2007. Nicht umgetauscht werden Gulden, die nach dem 27.01.2002 aus "
         "geschäftlicher Tätigkeit eingenommen wurden.",
         "Banknoten tauscht De Nederlandsche Bank noch bis zum 01.01.2032 kostenlos um; Münzen "
         "nur bis zum 01.01.2007. Nicht umgetauscht werden Gulden, die nach dem 27.01.2002 aus "
         "geschäftlicher Tätigkeit eingenommen wurden.",
         "Banknoten tauschte De Nederlandsche Bank bis zum 01.01.2032 um, Münzen bis zum "
         "01.01.2007; heute nicht mehr. Nicht umgetauscht werden Gulden, die nach dem 27.01.2002 "
         "aus geschäftlicher Tätigkeit eingenommen wurden."},
        {"ATS", "2002-03-01", "2026-12-18", "2100-12-31",
         "Banknoten und Münzen tauscht die Oesterreichische Nationalbank unbefristet und "
         "kostenlos um. Das gilt für die letzte Schilling-Serie; ältere Banknoten hatten eigene "
         "Fristen.",
         "Banknoten und Münzen tauscht die Oesterreichische Nationalbank unbefristet und "
         "kostenlos um. Das gilt für die letzte Schilling-Serie; ältere Banknoten hatten eigene "
         "Fristen.",
         "Banknoten und Münzen tauscht die Oesterreichische Nationalbank unbefristet und "
         "kostenlos um. Das gilt für die letzte Schilling-Serie; ältere Banknoten hatten eigene "
         "Fristen."},
        {"PTE", "2022-02-27", "2022-02-28", "2022-03-01",
         "Banknoten tauscht die Banco de Portugal noch bis zum 28.02.2022 um; Münzen nur bis zum "
         "31.12.2002.",
         "Banknoten tauscht die Banco de Portugal noch bis zum 28.02.2022 um; Münzen nur bis zum "
         "31.12.2002.",
         "Banknoten tauschte die Banco de Portugal bis zum 28.02.2022 um, Münzen bis zum "
         "31.12.2002; heute nicht mehr."},
        // A leap day as the deadline.
        {"FIM", "2012-02-28", "2012-02-29", "2012-03-01",
         "Banknoten und Münzen tauscht die Bank von Finnland noch bis zum 29.02.2012 um.",
         "Banknoten und Münzen tauscht die Bank von Finnland noch bis zum 29.02.2012 um.",
         "Banknoten und Münzen tauschte die Bank von Finnland bis zum 29.02.2012 um; heute nicht "
         "mehr."},
        {"GRD", "2012-02-29", "2012-03-01", "2012-03-02",
         "Banknoten tauscht die Bank von Griechenland noch bis zum 01.03.2012 um; Münzen nur bis "
         "zum 01.03.2004.",
         "Banknoten tauscht die Bank von Griechenland noch bis zum 01.03.2012 um; Münzen nur bis "
         "zum 01.03.2004.",
         "Banknoten tauschte die Bank von Griechenland bis zum 01.03.2012 um, Münzen bis zum "
         "01.03.2004; heute nicht mehr."},
        {"SIT", "2017-01-02", "2017-01-03", "2017-01-04",
         "Banknoten tauscht die Banka Slovenije unbefristet und kostenlos um, Münzen noch bis "
         "zum 03.01.2017.",
         "Banknoten tauscht die Banka Slovenije unbefristet und kostenlos um, Münzen noch bis "
         "zum 03.01.2017.",
         "Banknoten tauscht die Banka Slovenije unbefristet und kostenlos um; Münzen nur bis zum "
         "03.01.2017."},
        {"CYP", "2017-12-30", "2017-12-31", "2018-01-01",
         "Banknoten tauscht die Zentralbank von Zypern noch bis zum 31.12.2017 kostenlos um; "
         "Münzen "
         "nur bis zum 31.12.2009.",
         "Banknoten tauscht die Zentralbank von Zypern noch bis zum 31.12.2017 kostenlos um; "
         "Münzen "
         "nur bis zum 31.12.2009.",
         "Banknoten tauschte die Zentralbank von Zypern bis zum 31.12.2017 um, Münzen bis zum "
         "31.12.2009; heute nicht mehr."},
        {"MTL", "2018-01-30", "2018-01-31", "2018-02-01",
         "Banknoten tauscht die Zentralbank von Malta noch bis zum 31.01.2018 um; Münzen nur bis "
         "zum 01.02.2010.",
         "Banknoten tauscht die Zentralbank von Malta noch bis zum 31.01.2018 um; Münzen nur bis "
         "zum 01.02.2010.",
         "Banknoten tauschte die Zentralbank von Malta bis zum 31.01.2018 um, Münzen bis zum "
         "01.02.2010; heute nicht mehr."},
        {"SKK", "2014-01-01", "2014-01-02", "2014-01-03",
         "Banknoten tauscht die Slowakische Nationalbank unbefristet um, Münzen noch bis zum "
         "02.01.2014.",
         "Banknoten tauscht die Slowakische Nationalbank unbefristet um, Münzen noch bis zum "
         "02.01.2014.",
         "Banknoten tauscht die Slowakische Nationalbank unbefristet um; Münzen nur bis zum "
         "02.01.2014."},
        {"EEK", "2011-01-01", "2026-12-18", "2100-12-31",
         "Banknoten und Münzen tauscht die Eesti Pank unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Eesti Pank unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Eesti Pank unbefristet und kostenlos um."},
        {"LVL", "2014-01-01", "2026-12-18", "2100-12-31",
         "Banknoten und Münzen tauscht die Latvijas Banka unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Latvijas Banka unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Latvijas Banka unbefristet und kostenlos um."},
        {"LTL", "2015-01-01", "2026-12-18", "2100-12-31",
         "Banknoten und Münzen tauscht die Lietuvos bankas unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Lietuvos bankas unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Lietuvos bankas unbefristet und kostenlos um."},
        {"HRK", "2025-12-30", "2025-12-31", "2026-01-01",
         "Banknoten tauscht die Kroatische Nationalbank unbefristet und kostenlos um, Münzen noch "
         "bis zum 31.12.2025.",
         "Banknoten tauscht die Kroatische Nationalbank unbefristet und kostenlos um, Münzen noch "
         "bis zum 31.12.2025.",
         "Banknoten tauscht die Kroatische Nationalbank unbefristet und kostenlos um; Münzen nur "
         "bis zum 31.12.2025."},
        {"BGN", "2026-01-01", "2026-12-18", "2100-12-31",
         "Banknoten und Münzen tauscht die Bulgarische Nationalbank unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Bulgarische Nationalbank unbefristet und kostenlos um.",
         "Banknoten und Münzen tauscht die Bulgarische Nationalbank unbefristet und kostenlos "
         "um."},
    };
    // A currency added to the table needs its sentences here too. Only the number is compared; the
    // rows find their facts by code, so their order is free.
    ASSERT_EQ(std::size(rows), ExchangeTable().size());
    for (const Row &row : rows) {
        const TExchangeFacts &facts = Facts(row.Code);
        // The day is handed in and not read from a clock, so these results stay the same whenever
        // the test runs. Text() gives the joined sentence.
        EXPECT_EQ(ExchangeSentence(facts, Day(row.Before)).Text(), row.BeforeText) << row.Code;
        EXPECT_EQ(ExchangeSentence(facts, Day(row.On)).Text(), row.OnText) << row.Code;
        EXPECT_EQ(ExchangeSentence(facts, Day(row.After)).Text(), row.AfterText) << row.Code;
    }
}

// The reverse of the table's cases: here the notes end first. Both the sentence and the short form
// then have to speak of the notes as past and of the coins as still open.
TEST(Exchange, CoinsTakenLongerThanNotes)
{
    // No currency of the table has it, but a central bank may: the French row made up into a
    // "Testbank" with notes until 30.06.2030, coins without a limit or until 30.06.2035.
    TExchangeFacts facts = Facts("FRF");
    // The facts are a copy, so the table's row stays as it is for the other tests. The French row
    // is neither free nor has an added sentence, which leaves the expected texts bare of both.
    facts.NotesUntil = "2030-06-30";
    facts.Institution = "Testbank";
    struct Row {
        // The member Day hides the helper of the same name only inside the struct; Day(row.Day) in
        // the loop still calls the helper.
        const char *Coins, *Day, *Sentence, *Short;
    };
    // Rows one and two lie on both sides of the notes' deadline. Row three has the same day as row
    // two but coins with a limit. Row four is past both deadlines and gets the same wording as a
    // table row with everything over.
    const Row rows[] = {
        {"", "2030-06-30",
         "Banknoten tauscht die Testbank noch bis zum 30.06.2030 um, Münzen unbefristet.",
         "Umtausch: Banknoten bis 30.06.2030, Münzen unbefristet"},
        {"", "2030-07-01",
         "Banknoten tauschte die Testbank bis zum 30.06.2030 um; Münzen weiterhin unbefristet.",
         "Umtausch: Banknoten nicht mehr, Münzen unbefristet"},
        {"2035-06-30", "2030-07-01",
         "Banknoten tauschte die Testbank bis zum 30.06.2030 um; Münzen noch bis zum 30.06.2035.",
         "Umtausch: Banknoten nicht mehr, Münzen bis 30.06.2035"},
        {"2035-06-30", "2035-07-01",
         "Banknoten tauschte die Testbank bis zum 30.06.2030 um, Münzen bis zum 30.06.2035; heute "
         "nicht mehr.",
         "kein Umtausch mehr"},
    };
    for (const Row &row : rows) {
        // Only the coins' limit differs between the rows; it is set anew for each, an empty text
        // meaning no limit, so nothing carries over from the row before.
        facts.CoinsUntil = row.Coins;
        EXPECT_EQ(ExchangeSentence(facts, Day(row.Day)).Text(), row.Sentence) << row.Day;
        EXPECT_EQ(ExchangeShort(facts, Day(row.Day)), row.Short) << row.Day;
    }
}

TEST(Exchange, TheInstitutionIsItsOwnPiece)
{
    // The page links the name: the pieces join to the sentence, and the name is the table's.
    const TExchangeSentence sentence = ExchangeSentence(Facts("NLG"), Day("2026-12-18"));
    // The blanks around the name belong to the neighbouring pieces: this one ends with a blank and
    // After begins with one. Joined, they need no separator, and a link around the name covers no
    // blank.
    EXPECT_EQ(sentence.Before, "Banknoten tauscht ");
    EXPECT_EQ(sentence.Institution, "De Nederlandsche Bank");
    EXPECT_EQ(sentence.Url, "https://www.dnb.nl");
    // Holds all that follows the name, the added sentence about the guilders included, and not
    // just the rest of the first sentence.
    EXPECT_EQ(sentence.After, " noch bis zum 01.01.2032 kostenlos um; Münzen nur bis zum "
                              "01.01.2007. Nicht umgetauscht werden Gulden, die nach dem "
                              "27.01.2002 aus geschäftlicher Tätigkeit eingenommen wurden.");
}

// Notes and coins are named only where their terms differ. Coins that are over are left out: FRF
// on the notes' last day tells the notes alone. Notes that are over are told while coins go on, as
// the Testbank rows show. That an exchange is free is not said here, as DEM shows.
TEST(Exchange, ShortForm)
{
    struct Row {
        const char *Code, *Day, *Text;
    };
    const Row rows[] = {
        {"DEM", "2026-12-18", "Umtausch: unbefristet"},
        {"ESP", "2021-06-30", "Umtausch bis 30.06.2021"},
        {"ESP", "2021-07-01", "kein Umtausch mehr"},
        {"FRF", "2012-02-17", "Umtausch: Banknoten bis 17.02.2012"},
        {"FRF", "2026-12-18", "kein Umtausch mehr"},
        {"NLG", "2026-12-18", "Umtausch: Banknoten bis 01.01.2032"},
        {"NLG", "2032-01-02", "kein Umtausch mehr"},
        {"BEF", "2026-12-18", "Umtausch: Banknoten unbefristet"},
        {"HRK", "2025-12-31", "Umtausch: Banknoten unbefristet, Münzen bis 31.12.2025"},
        {"HRK", "2026-01-01", "Umtausch: Banknoten unbefristet"},
    };
    // The message needs the day as well as the code, since several codes stand in more than one
    // row.
    for (const Row &row : rows)
        EXPECT_EQ(ExchangeShort(Facts(row.Code), Day(row.Day)), row.Text)
            << row.Code << " " << row.Day;
}

// The device's day decides if it exists in the calendar and lies from the start of 2026 to the end
// of 2100, both ends included; otherwise the check day does. The lower bound is the start of the
// year and not the check day, so a device day some months before the check is still taken as it
// is.
TEST(Exchange, TheDayThatDecides)
{
    // Typed out and not taken from ExchangeChecked(): a new check day has to be entered here as
    // well as in the first test.
    const TDay checked{2026, 12, 18};
    struct Row {
        // Days as bare numbers, not through the helper Day: ParseDay refuses impossible days such
        // as 29 February 2027, and those are wanted here.
        TDay Device, Decides;
    };
    // The first four are taken: both ends of the range, a day within it and a real leap day. Of
    // the others, two miss the range by one day, 1970 by far, and the rest are no days at all: all
    // zeros, 29 February in a common year, month 13, 31 April and day 0.
    const Row rows[] = {
        {{2026, 1, 1}, {2026, 1, 1}}, {{2100, 12, 31}, {2100, 12, 31}},
        {{2032, 1, 1}, {2032, 1, 1}}, {{2028, 2, 29}, {2028, 2, 29}},
        {{2025, 12, 31}, checked},    {{2101, 1, 1}, checked},
        {{1970, 1, 1}, checked},      {{0, 0, 0}, checked},
        {{2027, 2, 29}, checked},     {{2026, 13, 1}, checked},
        {{2026, 4, 31}, checked},     {{2026, 1, 0}, checked},
    };
    for (const Row &row : rows)
        EXPECT_EQ(ExchangeDay(row.Device), row.Decides)
            << row.Device.Year << "-" << row.Device.Month << "-" << row.Device.Day;
    // A device clock at 1970 tells the Dutch notes as of the check day: still exchangeable.
    EXPECT_EQ(ExchangeShort(Facts("NLG"), ExchangeDay({1970, 1, 1})),
              "Umtausch: Banknoten bis 01.01.2032");
}

// ParseDay takes exactly one form, four, two and two digits joined by hyphens, and only days the
// calendar has; GermanDay writes the form the sentences use.
TEST(Exchange, Days)
{
    EXPECT_EQ(ParseDay("2032-01-01"), (TDay{2032, 1, 1}));
    // A leap year although it ends a century, because 400 divides it; 2100 in the list below is
    // none.
    EXPECT_EQ(ParseDay("2000-02-29"), (TDay{2000, 2, 29}));
    // In turn: nothing at all, missing zeros, a character too many, other separators, no leap
    // year, month 0, day 32, a sign in place of a digit and a letter within a field. The sign
    // keeps the length at ten characters, so a length check alone would let it through, and a
    // number reader that accepts signs would too.
    for (const char *text : {"", "2032-1-1", "2032-01-01x", "2032/01/01", "2100-02-29",
                             "2026-00-10", "2026-12-32", "+032-01-01", "2032-0a-01"})
        EXPECT_FALSE(ParseDay(text)) << text;
    // Day and month are filled up to two digits, as in "bis zum 01.01.2032".
    EXPECT_EQ(GermanDay({2032, 1, 1}), "01.01.2032");
    EXPECT_EQ(GermanDay({2025, 12, 31}), "31.12.2025");
}

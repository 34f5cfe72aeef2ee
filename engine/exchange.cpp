// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/exchange.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <initializer_list>

namespace Zelvar
{

namespace
{

// The ECB's overview "Exchanging national cash", the table of time limits per country.
constexpr std::string_view Ecb = "https://www.ecb.europa.eu/euro/exchange/html/index.en.html";

// All rows were checked on 2026-12-18. The ECB's overview comes in copies of different age: older
// ones (without Croatia) give Spain 31 December 2020 and Slovenia's coins 31 December 2016,
// newer ones (with Croatia) 30 June 2021 and 3 January 2017; the newer copy is taken where it
// agrees with the central bank's own word, noted at the row. Where a row names no other source,
// its dates are the ECB overview's (newer copy), and the institution's name and address are the
// ones the Eurosystem's lists give. "Free" only where a source says so.
constexpr std::array<TExchangeFacts, 21> Table{{
    // Bundesbank: free of charge, no time or amount limit, at every branch or by post to Mainz
    // (the Bundesbank as quoted by dpa, https://www.mz.de/panorama/bundesbank-tauscht-fast-vier-
    // millionen-d-mark-um-3976091, January 2025).
    {"DEM", "", "", true, "die", "Deutsche Bundesbank", "Deutsche Bundesbank",
     "https://www.bundesbank.de", "", Ecb, "2026-12-18"},
    // NBB FAQ: every note issued since 1944 without time limit, coins no more; coins ended on
    // 31 December 2004 (Treasury, https://news.belgium.be/nl/het-einde-van-de-omwisseling-van-
    // muntstukken-belgische-frank). The 20- and 50-franc notes are not taken (NBB as quoted by
    // VRT, https://www.vrt.be/vrtnws/nl/2023/01/24/voor-1-2-miljoen-euro-aan-biljetten-in-
    // belgische-frank-ingeruild/).
    {"BEF", "", "2004-12-31", false, "die", "Belgische Nationalbank",
     "Nationale Bank van België / Banque nationale de Belgique", "https://www.nbb.be",
     "Nicht mehr umgetauscht werden die Banknoten zu 20 und 50 Francs.",
     "https://www.nbb.be/nl/faq/ik-heb-bankbiljetten-en-munten-oude-belgische-frank-gevonden-"
     "waar-kan-ik-ze-inwisselen",
     "2026-12-18"},
    // Sources disagree: older copies of the ECB's overview say 31 December 2020, the deadline
    // before Spain's Real Decreto-ley of 17 November 2020 extended it by six months; the newer
    // copy and the Banco de España's last word (it exchanged until Wednesday 30 June 2021, e.g.
    // https://www.eleconomista.es/actualidad/noticias/11273139/06/21/) say 30 June 2021.
    {"ESP", "2021-06-30", "2021-06-30", false, "die", "Banco de España", "Banco de España",
     "https://www.bde.es", "", Ecb, "2026-12-18"},
    {"FRF", "2012-02-17", "2005-02-17", false, "die", "Banque de France", "Banque de France",
     "https://www.banque-france.fr", "", Ecb, "2026-12-18"},
    {"IEP", "", "", false, "die", "Zentralbank von Irland",
     "Central Bank of Ireland / Banc Ceannais na hÉireann", "https://www.centralbank.ie", "", Ecb,
     "2026-12-18"},
    // Banca d'Italia: the law's ten years would have run to 28 February 2012; a decree ended the
    // exchange on 6 December 2011. The constitutional court's ruling 216/2015 struck the decree
    // down; the bank has since exchanged only for those who had asked by 28 February 2012.
    {"ITL", "2011-12-06", "2011-12-06", false, "die", "Banca d'Italia", "Banca d'Italia",
     "https://www.bancaditalia.it",
     "Ausgenommen sind Lire, deren Umtausch nachweislich bis zum 28.02.2012 beantragt wurde "
     "(Urteil des italienischen Verfassungsgerichts von 2015).",
     "https://www.bancaditalia.it/media/approfondimenti/2015/info-sentenza-cc/index.html",
     "2026-12-18"},
    {"LUF", "", "2004-12-31", false, "die", "Zentralbank von Luxemburg",
     "Banque centrale du Luxembourg", "https://www.bcl.lu", "", Ecb, "2026-12-18"},
    // The ECB's footnote: De Nederlandsche Bank does not exchange guilders obtained from
    // commercial activities after 27 January 2002. No charge (DNB as quoted by
    // https://www.rendement.nl/financiering/nieuws/twee-dagen-extra-voor-inwisselen-100-gulden.html).
    {"NLG", "2032-01-01", "2007-01-01", true, "", "De Nederlandsche Bank", "De Nederlandsche Bank",
     "https://www.dnb.nl",
     "Nicht umgetauscht werden Gulden, die nach dem 27.01.2002 aus geschäftlicher Tätigkeit "
     "eingenommen wurden.",
     Ecb, "2026-12-18"},
    // OeNB: notes and coins of the last series without time or amount limit, free of charge;
    // earlier series had their own deadlines (https://www.ots.at/presseaussendung/
    // OTS_20020301_OTS0159/oenb-schilling-ruecktausch).
    {"ATS", "", "", true, "die", "Oesterreichische Nationalbank", "Oesterreichische Nationalbank",
     "https://www.oenb.at",
     "Das gilt für die letzte Schilling-Serie; ältere Banknoten hatten eigene Fristen.", Ecb,
     "2026-12-18"},
    {"PTE", "2022-02-28", "2002-12-31", false, "die", "Banco de Portugal", "Banco de Portugal",
     "https://www.bportugal.pt", "", Ecb, "2026-12-18"},
    // Suomen Pankki: its duty to redeem markka notes and coins ended on 29 February 2012.
    {"FIM", "2012-02-29", "2012-02-29", false, "die", "Bank von Finnland",
     "Suomen Pankki / Finlands Bank", "https://www.suomenpankki.fi", "",
     "https://www.suomenpankki.fi/en/media-and-publications/releases/2011/"
     "markka-conversion-into-euro-ends-on-29-february-2012/",
     "2026-12-18"},
    {"GRD", "2012-03-01", "2004-03-01", false, "die", "Bank von Griechenland",
     "Τράπεζα της Ελλάδος", "https://www.bankofgreece.gr", "", Ecb, "2026-12-18"},
    // Sources disagree on the coins: older ECB copies and the NBS (2007) say 31 December 2016,
    // the Banka Slovenije itself says the exchange of coins expired with 3 January 2017.
    // Notes and vouchers without time limit, free of charge (the bank as quoted by
    // https://gorenjskiglas.si/posli/je-se-mozno-zamenjati-star-denar-v-evre-209195).
    {"SIT", "", "2017-01-03", true, "die", "Banka Slovenije", "Banka Slovenije",
     "https://www.bsi.si", "", "https://www.bsi.si/sl/gotovina/zamenjava-gotovine", "2026-12-18"},
    // Central Bank of Cyprus: notes until 31 December 2017, free of charge at its counters;
    // coins by the ECB's overview.
    {"CYP", "2017-12-31", "2009-12-31", true, "die", "Zentralbank von Zypern",
     "Κεντρική Τράπεζα της Κύπρου", "https://www.centralbank.cy", "",
     "https://www.centralbank.cy/en/announcements/31052017", "2026-12-18"},
    {"MTL", "2018-01-31", "2010-02-01", false, "die", "Zentralbank von Malta",
     "Bank Ċentrali ta' Malta", "https://www.centralbankmalta.org", "", Ecb, "2026-12-18"},
    {"SKK", "", "2014-01-02", false, "die", "Slowakische Nationalbank", "Národná banka Slovenska",
     "https://nbs.sk", "", Ecb, "2026-12-18"},
    // Eesti Pank: kroons at the central rate, with no fee and in unlimited amounts, for ever.
    {"EEK", "", "", true, "die", "Eesti Pank", "Eesti Pank", "https://www.eestipank.ee", "",
     "https://www.eestipank.ee/en/press/kroons-can-be-exchanged-euros-swedbank-and-seb-outlets-"
     "until-end-year-07112013",
     "2026-12-18"},
    // Latvijas Banka: notes and coins in unlimited amounts; free of charge and without time
    // limit (announced with the changeover, as the NBS relayed it:
    // https://nbs.sk/aktuality/vstup-lotysska-do-eurozony-a-vymena-lotysskej-meny-2/).
    {"LVL", "", "", true, "die", "Latvijas Banka", "Latvijas Banka", "https://www.bank.lv", "",
     "https://bank.lv/pakalpojumi/latu-maina-pret-eiro", "2026-12-18"},
    // Lietuvos bankas: litas notes and coins free of charge without time limit (the bank as
    // quoted by https://kurierwilenski.lt/2024/04/26/mieszkancy-nadal-wymieniaja-lity-na-euro-
    // znajduja-je-nawet-w-spalonych-piecach/ and earlier reports); its address is the one the
    // Eurosystem's lists give.
    {"LTL", "", "", true, "die", "Lietuvos bankas", "Lietuvos bankas", "https://www.lb.lt", "", Ecb,
     "2026-12-18"},
    // HNB: notes without time limit, coins until 31 December 2025, free of charge (the bank as
    // quoted by https://net.hr/danas/vijesti/ogromni-redovi-od-jutros-ispred-hnb-a-za-zamjenu-
    // kuna-u-eure-c2959060-e582-11f0-9a51-9600040c8f8e, 30 December 2025).
    {"HRK", "", "2025-12-31", true, "die", "Kroatische Nationalbank", "Hrvatska narodna banka",
     "https://www.hnb.hr", "", Ecb, "2026-12-18"},
    // The BNB exchanges leva free of charge, in any amount and without time limit (the official
    // site of the changeover); the EU's overview
    // (https://european-union.europa.eu/institutions-law-budget/euro/exchanging-national-
    // currency_it) agrees: unlimited for both.
    {"BGN", "", "", true, "die", "Bulgarische Nationalbank", "Българска народна банка",
     "https://www.bnb.bg", "", "https://evroto.bg/en/euro/citizens/faq", "2026-12-18"},
}};

// Every row has a day it was checked, and only national currencies have one.
static_assert(std::all_of(Table.begin(), Table.end(), [](const TExchangeFacts &row) {
    return row.Checked.size() == 10 && row.Code != "EUR";
}));

enum class TState { Unlimited, Open, Ended };

TState State(std::string_view until, TDay day)
{
    if (until.empty())
        return TState::Unlimited;
    const std::optional<TDay> last = ParseDay(until);
    return last && day <= *last ? TState::Open : TState::Ended;
}

// Texts put together by appending: GCC 12 at -O3 on arm64 takes "…" + a temporary for an
// overlapping copy.
std::string Cat(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (const std::string_view part : parts)
        out += part;
    return out;
}

std::string Until(std::string_view iso)
{
    return Cat({"bis zum ", GermanDay(*ParseDay(iso))});
}

// A day the calendar has.
bool Possible(TDay day)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (day.Year % 4 == 0 && day.Year % 100 != 0) || day.Year % 400 == 0;
    return day.Month >= 1 && day.Month <= 12 && day.Day >= 1 &&
           day.Day <= Days[day.Month - 1] + (day.Month == 2 && leap);
}

} // namespace

std::span<const TExchangeFacts> ExchangeTable()
{
    return Table;
}

const TExchangeFacts *FindExchangeFacts(const TCurrency &currency)
{
    for (const TExchangeFacts &row : Table)
        if (row.Code == currency.Code)
            return &row;
    return nullptr;
}

std::optional<TDay> ParseDay(std::string_view iso)
{
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-')
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length, int &value) {
        const char *first = iso.data() + at, *last = first + length;
        const auto res = std::from_chars(first, last, value);
        return res.ec == std::errc() && res.ptr == last && *first != '+' && *first != '-';
    };
    TDay day;
    if (!number(0, 4, day.Year) || !number(5, 2, day.Month) || !number(8, 2, day.Day))
        return std::nullopt;
    if (!Possible(day))
        return std::nullopt;
    return day;
}

std::string GermanDay(TDay day)
{
    const auto two = [](int n) { return std::string{char('0' + n / 10 % 10), char('0' + n % 10)}; };
    return Cat({two(day.Day), ".", two(day.Month), ".", std::to_string(day.Year)});
}

TDay ExchangeChecked()
{
    TDay latest;
    for (const TExchangeFacts &row : Table)
        latest = std::max(latest, *ParseDay(row.Checked));
    return latest;
}

TDay ExchangeDay(TDay device)
{
    return device.Year >= 2026 && device.Year <= 2100 && Possible(device) ? device
                                                                          : ExchangeChecked();
}

TDay LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == std::time_t(-1) || !localtime_r(&now, &local))
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TExchangeSentence ExchangeSentence(const TExchangeFacts &facts, TDay day)
{
    const TState notes = State(facts.NotesUntil, day), coins = State(facts.CoinsUntil, day);
    // Still exchanged: without a limit or until a day, free of charge where a source says so.
    const auto term = [&](TState state, std::string_view until) {
        if (state == TState::Unlimited)
            return std::string(facts.Free ? "unbefristet und kostenlos" : "unbefristet");
        return Cat({"noch ", Until(until), facts.Free ? " kostenlos" : ""});
    };
    TExchangeSentence sentence;
    sentence.Institution = facts.Institution;
    sentence.Url = facts.Url;
    const std::string article = facts.Article.empty() ? "" : Cat({facts.Article, " "});
    if (facts.NotesUntil == facts.CoinsUntil) {
        if (notes == TState::Ended) {
            sentence.Before = Cat({"Banknoten und Münzen tauschte ", article});
            sentence.After = Cat({" ", Until(facts.NotesUntil), " um; heute nicht mehr."});
        } else {
            sentence.Before = Cat({"Banknoten und Münzen tauscht ", article});
            sentence.After = Cat({" ", term(notes, facts.NotesUntil), " um."});
        }
    } else {
        if (notes == TState::Ended) {
            sentence.Before = Cat({"Banknoten tauschte ", article});
            sentence.After = Cat({" ", Until(facts.NotesUntil), " um"});
        } else {
            sentence.Before = Cat({"Banknoten tauscht ", article});
            sentence.After = Cat({" ", term(notes, facts.NotesUntil), " um"});
        }
        // The notes have a deadline here: the coins' term is told apart.
        switch (coins) {
        case TState::Unlimited:
            sentence.After += notes == TState::Ended ? "; Münzen weiterhin unbefristet."
                                                     : ", Münzen unbefristet.";
            break;
        case TState::Open:
            sentence.After += Cat({notes == TState::Ended ? "; Münzen noch " : ", Münzen noch ",
                                   Until(facts.CoinsUntil), "."});
            break;
        case TState::Ended:
            sentence.After +=
                notes == TState::Ended
                    ? Cat({", Münzen ", Until(facts.CoinsUntil), "; heute nicht mehr."})
                    : Cat({"; Münzen nur ", Until(facts.CoinsUntil), "."});
            break;
        }
    }
    if (!facts.Condition.empty()) {
        sentence.After += ' ';
        sentence.After += facts.Condition;
    }
    return sentence;
}

std::string ExchangeShort(const TExchangeFacts &facts, TDay day)
{
    const TState notes = State(facts.NotesUntil, day), coins = State(facts.CoinsUntil, day);
    const auto term = [](TState state, std::string_view until) {
        switch (state) {
        case TState::Unlimited:
            return std::string("unbefristet");
        case TState::Open:
            return Cat({"bis ", GermanDay(*ParseDay(until))});
        case TState::Ended:
            break;
        }
        return std::string("nicht mehr");
    };
    if (notes == TState::Ended && coins == TState::Ended)
        return "kein Umtausch mehr";
    if (facts.NotesUntil == facts.CoinsUntil)
        return notes == TState::Unlimited ? "Umtausch: unbefristet"
                                          : Cat({"Umtausch ", term(notes, facts.NotesUntil)});
    // Coins that are no longer taken go unsaid: the line tells what can still be exchanged.
    std::string text = Cat({"Umtausch: Banknoten ", term(notes, facts.NotesUntil)});
    if (coins != TState::Ended)
        text += Cat({", Münzen ", term(coins, facts.CoinsUntil)});
    return text;
}

} // namespace Zelvar

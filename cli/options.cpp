// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/options.h"

#include "engine/currencies.h"
#include "engine/exchange.h"
#include "engine/text.h"
#include "engine/writing.h"

#include <algorithm>
#include <charconv>
#include <getopt.h>
#include <optional>
#include <string_view>

using namespace Zelvar;

namespace
{

// Long-only options get values above the byte range, so that they never meet a short one.
enum TOptionId : int {
    // The value is the short letter itself, so -h and --help arrive at the same case in
    // ParseOptions.
    OptHelp = 'h',
    OptVersion = 'v',
    // The names below count up from here. OptionName() and the error branch of ParseOptions also
    // use 256 as the border between long-only options and letters, so a new long-only option
    // belongs after this one.
    OptGeneral = 256,
    OptAll,
    OptCsv,
    OptHeader,
    OptInput,
    OptDelimiter,
    OptColumn,
    OptLegal,
    OptEuroDecimals,
    OptPlain,
    OptAsWindow,
    OptList,
    OptFromColumn,
    OptReplace,
    OptExchange,
};

// Every option of the program: a new option is a row here and a case in ParseOptions.
constexpr option LongOptions[] = {
    {"full", no_argument, nullptr, OptGeneral},
    {"all", no_argument, nullptr, OptAll},
    {"csv", no_argument, nullptr, OptCsv},
    {"header", no_argument, nullptr, OptHeader},
    {"input", required_argument, nullptr, OptInput},
    {"delimiter", required_argument, nullptr, OptDelimiter},
    {"column", required_argument, nullptr, OptColumn},
    {"from-column", required_argument, nullptr, OptFromColumn},
    {"replace", no_argument, nullptr, OptReplace},
    {"legal", no_argument, nullptr, OptLegal},
    {"euro-decimals", required_argument, nullptr, OptEuroDecimals},
    {"plain", no_argument, nullptr, OptPlain},
    {"as-window", no_argument, nullptr, OptAsWindow},
    {"list", no_argument, nullptr, OptList},
    {"exchange", no_argument, nullptr, OptExchange},
    {"umtausch", no_argument, nullptr, OptExchange},
    {"help", no_argument, nullptr, OptHelp},
    {"version", no_argument, nullptr, OptVersion},
    {nullptr, 0, nullptr, 0},
};
// ':' first: a missing value is reported as ':', not as an unknown option.
constexpr const char ShortOptions[] = ":hv";

// Lists the codes straight from the currency table, so the message follows the table when a
// currency is added. The separator is empty only while the list is, which puts commas between
// codes and none in front.
std::string UnknownCurrency(std::string_view code)
{
    std::string known;
    for (const TCurrency &currency : Currencies())
        known += (known.empty() ? "" : ", ") + std::string(currency.Code);
    return "Unbekannte Währung: " + std::string(code) + " (bekannt: " + known + ")";
}

// FROM or TO: an ISO code, or a sign or name as people write it ("DM", "Mark", "€", "Euro").
// A sign or name that several currencies were written with ("Pfund", "F") is refused, naming
// them.
std::optional<TUsageError> NameCurrency(std::string_view text, const TCurrency *&currency)
{
    // The text may match no currency, one or several. OnlyCurrency() reduces the set to a pointer,
    // which is null unless the text settles on one currency, and that pointer is stored before the
    // outcome is tested: after an error the caller's pointer is null, not its earlier value.
    const TCurrencySet named = NamedCurrencies(text);
    currency = OnlyCurrency(named);
    if (currency)
        return std::nullopt;
    // A set that is not empty but gave no single currency means the text is ambiguous, and the
    // message lists the candidates. An empty set falls through to the unknown-currency message.
    if (named)
        return TUsageError{"Mehrdeutige Währung: „" + std::string(text) + "“ war " +
                           ToUtf8(CurrencyList(named)) + "; bitte den Code angeben."};
    return TUsageError{UnknownCurrency(text)};
}

// Finds the first row with this id. The name test skips the closing row of nulls. --exchange and
// --umtausch share an id, so a message about either one says --exchange, the row that comes first.
const option *OptionWithId(int id)
{
    for (const option &o : LongOptions)
        if (o.name && o.val == id)
            return &o;
    return nullptr;
}

// The option as written on the command line, for a message: "--input" or "-h".
std::string OptionName(int id)
{
    // The id test matters for options with both forms: 'h' does find the row "help", but its value
    // is below 256, so the name becomes "-h".
    if (const option *o = OptionWithId(id); o && id >= 256)
        return std::string("--") + o->name;
    if (id > 0 && id < 256)
        return std::string("-") + char(id);
    return {};
}

// A column value made of a sign and digits is a number, whatever it holds; anything else names
// a header field.
std::optional<std::variant<int, std::string>> Column(std::string_view text)
{
    // Looks past one leading sign to decide whether the value is a number. "+3" and "-3" are
    // numbers, while "3a" and a lone "-" are names of header fields. An empty value is neither and
    // gives nullopt.
    std::string_view digits = text;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-'))
        digits.remove_prefix(1);
    const bool number =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!number)
        return text.empty() ? std::nullopt
                            : std::optional<std::variant<int, std::string>>(std::string(text));
    // "-3" has already been recognised as a number, so it is refused here and not looked up as a
    // header name.
    if (text[0] == '-')
        return std::nullopt;
    int value = 0;
    // Parses the digits without their sign, because from_chars does not accept a leading plus. It
    // also reports overflow, so "99999999999" is refused instead of wrapping, and the lower bound
    // refuses "0".
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size() || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

// Works in three stages: the loop reads the options, then contradictions between them are refused,
// then the operands decide the mode. Most switches are first kept in local flags, because their
// combinations can be judged only when the loop has seen them all; this way their order on the
// command line does not matter. A faulty option returns from within the loop, even after --help.
// The first error found is the one reported.
std::variant<TOptions, TUsageError> ParseOptions(int argc, char **argv)
{
    TOptions o;
    bool help = false, version = false, all = false, csv = false;
    bool delimiterGiven = false, columnGiven = false;
    bool list = false, exchange = false, plain = false, asWindow = false, euroDecimalsGiven = false,
         legal = false;

    // Keeps getopt from printing its own English messages; failures go back to the caller as a
    // TUsageError.
    opterr = 0;
    optind = 0; // glibc: start afresh, also when called again (tests)
    for (;;) {
        int longIndex = -1;
        // By default glibc moves operands behind the options while scanning, so options may also
        // follow the amount or the files. "--" ends the options, which lets "-5" pass as an
        // amount.
        const int id = getopt_long(argc, argv, ShortOptions, LongOptions, &longIndex);
        if (id == -1)
            break;
        // optarg is null for options that take no value, and a string_view must not be built from
        // null. The view points into argv, so it stays valid without a copy.
        const std::string_view value = optarg ? optarg : "";
        switch (id) {
        case OptHelp:
            help = true;
            break;
        case OptVersion:
            version = true;
            break;
        case OptGeneral:
            o.General = true;
            break;
        case OptAll:
            all = true;
            break;
        case OptCsv:
            csv = true;
            break;
        case OptHeader:
            o.Header = true;
            break;
        case OptInput:
            // getopt accepts "--input=" as an option with a value, so the empty name has to be
            // caught here.
            if (value.empty())
                return TUsageError{"Die Option --input braucht einen Dateinamen."};
            o.Inputs.emplace_back(value);
            break;
        case OptDelimiter: {
            // One byte: a tab may be written as \t.
            const std::string_view d = value == "\\t" ? std::string_view("\t") : value;
            // The size test comes first because the others read d[0]. It also refuses "§", which
            // is two bytes in UTF-8. Quotes and line ends are excluded because they already have a
            // meaning in CSV data. The cast is needed where char is signed: a byte such as 0xA7
            // would otherwise be negative and slip past the comparison.
            if (d.size() != 1 || d[0] == '"' || d[0] == '\r' || d[0] == '\n' ||
                static_cast<unsigned char>(d[0]) >= 0x80)
                return TUsageError{"Ungültiges Trennzeichen: " + std::string(value) +
                                   " (erlaubt ist ein ASCII-Zeichen außer Anführungszeichen und "
                                   "Zeilenende)"};
            o.Delimiter = d[0];
            delimiterGiven = true;
            break;
        }
        case OptColumn: {
            const auto column = Column(value);
            if (!column)
                return TUsageError{"Ungültige Spalte: " + std::string(value) +
                                   " (eine Nummer ab 1 oder ein Name aus der Kopfzeile)"};
            // Users count columns from 1 and the field counts from 0, so "--column 3" stores 2.
            // Clearing the name lets a later number override an earlier name.
            if (const int *number = std::get_if<int>(&*column)) {
                o.Column = *number - 1;
                o.ColumnName.clear();
            } else {
                // A name can be found only in a header line, so giving one switches the header on
                // without --header.
                o.ColumnName = std::get<std::string>(*column);
                o.Header = true;
            }
            columnGiven = true;
            break;
        }
        case OptFromColumn:
            if (value.empty())
                return TUsageError{"Die Option --from-column braucht einen Spaltennamen."};
            // The currency column is always given by name, even if the name is made of digits, so
            // this option needs a header line too.
            o.FromColumn = value;
            o.Header = true;
            break;
        case OptReplace:
            o.Replace = true;
            break;
        case OptLegal:
            legal = true; // the default; kept for the command lines that name it
            break;
        case OptEuroDecimals: {
            int n = 0;
            // The end pointer must reach the end of the value; otherwise "4x" would pass as 4. An
            // empty value fails through the error code.
            const auto res = std::from_chars(value.data(), value.data() + value.size(), n);
            if (res.ec != std::errc() || res.ptr != value.data() + value.size() ||
                n < MinEuroDecimals || n > MaxEuroDecimals)
                return TUsageError{
                    "Ungültige Zahl von Euro-Nachkommastellen: " + std::string(value) +
                    " (erlaubt sind " + std::to_string(MinEuroDecimals) + " bis " +
                    std::to_string(MaxEuroDecimals) + ")"};
            o.Conversion.EuroDecimals = n;
            euroDecimalsGiven = true;
            break;
        }
        case OptPlain:
            plain = true;
            break;
        case OptAsWindow:
            asWindow = true;
            break;
        case OptList:
            list = true;
            break;
        case OptExchange:
            exchange = true;
            break;
        case ':':
            return TUsageError{"Die Option " + OptionName(optopt) + " braucht einen Wert."};
        // Tells the kinds of failure apart by optopt. For a bad letter in a group such as "-xh",
        // optind has not moved on yet, so the message takes the letter from optopt and not the
        // argument text.
        default: {
            // '?': an unknown option, or a value given to one that takes none.
            const std::string_view arg = argv[optind - 1];
            // "--full=1" ends here: optopt holds the id of the known option and the argument
            // contains "=".
            if (optopt >= 256 && OptionWithId(optopt) && arg.find('=') != std::string_view::npos)
                return TUsageError{"Die Option " + OptionName(optopt) + " nimmt keinen Wert."};
            if (optopt > 0 && optopt < 256)
                return TUsageError{"Unbekannte Option: -" + std::string(1, char(optopt))};
            // glibc leaves optopt at 0 for a long option it does not know, so the argument is
            // shown whole, as typed.
            return TUsageError{"Unbekannte Option: " + std::string(arg)};
        }
        }
    }
    // The scan has left the operands together at the end of argv, starting at optind.
    const std::vector<std::string_view> operands(argv + optind, argv + argc);

    // Help, and after it the version, return before the checks on combinations and operands, so
    // "--help --plain --as-window" still shows the help.
    if (help) {
        o.Mode = TMode::Help;
        return o;
    }
    if (version) {
        o.Mode = TMode::Version;
        return o;
    }
    if (plain && asWindow)
        return TUsageError{"--plain und --as-window schließen sich aus."};
    // The flag for --legal serves this check alone, since the option asks for what already
    // applies.
    if (asWindow && legal)
        return TUsageError{"--legal und --as-window schließen sich aus."};
    if (asWindow && euroDecimalsGiven)
        return TUsageError{"--euro-decimals gilt nicht mit --as-window: das Programm zelvar-demo "
                           "rechnet ohne Rundung des Euro-Betrags."};
    // Replaces the whole set of conversion options, so it must come before the two assignments
    // below, which would otherwise be overwritten. A value from --euro-decimals cannot be lost
    // here, because that pair was refused above.
    if (asWindow)
        o.Conversion = WindowOptions;
    // --plain and --as-window cannot both be set at this point, so the order of the two tests
    // makes no difference.
    o.Conversion.Reading = asWindow ? TReading::Window : plain ? TReading::Plain : TReading::German;
    o.Conversion.PlainOutput = plain;
    if (list && exchange)
        return TUsageError{"--list und --exchange schließen sich aus."};
    if (exchange) {
        if (operands.size() != 1)
            return TUsageError{"--exchange braucht genau eine Währung."};
        if (auto error = NameCurrency(operands[0], o.From))
            return *error;
        // The Euro has no exchange sentence, so it is refused with a reason instead of printing
        // empty output.
        if (o.From == &Euro())
            return TUsageError{
                "--exchange gilt für die alten Landeswährungen, nicht für den Euro."};
        o.Mode = TMode::Exchange;
        return o;
    }
    if (list) {
        if (!operands.empty())
            return TUsageError{"--list zeigt die Währungen und nimmt keine Argumente."};
        o.Mode = TMode::List;
        return o;
    }
    // o.Header stands for three options here: --header itself, --from-column and a --column given
    // by name all set it, so --from-column needs no flag of its own.
    if (!csv && (delimiterGiven || columnGiven || o.Header || o.Replace))
        return TUsageError{
            "--delimiter, --column, --from-column, --header und --replace gelten nur mit --csv."};
    // "--column 1" stores 0, the same column that applies without the option, so the number alone
    // could not show whether the user chose it.
    o.ColumnGiven = columnGiven;
    if (all && (csv || !o.Inputs.empty()))
        return TUsageError{"--all rechnet einen Betrag um und passt nicht zu --csv oder --input."};

    // Takes AMOUNT FROM, as in "--all 100 DEM". o.To is not set in this mode, because
    // ConvertIntoAll() goes through the target currencies itself.
    if (all) {
        if (operands.size() != 2)
            return TUsageError{operands.size() < 2 ? "--all braucht einen Betrag und eine Währung."
                                                   : "Zu viele Argumente."};
        o.Mode = TMode::All;
        o.Amount = operands[0];
        if (auto error = NameCurrency(operands[1], o.From))
            return *error;
        return o;
    }

    if (operands.empty())
        return TUsageError{"Zu wenige Argumente."};
    // A first operand that is a currency code starts a batch: FROM TO [FILE...].
    if (NamedCurrencies(operands[0])) {
        // Reached for any first operand that names at least one currency, so "DEM" alone is a
        // batch without its target and not an amount without its currencies.
        if (operands.size() < 2)
            return TUsageError{"Zu wenige Argumente."};
        // An ambiguous name such as "Pfund" also leads into this branch and is refused here with
        // its candidates, instead of being taken for an unreadable amount.
        if (auto error = NameCurrency(operands[0], o.From))
            return *error;
        if (auto error = NameCurrency(operands[1], o.To))
            return *error;
        // Files given with --input are already in the list, so they come before the operands
        // wherever they stood: "DEM EUR b.txt --input a.txt" gives a.txt, then b.txt.
        o.Inputs.insert(o.Inputs.end(), operands.begin() + 2, operands.end());
        o.Mode = csv ? TMode::Csv : TMode::Lines;
        return o;
    }
    // Otherwise AMOUNT FROM TO; the amounts of a batch come from its inputs.
    if (csv || !o.Inputs.empty())
        return TUsageError{"Zu viele Argumente: die Beträge kommen aus der Eingabe."};
    // "XEU EUR" means a batch with a wrong code rather than an amount without its currency.
    const auto looksLikeCode = [](std::string_view text) {
        // Compares with the ASCII letters directly, so the locale has no influence and bytes above
        // 0x7F do not count. "€" shows why the length is not enough: it is three bytes in UTF-8,
        // but none of them is a letter.
        return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) {
                   return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
               });
    };
    // The first operand is known not to be a currency by now. "XEU EUR" gets the message with the
    // known codes, while "100 DEM" fails the letter test and is reported below as having too few
    // arguments.
    if (operands.size() == 2 && looksLikeCode(operands[0]) && NamedCurrencies(operands[1]))
        return TUsageError{UnknownCurrency(operands[0])};
    if (operands.size() != 3)
        return TUsageError{operands.size() < 3 ? "Zu wenige Argumente." : "Zu viele Argumente."};
    // The amount is passed on as typed. Whether it can be read is found out in the conversion, so
    // a bad amount ends with status 1 and not as a usage error with status 2.
    o.Amount = operands[0];
    if (auto error = NameCurrency(operands[1], o.From))
        return *error;
    if (auto error = NameCurrency(operands[2], o.To))
        return *error;
    o.Mode = TMode::Single;
    return o;
}

// Joins fixed text with two parts taken from the engine: the currency codes and the day the
// exchange facts were checked.
std::string HelpText()
{
    // The codes from the currency table, in its order, wrapped as the rest of the text.
    std::string codes;
    // Counts the codes on the current line. At 0 a new indented line begins, and the remainder by
    // 12 brings the count back to 0 after twelve codes, so the thirteenth starts the second line.
    // The first code also begins with a line break, which ends the heading before it.
    int onLine = 0;
    for (const TCurrency &currency : Currencies()) {
        codes += onLine == 0 ? "\n  " : " ";
        codes += currency.Code;
        onLine = (onLine + 1) % 12;
    }
    // Raw strings go out exactly as they stand, line breaks included, so the "\t" in the text on
    // --delimiter appears as a backslash and a letter, the form ParseOptions accepts. The options
    // and their limits are written out by hand: a new option, or a change to MinEuroDecimals or
    // MaxEuroDecimals, needs a matching change here.
    return R"help(Aufruf:
  zelvar-convert [OPTIONEN] [--] BETRAG VON NACH
  zelvar-convert [OPTIONEN] --all BETRAG VON
  zelvar-convert [OPTIONEN] VON NACH [DATEI]...
  zelvar-convert --csv [--delimiter Z] [--column SPALTE] [--from-column SPALTE]
                 [--replace] [--header] [--full] VON NACH [DATEI]...
  zelvar-convert [--plain] --list
  zelvar-convert --exchange VON

Rechnet Beträge zu den festen amtlichen Kursen über den Euro um, genau nach der
Verordnung (EG) Nr. 1103/97: in Euro auf den Cent, in eine Landeswährung auf
ihre kleinste Einheit gerundet (ganze Einheiten bei BEF, ESP, GRD, ITL, LUF,
PTE), genau halbe vom Nullpunkt weg; zwischen zwei Landeswährungen über den
genauen Euro-Betrag. Mit --as-window rechnet es stattdessen wie das Programm
zelvar-demo und schreibt das Ergebnis so, wie dessen Ergebnisfeld es zeigt.

Ist das erste Argument ein Währungscode, liest das Programm die Beträge aus den
DATEIen, eine nach der anderen ("-" ist die Standardeingabe; ohne DATEI die
Standardeingabe). Sonst ist es der BETRAG.

Beträge werden so gelesen, wie man sie in den Euro-Ländern und in Bank- und
Buchhaltungsexporten schreibt: das Komma ist das Dezimalzeichen; Tausender
trennt ein Punkt, ein Leerzeichen (auch geschützt oder schmal) oder ein
Apostroph, eine Art je Betrag ("1.234,56", "1 234,56", "1'234,56"; "2.000" ist
zweitausend). Die erste Gruppe hat 1 bis 3 Ziffern ohne führende Null, jede
weitere genau 3; ein Trennzeichen an anderer Stelle ("2.5", "0.500", ".5")
wird mit einer Meldung abgelehnt. Davor oder dahinter darf der Code, ein
Zeichen oder der Name der Währung VON stehen ("100 DM", "€ 5", "Lit. 1.000",
"hfl. 10,50", "100 Schilling", "1.000 pesetas", "100 лева"); eine andere
Währung wird abgelehnt. Ein Zeichen mehrerer Währungen ("£", "F", "L.",
"Pfund", "Krone") gilt für VON, wenn VON eine davon ist. Mit dem Zeichen
ihres Landes wird so gelesen, wie man dort schrieb: "IR£1,000" und "Lm 1,000"
sind tausend, "Lm 12.50" zwölf fünfzig, "1.234$50" Escudos mit Centavos.
Lesen die deutsche und die Schreibweise des Landes denselben Betrag
verschieden ("1,000" aus IEP), wird er mit beiden Werten abgelehnt.
"100,-" und "100,--" sind 100,00; ein Minus dahinter ("1.234,56-",
"1.234,56 -"), ein Gedankenstrich davor ("–5") oder Klammern ("(1.234,56)")
machen den Betrag negativ. Ein Exponent ("1E6") ist erlaubt, nicht zusammen
mit Tausendertrennzeichen. Ein negativer Betrag mit Minus davor steht nach
"--":
  zelvar-convert -- -5 DEM EUR
VON und NACH sind Codes; ein Zeichen oder Name geht auch ("DM", "€", "Mark",
"Euro", "Schilling"):
  zelvar-convert "100 Mark" Mark Euro

Währungen (Groß- und Kleinschreibung gleich; LXG gilt als LUF):)help" +
           codes + R"help(

Optionen:
  --full             den genauen Wert vor der letzten Rundung auf 15
                     Stellen ausgeben (genau halbe vom Nullpunkt weg), mit
                     --as-window den Hinweis des Ergebnisfelds
  --all              BETRAG in alle Währungen umrechnen, eine Zeile je
                     Währung: CODE, Tabulator, Ergebnis
  --input DATEI      wie DATEI nach VON NACH; mehrfach möglich
  --csv              getrennte Werte lesen (Anführungszeichen nach RFC 4180),
                     jede Zeile unverändert ausgeben und das Ergebnis als
                     neue letzte Spalte anhängen, mit --full zusätzlich den
                     genauen Wert
  --delimiter Z      Trennzeichen der CSV-Daten, ein Zeichen (Vorgabe ";",
                     "\t" für den Tabulator)
  --column SPALTE    die Spalte mit den Beträgen: Nummer ab 1 oder ihr Name
                     in der Kopfzeile (Groß- und Kleinschreibung gleich);
                     ohne --column müssen alle Felder der ersten Zeile
                     Beträge sein, es gilt dann die Spalte 1
  --from-column SPALTE
                     die Währung jeder Zeile steht in dieser Spalte der
                     Kopfzeile (Code oder Zeichen); Zeilen schon in NACH
                     behalten ihren Wert, VON gilt nur für die Kopfzeile
  --replace          das Ergebnis ersetzt den Betrag in seiner Spalte, mit
                     --from-column wird die Währungsspalte zu NACH; sonst
                     bleibt jede Zeile, wie sie war
  --header           die erste Zeile ist eine Kopfzeile (bei einem
                     Spaltennamen immer); sie bekommt die Spaltennamen NACH
                     und "NACH genau" angehängt
  --legal            nach der Verordnung rechnen (die Vorgabe)
  --euro-decimals N  den Euro-Betrag zwischen zwei Landeswährungen zuerst
                     auf N Stellen runden (3 bis 10)
  --plain            Punkt als Dezimalzeichen und keine Tausendertrennung,
                     beim Lesen (ein Komma wird abgelehnt) und Schreiben
                     ("631.23"), etwa für Skripte und englische Tabellen
  --as-window        wie zelvar-demo lesen und rechnen: jeder Punkt gilt als
                     Dezimalkomma ("1.5" ist 1,5), dessen Arithmetik und
                     Meldungen, das Ergebnis wie sein Ergebnisfeld; nicht
                     zusammen mit --plain, --legal oder --euro-decimals
  --list             die Währungen zeigen, eine Zeile je Währung: Code, Name,
                     Kurs für 1 Euro, gültig seit und bis wann die Zentralbank
                     Banknoten und Münzen umtauscht (Datum oder "unbefristet";
                     beim Euro leer), durch Tabulatoren getrennt, der Euro
                     zuerst
  --exchange, --umtausch
                     in einem Satz zeigen, ob, wo und bis wann Banknoten und
                     Münzen der Landeswährung VON noch in Euro umgetauscht
                     werden, nach dem heutigen Datum
  -h, --help         diese Hilfe zeigen
  -v, --version      die Version zeigen

Ohne BETRAG wird jede Zeile der Eingabe umgerechnet und eine Zeile je
Eingabezeile ausgegeben; eine leere Zeile bleibt leer. Eine Zeile, die sich
nicht umrechnen lässt, ergibt eine leere Zeile (bei --csv ein leeres Feld) und
die Meldung "zelvar-convert: DATEI:ZEILE: ..." auf der Standardfehlerausgabe
(die Standardeingabe heißt "-"); die übrigen Zeilen werden weiter umgerechnet.
Eine Zeile (bei --csv ein Datensatz) darf höchstens 1 MiB lang sein; eine
längere wird gemeldet und ergibt eine leere Zeile.

Die Angaben zum Umtausch stammen von den Seiten der EZB und der nationalen
Zentralbanken, Stand )help" +
           GermanDay(ExchangeChecked()) + R"help(; sie sind eine Information, keine
Rechtsberatung. Vor dem Weg zur Bank lohnt ein Blick auf deren Seite.

Rückgabewert: 0 alles umgerechnet, 1 mindestens ein Betrag ließ sich nicht
umrechnen, eine Eingabedatei ließ sich nicht öffnen, eine genannte Spalte
fehlte oder ein Lese- oder Schreibfehler, 2 Aufruffehler (auch eine CSV-Datei
ohne --column, deren erste Zeile nicht nur Beträge enthält).
)help";
}

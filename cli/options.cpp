// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/options.h"

#include "engine/currencies.h"

#include <charconv>
#include <optional>
#include <string_view>

using namespace Zelvar;

namespace
{

std::string UnknownCurrency(std::string_view code)
{
    std::string known;
    for (const TCurrency &currency : Currencies())
        known += (known.empty() ? "" : ", ") + std::string(currency.Code);
    return "Unbekannte Währung: " + std::string(code) + " (bekannt: " + known + ")";
}

// A positive decimal column number, or nothing.
std::optional<int> ColumnNumber(std::string_view text)
{
    int value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

std::variant<TOptions, TUsageError> ParseOptions(int argc, const char *const *argv)
{
    TOptions o;
    bool help = false, version = false, all = false, csv = false;
    bool delimiterGiven = false, columnGiven = false;
    std::vector<std::string_view> positional;

    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--") {
            for (++k; k < argc; ++k)
                positional.emplace_back(argv[k]);
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        // "--name=value" or "--name value" for the options that take a value.
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const bool takesValue = name == "--input" || name == "--delimiter" || name == "--column";
        if (inlineValue && !takesValue)
            return TUsageError{"Die Option " + std::string(name) + " nimmt keinen Wert."};
        std::string_view value;
        if (takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (k + 1 < argc) {
                value = argv[++k];
            } else {
                return TUsageError{"Die Option " + std::string(name) + " braucht einen Wert."};
            }
        }

        if (name == "--help" || name == "-h") {
            help = true;
        } else if (name == "--version" || name == "-v") {
            version = true;
        } else if (name == "--full") {
            o.Full = true;
        } else if (name == "--all") {
            all = true;
        } else if (name == "--csv") {
            csv = true;
        } else if (name == "--header") {
            o.Header = true;
        } else if (name == "--input") {
            if (value.empty())
                return TUsageError{"Die Option --input braucht einen Dateinamen."};
            o.Inputs.emplace_back(value);
        } else if (name == "--delimiter") {
            // One byte: a tab may be written as \t.
            if (value == "\\t")
                value = "\t";
            if (value.size() != 1 || value[0] == '"' || value[0] == '\r' || value[0] == '\n' ||
                static_cast<unsigned char>(value[0]) >= 0x80)
                return TUsageError{"Ungültiges Trennzeichen: " + std::string(value) +
                                   " (erlaubt ist ein ASCII-Zeichen außer Anführungszeichen und "
                                   "Zeilenende)"};
            o.Delimiter = value[0];
            delimiterGiven = true;
        } else if (name == "--column") {
            if (const auto number = ColumnNumber(value)) {
                o.Column = *number - 1;
            } else if (!value.empty() && !(value[0] >= '0' && value[0] <= '9')) {
                o.ColumnName = value;
                o.Header = true;
            } else {
                return TUsageError{"Ungültige Spalte: " + std::string(value) +
                                   " (eine Nummer ab 1 oder ein Name aus der Kopfzeile)"};
            }
            columnGiven = true;
        } else {
            return TUsageError{"Unbekannte Option: " + std::string(arg)};
        }
    }

    if (help) {
        o.Mode = TMode::Help;
        return o;
    }
    if (version) {
        o.Mode = TMode::Version;
        return o;
    }
    if (!csv && (delimiterGiven || columnGiven || o.Header))
        return TUsageError{"--delimiter, --column und --header gelten nur mit --csv."};
    if (all && (csv || !o.Inputs.empty()))
        return TUsageError{"--all rechnet einen Betrag um und passt nicht zu --csv oder --input."};

    // First the input, then the output currency.
    const auto from = [&](std::string_view code) { return FindCurrency(code); };
    const auto to = from;

    std::size_t wanted = all ? 2 : (csv || !o.Inputs.empty()) ? 2 : 0;
    if (wanted == 0)
        wanted = positional.size() == 2 ? 2 : 3; // FROM TO reads lines, AMOUNT FROM TO converts
    if (positional.size() != wanted) {
        if (positional.size() < wanted)
            return TUsageError{all ? "--all braucht einen Betrag und eine Währung."
                                   : "Zu wenige Argumente."};
        return TUsageError{!o.Inputs.empty() || csv
                               ? "Zu viele Argumente: die Beträge kommen aus der Eingabe."
                               : "Zu viele Argumente."};
    }

    if (all) {
        o.Mode = TMode::All;
        o.Amount = positional[0];
        const auto code = from(positional[1]);
        if (!code)
            return TUsageError{UnknownCurrency(positional[1])};
        o.From = code;
        return o;
    }
    const std::size_t first = wanted == 3 ? 1 : 0;
    const auto input = from(positional[first]);
    if (!input)
        return TUsageError{UnknownCurrency(positional[first])};
    const auto output = to(positional[first + 1]);
    if (!output)
        return TUsageError{UnknownCurrency(positional[first + 1])};
    o.From = input;
    o.To = output;
    if (wanted == 3) {
        o.Mode = TMode::Single;
        o.Amount = positional[0];
    } else {
        o.Mode = csv ? TMode::Csv : TMode::Lines;
    }
    return o;
}

const char *HelpText()
{
    return R"(Aufruf:
  zelvar-convert [--full] BETRAG VON NACH
  zelvar-convert [--full] --all BETRAG VON
  zelvar-convert [--full] [--input DATEI]... VON NACH
  zelvar-convert --csv [--delimiter Z] [--column SPALTE] [--header] [--full]
                 [--input DATEI]... VON NACH

Rechnet Beträge zu den festen amtlichen Kursen über den Euro um und schreibt sie
genau so, wie das Ergebnisfeld des Programms zelvar-demo sie zeigt.

Der Betrag wird wie im Eingabefeld gelesen: jeder Punkt gilt als Dezimalkomma
("1.5" ist 1,5), Tausenderpunkte gibt es nicht, Leerzeichen davor und danach
sind erlaubt, ebenso ein Exponent ("1E6"). Ein negativer Betrag steht nach "--":
  zelvar-convert -- -5 DEM EUR

Währungen (Groß- und Kleinschreibung gleich):
  DEM BEF ESP FRF IEP ITL LXG NLG ATS PTE FIM EUR

Optionen:
  --full             den Wert in voller Genauigkeit (15 Stellen) statt
                     auf zwei Nachkommastellen gerundet ausgeben
  --all              BETRAG in alle Währungen umrechnen, eine Zeile je
                     Währung: CODE, Tabulator, Ergebnis
  --input DATEI      Beträge aus DATEI lesen statt von der Standardeingabe
                     ("-" ist die Standardeingabe); mehrfach möglich
  --csv              getrennte Werte lesen (Anführungszeichen nach RFC 4180),
                     jede Zeile unverändert ausgeben und das Ergebnis als
                     neue letzte Spalte anhängen, mit --full zusätzlich den
                     genauen Wert
  --delimiter Z      Trennzeichen der CSV-Daten, ein Zeichen (Vorgabe ";",
                     "\t" für den Tabulator)
  --column SPALTE    die Spalte mit den Beträgen: Nummer ab 1 (Vorgabe 1)
                     oder ihr Name in der Kopfzeile
  --header           die erste Zeile ist eine Kopfzeile (bei einem
                     Spaltennamen immer); sie bekommt die Spaltennamen NACH
                     und "NACH genau" angehängt
  -h, --help         diese Hilfe zeigen
  -v, --version      die Version zeigen

Ohne BETRAG wird jede Zeile der Eingabe umgerechnet und eine Zeile je
Eingabezeile ausgegeben; eine leere Zeile bleibt leer. Eine Zeile, die sich
nicht umrechnen lässt, ergibt eine leere Zeile (bei --csv ein leeres Feld) und
die Meldung "Zeile N: ..." auf der Standardfehlerausgabe; die übrigen Zeilen
werden weiter umgerechnet.

Rückgabewert: 0 alles umgerechnet, 1 mindestens ein Betrag ließ sich nicht
umrechnen oder ein Lese- oder Schreibfehler, 2 Aufruffehler (auch eine
Eingabedatei, die sich nicht öffnen lässt).
)";
}

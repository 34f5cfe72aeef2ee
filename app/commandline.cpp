// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "app/commandline.h"

#include "core/exceptions.h"
#include "core/floattext.h"
#include "core/ratetable.h"
#include "engine/version.h"

#include <QCommandLineParser>
#include <QLocale>

using namespace Zelvar;

namespace
{

// Turns the argument list into one decision for the caller and supplies the German texts the
// program prints. ParseCommandLine lets Qt's parser read the line, then checks in a fixed order:
// help, version, a parse error, a refused Qt option, a stray argument, and otherwise a normal run.
// Messages for a wrong call pass through WrongCall; a failed parse goes to ParseError first, which
// finds the argument to name. Apart from that, ReadsBuiltInRates tries the separators on the
// rates, and UseGermanSeparatorsIfNeeded swaps the default locale when they fail.
const QString Program = QStringLiteral("zelvar-demo");

// The generic options QApplication takes itself; they must not count as unknown here.
const QStringList QtValueOptions{
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),       QStringLiteral("display"),
    QStringLiteral("geometry"),      QStringLiteral("style"),
    QStringLiteral("stylesheet"),
};
const QStringList QtFlagOptions{QStringLiteral("reverse"), QStringLiteral("widgetcount")};
// Of those, the ones that make Qt read a file or load code from a path the caller names: a
// style sheet, an icon, plugins, the QML debugger's connection. The program needs none of them.
const QStringList QtRefusedOptions{
    QStringLiteral("stylesheet"),  QStringLiteral("platformpluginpath"), QStringLiteral("plugin"),
    QStringLiteral("qwindowicon"), QStringLiteral("qmljsdebugger"),
};

// Expects a whole sentence with its full stop, as the hint at --help follows directly. Both texts
// go in with one arg() call, so a "%1" typed by the user stays as it is.
QString WrongCall(const QString &what)
{
    return QStringLiteral("%1: %2 „%1 --help“ zeigt die Aufrufmöglichkeiten.").arg(Program, what);
}

// QCommandLineParser's own messages are English; this names the faulty argument in German.
QString ParseError(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString name = unknown.front();
        // The parser hands back the name without its dashes, so they are put back by length: "x"
        // becomes "-x", while "foo" becomes "--foo" even if "-foo" was typed.
        return WrongCall(
            QStringLiteral("Unbekannte Option „%1%2“.")
                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Whatever follows a bare "--" is positional and cannot be the faulty option.
        if (argument == QStringLiteral("--"))
            break;
        if (!argument.startsWith(u'-'))
            continue;
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        // "--reverse=1" gives the name "reverse", which takes no value, so the message names
        // "--reverse". "--style=fusion" is in order and the search goes on.
        if (equals >= 0) {
            name.truncate(equals);
            if (!QtValueOptions.contains(name))
                return WrongCall(QStringLiteral("Die Option „%1“ nimmt keinen Wert.")
                                     .arg(argument.left(argument.indexOf(u'='))));
        } else if (QtValueOptions.contains(name) && i + 1 == arguments.size()) {
            // Only the last argument can lack its value, because the parser takes whatever follows
            // such an option as the value.
            return WrongCall(QStringLiteral("Der Option „%1“ fehlt ihr Wert.").arg(argument));
        }
    }
    // Reached when the parser failed but the search above found no argument to blame.
    return WrongCall(QStringLiteral("Falscher Aufruf."));
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-platform xcb" as Qt spells its own options; "-h" and "-v" are names of their own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption fallback(QStringLiteral("locale-fallback"));
    parser.addOptions({help, version, fallback});
    // The value name marks these as options with a value. Without it the "xcb" of "-platform xcb"
    // would count as a positional argument and be turned down below.
    for (const QString &name : QtValueOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("wert")));
    for (const QString &name : QtFlagOptions)
        parser.addOption(QCommandLineOption(name));

    TCommandLine result;
    // parse() only reports failure, where process() would print its own message and end the
    // program. It reads on after a faulty option, so the isSet() calls below work even when it
    // returns false. In "-style --help" the second word is the value of -style and does not ask
    // for help.
    const bool parsed = parser.parse(arguments);
    // Asked for help or the version, it answers, whatever else the line holds.
    if (parser.isSet(help)) {
        result.Action = TCommandLine::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.Action = TCommandLine::Version;
        return result;
    }
    if (!parsed) {
        result.Action = TCommandLine::WrongCall;
        result.Error = ParseError(parser, arguments);
        return result;
    }
    // With several refused options on the line, the message names the one that comes first in this
    // list, not the first one typed.
    for (const QString &name : QtRefusedOptions) {
        if (parser.isSet(name)) {
            result.Action = TCommandLine::WrongCall;
            result.Error = WrongCall(
                QStringLiteral("Die Option „-%1“ nimmt das Programm nicht an.").arg(name));
            return result;
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.Action = TCommandLine::WrongCall;
        result.Error =
            WrongCall(QStringLiteral("Das Programm nimmt keine Argumente, nur Optionen: „%1“.")
                          .arg(parser.positionalArguments().front()));
        return result;
    }
    // Action keeps its default, Run. The Qt options let through are not recorded here;
    // QApplication reads them from argv itself.
    result.LocaleFallback = parser.isSet(fallback);
    return result;
}

QString ProgramTitle()
{
    return QStringLiteral("TZelvar Demo ") + QLatin1StringView(Version);
}

QString ProgramName()
{
    return Program;
}

QString AppId()
{
    return QStringLiteral("example.zelvar.demo");
}

QIcon ProgramIcon()
{
    // The window's own icon is decoded at start in every size it carries, about 400 KiB for the
    // large ones; the sizes of title bars and task lists suffice, as docks and switchers take
    // the large ones from the installed icon theme through the desktop entry.
    QIcon icon;
    // The number gives both the resource name and the size: 16 loads icon-16.png as 16 x 16. A new
    // size needs a picture named to match.
    for (const int size : {16, 22, 24, 32, 48})
        icon.addFile(QStringLiteral(":/zelvar/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString HelpText()
{
    // The exit codes listed here must stay in step with ExitWrongCall and the return values of
    // RunZelvarDemo.
    return QStringLiteral(
               "Aufruf: %1 [Optionen]\n"
               "Rechnet Beträge zwischen dem Euro und den elf alten Landeswährungen um.\n"
               "\n"
               "Optionen:\n"
               "  -h, --help         diese Hilfe zeigen\n"
               "  -v, --version      die Version zeigen\n"
               "  --locale-fallback  mit dem deutschen Zahlenformat (Komma und Punkt) starten,\n"
               "                     wenn das Gebietsschema kein Dezimalkomma schreibt und die\n"
               "                     eingebauten Kurse daher nicht liest; so startet das\n"
               "                     Anwendungsmenü das Programm\n"
               "Dazu die allgemeinen Qt-Optionen wie -platform oder -style.\n"
               "\n"
               "Ohne --locale-fallback braucht das Programm ein Gebietsschema mit Dezimalkomma.\n"
               "\n"
               "Exit-Status: 0 nach dem Schließen des Hauptfensters, 1 nach einem Fehler beim\n"
               "Start, 2 bei einem falschen Aufruf.\n")
        .arg(Program);
}

QString VersionText()
{
    return QStringLiteral("%1 (TZelvar Demo) %2\n"
                          "Copyright © 2026 Zelvar-Team. Lizenz: MIT.\n")
        .arg(Program, QLatin1StringView(Version));
}

bool ReadsBuiltInRates(const TFormatSettings &fs)
{
    // The numbers are thrown away; only whether StrToFloat throws matters. The first rate it
    // refuses ends the loop with false, and an error not derived from Exception passes on to the
    // caller.
    try {
        for (const QString &rate : BuiltInRates())
            StrToFloat(rate, fs);
        return true;
    } catch (const Exception &) {
        return false;
    }
}

bool UseGermanSeparatorsIfNeeded()
{
    if (ReadsBuiltInRates(FormatSettingsFromLocale(QLocale())))
        return false;
    // This replaces the whole default locale, not just the separators, and reaches QLocale objects
    // constructed without arguments from now on. It must therefore run before the number format is
    // taken from the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return true;
}

QString StartupErrorLine(const QString &boxText)
{
    // The box text may span lines, so its line breaks become spaces in a copy: "a\nb" turns into
    // "a b".
    return QStringLiteral("%1: %2 Hinweis: Das Programm braucht ein Gebietsschema mit "
                          "Dezimalkomma; „%1 --locale-fallback“ startet es sonst mit dem "
                          "deutschen Zahlenformat, wie das Anwendungsmenü.")
        .arg(Program, QString(boxText).replace(u'\n', u' '));
}

QString NoDisplayLine(const QString &display, const QString &waylandDisplay)
{
    // Null and empty differ here: an unset variable reads "nicht gesetzt", one set to nothing
    // shows as empty quotes, and ":0" appears in quotes.
    const auto shown = [](const QString &value) {
        return value.isNull() ? QStringLiteral("nicht gesetzt") : QStringLiteral("„%1“").arg(value);
    };
    return QStringLiteral("%1: Keine grafische Anzeige erreichbar (DISPLAY: %2, WAYLAND_DISPLAY: "
                          "%3). Das Programm braucht ein Fenstersystem, X11 oder Wayland.")
        .arg(Program, shown(display), shown(waylandDisplay));
}

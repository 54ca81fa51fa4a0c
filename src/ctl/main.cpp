// sorvexctl: the Sorvex pump from the command line, for fleets, production lines and scripts.
//
//   sorvexctl [--port PORT|auto] [--demo[=SCENARIO]] [--json] [--quiet] [--lang de|en] [--service]
//             COMMAND …
//
// The tool drives the same core classes as the program's windows (device monitor, record and log
// read-outs, exports, firmware upgrade, preset files); it adds nothing of its own on the wire.
#include "ctlcommands.h"
#include "ctlsession.h"

#include "shell/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <memory>

namespace {
// Parses the command line in fixed stages and hands the chosen command to a session. It first
// settles the output language from --lang or the system locale, then reads global options up to
// the first word without a leading dash, then matches the longest multi-word command name in the
// table filled by the Add…Commands functions. It then sorts the remaining words into switches,
// valued options and positional words and checks them against that command's limits. Only after
// every usage check passes does it build the output and session, run the command's own check,
// connect when needed and return the command's exit code.
class TMainText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};

// Command descriptions are stored untranslated through QT_TRANSLATE_NOOP, so they are looked up
// here at print time under the same "sorvexctl" context that TMainText uses.
QString Tr(const char *text)
{
    return QCoreApplication::translate("sorvexctl", text);
}

void Print(FILE *f, const QString &text)
{
    // Writes the text as UTF-8 bytes whatever the console encoding is, and adds no newline of its
    // own.
    std::fputs(text.toUtf8().constData(), f);
}

QString CommandLine(const TCtlCommand &c)
{
    // An empty synopsis drops its separating space too, so "programs import" with synopsis "FILE"
    // gives "sorvexctl programs import FILE".
    return QStringLiteral("sorvexctl ") + c.name + (c.synopsis.isEmpty() ? QString() : QLatin1Char(' ') + c.synopsis);
}

QString ToolHelp(const QList<TCtlCommand> &table)
{
    QString text = TMainText::tr("Aufruf: sorvexctl [OPTIONEN] BEFEHL …") + QStringLiteral("\n\n");
    text += TMainText::tr("Optionen:") + QLatin1Char('\n');
    const QList<QPair<QString, QString>> options = {
        {QStringLiteral("--port PORT|auto"),
         TMainText::tr("serieller Anschluss der Pumpe; auto sucht ihn (Voreinstellung, auch SORVEX_PORT)")},
        {QStringLiteral("--demo[=SCENARIO]"), TMainText::tr("mit der eingebauten simulierten Pumpe arbeiten")},
        {QStringLiteral("--json"), TMainText::tr("das Ergebnis als ein JSON-Dokument ausgeben")},
        {QStringLiteral("--quiet"), TMainText::tr("keine Fortschrittsanzeige und keine Hinweise")},
        {QStringLiteral("--lang de|en"), TMainText::tr("Sprache der Ausgabe")},
        {QStringLiteral("--service"), TMainText::tr("Servicebefehle zulassen")},
        {QStringLiteral("--settings FILE"), TMainText::tr("Einstellungsdatei des Programms (nur gelesen)")},
        {QStringLiteral("--help, --version"), TMainText::tr("Hilfe, Versionsnummer")}};
    for (const auto &o : options)
        text += QStringLiteral("  %1%2\n").arg(o.first.leftJustified(22), o.second);
    text += QLatin1Char('\n') + TMainText::tr("Befehle:") + QLatin1Char('\n');
    for (const TCtlCommand &c : table) {
        // the description beside a short command line, below a long one
        const QString line = c.name + QLatin1Char(' ') + c.synopsis;
        const QString description =
            Tr(c.description.toUtf8()) + (c.service ? QStringLiteral(" (--service)") : QString());
        // For example, "programs export -o FILE" has 23 characters, so it is padded to 40 and its
        // description sits beside it. A line of 40 or more characters stands alone, and its
        // description goes on the next line, indented by 42 spaces to the same column.
        if (line.size() < 40)
            text += QStringLiteral("  %1%2\n").arg(line.leftJustified(40), description);
        else
            text += QStringLiteral("  %1\n  %2%3\n").arg(line, QString(40, QLatin1Char(' ')), description);
    }
    text += QLatin1Char('\n')
            + TMainText::tr("Rückgabewerte: 0 erledigt, 1 von der Pumpe abgelehnt oder fehlgeschlagen, "
                            "2 Aufruf falsch, 3 keine Pumpe gefunden oder Verbindung verloren, "
                            "4 Datei nicht lesbar oder schreibbar")
            + QLatin1Char('\n');
    text += TMainText::tr("Hilfe zu einem Befehl: sorvexctl BEFEHL --help") + QLatin1Char('\n');
    return text;
}

int UsageError(const QString &text, const QString &helpLine)
{
    Print(stderr, QStringLiteral("sorvexctl: ") + text + QLatin1Char('\n') + helpLine + QLatin1Char('\n'));
    return CtlExit::Usage;
}

QString ToolHelpLine()
{
    return TMainText::tr("Hilfe: sorvexctl --help");
}

QString CommandHelpLine(const TCtlCommand &c)
{
    return TMainText::tr("Hilfe: sorvexctl %1 --help").arg(c.name);
}
} // namespace

// The report paints its pages (fonts, the flow chart): for it a Gui application without a screen.
// Every other command does without, and starts faster.
std::unique_ptr<QCoreApplication> MakeApplication(int &argc, char **argv)
{
    bool paints = false;
    // Any argument counts, including an option value or a positional word, as long as it equals
    // "report" exactly.
    for (int i = 1; i < argc; ++i)
        paints = paints || qstrcmp(argv[i], "report") == 0;
    if (!paints)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Offscreen is only a default: a platform the caller has already set in QT_QPA_PLATFORM is
    // kept. The variable must be set before the QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int main(int argc, char *argv[])
{
    // The application object must exist before arguments() and any translation are used below.
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sorvexctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SORVEX_VERSION));
    QStringList args = app->arguments().mid(1);

    // The order of these calls is the order in which the help lists the commands. If two commands
    // share a name, the one added first wins the match below.
    QList<TCtlCommand> table;
    AddDeviceCommands(table);
    AddRecordCommands(table);
    AddProgramCommands(table);
    AddServiceCommands(table);

    // The language first, so that every text that follows is in it: --lang, else the locale's.
    int lang = QLocale::system().language() == QLocale::German ? 0 : 1;
    // Every argument is scanned, including those after the command name, so the last valid --lang
    // wins. An unknown value stops at once with a usage error.
    for (int i = 0; i < args.size(); ++i) {
        QString value;
        if (args.at(i) == QLatin1String("--lang") && i + 1 < args.size())
            value = args.at(i + 1);
        else if (args.at(i).startsWith(QLatin1String("--lang=")))
            value = args.at(i).mid(7);
        else
            continue;
        if (value == QLatin1String("de"))
            lang = 0;
        else if (value == QLatin1String("en"))
            lang = 1;
        else
            return UsageError(TMainText::tr("unbekannte Sprache \"%1\" (de oder en)").arg(value), ToolHelpLine());
    }
    // 0 stands for German and 1 for English, as mapped above.
    SwitchProgramLanguage(lang);

    TCtlOptions options;
    // SORVEX_PORT only supplies the default: a --port option parsed below is assigned later and
    // replaces it. A blank value in the variable is ignored.
    if (const QString env = qEnvironmentVariable("SORVEX_PORT"); !env.trimmed().isEmpty())
        options.port = env.trimmed();
    int i = 0;
    for (; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // Global options end at the first word that does not start with "-"; that word begins the
        // command name.
        if (!a.startsWith(QLatin1String("-")))
            break;
        // Returns 0 when the word is not this option. Returns 1 with out set for "NAME VALUE",
        // where it advances i past the value, or for "NAME=VALUE". Returns -1 when NAME is the
        // last word and no value follows it.
        const auto valueOf = [&](const QString &name, QString &out) {
            if (a == name) {
                if (i + 1 >= args.size())
                    return -1;
                out = args.at(++i);
                return 1;
            }
            if (a.startsWith(name + QLatin1Char('='))) {
                out = a.mid(name.size() + 1);
                return 1;
            }
            return 0;
        };
        QString v;
        int r = 0;
        // --help and --version act at once, and the remaining arguments are not checked.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            Print(stdout, ToolHelp(table));
            return CtlExit::Done;
        } else if (a == QLatin1String("--version")) {
            Print(stdout, QStringLiteral("sorvexctl %1\n").arg(QStringLiteral(SORVEX_VERSION)));
            return CtlExit::Done;
        } else if (a == QLatin1String("--json")) {
            options.json = true;
        } else if (a == QLatin1String("--quiet") || a == QLatin1String("-q")) {
            options.quiet = true;
        } else if (a == QLatin1String("--service")) {
            options.service = true;
        } else if (a == QLatin1String("--demo")) {
            options.demo = true;
        } else if (a.startsWith(QLatin1String("--demo="))) {
            options.demo = true;
            options.demoScenario = a.mid(7);
        } else if ((r = valueOf(QStringLiteral("--port"), v)) != 0) {
            // Rejects a missing value as well as a blank one such as "--port=".
            if (r < 0 || v.trimmed().isEmpty())
                return UsageError(TMainText::tr("--port braucht einen Anschluss oder auto"), ToolHelpLine());
            options.port = v.trimmed();
        } else if ((r = valueOf(QStringLiteral("--lang"), v)) != 0) {
            // taken above
        } else if ((r = valueOf(QStringLiteral("--settings"), v)) != 0) {
            if (r < 0)
                return UsageError(TMainText::tr("--settings braucht einen Dateinamen"), ToolHelpLine());
            options.settingsFile = v;
        } else {
            return UsageError(TMainText::tr("unbekannte Option %1").arg(a), ToolHelpLine());
        }
    }
    if (i >= args.size())
        return UsageError(TMainText::tr("kein Befehl angegeben"), ToolHelpLine());

    // The longest command name that the next words spell.
    const TCtlCommand *command = nullptr;
    int words = 0;
    for (const TCtlCommand &c : table) {
        const QStringList parts = c.name.split(QLatin1Char(' '));
        // For "programs export -o f", the parts ["programs","export"] equal the next two words, so
        // the match uses two words. The strict comparison with words lets a longer name replace a
        // shorter one, while a later name of equal length never replaces an earlier match.
        if (i + parts.size() <= args.size() && args.mid(i, parts.size()) == parts && parts.size() > words) {
            command = &c;
            words = int(parts.size());
        }
    }
    // When no name matches, the tool lists the commands whose name starts with the first word plus
    // a space. For example, a bare "programs" lists "programs export, programs import".
    if (!command) {
        QString known;
        for (const TCtlCommand &c : table)
            if (c.name.startsWith(args.at(i) + QLatin1Char(' ')))
                known += (known.isEmpty() ? QString() : QStringLiteral(", ")) + c.name;
        if (!known.isEmpty())
            return UsageError(TMainText::tr("unvollständiger Befehl \"%1\" (möglich: %2)").arg(args.at(i), known),
                              ToolHelpLine());
        return UsageError(TMainText::tr("unbekannter Befehl \"%1\"").arg(args.at(i)), ToolHelpLine());
    }
    // i now points at the first word after the command name.
    i += words;

    TCtlArgs cargs;
    for (; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // --help is honoured only if no earlier word after the command was rejected, because words
        // are handled in order.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            QString text = TMainText::tr("Aufruf: %1").arg(CommandLine(*command)) + QStringLiteral("\n\n")
                           + Tr(command->description.toUtf8()) + QLatin1Char('\n');
            if (command->service)
                text += TMainText::tr("Servicebefehl: nur mit --service.") + QLatin1Char('\n');
            Print(stdout, text);
            return CtlExit::Done;
        }
        // A lone "-" is kept as a positional word.
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            // Switches are matched on the whole word, while valued options are matched on the part
            // before the first '='. The word after a valued option is taken as its value even if
            // it starts with a dash.
            const QString name = a.section(QLatin1Char('='), 0, 0);
            if (command->switchOptions.contains(a)) {
                cargs.switches << a;
            } else if (command->valueOptions.contains(name)) {
                if (a.contains(QLatin1Char('=')))
                    cargs.values.insert(name, a.section(QLatin1Char('='), 1));
                else if (i + 1 < args.size())
                    cargs.values.insert(name, args.at(++i));
                else
                    return UsageError(TMainText::tr("%1 braucht einen Wert").arg(name), CommandHelpLine(*command));
            } else {
                return UsageError(TMainText::tr("unbekannte Option %1 für %2").arg(a, command->name),
                                  CommandHelpLine(*command));
            }
        } else {
            cargs.positional << a;
        }
    }
    // Positional counts are checked only after every word has been consumed, so an unknown option
    // is reported before a wrong count.
    if (cargs.positional.size() < command->minPositional)
        return UsageError(TMainText::tr("zu wenige Angaben für %1").arg(command->name), CommandHelpLine(*command));
    // The surplus is listed from index maxPositional onward. For example, with a maximum of 1, "a
    // b c" reports "b c".
    if (cargs.positional.size() > command->maxPositional)
        return UsageError(TMainText::tr("zu viele Angaben für %1: %2")
                              .arg(command->name, cargs.positional.mid(command->maxPositional).join(QLatin1Char(' '))),
                          CommandHelpLine(*command));
    // The service gate comes after the syntax checks, so a malformed call is reported as such even
    // without --service.
    if (command->service && !options.service)
        return UsageError(TMainText::tr("%1 ist ein Servicebefehl und braucht --service").arg(command->name),
                          CommandHelpLine(*command));
    for (const QString &name : command->requiredValues)
        if (!cargs.values.contains(name))
            return UsageError(TMainText::tr("%1 fehlt").arg(name), CommandHelpLine(*command));
    // A command can require a switch to be present as an explicit confirmation before it runs.
    for (const QString &name : command->requiredSwitches)
        if (!cargs.switches.contains(name))
            return UsageError(TMainText::tr("%1 braucht die Bestätigung %2").arg(command->name, name),
                              CommandHelpLine(*command));

    // Output and session are created only after all usage checks, so a usage error never opens a
    // session.
    TCtlOutput out(options.json, options.quiet);
    TCtlSession session(options, out);
    // The command's own check runs before Connect, so it can reject its arguments without any pump
    // traffic; any code other than Done ends the run.
    if (command->check)
        if (const int rc = command->check(session, cargs); rc != CtlExit::Done)
            return rc;
    if (command->needsPump) {
        const int rc = session.Connect();
        if (rc != CtlExit::Done)
            return rc;
    }
    return command->run(session, cargs);
}

// sorvex: the PC service and read-out program of the Sorvex sampling pump.
//
//   sorvex [Service] [-C settings.ini | -Csettings.ini] [--demo[=alarm]]
//   sorvex --help | --version
//
// --demo starts a simulated pump on a pseudo-terminal inside the program and connects to it;
// the configured port in the settings file stays as it is (built only where pseudo-terminals
// exist). SORVEX_UI_SCRIPT in the environment runs menu actions and clicks by itself
// (src/app/uiscript.h).
#include "modulewindows.h"
#include "settings/catalog.h"
#include "shell/language.h"
#include "shell/termsignal.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/mainwindow.h"
#include "uiscript.h"

#ifdef SORVEX_HAVE_SIMULATOR
#include "families/demo.h"
#include "simserver.h"
#endif

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

enum class TTerminalAnswer { None, Help, Version };

// --help and --version are answered on the terminal, before anything asks for a display. The
// word after -C is a file name, never a switch.
TTerminalAnswer TerminalAnswer(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strcmp(a, "-C") == 0 || std::strcmp(a, "-c") == 0) {
            ++i;
            continue;
        }
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 || std::strcmp(a, "-?") == 0)
            return TTerminalAnswer::Help;
        if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-v") == 0)
            return TTerminalAnswer::Version;
    }
    return TTerminalAnswer::None;
}

int AnswerOnTerminal(int argc, char *argv[], TTerminalAnswer what)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Sorvex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SORVEX_VERSION));
    if (what == TTerminalAnswer::Version) {
        std::printf("sorvex %s\n", SORVEX_VERSION);
        return 0;
    }
    // the settings are not read for this: the help speaks the language of the desktop
    SwitchProgramLanguage(QLocale::system().language() == QLocale::German ? 0 : 1);
#ifdef SORVEX_HAVE_SIMULATOR
    const QString scenarios = SimDemoFamily::scenarioNames().join(QStringLiteral(", "));
#else
    const QString scenarios = QCoreApplication::translate("main", "in dieser Ausgabe nicht enthalten");
#endif
    const QString settingsFile = QDir::toNativeSeparators(QDir(DefaultSettingsDir()).filePath(SettingsFileBaseName()));
    const QString help = QCoreApplication::translate(
                             "main", "Aufruf: sorvex [Service] [-C DATEI] [--demo[=SZENARIO]]\n"
                                     "\n"
                                     "Service- und Ausleseprogramm der Probenahmepumpe Sorvex %1.\n"
                                     "\n"
                                     "  Service             zeigt zusätzlich die Service-Fenster\n"
                                     "  -C DATEI, -CDATEI   liest und speichert die Einstellungen in DATEI statt in\n"
                                     "                      %2\n"
                                     "  --demo[=SZENARIO]   verbindet mit einer simulierten Pumpe statt mit dem Port\n"
                                     "                      der Einstellungen (Szenarien: %3; ohne Angabe: demo)\n"
                                     "  -h, --help          zeigt diese Hilfe\n"
                                     "  -v, --version       zeigt die Version\n")
                             .arg(QStringLiteral(SORVEX_VERSION), settingsFile, scenarios);
    std::fputs(help.toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const TTerminalAnswer what = TerminalAnswer(argc, argv); what != TTerminalAnswer::None)
        return AnswerOnTerminal(argc, argv, what);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Sorvex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SORVEX_VERSION));
    QApplication::setWindowIcon(SorvexIcon());

    const QStringList args = app.arguments().mid(1);
    QString demoScenario;
    bool demo = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--demo")) {
            demo = true;
            demoScenario = QStringLiteral("demo");
        } else if (a.startsWith(QLatin1String("--demo="))) {
            demo = true;
            demoScenario = a.mid(7);
        }
    }

#ifdef SORVEX_HAVE_SIMULATOR
    std::unique_ptr<SimServer> sim;
    if (demo) {
        sim = std::make_unique<SimServer>();
        auto *family = sim->device().family<SimDemoFamily>();
        if (!family) {
            std::fprintf(stderr, "sorvex: the simulated pump has no demo scenarios (families: %s)\n",
                         qPrintable(SimDevice::familyNames().join(QStringLiteral(", "))));
            return 2;
        }
        if (!family->setScenario(sim->device(), demoScenario)) {
            std::fprintf(stderr, "sorvex: unknown demo scenario \"%s\" (known: %s)\n", qPrintable(demoScenario),
                         qPrintable(SimDemoFamily::scenarioNames().join(QStringLiteral(", "))));
            return 2;
        }
        if (!sim->start()) {
            QMessageBox::critical(
                nullptr, QStringLiteral("Sorvex"),
                QCoreApplication::translate("main", "Das simulierte Gerät kann nicht gestartet werden:\n%1")
                    .arg(sim->lastError()));
            return 1;
        }
    }
#else
    if (demo) {
        std::fprintf(stderr, "sorvex: this build has no simulated pump (no pseudo-terminals)\n");
        return 2;
    }
#endif

    RegisterModuleWindows();
    TForm1 w(args);
#ifdef SORVEX_HAVE_SIMULATOR
    if (sim)
        w.SetPortOverride(sim->portName());
#endif

    TTermSignalWatcher termSignals;
    // open dialogs are cancelled first: a dialog left open would keep the program alive
    QObject::connect(&termSignals, &TTermSignalWatcher::terminationRequested, &w,
                     [&w](int) { w.CloseOnTermination([] { QCoreApplication::quit(); }); });

    w.show();
    std::unique_ptr<TUiScript> script;
    if (const QString steps = qEnvironmentVariable("SORVEX_UI_SCRIPT"); !steps.isEmpty())
        script = std::make_unique<TUiScript>(steps, &w);
    const int rc = app.exec();
#ifdef SORVEX_HAVE_SIMULATOR
    if (sim)
        sim->stop();
#endif
    return w.StartupRefused() ? 1 : rc;
}

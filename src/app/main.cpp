// sorvex: the PC service and read-out program of the Sorvex sampling pump.
//
//   sorvex [Service] [-C settings.ini | -Csettings.ini] [--demo[=alarm]]
//
// --demo starts a simulated pump on a pseudo-terminal inside the program and connects to it;
// the configured port in the settings file stays as it is (built only where pseudo-terminals
// exist). SORVEX_UI_SCRIPT in the environment runs menu actions and clicks by itself
// (src/app/uiscript.h).
#include "modulewindows.h"
#include "shell/termsignal.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/mainwindow.h"
#include "uiscript.h"

#ifdef SORVEX_HAVE_SIMULATOR
#include "families/demo.h"
#include "simserver.h"
#endif

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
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

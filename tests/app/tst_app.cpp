// The program as people start it: termination signals close it in order (settings written,
// traffic log closed), and the demo mode talks to the simulated pump without changing the
// configured port.
#include "settings/catalog.h"
#include "settings/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <csignal>

namespace {

// Reads the whole file and decodes it as Latin-1. A file that cannot be opened gives an empty
// string, so callers that poll for a file that may not exist yet simply see no text and do not
// fail.
QString ReadText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Truncates the file and writes the text as UTF-8. If the open fails, QVERIFY records the failure
// but returns only from this helper, so the calling test carries on with a missing or stale file.
void WriteText(const QString &path, const QString &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

} // namespace

// Each slot starts the built executable in a process of its own. It then checks the process from
// outside: exit status and code, its standard streams, the lock file, and the settings and log
// files it leaves behind.
class TstApp : public QObject
{
    Q_OBJECT

private slots:
    void signalClosesInOrder_data();
    void signalClosesInOrder();
    void signalClosesOpenDialogs_data();
    void signalClosesOpenDialogs();
    void terminalAnswers_data();
    void terminalAnswers();
};

// SIGTERM and SIGINT each run once without the pump. SIGTERM runs again in demo mode, so the
// signal also arrives while there is live traffic on the link.
void TstApp::signalClosesInOrder_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("demo");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGTERM in demo mode") << int(SIGTERM) << true;
}

// Sets up an isolated environment, starts the program, and waits until it holds its lock (and, in
// demo mode, until the pump has answered). It then sends the signal and checks the exit, the lock,
// the written settings and the closed log.
void TstApp::signalClosesInOrder()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, demo);
    QTemporaryDir dir;
    // "runtime" receives the single-instance lock, "config" keeps the user's own settings out of
    // the run, and "logs" is where the settings file below sends the traffic log.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("logs")));
    // Qt expects XDG_RUNTIME_DIR to be accessible only by its owner and warns otherwise, so the
    // permissions are narrowed to the owner.
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The settings name a port that does not exist, so outside demo mode no device ever answers.
    // The section names follow the "settings/" prefix that is read back further down.
    const QString ini = dir.filePath(QStringLiteral("app.ini"));
    // the exit question is on: a signal must close without asking
    WriteText(ini, QStringLiteral("[settings/General/Com]\nComPort=/nonexistent/ttyApp\nLog=1\n"
                                  "[settings/General]\nConfirmExit=1\n"
                                  "[settings/Paths]\nLog=%1\n")
                       .arg(dir.filePath(QStringLiteral("logs"))));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program create its windows without any display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    p.setProcessEnvironment(env);
    // The child's standard error goes straight to the test's own output, so its messages show up
    // next to any failure.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("-C"), ini};
    if (demo)
        args << QStringLiteral("--demo");
    // The path of the executable comes in as a preprocessor definition.
    p.start(QStringLiteral(SORVEX_APP_PATH), args);
    QVERIFY(p.waitForStarted(5000));
    // The lock file's appearance is taken as the sign that the program is up and running. The
    // check is retried for up to 10 s.
    const QString lock = dir.filePath(QStringLiteral("runtime/Sorvex-PUMPE.lock"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 10000);
    if (demo) {
        // talk to the simulated pump until its serial number has come over the link
        const QDir logDir(dir.filePath(QStringLiteral("logs")));
        // Returns the text of the first file matching the log pattern, or an empty string until
        // such a file exists.
        auto logText = [&logDir] {
            const QStringList logs = logDir.entryList({QStringLiteral("Sorvex_*.txt")});
            return logs.isEmpty() ? QString() : ReadText(logDir.filePath(logs[0]));
        };
        // Waiting for the serial number's answer in the log makes sure the signal arrives while
        // the link is in use.
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("TIN;SV-DEMO-01;")), 10000);
    } else {
        // Without the pump there is no traffic to wait for, so a fixed short pause lets start-up
        // settle.
        QTest::qWait(500);
    }
    // If the program had already ended, the signal and everything checked after it would prove
    // nothing.
    QVERIFY(p.state() == QProcess::Running);
    ::kill(pid_t(p.processId()), signalNumber);
    // Death by the default signal action would count as a crash. Normal exit with code 0 shows
    // that the signal was turned into an orderly close.
    QVERIFY2(p.waitForFinished(10000), "the program did not end on the signal");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(!QFile::exists(lock)); // the single-instance lock is released

    // the settings were written at the end
    TSettings s;
    // The settings object is filled as the program fills it before the file is read, so the keys
    // below are looked up the way the program itself names them.
    BuildProgramSettings(s);
    s.ReadFromFile(ini);
    const QString text = ReadText(ini);
    // The file written at the start had no WinPos section, so finding one proves the file was
    // rewritten on exit. On failure the whole file is printed.
    QVERIFY2(text.contains(QLatin1String("[settings/WinPos/Client_0]")), qPrintable(text));
    // The sizes must exceed 480 by 180, which shows that a real window geometry was stored rather
    // than an empty one.
    QVERIFY(s.GetInt(QStringLiteral("WinPos/Client_0/Width")) > 480);
    QVERIFY(s.GetInt(QStringLiteral("WinPos/Client_0/Height")) > 180);
    // the demo's port stays in memory: the file names the configured one
    QCOMPARE(s.GetStr(QStringLiteral("General/Com/ComPort")), QStringLiteral("/nonexistent/ttyApp"));

    if (demo) {
        // Exactly one log file exists, so the checks below read the log of this run.
        const QStringList logs = QDir(dir.filePath(QStringLiteral("logs"))).entryList({QStringLiteral("Sorvex_*.txt")});
        QCOMPARE(logs.size(), 1);
        const QString log = ReadText(dir.filePath(QStringLiteral("logs/") + logs[0]));
        // the pump answered and the log was closed at the end
        QVERIFY2(log.contains(QRegularExpression(QStringLiteral("DEVICE\\t[0-9:]+\\tTIN;SV-DEMO-01;"))),
                 qPrintable(log.left(1500)));
        // This line is only expected once the log has been closed in order at the end.
        QVERIFY(log.contains(QStringLiteral("Protokollende am ")));
    }
}

// Both signals are tried against the same stack of open dialogs.
void TstApp::signalClosesOpenDialogs_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The settings dialog, a file dialog (the device settings' preset export) and a message box (the
// exit question) open one over the other when the signal comes: all of them are cancelled and
// the program ends as "Beenden" would, without the question.
void TstApp::signalClosesOpenDialogs()
{
    // A UI script opens three dialogs one over another. Once the program reports them open, the
    // signal is sent, and it must end within two seconds.
    QFETCH(int, signalNumber);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString ini = dir.filePath(QStringLiteral("app.ini"));
    // No log settings are given here: this test only looks at the dialogs, the lock and the
    // settings.
    WriteText(ini, QStringLiteral("[settings/General/Com]\nComPort=/nonexistent/ttyApp\n"
                                  "[settings/General]\nConfirmExit=1\n"));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    // HOME points into the temporary directory, so the file dialog and anything else placed under
    // the home directory stay out of the user's own.
    env.insert(QStringLiteral("HOME"), dir.path());
    // Each step is a delay in milliseconds and a name, joined by a colon, with steps separated by
    // semicolons. The last step, "dialogs", is expected to print the line that is awaited below.
    env.insert(QStringLiteral("SORVEX_UI_SCRIPT"),
               QStringLiteral("1500:actDeviceSettings;800:actProgramSettings;800:btnExport;800:actExit;800:dialogs"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SORVEX_APP_PATH), {QStringLiteral("-C"), ini, QStringLiteral("--demo")});
    QVERIFY(p.waitForStarted(5000));
    // readAllStandardError drains what it returns, so the text is collected in err. Each retry of
    // the condition appends the new output before searching for the marker, for up to 30 s.
    QString err;
    QTRY_VERIFY_WITH_TIMEOUT(
        (err += QString::fromLocal8Bit(p.readAllStandardError())).contains(QStringLiteral("open dialogs:")), 30000);
    // Takes the rest of the first marker line. For example, "open dialogs: TFSettingsForm
    // QFileDialog QMessageBox\nmore" gives " TFSettingsForm QFileDialog QMessageBox".
    const QString open = err.section(QStringLiteral("open dialogs:"), 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(open.contains(QStringLiteral("TFSettingsForm")) && open.contains(QStringLiteral("QFileDialog"))
                 && open.contains(QStringLiteral("QMessageBox")),
             qPrintable(err));

    // The time from signal to exit is logged for information. The limit that counts is the
    // two-second wait below.
    QElapsedTimer t;
    t.start();
    ::kill(pid_t(p.processId()), signalNumber);
    QVERIFY2(p.waitForFinished(2000), "the program did not end within two seconds of the signal with dialogs open");
    qInfo("ended %lld ms after the signal", qint64(t.elapsed()));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    // The lock is gone even though the program was ended with modal dialogs open.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("runtime/Sorvex-PUMPE.lock"))));

    // the exit save: main window placement and the device settings window that was open
    TSettings s;
    BuildProgramSettings(s);
    s.ReadFromFile(ini);
    const QString text = ReadText(ini);
    QVERIFY2(text.contains(QLatin1String("[settings/WinPos/Client_0]")), qPrintable(text));
    QVERIFY(s.GetInt(QStringLiteral("WinPos/Client_0/Width")) > 480);
    // The device settings window that was open at the signal is recorded as open, so the exit save
    // ran before the windows were closed.
    QVERIFY(s.GetBool(QStringLiteral("WinPos/Client_1/Open")));
    QCOMPARE(s.GetStr(QStringLiteral("General/Com/ComPort")), QStringLiteral("/nonexistent/ttyApp"));
}

// Each row gives the arguments, a LANG value and the pieces that must appear on standard output.
void TstApp::terminalAnswers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("wanted"); // pieces of the output; "%v": the version, "%c": the settings file
    // The version answer is one line: the name, the version, then a newline.
    const QStringList version{QStringLiteral("sorvex %v\n")};
    const QStringList english{"Usage: sorvex", "Service", "-C FILE",  "--demo[=SCENARIO]",
                              "demo, alarm",   "%c",      "--version"};
    QTest::newRow("--version") << QStringList{"--version"} << "C" << version;
    QTest::newRow("-v") << QStringList{"-v"} << "C" << version;
    QTest::newRow("--help, English desktop") << QStringList{"--help"} << "en_GB.UTF-8" << english;
    // The help answer also comes when -h follows other arguments, including a settings file.
    QTest::newRow("-h among other arguments") << QStringList{"Service", "-C", "other.ini", "-h"} << "C" << english;
    QTest::newRow("--help, German desktop")
        << QStringList{"--help"} << "de_DE.UTF-8"
        << QStringList{"Aufruf: sorvex", "Service", "-C DATEI", "--demo[=SZENARIO]", "demo, alarm", "%c"};
}

// --help and --version answer without a display (no platform named, none to connect to), open no
// window and write no settings.
void TstApp::terminalAnswers()
{
    // The display variables are removed and the language is chosen by LANG alone. The run must
    // succeed with nothing on standard error and must not create the default settings file.
    QFETCH(QStringList, args);
    QFETCH(QString, lang);
    QFETCH(QStringList, wanted);
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG, so they are removed to let each
    // row's LANG decide the language. Removing the display variables leaves no display to connect
    // to.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    // With XDG_CONFIG_HOME in the temporary directory, the default settings file is known,
    // <tmp>/Sorvex/Sorvex.ini, and the help text is expected to name it.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SORVEX_APP_PATH), args);
    // The limit is generous because this only has to end, however slowly the machine starts the
    // program.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    // Any warning, such as one about a missing display, would fail here, and its text is shown.
    QVERIFY2(err.isEmpty(), qPrintable(err));
    const QString settingsFile = QDir(dir.path()).filePath(QStringLiteral("Sorvex/Sorvex.ini"));
    for (QString w : wanted) {
        // Placeholders are filled in per piece. For example, "%c" becomes the path of the settings
        // file in the temporary directory, and "sorvex %v\n" gets the version from the build.
        w.replace(QLatin1String("%v"), QStringLiteral(SORVEX_VERSION)).replace(QLatin1String("%c"), settingsFile);
        QVERIFY2(out.contains(w), qPrintable(w + QStringLiteral(" | ") + out));
    }
    // Answering help or version must not write settings.
    QVERIFY(!QFile::exists(settingsFile));
}

// The test process itself runs without a GUI application; only the started program builds windows.
QTEST_GUILESS_MAIN(TstApp)
#include "tst_app.moc"

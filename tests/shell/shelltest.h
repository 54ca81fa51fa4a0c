// Helpers for the main window tests: a main window whose operator dialogs are recorded, a
// device window that records what the main window hands it, and a private environment
// (settings folder, runtime folder for the single-instance lock) per test program.
#pragma once

#include "shell/windows/clientregistry.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/qorform.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

// Points the user's configuration and runtime folders into a temporary folder, so that nothing
// touches the real user's files and every test program has its own lock. Call before QApplication.
inline QTemporaryDir &PrivateEnvironment()
{
    static QTemporaryDir dir;
    static bool done = false;
    if (!done) {
        done = true;
        QDir(dir.path()).mkpath(QStringLiteral("config"));
        QDir(dir.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("runtime")).toLocal8Bit());
    }
    return dir;
}

#define SHELL_TEST_MAIN(TestClass)                                                                                     \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        PrivateEnvironment();                                                                                          \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// Writes an INI file with the given lines (sections and keys as the settings file holds them).
inline QString WriteIni(const QString &path, const QStringList &lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QTextStream ts(&f);
    for (const QString &l : lines)
        ts << l << "\n";
    return path;
}

inline QString ReadText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The main window with its operator dialogs answered by the test.
class TestForm1 : public TForm1
{
public:
    using TForm1::TForm1;

    int questions = 0;
    QString lastQuestion;
    bool answerYes = true;
    QStringList warnings;
    QStringList refusals;
    int adjustmentWarnings = 0;
    bool acceptAdjustment = false;

protected:
    bool AskYesNo(const QString &text) override
    {
        ++questions;
        lastQuestion = text;
        return answerYes;
    }
    void ShowWarning(const QString &text) override { warnings << text; }
    void ShowRefusal(const QString &text) override { refusals << text; }
    bool AdjustmentWarningAccepted() override
    {
        ++adjustmentWarnings;
        return acceptAdjustment;
    }
};

// A device window that records the main window's calls.
class ProbeForm : public TQorForm
{
public:
    ProbeForm(IShell &shell, QWidget *parent, int id) : TQorForm(shell, parent)
    {
        setClientID(id);
        setWindowTitle(QStringLiteral("Probe %1").arg(id));
        resize(240, 160);
    }
    void SetOnOffLine(bool online) override { onOff << online; }
    void TimerEvent(unsigned interval) override { ticks << interval; }
    void RXData(int status, int tag, const QString &data) override
    {
        answers << QStringLiteral("%1|%2|%3").arg(status).arg(tag).arg(data);
    }
    void SwitchLanguage() override { ++languageSwitches; }

    QList<bool> onOff;
    QList<unsigned> ticks;
    QStringList answers;
    int languageSwitches = 0;
};

// Registers probe windows for the given client ids (and removes them again when it goes).
class ProbeRegistration
{
public:
    explicit ProbeRegistration(const QList<int> &ids) : FIds(ids)
    {
        for (int id : ids)
            RegisterClientWindow(id, [id](IShell &s, QWidget *p) -> TQorForm * { return new ProbeForm(s, p, id); });
    }
    ~ProbeRegistration()
    {
        for (int id : FIds)
            UnregisterClientWindow(id);
    }

private:
    QList<int> FIds;
};

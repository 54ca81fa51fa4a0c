// The device settings window driven like the main window drives it: online changes, ticks and
// answers, and the operator's clicks and keys; the recording shell shows what it queued.
#include "einstellung.h"
#include "link/orderstatus.h"
#include "presetfile.h"
#include "recordingshell.h"
#include "settings/inifile.h"
#include "widgets/indicatorlamp.h"
#include "widgets/textspinner.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

// Nine settings reads on every firmware; readCycle adds GSJ from 2.1 on and GSE from 2.4 on.
const QStringList BaseReads = {"GSB", "GSD", "GST", "GSC", "GSL", "GSO", "GSM", "GSI", "GID"};

// A window on a RecordingShell, which keeps the commands it is handed; the shell's info is set
// before the window is built on it.
struct Window
{
    RecordingShell shell;
    std::unique_ptr<TfEinstellung> w;

    explicit Window(int major = 2, int minor = 4, bool online = true, int languages = 3, bool climate = false)
    {
        shell.info.DeviceOnline = online;
        shell.info.FirmwareMajor = major;
        shell.info.FirmwareMinor = minor;
        shell.info.LanguageCount = languages;
        shell.info.HasClimate = climate;
        w = std::make_unique<TfEinstellung>(shell);
        // Shown, since a hidden window sends no reads, as noReadsHiddenOrOffline checks.
        w->resize(900, 650);
        w->show();
    }

    // A missing control is named in the log before the null pointer is used.
    template <class T> T *child(const char *name) const
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qWarning("no control %s", name);
        return c;
    }

    // An answered order from sender 1, the sender the window's own commands carry.
    void answer(const QString &text) { w->RXData(OrderAnswered, 1, text); }
    // The window is told ms have passed in one call; tick(30000) stands for half a minute.
    void tick(unsigned ms = 50) { w->TimerEvent(ms); }
    // Returns the queued command texts and empties the record, so the next take starts fresh.
    QStringList take()
    {
        const QStringList t = shell.commandTexts();
        shell.clear();
        return t;
    }
    // The first read cycle, answered by nothing; the queued commands are dropped.
    void firstCycle()
    {
        // The first tick queues the whole opening read; clearing it leaves the test to see only
        // what comes after.
        tick();
        shell.clear();
    }
    void setEditAndLeave(const char *edit, const QString &text) { child<QLineEdit>(edit)->setText(text); }
};

// "code;1" to "code;10", one read per program slot.
QStringList programReads(const QString &code)
{
    QStringList out;
    for (int n = 1; n <= 10; ++n)
        out << QStringLiteral("%1;%2").arg(code).arg(n);
    return out;
}

// The program write that carries exactly the fields of a program answer.
QString writeOfAnswer(const QString &answer)
{
    // Example: "TSP;5;Alt;9;120;300;3;45;600;4;0;" splits into 12 fields, the last empty after the
    // closing ";"; removing two drops it and the final "0", giving
    // "SSP;5;Alt;9;120;300;3;45;600;4".
    QStringList fields = answer.split(QLatin1Char(';'));
    fields.removeLast();
    fields.removeLast();
    // A TSQ answer becomes an SSQ write, any other an SSP write.
    fields[0] = answer.startsWith(QLatin1String("TSQ")) ? QStringLiteral("SSQ") : QStringLiteral("SSP");
    return fields.join(QLatin1Char(';'));
}

} // namespace

class TestDevsetWindow : public QObject
{
    Q_OBJECT
private slots:
    // US English for every test, so numbers show and parse with a point unless a test sets another
    // locale.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // read cycle
    void readCycle_data();
    void readCycle();
    void noReadsHiddenOrOffline();
    void refreshAndComingOnline();
    void maximiseKeepsEdits_data();
    void maximiseKeepsEdits();

    // operating settings
    void optionBits_data();
    void optionBits();
    void optionBurst();
    void optionsNotBeforeSetupLoaded();
    void periodicReadKeepsOperatorInput();
    void dateAndTime();
    void clockButtons();
    void refTemperature_data();
    void refTemperature();
    void integerEdits_data();
    void integerEdits();
    void shutdownModes();
    void languageNames();
    void spinners();
    void climateLamp();
    void firmwareGates_data();
    void firmwareGates();
    void enterMovesFocusAndChecks();
    void keyRules();

    // sampling programs
    void tsqExample();
    void tspIntoEmptyList();
    void rowColours();
    void savePreset_data();
    void savePreset();
    void hostileDesignation_data();
    void hostileDesignation();
    void hostileImport_data();
    void hostileImport();
    void pasteIsChecked_data();
    void pasteIsChecked();
    void flowLimit_data();
    void flowLimit();
    void delayEdit_data();
    void delayEdit();
    void shortDesignationDoesNothing();
    void volumeWithoutFlowKeepsRunTime();
    void volumeTypeWithoutClimate();
    void savedWithSspBefore21();
    void offlineSendsNoProgram();

    // preset files
    void exportImportRoundTrip();
    void importReportsFaults();
    void exportButtonFollowsPresets();
    void exportLeavesOutUnreportedPrograms();
};

// ---------------------------------------------------------------- read cycle

void TestDevsetWindow::readCycle_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("programCode");
    // Before 2.1 the programs are read with GSP and there is no GSJ; GSE comes with 2.4, and 3.0
    // gets the same as 2.4.
    QTest::newRow("2.0") << 2 << 0 << BaseReads << "GSP";
    QTest::newRow("2.1") << 2 << 1 << (BaseReads + QStringList{"GSJ"}) << "GSQ";
    QTest::newRow("2.4") << 2 << 4 << (BaseReads + QStringList{"GSJ", "GSE"}) << "GSQ";
    QTest::newRow("3.0") << 3 << 0 << (BaseReads + QStringList{"GSJ", "GSE"}) << "GSQ";
}

void TestDevsetWindow::readCycle()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QStringList, settings);
    QFETCH(QString, programCode);
    // Three languages give the three GIL reads at the start of the cycle.
    Window f(major, minor, true, 3);
    QVERIFY(f.shell.commands.isEmpty());

    f.tick();
    // The first tick sends language names, then settings, then the ten programs, in that order.
    const QStringList expected = QStringList{"GIL;0", "GIL;1", "GIL;2"} + settings + programReads(programCode);
    QCOMPARE(f.shell.commandTexts(), expected);
    // Every read of the cycle carries sender 1 and tag 1.
    for (const auto &c : f.shell.commands) {
        QCOMPARE(c.sender, 1);
        QCOMPARE(c.tag, 1);
    }
    f.shell.clear();

    // nothing more within the minute, then only the settings
    f.tick(30000);
    f.tick(30000);
    QVERIFY(f.shell.commands.isEmpty());
    f.tick(1);
    QCOMPARE(f.take(), settings);
    // The minute counts again from that read: 60000 ms send nothing, one more ms sends the
    // settings.
    f.tick(60000);
    QVERIFY(f.shell.commands.isEmpty());
    f.tick(1);
    QCOMPARE(f.take(), settings);
}

void TestDevsetWindow::noReadsHiddenOrOffline()
{
    // Offline from the start: the first tick sends nothing.
    Window f(2, 4, false);
    f.tick(100);
    QVERIFY(f.shell.commands.isEmpty());

    // Online but hidden also sends nothing; the info is changed here without telling the window.
    f.shell.info.DeviceOnline = true;
    f.w->hide();
    f.tick(100);
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::refreshAndComingOnline()
{
    // Two languages, so the full read below starts with GIL;0 and GIL;1.
    Window f(2, 4, true, 2);
    f.firstCycle();

    // Refresh makes the next tick read everything again, languages and programs included.
    QTest::mouseClick(f.child<QPushButton>("btnRefresh"), Qt::LeftButton);
    f.tick();
    QCOMPARE(f.take(), (QStringList{"GIL;0", "GIL;1"} + BaseReads + QStringList{"GSJ", "GSE"} + programReads("GSQ")));

    // offline and back: everything is read again
    f.tick(10);
    f.shell.info.DeviceOnline = false;
    f.w->SetOnOffLine(false);
    // More than a minute offline and still nothing is read.
    f.tick(61000);
    QVERIFY(f.shell.commands.isEmpty());
    f.shell.info.DeviceOnline = true;
    f.w->SetOnOffLine(true);
    f.tick();
    // 2 language reads, 9 base reads with GSJ and GSE, and 10 program reads.
    QCOMPARE(f.take().size(), 2 + 11 + 10);

    // a second online notice while online does not start over
    f.w->SetOnOffLine(true);
    f.tick();
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::maximiseKeepsEdits_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("maximise") << QStringList{"max"};
    QTest::newRow("maximise, restore") << QStringList{"max", "normal"};
    QTest::newRow("minimise, restore") << QStringList{"min", "normal"};
    QTest::newRow("minimise, maximise, restore") << QStringList{"min", "max", "normal"};
}

// The window as the main window shows it, in a sub-window of the frame: changing the
// sub-window's state is not opening the window, and keeps what the operator has in it.
void TestDevsetWindow::maximiseKeepsEdits()
{
    QFETCH(QStringList, steps);
    RecordingShell shell;
    shell.info.DeviceOnline = true;
    shell.info.FirmwareMajor = 2;
    shell.info.FirmwareMinor = 4;
    shell.info.LanguageCount = 2;
    // The window sits in a sub-window of an MDI area, as in the main window.
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    auto *w = new TfEinstellung(shell);
    QMdiSubWindow *sub = area.addSubWindow(w);
    // Closing the sub-window deletes it and the settings window inside it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // The first tick includes the read of program 3, so the window has started its opening cycle.
    w->TimerEvent(50);
    QVERIFY(shell.commandTexts().contains(QStringLiteral("GSQ;3")));
    shell.clear();
    for (int n = 1; n <= 3; ++n)
        w->RXData(OrderAnswered, 1, QStringLiteral("TSQ;%1;Prog %1;0;100;100;0;0;0;0;0;0;0;").arg(n));
    auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("pcMain"));
    auto *list = w->findChild<QTableWidget *>(QStringLiteral("lvPreset"));
    auto *name = w->findChild<QLineEdit *>(QStringLiteral("eBez"));
    // The tab, the selected row and an unsent name are the operator's state that has to survive
    // the state changes.
    tabs->setCurrentIndex(2);
    list->selectRow(1);
    QCOMPARE(w->LoadedPreset(), 1);
    name->setText(QStringLiteral("Unsent"));

    for (const QString &step : steps) {
        if (step == QLatin1String("max"))
            sub->showMaximized();
        else if (step == QLatin1String("min"))
            sub->showMinimized();
        else
            sub->showNormal();
        // Lets the state change and its hide and show events reach the window before the next
        // step.
        QCoreApplication::processEvents();
    }
    QVERIFY(w->isVisible());

    QCOMPARE(w->Presets().size(), 3);
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(w->LoadedPreset(), 1);
    QCOMPARE(name->text(), QStringLiteral("Unsent"));
    // no fresh start either: the next tick reads neither the programs nor the language names
    w->TimerEvent(50);
    QVERIFY2(shell.commandTexts().filter(QRegularExpression("^(GSQ|GIL);")).isEmpty(),
             qPrintable(shell.commandTexts().join(QLatin1Char(' '))));
    QCOMPARE(w->Presets().size(), 3);

    // closing and opening the window again is a new start
    sub->close();
    QTRY_VERIFY(area.subWindowList().isEmpty());
    // A window built after the close reads all ten programs again.
    auto *again = new TfEinstellung(shell);
    area.addSubWindow(again)->show();
    shell.clear();
    again->TimerEvent(50);
    QCOMPARE(shell.commandTexts().filter(QRegularExpression("^GSQ;")).size(), 10);
}

// ---------------------------------------------------------------- operating settings

void TestDevsetWindow::optionBits_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("sent");
    // 2177 is 1 + 128 + 2048; the alarm bit 4 added gives 2181.
    QTest::newRow("2177 plus bei Alarm") << 2177 << "cbAlarmSignal" << 2181;
    // Taking battery warning 2048 off 2177 leaves 129.
    QTest::newRow("2177 minus Akkuwarnung") << 2177 << "cbBatteryWarning" << 129;
    QTest::newRow("0 plus Ende") << 0 << "cbEndSignal" << 2;
    // Bits 256, 4096 and 8 belong to no box and are dropped: 2177 without logging 128 is 2049.
    QTest::newRow("unknown bits are not sent back") << (2177 | 256 | 4096 | 8) << "cbLogging" << 2049;
    QTest::newRow("all five, one off") << (1 | 2 | 4 | 128 | 2048) << "cbKeySignal" << (2 | 4 | 128 | 2048);
}

void TestDevsetWindow::optionBits()
{
    QFETCH(int, answer);
    QFETCH(QString, click);
    QFETCH(int, sent);
    Window f;
    f.firstCycle();
    // A TSC answer that converts makes SetupLoaded true.
    f.answer(QStringLiteral("TSC;%1;").arg(answer));
    QVERIFY(f.w->SetupLoaded());
    // The five boxes and the bit each stands for in the option value.
    const struct
    {
        const char *name;
        int bit;
    } boxes[] = {
        {"cbKeySignal", 1}, {"cbEndSignal", 2}, {"cbAlarmSignal", 4}, {"cbLogging", 128}, {"cbBatteryWarning", 2048}};
    for (const auto &b : boxes)
        QCOMPARE(f.child<QCheckBox>(b.name)->isChecked(), (answer & b.bit) != 0);
    // applying the answer wrote nothing
    for (int i = 0; i < 10; ++i)
        f.tick();
    QVERIFY(f.shell.commands.isEmpty());

    // The click does not write at once: 200 ms of ticks send nothing, 10 ms more send one SSC.
    f.w->findChild<QCheckBox *>(click)->click();
    f.tick(100);
    f.tick(100);
    QVERIFY(f.shell.commands.isEmpty());
    f.tick(10);
    QCOMPARE(f.take(), QStringList{QStringLiteral("SSC;%1").arg(sent)});
    // A second second of ticks sends nothing: one click, one write.
    for (int i = 0; i < 20; ++i)
        f.tick();
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::optionBurst()
{
    Window f;
    f.firstCycle();
    f.answer("TSC;2177;");
    // Clicks at 0, 30 and 60 ms; the loop then ticks in 5 ms steps until something is sent.
    f.child<QCheckBox>("cbAlarmSignal")->click();
    f.tick(30);
    f.child<QCheckBox>("cbEndSignal")->click();
    f.tick(30);
    f.child<QCheckBox>("cbKeySignal")->click();
    int waited = 0;
    while (f.shell.commands.isEmpty() && waited < 1000) {
        f.tick(5);
        waited += 5;
    }
    // one write, with the final state of all boxes, about 50 ms after the last click
    QCOMPARE(f.take(), QStringList{"SSC;2182"});
    QCOMPARE(f.shell.commands.size(), 0);
    QVERIFY2(waited > 50 && waited <= 60, qPrintable(QString::number(waited)));
    for (int i = 0; i < 40; ++i)
        f.tick();
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::optionsNotBeforeSetupLoaded()
{
    Window f;
    f.firstCycle();
    f.child<QCheckBox>("cbAlarmSignal")->click();
    // "abc" is no number, so the window stays not loaded and the clicks around it never turn into
    // a write.
    f.answer("TSC;abc;"); // does not convert: still not loaded
    QVERIFY(!f.w->SetupLoaded());
    f.child<QCheckBox>("cbKeySignal")->click();
    // Forty ticks are two seconds, far past the write delay.
    for (int i = 0; i < 40; ++i)
        f.tick();
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::periodicReadKeepsOperatorInput()
{
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSC;2177;");
    // the minute's read answers while a click still waits for its write
    f.child<QCheckBox>("cbAlarmSignal")->click();
    f.tick(100);
    // A read answer with the old bits arrives while the alarm click waits; the box keeps the
    // operator's tick.
    f.answer("TSC;2177;");
    QVERIFY(f.child<QCheckBox>("cbAlarmSignal")->isChecked());
    f.tick(100);
    f.tick(10);
    QCOMPARE(f.take(), QStringList{"SSC;2181"});
    // afterwards the device's answer counts again
    f.answer("TSC;2177;");
    QVERIFY(!f.child<QCheckBox>("cbAlarmSignal")->isChecked());

    // an edit the operator is typing in keeps the text; one merely showing a value follows
    f.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    auto *interval = f.child<QLineEdit>("eLogIntervall");
    interval->setFocus();
    QTRY_VERIFY(interval->hasFocus());
    // The interval edit has the focus and gets "12" typed; the TSI answer must not replace it.
    QTest::keyClicks(interval, "12");
    f.answer("TSI;30;");
    QCOMPARE(interval->text(), QStringLiteral("12"));
    // The max-intervals edit has no focus, so the answer fills it.
    f.answer("TSJ;9;");
    QCOMPARE(f.child<QLineEdit>("eMaxIntervals")->text(), QStringLiteral("9"));
}

void TestDevsetWindow::dateAndTime()
{
    Window f;
    auto *date = f.child<QDateEdit>("dtpDate");
    auto *time = f.child<QTimeEdit>("teTime");
    // Before any answer the time edit shows midnight.
    QCOMPARE(time->time(), QTime(0, 0, 0));
    // Dates come as dd.MM.yyyy; 31.02.2015 is no date and leaves 31 December in place.
    f.answer("TSD;31.12.2015;");
    QCOMPARE(date->date(), QDate(2015, 12, 31));
    f.answer("TSD;31.02.2015;");
    QCOMPARE(date->date(), QDate(2015, 12, 31));
    f.answer("TST;13:45:07;");
    QCOMPARE(time->time(), QTime(13, 45, 7));
    // 24:00:00 is no valid time and 12:30 lacks the seconds; neither changes the edit.
    f.answer("TST;24:00:00;");
    f.answer("TST;12:30;");
    QCOMPARE(time->time(), QTime(13, 45, 7));
    // failed orders are not parsed
    f.w->RXData(OrderFailed, 1, "TSD;01.01.2020;");
    QCOMPARE(date->date(), QDate(2015, 12, 31));
}

void TestDevsetWindow::clockButtons()
{
    Window f;
    f.firstCycle();
    QTest::mouseClick(f.child<QPushButton>("btnReadTime"), Qt::LeftButton);
    // Reading the clock by button sends GSD and GST with tag 5, not the tag 1 of the read cycle.
    QCOMPARE(f.shell.commandTexts(), (QStringList{"GSD", "GST"}));
    QCOMPARE(f.shell.commands.at(0).tag, 5);
    QCOMPARE(f.shell.commands.at(1).tag, 5);
    f.shell.clear();

    f.child<QDateEdit>("dtpDate")->setDate(QDate(2024, 2, 29));
    f.child<QTimeEdit>("teTime")->setTime(QTime(7, 5, 9));
    QTest::mouseClick(f.child<QPushButton>("btnSetTime"), Qt::LeftButton);
    // The edits' date and time go out as dd.MM.yyyy and HH:mm:ss.
    QCOMPARE(f.take(), (QStringList{"SSD;29.02.2024", "SST;07:05:09"}));

    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(f.child<QPushButton>("btnSystemTime"), Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTime();
    const QStringList sent = f.take();
    QCOMPARE(sent.size(), 2);
    const QDateTime pc(QDate::fromString(sent.at(0).mid(4), "dd.MM.yyyy"),
                       QTime::fromString(sent.at(1).mid(4), "HH:mm:ss"));
    QVERIFY(pc.isValid());
    // The sent time carries whole seconds, so the lower bound drops the milliseconds of before.
    QVERIFY(pc >= before.addMSecs(-before.time().msec()) && pc <= after);

    // offline the buttons send nothing
    f.shell.info.DeviceOnline = false;
    f.w->SetOnOffLine(false);
    // The slots are called directly, past the disabled buttons, and still send nothing offline.
    f.w->btnReadTimeClick();
    f.w->btnSetTimeClick();
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::refTemperature_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // The answer -55 tenths shows in the locale's format, and the typed value goes out in tenths:
    // 100 becomes 1000.
    QTest::newRow("en 100") << "en_US"
                            << "-5.5"
                            << "100"
                            << "SSE;1000"
                            << "";
    QTest::newRow("de 100") << "de_DE"
                            << "-5,5"
                            << "100"
                            << "SSE;1000"
                            << "";
    // The range is -50 to 100; the message gives the bound with two decimals in the locale's
    // format.
    QTest::newRow("en 100.1 refused") << "en_US"
                                      << "-5.5"
                                      << "100.1"
                                      << ""
                                      << "Wert muss kleiner oder gleich 100.00 sein";
    QTest::newRow("de -50,5 refused") << "de_DE"
                                      << "-5,5"
                                      << "-50,5"
                                      << ""
                                      << "Wert muss größer oder gleich -50,00 sein";
    // Halves round to even: -5.25 is -52.5 tenths and goes out as -52, 12.75 is 127.5 and goes out
    // as 128.
    QTest::newRow("halves to even down") << "en_US"
                                         << "-5.5"
                                         << "-5.25"
                                         << "SSE;-52"
                                         << "";
    QTest::newRow("halves to even up") << "en_US"
                                       << "-5.5"
                                       << "12.75"
                                       << "SSE;128"
                                       << "";
    QTest::newRow("not a number") << "en_US"
                                  << "-5.5"
                                  << "1-2"
                                  << ""
                                  << "Keine gültige Zahl";
}

void TestDevsetWindow::refTemperature()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(QString, message);
    // The locale is set before the window is built, so it formats and parses with it from the
    // start.
    QLocale::setDefault(QLocale(locale));
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSE;-55;");
    auto *edit = f.child<QLineEdit>("eRefTemp");
    QCOMPARE(edit->text(), shown);

    edit->setText(typed);
    QTest::mouseClick(f.child<QPushButton>("btnRefTemp"), Qt::LeftButton);
    if (command.isEmpty()) {
        QVERIFY(f.shell.commands.isEmpty());
        QCOMPARE(f.w->StatusText(), message);
        // A refused value leaves the status in alarm and sends nothing.
        QVERIFY(f.w->StatusAlarm());
    } else {
        QCOMPARE(f.take(), QStringList{command});
        QCOMPARE(f.shell.commands.size(), 0);
        QVERIFY(!f.w->StatusAlarm());
    }
}

void TestDevsetWindow::integerEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // The log interval goes from 1 to 240 and is written as SSI.
    QTest::newRow("interval 15") << "eLogIntervall"
                                 << "btnLogIntervall"
                                 << "15"
                                 << "SSI;15"
                                 << "";
    QTest::newRow("interval 240") << "eLogIntervall"
                                  << "btnLogIntervall"
                                  << "240"
                                  << "SSI;240"
                                  << "";
    QTest::newRow("interval 0") << "eLogIntervall"
                                << "btnLogIntervall"
                                << "0"
                                << ""
                                << "Wert muss größer oder gleich 1 sein";
    QTest::newRow("interval 241") << "eLogIntervall"
                                  << "btnLogIntervall"
                                  << "241"
                                  << ""
                                  << "Wert muss kleiner oder gleich 240 sein";
    QTest::newRow("interval empty") << "eLogIntervall"
                                    << "btnLogIntervall"
                                    << ""
                                    << ""
                                    << "Aufzeichnungsintervall darf nicht leer sein.";
    QTest::newRow("max 7") << "eMaxIntervals"
                           << "btnMaxIntervals"
                           << "7"
                           << "SSJ;7"
                           << "";
    // Max intervals goes through the range 1 to 50 first, then a minimum of 2: 1 passes the first
    // and fails the second, 0 fails the first.
    QTest::newRow("max 1 passes the range, not the minimum") << "eMaxIntervals"
                                                             << "btnMaxIntervals"
                                                             << "1"
                                                             << ""
                                                             << "Wert muss größer oder gleich 2 sein";
    QTest::newRow("max 0") << "eMaxIntervals"
                           << "btnMaxIntervals"
                           << "0"
                           << ""
                           << "Wert muss größer oder gleich 1 sein";
    QTest::newRow("max 51") << "eMaxIntervals"
                            << "btnMaxIntervals"
                            << "51"
                            << ""
                            << "Wert muss kleiner oder gleich 50 sein";
    // An empty edit has its own message, not a range message.
    QTest::newRow("max empty") << "eMaxIntervals"
                               << "btnMaxIntervals"
                               << ""
                               << ""
                               << "Anzahl der Intervalle darf nicht leer sein.";
}

void TestDevsetWindow::integerEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QString, command);
    QFETCH(QString, message);
    Window f(2, 4);
    f.firstCycle();
    auto *e = f.w->findChild<QLineEdit *>(edit);
    e->setText(text);
    QTest::mouseClick(f.w->findChild<QPushButton *>(button), Qt::LeftButton);
    if (command.isEmpty()) {
        QVERIFY(f.shell.commands.isEmpty());
        QCOMPARE(f.w->StatusText(), message);
        QVERIFY(f.w->StatusAlarm());
    } else {
        QCOMPARE(f.shell.commandTexts(), QStringList{command});
        // Button writes carry tag 0 and sender 1, and a write clears the status text.
        QCOMPARE(f.shell.commands.at(0).tag, 0);
        QCOMPARE(f.shell.commands.at(0).sender, 1);
        QVERIFY(f.w->StatusText().isEmpty());
    }
}

void TestDevsetWindow::shutdownModes()
{
    Window f;
    f.firstCycle();
    auto radio = [&](int i) { return f.w->findChild<QRadioButton *>(QStringLiteral("rbShutdown%1").arg(i)); };
    // TSO 2 selects the second radio; 4 and -1 select none and leave it checked.
    f.answer("TSO;2;");
    QVERIFY(radio(2)->isChecked());
    f.answer("TSO;4;");
    f.answer("TSO;-1;");
    QVERIFY(radio(2)->isChecked());
    QVERIFY(f.shell.commands.isEmpty());
    QCOMPARE(radio(1)->text(), QStringLiteral("Ruhe: 10 Min., Fertig/Alarm: 30 Min."));

    // Clicked near the left edge at half height, on the button's indicator, so the click checks
    // it.
    QTest::mouseClick(radio(3), Qt::LeftButton, {}, QPoint(5, radio(3)->height() / 2));
    // The shutdown mode goes out at once on the click, with tag 5.
    QCOMPARE(f.shell.commandTexts(), QStringList{"SSO;3"});
    QCOMPARE(f.shell.commands.at(0).tag, 5);
}

void TestDevsetWindow::languageNames()
{
    Window f(2, 4, true, 3);
    auto *spinner = f.child<TTextSpinner>("tspLanguage");
    // Before names arrive the spinner offers two fixed names.
    QCOMPARE(spinner->items(), (QStringList{"English", "Deutsch"}));
    f.answer("TIL;0;Svenska;");
    // Names are gathered by index; the spinner changes only once all three of LanguageCount have
    // come.
    f.answer("TIL;1;Norsk;");
    QCOMPARE(spinner->items(), (QStringList{"English", "Deutsch"}));
    f.answer("TIL;2;Suomi;");
    QCOMPARE(spinner->items(), (QStringList{"Svenska", "Norsk", "Suomi"}));
    QCOMPARE(f.w->LanguageNames(), (QStringList{"Svenska", "Norsk", "Suomi"}));
    f.answer("TSL;2;");
    QCOMPARE(spinner->currentText(), QStringLiteral("Suomi"));
    // Language 3 does not exist among three names and leaves the choice at index 2.
    f.answer("TSL;3;");
    QCOMPARE(spinner->index(), 2);
    // a new round starts the list again
    f.answer("TIL;0;Dansk;");
    QCOMPARE(f.w->LanguageNames(), QStringList{"Dansk"});
    QCOMPARE(spinner->items(), (QStringList{"Svenska", "Norsk", "Suomi"}));
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::spinners()
{
    Window f;
    f.firstCycle();
    auto *brightness = f.child<TTextSpinner>("tspBrightness");
    auto *programs = f.child<TTextSpinner>("tspPresetCount");
    auto *language = f.child<TTextSpinner>("tspLanguage");
    f.answer("TSB;7;");
    f.answer("TSM;4;");
    f.answer("TSL;1;");
    QCOMPARE(brightness->currentText(), QStringLiteral("7"));
    QCOMPARE(programs->currentText(), QStringLiteral("4"));
    QCOMPARE(language->index(), 1);
    QVERIFY(f.shell.commands.isEmpty());

    // Each step writes at once with tag 5: brightness 7 to 8, programs offered 4 to 3, language 1
    // to 0.
    brightness->stepBy(1);
    programs->stepBy(-1);
    language->stepBy(-1);
    QCOMPARE(f.shell.commandTexts(), (QStringList{"SSB;8", "SSM;3", "SSL;0"}));
    for (const auto &c : f.shell.commands)
        QCOMPARE(c.tag, 5);
    f.shell.clear();

    f.shell.info.DeviceOnline = false;
    f.w->SetOnOffLine(false);
    // Offline the spinner is disabled and a step still sends nothing.
    QVERIFY(!brightness->isEnabled());
    brightness->stepBy(1);
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::climateLamp()
{
    Window f;
    auto *lamp = f.child<TIndicatorLamp>("lampClimate");
    // The lamp follows the device information answer as the three cases show; going offline puts
    // it out whatever the last answer was.
    f.answer("TID;1;2.4.1;0;3;1;3;0;10;5;");
    QVERIFY(lamp->isLit());
    f.answer("TID;1;2.4.1;0;1;1;3;0;10;5;");
    QVERIFY(!lamp->isLit());
    f.answer("TID;1;2.4.1;0;2;0;3;0;10;5;");
    QVERIFY(lamp->isLit());
    f.shell.info.DeviceOnline = false;
    f.w->SetOnOffLine(false);
    QVERIFY(!lamp->isLit());
}

void TestDevsetWindow::firmwareGates_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("maxEnabled");
    QTest::addColumn<bool>("intervalLabel");
    QTest::addColumn<bool>("tempEnabled");
    QTest::addColumn<bool>("tempLabel");
    // Max intervals opens from 2.1, the reference temperature from 2.4; each firmware label shows
    // while its feature is closed for firmware, not when merely offline.
    QTest::newRow("2.0 online") << 2 << 0 << true << false << true << false << true;
    QTest::newRow("2.1 online") << 2 << 1 << true << true << false << false << true;
    QTest::newRow("2.4 online") << 2 << 4 << true << true << false << true << false;
    QTest::newRow("3.0 online") << 3 << 0 << true << true << false << true << false;
    QTest::newRow("2.4 offline") << 2 << 4 << false << false << false << false << false;
    // With no firmware known, offline, both labels show and both features are closed.
    QTest::newRow("unknown offline") << 0 << 0 << false << false << true << false << true;
}

void TestDevsetWindow::firmwareGates()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, online);
    QFETCH(bool, maxEnabled);
    QFETCH(bool, intervalLabel);
    QFETCH(bool, tempEnabled);
    QFETCH(bool, tempLabel);
    Window f(major, minor, online);
    // Told explicitly, the way the main window reports the link, so the gates are set from that
    // call.
    f.w->SetOnOffLine(online);
    QCOMPARE(f.child<QLineEdit>("eMaxIntervals")->isEnabled(), maxEnabled);
    QCOMPARE(f.child<QPushButton>("btnMaxIntervals")->isEnabled(), maxEnabled);
    QCOMPARE(!f.child<QLabel>("lblIntervalFirmware")->isHidden(), intervalLabel);
    // The interval boxes are hidden exactly when the firmware label is shown.
    QCOMPARE(!f.child<QCheckBox>("cbInterval1")->isHidden(), !intervalLabel);
    QCOMPARE(!f.child<QCheckBox>("cbInterval2")->isHidden(), !intervalLabel);
    QCOMPARE(f.child<QLineEdit>("eRefTemp")->isEnabled(), tempEnabled);
    QCOMPARE(f.child<QPushButton>("btnRefTemp")->isEnabled(), tempEnabled);
    QCOMPARE(!f.child<QLabel>("lblRefTempFirmware")->isHidden(), tempLabel);
    for (const char *name :
         {"btnRefresh", "btnReadTime", "btnSetTime", "btnSystemTime", "btnLogIntervall", "btnSavePreset", "btnImport"})
        QCOMPARE(f.w->findChild<QPushButton *>(name)->isEnabled(), online);
    for (const char *name : {"cbKeySignal", "cbEndSignal", "cbAlarmSignal", "cbBatteryWarning", "cbLogging"})
        QCOMPARE(f.w->findChild<QCheckBox *>(name)->isEnabled(), online);
    QCOMPARE(f.child<QLineEdit>("eLogIntervall")->isEnabled(), online);
    QCOMPARE(f.child<QWidget>("rgShutdown")->isEnabled(), online);
    // Close stays usable offline and on any firmware.
    QCOMPARE(f.child<QPushButton>("btnClose")->isEnabled(), true);
}

void TestDevsetWindow::enterMovesFocusAndChecks()
{
    Window f(2, 4);
    f.firstCycle();
    f.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    auto *edit = f.child<QLineEdit>("eLogIntervall");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "30");
    // Return checks the edit like its button: the focus moves on and SSI;30 goes out.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(f.take(), QStringList{"SSI;30"});

    // a failed check keeps the focus in the edit with its text selected
    edit->setFocus();
    edit->setText("500");
    // Key_Enter as well; 500 is above 240, so the focus stays, the text is selected for retyping,
    // and nothing is sent.
    QTest::keyClick(edit, Qt::Key_Enter);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QStringLiteral("500"));
    QCOMPARE(f.w->StatusText(), QStringLiteral("Wert muss kleiner oder gleich 240 sein"));
    QVERIFY(f.shell.commands.isEmpty());
}

void TestDevsetWindow::keyRules()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSQ;1;Eins;0;100;100;0;0;0;0;0;0;0;");
    auto *volume = f.child<QLineEdit>("eVolume1");
    volume->clear();
    // Under German a typed point turns into a comma in the volume edit.
    QTest::keyClicks(volume, "1.5");
    QCOMPARE(volume->text(), QStringLiteral("1,5"));
    // A refused key changes nothing and names the allowed characters in the status with an alarm.
    QTest::keyClick(volume, Qt::Key_A);
    QCOMPARE(volume->text(), QStringLiteral("1,5"));
    QCOMPARE(f.w->StatusText(), QStringLiteral("Nur Zeichen \"0123456789.,\" möglich"));
    QVERIFY(f.w->StatusAlarm());
    QTest::keyClick(volume, Qt::Key_Minus);
    QCOMPARE(volume->text(), QStringLiteral("1,5"));
    // An accepted key clears the refusal message.
    QTest::keyClick(volume, Qt::Key_5);
    QCOMPARE(volume->text(), QStringLiteral("1,55"));
    QVERIFY(f.w->StatusText().isEmpty());

    auto *temp = f.child<QLineEdit>("eRefTemp");
    temp->clear();
    // The reference temperature also takes a minus; the x is refused.
    QTest::keyClicks(temp, "-2,5x");
    QCOMPARE(temp->text(), QStringLiteral("-2,5"));
    QCOMPARE(f.w->StatusText(), QStringLiteral("Nur Zeichen \"0123456789.,-\" möglich"));

    auto *interval = f.child<QLineEdit>("eLogIntervall");
    interval->clear();
    // The interval edit takes digits only: "1a-2." leaves "12".
    QTest::keyClicks(interval, "1a-2.");
    QCOMPARE(interval->text(), QStringLiteral("12"));

    auto *name = f.child<QLineEdit>("eBez");
    name->clear();
    // The semicolon is refused and the name stops at ten characters: "ABCdefghij".
    QTest::keyClicks(name, "A;B;Cdefghijklm");
    QCOMPARE(name->text(), QStringLiteral("ABCdefghij"));
    QVERIFY(f.shell.commands.isEmpty());
}

// ---------------------------------------------------------------- sampling programs

void TestDevsetWindow::tsqExample()
{
    Window f(2, 4);
    f.firstCycle();
    // Program 3 is the only answer, yet the list of presets grows to three; it sits at index 2.
    f.answer("TSQ;3;Test;25;150;100;2;60;0;0;0;0;0;");
    QCOMPARE(f.w->Presets().size(), 3);
    const TPreSet &p = f.w->Presets().at(2);
    QCOMPARE(p.strBez, QStringLiteral("Test"));
    QCOMPARE(p.iVolType, 1);
    QVERIFY(p.fFlagFlow);
    QVERIFY(p.aSet[0].fIntervalMode);
    // 10.0 at 1.50 per minute is 6.67 minutes, 400 seconds of running time.
    QCOMPARE(p.aSet[0].tRunTime, 400);

    auto *list = f.child<QTableWidget>("lvPreset");
    // Only reported programs get a row, so one row for three presets.
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->columnCount(), 14);
    // Volume in tenths and flow in hundredths show as "10.0" and "1.50"; the 60 of the answer
    // shows as "01:00 h:m".
    const QStringList expected = {"3",   "Test", "10.0",      "1.50",      "01:00 h:m", "00:10 m:s", "Ein",
                                  "0.0", "0.00", "00:00 m:s", "00:00 m:s", "Aus",       "Ein",       "SL"};
    for (int c = 0; c < 14; ++c)
        QCOMPARE(list->item(0, c)->text(), expected.at(c));
    const QStringList headers = {"Nr.",      "Bezeichnung", "Vol. K1",          "Fluss K1", "Dauer K1",
                                 "Verz. K1", "Interv. K1",  "Vol. K2",          "Fluss K2", "Dauer K2",
                                 "Verz. K2", "Interv. K2",  "Flussüberwachung", "L"};
    for (int c = 0; c < 14; ++c)
        QCOMPARE(list->horizontalHeaderItem(c)->text(), headers.at(c));

    // the editor follows the row
    QCOMPARE(f.child<QLineEdit>("eNr")->text(), QStringLiteral("3"));
    QCOMPARE(f.child<QLineEdit>("eBez")->text(), QStringLiteral("Test"));
    QCOMPARE(f.child<QLineEdit>("eFlow1")->text(), QStringLiteral("1.50"));
    QCOMPARE(f.child<QLineEdit>("eVolume1")->text(), QStringLiteral("10.0"));
    QCOMPARE(f.child<QLineEdit>("eTime1")->text(), QStringLiteral("01:00 h:m"));
    QVERIFY(!f.child<QLineEdit>("eTime1")->isReadOnly());
    QVERIFY(f.child<QLineEdit>("eTime2")->isReadOnly());
    QCOMPARE(f.child<QLineEdit>("eDelay1")->text(), QStringLiteral("00:10 m:s"));
    QVERIFY(f.child<QCheckBox>("cbFlowControl")->isChecked());
    QVERIFY(f.child<QCheckBox>("cbInterval1")->isChecked());
    QVERIFY(f.child<QRadioButton>("rbVolType1")->isChecked());
    QCOMPARE(f.child<QLabel>("lblVolUnit1")->text(), QStringLiteral("[SL]"));
    QCOMPARE(f.child<QLabel>("lblFlowUnit2")->text(), QStringLiteral("[SL/min]"));
    // The first answer loads into the editor, index 2.
    QCOMPARE(f.w->LoadedPreset(), 2);

    // German number format
    f.answer("TSQ;4;Vier;0;100;100;0;0;0;0;0;0;0;");
    // Row 0 is program 3 again, so selecting it keeps LoadedPreset at 2 after the second answer.
    list->selectRow(0);
    QCOMPARE(f.w->LoadedPreset(), 2);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // SwitchLanguage reformats rows and editor in the new locale and keeps the loaded program.
    f.w->SwitchLanguage();
    QCOMPARE(list->item(0, 2)->text(), QStringLiteral("10,0"));
    QCOMPARE(list->item(0, 3)->text(), QStringLiteral("1,50"));
    QCOMPARE(f.w->LoadedPreset(), 2);
    QCOMPARE(f.child<QLineEdit>("eFlow1")->text(), QStringLiteral("1,50"));
}

void TestDevsetWindow::tspIntoEmptyList()
{
    Window f(2, 0);
    f.firstCycle();
    // A 2.0 answer: program 7 makes seven presets, and the six before it stay empty with number 0.
    f.answer("TSP;7;Sieben;2;80;240;7;0;0;0;0;");
    QCOMPARE(f.w->Presets().size(), 7);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.w->Presets().at(i).ilfdNr, 0);
    auto *list = f.child<QTableWidget>("lvPreset");
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("7"));
    // 24.0 at 0.80 per minute gives the 30:00 running time; delay 7 shows as 01:00.
    QCOMPARE(list->item(0, 4)->text(), QStringLiteral("30:00 m:s"));
    QCOMPARE(list->item(0, 5)->text(), QStringLiteral("01:00 m:s"));
    QCOMPARE(list->item(0, 13)->text(), QStringLiteral("l"));

    // another program loads, then selecting row 7 loads it again
    f.answer("TSP;2;Zwei;0;100;100;0;0;0;0;0;");
    // The next answer loads program 2 into the editor and adds a second row behind program 7.
    QCOMPARE(f.child<QLineEdit>("eNr")->text(), QStringLiteral("2"));
    QCOMPARE(list->rowCount(), 2);
    list->selectRow(0);
    QCOMPARE(f.child<QLineEdit>("eNr")->text(), QStringLiteral("7"));
    QCOMPARE(f.child<QLineEdit>("eBez")->text(), QStringLiteral("Sieben"));
    // Row 0 is program 7, index 6 in the presets.
    QCOMPARE(f.w->LoadedPreset(), 6);

    // an answer for a listed program updates its row in place
    f.answer("TSP;7;Neu;2;80;240;7;0;0;0;0;");
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("Neu"));
}

void TestDevsetWindow::rowColours()
{
    Window f(2, 4);
    f.firstCycle();
    for (int n = 1; n <= 5; ++n)
        f.answer(QStringLiteral("TSQ;%1;P%1;0;100;100;0;0;0;0;0;0;0;").arg(n));
    // Three programs offered: rows 0 to 2 get green text, rows 3 and 4 the normal text colour.
    f.answer("TSM;3;");
    auto *list = f.child<QTableWidget>("lvPreset");
    const QColor green(0, 128, 0);
    const QColor normal = list->palette().color(QPalette::Text);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 14; ++c)
            QCOMPARE(list->item(r, c)->foreground().color(), r < 3 ? green : normal);
    const QColor tip = list->palette().color(QPalette::ToolTipBase);
    const QColor yellow(255, 255, 130);
    const QColor window = list->palette().color(QPalette::Base);
    for (int c = 0; c < 14; ++c) {
        // Channel 1 columns 2 to 6 use the tooltip base colour, channel 2 columns 7 to 11 light
        // yellow, the rest the list's base.
        const QColor expected = (c >= 2 && c <= 6) ? tip : (c >= 7 && c <= 11) ? yellow : window;
        QCOMPARE(list->item(4, c)->background().color(), expected);
    }
    QVERIFY(tip != yellow);

    // the operator offers more programs: the rows follow at once
    f.child<TTextSpinner>("tspPresetCount")->stepBy(2);
    QCOMPARE(f.take(), QStringList{"SSM;5"});
    QCOMPARE(list->item(4, 0)->foreground().color(), green);
}

void TestDevsetWindow::savePreset_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("running time too short") << ""
                                            << ""
                                            << ""
                                            << "Probenahmezeit bei Kanal 1 zu kurz für Intervallbetrieb";
    QTest::newRow("set duration too short") << "40"
                                            << "30m"
                                            << ""
                                            << "Probenahmedauer bei Kanal 1 zu kurz für Intervallbetrieb";
    QTest::newRow("set duration long enough") << "40"
                                              << "35m"
                                              << "SSQ;3;Test;25;150;400;2;35;0;0;0;0"
                                              << "";
    QTest::newRow("set duration as h:m") << "40"
                                         << "1:30h"
                                         << "SSQ;3;Test;25;150;400;2;90;0;0;0;0"
                                         << "";
    QTest::newRow("set duration below 2X + Y") << "40"
                                               << "20m"
                                               << ""
                                               << "Wert muss größer oder gleich 1500 sein";
    QTest::newRow("set duration no time") << "40"
                                          << "zwei"
                                          << ""
                                          << "Kein gültiger Zeitwert";
}

void TestDevsetWindow::savePreset()
{
    QFETCH(QString, volume);
    QFETCH(QString, time);
    QFETCH(QString, command);
    QFETCH(QString, message);
    Window f(2, 4);
    // Limits for interval mode used by the save checks.
    f.shell.info.IntervalLimit1 = 10;
    f.shell.info.IntervalLimit2 = 5;
    f.firstCycle();
    // Program 3 runs channel 1 in interval mode with a set duration of 60 and a running time of
    // 400 s, too short on its own.
    f.answer("TSQ;3;Test;25;150;100;2;60;0;0;0;0;0;");
    if (!volume.isEmpty()) {
        // 40.0 at 1.50 per minute gives 1600 s; the set duration edit keeps "01:00 h:m".
        f.child<QLineEdit>("eVolume1")->setText(volume);
        QVERIFY(f.w->eVolumeExit(0));
        QCOMPARE(f.w->Presets().at(2).aSet[0].tRunTime, 1600);
        QCOMPARE(f.child<QLineEdit>("eTime1")->text(), QStringLiteral("01:00 h:m"));
    }
    if (!time.isEmpty())
        f.child<QLineEdit>("eTime1")->setText(time);
    QTest::mouseClick(f.child<QPushButton>("btnSavePreset"), Qt::LeftButton);
    if (command.isEmpty()) {
        QVERIFY(f.shell.commands.isEmpty());
        QCOMPARE(f.w->StatusText(), message);
        QVERIFY(f.w->StatusAlarm());
    } else {
        QCOMPARE(f.shell.commandTexts(), QStringList{command});
        // The program write carries tag 0; a refused one sends nothing and leaves an alarm.
        QCOMPARE(f.shell.commands.at(0).tag, 0);
        QVERIFY(!f.w->StatusAlarm());
    }
}

// The designation as the operator gives it: typed, pasted, or already in the field. It is one
// field of the program write whatever it holds, or the write is refused with the reason.
void TestDevsetWindow::hostileDesignation_data()
{
    QTest::addColumn<QString>("mode"); // "set", "paste" (after "Test"), "keys" (typed after clearing)
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("command"); // empty: refused
    QTest::addColumn<QString>("message");
    // The fields after the name, as the program 3 answer gives them.
    const QString rest = QStringLiteral(";9;150;100;2;0;0;0;0;0");
    // Placeholders such as %1 or %L1 go out as typed, not filled in.
    QTest::newRow("%1") << "set"
                        << "A%1"
                        << "SSQ;3;A%1" + rest << "";
    QTest::newRow("Rein%5") << "set"
                            << "Rein%5"
                            << "SSQ;3;Rein%5" + rest << "";
    QTest::newRow("%L1") << "set"
                         << "%L1x"
                         << "SSQ;3;%L1x" + rest << "";
    QTest::newRow("50%") << "set"
                         << "50%"
                         << "SSQ;3;50%" + rest << "";
    // A semicolon, a line break or a euro sign in the field refuses the write with its own reason.
    QTest::newRow("; in the field") << "set"
                                    << "a;b"
                                    << ""
                                    << "Bezeichnung: das Trennzeichen \";\" ist nicht erlaubt";
    QTest::newRow("CR LF in the field") << "set"
                                        << "a\r\nSDI"
                                        << ""
                                        << "Bezeichnung: Zeilenumbrüche sind nicht erlaubt";
    QTest::newRow("euro in the field") << "set"
                                       << "5 €"
                                       << ""
                                       << "Bezeichnung: das Zeichen \"€\" kann das Gerät nicht darstellen";
    // A paste the field cannot take leaves "Test", and "Test" is written.
    QTest::newRow("pasted ;") << "paste"
                              << ";26"
                              << "SSQ;3;Test" + rest << "";
    QTest::newRow("pasted euro") << "paste"
                                 << "€"
                                 << "SSQ;3;Test" + rest << "";
    QTest::newRow("pasted line break") << "paste"
                                       << "\nSDI;128"
                                       << "SSQ;3;Test" + rest << "";
    QTest::newRow("typed ;") << "keys"
                             << "Te;st"
                             << "SSQ;3;Test" + rest << "";
    // 5000 characters go out cut to ten.
    QTest::newRow("very long text") << "set" << QString(5000, 'x') << "SSQ;3;xxxxxxxxxx" + rest << "";
}

void TestDevsetWindow::hostileDesignation()
{
    QFETCH(QString, mode);
    QFETCH(QString, input);
    QFETCH(QString, command);
    QFETCH(QString, message);
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSQ;3;Test;9;150;100;2;0;0;0;0;0;0;");
    QLineEdit *bez = f.child<QLineEdit>("eBez");
    if (mode == "set") {
        bez->setText(input);
    } else if (mode == "paste") {
        bez->setText(QStringLiteral("Test"));
        QApplication::clipboard()->setText(input);
        bez->setFocus();
        bez->end(false);
        bez->paste();
        // The refused paste left the field as it was.
        QCOMPARE(bez->text(), QStringLiteral("Test"));
    } else {
        bez->clear();
        QTest::keyClicks(bez, input);
    }
    QTest::mouseClick(f.child<QPushButton>("btnSavePreset"), Qt::LeftButton);
    // No command reached the shell in a form it refuses, written or not.
    QVERIFY(f.shell.refusedCommands.isEmpty());
    if (command.isEmpty()) {
        QVERIFY(f.shell.commands.isEmpty());
        QCOMPARE(f.w->StatusText(), message);
        QVERIFY(f.w->StatusAlarm());
        // A refused write leaves the stored name unchanged.
        QCOMPARE(f.w->Presets().at(2).strBez, QStringLiteral("Test")); // nothing taken over
    } else {
        QCOMPARE(f.shell.commandTexts(), QStringList{command});
        QVERIFY(!f.w->StatusAlarm());
    }
}

// A preset file as a damaged or hand-edited file gives it, through the window's import.
void TestDevsetWindow::hostileImport_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("command"); // empty: not sent
    QTest::addColumn<QString>("report");  // the fault line reported, empty: none
    // The section goes into the file under [preset_02]; keys not given go out as 0, as the delay
    // rows show.
    QTest::newRow("name %1") << QByteArray("name=A%1\nflow_1=1\nvolume_1=10\n") << "SSQ;2;A%1;0;100;100;0;0;0;0;0;0"
                             << "";
    QTest::newRow("name Rein%5") << QByteArray("name=Rein%5\nflow_1=1\nvolume_1=10\n")
                                 << "SSQ;2;Rein%5;0;100;100;0;0;0;0;0;0"
                                 << "";
    // 1446 is the highest delay code accepted, the code 24 h gives in delayEdit; 1447 and -5 are
    // reported with the value as written.
    QTest::newRow("delay 1446") << QByteArray("name=Tag\ndelay_1=1446\n") << "SSQ;2;Tag;0;0;0;1446;0;0;0;0;0"
                                << "";
    QTest::newRow("delay 1447") << QByteArray("name=Tag\ndelay_1=1447\n") << ""
                                << "  Kanal 1: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (1447)";
    QTest::newRow("delay -5") << QByteArray("name=Neg\ndelay_1=-5\n") << ""
                              << "  Kanal 1: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (-5)";
    QTest::newRow("delay 71582795")
        << QByteArray("name=Gross\ndelay_2=71582795\n") << ""
        << "  Kanal 2: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (71582795)";
    // The euro sign written as UTF-8 bytes.
    QTest::newRow("name with euro") << QByteArray("name=5 \xE2\x82\xAC\n") << ""
                                    << "  Bezeichnung: das Zeichen \"€\" kann das Gerät nicht darstellen";
}

void TestDevsetWindow::hostileImport()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, command);
    QFETCH(QString, report);
    QTemporaryDir dir;
    const QString file = dir.filePath("feindlich.sxp");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[preset_02]\n" + section);
    }
    Window f(2, 4);
    f.firstCycle();
    // Programs 1 and 2 answered, so program 2 exists in the window.
    for (int n = 1; n <= 2; ++n)
        f.answer(QStringLiteral("TSQ;%1;Alt;0;100;100;0;0;0;0;0;0;0;").arg(n));
    f.w->ImportPresetFile(file);
    QVERIFY(f.shell.refusedCommands.isEmpty());
    if (command.isEmpty()) {
        QVERIFY(f.shell.commands.isEmpty());
        QCOMPARE(f.shell.reports.size(), 1);
        QVERIFY(f.shell.reports.at(0).alarm);
        // One alarm report per refused program: a heading with its number, then one indented line
        // per fault.
        QCOMPARE(f.shell.reports.at(0).text,
                 QStringLiteral("Voreinstellprogramm Nummer 2 konnte nicht importiert werden:\n") + report);
    } else {
        QCOMPARE(f.shell.commandTexts(), QStringList{command});
        QVERIFY(f.shell.reports.isEmpty());
    }
}

// A paste the field cannot take leaves it as it was, as the key filter does for typing.
void TestDevsetWindow::pasteIsChecked_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    // The pasted text is judged together with the field: ";5" leaves "1", ".5" makes "1.5".
    QTest::newRow("flow ;") << "eFlow1"
                            << ";5"
                            << "1";
    QTest::newRow("flow digits") << "eFlow1"
                                 << ".5"
                                 << "1.5";
    QTest::newRow("volume letters") << "eVolume2"
                                    << "abc"
                                    << "1";
    QTest::newRow("reference temperature euro") << "eRefTemp"
                                                << "€"
                                                << "1";
    // A minus is allowed in the reference temperature, so "1-" stays though it is no number; the
    // button check refuses it later.
    QTest::newRow("reference temperature minus") << "eRefTemp"
                                                 << "-"
                                                 << "1-";
    QTest::newRow("log interval ;") << "eLogIntervall"
                                    << ";2"
                                    << "1";
}

void TestDevsetWindow::pasteIsChecked()
{
    QFETCH(QString, edit);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSQ;1;Fluss;0;100;100;0;0;0;0;0;0;0;");
    // The edit's name converts from the data string.
    QLineEdit *e = f.child<QLineEdit>(edit.toLatin1().constData());
    e->setText(QStringLiteral("1"));
    QApplication::clipboard()->setText(pasted);
    e->setFocus();
    e->end(false);
    e->paste();
    QCOMPARE(e->text(), result);
}

void TestDevsetWindow::flowLimit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // The highest flow is 1.90, in either locale's format, and goes out as 190 hundredths.
    QTest::newRow("1.9") << "en_US"
                         << "1.9"
                         << "SSQ;1;Fluss;0;190;100;0;0;0;0;0;0"
                         << "";
    QTest::newRow("1,9") << "de_DE"
                         << "1,9"
                         << "SSQ;1;Fluss;0;190;100;0;0;0;0;0;0"
                         << "";
    QTest::newRow("1.91") << "en_US"
                          << "1.91"
                          << ""
                          << "Wert muss kleiner oder gleich 1.90 sein";
    // 1.234 is rounded to two decimals: 123.
    QTest::newRow("rounded to two decimals") << "en_US"
                                             << "1.234"
                                             << "SSQ;1;Fluss;0;123;100;0;0;0;0;0;0"
                                             << "";
}

void TestDevsetWindow::flowLimit()
{
    QFETCH(QString, locale);
    QFETCH(QString, flow);
    QFETCH(QString, command);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(locale));
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSQ;1;Fluss;0;100;100;0;0;0;0;0;0;0;");
    f.child<QLineEdit>("eFlow1")->setText(flow);
    QTest::mouseClick(f.child<QPushButton>("btnSavePreset"), Qt::LeftButton);
    if (command.isEmpty()) {
        QVERIFY(f.shell.commands.isEmpty());
        QCOMPARE(f.w->StatusText(), message);
        // A refused flow leaves the program's flow at 1.0.
        QCOMPARE(f.w->Presets().at(0).aSet[0].sSetFlow, 1.0f);
    } else {
        QCOMPARE(f.shell.commandTexts(), QStringList{command});
    }
}

void TestDevsetWindow::delayEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    // The edit shows what the delay code stands for, not what was typed: 15 s gives code 2 and
    // "00:10 m:s".
    QTest::newRow("15 s") << "15" << true << 2 << "00:10 m:s";
    QTest::newRow("90 s") << "90" << true << 7 << "01:00 m:s";
    QTest::newRow("one day") << "24h" << true << 1446 << "24:00 h:m";
    // More than a day is refused against 86400 seconds; letters are no time.
    QTest::newRow("beyond a day") << "24h 1m" << false << 0 << "Wert muss kleiner oder gleich 86400 sein";
    QTest::newRow("letters") << "bald" << false << 0 << "Kein gültiger Zeitwert";
}

void TestDevsetWindow::delayEdit()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(int, code);
    QFETCH(QString, shown);
    Window f(2, 4);
    f.firstCycle();
    // Channel 2 set, so its delay edit is in use.
    f.answer("TSQ;1;Eins;0;100;100;0;0;100;100;0;0;0;");
    auto *edit = f.child<QLineEdit>("eDelay2");
    edit->setText(typed);
    QCOMPARE(f.w->eDelayExit(1), ok);
    if (ok) {
        QCOMPARE(f.w->Presets().at(0).aSet[1].iDelayCode, code);
        QCOMPARE(edit->text(), shown);
        QVERIFY(f.w->StatusText().isEmpty());
    } else {
        // A refused delay leaves code 0 and the reason in the status.
        QCOMPARE(f.w->Presets().at(0).aSet[1].iDelayCode, 0);
        QCOMPARE(f.w->StatusText(), shown);
        QVERIFY(f.w->StatusAlarm());
    }
}

void TestDevsetWindow::shortDesignationDoesNothing()
{
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSQ;1;Eins;0;100;100;0;0;0;0;0;0;0;");
    // A one-letter name sends nothing and leaves the status text as it was.
    f.w->ShowStatusText("vorher");
    f.child<QLineEdit>("eBez")->setText("E");
    QTest::mouseClick(f.child<QPushButton>("btnSavePreset"), Qt::LeftButton);
    QVERIFY(f.shell.commands.isEmpty());
    QCOMPARE(f.w->StatusText(), QStringLiteral("vorher"));

    // a new designation goes out with the program
    f.child<QLineEdit>("eBez")->setText("Neuer Name");
    QTest::mouseClick(f.child<QPushButton>("btnSavePreset"), Qt::LeftButton);
    QCOMPARE(f.shell.commandTexts(), QStringList{"SSQ;1;Neuer Name;0;100;100;0;0;0;0;0;0"});
}

void TestDevsetWindow::volumeWithoutFlowKeepsRunTime()
{
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSQ;1;Eins;0;100;100;0;0;0;0;0;0;0;");
    // 10.0 at 1.00 per minute is 600 s.
    QCOMPARE(f.w->Presets().at(0).aSet[0].tRunTime, 600);
    f.child<QLineEdit>("eFlow1")->setText("0");
    QVERIFY(f.w->eFlowExit(0));
    f.child<QLineEdit>("eVolume1")->setText("30");
    QVERIFY(f.w->eVolumeExit(0));
    // With flow 0 the volume changes and the running time stays at 600 s.
    QCOMPARE(f.w->Presets().at(0).aSet[0].sSetVolume, 30.0f);
    QCOMPARE(f.w->Presets().at(0).aSet[0].tRunTime, 600);
    // with a flow again the running time follows
    f.child<QLineEdit>("eFlow1")->setText("1.5");
    QVERIFY(f.w->eFlowExit(0));
    // 30 at 1.5 per minute is 20 minutes, 1200 s.
    QCOMPARE(f.w->Presets().at(0).aSet[0].tRunTime, 1200);
    QCOMPARE(f.child<QLineEdit>("eTime1")->text(), QStringLiteral("20:00 m:s"));
}

void TestDevsetWindow::volumeTypeWithoutClimate()
{
    Window f(2, 4, true, 3, false);
    f.firstCycle();
    f.answer("TSQ;2;Liter;2;100;100;0;0;0;0;0;0;0;");
    // Without the climate package the third type is hidden and no type shown as chosen, yet the
    // program keeps type 2 and writes it back.
    QVERIFY(f.child<QRadioButton>("rbVolType2")->isHidden());
    for (const char *name : {"rbVolType0", "rbVolType1", "rbVolType2"})
        QVERIFY(!f.w->findChild<QRadioButton *>(name)->isChecked());
    QCOMPARE(f.w->Presets().at(1).iVolType, 2);
    QTest::mouseClick(f.child<QPushButton>("btnSavePreset"), Qt::LeftButton);
    QCOMPARE(f.take(), QStringList{"SSQ;2;Liter;2;100;100;0;0;0;0;0;0"});

    // choosing a type changes the program and the unit labels
    auto *sl = f.child<QRadioButton>("rbVolType1");
    // Clicked on the indicator; the type and unit labels change at once.
    QTest::mouseClick(sl, Qt::LeftButton, {}, QPoint(5, sl->height() / 2));
    QCOMPARE(f.w->Presets().at(1).iVolType, 1);
    QCOMPARE(f.child<QLabel>("lblVolUnit1")->text(), QStringLiteral("[SL]"));

    // with the climate package the third type is offered
    Window g(2, 4, true, 3, true);
    g.firstCycle();
    g.answer("TSQ;2;Liter;2;100;100;0;0;0;0;0;0;0;");
    QVERIFY(!g.child<QRadioButton>("rbVolType2")->isHidden());
    // With the climate package type 2 is shown and checked, with litres per minute.
    QVERIFY(g.child<QRadioButton>("rbVolType2")->isChecked());
    QCOMPARE(g.child<QLabel>("lblFlowUnit1")->text(), QStringLiteral("[l/min]"));
}

void TestDevsetWindow::savedWithSspBefore21()
{
    Window f(2, 0);
    f.firstCycle();
    const QString answer = "TSP;5;Alt;9;120;300;3;45;600;4;0;";
    f.answer(answer);
    // Before 2.1 the save goes out as SSP with exactly the fields of the answer.
    QTest::mouseClick(f.child<QPushButton>("btnSavePreset"), Qt::LeftButton);
    QCOMPARE(f.take(), QStringList{writeOfAnswer(answer)});
}

void TestDevsetWindow::offlineSendsNoProgram()
{
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSQ;1;Eins;0;100;100;0;0;0;0;0;0;0;");
    f.shell.info.DeviceOnline = false;
    f.w->SetOnOffLine(false);
    // Sent directly, past the button, and still nothing goes out offline.
    f.w->SendPreset(f.w->Presets().at(0));
    QVERIFY(f.shell.commands.isEmpty());
}

// ---------------------------------------------------------------- preset files

void TestDevsetWindow::exportImportRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Window f(2, 4);
    f.firstCycle();
    QStringList answers;
    // Ten programs with varying fields; every third also sets channel 2.
    for (int n = 1; n <= 10; ++n)
        answers << QStringLiteral("TSQ;%1;Prog %1;%2;%3;%4;%5;%6;%7;%8;%9;%10;0;")
                       .arg(n)
                       .arg(n % 2 ? 9 : 16)
                       .arg(50 + 13 * n)
                       .arg(1000 + 37 * n)
                       .arg(n)
                       .arg(n % 2 ? 0 : 200)
                       .arg(n % 3 ? 0 : 190)
                       .arg(n % 3 ? 0 : 49999)
                       .arg(20 + n)
                       .arg(0);
    for (const QString &a : answers)
        f.answer(a);
    // Written with a comma as separator, then read with a point, so the numbers must survive a
    // change of separator.
    f.w->setPresetFileSeparator(QLatin1Char(','));
    const QString file = dir.filePath("geraet.sxp");
    QVERIFY(f.w->ExportPresetFile(file));
    QVERIFY(!f.w->StatusAlarm());
    TIniFile ini(file);
    QCOMPARE(ini.sections().size(), 10);
    for (const QString &s : ini.sections())
        QCOMPARE(ini.keys(s).size(), 13);

    // read on a PC with the other separator: every program goes out as it was read
    f.w->setPresetFileSeparator(QLatin1Char('.'));
    f.w->ImportPresetFile(file);
    QStringList expected;
    for (const QString &a : answers)
        expected << writeOfAnswer(a);
    // Each imported program goes out as the write matching its answer.
    QCOMPARE(f.shell.commandTexts(), expected);
    QVERIFY(f.shell.reports.isEmpty());
    // the import itself leaves the list to the device's answers
    QCOMPARE(f.w->Presets().size(), 10);
}

void TestDevsetWindow::importReportsFaults()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("fehler.sxp");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Program 1 is good; program 3 has type 3 and flow 2.00 above 1.90; program 4 has no name.
        out.write("[preset_01]\nname=Gut\nflow_1=1\nvolume_1=10\n"
                  "[preset_03]\nname=Schlecht\nvoltype=3\nflow_1=2\nvolume_1=10\n"
                  "[preset_04]\nvolume_1=1\nflow_1=0.5\n");
    }
    Window f(2, 4);
    f.firstCycle();
    for (int n = 1; n <= 4; ++n)
        f.answer(QStringLiteral("TSQ;%1;Alt %1;0;100;100;0;0;0;0;0;0;0;").arg(n));
    f.w->ImportPresetFile(file);
    QCOMPARE(f.shell.commandTexts(),
             (QStringList{"SSQ;1;Gut;0;100;100;0;0;0;0;0;0", "SSQ;4;Import P 4;0;50;10;0;0;0;0;0;0"}));
    QCOMPARE(f.shell.reports.size(), 1);
    QVERIFY(f.shell.reports.at(0).alarm);
    // One report for program 3, listing both of its faults.
    QCOMPARE(f.shell.reports.at(0).text,
             QStringLiteral("Voreinstellprogramm Nummer 3 konnte nicht importiert werden:\n"
                            "  Wert für Volumentyp ungütig (3)\n"
                            "  Kanal 1: Volumenstrom liegt außerhalb des gültigen Bereichs (2.00)"));

    // offline: checked and reported, but nothing is sent
    f.shell.clear();
    f.shell.info.DeviceOnline = false;
    f.w->SetOnOffLine(false);
    f.w->ImportPresetFile(file);
    // Offline the file is still checked and reported, with no write.
    QVERIFY(f.shell.commands.isEmpty());
    QCOMPARE(f.shell.reports.size(), 1);

    // a file that is not there is reported, not taken as empty
    f.shell.clear();
    f.w->ImportPresetFile(dir.filePath("fehlt.sxp"));
    QCOMPARE(f.shell.reports.size(), 1);
    QVERIFY(f.shell.reports.at(0).alarm);
}

void TestDevsetWindow::exportButtonFollowsPresets()
{
    Window f(2, 4, false);
    auto *button = f.child<QPushButton>("btnExport");
    // Offline with no presets the export button is off; one answer turns it on.
    QVERIFY(!button->isEnabled());
    f.answer("TSQ;1;Eins;0;100;100;0;0;0;0;0;0;0;");
    QVERIFY(button->isEnabled());
    f.shell.info.DeviceOnline = true;
    f.w->SetOnOffLine(true);
    f.tick(); // the first cycle empties the list before reading it again
    // Online the first tick empties the list, and the button stays on.
    QVERIFY(f.w->Presets().isEmpty());
    QVERIFY(button->isEnabled());
    f.shell.info.DeviceOnline = false;
    f.w->SetOnOffLine(false);
    // Offline with an empty list it is off again.
    QVERIFY(!button->isEnabled());
}

// Programs 1 and 2 did not answer: their places in the list are empty, and neither goes into
// the file, so that importing the file later leaves the pump's programs 1 and 2 alone.
void TestDevsetWindow::exportLeavesOutUnreportedPrograms()
{
    QTemporaryDir dir;
    Window f(2, 4);
    f.firstCycle();
    f.answer("TSQ;3;Drei;0;150;100;0;0;0;0;0;0;0;");
    QCOMPARE(f.w->Presets().size(), 3);
    const QString file = dir.filePath("teil.sxp");
    QVERIFY(f.w->ExportPresetFile(file));
    // Only program 3 answered, so the file has only its section.
    QCOMPARE(TIniFile(file).sections(), QStringList{"preset_03"});

    Window other(2, 4);
    other.firstCycle();
    for (int n = 1; n <= 3; ++n)
        other.answer(QStringLiteral("TSQ;%1;Alt %1;0;100;100;0;0;0;0;0;0;0;").arg(n));
    other.w->ImportPresetFile(file);
    // Importing into a window holding programs 1 to 3 writes program 3 alone.
    QCOMPARE(other.shell.commandTexts(), QStringList{"SSQ;3;Drei;0;150;100;0;0;0;0;0;0"});
    QVERIFY(other.shell.reports.isEmpty());
}

QTEST_MAIN(TestDevsetWindow)
#include "tst_devset_window.moc"

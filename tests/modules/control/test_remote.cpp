// The device view with the recording shell: display lines, LED codes and blink phases, keys,
// poll intervals and the offline state.
#include "link/orderstatus.h"
#include "recordingshell.h"
#include "remote.h"

#include "widgets/led.h"
#include "widgets/roundbutton.h"

#include <QLabel>
#include <QtTest>

namespace {

const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor Orange(248, 159, 71);

struct Fixture
{
    RecordingShell shell;
    TfRemote window{shell};

    explicit Fixture(bool online = true)
    {
        shell.info.DeviceOnline = online;
        window.show();
        window.SetOnOffLine(online);
    }
    TLed *led(int i) { return window.findChild<TLed *>(QStringLiteral("led%1").arg(i)); }
    // Colour as the LED shows it, invalid when unlit.
    QColor shown(int i) { return led(i)->isLit() ? led(i)->currentColor() : QColor(); }
    int count(const QString &text) { return shell.commandTexts().count(text); }
};

} // namespace

class TestRemote : public QObject
{
    Q_OBJECT
private slots:
    void displayLines_data();
    void displayLines();
    void identicalAnswerChangesNothing();
    void ledCodes_data();
    void ledCodes();
    void unknownCodeKeepsLed();
    void keys_data();
    void keys();
    void pollIntervals_data();
    void pollIntervals();
    void offline();
};

void TestRemote::displayLines_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("arrows and empty line") << QStringLiteral("TMN;Menu|;^ Start;;12:00;")
                                           << QStringList{QStringLiteral("Menu\u2193"), QStringLiteral("\u2191 Start"),
                                                          QString(), QStringLiteral("12:00")};
    QTest::newRow("two fields only") << QStringLiteral(
        "TMN;A^B|;x") << QStringList{QStringLiteral("A\u2191B\u2193"), QStringLiteral("x"), QString(), QString()};
}

void TestRemote::displayLines()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, lines);
    Fixture f;
    f.window.RXData(OrderAnswered, 1, answer);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.window.DisplayLine(i), lines.at(i));
    // A failed order must not touch the display.
    f.window.RXData(OrderFailed, 1, QStringLiteral("TMN;other;other;other;other;"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.window.DisplayLine(i), lines.at(i));
}

void TestRemote::identicalAnswerChangesNothing()
{
    Fixture f;
    const QString answer = QStringLiteral("TMN;Menu|;^ Start;;12:00;");
    f.window.RXData(OrderAnswered, 1, answer);
    const int afterFirst = f.window.DisplayUpdates();
    QVERIFY(afterFirst > 0);
    f.window.RXData(OrderAnswered, 1, answer);
    QCOMPARE(f.window.DisplayUpdates(), afterFirst);
    // One changed line redraws exactly that line.
    f.window.RXData(OrderAnswered, 1, QStringLiteral("TMN;Menu|;^ Start;;12:01;"));
    QCOMPARE(f.window.DisplayUpdates(), afterFirst + 1);
    QCOMPARE(f.window.DisplayLine(3), QStringLiteral("12:01"));
}

void TestRemote::ledCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("phaseOn");
    QTest::addColumn<QColor>("phaseOff");
    QTest::newRow("0 off") << 0 << QColor() << QColor();
    QTest::newRow("1 green") << 1 << Green << Green;
    QTest::newRow("2 red") << 2 << Red << Red;
    QTest::newRow("3 orange") << 3 << Orange << Orange;
    QTest::newRow("4 green blink") << 4 << Green << QColor();
    QTest::newRow("8 red blink") << 8 << Red << QColor();
    QTest::newRow("12 orange blink") << 12 << Orange << QColor();
    QTest::newRow("6 orange/red") << 6 << Orange << Red;
    QTest::newRow("9 orange/green") << 9 << Orange << Green;
    QTest::newRow("18 red/orange") << 18 << Red << Orange;
    QTest::newRow("24 red/green") << 24 << Red << Green;
    QTest::newRow("33 green/orange") << 33 << Green << Orange;
    QTest::newRow("36 green/red") << 36 << Green << Red;
}

void TestRemote::ledCodes()
{
    QFETCH(int, code);
    QFETCH(QColor, phaseOn);
    QFETCH(QColor, phaseOff);
    Fixture f;
    // LED 2 gets a different code so that a mix-up of the fields shows.
    f.window.RXData(OrderAnswered, 1, QStringLiteral("TML;%1;1;").arg(code));
    QCOMPARE(f.window.LedCode(0), code);
    QCOMPARE(f.window.LedCode(1), 1);
    // Walk two full seconds in 50 ms ticks: the phase toggles every 400 ms.
    int toggles = 0;
    bool lastPhase = f.window.BlinkPhase();
    for (int t = 0; t < 2000; t += 50) {
        f.shell.tick(f.window);
        if (f.window.BlinkPhase() != lastPhase) {
            ++toggles;
            lastPhase = f.window.BlinkPhase();
        }
        const QColor expected = f.window.BlinkPhase() ? phaseOn : phaseOff;
        QCOMPARE(f.shown(1), expected);
        QCOMPARE(f.shown(2), Green);
    }
    QCOMPARE(toggles, 5);
}

void TestRemote::unknownCodeKeepsLed()
{
    Fixture f;
    f.window.RXData(OrderAnswered, 1, QStringLiteral("TML;8;33;"));
    f.shell.tick(f.window); // first toggle draws the codes
    const bool phase = f.window.BlinkPhase();
    QCOMPARE(f.shown(1), phase ? Red : QColor());
    QCOMPARE(f.shown(2), phase ? Green : Orange);
    // A third field is ignored; an unknown code freezes the LED as it was.
    f.window.RXData(OrderAnswered, 1, QStringLiteral("TML;5;33;2;"));
    QCOMPARE(f.window.LedCode(1), 33);
    const QColor frozen = f.shown(1);
    for (int t = 0; t < 1000; t += 50)
        f.shell.tick(f.window);
    QCOMPARE(f.shown(1), frozen);
    QCOMPARE(f.shown(2), f.window.BlinkPhase() ? Green : Orange);
    // A non-numeric field keeps the old code.
    f.window.RXData(OrderAnswered, 1, QStringLiteral("TML;x;36;"));
    QCOMPARE(f.window.LedCode(0), 5);
    QCOMPARE(f.window.LedCode(1), 36);
}

void TestRemote::keys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::newRow("Setup") << QStringLiteral("btnSetup") << QStringLiteral("SMK;0;1");
    QTest::newRow("ESC") << QStringLiteral("btnEsc") << QStringLiteral("SMK;0;0");
    for (int k = 1; k <= 4; ++k)
        QTest::newRow(qPrintable(QStringLiteral("key %1").arg(k)))
            << QStringLiteral("btnKey%1").arg(k) << QStringLiteral("SMK;%1;0").arg(k);
}

void TestRemote::keys()
{
    QFETCH(QString, button);
    QFETCH(QString, command);
    Fixture f;
    f.shell.clear();
    auto *b = f.window.findChild<TRoundButton *>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QCOMPARE(f.shell.commands.size(), 1);
    QCOMPARE(f.shell.commands.at(0).text, command);
    QCOMPARE(f.shell.commands.at(0).tag, 5);
    QCOMPARE(f.shell.commands.at(0).sender, 11);
}

void TestRemote::pollIntervals_data()
{
    QTest::addColumn<int>("tick"); // milliseconds on the clock from one tick to the next
    QTest::newRow("50 ms ticks") << 50;
    // a loaded machine: every tick still says 50 ms, but 120 ms have passed
    QTest::newRow("ticks 120 ms apart") << 120;
}

void TestRemote::pollIntervals()
{
    QFETCH(int, tick);
    Fixture f;
    f.shell.clear();
    // Record at which time each poll goes out, over 5 s of ticks.
    QList<int> gmn, gml;
    for (int t = tick; t <= 5000; t += tick) {
        const int before = f.shell.commands.size();
        f.shell.clockMs += tick;
        f.window.TimerEvent(50);
        for (int i = before; i < f.shell.commands.size(); ++i) {
            QCOMPARE(f.shell.commands.at(i).sender, 11);
            QCOMPARE(f.shell.commands.at(i).tag, 1);
            if (f.shell.commands.at(i).text == QLatin1String("GMN"))
                gmn << t;
            else if (f.shell.commands.at(i).text == QLatin1String("GML"))
                gml << t;
        }
    }
    // Both polls start at once, then every 500 ms and every 830 ms on the clock (rounded up to
    // the tick), however long the ticks are late.
    const int gmnGap = (TfRemote::DisplayPollMs + tick - 1) / tick * tick;
    const int gmlGap = (TfRemote::LedPollMs + tick - 1) / tick * tick;
    QCOMPARE(gmn.first(), tick);
    QCOMPARE(gml.first(), tick);
    for (int i = 1; i < gmn.size(); ++i)
        QCOMPARE(gmn.at(i) - gmn.at(i - 1), gmnGap);
    for (int i = 1; i < gml.size(); ++i)
        QCOMPARE(gml.at(i) - gml.at(i - 1), gmlGap);
    QCOMPARE(gmn.size(), 1 + (5000 - tick) / gmnGap);
    QCOMPARE(gml.size(), 1 + (5000 - tick) / gmlGap);
}

void TestRemote::offline()
{
    Fixture f;
    f.window.RXData(OrderAnswered, 1, QStringLiteral("TML;2;1;"));
    f.shell.tick(f.window);
    QVERIFY(f.led(1)->isLit());
    QCOMPARE(f.window.DisplayBackground(), QColor(205, 251, 254));
    f.shell.info.DeviceOnline = false;
    f.window.SetOnOffLine(false);
    QVERIFY(!f.led(1)->isLit());
    QVERIFY(!f.led(2)->isLit());
    QCOMPARE(f.window.DisplayBackground(), QColor(192, 192, 192));
    f.shell.clear();
    for (const QString &name :
         {QStringLiteral("btnSetup"), QStringLiteral("btnEsc"), QStringLiteral("btnKey1"), QStringLiteral("btnKey4")}) {
        auto *b = f.window.findChild<TRoundButton *>(name);
        QVERIFY(!b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Offline: no key goes out and no poll either; the LEDs stay dark through blink toggles.
    for (int t = 0; t < 2000; t += 50)
        f.shell.tick(f.window);
    QVERIFY(f.shell.commands.isEmpty());
    QVERIFY(!f.led(1)->isLit());
    // Back online the polls start at once.
    f.shell.info.DeviceOnline = true;
    f.window.SetOnOffLine(true);
    f.shell.tick(f.window);
    QCOMPARE(f.shell.commandTexts(), (QStringList{QStringLiteral("GMN"), QStringLiteral("GML")}));
    QVERIFY(f.window.findChild<TRoundButton *>(QStringLiteral("btnSetup"))->isEnabled());
}

QTEST_MAIN(TestRemote)
#include "test_remote.moc"

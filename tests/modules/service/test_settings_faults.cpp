// Windows whose buttons read or write program settings, with a settings tree that cannot give a
// value: the click reports the fault as an alarm and goes no further, nothing escapes into Qt.
#include "dauertest.h"
#include "kalib.h"
#include "tc.h"

#include "recordingshell.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

#include <memory>

class TestSettingsFaults : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void buttonReportsUnreadableSettings_data();
    void buttonReportsUnreadableSettings();
};

void TestSettingsFaults::buttonReportsUnreadableSettings_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("long-time test: start") << QStringLiteral("dauertest") << QStringLiteral("btnTeststart");
    QTest::newRow("long-time test: pump on") << QStringLiteral("dauertest") << QStringLiteral("btnStart");
    QTest::newRow("adjustment: calculation with its log") << QStringLiteral("kalib") << QStringLiteral("btnCalc0");
    QTest::newRow("command files: load") << QStringLiteral("tc") << QStringLiteral("btnLoad");
    QTest::newRow("command files: save") << QStringLiteral("tc") << QStringLiteral("btnSave");
    QTest::newRow("command files: load a definition") << QStringLiteral("tc") << QStringLiteral("btnKonfLaden");
}

void TestSettingsFaults::buttonReportsUnreadableSettings()
{
    QFETCH(QString, window);
    QFETCH(QString, button);

    RecordingShell shell;
    shell.info.DeviceOnline = true;
    shell.serviceMode = true;
    std::unique_ptr<TQorForm> w;
    if (window == QLatin1String("dauertest"))
        w = std::make_unique<TfDauertest>(shell);
    else if (window == QLatin1String("kalib"))
        w = std::make_unique<TfKalib>(shell);
    else
        w = std::make_unique<Tftc>(shell);
    w->resize(900, 700);
    w->show();
    if (window == QLatin1String("kalib")) {
        // five good points: the fit runs and then wants to write its log
        const QStringList flows{"0,00", "0,3", "0,7", "1,1", "1,5"};
        const QStringList sensors{"150", "300", "400", "500", "1024"};
        for (int p = 0; p < 5; ++p) {
            if (p > 0)
                w->findChild<QLineEdit *>(QStringLiteral("eV0%1").arg(p))->setText(flows[p]);
            w->findChild<QLineEdit *>(QStringLiteral("eI0%1").arg(p))->setText(sensors[p]);
        }
    }
    shell.clear();
    shell.unreadableSettings = true;

    auto *b = w->findChild<QAbstractButton *>(button);
    QVERIFY(b);
    QVERIFY(b->isEnabled());
    b->click();

    QCOMPARE(shell.reports.size(), 1);
    QVERIFY(shell.reports[0].alarm);
    QVERIFY(!shell.reports[0].text.isEmpty());
    QVERIFY(w->isVisible());
    if (window == QLatin1String("dauertest")) {
        // neither the pump nor the test was started with values it could not read
        QVERIFY(shell.commands.isEmpty());
        QCOMPARE(static_cast<TfDauertest *>(w.get())->Machine().Step, 0);
    }
    if (window == QLatin1String("kalib")) {
        // the result of the fit is on the screen even though its log could not be written
        QVERIFY(!w->findChild<QLineEdit *>(QStringLiteral("eJust00"))->text().isEmpty());
    }

    // with the settings readable again the same window goes on working
    shell.unreadableSettings = false;
    shell.clear();
    if (button == QLatin1String("btnStart")) {
        b->click();
        QCOMPARE(shell.commandTexts(), QStringList{QStringLiteral("SMW;%1").arg(
                                           shell.settings.GetInt(QStringLiteral("ControlTest/PumpSetValue")))});
    }
}

QTEST_MAIN(TestSettingsFaults)
#include "test_settings_faults.moc"

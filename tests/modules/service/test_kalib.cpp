// The adjustment window with a recording shell: point checks, the fit into the coefficient
// fields, the transfer with its safety question, the other writes, the answers and the log.
#include "adjustlog.h"
#include "kalib.h"
#include "kalibcheck.h"
#include "link/orderstatus.h"
#include "recordingshell.h"

#include "shell/colors.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Test fixture that builds one adjustment window per test on a recording shell. It has a temporary
// log folder and a scripted serial-number prompt in place of the dialog; the prompt counts its
// calls and either cancels or hands back `entered`.
struct Rig
{
    // Collects every command the window sends; it is cleared once the window is shown, so tests
    // see only the commands their own actions caused.
    RecordingShell shell;
    // Declared after `shell`, so it is destroyed before the shell it was built on; it is created
    // in the constructor only after the shell's info and settings are filled in.
    std::unique_ptr<TfKalib> w;
    // Its path becomes the log folder setting, so every log file a test writes lands here and is
    // removed with the fixture.
    QTemporaryDir dir;
    // How often the serial prompt ran; tests use it to tell whether the safety question was asked
    // at all (0 when a check refused first).
    int prompts = 0;
    // When true the prompt returns false, which the window treats like a cancelled dialog.
    bool cancel = false;
    // Text the prompt writes back as the user's answer; an exact copy of the serial number passes
    // the check in normal mode.
    QString entered;

    // Defaults to an online device outside service mode; tests that need another state either pass
    // flags here or change `shell.info` after construction.
    explicit Rig(bool online = true, bool service = false)
    {
        shell.info.DeviceOnline = online;
        shell.info.SerialNumber = QStringLiteral("SX-1234");
        shell.serviceMode = service;
        shell.settings.SetStr(QStringLiteral("Paths/AdjustLog"), dir.path());
        w = std::make_unique<TfKalib>(shell);
        // The lambda captures `this`; that is sound only because the window is a member of the
        // same fixture and dies with it.
        w->setSerialPrompt([this](QWidget *, QString &text) {
            ++prompts;
            if (cancel)
                return false;
            text = entered;
            return true;
        });
        // Shown so that focus and key events reach the edits, which keyInput, answers and
        // pasteIsChecked rely on.
        w->show();
        // Drops whatever the window sent while being built and shown, so command counts start at
        // zero.
        shell.clear();
    }
    // Looks a child up by object name and returns null if none matches; callers dereference the
    // result directly, so a misspelled name crashes the test instead of failing it.
    QLineEdit *edit(const QString &name) { return w->findChild<QLineEdit *>(name); }
    QPushButton *button(const QString &name) { return w->findChild<QPushButton *>(name); }
    // QVERIFY2 inside this void helper only returns from the helper. A missing button records a
    // failure, but the calling test goes on.
    void click(const QString &name)
    {
        QPushButton *b = button(name);
        QVERIFY2(b, qPrintable(name));
        b->click();
    }
    // The Base palette role is where the window shows a field's state (sky blue sent, green
    // confirmed, red refused, aqua requested).
    QColor color(const QString &name) { return edit(name)->palette().color(QPalette::Base); }
    // Field names join channel and point, e.g. channel 1 point 3 gives "eV13" and "eI13". The flow
    // field of point 0 is never written, so the first entry of `flows` is ignored.
    // QStringList::value yields an empty string for a missing index.
    void fillPoints(int c, const QStringList &flows, const QStringList &sensors)
    {
        for (int p = 0; p < 5; ++p) {
            if (p > 0)
                edit(QStringLiteral("eV%1%2").arg(c).arg(p))->setText(flows.value(p));
            edit(QStringLiteral("eI%1%2").arg(c).arg(p))->setText(sensors.value(p));
        }
    }
};

// Background of a fresh, untouched QLineEdit; answers compares against it to see that typing
// resets a marked field.
QColor Normal()
{
    QLineEdit plain;
    return plain.palette().color(QPalette::Base);
}

} // namespace

// QtTest calls each `_data` slot first and then runs the matching test once per row it added.
class TestKalib : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. It restores the German locale, so a
    // comma is the decimal separator even after keyInput switched one row to English.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void pointChecks_data();
    void pointChecks();
    void transferSendsSevenDecimals_data();
    void transferSendsSevenDecimals();
    void safetyQuestion_data();
    void safetyQuestion();
    void invalidCoefficientStopsTransfer();
    void otherWrites_data();
    void otherWrites();
    void answers_data();
    void answers();
    void readAllQueuesEveryRead();
    void controllerPageOnlyInServiceMode_data();
    void controllerPageOnlyInServiceMode();
    void capturePointNeedsOnlineAndReading();
    void sensorPoll();
    void logBlocks();
    void logFileNameStaysInFolder_data();
    void logFileNameStaysInFolder();
    void keyInput_data();
    void keyInput();
    void pasteIsChecked_data();
    void pasteIsChecked();
};

void TestKalib::pointChecks_data()
{
    QTest::addColumn<QStringList>("flows");
    QTest::addColumn<QStringList>("sensors");
    QTest::addColumn<QString>("message"); // empty: the fit runs

    // The first flow is never typed because fillPoints skips point 0; pointChecks treats that
    // point's flow as 0.
    const QStringList goodFlows{"0,00", "0,3", "0,7", "1,1", "1,5"};
    QTest::newRow("149 too small") << goodFlows << QStringList{"149", "300", "400", "500", "600"}
                                   << "Sensorwert bei Justagepunkt 1 ist zu klein (Min.: 150)";
    QTest::newRow("150 and 1024 pass") << goodFlows << QStringList{"150", "300", "400", "500", "1024"} << QString();
    QTest::newRow("1025 too big") << goodFlows << QStringList{"1025", "1030", "1040", "1050", "1060"}
                                  << "Sensorwert bei Justagepunkt 1 ist zu groß (Max.: 1024)";
    QTest::newRow("1025 at point 5") << goodFlows << QStringList{"150", "300", "400", "500", "1025"}
                                     << "Sensorwert bei Justagepunkt 5 ist zu groß (Max.: 1024)";
    // A repeated reading counts as not rising, so readings must be strictly increasing.
    QTest::newRow("equal readings") << goodFlows << QStringList{"300", "300", "400", "500", "600"}
                                    << "Sensorwert bei Justagepunkt 2 ist nicht aufsteigend";
    // Point 2 reads 100, below the minimum of 150, yet the expected message is "not rising". The
    // comparison with point 1 therefore wins over the range check.
    QTest::newRow("ascending before range") << goodFlows << QStringList{"300", "100", "400", "500", "600"}
                                            << "Sensorwert bei Justagepunkt 2 ist nicht aufsteigend";
    QTest::newRow("not a number") << goodFlows << QStringList{"200", "3x0", "400", "500", "600"}
                                  << "Sensorwert bei Justagepunkt 2 ist ungültig";
    // A flow of 0 at point 2 equals the implied 0 at point 1 and is refused as not rising.
    QTest::newRow("flow 0 at point 2") << QStringList{"0,00", "0", "0,7", "1,1", "1,5"}
                                       << QStringList{"200", "300", "400", "500", "600"}
                                       << "Volumenstom bei Justagepunkt 2 ist nicht aufsteigend";
    // Point 1's reading of 149 is too small, but the flow error at point 3 is what the test
    // expects to see. All flows are checked before any reading.
    QTest::newRow("flows before sensors")
        << QStringList{"0,00", "0,5", "0,4", "1,1", "1,5"} << QStringList{"149", "100", "400", "500", "600"}
        << "Volumenstom bei Justagepunkt 3 ist nicht aufsteigend";
    // An empty flow field is reported as invalid, not read as zero.
    QTest::newRow("flow not a number") << QStringList{"0,00", "0,5", "0,6", "", "1,5"}
                                       << QStringList{"200", "300", "400", "500", "600"}
                                       << "Volumenstom bei Justagepunkt 4 ist ungültig";
}

// Each row runs on both channels, with a fresh fixture each time. A refusal must set the alarm
// text and leave the first coefficient field as it was. A success must fill all five coefficient
// fields with seven decimals, and the quartic they describe must pass through every point.
void TestKalib::pointChecks()
{
    QFETCH(QStringList, flows);
    QFETCH(QStringList, sensors);
    QFETCH(QString, message);

    for (int c = 0; c < 2; ++c) {
        Rig rig;
        rig.fillPoints(c, flows, sensors);
        // Text of coefficient field 0 before the click, so a refusal can be shown to have written
        // nothing.
        const QString before = rig.edit((QStringLiteral("eJust%1").arg(c) + QLatin1Char('0')))->text();
        rig.click(QStringLiteral("btnCalc%1").arg(c));
        if (!message.isEmpty()) {
            QCOMPARE(rig.w->StatusText(), message);
            QVERIFY(rig.w->StatusAlarm());
            QCOMPARE(rig.edit((QStringLiteral("eJust%1").arg(c) + QLatin1Char('0')))->text(), before);
            continue;
        }
        QCOMPARE(rig.w->StatusText(), QString());
        // "Datum 1" holds a4 … "Datum 5" a0; the curve must give each flow at its reading.
        const QLocale de;
        // Field 0 holds the highest coefficient, so field p goes to a[4 - p] and a[0] ends up as
        // the constant term.
        double a[5];
        for (int p = 0; p < 5; ++p) {
            const QString text = rig.edit(QStringLiteral("eJust%1%2").arg(c).arg(p))->text();
            // Exactly seven digits after the decimal comma, the same precision the transfer sends.
            QVERIFY2(text.contains(QLatin1Char(',')) && text.section(QLatin1Char(','), 1).size() == 7,
                     qPrintable(text));
            bool ok = false;
            a[4 - p] = de.toDouble(text, &ok);
            QVERIFY(ok);
        }
        for (int p = 0; p < 5; ++p) {
            // Readings are scaled by 1/1000 before the polynomial is evaluated, e.g. a reading of
            // 300 gives x = 0.3.
            const double x = sensors[p].toInt() / 1000.0;
            const double y = a[0] + a[1] * x + a[2] * x * x + a[3] * x * x * x + a[4] * x * x * x * x;
            // Point 1 is compared with a flow of 0, since its flow field is never filled.
            const double flow = p == 0 ? 0.0 : de.toDouble(flows[p]);
            // Five points fix a quartic exactly, so the only error left comes from rounding each
            // coefficient to seven decimals; 1e-4 allows for that.
            QVERIFY2(std::fabs(y - flow) < 1e-4, qPrintable(QStringLiteral("point %1: %2").arg(p + 1).arg(y)));
        }
    }
}

// The value typed with a decimal comma goes out with a point, rounded to seven decimals:
// "1,23456789" becomes 1.2345679 and "-0,5" becomes -0.5000000. The tag is 10 * channel + point,
// e.g. channel 1 point 4 gives 14.
void TestKalib::transferSendsSevenDecimals_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("tag");
    QTest::newRow("channel 1 point 1") << 0 << 0 << "1,23456789"
                                       << "SCF;0;0;1.2345679" << 0;
    QTest::newRow("channel 2 point 5") << 1 << 4 << "1,23456789"
                                       << "SCF;1;4;1.2345679" << 14;
    QTest::newRow("negative") << 1 << 2 << "-0,5"
                              << "SCF;1;2;-0.5000000" << 12;
}

// All five coefficient fields are filled (the others with 0,1) and the prompt gets the exact
// serial. The test expects one command per point in point order, each field painted sky blue, and
// a log left pending until the answers arrive.
void TestKalib::transferSendsSevenDecimals()
{
    QFETCH(int, channel);
    QFETCH(int, point);
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(int, tag);
    Rig rig;
    // An exact copy passes the case-sensitive, untrimmed comparison that safetyQuestion checks.
    rig.entered = rig.shell.info.SerialNumber;
    for (int p = 0; p < 5; ++p)
        rig.edit(QStringLiteral("eJust%1%2").arg(channel).arg(p))->setText(p == point ? typed : QStringLiteral("0,1"));
    rig.click(QStringLiteral("btnSaveJust%1").arg(channel));
    QCOMPARE(rig.shell.commands.size(), 5);
    for (int p = 0; p < 5; ++p) {
        QCOMPARE(rig.shell.commands[p].sender, TfKalib::ClientId);
        QCOMPARE(rig.shell.commands[p].tag, 10 * channel + p);
        QCOMPARE(rig.color(QStringLiteral("eJust%1%2").arg(channel).arg(p)), SorvexColors::SkyBlue());
    }
    QCOMPARE(rig.shell.commands[point].text, sent);
    QCOMPARE(rig.shell.commands[point].tag, tag);
    QVERIFY(rig.w->LogPending());
}

// The serial check is exact: case and surrounding blanks matter. Service mode accepts any answer,
// even an empty one, but a cancel is still refused there. An offline device is refused before the
// question is asked.
void TestKalib::safetyQuestion_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("message"); // empty: sent

    QTest::newRow("right serial") << true << false << false << "SX-1234" << QString();
    QTest::newRow("wrong case") << true << false << false << "sx-1234"
                                << "Eingabe der Serien-Nr. nicht korrekt?";
    QTest::newRow("blank around") << true << false << false << " SX-1234"
                                  << "Eingabe der Serien-Nr. nicht korrekt?";
    QTest::newRow("cancel") << true << false << true << "SX-1234"
                            << "Ohne Eingabe der Serien-Nr. wird die Justage nicht durchgeführt!";
    QTest::newRow("service: any text") << true << true << false << "whatever" << QString();
    QTest::newRow("service: empty") << true << true << false << "" << QString();
    QTest::newRow("service: cancel") << true << true << true << ""
                                     << "Ohne Eingabe der Serien-Nr. wird die Justage nicht durchgeführt!";
    QTest::newRow("offline") << false << true << false << ""
                             << "Justieren ist nur online möglich!";
}

// The fixture is built online and only then is the device marked as the row says, so the offline
// case is caught at click time. On success, five commands go out and the log file exists. On
// refusal, nothing is sent, no log is pending and no file is written.
void TestKalib::safetyQuestion()
{
    QFETCH(bool, online);
    QFETCH(bool, service);
    QFETCH(bool, cancel);
    QFETCH(QString, entered);
    QFETCH(QString, message);
    Rig rig(true, service);
    rig.shell.info.DeviceOnline = online;
    rig.w->SetOnOffLine(true); // the button stays usable, the window checks the state itself
    rig.cancel = cancel;
    rig.entered = entered;
    for (int p = 0; p < 5; ++p)
        rig.edit(QStringLiteral("eJust0%1").arg(p))->setText(QStringLiteral("0,5"));
    rig.click(QStringLiteral("btnSaveJust0"));
    // The offline refusal comes before the prompt, so the prompt runs only when the device is
    // online.
    QCOMPARE(rig.prompts, online ? 1 : 0);
    if (message.isEmpty()) {
        QCOMPARE(rig.shell.commands.size(), 5);
        QVERIFY(QFile::exists(rig.w->LogFileName()));
    } else {
        QVERIFY(rig.shell.commands.isEmpty());
        QCOMPARE(rig.w->StatusText(), message);
        QVERIFY(rig.w->StatusAlarm());
        QVERIFY(!rig.w->LogPending());
        QVERIFY(!QFile::exists(rig.w->LogFileName()));
    }
}

// Invalid coefficient text ("abc" at point 2, empty at point 4) stops the transfer before the
// serial question. Both bad fields turn red, and the valid point 1 field does not.
void TestKalib::invalidCoefficientStopsTransfer()
{
    Rig rig;
    rig.entered = rig.shell.info.SerialNumber;
    const QStringList texts{"0,5", "abc", "0,1", "", "2"};
    for (int p = 0; p < 5; ++p)
        rig.edit(QStringLiteral("eJust1%1").arg(p))->setText(texts[p]);
    rig.click(QStringLiteral("btnSaveJust1"));
    QVERIFY(rig.shell.commands.isEmpty());
    QCOMPARE(rig.prompts, 0);
    QCOMPARE(rig.w->StatusText(), QStringLiteral("Ein Datum ist ungültig (rot gekennzeichnet)"));
    QCOMPARE(rig.color("eJust11"), SorvexColors::Red());
    QCOMPARE(rig.color("eJust13"), SorvexColors::Red());
    QVERIFY(rig.color("eJust10") != SorvexColors::Red());
}

// Rows for the single-value writes. `fill` pairs are "name=text", split at the first '='.
// `painted` lists the fields expected sky blue after a send or red after a refusal; rows with an
// empty list check only the command or message. Tags: 6 for the general values, and the channel or
// controller index for valve travel and controller writes.
void TestKalib::otherWrites_data()
{
    QTest::addColumn<QStringList>("fill"); // name=text pairs
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command"); // empty: refused
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("painted"); // fields sky blue when sent, red when refused

    QTest::newRow("battery 12,0 V") << QStringList{"eAkku=12,0"} << "btnSetAkku"
                                    << "SCB;655" << 6 << QString() << QStringList{"eAkku"};
    QTest::newRow("battery empty") << QStringList{"eAkku="} << "btnSetAkku" << QString() << 0
                                   << "Spannungswert ist ungültig" << QStringList{"eAkku"};
    // These two rows expect the barometer value, taken as tenths of a millibar, to round halves to
    // even: 10132,5 becomes 10132 and 10133,5 becomes 10134.
    QTest::newRow("barometer halves to even") << QStringList{"eBaroIst=1013,25"} << "btnSetBaro"
                                              << "SCA;10132" << 6 << QString() << QStringList{"eBaroIst"};
    QTest::newRow("barometer odd half") << QStringList{"eBaroIst=1013,35"} << "btnSetBaro"
                                        << "SCA;10134" << 6 << QString() << QStringList{"eBaroIst"};
    QTest::newRow("barometer bad") << QStringList{"eBaroIst=-"} << "btnSetBaro" << QString() << 0
                                   << "Luftdruckwert ist ungültig" << QStringList{"eBaroIst"};
    QTest::newRow("last calibration") << QStringList{"eLastWartungStunden=1200", "eLastWartungDatum=03/26"}
                                      << "btnSetLastWartung"
                                      << "SCL;03/26;1200" << 6 << QString()
                                      << QStringList{"eLastWartungStunden", "eLastWartungDatum"};
    QTest::newRow("last calibration no hours")
        << QStringList{"eLastWartungStunden=", "eLastWartungDatum="} << "btnSetLastWartung" << QString() << 0
        << "Service-Stundenangabe ist ungültig" << QStringList{"eLastWartungStunden"};
    QTest::newRow("next calibration no date")
        << QStringList{"eNextWartungStunden=5", "enextWartungDatum="} << "btnSetNextWartung" << QString() << 0
        << "Service-Datum ist ungültig" << QStringList{"enextWartungDatum"};
    QTest::newRow("next calibration") << QStringList{"eNextWartungStunden=2000", "enextWartungDatum=12,27"}
                                      << "btnSetNextWartung"
                                      << "SCD;12,27;2000" << 6 << QString()
                                      << QStringList{"eNextWartungStunden", "enextWartungDatum"};
    QTest::newRow("valve travel") << QStringList{"eServoAuf1=812", "eServoZu1=190"} << "btnSaveServo1"
                                  << "SCS;1;190;812" << 1 << QString() << QStringList{"eServoAuf1", "eServoZu1"};
    QTest::newRow("valve travel open missing") << QStringList{"eServoAuf0=", "eServoZu0="} << "btnSaveServo0"
                                               << QString() << 0 << "Wert für \"Auf\" ist ungültig" << QStringList{};
    QTest::newRow("valve travel closed missing") << QStringList{"eServoAuf0=5", "eServoZu0="} << "btnSaveServo0"
                                                 << QString() << 0 << "Wert für \"Zu\" ist ungültig" << QStringList{};
    QTest::newRow("controller") << QStringList{"ePID_KP2=40", "ePID_TD2=3", "ePID_TI2=12"} << "btnPID2"
                                << "SCC;2;40;3;12" << 2 << QString() << QStringList{"ePID_KP2", "ePID_TD2", "ePID_TI2"};
    QTest::newRow("controller Td") << QStringList{"ePID_KP0=40", "ePID_TD0=", "ePID_TI0=12"} << "btnPID0" << QString()
                                   << 0 << "Differential-Wert ist ungültig" << QStringList{};
    QTest::newRow("controller Ti") << QStringList{"ePID_KP1=40", "ePID_TD1=1", "ePID_TI1="} << "btnPID1" << QString()
                                   << 0 << "Integral-Faktor ist ungültig" << QStringList{};
    QTest::newRow("run time") << QStringList{"eRunTimeX=17", "eRunTimeY=4"} << "btnSetRuntimeKonstante"
                              << "SCR;17;4" << 6 << QString() << QStringList{"eRunTimeX", "eRunTimeY"};
    QTest::newRow("run time X empty") << QStringList{"eRunTimeX=", "eRunTimeY="} << "btnSetRuntimeKonstante"
                                      << QString() << 0 << "X-Konstante ist leer" << QStringList{"eRunTimeX"};
    QTest::newRow("run time Y empty") << QStringList{"eRunTimeX=1,5", "eRunTimeY="} << "btnSetRuntimeKonstante"
                                      << QString() << 0 << "Y-Konstante ist leer" << QStringList{"eRunTimeY"};
    QTest::newRow("run time X not numeric")
        << QStringList{"eRunTimeX=1,5", "eRunTimeY=4"} << "btnSetRuntimeKonstante" << QString() << 0
        << "X-Konstante ist nicht numerisch" << QStringList{"eRunTimeX"};

    // hostile but realistic values: each is sent as shown or refused with the field's range
    const QString rawRange = QStringLiteral("Wert muss zwischen 0 und 65535 liegen");
    QTest::newRow("battery 10^11") << QStringList{"eAkku=99999999999"} << "btnSetAkku" << QString() << 0
                                   << "Akkuspannung (Rohwert): " + rawRange << QStringList{"eAkku"};
    QTest::newRow("battery negative") << QStringList{"eAkku=-1"} << "btnSetAkku" << QString() << 0
                                      << "Akkuspannung (Rohwert): " + rawRange << QStringList{"eAkku"};
    // 1199,9 still converts to a raw value below 65535 and is sent. The two rows above show that
    // larger or negative values are refused with the range message.
    QTest::newRow("battery at the top") << QStringList{"eAkku=1199,9"} << "btnSetAkku"
                                        << "SCB;65531" << 6 << QString() << QStringList{"eAkku"};
    QTest::newRow("barometer 10^11") << QStringList{"eBaroIst=100000000000"} << "btnSetBaro" << QString() << 0
                                     << "Luftdruck (0,1 mbar): " + rawRange << QStringList{"eBaroIst"};
    QTest::newRow("barometer negative") << QStringList{"eBaroIst=-5"} << "btnSetBaro" << QString() << 0
                                        << "Luftdruck (0,1 mbar): " + rawRange << QStringList{"eBaroIst"};
    // A ";" would split the command text, so the date field refuses it outright.
    QTest::newRow("calibration date with ;")
        << QStringList{"eLastWartungStunden=1200", "eLastWartungDatum=03;26"} << "btnSetLastWartung" << QString() << 0
        << "Service-Datum: das Trennzeichen \";\" ist nicht erlaubt" << QStringList{"eLastWartungDatum"};
    // A literal "%1" in the date field must reach the command unchanged.
    QTest::newRow("calibration date with %1")
        << QStringList{"eLastWartungStunden=12", "eLastWartungDatum=%1"} << "btnSetLastWartung"
        << "SCL;%1;12" << 6 << QString() << QStringList{"eLastWartungDatum"};
    // Service hours may use the full unsigned 32-bit range; one past 4294967295 is refused.
    QTest::newRow("service hours beyond 32 bits")
        << QStringList{"eLastWartungStunden=4294967296", "eLastWartungDatum=03,26"} << "btnSetLastWartung" << QString()
        << 0 << "Service-Stunden: Wert muss zwischen 0 und 4294967295 liegen" << QStringList{"eLastWartungStunden"};
    QTest::newRow("service hours 10^11") << QStringList{"eNextWartungStunden=100000000000", "enextWartungDatum=03,26"}
                                         << "btnSetNextWartung" << QString() << 0
                                         << "Service-Stunden: Wert muss zwischen 0 und 4294967295 liegen"
                                         << QStringList{"eNextWartungStunden"};
    QTest::newRow("valve position beyond 16 bits")
        << QStringList{"eServoAuf1=70000", "eServoZu1=190"} << "btnSaveServo1" << QString() << 0 << "Auf: " + rawRange
        << QStringList{};
    QTest::newRow("valve position negative") << QStringList{"eServoAuf1=800", "eServoZu1=-1"} << "btnSaveServo1"
                                             << QString() << 0 << "Zu: " + rawRange << QStringList{};
    // A proportional value beyond the int range gets the plain "invalid" message. The 16-bit range
    // message comes only from the Td row below.
    QTest::newRow("controller 2^31") << QStringList{"ePID_KP2=2147483648", "ePID_TD2=3", "ePID_TI2=12"} << "btnPID2"
                                     << QString() << 0 << "Proportional-Wert ist ungültig" << QStringList{};
    QTest::newRow("controller 2^16") << QStringList{"ePID_KP2=40", "ePID_TD2=65536", "ePID_TI2=12"} << "btnPID2"
                                     << QString() << 0 << "Differential-Wert: " + rawRange << QStringList{};
    // Run-time constants are signed, so -5 is sent, while -32769 falls outside -32768..32767 and
    // is refused.
    QTest::newRow("run time negative") << QStringList{"eRunTimeX=-5", "eRunTimeY=4"} << "btnSetRuntimeKonstante"
                                       << "SCR;-5;4" << 6 << QString() << QStringList{"eRunTimeX", "eRunTimeY"};
    QTest::newRow("run time beyond 16 bits")
        << QStringList{"eRunTimeX=5", "eRunTimeY=-32769"} << "btnSetRuntimeKonstante" << QString() << 0
        << "Y-Konstante: Wert muss zwischen -32768 und 32767 liegen" << QStringList{"eRunTimeY"};
}

// Uses service mode so that the controller page and its buttons are available. A refused write
// sends nothing and raises the alarm. A write that goes through sends exactly one command with the
// row's tag and clears the status text.
void TestKalib::otherWrites()
{
    QFETCH(QStringList, fill);
    QFETCH(QString, button);
    QFETCH(QString, command);
    QFETCH(int, tag);
    QFETCH(QString, message);
    QFETCH(QStringList, painted);
    Rig rig(true, true);
    // Only the first '=' separates name from text, so "eAkku=" sets the field to an empty string.
    for (const QString &pair : fill)
        rig.edit(pair.section(QLatin1Char('='), 0, 0))->setText(pair.section(QLatin1Char('='), 1));
    rig.click(button);
    if (command.isEmpty()) {
        QVERIFY(rig.shell.commands.isEmpty());
        QCOMPARE(rig.w->StatusText(), message);
        QVERIFY(rig.w->StatusAlarm());
        for (const QString &name : painted)
            QCOMPARE(rig.color(name), SorvexColors::Red());
    } else {
        QCOMPARE(rig.shell.commandTexts(), QStringList{command});
        QCOMPARE(rig.shell.commands[0].tag, tag);
        QCOMPARE(rig.w->StatusText(), QString());
        for (const QString &name : painted)
            QCOMPARE(rig.color(name), SorvexColors::SkyBlue());
    }
}

// Rows feed one answer straight into RXData. The status and tag must match the request: for
// coefficients the tag is 10 * channel + point, and it has to agree with the channel and point
// inside the answer. An answer that is short, mismatched, failed or non-numeric must leave every
// field at "old" and paint it red.
void TestKalib::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("expected"); // name=text after the answer
    QTest::addColumn<bool>("good");            // money green, else red

    // The reverse of the battery write row: raw value 655 is shown as 12,0.
    QTest::newRow("TCB 655 shows 12,0") << int(OrderAnswered) << 4 << "TCB;655;12;"
                                        << QStringList{"eAkku=12,0", "eAkkuOffset=12"} << true;
    QTest::newRow("TCB missing offset") << int(OrderAnswered) << 6 << "TCB;655;"
                                        << QStringList{"eAkku=old", "eAkkuOffset=old"} << false;
    QTest::newRow("TCA") << int(OrderAnswered) << 4 << "TCA;10132;-3;"
                         << QStringList{"eBaroIst=1013,2", "eBaroOffset=-3"} << true;
    QTest::newRow("TCF channel 2 point 3")
        << int(OrderAnswered) << 12 << "TCF;1;2;0.25;" << QStringList{"eJust12=0,25"} << true;
    QTest::newRow("TCF wrong channel") << int(OrderAnswered) << 12 << "TCF;0;2;0.25;" << QStringList{"eJust12=old"}
                                       << false;
    QTest::newRow("TCF wrong point") << int(OrderAnswered) << 3 << "TCF;0;2;0.25;" << QStringList{"eJust03=old"}
                                     << false;
    QTest::newRow("TCF failed") << int(OrderFailed) << 0 << "TCF;0;0;0.25;" << QStringList{"eJust00=old"} << false;
    QTest::newRow("TCC") << int(OrderAnswered) << 1 << "TCC;1;40;3;12;"
                         << QStringList{"ePID_KP1=40", "ePID_TD1=3", "ePID_TI1=12"} << true;
    QTest::newRow("TCC other controller") << int(OrderAnswered) << 1 << "TCC;2;40;3;12;"
                                          << QStringList{"ePID_KP1=old", "ePID_TD1=old", "ePID_TI1=old"} << false;
    QTest::newRow("TCS") << int(OrderAnswered) << 0 << "TCS;0;190;812;"
                         << QStringList{"eServoZu0=190", "eServoAuf0=812"} << true;
    QTest::newRow("TCS short") << int(OrderAnswered) << 1 << "TCS;1;190;"
                               << QStringList{"eServoZu1=old", "eServoAuf1=old"} << false;
    QTest::newRow("TCL") << int(OrderAnswered) << 4 << "TCL;03/26;1200;"
                         << QStringList{"eLastWartungDatum=03/26", "eLastWartungStunden=1200"} << true;
    QTest::newRow("TCD hours not a number") << int(OrderAnswered) << 4 << "TCD;03/26;x;"
                                            << QStringList{"enextWartungDatum=old", "eNextWartungStunden=old"} << false;
    QTest::newRow("TCR") << int(OrderAnswered) << 4 << "TCR;17;4;" << QStringList{"eRunTimeX=17", "eRunTimeY=4"}
                         << true;
    // Only the second and third numbers land in the two sensor displays; the last number is not
    // checked here.
    QTest::newRow("TMA") << int(OrderAnswered) << 0 << "TMA;0;312;405;820;" << QStringList{"eSens0=312", "eSens1=405"}
                         << true;
}

// Fields are preset to "old", so a field the answer failed to fill is easy to recognise.
// Afterwards one key press in the first field must bring its background back to normal.
void TestKalib::answers()
{
    QFETCH(int, status);
    QFETCH(int, tag);
    QFETCH(QString, data);
    QFETCH(QStringList, expected);
    QFETCH(bool, good);
    Rig rig;
    for (const QString &pair : expected)
        rig.edit(pair.section(QLatin1Char('='), 0, 0))->setText(QStringLiteral("old"));
    rig.w->RXData(status, tag, data);
    for (const QString &pair : expected) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        QCOMPARE(rig.edit(name)->text(), pair.section(QLatin1Char('='), 1));
        QCOMPARE(rig.color(name), good ? SorvexColors::MoneyGreen() : SorvexColors::Red());
    }

    // Typing returns an edit to the normal background.
    const QString first = expected.first().section(QLatin1Char('='), 0, 0);
    QLineEdit *e = rig.edit(first);
    // Read-only displays take no typing, so the reset check is skipped for them.
    if (!e->isReadOnly()) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_1);
        QCOMPARE(rig.color(first), Normal());
    }
}

// One read click must queue the full set of reads in a fixed order: 3 controllers, 10
// coefficients, 2 valves and 5 general values, 20 in all. Each has its tag: the controller or
// valve index, 10 * channel + point for coefficients, 4 for the rest. A sample of fields is then
// expected in aqua while the answers are outstanding.
void TestKalib::readAllQueuesEveryRead()
{
    Rig rig;
    rig.click("btnReadData");
    QStringList expected;
    QList<int> tags;
    for (int i = 0; i < 3; ++i) {
        expected << QStringLiteral("GCC;%1").arg(i);
        tags << i;
    }
    for (int c = 0; c < 2; ++c)
        for (int p = 0; p < 5; ++p) {
            expected << QStringLiteral("GCF;%1;%2").arg(c).arg(p);
            tags << 10 * c + p;
        }
    expected << "GCS;0"
             << "GCS;1"
             << "GCD"
             << "GCL"
             << "GCB"
             << "GCA"
             << "GCR";
    tags << 0 << 1 << 4 << 4 << 4 << 4 << 4;
    // The whole list is compared, so both the order and the count of queued reads matter.
    QCOMPARE(rig.shell.commandTexts(), expected);
    for (int i = 0; i < tags.size(); ++i)
        QCOMPARE(rig.shell.commands[i].tag, tags[i]);
    for (const char *name : {"ePID_KP0", "eJust14", "eServoZu1", "enextWartungDatum", "eLastWartungStunden", "eAkku",
                             "eBaroOffset", "eRunTimeY"})
        QCOMPARE(rig.color(QLatin1String(name)), SorvexColors::Aqua());
}

// Runs the tab check in service mode and in normal mode.
void TestKalib::controllerPageOnlyInServiceMode_data()
{
    QTest::addColumn<bool>("service");
    QTest::newRow("service") << true;
    QTest::newRow("normal") << false;
}

// The controller page is hidden in normal mode but not removed, since its title still appears in
// the tab list. The general page is current at start. Going offline disables every read and write
// button but leaves the capture button enabled; capturePointNeedsOnlineAndReading shows that the
// capture checks the online state itself.
void TestKalib::controllerPageOnlyInServiceMode()
{
    QFETCH(bool, service);
    Rig rig(true, service);
    auto *tabs = rig.w->findChild<QTabWidget *>("pcMain");
    QVERIFY(tabs);
    QWidget *regler = rig.w->findChild<QWidget *>("tsRegler");
    QCOMPARE(tabs->isTabVisible(tabs->indexOf(regler)), service);
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tsAllgemein"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, (QStringList{"Allgemein", "Regler", "Stellweg Regelventile", "Sonstiges", "Volumenstrom Kanal1",
                                  "Volumenstrom Kanal2"}));

    rig.w->SetOnOffLine(false);
    for (const char *name : {"btnReadData", "btnSaveJust0", "btnCalc1", "btnPID2", "btnSaveServo1", "btnSetBaro"})
        QVERIFY2(!rig.button(QLatin1String(name))->isEnabled(), name);
    QVERIFY(rig.button("btnJ03")->isEnabled());
}

// A capture copies the latest sensor reading of its channel into the point's reading field.
// "btnJ12" is channel 2 point 3 and takes the second TMA value, 477. With no reading yet, or while
// offline, it is refused and the field stays empty. TMA answers still update the displays while
// offline.
void TestKalib::capturePointNeedsOnlineAndReading()
{
    Rig rig;
    rig.click("btnJ12");
    QCOMPARE(rig.w->StatusText(), QStringLiteral("Keine Werte vom Sensor vorhanden"));
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMA;0;311;477;820;"));
    rig.click("btnJ12");
    QCOMPARE(rig.edit("eI12")->text(), QStringLiteral("477"));
    rig.shell.info.DeviceOnline = false;
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMA;0;311;500;820;"));
    rig.click("btnJ13");
    QCOMPARE(rig.w->StatusText(), QStringLiteral("Funktion nur online möglich"));
    QVERIFY(rig.edit("eI13")->text().isEmpty());

    // A short TMA keeps the values and marks channel 2's field.
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMA;0;299;"));
    QCOMPARE(rig.edit("eSens0")->text(), QStringLiteral("299"));
    QCOMPARE(rig.edit("eSens1")->text(), QStringLiteral("500"));
    QCOMPARE(rig.color("eSens1"), SorvexColors::Red());
}

// 40 ticks of 50 ms each. With the 0.5 s period named below, the expected count is (39 * 50) / 500
// + 1 = 1950 / 500 + 1 = 3 + 1 = 4 polls under integer division. Every poll uses tag 0, and no
// poll goes out while the device is offline.
void TestKalib::sensorPoll()
{
    Rig rig;
    const int ticks = 40; // 2 s of 50 ms ticks
    for (int t = 0; t < ticks; ++t)
        rig.w->TimerEvent(50);
    // the first tick polls at once, then every 0.5 s of accumulated ticks
    const int polls = rig.shell.commandTexts().count(QStringLiteral("GMA;0"));
    QCOMPARE(polls, (ticks - 1) * 50 / TfKalib::SensorPollMs + 1);
    for (const auto &c : rig.shell.commands)
        QCOMPARE(c.tag, 0);
    rig.shell.clear();
    rig.shell.info.DeviceOnline = false;
    for (int t = 0; t < 20; ++t)
        rig.w->TimerEvent(50);
    QVERIFY(rig.shell.commands.isEmpty());
}

// A full run on channel 1: fit, transfer, then an answer for every point that echoes the value
// sent. That clears the pending log. The log must then hold exactly 15 CRLF lines: an 8-line block
// for the fit, a 5-line block for the transfer and 2 lines for the values received.
void TestKalib::logBlocks()
{
    Rig rig;
    rig.entered = rig.shell.info.SerialNumber;
    rig.fillPoints(0, {"0,00", "0,3", "0,7", "1,1", "1,5"}, {"160", "300", "450", "620", "900"});
    rig.click("btnCalc0");
    QCOMPARE(rig.w->StatusText(), QString());
    rig.click("btnSaveJust0");
    QVERIFY(rig.w->LogPending());
    QStringList sent;
    for (const auto &c : rig.shell.commands)
        sent << c.text.section(QLatin1Char(';'), 3);
    for (int p = 0; p < 5; ++p)
        rig.w->RXData(OrderAnswered, p, QStringLiteral("TCF;0;%1;%2;").arg(p).arg(sent[p]));
    QVERIFY(!rig.w->LogPending());

    QFile f(rig.w->LogFileName());
    QVERIFY(f.fileName().startsWith(rig.dir.path()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    // Every '\n' in the file must belong to a "\r\n" pair.
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    // SkipEmptyParts drops the empty piece after the final CRLF, so `lines` counts only real
    // lines.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 8 + 5 + 2);

    const QRegularExpression stamp(QStringLiteral("^Datum;\\d\\d\\.\\d\\d\\.\\d{4};Zeit;\\d\\d:\\d\\d:\\d\\d$"));
    QVERIFY2(stamp.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QCOMPARE(lines[1], QStringLiteral("Kanal 1"));
    QCOMPARE(lines[2], QStringLiteral("Justagepunkt;;1;2;3;4;5"));
    // The first flow appears as "0,00" in the log even though fillPoints never types point 0's
    // flow.
    QCOMPARE(lines[3], QStringLiteral("Vol,strom;NL/min;0,00;0,3;0,7;1,1;1,5"));
    QCOMPARE(lines[4], QStringLiteral("Sensorsignal;Inkremente;160;300;450;620;900"));
    QCOMPARE(lines[5], QStringLiteral("Errechnete Justagedaten"));
    QCOMPARE(lines[6], QStringLiteral("Datum Nr.;;1;2;3;4;5"));
    QStringList values;
    for (int p = 0; p < 5; ++p)
        values << rig.edit(QStringLiteral("eJust0%1").arg(p))->text();
    // The coefficient line is built from the fields' own texts, so the log must use the same
    // format as the display. The transfer block and the received block must both repeat it
    // unchanged.
    const QString valueLine = QStringLiteral("Wert;;") + values.join(QLatin1Char(';'));
    QCOMPARE(lines[7], valueLine);
    QVERIFY(stamp.match(lines[8]).hasMatch());
    QCOMPARE(lines[9], QStringLiteral("Kanal 1"));
    QCOMPARE(lines[10], QStringLiteral("An Sorvex übertragene Justagedaten"));
    QCOMPARE(lines[11], QStringLiteral("Datum Nr.;;1;2;3;4;5"));
    QCOMPARE(lines[12], valueLine);
    QCOMPARE(lines[13], QStringLiteral("Von Sorvex erhaltene Justagedaten"));
    QCOMPARE(lines[14], valueLine);
}

// Rows for the log file name made from a serial number. Surrounding blanks are trimmed; dots,
// slashes, backslashes and colons are dropped, while letters, digits, '-' and '_' stay. A serial
// with nothing usable left gives "unknown".
void TestKalib::logFileNameStaysInFolder_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << "  SX-1234_a "
                           << "SX-1234_a";
    QTest::newRow("parent folder") << "../../etc/x"
                                   << "etcx";
    QTest::newRow("absolute") << "/tmp/evil"
                              << "tmpevil";
    QTest::newRow("drive and backslash") << "C:\\evil"
                                         << "Cevil";
    QTest::newRow("nothing usable") << "../"
                                    << "unknown";
}

// The file must sit directly in the given folder, with a name made of the cleaned serial, "_", the
// day as yyyyMMdd and ".csv".
void TestKalib::logFileNameStaysInFolder()
{
    QFETCH(QString, serial);
    QFETCH(QString, safe);
    QTemporaryDir dir;
    const QDate day(2026, 3, 9);
    const QString name = AdjustLogFileName(dir.path(), serial, day);
    QCOMPARE(QFileInfo(name).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    QCOMPARE(QFileInfo(name).fileName(), safe + QStringLiteral("_20260309.csv"));
}

// Rows for typing into numeric fields: a point becomes a comma under German and a comma becomes a
// point under English. A letter is refused with an alarm, and a minus is accepted in the run-time
// field.
void TestKalib::keyInput_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("refused");
    QTest::newRow("comma stays, German") << false << "eAkku"
                                         << "12.5"
                                         << "12,5" << false;
    QTest::newRow("comma becomes point, English") << true << "eBaroIst"
                                                  << "1013,2"
                                                  << "1013.2" << false;
    QTest::newRow("letter refused") << false << "eJust02"
                                    << "1a"
                                    << "1" << true;
    QTest::newRow("minus allowed") << false << "eRunTimeX"
                                   << "-3"
                                   << "-3" << false;
    QTest::newRow("date edit") << false << "enextWartungDatum"
                               << "3.26"
                               << "3,26" << false;
}

// The English row switches the locale before the fixture is built, so the window is created under
// it; init resets it for the next row. In the refused row only the "a" is dropped and the "1"
// typed before it remains.
void TestKalib::keyInput()
{
    QFETCH(bool, english);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, refused);
    if (english)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Rig rig;
    QLineEdit *e = rig.edit(edit);
    e->clear();
    QTest::keyClicks(e, typed);
    QCOMPARE(e->text(), result);
    QCOMPARE(rig.w->StatusAlarm(), refused);
    if (refused)
        QCOMPARE(rig.w->StatusText(), QStringLiteral("Nur Zeichen \"0123456789.,\" möglich"));
}

// Pasting goes through the same check as typing: a paste the field cannot take leaves it as it was.
void TestKalib::pasteIsChecked_data()
{
    // A paste that contains any character the field rejects (";", a letter, CR LF, or a minus in
    // the hours field) is refused as a whole, not filtered character by character.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    QTest::newRow("date ;") << "eLastWartungDatum"
                            << "03"
                            << ";26"
                            << "03";
    QTest::newRow("date digits") << "eLastWartungDatum"
                                 << "03"
                                 << ",26"
                                 << "03,26";
    QTest::newRow("battery letters") << "eAkku"
                                     << "12"
                                     << "V"
                                     << "12";
    QTest::newRow("barometer CR LF") << "eBaroIst"
                                     << "1013"
                                     << "\r\n"
                                     << "1013";
    QTest::newRow("hours minus") << "eLastWartungStunden"
                                 << "12"
                                 << "-1"
                                 << "12";
    QTest::newRow("coefficient ;") << "eJust02"
                                   << "1"
                                   << ";2"
                                   << "1";
}

// The cursor is moved to the end with no selection, so the paste appends to `before`. The system
// clipboard is used, so the test needs a working clipboard.
void TestKalib::pasteIsChecked()
{
    QFETCH(QString, edit);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    Rig rig;
    QLineEdit *e = rig.edit(edit);
    e->setText(before);
    QApplication::clipboard()->setText(pasted);
    e->setFocus();
    e->end(false);
    e->paste();
    QCOMPARE(e->text(), result);
}

// Creates the QApplication the widgets need and runs the slots; the .moc include follows because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestKalib)
#include "test_kalib.moc"

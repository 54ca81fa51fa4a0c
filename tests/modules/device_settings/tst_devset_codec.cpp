// The plain code of the device settings: program answers and writes, the time-text reader,
// the interval check, the input checks, and the date and time fields of the clock.
#include "inputchecks.h"
#include "preset.h"
#include "settingscodec.h"

#include <QtTest>

// Registers TPreSet with the meta-type system so it can be a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(TPreSet)

namespace {

// Builds a program from plain values. Each channel's running time comes from PresetRunTime on the
// same volume and flow, so the expected value matches the code's own derivation. The brace order
// is flow, volume, running time, delay code, set duration, interval flag.
TPreSet program(int number, const QString &name, int volType, bool flow, float f1, float v1, int d1, int t1, bool i1,
                float f2, float v2, int d2, int t2, bool i2)
{
    TPreSet p;
    p.ilfdNr = number;
    p.strBez = name;
    p.iVolType = volType;
    p.fFlagFlow = flow;
    p.aSet[0] = {f1, v1, PresetRunTime(v1, f1), d1, t1, i1};
    p.aSet[1] = {f2, v2, PresetRunTime(v2, f2), d2, t2, i2};
    return p;
}

} // namespace

class TestDevsetCodec : public QObject
{
    Q_OBJECT
private slots:
    // Resets the default locale before each test row, because decimalCheck changes it and number
    // texts depend on it.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void roundHalfEven_data();
    void roundHalfEven();

    void presetAnswer_data();
    void presetAnswer();
    void presetAnswerGrowsList();
    void presetAnswerIgnoresBadNumbers_data();
    void presetAnswerIgnoresBadNumbers();
    void presetAnswerKeepsMissingFields();

    void presetCommand_data();
    void presetCommand();
    void presetCommandMatchesAnswerFields_data();
    void presetCommandMatchesAnswerFields();

    void timeText_data();
    void timeText();

    void intervalTimes_data();
    void intervalTimes();

    void integerCheck_data();
    void integerCheck();
    void decimalCheck_data();
    void decimalCheck();

    void deviceDate_data();
    void deviceDate();
    void deviceTime_data();
    void deviceTime();
    void readCommands_data();
    void readCommands();
};

void TestDevsetCodec::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("2.5 to even 2") << 2.5 << 2LL;
    QTest::newRow("3.5 to even 4") << 3.5 << 4LL;
    QTest::newRow("-52.5 to even -52") << -52.5 << -52LL;
    QTest::newRow("-53.5 to even -54") << -53.5 << -54LL;
    QTest::newRow("below half") << 127.49 << 127LL;
    QTest::newRow("above half") << 127.51 << 128LL;
    // 1.9f lies slightly below 1.9, so the product is about 189.99999. Rounding must still give
    // 190, where truncation would give 189.
    QTest::newRow("float flow 1.9 x 100") << double(1.9f) * 100.0 << 190LL;
    QTest::newRow("zero") << 0.0 << 0LL;
}

void TestDevsetCodec::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qlonglong, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

// As the expected values show, TSQ fields are: number, designation, flags, then per channel flow
// in hundredths, volume in tenths, delay code and set duration, and last an error field. Flags 25
// = 1 + 8 + 16 means volume type 1, flow monitoring and channel 1 in interval mode.
void TestDevsetCodec::presetAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<TPreSet>("expected");

    // program 3 "Test": SL, flow monitoring, channel 1 in interval mode, 1.50 / 10.0 / code 2 / 60 min
    TPreSet test = program(3, QStringLiteral("Test"), 1, true, 1.5f, 10.0f, 2, 60, true, 0, 0, 0, 0, false);
    QTest::newRow("TSQ example") << QStringLiteral("TSQ;3;Test;25;150;100;2;60;0;0;0;0;0;") << test;

    // TSP leaves out both set durations. Here 120 is flow 1.20, 250 is volume 25.0, and the
    // trailing 7 lands in iError. Flags 32 alone sets interval mode on channel 2.
    TPreSet shortForm = program(2, QStringLiteral("Kurz"), 0, false, 1.2f, 25.0f, 3, 0, false, 0.8f, 16.0f, 4, 0, true);
    shortForm.iError = 7;
    QTest::newRow("TSP: channel 2 right after channel 1, no set durations")
        << QStringLiteral("TSP;2;Kurz;32;120;250;3;80;160;4;7;") << shortForm;

    // Flags 178 = 2 + 16 + 32 + 128 means volume type 2, interval mode on both channels, and bit
    // 7, which appears as bFlagDef. Flow field 1 is 0.01 and volume 50000 is 5000.0.
    TPreSet both =
        program(10, QStringLiteral("Beide"), 2, false, 0.01f, 5000.0f, 7, 35, true, 1.9f, 0.1f, 1446, 40, true);
    both.bFlagDef = true;
    QTest::newRow("TSQ both channels, bit 7 kept")
        << QStringLiteral("TSQ;10;Beide;178;1;50000;7;35;190;1;1446;40;0;") << both;
}

void TestDevsetCodec::presetAnswer()
{
    QFETCH(QString, answer);
    QFETCH(TPreSet, expected);
    TPreSetList list;
    // The returned index is the program number minus one, and the list is grown to reach it.
    const int index = ApplyPresetAnswerTo(list, answer);
    QCOMPARE(index, expected.ilfdNr - 1);
    QCOMPARE(list.size(), expected.ilfdNr);
    const TPreSet &p = list.at(index);
    QCOMPARE(p.ilfdNr, expected.ilfdNr);
    QCOMPARE(p.strBez, expected.strBez);
    QCOMPARE(p.iVolType, expected.iVolType);
    QCOMPARE(p.fFlagFlow, expected.fFlagFlow);
    QCOMPARE(p.bFlagDef, expected.bFlagDef);
    QCOMPARE(p.iError, expected.iError);
    // Float fields are compared exactly, so the hundredths and tenths conversions must give the
    // same float as the literal passed to program().
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(p.aSet[c].sSetFlow, expected.aSet[c].sSetFlow);
        QCOMPARE(p.aSet[c].sSetVolume, expected.aSet[c].sSetVolume);
        QCOMPARE(p.aSet[c].iDelayCode, expected.aSet[c].iDelayCode);
        QCOMPARE(p.aSet[c].tSetTime, expected.aSet[c].tSetTime);
        QCOMPARE(p.aSet[c].fIntervalMode, expected.aSet[c].fIntervalMode);
        QCOMPARE(p.aSet[c].tRunTime, expected.aSet[c].tRunTime);
    }
}

void TestDevsetCodec::presetAnswerGrowsList()
{
    TPreSetList list;
    // An empty list answered for program 7 is padded with six default programs so that index 6
    // exists.
    QCOMPARE(ApplyPresetAnswerTo(list, QStringLiteral("TSP;7;Sieben;0;100;100;0;0;0;0;0;")), 6);
    QCOMPARE(list.size(), 7);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(list.at(i).ilfdNr, 0);
        QVERIFY(list.at(i).strBez.isEmpty());
        QCOMPARE(list.at(i).aSet[0].sSetFlow, 0.0f);
    }
    QCOMPARE(list.at(6).strBez, QStringLiteral("Sieben"));
    // 10.0 at 1.00 per minute is ten minutes
    QCOMPARE(list.at(6).aSet[0].tRunTime, 600);
}

// Valid program numbers run from 1 to 10. A non-number, a missing number or another answer type
// must also be refused.
void TestDevsetCodec::presetAnswerIgnoresBadNumbers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("number 0") << QStringLiteral("TSQ;0;X;0;1;1;0;0;1;1;0;0;0;");
    QTest::newRow("number 11") << QStringLiteral("TSP;11;X;0;1;1;0;1;1;0;0;");
    QTest::newRow("not a number") << QStringLiteral("TSP;drei;X;0;1;1;0;1;1;0;0;");
    QTest::newRow("no number") << QStringLiteral("TSQ;");
    QTest::newRow("other answer") << QStringLiteral("TSB;3;");
}

void TestDevsetCodec::presetAnswerIgnoresBadNumbers()
{
    QFETCH(QString, answer);
    TPreSetList list;
    // Program 2 is stored first so the test can show that a refused answer neither grows nor
    // changes the list.
    ApplyPresetAnswerTo(list, QStringLiteral("TSQ;2;Zwei;0;100;100;0;0;0;0;0;0;0;"));
    QCOMPARE(ApplyPresetAnswerTo(list, answer), -1);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).strBez, QStringLiteral("Zwei"));
}

void TestDevsetCodec::presetAnswerKeepsMissingFields()
{
    TPreSetList list;
    // Flags 9 = 1 + 8 give volume type 1 with flow monitoring. Channel 1 is 1.50 / 30.0 / code 5 /
    // 70, channel 2 is 1.00 / 20.0 / code 6 / 80.
    ApplyPresetAnswerTo(list, QStringLiteral("TSQ;4;Alt;9;150;300;5;70;100;200;6;80;0;"));
    // a short answer: new designation, the flags field does not convert, the rest is missing
    QCOMPARE(ApplyPresetAnswerTo(list, QStringLiteral("TSQ;4;Neu;x;")), 3);
    const TPreSet &p = list.at(3);
    QCOMPARE(p.strBez, QStringLiteral("Neu"));
    QCOMPARE(p.iVolType, 1);
    QVERIFY(p.fFlagFlow);
    QCOMPARE(p.aSet[0].sSetFlow, 1.5f);
    QCOMPARE(p.aSet[0].sSetVolume, 30.0f);
    QCOMPARE(p.aSet[0].iDelayCode, 5);
    QCOMPARE(p.aSet[1].tSetTime, 80);
    // the running time is derived only from an answer that carried flow and volume
    QCOMPARE(p.aSet[0].tRunTime, 0);
}

void TestDevsetCodec::presetCommand_data()
{
    QTest::addColumn<TPreSet>("preset");
    QTest::addColumn<bool>("withSetTimes");
    QTest::addColumn<QString>("expected");

    TPreSet a = program(3, QStringLiteral("Test"), 1, true, 1.5f, 10.0f, 2, 60, true, 0, 0, 0, 0, false);
    // SSQ carries the set durations and SSP leaves them out. Neither has the error field or a
    // trailing semicolon.
    QTest::newRow("SSQ from 2.1") << a << true << QStringLiteral("SSQ;3;Test;25;150;100;2;60;0;0;0;0");
    QTest::newRow("SSP before 2.1") << a << false << QStringLiteral("SSP;3;Test;25;150;100;2;0;0;0");

    // Flags 58 = 2 + 8 + 16 + 32; bit 7 from bFlagDef would add 128 and must not appear. Flow 1.9
    // becomes 190 only through rounding, as shown in roundHalfEven.
    TPreSet b = program(9, QStringLiteral("Rund"), 2, true, 1.9f, 0.25f, 0, 40, true, 0.125f, 0.75f, 8, 50, true);
    b.bFlagDef = true; // never sent
    // 0.25 x 10 = 2.5 -> 2, 0.125 x 100 = 12.5 -> 12, 0.75 x 10 = 7.5 -> 8
    QTest::newRow("halves to even, all flags") << b << true << QStringLiteral("SSQ;9;Rund;58;190;2;0;40;12;8;8;50");

    // Hostile designations and values: a designation is one field whatever it holds, and a
    // value outside what the device takes refuses the write (expected empty).
    auto named = [&](const QString &name) {
        TPreSet p = a;
        p.strBez = name;
        return p;
    };
    // Each %-sequence must reach the command unchanged. A command that ran chained QString::arg
    // calls after inserting the name would replace them.
    QTest::newRow("designation %1") << named(QStringLiteral("A%1")) << true
                                    << QStringLiteral("SSQ;3;A%1;25;150;100;2;60;0;0;0;0");
    QTest::newRow("designation Rein%5") << named(QStringLiteral("Rein%5")) << true
                                        << QStringLiteral("SSQ;3;Rein%5;25;150;100;2;60;0;0;0;0");
    QTest::newRow("designation %L1") << named(QStringLiteral("%L1")) << false
                                     << QStringLiteral("SSP;3;%L1;25;150;100;2;0;0;0");
    QTest::newRow("designation 50%") << named(QStringLiteral("50%")) << true
                                     << QStringLiteral("SSQ;3;50%;25;150;100;2;60;0;0;0;0");
    // An empty designation still yields its own empty field between two semicolons.
    QTest::newRow("designation empty") << named(QString()) << true << QStringLiteral("SSQ;3;;25;150;100;2;60;0;0;0;0");
    // A semicolon would split the designation into two fields, and CR LF would end the command
    // with more text after it, so both are refused.
    QTest::newRow("designation ;") << named(QStringLiteral("a;b")) << true << QString();
    QTest::newRow("designation CR LF") << named(QStringLiteral("a\r\nSDI")) << true << QString();
    // The euro sign lies outside the characters the device can show. Eleven characters is one more
    // than the 10 a designation may hold.
    QTest::newRow("designation euro") << named(QStringLiteral("5€")) << true << QString();
    QTest::newRow("designation too long") << named(QString(11, QLatin1Char('x'))) << true << QString();
    auto delayed = [&](int code) {
        TPreSet p = a;
        p.aSet[1].iDelayCode = code;
        return p;
    };
    // Delay code 1446 is the highest accepted. 1447, a negative code and 71582795 are refused.
    QTest::newRow("delay 1446") << delayed(1446) << true << QStringLiteral("SSQ;3;Test;25;150;100;2;60;0;0;1446;0");
    QTest::newRow("delay 1447") << delayed(1447) << true << QString();
    QTest::newRow("delay -5") << delayed(-5) << false << QString();
    QTest::newRow("delay 71582795") << delayed(71582795) << true << QString();
    TPreSet fast = a;
    // Flow 2.0 is above the 1.9 limit and volume 5000.1 above 5000. A single out-of-range value
    // refuses the whole command.
    fast.aSet[0].sSetFlow = 2.0f;
    QTest::newRow("flow above 1.9") << fast << true << QString();
    TPreSet big = a;
    big.aSet[1].sSetVolume = 5000.1f;
    QTest::newRow("volume above 5000") << big << true << QString();
}

void TestDevsetCodec::presetCommand()
{
    QFETCH(TPreSet, preset);
    QFETCH(bool, withSetTimes);
    QFETCH(QString, expected);
    const DeviceCommand command = BuildPresetCommand(preset, withSetTimes);
    QCOMPARE(command.command(), expected);
    // An empty expected command means the builder must report an error, and a built command must
    // come without one.
    QCOMPARE(command.error().isEmpty(), !expected.isEmpty());
}

void TestDevsetCodec::presetCommandMatchesAnswerFields_data()
{
    QTest::addColumn<QString>("answer");
    // 57 = 1 + 8 + 16 + 32. The TSP row puts the largest flow 190, volume 50000 and delay 1446 on
    // channel 1.
    QTest::newRow("TSQ") << QStringLiteral("TSQ;6;Sechs;57;123;4567;9;45;77;12;1;30;0;");
    QTest::newRow("TSP") << QStringLiteral("TSP;8;Acht;10;190;50000;1446;1;1;0;0;");
    QTest::newRow("TSQ zeros") << QStringLiteral("TSQ;1;Leer;0;0;0;0;0;0;0;0;0;0;");
}

void TestDevsetCodec::presetCommandMatchesAnswerFields()
{
    // A program read and written back unchanged carries the fields of its answer, without the
    // last one.
    QFETCH(QString, answer);
    TPreSetList list;
    const int index = ApplyPresetAnswerTo(list, answer);
    QVERIFY(index >= 0);
    // Only TSQ answers carry set durations, so they are written back as SSQ, and TSP answers as
    // SSP.
    const bool longForm = answer.startsWith(QLatin1String("TSQ"));
    QStringList fields = answer.split(QLatin1Char(';'));
    fields.removeLast(); // after the final ";"
    fields.removeLast(); // the error field
    fields[0] = longForm ? QStringLiteral("SSQ") : QStringLiteral("SSP");
    QCOMPARE(BuildPresetCommand(list.at(index), longForm).command(), fields.join(QLatin1Char(';')));
}

// Units h, m and s are case-insensitive. A colon splits hours from minutes when h follows,
// otherwise minutes from seconds, so 5:30 is 330 and 1:30h is 5400.
void TestDevsetCodec::timeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("message");

    // 3600000 seconds, a maximum large enough not to interfere with the parsing rows.
    const int big = 3600000;
    QTest::newRow("plain seconds") << "90" << 0 << big << true << 90 << "";
    QTest::newRow("seconds with s") << "90s" << 0 << big << true << 90 << "";
    QTest::newRow("minutes:seconds") << "5:30" << 0 << big << true << 330 << "";
    QTest::newRow("hours:minutes h") << "1:30h" << 0 << big << true << 5400 << "";
    QTest::newRow("2h30m") << "2h30m" << 0 << big << true << 9000 << "";
    QTest::newRow("trailing number dropped") << "2h 30" << 0 << big << true << 7200 << "";
    QTest::newRow("duration text m:s") << "01:15 m:s" << 0 << big << true << 75 << "";
    QTest::newRow("duration text h:m") << "02:01 h:m" << 0 << big << true << 7260 << "";
    QTest::newRow("m after colon adds seconds") << "1:30h 5m" << 0 << big << true << 5405 << "";
    QTest::newRow("upper-case units") << "1H 2M 3S" << 0 << big << true << 3720 << "";
    QTest::newRow("letters") << "1 Tag" << 0 << big << false << 0 << "Kein gültiger Zeitwert";
    QTest::newRow("other characters") << "1,5h" << 0 << big << false << 0 << "Kein gültiger Zeitwert";
    QTest::newRow("below minimum") << "20m" << 1500 << big << false << 0 << "Wert muss größer oder gleich 1500 sein";
    QTest::newRow("above maximum") << "25h" << 0 << 86400 << false << 0 << "Wert muss kleiner oder gleich 86400 sein";
    // Twenty digits exceed any 64-bit integer. The value must be reported as above the maximum
    // instead of wrapping into range.
    QTest::newRow("endless digits do not wrap")
        << "99999999999999999999" << 0 << 86400 << false << 0 << "Wert muss kleiner oder gleich 86400 sein";
    // Text made only of blanks counts as zero seconds and passes.
    QTest::newRow("blank is zero") << "  " << 0 << 86400 << true << 0 << "";
}

void TestDevsetCodec::timeText()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, ok);
    QFETCH(int, seconds);
    QFETCH(QString, message);
    // The value is compared only when the check passes; failing rows list 0 without it being
    // checked.
    const TCheckResult r = CheckTimeText(text, minimum, maximum);
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.message, message);
    if (ok)
        QCOMPARE(int(r.value), seconds);
}

void TestDevsetCodec::intervalTimes_data()
{
    QTest::addColumn<TPreSet>("preset");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");

    // X = 10, Y = 5 minutes: the running time must reach 2 * 600 s, the set duration the
    // running time plus 300 s
    TPreSet example = program(3, "Test", 1, true, 1.5f, 10.0f, 2, 60, true, 0, 0, 0, 0, false);
    // Volume 10.0 at 1.50 per minute runs 400 s, short of the 1200 s needed.
    QTest::newRow("running time too short")
        << example << false << "Probenahmezeit bei Kanal 1 zu kurz für Intervallbetrieb";
    // 40.0 at 1.50 runs 1600 s, which is enough. The set duration must then reach 1900 s, which 30
    // minutes (1800 s) misses and 35 minutes (2100 s) meets.
    TPreSet longer = program(3, "Test", 1, true, 1.5f, 40.0f, 2, 30, true, 0, 0, 0, 0, false);
    QTest::newRow("set duration too short")
        << longer << false << "Probenahmedauer bei Kanal 1 zu kurz für Intervallbetrieb";
    TPreSet fine = program(3, "Test", 1, true, 1.5f, 40.0f, 2, 35, true, 0, 0, 0, 0, false);
    QTest::newRow("set duration long enough") << fine << true << "";
    // 20.0 at 1.00 runs exactly 1200 s, and 25 minutes are exactly 1200 + 300 s, so both
    // comparisons accept equality.
    TPreSet edge = program(3, "Test", 1, true, 1.0f, 20.0f, 0, 25, true, 0, 0, 0, 0, false);
    QTest::newRow("both limits met exactly") << edge << true << "";
    // Channel 1 passes (1600 s, 35 minutes). Channel 2 runs 15.0 at 1.00, which is 900 s, so the
    // message names channel 2.
    TPreSet second = program(4, "Zwei", 0, false, 1.5f, 40.0f, 0, 35, true, 1.0f, 15.0f, 0, 60, true);
    QTest::newRow("channel 2 named") << second << false << "Probenahmezeit bei Kanal 2 zu kurz für Intervallbetrieb";
    TPreSet off = program(5, "Aus", 0, false, 1.5f, 10.0f, 0, 0, false, 1.0f, 1.0f, 0, 0, false);
    QTest::newRow("no interval mode") << off << true << "";
    // A channel with flow 0 is not checked, even in interval mode.
    TPreSet noFlow = program(6, "Null", 0, false, 0.0f, 10.0f, 0, 0, true, 0, 0, 0, 0, false);
    QTest::newRow("channel without flow is skipped") << noFlow << true << "";
}

void TestDevsetCodec::intervalTimes()
{
    QFETCH(TPreSet, preset);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    // The marker shows the message is overwritten on every row, with an empty text when the check
    // passes.
    QString got = QStringLiteral("unchanged");
    QCOMPARE(CheckIntervalTimes(preset, 10, 5, got), ok);
    QCOMPARE(got, message);
}

void TestDevsetCodec::integerCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("in range") << "17" << 1 << 240 << true << 17 << "";
    QTest::newRow("lower limit") << "1" << 1 << 240 << true << 1 << "";
    QTest::newRow("upper limit") << "240" << 1 << 240 << true << 240 << "";
    QTest::newRow("below") << "0" << 1 << 240 << false << 0 << "Wert muss größer oder gleich 1 sein";
    QTest::newRow("above") << "241" << 1 << 240 << false << 0 << "Wert muss kleiner oder gleich 240 sein";
    // Empty text and letters fail with the character message rather than a range message. Both
    // limits are inclusive.
    QTest::newRow("letters") << "12a" << 1 << 240 << false << 0 << "Nur Zeichen \"0123456789-\" möglich";
    QTest::newRow("empty") << "" << 1 << 240 << false << 0 << "Nur Zeichen \"0123456789-\" möglich";
    // A leading minus is accepted when the range allows negatives.
    QTest::newRow("negative") << "-3" << -5 << 5 << true << -3 << "";
}

void TestDevsetCodec::integerCheck()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(QString, message);
    const TCheckResult r = CheckIntegerText(text, minimum, maximum);
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.message, message);
    if (ok)
        QCOMPARE(int(r.value), value);
}

void TestDevsetCodec::decimalCheck_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("message");
    // Range messages print the limit with two decimals and the default locale's separator, so the
    // same limit 100 shows as 100.00 or 100,00.
    QTest::newRow("en 100 at the limit") << "en_US"
                                         << "100" << -50.0 << 100.0 << true << 100.0f << "";
    QTest::newRow("en 100.1 above") << "en_US"
                                    << "100.1" << -50.0 << 100.0 << false << 0.0f
                                    << "Wert muss kleiner oder gleich 100.00 sein";
    QTest::newRow("de 100,1 above") << "de_DE"
                                    << "100,1" << -50.0 << 100.0 << false << 0.0f
                                    << "Wert muss kleiner oder gleich 100,00 sein";
    QTest::newRow("en -50.01 below") << "en_US"
                                     << "-50.01" << -50.0 << 100.0 << false << 0.0f
                                     << "Wert muss größer oder gleich -50.00 sein";
    // The float nearest to 1.9 lies just below it and must pass a limit of 1.9, while 1.91 must
    // not.
    QTest::newRow("flow 1.9 at the 32-bit limit") << "en_US"
                                                  << "1.9" << 0.0 << 1.9 << true << 1.9f << "";
    QTest::newRow("flow 1.91 above") << "en_US"
                                     << "1.91" << 0.0 << 1.9 << false << 0.0f
                                     << "Wert muss kleiner oder gleich 1.90 sein";
    QTest::newRow("de decimal comma") << "de_DE"
                                      << "1,5" << 0.0 << 1.9 << true << 1.5f << "";
    // In German the point is a grouping sign, so 1.5 is refused as no number rather than read as
    // 1.5 or 15.
    QTest::newRow("de point is no decimal") << "de_DE"
                                            << "1.5" << 0.0 << 1.9 << false << 0.0f << "Keine gültige Zahl";
    // The limit is printed as 5000,00 with no grouping separator.
    QTest::newRow("de volume limit without grouping")
        << "de_DE"
        << "5001" << 0.0 << 5000.0 << false << 0.0f << "Wert muss kleiner oder gleich 5000,00 sein";
    QTest::newRow("letters") << "en_US"
                             << "abc" << 0.0 << 1.0 << false << 0.0f << "Keine gültige Zahl";
}

void TestDevsetCodec::decimalCheck()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, ok);
    QFETCH(float, value);
    QFETCH(QString, message);
    // The locale is set per row just before the check, and init sets English again before the next
    // row.
    QLocale::setDefault(QLocale(locale));
    const TDecimalResult r = CheckDecimalText(text, minimum, maximum);
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.message, message);
    if (ok)
        QCOMPARE(r.value, value);
}

void TestDevsetCodec::deviceDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QDate>("date");
    // Dates are day.month.year with two-digit day and month. Impossible days such as 31 February,
    // or 29 February 2015, fail.
    QTest::newRow("31.12.2015") << "31.12.2015" << true << QDate(2015, 12, 31);
    QTest::newRow("leap day") << "29.02.2016" << true << QDate(2016, 2, 29);
    QTest::newRow("31.02.2015") << "31.02.2015" << false << QDate();
    QTest::newRow("no leap day") << "29.02.2015" << false << QDate();
    QTest::newRow("two parts") << "31.12" << false << QDate();
    QTest::newRow("letters") << "3l.12.2015" << false << QDate();
    QTest::newRow("month 13") << "01.13.2015" << false << QDate();
}

void TestDevsetCodec::deviceDate()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QDate, date);
    // got starts on a marker date so a failed parse can be seen to leave it unchanged. A
    // successful parse must format back to the same text.
    QDate got(2000, 1, 1);
    QCOMPARE(ParseDeviceDate(text, got), ok);
    QCOMPARE(got, ok ? date : QDate(2000, 1, 1));
    if (ok)
        QCOMPARE(FormatDeviceDate(got), text);
}

void TestDevsetCodec::deviceTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QTime>("time");
    // Hours run from 0 to 23, minutes stay below 60, and all three parts are required.
    QTest::newRow("23:59:59") << "23:59:59" << true << QTime(23, 59, 59);
    QTest::newRow("midnight") << "00:00:00" << true << QTime(0, 0, 0);
    QTest::newRow("hour 24") << "24:00:00" << false << QTime();
    QTest::newRow("minute 60") << "12:60:00" << false << QTime();
    QTest::newRow("missing seconds") << "12:30" << false << QTime();
}

void TestDevsetCodec::deviceTime()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QTime, time);
    // Marker time 01:02:03, which must be kept when parsing fails.
    QTime got(1, 2, 3);
    QCOMPARE(ParseDeviceTime(text, got), ok);
    QCOMPARE(got, ok ? time : QTime(1, 2, 3));
    if (ok)
        QCOMPARE(FormatDeviceTime(got), text);
}

void TestDevsetCodec::readCommands_data()
{
    QTest::addColumn<bool>("from21");
    QTest::addColumn<bool>("from24");
    QTest::addColumn<QStringList>("extra");
    // Each flag adds one command after the nine base ones, GSJ from 2.1 and GSE from 2.4, in that
    // order.
    QTest::newRow("before 2.1") << false << false << QStringList();
    QTest::newRow("2.1") << true << false << QStringList{"GSJ"};
    QTest::newRow("2.4") << true << true << QStringList{"GSJ", "GSE"};
}

void TestDevsetCodec::readCommands()
{
    QFETCH(bool, from21);
    QFETCH(bool, from24);
    QFETCH(QStringList, extra);
    const QStringList base = {"GSB", "GSD", "GST", "GSC", "GSL", "GSO", "GSM", "GSI", "GID"};
    // The order of the list is compared as well as its content.
    QCOMPARE(SettingsReadCommands(from21, from24), base + extra);
}

QTEST_GUILESS_MAIN(TestDevsetCodec)
#include "tst_devset_codec.moc"

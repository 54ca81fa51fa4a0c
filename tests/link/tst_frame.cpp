// Frame format and field access, as one table of edge cases.
#include "link/frame.h"

#include <QtTest>

// Each slot pair is a Qt data-driven test: the _data slot adds rows, and the test slot runs once
// per row with the columns fetched by name.
class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void edgeCases_data();
    void edgeCases();
    void frameFieldsAsGetFieldFindsThem_data();
    void frameFieldsAsGetFieldFindsThem();
};

// op: what is exercised. text/delims/index: the inputs. before: the field's value before a
// GetField call. okOut/fieldOut/indexOut: the expected results.
void TestFrame::edgeCases_data()
{
    // The op column decides which of the other columns edgeCases reads; columns an op does not use
    // are left empty or 0.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delims");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("okOut");
    QTest::addColumn<QString>("fieldOut");
    QTest::addColumn<int>("indexOut");

    const QString semi = QStringLiteral(";");
    const QString keep = QStringLiteral("keep");
    // before is always "keep", so a row whose fieldOut is "keep" asserts that GetField left the
    // field untouched.
    auto field = [&](const char *name, const QString &text, const QString &delims, int index, bool ok,
                     const QString &out, int indexOut) {
        QTest::newRow(name) << QStringLiteral("field") << text << delims << index << keep << ok << out << indexOut;
    };
    field("status code", "TIS;4;0;0;0;0;", semi, 2, true, "4", 2);
    // "TIS;4;0;0;0;0;" has seven fields counted from 1: TIS, 4, four zeros, and the empty text
    // after the final ";" as field 7. So index 7 succeeds with "", and index 8 fails.
    field("field after the last ;", "TIS;4;0;0;0;0;", semi, 7, true, "", 7);
    field("beyond the last field", "TIS;4;0;0;0;0;", semi, 8, false, keep, 8);
    field("version field", "TID;1;2.5.1;", semi, 3, true, "2.5.1", 3);
    field("version part", "2.5.1", ".", 2, true, "5", 2);
    // A negative index asks for the rest: -2 gives field 2 and everything after it, delimiters
    // included, and idx comes back as 2.
    field("rest mode", "A;B;C", semi, -2, true, "B;C", 2);
    field("empty field", "A;;C", semi, 2, true, "", 2);
    // Index 0 is count mode: GetField stores the number of fields in idx and leaves the field as
    // it was. "A;B" has two fields; the frame above has seven.
    field("count mode", "A;B", semi, 0, true, keep, 2);
    field("count mode on a frame", "TIS;4;0;0;0;0;", semi, 0, true, keep, 7);
    // Each character of delims splits on its own, so "a.b;c" has the fields a, b and c.
    field("several delimiters", "a.b;c", ".;", 3, true, "c", 3);
    // Empty text or empty delimiters fail in every mode and leave both field and idx as they were;
    // in count mode idx stays 0.
    field("empty text", "", semi, 1, false, keep, 1);
    field("empty text count mode", "", semi, 0, false, keep, 0);
    field("empty delimiters", "A;B", "", 1, false, keep, 1);
    field("empty delimiters rest mode", "A;B", "", -1, false, keep, -1);
    field("first field", "TID;1;", semi, 1, true, "TID", 1);

    // Command lines as they go on the wire.
    auto line = [&](const char *name, const QString &command, const QString &wire) {
        // The command goes in the text column, and the expected wire bytes go in fieldOut.
        QTest::newRow(name) << QStringLiteral("line") << command << QString() << 0 << QString() << true << wire << 0;
    };
    // "GID;" sums to 71+73+68+59 = 271, sent as the five digits 00271 before CR LF. For "SMW;50;"
    // the sum is 83+77+87+59+53+48+59 = 466.
    line("GID", "GID", "GID;00271\r\n");
    line("SMW;50", "SMW;50", "SMW;50;00466\r\n");

    // Raw lines for display.
    auto render = [&](const char *name, const QString &text, const QString &shown) {
        QTest::newRow(name) << QStringLiteral("render") << text << QString() << 0 << QString() << true << shown << 0;
    };
    // Control characters, DEL and characters above 126 are shown as their decimal code in angle
    // brackets; space through "~" stay as they are.
    render("CR inside a line", QStringLiteral("TIM;a\rb;"), "TIM;a<13>b;");
    render("TAB", QStringLiteral("a\tb"), "a<9>b");
    render("above 126", QString(QChar(0xB0)) + QStringLiteral("C~"), "<176>C~");
    render("DEL", QString(QChar(127)), "<127>");
    render("printable kept", QStringLiteral(" !z}"), " !z}");

    // Byte sums over the single-byte text; bytes above 127 count unsigned.
    auto checksum = [&](const char *name, const QString &text, int sum) {
        QTest::newRow(name) << QStringLiteral("checksum") << text << QString() << 0 << QString() << true << QString()
                            << sum;
    };
    checksum("empty", QString(), 0);
    checksum("GID;", QStringLiteral("GID;"), 71 + 73 + 68 + 59);
    // 0xB0 counts as 176, not as a negative signed byte, so the sum is 176 + 67 = 243.
    checksum("degree sign", QString(QChar(0xB0)) + QStringLiteral("C"), 176 + 67);
    checksum("y diaeresis", QString(QChar(0xFF)), 255);

    auto duration = [&](const char *name, int seconds, const QString &text) {
        QTest::newRow(name) << QStringLiteral("duration") << QString() << QString() << seconds << QString() << true
                            << text << 0;
    };
    // Under an hour the text is minutes:seconds, so 75 s gives 01:15. From 3600 s it switches to
    // hours:minutes, so 7260 s, which is 2 h 1 min, gives 02:01.
    duration("75 s", 75, "01:15 m:s");
    duration("59 s", 59, "00:59 m:s");
    duration("3599 s", 3599, "59:59 m:s");
    duration("3600 s", 3600, "01:00 h:m");
    duration("7260 s", 7260, "02:01 h:m");

    auto toSeconds = [&](const char *name, int code, int seconds) {
        QTest::newRow(name) << QStringLiteral("code->s") << QString() << QString() << code << QString() << true
                            << QString() << seconds;
    };
    // Codes below 1 give 0 seconds. The listed points fix part of the table: code 6 is 50 s, code
    // 7 is one minute and code 66 is one hour.
    toSeconds("code -3", -3, 0);
    toSeconds("code 0", 0, 0);
    toSeconds("code 1", 1, 5);
    toSeconds("code 3", 3, 20);
    toSeconds("code 6", 6, 50);
    toSeconds("code 7", 7, 60);
    toSeconds("code 8", 8, 120);
    toSeconds("code 66", 66, 3600);

    auto toCode = [&](const char *name, int seconds, int code) {
        QTest::newRow(name) << QStringLiteral("s->code") << QString() << QString() << seconds << QString() << true
                            << QString() << code;
    };
    // Times at or below 0 give code 0, and any positive time below 5 s still gets code 1. Other
    // times between two codes fall to the lower one: 6 s gives code 1, and 59 s gives code 6 (50
    // s), not code 7.
    toCode("-10 s", -10, 0);
    toCode("0 s", 0, 0);
    toCode("1 s", 1, 1);
    toCode("5 s", 5, 1);
    toCode("6 s", 6, 1);
    toCode("15 s", 15, 2);
    toCode("59 s", 59, 6);
    toCode("60 s", 60, 7);
    toCode("3600 s", 3600, 66);

    // Every code from 0 to 66 must go to seconds and back to itself. The roundtrip branch also
    // demands strictly rising seconds, so no two codes share an interval.
    for (int code = 0; code <= 66; ++code)
        QTest::newRow(qPrintable(QStringLiteral("round trip %1").arg(code)))
            << QStringLiteral("roundtrip") << QString() << QString() << code << QString() << true << QString() << code;
}

// Runs one row by its op. index carries the seconds for duration and s->code rows and the code for
// code->s and roundtrip rows; indexOut carries the expected number.
void TestFrame::edgeCases()
{
    QFETCH(QString, op);
    QFETCH(QString, text);
    QFETCH(QString, delims);
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(bool, okOut);
    QFETCH(QString, fieldOut);
    QFETCH(int, indexOut);

    if (op == QLatin1String("field")) {
        // field starts from the row's before value, so a field left untouched can be told apart
        // from one cleared to "".
        QString field = before;
        int idx = index;
        QCOMPARE(GetField(text, delims, field, idx), okOut);
        QCOMPARE(field, fieldOut);
        QCOMPARE(idx, indexOut);
    } else if (op == QLatin1String("line")) {
        const QByteArray wire = BuildCommandLine(text);
        QCOMPARE(wire, fieldOut.toLatin1());
        // The checksum covers the text with its final ";" and nothing else.
        const QByteArray body = wire.left(wire.lastIndexOf(';') + 1);
        QCOMPARE(FrameChecksum(body), wire.mid(body.size(), 5).toInt());
    } else if (op == QLatin1String("checksum")) {
        QCOMPARE(FrameChecksum(ToDeviceBytes(text)), indexOut);
        // The wire bytes convert back to the same text.
        QCOMPARE(FromDeviceBytes(ToDeviceBytes(text)), text);
    } else if (op == QLatin1String("render")) {
        QCOMPARE(RenderControlChars(text), fieldOut);
    } else if (op == QLatin1String("duration")) {
        QCOMPARE(FormatDuration(index), fieldOut);
    } else if (op == QLatin1String("code->s")) {
        QCOMPARE(IntervalCodeToSeconds(index), indexOut);
    } else if (op == QLatin1String("s->code")) {
        QCOMPARE(SecondsToIntervalCode(index), indexOut);
    } else if (op == QLatin1String("roundtrip")) {
        const int seconds = IntervalCodeToSeconds(index);
        QCOMPARE(SecondsToIntervalCode(seconds), indexOut);
        // Codes are ordered like their intervals.
        if (index > 0)
            QVERIFY(seconds > IntervalCodeToSeconds(index - 1));
    } else {
        // An op that no branch handles fails the row instead of passing without a check.
        QFAIL(qPrintable(QStringLiteral("unknown op ") + op));
    }
}

// The frame accessors every answer goes through find the same fields as the general splitter,
// numbers included: every field number of every text, and one beyond.
void TestFrame::frameFieldsAsGetFieldFindsThem_data()
{
    // The rows cover a full answer, a text without a final ";", texts made only of empty fields, a
    // text without any ";", and fields that are not plain numbers.
    QTest::addColumn<QString>("text");
    QTest::newRow("answer") << QStringLiteral("TDN;17;01.02.26;12:30:00;150; 2000 ;0;1;2932;455;10132;");
    QTest::newRow("no final ;") << QStringLiteral("TDR;5;2;0;3");
    QTest::newRow("empty fields") << QStringLiteral(";;;x;;");
    QTest::newRow("only ;") << QStringLiteral(";");
    QTest::newRow("no ; at all") << QStringLiteral("TDC");
    QTest::newRow("empty") << QString();
    QTest::newRow("operator text") << QStringLiteral("%1;€;\n;-1;4294967296;+7;0x10; ;");
    QTest::newRow("line break and tab") << QStringLiteral("A;\r\n;\t9\t;B\nC;");
}

void TestFrame::frameFieldsAsGetFieldFindsThem()
{
    QFETCH(QString, text);
    const QString delim = QStringLiteral(";");
    int count = 0;
    QString unused;
    // Index 0 puts the field count into count. The loop then runs from -3 (rest mode) through 0
    // (count mode) to count + 1, one past the last field.
    GetField(text, delim, unused, count);
    for (int index = -3; index <= count + 1; ++index) {
        const QString where = QStringLiteral("field %1 of \"%2\"").arg(QString::number(index), text);
        QString expected = QStringLiteral("before");
        int idx = index;
        // GetField's answer is the reference. Both calls start from "before", so a field one call
        // leaves untouched must be left untouched by the other.
        const bool expectedOk = GetField(text, delim, expected, idx);
        QString field = QStringLiteral("before");
        QVERIFY2(FrameField(text, index, field) == expectedOk, qPrintable(where));
        QVERIFY2(field == expected, qPrintable(where + QStringLiteral(": ") + field));

        bool numberOk = false;
        // The field is trimmed before conversion, so " 2000 " reads as 2000. A field that toInt
        // refuses, such as "4294967296", which overflows int, must make FrameFieldInt fail.
        const int expectedNumber = expectedOk ? expected.trimmed().toInt(&numberOk) : 0;
        // -12345 marks an untouched number: when FrameFieldInt fails, it must leave the number as
        // it was.
        int number = -12345;
        QVERIFY2(FrameFieldInt(text, index, number) == (expectedOk && numberOk), qPrintable(where));
        QVERIFY2(number == (expectedOk && numberOk ? expectedNumber : -12345), qPrintable(where));
    }
}

QTEST_APPLESS_MAIN(TestFrame)
#include "tst_frame.moc"

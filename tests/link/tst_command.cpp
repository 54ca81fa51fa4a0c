// The command builder: the text it makes from typed fields, and what it refuses.
#include "link/command.h"
#include "link/frame.h"

#include <QtTest>

#include <cmath>
#include <functional>

// Each private slot is run by QtTest. Every slot ending in _data runs first and fills a table, and
// its companion then runs once per row. This way one check covers DeviceCommand's field builders,
// CheckQueuedCommand and CommandTextPattern against many inputs.
class TestCommand : public QObject
{
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void firstRefusalWins();
    void queuedCommandCheck_data();
    void queuedCommandCheck();
    void patternAgreesWithBuilder_data();
    void patternAgreesWithBuilder();
};

using Build = std::function<DeviceCommand()>;
// Registers the std::function builder as a metatype so it can be a QTest column. Without this,
// addColumn<Build> and QFETCH would not compile.
Q_DECLARE_METATYPE(Build)

// build: makes one command. expected: its text, or empty when it must be refused.
// reasonPart: a piece of the reason that tells the operator which field and why.
void TestCommand::fields_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reasonPart");

    // Every text row shares an SLP command whose first field is the integer 0 in range 0..1, so
    // each accepted text starts "SLP;0;" and only the Text field decides refusal. Rows that give
    // no limit pass -1.
    auto text = [](const QString &value, int maxLength = -1) {
        return Build([=] {
            return DeviceCommand(QStringLiteral("SLP"))
                .integer(QStringLiteral("Zeile"), 0, 0, 1)
                .text(QStringLiteral("Text"), value, maxLength);
        });
    };
    // The Index field is fixed at 3 within 0..14, so accepted rows read "SLC;3;<value>" and only
    // the Zähler range is under test.
    auto number = [](qint64 value, qint64 minimum, qint64 maximum) {
        return Build([=] {
            return DeviceCommand(QStringLiteral("SLC"))
                .integer(QStringLiteral("Index"), 3, 0, 14)
                .integer(QStringLiteral("Zähler"), value, minimum, maximum);
        });
    };
    // The range rows probe this maximum: 4294967295 is accepted, while one more, 10^11 and -1 are
    // refused.
    const qint64 u32 = CommandRanges::UInt32Max;

    QTest::newRow("code alone") << Build([] { return DeviceCommand(QStringLiteral("GID")); }) << "GID"
                                << "";
    // Texts that look like QString::arg placeholders, such as %1 and %L1, or that end in a bare %,
    // must reach the output unchanged.
    QTest::newRow("percent one stays") << text(QStringLiteral("A%1")) << "SLP;0;A%1"
                                       << "";
    QTest::newRow("percent L one stays") << text(QStringLiteral("%L1")) << "SLP;0;%L1"
                                         << "";
    QTest::newRow("percent at the end") << text(QStringLiteral("50%")) << "SLP;0;50%"
                                        << "";
    QTest::newRow("empty text") << text(QString()) << "SLP;0;"
                                << "";
    // ü is accepted and sent as is, while € in the euro row is refused because the device cannot
    // show it.
    QTest::newRow("umlaut in the code page") << text(QStringLiteral("Prüfung")) << "SLP;0;Prüfung"
                                             << "";
    QTest::newRow("separator") << text(QStringLiteral("Tel;123")) << ""
                               << "Text: das Trennzeichen";
    QTest::newRow("lone separator") << text(QStringLiteral(";")) << ""
                                    << "Text: das Trennzeichen";
    QTest::newRow("CR LF") << text(QStringLiteral("a\r\nSDI;128")) << ""
                           << "Text: Zeilenumbr";
    QTest::newRow("LF") << text(QStringLiteral("a\n")) << ""
                        << "Text: Zeilenumbr";
    QTest::newRow("tab") << text(QStringLiteral("a\tb")) << ""
                         << "Text: Steuerzeichen";
    QTest::newRow("euro") << text(QStringLiteral("5 €")) << ""
                          << "\"€\"";
    // For a character outside the basic plane, the reason must quote the whole character, not one
    // half of its UTF-16 surrogate pair.
    QTest::newRow("outside the basic plane")
        << text(QString::fromUtf8("x\xF0\x9F\x98\x80")) << "" << QString::fromUtf8("\"\xF0\x9F\x98\x80\"");
    // Length limits are inclusive: 20 characters pass at limit 20, and 5000 characters are refused
    // with a reason that names the 20.
    QTest::newRow("length at the limit") << text(QString(20, QLatin1Char('x')), 20)
                                         << QStringLiteral("SLP;0;") + QString(20, QLatin1Char('x')) << "";
    QTest::newRow("very long text") << text(QString(5000, QLatin1Char('x')), 20) << ""
                                    << "Text: höchstens 20";

    QTest::newRow("zero") << number(0, 0, u32) << "SLC;3;0"
                          << "";
    QTest::newRow("2^31") << number(2147483648LL, 0, u32) << "SLC;3;2147483648"
                          << "";
    QTest::newRow("2^32 - 1") << number(u32, 0, u32) << "SLC;3;4294967295"
                              << "";
    QTest::newRow("2^32") << number(u32 + 1, 0, u32) << ""
                          << "Zähler: Wert muss zwischen 0 und 4294967295";
    QTest::newRow("10^11") << number(100000000000LL, 0, u32) << ""
                           << "Zähler: Wert muss zwischen";
    QTest::newRow("-1") << number(-1, 0, u32) << ""
                        << "Zähler: Wert muss zwischen";
    // A custom maximum is inclusive too: 1446 passes and 1447 is refused.
    QTest::newRow("code 1446") << number(1446, 0, 1446) << "SLC;3;1446"
                               << "";
    QTest::newRow("code 1447") << number(1447, 0, 1446) << ""
                               << "zwischen 0 und 1446";
    // Minimums may be negative, and the value is written with its sign.
    QTest::newRow("negative range") << number(-5, -10, 10) << "SLC;3;-5"
                                    << "";

    // scaled sends value × 10^2 as an integer, so 1.5 gives 150 and 1.9 gives 190. 0.125 gives
    // 12.5, which rounds half to even to 12. The range 0..1.9 is checked on the unscaled value, as
    // the refusal of 1.91 shows.
    auto scaled = [](double value) {
        return Build(
            [=] { return DeviceCommand(QStringLiteral("SMW")).scaled(QStringLiteral("Fluss"), value, 2, 0.0, 1.9); });
    };
    QTest::newRow("scaled") << scaled(1.5) << "SMW;150"
                            << "";
    QTest::newRow("scaled half to even") << scaled(0.125) << "SMW;12"
                                         << "";
    QTest::newRow("scaled top") << scaled(1.9) << "SMW;190"
                                << "";
    QTest::newRow("scaled above") << scaled(1.91) << ""
                                  << "Fluss: Wert muss zwischen 0 und 1.9";
    QTest::newRow("scaled negative") << scaled(-0.01) << ""
                                     << "Fluss: Wert muss zwischen";
    // NaN and infinity get their own reason instead of the range message.
    QTest::newRow("scaled not a number") << scaled(std::nan("")) << ""
                                         << "Fluss: kein gültiger Zahlenwert";
    QTest::newRow("scaled infinite") << scaled(INFINITY) << ""
                                     << "Fluss: kein gültiger Zahlenwert";

    // fixed writes the value with 7 digits after the point, so 0.5 gives "0.5000000". 1e300 lies
    // outside ±1e6 and is refused.
    auto fixed = [](double value) {
        return Build([=] {
            return DeviceCommand(QStringLiteral("SCF")).fixed(QStringLiteral("Koeffizient"), value, 7, -1e6, 1e6);
        });
    };
    QTest::newRow("fixed point") << fixed(0.5) << "SCF;0.5000000"
                                 << "";
    QTest::newRow("fixed negative") << fixed(-12.25) << "SCF;-12.2500000"
                                    << "";
    QTest::newRow("fixed huge") << fixed(1e300) << ""
                                << "Koeffizient: Wert muss zwischen";

    // A separator inside the command code itself is refused, and the reason names the code field
    // "Befehl".
    QTest::newRow("code with separator") << Build([] { return DeviceCommand(QStringLiteral("GI;D")); }) << ""
                                         << "Befehl";
}

void TestCommand::fields()
{
    QFETCH(Build, build);
    QFETCH(QString, expected);
    QFETCH(QString, reasonPart);
    // A refused command must yield empty text, ok() false and an error holding reasonPart.
    // QVERIFY2 prints the full error if the part is missing.
    const DeviceCommand command = build();
    QCOMPARE(command.command(), expected);
    QCOMPARE(command.ok(), !expected.isEmpty());
    if (expected.isEmpty()) {
        QVERIFY2(command.error().contains(reasonPart), qPrintable(command.error()));
    } else {
        QVERIFY(command.error().isEmpty());
        // what goes on the wire has exactly the fields that were given
        QCOMPARE(FromDeviceBytes(ToDeviceBytes(expected)), expected);
    }
}

void TestCommand::firstRefusalWins()
{
    DeviceCommand command(QStringLiteral("SSQ"));
    // The first field is out of range (11 > 10), the second holds a separator and the third is
    // valid. The error must still name the first field, so later refusals and later valid fields
    // do not replace it.
    command.integer(QStringLiteral("Nr"), 11, 1, 10)
        .text(QStringLiteral("Bezeichnung"), QStringLiteral("a;b"))
        .integer(QStringLiteral("Nr"), 1, 1, 10);
    QVERIFY(!command.ok());
    QVERIFY2(command.error().startsWith(QStringLiteral("Nr:")), qPrintable(command.error()));
    // A command with any refused field yields no text at all, not a partial line.
    QVERIFY(command.command().isEmpty());
}

void TestCommand::queuedCommandCheck_data()
{
    QTest::addColumn<QString>("text");
    // Unlike the field builder, this check takes a whole command line, so separators are allowed
    // while line breaks and control characters are not.
    QTest::addColumn<QString>("reason"); // empty: accepted
    QTest::newRow("plain") << "SLP;0;Tel 123" << "";
    QTest::newRow("file line keeps separators") << "SSP;1;Rein;0;100;50;0;0;0;0" << "";
    QTest::newRow("latin-1") << "SLP;0;Grüße" << "";
    QTest::newRow("CR") << "SLS;1\rSDI;128" << "Befehl: Zeilenumbrüche sind nicht erlaubt";
    QTest::newRow("LF") << "SLS;1\nSDI;128" << "Befehl: Zeilenumbrüche sind nicht erlaubt";
    QTest::newRow("NUL") << QStringLiteral("GID") + QChar(0) << "Befehl: Steuerzeichen sind nicht erlaubt";
    QTest::newRow("C1 control") << QStringLiteral("GID") + QChar(0x85) << "Befehl: Steuerzeichen sind nicht erlaubt";
    QTest::newRow("euro") << "SLP;0;€" << "Befehl: das Zeichen \"€\" kann das Gerät nicht darstellen";
    // The text holds both € and a line feed. € comes first, so its reason is the one returned.
    QTest::newRow("first fault counts") << "SLP;€\n" << "Befehl: das Zeichen \"€\" kann das Gerät nicht darstellen";
    QTest::newRow("empty") << "" << "Befehl: kein gültiger Befehlscode";
}

void TestCommand::queuedCommandCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    // A ';' in a command code draws the code's own refusal, as in the row "code with separator".
    // Only texts without one are also fed to the constructor.
    QCOMPARE(CheckQueuedCommand(text), reason);
    // a command built from the same text is refused for the same reason
    if (!text.isEmpty() && !text.contains(QLatin1Char(';')))
        QCOMPARE(DeviceCommand(text).error(), reason);
}

// What a validator lets the operator type or paste is exactly what the builder takes.
void TestCommand::patternAgreesWithBuilder_data()
{
    // The rows mix texts that fields() shows are accepted (plain, percent, umlauts, empty) with
    // ones it refuses (separator, line breaks, tab, C1, euro). Pattern and builder must agree on
    // each.
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Rein 5";
    QTest::newRow("percent") << "A%1";
    QTest::newRow("umlauts") << "Grüße ß";
    QTest::newRow("separator") << "a;b";
    QTest::newRow("CR LF") << "a\r\n";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("C1 control") << QStringLiteral("a") + QChar(0x85);
    QTest::newRow("euro") << "€";
    QTest::newRow("empty") << "";
}

void TestCommand::patternAgreesWithBuilder()
{
    QFETCH(QString, text);
    // anchoredPattern makes the match cover the whole text, so matching only the prefix "a" of
    // "a;b" does not count as a match.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(CommandTextPattern()));
    QVERIFY(pattern.isValid());
    const bool built = DeviceCommand(QStringLiteral("SLS")).text(QStringLiteral("Text"), text).ok();
    QCOMPARE(pattern.match(text).hasMatch(), built);
}

// Runs all slots without a GUI application, which none of these checks needs.
QTEST_GUILESS_MAIN(TestCommand)
#include "tst_command.moc"

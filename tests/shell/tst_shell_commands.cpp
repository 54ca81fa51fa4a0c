// The main window's last check before a command is queued, against the simulated pump through
// the program's real serial code: a command with a line break or a character outside the code
// page never reaches the wire, and the operator is told.
#include "shelltest.h"

#include "shell/windows/sysmeld.h"

#include "simserver.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

struct Rig
{
    QTemporaryDir dir;
    SimServer sim;
    std::unique_ptr<TestForm1> w;

    ~Rig()
    {
        if (w)
            w->CloseWithoutQuestion();
        w.reset();
        sim.stop();
    }
};

QStringList LineTexts(TfSysMeld *m)
{
    QStringList out;
    for (const auto &l : m->Lines())
        out << l.text;
    return out;
}

} // namespace

class TstShellCommands : public QObject
{
    Q_OBJECT

private slots:
    void lastCheckBeforeTheWire_data();
    void lastCheckBeforeTheWire();
};

void TstShellCommands::lastCheckBeforeTheWire_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("refusal"); // empty: the command reaches the device as it is
    QTest::newRow("placeholders stay") << QStringLiteral("SLP;0;A%1 %L1 50%") << QString();
    QTest::newRow("CR LF and a second command")
        << QStringLiteral("SLS;123\r\nSDI;128")
        << QStringLiteral("Befehl nicht gesendet: Befehl: Zeilenumbrüche sind nicht erlaubt");
    QTest::newRow("LF") << QStringLiteral("SLS;123\n")
                        << QStringLiteral("Befehl nicht gesendet: Befehl: Zeilenumbrüche sind nicht erlaubt");
    QTest::newRow("euro") << QStringLiteral("SLP;0;5 €")
                          << QStringLiteral(
                                 "Befehl nicht gesendet: Befehl: das Zeichen \"€\" kann das Gerät nicht darstellen");
    QTest::newRow("empty") << QString() << QStringLiteral("Befehl nicht gesendet: Befehl: kein gültiger Befehlscode");
}

void TstShellCommands::lastCheckBeforeTheWire()
{
    QFETCH(QString, command);
    QFETCH(QString, refusal);
    Rig rig;
    QVERIFY(rig.sim.start(rig.dir.filePath(QStringLiteral("pump"))));
    const QString ini =
        WriteIni(rig.dir.filePath(QStringLiteral("sorvex.ini")),
                 {QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=%1").arg(rig.sim.portName()),
                  QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0")});
    rig.w = std::make_unique<TestForm1>(QStringList{QStringLiteral("-C"), ini});
    TestForm1 *w = rig.w.get();
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);

    SimDevice &dev = rig.sim.device();
    w->QueueCommand(0, command, 0);
    // a marker behind it: once the device has it, anything queued before has been written
    // (a read the main window never polls by itself)
    w->QueueCommand(0, QStringLiteral("GLS"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(dev.receivedLog().contains(QStringLiteral("GLS")), 5000);
    const QStringList received = dev.receivedLog();
    if (refusal.isEmpty()) {
        QVERIFY2(received.contains(command), qPrintable(received.join(QLatin1Char('|'))));
    } else {
        for (const QString &line : received) {
            QVERIFY2(!line.startsWith(QLatin1String("SDI")), qPrintable(line));
            QVERIFY2(!line.startsWith(command.left(3)) || command.isEmpty(), qPrintable(line));
        }
        bool told = false;
        for (const QString &line : LineTexts(w->SysMeld()))
            told = told || (line.contains(refusal) && line.contains(QLatin1String("ALARM")));
        QVERIFY2(told, qPrintable(LineTexts(w->SysMeld()).join(QLatin1Char('\n'))));
    }
}

SHELL_TEST_MAIN(TstShellCommands)
#include "tst_shell_commands.moc"

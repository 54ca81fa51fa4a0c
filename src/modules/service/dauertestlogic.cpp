// The long-time test's step machine.
#include "dauertestlogic.h"

#include <QLocale>
#include <QStringList>

// Maps a channel status to its lamp colour: 0 green, 1 yellow, 2 red, 3 orange. Status 4 and any
// value outside 0 to 3 fall to the default colour.
QColor DauertestStatusColor(int status)
{
    switch (status) {
    case 0: return QColor(0x00, 0xFF, 0x00);
    case 1: return QColor(0xFF, 0xFF, 0x00);
    case 2: return QColor(0xFF, 0x00, 0x00);
    case 3: return QColor(0xFF, 0x80, 0x40);
    default: return QColor(0xFF, 0x00, 0xFF);
    }
}

namespace {

QString Flow(double v)
{
    // asprintf formats with a point whatever the locale, so the point is swapped for the log's
    // decimal comma. Width 5 pads short values, e.g. 1.5 gives " 1,50".
    return QString::asprintf("%5.2f", v).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Builds twelve fields in the column order of writeHeader: moves, status, target, drive state and
// flow for channel 0, the same for channel 1, then pump value and pressure text. Example:
// "3;0;1;1; 2,40;3;0;1;1; 2,10;200;850".
QString DauertestDataLine(const TDauertestChannel ch[2], int target1, int target2, int pumpSetValue,
                          const QString &pressureText)
{
    const int targets[2] = {target1, target2};
    QStringList parts;
    for (int c = 0; c < 2; ++c) {
        parts << QString::number(ch[c].Moves) << QString::number(ch[c].Status) << QString::number(targets[c])
              << QString::number(ch[c].DriveState()) << Flow(ch[c].Flow);
    }
    parts << QString::number(pumpSetValue) << pressureText;
    return parts.join(QLatin1Char(';'));
}

// The set value is checked against 0 … DauertestPumpSetValueMax. Start reads ok() and error() to
// refuse an out-of-range value before anything is sent.
DeviceCommand DauertestPumpCommand(int setValue)
{
    return DeviceCommand(QStringLiteral("SMW"))
        .integer(QCoreApplication::translate("TfDauertest", "Pumpenstellwert"), setValue, 0, DauertestPumpSetValueMax);
}

DeviceCommand DauertestValveCommand(int channel, int position)
{
    return DeviceCommand(QStringLiteral("SMS"))
        .integer(QCoreApplication::translate("TfDauertest", "Kanal"), channel, 0, 1)
        .integer(QCoreApplication::translate("TfDauertest", "Ventilstellung"), position, 0, DauertestPositionMax);
}

bool TDauertestMachine::Start()
{
    // Step 5 and above means a test is already starting or running.
    if (Step >= 5)
        return false;
    // without the end positions the valves would be driven to raw position 0
    if (!Channel[0].PositionsKnown || !Channel[1].PositionsKnown) {
        StatusLine(tr("Test nicht gestartet: Endlagen der Ventile unbekannt"), true);
        return false;
    }
    // All five commands are built before any is sent, so a bad pump value or end position refuses
    // the whole start. Only the first refusal reaches the status line.
    QStringList refused;
    for (const DeviceCommand &command :
         {DauertestPumpCommand(Config.PumpSetValue), DauertestValveCommand(0, Channel[0].ClosedPos),
          DauertestValveCommand(0, Channel[0].OpenPos), DauertestValveCommand(1, Channel[1].ClosedPos),
          DauertestValveCommand(1, Channel[1].OpenPos)}) {
        if (!command.ok())
            refused << command.error();
    }
    if (!refused.isEmpty()) {
        StatusLine(tr("Test nicht gestartet: %1").arg(refused.first()), true);
        return false;
    }
    // Step 5 makes the next Tick reset the counters, open the log and move both valves closed.
    Step = 5;
    setRunning();
    return true;
}

bool TDauertestMachine::doStart(QString &refusal)
{
    Q_UNUSED(refusal); // Start says why on the status line
    return Start();
}

void TDauertestMachine::End(const QString &text)
{
    // Step 0 makes the machine idle, so Start is accepted again. The pump set value goes to 0 on
    // every way out.
    Step = 0;
    Send(QStringLiteral("SMW;0"));
    PumpValueSent = 0;
    if (Abort) {
        const QString line = tr("Abbruch: %1").arg(text);
        Panel(text, QColor(255, 0, 0));
        Log(line);
        StatusLine(line, true);
        // Only the operator-abort text, which Tick passes itself, ends as cancelled. Other aborts
        // fail. Without Abort, even "Test nach Fehler beendet" ends as success.
        if (text == tr("Bediener-Abbruch"))
            setCancelled(line);
        else
            fail(line);
    } else {
        Panel(text, QColor(0, 128, 0));
        Log(text);
        StatusLine(text, false);
        succeed();
    }
}

void TDauertestMachine::moveTo(int c, bool open)
{
    const TDauertestChannel &ch = Channel[c];
    // Start checked both positions of both channels
    Send(DauertestValveCommand(c, open ? ch.OpenPos : ch.ClosedPos).command());
}

void TDauertestMachine::checkClosed(int c)
{
    TDauertestChannel &ch = Channel[c];
    // A nonzero status freezes the channel: it is no longer checked, and Tick no longer moves it.
    if (ch.Status != 0)
        return;
    // A close counts only if the closed lamp is lit and the flow is at most FlowLimitClose.
    // Example: with limit 0, a flow of 0,00 counts and 0,05 gives status 2.
    if (!ch.ZuLit)
        ch.Status = 1;
    else if (ch.Flow > Config.FlowLimitClose)
        ch.Status = 2;
    else
        ++ch.Moves;
}

void TDauertestMachine::checkOpen(int c)
{
    TDauertestChannel &ch = Channel[c];
    if (ch.Status != 0)
        return;
    // An open counts only if the open lamp is lit and the flow is at least FlowLimitOpen.
    if (!ch.AufLit)
        ch.Status = 3;
    else if (ch.Flow < Config.FlowLimitOpen)
        ch.Status = 4;
    else
        ++ch.Moves;
}

void TDauertestMachine::writeHeader()
{
    Log(QStringLiteral("Start Test - Anzahl Sollzyklen: %1").arg(Config.Cycles));
    Log(QStringLiteral("Ziel: 0=Zu, 1=Auf, Servo: 0=Zu, 1=Auf, 2=Undefiniert"));
    Log(QStringLiteral(
        "Status: 0=Gut, 1=Servo nicht zu, 2=Ventil schließt nicht, 3=Servo nicht auf, 4=Ventil öffnet nicht"));
    Log(QStringLiteral("Stellwerte: Servo1 zu=%1, auf=%2, Servo2 zu=%3, auf=%4")
            .arg(QString::number(Channel[0].ClosedPos), QString::number(Channel[0].OpenPos),
                 QString::number(Channel[1].ClosedPos), QString::number(Channel[1].OpenPos)));
    Log(QStringLiteral("Flow Zu < %1, Flow Auf > %2").arg(FlowCloseText, FlowOpenText));
    Log(QStringLiteral("----------------------------"));
    Log(QStringLiteral(
        "Zyklus1; Status1; Ziel1; Servo1; Flow1; Zyklus2; Status2; Ziel2; Servo2; Flow2; Pumpe; Druck Puffer"));
}

void TDauertestMachine::dataLine(int t1, int t2)
{
    Log(DauertestDataLine(Channel, t1, t2, PumpValueSent, PressureText));
}

// Progress is the larger move count, capped at Cycles. Example: 7 and 12 moves with Cycles 10 show
// 10 of 10.
void TDauertestMachine::Tick(qint64 now)
{
    // moves counted so far against the cycles asked for
    if (isRunning() && Config.Cycles > 0)
        setProgress(qMin(qMax(Channel[0].Moves, Channel[1].Moves), Config.Cycles), Config.Cycles);
    // Abort, pause and pressure are only looked at once the test runs (Step above 9).
    if (Step > 9) {
        if (Abort) {
            End(tr("Bediener-Abbruch"));
            return;
        }
        if (Pause && !FPauseShown) {
            FPauseShown = true;
            Panel(tr("Pause erkannt"), QColor(128, 128, 0));
            Log(tr("Pause erkannt"));
        } else if (!Pause && FPauseShown) {
            FPauseShown = false;
            Panel(tr("Pause deaktiviert"), QColor(255, 255, 0));
            Log(tr("Pause deaktiviert"));
        }
        // A buffer pressure below the limit while the pump lamp is lit ends the test as a failure.
        if (Pressure < Config.BufferLimit && PumpLit) {
            Abort = true;
            End(tr("Pufferdruck ist zu gering"));
            return;
        }
    }

    const qint64 wait = qint64(Config.WaitTime) * 1000;
    // A pressure exactly at BufferLimit counts as no vacuum.
    const bool vacuum = Pressure > Config.BufferLimit && PumpLit;
    switch (Step) {
    case 5:
        Abort = Pause = false;
        FPauseShown = false;
        for (TDauertestChannel &ch : Channel) {
            ch.Moves = 0;
            ch.Status = 0;
        }
        Panel(tr("Start"), QColor(255, 255, 0));
        LogFile = (MakeLogName ? MakeLogName() : QString()) + QStringLiteral(".csv");
        moveTo(0, false);
        moveTo(1, false);
        // with vacuum the pump already runs at the set value (its lamp says so)
        PumpValueSent = Config.PumpSetValue;
        if (vacuum) {
            Step = 9;
        } else {
            Send(DauertestPumpCommand(Config.PumpSetValue).command());
            StatusLine(tr("Pumpe gestartet - Warte auf Druck"), false);
            // The pump gets 5000 ms to build the pressure before step 7 gives up.
            FDeadline = now + 5000;
            Step = 7;
        }
        break;
    case 7:
        if (vacuum) {
            Step = 9;
        } else if (now >= FDeadline) {
            Abort = true;
            End(tr("Unterdruck nicht erreicht"));
        }
        break;
    case 9:
        StatusLine(tr("Test gestartet"), false);
        writeHeader();
        Step = 10;
        break;
    case 10:
        // The test ends when both channels have failed, or when any channel that is still good
        // reaches Cycles. Otherwise a new cycle starts, synchronous from 20 or alternating from
        // 100.
        if (Channel[0].Status >= 1 && Channel[1].Status >= 1) {
            End(tr("Test nach Fehler beendet"));
        } else if ((Channel[0].Status == 0 && Channel[0].Moves >= Config.Cycles)
                   || (Channel[1].Status == 0 && Channel[1].Moves >= Config.Cycles)) {
            End(tr("Testende erreicht"));
        } else {
            Step = Config.Async ? 100 : 20;
        }
        break;
    case 20:
    case 35:
    case 100:
    case 135:
        // Pause holds only here, before a move. A move already made is still waited for and
        // checked.
        if (Pause)
            break;
        for (int c = 0; c < 2; ++c) {
            if (Channel[c].Status != 0)
                continue;
            // Steps 20 and 35 move both channels alike. Step 100 closes channel 0 and opens
            // channel 1, and step 135 does the reverse.
            bool open = Step == 35;
            if (Step == 100)
                open = c == 1;
            else if (Step == 135)
                open = c == 0;
            moveTo(c, open);
        }
        FDeadline = now + wait;
        // Each move step leads to its check step: 20 to 30, 35 to 40, 100 to 130, 135 to 140.
        Step = Step == 20 ? 30 : Step == 35 ? 40 : Step == 100 ? 130 : 140;
        break;
    case 30:
        if (now < FDeadline)
            break;
        // The checks run only after the wait time set at the move, e.g. WaitTime 3 gives 3000 ms.
        checkClosed(0);
        checkClosed(1);
        dataLine(0, 0);
        Step = 35;
        break;
    case 40:
        if (now < FDeadline)
            break;
        checkOpen(0);
        checkOpen(1);
        dataLine(1, 1);
        Step = 10;
        break;
    case 130:
        if (now < FDeadline)
            break;
        // In alternating mode the check and the logged targets follow the opposite moves: channel
        // 0 is checked closed and channel 1 open.
        checkClosed(0);
        checkOpen(1);
        dataLine(0, 1);
        Step = 135;
        break;
    case 140:
        if (now < FDeadline)
            break;
        checkOpen(0);
        checkClosed(1);
        dataLine(1, 0);
        Step = 10;
        break;
    default: break;
    }
}

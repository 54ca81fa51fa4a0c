// The step machine of the long-time test of the control unit: it moves both valves between
// their closed and open positions, checks each move, counts the good ones and writes a CSV log.
// It knows no widgets: the window feeds it the device's values and carries out its actions.
#pragma once

#include "link/command.h"
#include "link/operation.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <functional>

struct TDauertestConfig
{
    int Cycles = 0;
    int WaitTime = 3;          // seconds after each valve move
    double FlowLimitClose = 0; // NL/min
    double FlowLimitOpen = 1;  // NL/min
    int PumpSetValue = 0;
    double BufferLimit = 1; // mbar
    bool Async = false;
};

struct TDauertestChannel
{
    int ClosedPos = 0;
    int OpenPos = 0;
    bool PositionsKnown = false;
    int Status = 0; // 0 good, 1 drive not closed, 2 valve does not close, 3 drive not open, 4 valve does not open
    int Moves = 0;
    double Flow = 0; // NL/min
    bool ZuLit = false;
    bool AufLit = false;

    // 1 open, 0 closed, 2 in between
    int DriveState() const { return AufLit ? 1 : (ZuLit ? 0 : 2); }
};

// Colour of a channel status lamp.
QColor DauertestStatusColor(int status);
// One data line of the log (decimal comma).
QString DauertestDataLine(const TDauertestChannel ch[2], int target1, int target2, int pumpSetValue,
                          const QString &pressureText);

// Ranges of the long-time test's commands: the pump set value and the raw valve positions.
constexpr int DauertestPumpSetValueMax = int(CommandRanges::PumpSetValueMax);
constexpr int DauertestPositionMax = int(CommandRanges::UInt16Max);
// "SMW" with a pump set value, refused outside 0 … 530.
DeviceCommand DauertestPumpCommand(int setValue);
// "SMS" moving a channel's valve drive to a raw position.
DeviceCommand DauertestValveCommand(int channel, int position);

// A long operation: its texts are the long-time test window's, so it declares that context
// instead of a meta-object of its own; its signals are the operation's.
class TDauertestMachine : public TOperation
{
    Q_DECLARE_TR_FUNCTIONS(TfDauertest)
public:
    // What the machine asks of its window.
    std::function<void(const QString &command)> Send;
    std::function<void(const QString &line)> Log;
    std::function<void(const QString &text, bool alarm)> StatusLine;
    std::function<void(const QString &text, const QColor &color)> Panel;
    // The log file name for a new test (without ".csv").
    std::function<QString()> MakeLogName;

    TDauertestConfig Config;
    TDauertestChannel Channel[2];
    double Pressure = 0;   // mbar
    QString PressureText;  // as the window shows it
    QString FlowCloseText; // as typed in the window
    QString FlowOpenText;
    bool PumpLit = false;
    // The set value last sent to the pump (by the test or by the window during it): what the
    // log's "Pumpe" column shows.
    int PumpValueSent = 0;

    int Step = 0;
    bool Abort = false;
    bool Pause = false;
    QString LogFile;

    bool Running() const { return Step > 9; }
    // Starts a test when idle (step below 5) and both channels' valve end positions are known
    // and every command of the test can be built; otherwise says why on the status line and
    // sends nothing.
    bool Start();
    // One tick; now in milliseconds of a monotonic clock.
    void Tick(qint64 now) override;
    // Ends the test with a text: the pump goes off in every case.
    void End(const QString &text);

protected:
    // start() is Start(); cancel() is the operator's abort, taken at the next tick.
    bool doStart(QString &refusal) override;
    void doCancel() override { Abort = true; }

private:
    void checkClosed(int c);
    void checkOpen(int c);
    void moveTo(int c, bool open);
    void writeHeader();
    void dataLine(int t1, int t2);

    qint64 FDeadline = 0;
    bool FPauseShown = false;
};

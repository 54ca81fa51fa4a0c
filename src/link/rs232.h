// The serial port of the device link and its line receiver.
//
// TfRS232 owns the QSerialPort. Everything here runs on the main thread: received bytes arrive
// through readyRead and are assembled into lines, which go to the line handler (the order
// worker's HandleRXData). The firmware upgrade uses the counted receive mode and SendRaw
// directly, outside the order queue.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QSerialPort;
class QTimer;

// One serial port of the system.
struct TComPortList
{
    int PNr = 0;     // the number at the end of the port name (COM5 -> 5, ttyUSB0 -> 0), -1 if none
    QString Port;    // the port name as the system names it (COM5, ttyUSB0)
    QString PBeschr; // the device's description (for a USB adapter its product name)
    QString Manufacturer;
    QString SystemLocation; // full path of the device (/dev/ttyUSB0, \\.\COM5)
    bool HasVendorId = false;
    bool HasProductId = false;
    quint16 VendorId = 0;
    quint16 ProductId = 0;
};

// True when the port is a CP210x USB-serial adapter as the pump uses: Silicon Labs' vendor id
// with a CP210x product id, or a description containing "CP210" (any case). Many products use
// that adapter, so this only makes the port a candidate.
bool IsPumpAdapter(const TComPortList &port);
// True for Silicon Labs' vendor id with a CP210x product id.
bool IsCp210xUsbId(quint16 vendorId, quint16 productId);

class TfRS232 : public QObject
{
    Q_OBJECT
public:
    using LineHandler = std::function<void(const QByteArray &line)>;
    using LogCallback = std::function<void(const QString &sender, const QByteArray &data)>;
    using LogEnabledCheck = std::function<bool()>;
    // Source of the system's ports for ListSerialPorts (tests replace it).
    using PortSource = std::function<QList<TComPortList>()>;

    static constexpr int QuietTimeoutMs = 50; // a fragment of 1..4 chars is dropped after this much silence
    static constexpr int MaxLineLength = 96;  // longer lines are dropped
    static constexpr int MinLineLength = 5;   // CR/LF ends a line only from this many characters on

    explicit TfRS232(QObject *parent = nullptr);
    ~TfRS232() override;

    // Checks and applies baud rate, parity ('N', 'E', 'O', any case), data bits and stop bits in
    // this order; the first unsupported value stops with false and sets the last port error.
    bool SetPortParameters(int baudRate, QChar parity, int dataBits, int stopBits);
    QString GetLastPortError() const { return FLastError; }

    // Closes the port if open; then opens the named one unless the trimmed name is empty.
    // A port without an RTS line (a pseudo-terminal) still opens.
    bool OpenPort(const QString &name);
    bool PortIsOpen();
    QString PortName() const;
    // Counts the openings: an order written in one connection is not repeated in the next.
    quint64 ConnectionNumber() const { return FConnectionNumber; }

    // Writes the bytes; then drops any partial line received before. False when not open.
    bool SendRaw(const QByteArray &data);

    void SetLineHandler(LineHandler handler) { FLineHandler = std::move(handler); }

    // Counted receive mode: the next n bytes, whatever their values, form one block.
    void StartCountMode(int count);
    void StopCountMode();
    bool TakeReceivedBlock(QByteArray &block);
    // Clears the port's buffers and the ready flag (the line buffer is kept).
    void PurgeReceiver();
    bool SetRtsLine(bool on);

    // Rebuilds the port list from the port source; returns the number of ports.
    int ListSerialPorts();
    const QList<TComPortList> &PortList() const { return FPortList; }
    void SetPortSource(PortSource source);
    static QList<TComPortList> SystemSerialPorts();

    // Traffic log wiring: the callback writes one entry; the check tells whether logging is on.
    void SetLogCallback(LogCallback log) { FLog = std::move(log); }
    void SetLogEnabledCheck(LogEnabledCheck check) { FLogEnabled = std::move(check); }

    // Direct access for the firmware upgrade and for diagnostics.
    QSerialPort *RawPort() { return FPort; }
    QByteArray LineBuffer() const { return FBuffer; }
    bool ReadyFlag() const { return FReady; }
    int PendingCount() const { return FByteCount; }

signals:
    // A write went out (the status bar's data panel flashes).
    void dataSent();
    // Bytes arrived and were processed (the firmware step machine reacts at once).
    void bytesArrived();
    // The port reported a failure while open (e.g. the device vanished).
    void portFailed(const QString &message);

private:
    quint64 FConnectionNumber = 0;
    void onReadyRead();
    void noteArrival();
    void processInput();
    void onQuietTimeout();
    void onPortError(int error);
    void log(const QString &sender, const QByteArray &data);
    void scheduleReread();

    QSerialPort *FPort = nullptr;
    QTimer *FQuietTimer = nullptr;
    QElapsedTimer FSinceArrival; // since the last bytes arrived
    QByteArray FBuffer;
    bool FReady = false;
    int FByteCount = 0;
    bool FConnected = false;
    bool FRereadPending = false;
    bool FClosingLostPort = false;
    QString FLastError;
    LineHandler FLineHandler;
    LogCallback FLog;
    LogEnabledCheck FLogEnabled;
    PortSource FPortSource;
    QList<TComPortList> FPortList;
};

#include "rs232.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>

#include <algorithm>

namespace {

constexpr quint16 SiliconLabsVendorId = 0x10C4;
// Product ids of the CP210x family (CP2101..CP2109 bridges and their multi-port siblings).
constexpr quint16 Cp210xProductIds[] = {0xEA60, 0xEA61, 0xEA63, 0xEA70, 0xEA71, 0xEA7A, 0xEA7B};

int TrailingNumber(const QString &name)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    const auto m = digits.match(name);
    if (!m.hasMatch())
        return -1;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

bool IsCp210xUsbId(quint16 vendorId, quint16 productId)
{
    if (vendorId != SiliconLabsVendorId)
        return false;
    for (quint16 id : Cp210xProductIds)
        if (productId == id)
            return true;
    return false;
}

bool IsPumpAdapter(const TComPortList &port)
{
    if (port.HasVendorId && port.HasProductId && IsCp210xUsbId(port.VendorId, port.ProductId))
        return true;
    return port.PBeschr.contains(QLatin1String("CP210"), Qt::CaseInsensitive);
}

TfRS232::TfRS232(QObject *parent) : QObject(parent), FPort(new QSerialPort(this)), FQuietTimer(new QTimer(this))
{
    // Initial line parameters; the program always sets its own before opening.
    FPort->setPortName(QStringLiteral("COM1"));
    FPort->setBaudRate(QSerialPort::Baud9600);
    FPort->setDataBits(QSerialPort::Data8);
    FPort->setParity(QSerialPort::NoParity);
    FPort->setStopBits(QSerialPort::OneStop);
    FPort->setFlowControl(QSerialPort::NoFlowControl);

    FQuietTimer->setSingleShot(true);
    connect(FQuietTimer, &QTimer::timeout, this, &TfRS232::onQuietTimeout);
    connect(FPort, &QSerialPort::readyRead, this, &TfRS232::onReadyRead);
    connect(FPort, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) { onPortError(int(e)); });
    FPortSource = &TfRS232::SystemSerialPorts;
}

TfRS232::~TfRS232()
{
    if (FPort->isOpen())
        FPort->close();
}

bool TfRS232::SetPortParameters(int baudRate, QChar parity, int dataBits, int stopBits)
{
    FLastError.clear();

    static const int baudRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    if (std::find(std::begin(baudRates), std::end(baudRates), baudRate) == std::end(baudRates)) {
        FLastError = tr("COM-Port: Baudrate %1 wird nicht unterstützt").arg(baudRate);
        return false;
    }
    if (!FPort->setBaudRate(baudRate)) {
        FLastError = FPort->errorString();
        FPort->clearError();
        return false;
    }

    QSerialPort::Parity p;
    switch (parity.toUpper().unicode()) {
    case 'E': p = QSerialPort::EvenParity; break;
    case 'N': p = QSerialPort::NoParity; break;
    case 'O': p = QSerialPort::OddParity; break;
    default: FLastError = tr("COM-Port: Parität %1 wird nicht unterstützt").arg(parity); return false;
    }
    if (!FPort->setParity(p)) {
        FLastError = FPort->errorString();
        FPort->clearError();
        return false;
    }

    if (dataBits != 7 && dataBits != 8) {
        FLastError = tr("COM-Port: Anzahl Datenbits %1 wird nicht unterstützt").arg(dataBits);
        return false;
    }
    if (!FPort->setDataBits(dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8)) {
        FLastError = FPort->errorString();
        FPort->clearError();
        return false;
    }

    if (stopBits != 1 && stopBits != 2) {
        FLastError = tr("COM-Port: Anzahl Stopbits %1 wird nicht unterstützt").arg(stopBits);
        return false;
    }
    if (!FPort->setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)) {
        FLastError = FPort->errorString();
        FPort->clearError();
        return false;
    }
    return true;
}

bool TfRS232::OpenPort(const QString &name)
{
    FLastError.clear();
    FQuietTimer->stop();
    bool result = true;
    if (FPort->isOpen()) {
        FPort->clearError();
        FPort->close();
        if (FPort->error() != QSerialPort::NoError) {
            FLastError = FPort->errorString();
            FPort->clearError();
            result = false;
        }
    }
    const QString trimmed = name.trimmed();
    if (result && !trimmed.isEmpty()) {
        FPort->setPortName(trimmed);
        FPort->clearError();
        result = FPort->open(QIODevice::ReadWrite);
        if (!result) {
            if (FPort->error() == QSerialPort::PermissionError) {
#ifdef Q_OS_LINUX
                FLastError = tr("COM-Port %1: Zugriff verweigert (%2). Der Benutzer muss Mitglied der "
                                "Gruppe \"dialout\" sein (sudo usermod -aG dialout $USER, danach neu "
                                "anmelden).")
                                 .arg(trimmed, FPort->errorString());
#else
                FLastError = tr("COM-Port %1: Zugriff verweigert (%2)").arg(trimmed, FPort->errorString());
#endif
            } else {
                FLastError = tr("COM-Port %1 kann nicht geöffnet werden: %2").arg(trimmed, FPort->errorString());
            }
            FPort->clearError();
        }
        if (FPort->isOpen()) {
            ++FConnectionNumber;
            // A port without modem lines (a pseudo-terminal) refuses RTS; that is no failure.
            if (!FPort->setRequestToSend(false))
                FPort->clearError();
        }
    }
    FConnected = FPort->isOpen();
    return result;
}

bool TfRS232::PortIsOpen()
{
    FConnected = FPort->isOpen();
    return FConnected;
}

QString TfRS232::PortName() const
{
    return FPort->portName();
}

bool TfRS232::SendRaw(const QByteArray &data)
{
    if (!FPort->isOpen())
        return false;
    emit dataSent();
    FPort->clearError();
    const qint64 written = FPort->write(data);
    // Push the bytes out now rather than at the next turn of the event loop.
    FPort->flush();
    bool ok = written > 0;
    const auto err = FPort->error();
    if (err == QSerialPort::WriteError || err == QSerialPort::ResourceError || err == QSerialPort::NotOpenError)
        ok = false;
    if (!ok) {
        FLastError = FPort->errorString();
        if (FLastError.isEmpty())
            FLastError = tr("COM-Port: Schreibfehler");
    }
    // A partial line received before the command cannot belong to its answer.
    FBuffer.clear();
    return ok;
}

void TfRS232::StartCountMode(int count)
{
    if (count > 0) {
        FBuffer.clear();
        FByteCount = count;
    }
}

void TfRS232::StopCountMode()
{
    FBuffer.clear();
    FByteCount = 0;
}

bool TfRS232::TakeReceivedBlock(QByteArray &block)
{
    if (!FReady)
        return false;
    block = FBuffer;
    FBuffer.clear();
    FReady = false;
    scheduleReread();
    return true;
}

void TfRS232::PurgeReceiver()
{
    if (!FPort->isOpen())
        return;
    if (!FBuffer.isEmpty())
        log(QStringLiteral("Pumpe Rest:"), FBuffer);
    FPort->clearError();
    if (!FPort->clear(QSerialPort::AllDirections)) {
        FLastError = FPort->errorString();
        FPort->clearError();
    }
    FReady = false;
}

bool TfRS232::SetRtsLine(bool on)
{
    if (!FPort->isOpen())
        return false;
    // Ports without modem lines refuse it; the caller cannot do anything about that.
    if (!FPort->setRequestToSend(on))
        FPort->clearError();
    return true;
}

void TfRS232::SetPortSource(PortSource source)
{
    FPortSource = source ? std::move(source) : PortSource(&TfRS232::SystemSerialPorts);
}

QList<TComPortList> TfRS232::SystemSerialPorts()
{
    QList<TComPortList> out;
    auto infos = QSerialPortInfo::availablePorts();
    std::sort(infos.begin(), infos.end(),
              [](const QSerialPortInfo &a, const QSerialPortInfo &b) { return a.portName() < b.portName(); });
    for (const auto &info : infos) {
        TComPortList p;
        p.Port = info.portName();
        p.PNr = TrailingNumber(p.Port);
        p.PBeschr = info.description();
        p.Manufacturer = info.manufacturer();
        p.SystemLocation = info.systemLocation();
        p.HasVendorId = info.hasVendorIdentifier();
        p.HasProductId = info.hasProductIdentifier();
        p.VendorId = info.vendorIdentifier();
        p.ProductId = info.productIdentifier();
        out.append(p);
    }
    return out;
}

int TfRS232::ListSerialPorts()
{
    FPortList.clear();
    if (FPortSource)
        FPortList = FPortSource();
    if (FPortList.size() > 1)
        std::stable_sort(FPortList.begin(), FPortList.end(),
                         [](const TComPortList &a, const TComPortList &b) { return a.PNr < b.PNr; });
    return int(FPortList.size());
}

void TfRS232::log(const QString &sender, const QByteArray &data)
{
    if (!FLog)
        return;
    if (FLogEnabled && !FLogEnabled())
        return;
    FLog(sender, data);
}

void TfRS232::noteArrival()
{
    // The quiet time counts from the last arrival. Restarting the timer for every arrival would
    // cost more than reading the bytes (a line comes in many small reads); the timer runs from
    // the first one and, when it fires early, waits for the rest of the quiet time.
    FSinceArrival.start();
    if (!FQuietTimer->isActive())
        FQuietTimer->start(QuietTimeoutMs);
}

void TfRS232::onReadyRead()
{
    noteArrival();
    processInput();
    emit bytesArrived();
}

void TfRS232::scheduleReread()
{
    // readyRead fires only for new bytes: what is already buffered would otherwise wait for the
    // next arrival.
    if (FRereadPending || !FPort->isOpen() || FPort->bytesAvailable() <= 0)
        return;
    FRereadPending = true;
    QTimer::singleShot(0, this, [this] {
        FRereadPending = false;
        if (!FPort->isOpen() || FReady)
            return;
        noteArrival();
        processInput();
        emit bytesArrived();
    });
}

void TfRS232::processInput()
{
    while (FPort->isOpen() && FPort->bytesAvailable() > 0) {
        char c = 0;
        if (!FPort->getChar(&c))
            return;
        // While a completed line or block waits to be taken, arriving bytes are discarded.
        if (FReady)
            return;
        if (FByteCount > 0) {
            FBuffer.append(c);
            if (--FByteCount == 0)
                FReady = true;
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        if ((b == 13 || b == 10) && FBuffer.size() > 4) {
            FReady = true;
            log(QStringLiteral("DEVICE"), FBuffer);
            if (FLineHandler) {
                const QByteArray line = FBuffer;
                FBuffer.clear();
                FReady = false;
                FLineHandler(line);
            }
            // One line per turn; the rest follows on the next one.
            scheduleReread();
            return;
        }
        if (b >= 32) {
            FBuffer.append(c);
            if (FBuffer.size() > MaxLineLength)
                FBuffer.clear();
        }
    }
}

void TfRS232::onQuietTimeout()
{
    const qint64 quiet = FSinceArrival.isValid() ? FSinceArrival.elapsed() : qint64(QuietTimeoutMs);
    if (quiet < QuietTimeoutMs) {
        FQuietTimer->start(int(QuietTimeoutMs - quiet));
        return;
    }
    // Only a short line fragment is given up; a counted block keeps waiting for its bytes.
    if (FReady || FByteCount > 0)
        return;
    if (!FBuffer.isEmpty() && FBuffer.size() <= 4) {
        log(QStringLiteral("Pumpe TimeOut:"), FBuffer);
        FBuffer.clear();
    }
}

void TfRS232::onPortError(int error)
{
    // A vanished device shows as a resource error (USB adapter pulled) or as reads that keep
    // failing (a hung-up terminal); the handle is useless from then on.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    if (!FPort->isOpen() || FClosingLostPort)
        return;
    FClosingLostPort = true;
    FLastError = tr("COM-Port %1: Verbindung zum Gerät verloren (%2)").arg(FPort->portName(), FPort->errorString());
    log(QStringLiteral("ERROR"), FLastError.toLatin1());
    const QString message = FLastError;
    // Closed on the next turn: the port is still inside its own read handler here.
    QTimer::singleShot(0, this, [this] {
        FClosingLostPort = false;
        if (FPort->isOpen()) {
            FPort->close();
            FPort->clearError();
        }
        FConnected = false;
        FBuffer.clear();
        FReady = false;
        FByteCount = 0;
    });
    emit portFailed(message);
}

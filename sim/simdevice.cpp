/*
 * Routes each command line through the simulated device. dispatch drops one trailing ';', splits
 * the fields and logs the text with a monotonic timestamp. It then asks, in order, the silenced
 * codes, the extra handler and the families in registration order, and the first one that takes
 * the code gives the answer. Every entry point takes the recursive device mutex, so a family may
 * call back into the device while it handles a command. sendRaw copies the output callback under
 * the lock and calls it outside the lock.
 */
#include "simdevice.h"

#include "families/families.h"
#include "link/frame.h"

#include <QElapsedTimer>

#include <utility>

namespace {

qint64 MonotonicMs()
{
    // The timer is started once, on first use, and shared by every device in the process, so
    // receivedTimes values compare across devices.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

QStringList SimDevice::familyNames()
{
    QStringList out;
    for (const SimFamilyEntry &f : SimFamilies())
        out << QString::fromLatin1(f.name);
    return out;
}

SimDevice::SimDevice()
{
    for (const SimFamilyEntry &f : SimFamilies())
        FFamilies.push_back(f.make());
}

SimDevice::~SimDevice() = default;

QString SimDevice::dispatch(const QString &commandText)
{
    std::lock_guard<std::recursive_mutex> lk(FMutex);
    QString text = commandText;
    // Dropping the trailing ';' makes "GID;" split into {"GID"} with no empty last field, as
    // SimFamily::handle expects.
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    const QStringList fields = text.split(QLatin1Char(';'));
    const QString code = fields.value(0);
    FReceived << text;
    FReceivedAt << MonotonicMs();

    // Silenced codes are already logged above, so receivedCount still counts them.
    if (FFaults.silentCodes.contains(code))
        return QString();

    QString answer;
    if (FExtraHandler && FExtraHandler(*this, fields, answer))
        return answer;
    for (auto &family : FFamilies) {
        // Cleared before each family, so a family that declines leaves no partial answer for the
        // next one.
        answer.clear();
        if (family->handle(*this, fields, answer))
            return answer;
    }
    return QString(); // unknown command: the device stays silent
}

void SimDevice::sendLine(const QString &text)
{
    QByteArray bytes = ToDeviceBytes(text);
    bytes += QByteArray::number(FrameChecksum(bytes)).rightJustified(5, '0');
    bytes += "\r\n";
    sendRaw(bytes);
}

void SimDevice::sendRaw(const QByteArray &bytes)
{
    std::function<void(const QByteArray &)> out;
    {
        std::lock_guard<std::recursive_mutex> lk(FMutex);
        out = output;
    }
    if (out)
        out(bytes);
}

void SimDevice::tick(int elapsedMs)
{
    std::lock_guard<std::recursive_mutex> lk(FMutex);
    for (auto &family : FFamilies)
        family->tick(*this, elapsedMs);
}

void SimDevice::reset()
{
    std::lock_guard<std::recursive_mutex> lk(FMutex);
    FIdentity = SimIdentity();
    FFaults = SimFaults();
    FRawFamily = nullptr;
    FReceived.clear();
    FReceivedAt.clear();
    for (auto &family : FFamilies)
        family->reset();
}

int SimDevice::receivedCount(const QString &code) const
{
    std::lock_guard<std::recursive_mutex> lk(FMutex);
    int n = 0;
    for (const QString &text : FReceived)
        if (text.section(QLatin1Char(';'), 0, 0) == code)
            ++n;
    return n;
}

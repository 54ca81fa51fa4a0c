/*
 * Turns raw answer frames and stored values into the status monitor's and the main window's
 * decisions, without widgets. ParseIdentity fills the device information from a TID answer.
 * AlarmTexts and NewAlarmBits read the four alarm words of a TIS answer. The remaining functions
 * pick switches out of the command line, place the main window from stored bounds, list the
 * clients that may be reopened, and tell a real port name from a placeholder.
 */
#include "monitorlogic.h"

#include "clientid.h"
#include "link/frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool ParseIdentity(const QString &data, TDeviceInfo &info)
{
    // Set before the code check, so a non-TID answer or a missing field 9 or 10 still leaves these
    // limits at 10 and 5.
    info.IntervalLimit1 = 10;
    info.IntervalLimit2 = 5;
    bool ok = false;
    QString code;
    if (FrameField(data, 1, code) && code == QLatin1String("TID")) {
        QString version;
        FrameField(data, 3, version);
        const QStringList parts = version.trimmed().split(QLatin1Char('.'));
        bool okMajor = false, okMinor = false, okPatch = false;
        const int major = parts.value(0).toInt(&okMajor);
        // A version without a minor part leaves okMinor false, so "3" is rejected while "3.1" is
        // accepted with the patch at -1.
        const int minor = parts.size() > 1 ? parts.value(1).toInt(&okMinor) : 0;
        const int patch = parts.size() > 2 ? parts.value(2).toInt(&okPatch) : -1;
        // A version part beyond four digits is no version the firmware number can hold.
        ok = okMajor && okMinor && major >= 0 && major <= 9999 && minor >= 0 && minor <= 9999;
        if (ok) {
            info.FirmwareMajor = major;
            info.FirmwareMinor = minor;
        }
        // The patch is stored even when the version is rejected, so FirmwareText can still show it
        // next to 0.0.
        info.FirmwarePatch = okPatch ? patch : -1;

        int bits = 0;
        FrameFieldInt(data, 5, bits);
        // Only bit 0 of field 5 is read; the other bits are ignored.
        info.LargeMemory = (bits & 1) != 0;
        int climate = 0;
        FrameFieldInt(data, 6, climate);
        info.HasClimate = climate != 0;
        QString langField;
        info.LanguageCount = 0;
        // An unreadable language field gives 0 through toInt.
        if (FrameField(data, 7, langField))
            info.LanguageCount = langField.trimmed().toInt();
        int limit = 0;
        if (FrameFieldInt(data, 9, limit))
            info.IntervalLimit1 = limit;
        if (FrameFieldInt(data, 10, limit))
            info.IntervalLimit2 = limit;
    }
    if (ok) {
        // Example: "2.15.3" gives 2*100 + 15*10 = 350 and the text "2.15.3".
        info.FirmwareNumber = info.FirmwareMajor * 100 + info.FirmwareMinor * 10;
    } else {
        info.FirmwareMajor = 0;
        info.FirmwareMinor = 0;
        info.FirmwareNumber = 0;
    }
    info.FirmwareText = QStringLiteral("%1.%2.%3")
                            .arg(QString::number(info.FirmwareMajor), QString::number(info.FirmwareMinor),
                                 QString::number(info.FirmwarePatch));
    return ok;
}

QStringList AlarmTexts(const TAlarmWords &w)
{
    QStringList out;
    // The leading space on each text is part of the contract stated in the header.
    auto add = [&out](const QString &text) { out << QLatin1Char(' ') + text; };
    if (w.Power & 1)
        add(QCoreApplication::translate("TForm1", "Akku ist entladen"));
    if (w.Power & 2)
        add(QCoreApplication::translate("TForm1", "Störung Pumpenmotor"));
    if (w.System & 1)
        add(QCoreApplication::translate("TForm1", "Problem variable Daten"));
    if (w.System & 2)
        add(QCoreApplication::translate("TForm1", "Problem mit Probenahmespeicherverwaltung"));
    if (w.System & 4)
        add(QCoreApplication::translate("TForm1", "Problem mit den Konfigurationsdaten"));
    if (w.System & 8)
        add(QCoreApplication::translate("TForm1", "Problem mit Justagedaten (nicht Sensorjustagen)"));
    if (w.System & 32)
        add(QCoreApplication::translate("TForm1", "Drucksensor Vorratsbehälter gestört"));
    // Both channel words use the same bit meanings; ch + 1 numbers them 1 and 2 in the text.
    const int channels[2] = {w.Channel1, w.Channel2};
    for (int ch = 0; ch < 2; ++ch) {
        if (channels[ch] & 1)
            add(QCoreApplication::translate("TForm1", "Kanal %1: Justagedaten sind ungültig").arg(ch + 1));
        if (channels[ch] & 2)
            add(QCoreApplication::translate("TForm1", "Kanal %1: Strömungssensor ist gestört").arg(ch + 1));
    }
    return out;
}

TAlarmWords NewAlarmBits(const TAlarmWords &now, const TAlarmWords &before)
{
    // A word of 0 or less counts as empty on either side. Example: now 6, before 2 gives 4; now 6,
    // before -1 gives 6; now -3 gives 0.
    auto added = [](int n, int b) { return n > 0 ? n & ~(b > 0 ? b : 0) : 0; };
    return TAlarmWords{added(now.System, before.System), added(now.Channel1, before.Channel1),
                       added(now.Channel2, before.Channel2), added(now.Power, before.Power)};
}

TCommandLine ParseCommandLine(const QStringList &args)
{
    TCommandLine cl;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a.compare(QLatin1String("Service"), Qt::CaseInsensitive) == 0)
            cl.Service = true;
        else if (a == QLatin1String("--demo") || a.startsWith(QLatin1String("--demo=")))
            cl.Demo = true;
        else if ((a == QLatin1String("-C") || a == QLatin1String("-c")) && i + 1 < args.size())
            ++i; // the settings file's name follows
    }
    return cl;
}

QRect RestoredMainWindowRect(int top, int left, int width, int height, const QSize &designSize, const QRect &screen)
{
    // Example: a stored height of 100 falls back to the design height, while 181 is kept.
    const int h = height > 180 ? height : designSize.height();
    const int w = width > 480 ? width : designSize.width();
    // Example: top -40 with h 600 on a screen 1080 high at top 0 gives y = 240.
    const int y = top < -39 ? screen.top() + (screen.height() - h) / 2 : top;
    const int x = left < -39 ? screen.left() + (screen.width() - w) / 2 : left;
    return QRect(x, y, w, h);
}

QList<int> ReopenableClients(bool serviceModules, bool serviceMode)
{
    QList<int> ids{ClientId::DeviceSettings, ClientId::SamplingData, ClientId::DeviceView};
    // Service mode adds the service modules as well, even when serviceModules is false.
    if (serviceModules || serviceMode)
        ids << ClientId::FirmwareUpgrade << ClientId::TextConfig << ClientId::ManualControl
            << ClientId::ServiceInformation;
    if (serviceMode)
        ids << ClientId::Counters << ClientId::MemoryMonitor << ClientId::LongTimeTest << ClientId::Adjustment;
    return ids;
}

bool IsRealPortName(const QString &name)
{
    // Surrounding spaces are ignored, so " auto " also counts as a placeholder.
    const QString n = name.trimmed();
    return !n.isEmpty() && n.compare(QLatin1String("Auto"), Qt::CaseInsensitive) != 0
           && n.compare(QLatin1String("COM0"), Qt::CaseInsensitive) != 0;
}

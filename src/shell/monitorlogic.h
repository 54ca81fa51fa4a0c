// The status monitor's and the main window's rules that need no widgets.
#pragma once

#include "deviceinfo.h"
#include "link/numbers.h"

#include <QList>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Identity parse of a TID answer into the device information. Fields 9 and 10 start from their
// defaults; false (major, minor and number 0) when the code is not TID or the version unreadable.
// FirmwareText is set in both cases.
bool ParseIdentity(const QString &data, TDeviceInfo &info);

// The four alarm words of a TIS answer.
struct TAlarmWords
{
    int System = 0;
    int Channel1 = 0;
    int Channel2 = 0;
    int Power = 0;
    bool operator==(const TAlarmWords &o) const
    {
        return System == o.System && Channel1 == o.Channel1 && Channel2 == o.Channel2 && Power == o.Power;
    }
    bool AnyAbove0() const { return System > 0 || Channel1 > 0 || Channel2 > 0 || Power > 0; }
};

// The translated texts of the set alarm bits, each preceded by a space, in display order.
QStringList AlarmTexts(const TAlarmWords &words);

// The alarm bits set in now that were not set before (a word of 0 or less holds no alarm).
TAlarmWords NewAlarmBits(const TAlarmWords &now, const TAlarmWords &before);

// The switches of the command line (arguments without the program name). The settings file
// named after "-C" is chosen by the settings unit; its name is not taken for a switch here.
struct TCommandLine
{
    bool Service = false; // "Service" in any case
    bool Demo = false;    // "--demo" or "--demo=<scenario>": run against the built-in simulated pump
};
TCommandLine ParseCommandLine(const QStringList &args);

// Main window bounds from the stored values: a height above 180 and a width above 480 are
// taken, else the design size stays; a top (left) below -39 centres the window on the screen.
QRect RestoredMainWindowRect(int top, int left, int width, int height, const QSize &designSize, const QRect &screen);

// Client ids whose windows of the last run may be reopened, in their rounds.
QList<int> ReopenableClients(bool serviceModules, bool serviceMode);

// A configured port names a real port unless it is empty, "Auto" or "COM0".
bool IsRealPortName(const QString &name);

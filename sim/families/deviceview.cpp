// The device's display and keys. Idle it shows a status screen; "Setup" opens a menu, keys 1
// and 2 move through it, key 4 chooses an entry, "ESC" returns to the status screen.
#include "deviceview.h"

#include "../simdevice.h"

#include <QTime>

QStringList SimDeviceViewFamily::menuEntries()
{
    return {QStringLiteral("Start"), QStringLiteral("Programme"), QStringLiteral("Einstellungen"),
            QStringLiteral("Info")};
}

void SimDeviceViewFamily::reset()
{
    inMenu = false;
    menuIndex = 0;
    chosen.clear();
    led[0] = 1;
    led[1] = 0;
    keyLog.clear();
    clockText.clear();
}

QStringList SimDeviceViewFamily::lines() const
{
    const QString clock = clockText.isEmpty() ? QTime::currentTime().toString(QStringLiteral("hh:mm")) : clockText;
    if (!inMenu)
        return {QStringLiteral("Sorvex"), chosen.isEmpty() ? QStringLiteral("Bereit") : chosen, QString(), clock};
    const QStringList entries = menuEntries();
    const int n = entries.size();
    // The highlighted entry with arrows that say where the neighbours are.
    return {QStringLiteral("Menu|"), QStringLiteral("^ ") + entries.at(menuIndex),
            QStringLiteral("  ") + entries.at((menuIndex + 1) % n), clock};
}

bool SimDeviceViewFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    Q_UNUSED(dev);
    const QString code = fields.value(0);
    if (code == QLatin1String("GMN")) {
        answer = QStringLiteral("TMN;") + lines().join(QLatin1Char(';')) + QLatin1Char(';');
        return true;
    }
    if (code == QLatin1String("GML")) {
        answer = QStringLiteral("TML;%1;%2;").arg(QString::number(led[0]), QString::number(led[1]));
        return true;
    }
    if (code == QLatin1String("SMK")) {
        bool okKey = false, okSetup = false;
        const int key = fields.value(1).toInt(&okKey);
        const int setup = fields.value(2).toInt(&okSetup);
        if (!okKey || !okSetup || key < 0 || key > 4)
            return true; // a malformed key is not answered
        keyLog << QStringLiteral("%1;%2").arg(QString::number(key), QString::number(setup));
        const int n = menuEntries().size();
        if (key == 0 && setup == 1) {
            inMenu = true;
            menuIndex = 0;
        } else if (key == 0) {
            inMenu = false;
        } else if (inMenu && key == 1) {
            menuIndex = (menuIndex + n - 1) % n;
        } else if (inMenu && key == 2) {
            menuIndex = (menuIndex + 1) % n;
        } else if (inMenu && key == 4) {
            chosen = menuEntries().at(menuIndex);
            inMenu = false;
        }
        // In the menu LED 1 blinks green and LED 2 alternates green and orange.
        led[0] = inMenu ? 4 : 1;
        led[1] = inMenu ? 33 : 0;
        answer = QStringLiteral("TMK;%1;%2;").arg(QString::number(key), QString::number(setup));
        return true;
    }
    return false;
}

std::unique_ptr<SimFamily> NewSimDeviceViewFamily()
{
    return std::make_unique<SimDeviceViewFamily>();
}

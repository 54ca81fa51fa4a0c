// Memory cells: a fresh device holds a fixed pattern so that reads are predictable.
#include "memory.h"

#include "../simdevice.h"

int SimMemoryFamily::areaSize(int area)
{
    // Byte sizes of areas 0 to 3. Any other area number has size 0, so no address in it is in
    // range.
    static const int sizes[AreaCount] = {4096, 4096, 65536, 64};
    return area >= 0 && area < AreaCount ? sizes[area] : 0;
}

void SimMemoryFamily::reset()
{
    for (int a = 0; a < AreaCount; ++a) {
        area[a] = QByteArray(areaSize(a), '\0');
        // Each byte gets a value from its index and area; for example, byte 2 of area 1 holds 2·7
        // + 31 = 45. A reset therefore always restores the same contents.
        for (int i = 0; i < area[a].size(); ++i)
            area[a][i] = char((i * 7 + a * 31) & 0xFF);
    }
}

bool SimMemoryFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    Q_UNUSED(dev);
    const QString code = fields.value(0);
    if (code != QLatin1String("GHM") && code != QLatin1String("SHM"))
        return false;
    bool okArea = false, okAddress = false;
    const int a = fields.value(1).toInt(&okArea);
    const int address = fields.value(2).toInt(&okAddress);
    // Area and address must both parse and lie inside the area; otherwise the request gets no
    // answer.
    if (!okArea || !okAddress || a < 0 || a >= AreaCount || address < 0 || address >= areaSize(a))
        return true; // silent: the program's order fails
    if (code == QLatin1String("SHM")) {
        bool okValue = false;
        const int value = fields.value(3).toInt(&okValue);
        // A write takes only values 0 to 255. Any other value leaves the byte unchanged and gets
        // no answer.
        if (!okValue || value < 0 || value > 255)
            return true;
        area[a][address] = char(value);
    }
    // GHM and SHM both answer THM with the cell's current value read as unsigned, so a write
    // echoes what it stored and a byte 0xFF reads as 255.
    answer = QStringLiteral("THM;%1;%2;%3;")
                 .arg(QString::number(a), QString::number(address), QString::number(quint8(area[a].at(address))));
    return true;
}

std::unique_ptr<SimFamily> NewSimMemoryFamily()
{
    return std::make_unique<SimMemoryFamily>();
}

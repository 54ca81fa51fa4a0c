// Counters and identity values: GLS, GLO, GLV, GLI, GLC, GLP and their set forms.
#include "counters.h"

#include "../simdevice.h"

#include <QRegularExpression>

namespace {

// Answers end with a trailing separator, as in the other families.
QString Join(const QStringList &fields)
{
    return fields.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Maps the single class bits 1, 2 and 4 to slots 0, 1 and 2. Combined selections such as 3 or 7
// give -1, so they can be read through hoursOf but not set.
int ClassIndex(int cls)
{
    return cls == 1 ? 0 : cls == 2 ? 1 : cls == 4 ? 2 : -1;
}

} // namespace

// Adds the slots whose bits are set. For example, selection 5 gives 360915 + 36305 = 397220 s with
// the default values.
int SimCounterModel::hoursOf(int selection) const
{
    if (selection <= 0 || selection > 7)
        return -1;
    int sum = 0;
    for (int bit = 0; bit < 3; ++bit)
        if (selection & (1 << bit))
            sum += hoursSeconds[bit];
    return sum;
}

// Hours are padded to at least four digits. With 360915 s: 100 h, 915 s left, which makes 15 min
// 15 s, so the text is "0100:15:15".
QString SimCounterModel::longHours(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 4, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Same layout without seconds: 360915 s gives "0100:15".
QString SimCounterModel::shortHours(int seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 3600, 4, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

class SimCountersFamily : public SimFamily
{
public:
    SimCounterModel model;

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override
    {
        const QString code = fields.value(0);
        bool ok = false;
        if (code == QLatin1String("GLS") || code == QLatin1String("SLS")) {
            if (code == QLatin1String("SLS") && fields.size() > 1)
                dev.identity().serialNumber = fields.value(1);
            answer = Join({QStringLiteral("TLS"), dev.identity().serialNumber});
            return true;
        }
        if (code == QLatin1String("GLO") || code == QLatin1String("SLO")) {
            // The class must parse and lie in 1..7; otherwise the command is taken without an
            // answer.
            const int cls = fields.value(1).toInt(&ok);
            if (!ok || model.hoursOf(cls) < 0)
                return true; // unknown class: silent
            if (code == QLatin1String("SLO")) {
                // Hours, minutes and seconds each accept one or two digits, and minutes and
                // seconds are not limited to 59: "1:90:00" stores 9000 s.
                static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
                const auto m = re.match(fields.value(2));
                const int index = ClassIndex(cls);
                if (index < 0 || !m.hasMatch())
                    return true;
                model.hoursSeconds[index] =
                    m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
            }
            answer =
                Join({QStringLiteral("TLO"), QString::number(cls), SimCounterModel::longHours(model.hoursOf(cls))});
            return true;
        }
        struct Table
        {
            const char *get, *set, *reply;
            qint64 *values;
            int size;
        };
        // Each entry points into the model's own arrays, and size matches the array length, which
        // bounds the index check below.
        const Table tables[] = {{"GLV", "SLV", "TLV", model.volume, 2},
                                {"GLI", "SLI", "TLI", model.travel, 2},
                                {"GLC", "SLC", "TLC", model.counts, 16}};
        for (const Table &t : tables) {
            const bool get = code == QLatin1String(t.get), set = code == QLatin1String(t.set);
            if (!get && !set)
                continue;
            // A missing index parses as 0 with ok false, so it is rejected rather than taken as
            // index 0.
            const int index = fields.value(1).toInt(&ok);
            if (!ok || index < 0 || index >= t.size)
                return true;
            if (set) {
                const qint64 value = fields.value(2).toLongLong(&ok);
                if (!ok)
                    return true;
                t.values[index] = value;
            }
            answer = Join({QLatin1String(t.reply), QString::number(index), QString::number(t.values[index])});
            return true;
        }
        if (code == QLatin1String("GLP") || code == QLatin1String("SLP")) {
            const int line = fields.value(1).toInt(&ok);
            if (!ok || line < 0 || line > 1)
                return true;
            if (code == QLatin1String("SLP"))
                model.perso[line] = fields.mid(2).join(QLatin1Char(';')).left(20).leftJustified(20, QLatin1Char(' '));
            answer = Join({QStringLiteral("TLP"), QString::number(line), model.perso[line]});
            return true;
        }
        return false;
    }

    // Resetting replaces the whole model with its member defaults, including hours, volumes,
    // counters and personalisation.
    void reset() override { model = SimCounterModel(); }
};

std::unique_ptr<SimFamily> NewSimCountersFamily()
{
    return std::make_unique<SimCountersFamily>();
}

SimCounterModel &SimCounters(SimDevice &dev)
{
    return dev.family<SimCountersFamily>()->model;
}

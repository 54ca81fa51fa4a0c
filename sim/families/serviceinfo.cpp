// Service information: self-test results (GIT), the error memory (GII, GIF, SHD) and the
// counters as the service window reads them (GIO with a class, GIJ, GIV).
#include "counters.h"

#include "../simdevice.h"

#include <QList>

namespace {

// Joins the fields with semicolons and adds a trailing one, as every answer here needs.
QString Join(const QStringList &fields)
{
    return fields.join(QLatin1Char(';')) + QLatin1Char(';');
}

// One self-test result as GIT reports it: a date, a time, the result and two values.
struct TestResult
{
    QString date, time;
    int result;
    QString value1, value2;
};

struct Entry
{
    int number; // 65535: an empty slot
    QString date, time;
    int status, event, source, direction, seconds;
};

} // namespace

class SimServiceInfoFamily : public SimFamily
{
public:
    // The device erases its error memory only with these two confirmation numbers.
    static constexpr int ClearConfirm1 = 135;
    static constexpr int ClearConfirm2 = 246;

    QList<TestResult> tests;
    QList<Entry> entries; // index = entry number

    SimServiceInfoFamily() { reset(); }

    void reset() override
    {
        // Four fixed results, one for each test number 0 to 3 that GIT accepts.
        tests = {
            {QStringLiteral("02.11.2026"), QStringLiteral("08:15"), 1, QStringLiteral("118"), QStringLiteral("905")},
            {QStringLiteral("02.11.2026"), QStringLiteral("08:16"), 1, QStringLiteral("121"), QStringLiteral("899")},
            {QStringLiteral("02.11.2026"), QStringLiteral("08:20"), 0, QStringLiteral("37"), QStringLiteral("12")},
            {QStringLiteral("03.11.2026"), QStringLiteral("14:02"), 1, QStringLiteral("3"), QStringLiteral("912")}};
        entries.clear();
        // A mixed history with events of the device and of both channels, and an empty slot.
        const int events[][3] = {{3, 256, 1}, {0, 2, 1},  {0, 2, 0},   {3, 0, 1},   {3, 0, 0},
                                 {1, 4, 1},   {3, 77, 1}, {1, 256, 1}, {1, 256, 0}, {3, 1, 1}};
        // 140 entries numbered 0 to 139, where slot 6 stays empty with number 65535.
        for (int i = 0; i < 140; ++i) {
            const auto &e = events[i % 10];
            if (i == 6) {
                entries.append({65535, QString(), QString(), 0, 0, 0, 0, 0});
                continue;
            }
            const int day = 1 + i % 28;
            // For example, i = 23 takes row {3, 0, 1}: day 24, time 11:23:00, status 0x10·7 + 1 =
            // 113 and seconds 3600·23 + 725 = 83525.
            entries.append({i, QStringLiteral("%1.10.2026").arg(day, 2, 10, QLatin1Char('0')),
                            QStringLiteral("%1:%2:00")
                                .arg(8 + i % 10, 2, 10, QLatin1Char('0'))
                                .arg(i % 60, 2, 10, QLatin1Char('0')),
                            0x10 * (i % 16) + e[2], e[1], e[0], e[2], 3600 * i + 725});
        }
    }

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override
    {
        const QString code = fields.value(0);
        bool ok = false;
        if (code == QLatin1String("GIT")) {
            const int t = fields.value(1).toInt(&ok);
            // Only test numbers 0 to 3 get an answer.
            if (!ok || t < 0 || t > 3)
                return true;
            const TestResult &r = tests.at(t);
            answer = Join({QStringLiteral("TIT"), QString::number(t), r.date, r.time, QString::number(r.result),
                           r.value1, r.value2});
            return true;
        }
        if (code == QLatin1String("GII")) {
            // Answers the index of the last entry: 139 after a reset and 0 after an erase.
            answer = Join({QStringLiteral("TII"), QString::number(entries.size() - 1)});
            return true;
        }
        if (code == QLatin1String("GIF")) {
            const int n = fields.value(1).toInt(&ok);
            if (!ok || n < 0)
                return true;
            // Numbers past the end are answered as an empty slot (65535) instead of staying
            // silent. Negative or non-numeric numbers get no answer.
            if (n >= entries.size()) {
                answer = Join({QStringLiteral("TIF"), QString::number(n), QStringLiteral("65535"), QString(), QString(),
                               QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                               QStringLiteral("0")});
                return true;
            }
            const Entry &e = entries.at(n);
            answer = Join({QStringLiteral("TIF"), QString::number(n), QString::number(e.number), e.date, e.time,
                           QString::number(e.status), QString::number(e.event), QString::number(e.source),
                           QString::number(e.direction), QString::number(e.seconds)});
            return true;
        }
        if (code == QLatin1String("SHD")) {
            // The erase needs both confirmation numbers and no further field; anything else
            // answers THD;0 and keeps the memory.
            const bool confirmed = fields.value(1).toInt() == ClearConfirm1 && fields.value(2).toInt() == ClearConfirm2
                                   && fields.size() == 3;
            if (confirmed) {
                // What remains is the record of the erase itself.
                entries.clear();
                // After the erase, the memory holds this single entry, with event 256 from source
                // 3.
                entries.append({0, QStringLiteral("13.12.2026"), QStringLiteral("10:00:00"), 0, 256, 3, 1, 0});
            }
            answer = Join({QStringLiteral("THD"), confirmed ? QStringLiteral("1") : QStringLiteral("0")});
            return true;
        }
        // Only GIO with a non-empty class field is handled here; the plain GIO is left unhandled.
        if (code == QLatin1String("GIO") && fields.size() > 1 && !fields.value(1).isEmpty()) {
            // The class form; the plain poll belongs to the identity family.
            const int selection = fields.value(1).toInt(&ok);
            // A negative result for the selection, or a non-numeric selection, gets no answer.
            const int seconds = ok ? SimCounters(dev).hoursOf(selection) : -1;
            if (seconds < 0)
                return true;
            answer = Join({QStringLiteral("TIO"), SimCounterModel::shortHours(seconds)});
            return true;
        }
        if (code == QLatin1String("GIJ") || code == QLatin1String("GIV")) {
            const int c = fields.value(1).toInt(&ok);
            // Only channels 0 and 1 get an answer.
            if (!ok || c < 0 || c > 1)
                return true;
            const SimCounterModel &m = SimCounters(dev);
            // GIJ reports the servo travel and GIV the volume of the chosen channel.
            const bool servo = code == QLatin1String("GIJ");
            answer = Join({servo ? QStringLiteral("TIJ") : QStringLiteral("TIV"), QString::number(c),
                           QString::number(servo ? m.travel[c] : m.volume[c])});
            return true;
        }
        return false;
    }
};

std::unique_ptr<SimFamily> NewSimServiceInfoFamily()
{
    return std::make_unique<SimServiceInfoFamily>();
}

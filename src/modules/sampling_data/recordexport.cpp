/*
 * Turns sampling records and one record's progress log into CSV or JSON bytes and writes them to a
 * file. Each record or log entry is first mapped to a row of typed values (TValue) that pairs by
 * position with a column list. Csv and JsonObject then render the same rows, so both formats carry
 * the same fields in the same order. Device date and time texts become ISO form through a fast
 * fixed-shape parser with a general fallback. WriteExportFile only stores bytes the builders have
 * already produced.
 */
#include "recordexport.h"

#include "sampleexport.h"
#include "shell/language.h"
#include "shell/shellinterface.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTime>

#include <cmath>
#include <functional>
#include <variant>

namespace {
// An empty class that only gives tr() the RecordExport translation context.
class RecordExport
{
    Q_DECLARE_TR_FUNCTIONS(RecordExport)
};

// One value of a row: absent, whole number, decimal with its places, text or flag.
struct TDecimal
{
    double value;
    int places;
};
using TValue = std::variant<std::monostate, qint64, TDecimal, QString, bool>;

struct TColumn
{
    QString key;
    QString unit; // shown in the CSV header only
};

// An entry counts as having climate readings only when its temperature is more than 0.05 above
// NoClimateTemperature; otherwise all three climate fields are exported as absent.
bool HasClimate(float temperature)
{
    return temperature > NoClimateTemperature + 0.05f;
}

// Rounds half away from zero at the given places. Example: v 12.3456 with 3 places gives
// round(12345.6) / 1000 = 12.346.
double Rounded(double v, int places)
{
    const double f = std::pow(10.0, places);
    return std::round(v * f) / f;
}

// An absent value gives an empty field. The decimal mark is swapped in before the quoting check,
// so with the German style "1,25" needs no quotes because the separator is ';'. Any field holding
// the separator, a quote, CR or LF is wrapped in quotes with its inner quotes doubled: 5"x becomes
// "5""x".
QString CsvField(const TValue &v, const TCsvStyle &style)
{
    QString text;
    if (const auto *i = std::get_if<qint64>(&v))
        text = QString::number(*i);
    else if (const auto *d = std::get_if<TDecimal>(&v)) {
        text = QString::number(Rounded(d->value, d->places), 'f', d->places);
        if (style.decimal != QLatin1Char('.'))
            text.replace(QLatin1Char('.'), style.decimal);
    } else if (const auto *s = std::get_if<QString>(&v))
        text = *s;
    else if (const auto *b = std::get_if<bool>(&v))
        text = *b ? QStringLiteral("true") : QStringLiteral("false");
    if (text.contains(style.separator) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

// Decimals are rounded the same way as in CSV, but as JSON numbers they lose trailing zeros. Empty
// text and absent values both become null, so a channel that never started shows a null start.
QJsonValue JsonField(const TValue &v)
{
    if (const auto *i = std::get_if<qint64>(&v))
        return QJsonValue(*i);
    if (const auto *d = std::get_if<TDecimal>(&v))
        return QJsonValue(Rounded(d->value, d->places));
    if (const auto *s = std::get_if<QString>(&v))
        return s->isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(*s);
    if (const auto *b = std::get_if<bool>(&v))
        return QJsonValue(*b);
    return QJsonValue(QJsonValue::Null);
}

// The header also goes through CsvField, so a unit like "volume_unit/min" gives "ch1_mean_flow
// (volume_unit/min)". Every line, the last one included, ends in CR LF.
QByteArray Csv(const QList<TColumn> &columns, const QList<QList<TValue>> &rows, const TCsvStyle &style)
{
    QString out;
    QStringList header;
    for (const TColumn &c : columns)
        header << CsvField(c.unit.isEmpty() ? c.key : c.key + QStringLiteral(" (") + c.unit + QLatin1Char(')'), style);
    out += header.join(style.separator) + QStringLiteral("\r\n");
    for (const QList<TValue> &row : rows) {
        QStringList fields;
        for (const TValue &v : row)
            fields << CsvField(v, style);
        out += fields.join(style.separator) + QStringLiteral("\r\n");
    }
    QByteArray bytes = out.toUtf8();
    if (style.byteOrderMark)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

// row.value(i) yields an absent value for a missing position, so a short row writes null rather
// than failing.
QJsonObject JsonObject(const QList<TColumn> &columns, const QList<TValue> &row)
{
    QJsonObject o;
    for (int i = 0; i < columns.size(); ++i)
        o.insert(columns.at(i).key, JsonField(row.value(i)));
    return o;
}

// The record's columns; units in the record's own volume unit are named "unit".
QList<TColumn> RecordColumns()
{
    // These columns and RecordRow's values pair by position: 5 record fields, 12 per channel, then
    // 5 climate and log fields, 34 in all. A new column needs its value at the same place in
    // RecordRow.
    QList<TColumn> c = {{QStringLiteral("number"), {}},
                        {QStringLiteral("record_status"), {}},
                        {QStringLiteral("alarm"), {}},
                        {QStringLiteral("volume_unit"), {}},
                        {QStringLiteral("flow_monitoring"), {}}};
    for (int ch = 1; ch <= 2; ++ch) {
        const QString p = QStringLiteral("ch%1_").arg(ch);
        c += {{p + QStringLiteral("state"), {}},
              {p + QStringLiteral("state_text"), {}},
              {p + QStringLiteral("error"), {}},
              {p + QStringLiteral("start"), QStringLiteral("ISO 8601")},
              {p + QStringLiteral("volume"), QStringLiteral("volume_unit")},
              {p + QStringLiteral("sample_time"), QStringLiteral("s")},
              {p + QStringLiteral("mean_flow"), QStringLiteral("volume_unit/min")},
              {p + QStringLiteral("flow_check"), {}},
              {p + QStringLiteral("set_volume"), QStringLiteral("volume_unit")},
              {p + QStringLiteral("set_flow"), QStringLiteral("volume_unit/min")},
              {p + QStringLiteral("interval_mode"), {}},
              {p + QStringLiteral("set_time"), QStringLiteral("min")}};
    }
    c += {{QStringLiteral("temperature"), QStringLiteral("°C")},
          {QStringLiteral("humidity"), QStringLiteral("%RH")},
          {QStringLiteral("pressure"), QStringLiteral("mbar")},
          {QStringLiteral("log_start"), {}},
          {QStringLiteral("log_count"), {}}};
    return c;
}

QList<TValue> RecordRow(const T_SAMPLEDATA &rec)
{
    QList<TValue> r = {qint64(rec.uiNummer), qint64(rec.uiRecStatus), qint64(rec.uiAlarm),
                       VolumeUnitText(rec.iSetFlags), bool(rec.iSetFlags & 0x08)};
    for (int ch = 0; ch < 2; ++ch) {
        const T_DATA_CHANNEL &c = rec.aDC[ch];
        r += {qint64(c.iStatus),         StateText(c.iStatus, c.iError, rec.uiAlarm),
              qint64(c.iError),          IsoDeviceTime(c.sStartDate, c.sStartTime),
              TDecimal{c.sVolume, 2},    qint64(c.tSampleTime),
              TDecimal{MeanFlow(c), 3},  qint64(c.iFlowFlag),
              TDecimal{c.sSetVolume, 1}, TDecimal{c.sSetFlow, 2},
              IntervalOn(rec, ch),       qint64(c.tSetTime)};
    }
    // Bit 0x08 of the climate state enables the temperature and humidity values and bit 0x10 the
    // pressure; when a bit is clear those columns stay empty.
    const bool th = rec.iClimateState & 0x08;
    const bool p = rec.iClimateState & 0x10;
    r += {th ? TValue(TDecimal{rec.sTemperature, 1}) : TValue(), th ? TValue(TDecimal{rec.sHumidity, 1}) : TValue(),
          p ? TValue(TDecimal{rec.sAirPressure, 1}) : TValue(), qint64(rec.uiLogStartAddress), qint64(rec.uiLogCount)};
    return r;
}

QList<TColumn> LogColumns()
{
    return {{QStringLiteral("entry"), {}},
            {QStringLiteral("time"), QStringLiteral("ISO 8601")},
            {QStringLiteral("ch1_flow"), QStringLiteral("volume_unit/min")},
            {QStringLiteral("ch1_flow_check"), {}},
            {QStringLiteral("ch2_flow"), QStringLiteral("volume_unit/min")},
            {QStringLiteral("ch2_flow_check"), {}},
            {QStringLiteral("temperature"), QStringLiteral("°C")},
            {QStringLiteral("humidity"), QStringLiteral("%RH")},
            {QStringLiteral("pressure"), QStringLiteral("mbar")}};
}

QList<QList<TValue>> LogRows(const QList<T_SAMPLEDATA> &records, int index, bool fullLogRead)
{
    QList<QList<TValue>> rows;
    // An index outside the list gives a header-only CSV and an empty entries array.
    if (index < 0 || index >= records.size())
        return rows;
    const auto limits = LogChannelLimits(records, index, fullLogRead);
    for (const T_SAMPLELOG &e : records.at(index).aSL) {
        const bool climate = HasClimate(e.sTemperature);
        // A channel's flow is exported only up to its limit from LogChannelLimits. Example: with
        // limits[0] = 120, entry 121 exports ch1_flow 0.0000 but still keeps its own flow flag.
        rows.append({qint64(e.iNr), IsoDeviceTime(e.sDate, e.sTime),
                     TDecimal{e.iNr <= limits[0] ? double(e.sFlow[0]) : 0.0, 4}, qint64(e.iFlowFlag[0]),
                     TDecimal{e.iNr <= limits[1] ? double(e.sFlow[1]) : 0.0, 4}, qint64(e.iFlowFlag[1]),
                     climate ? TValue(TDecimal{e.sTemperature, 1}) : TValue(),
                     climate ? TValue(TDecimal{e.sHumidity, 1}) : TValue(),
                     climate ? TValue(TDecimal{e.sAirPressure, 1}) : TValue()});
    }
    return rows;
}
} // namespace

TCsvStyle TCsvStyle::GermanSpreadsheet()
{
    TCsvStyle s;
    s.separator = QLatin1Char(';');
    s.decimal = QLatin1Char(',');
    s.byteOrderMark = true;
    return s;
}

TExportFormat ExportFormatForFile(const QString &fileName)
{
    // Only the part after the last dot counts: "Data.XLSX" gives Workbook, and "data.csv.bak"
    // gives Unknown.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("xlsx") || ext == QLatin1String("xlsm"))
        return TExportFormat::Workbook;
    if (ext == QLatin1String("csv"))
        return TExportFormat::Csv;
    if (ext == QLatin1String("json"))
        return TExportFormat::Json;
    return TExportFormat::Unknown;
}

namespace {

// The number of the digits at text[from, from + count); -1 when one of them is no digit.
int Digits(QStringView text, int from, int count)
{
    int v = 0;
    // The caller must ensure from + count lies within text; DeviceDate and DeviceTime check the
    // length first.
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// "dd.MM.yyyy" and "HH:mm:ss" as the pump sends them, read directly: a progress log has thousands
// of them. Any other shape goes to the general parser, which decides as before.
QDate DeviceDate(QStringView text)
{
    // The fast path needs exactly two digits, dot, two digits, dot and four digits. A zero or
    // impossible part gives an invalid QDate, which falls through to QDate::fromString, so the
    // result matches the general parser.
    if (text.size() == 10 && text.at(2) == QLatin1Char('.') && text.at(5) == QLatin1Char('.')) {
        const int y = Digits(text, 6, 4), m = Digits(text, 3, 2), day = Digits(text, 0, 2);
        const QDate d = y > 0 && m > 0 && day > 0 ? QDate(y, m, day) : QDate();
        if (d.isValid())
            return d;
    }
    return QDate::fromString(text.toString(), QStringLiteral("dd.MM.yyyy"));
}

QTime DeviceTime(QStringView text)
{
    // Same shape check for HH:mm:ss. Out-of-range parts such as an hour of 25 make QTime invalid
    // and fall through to the general parser.
    if (text.size() == 8 && text.at(2) == QLatin1Char(':') && text.at(5) == QLatin1Char(':')) {
        const int h = Digits(text, 0, 2), m = Digits(text, 3, 2), sec = Digits(text, 6, 2);
        const QTime t = h >= 0 && m >= 0 && sec >= 0 ? QTime(h, m, sec) : QTime();
        if (t.isValid())
            return t;
    }
    return QTime::fromString(text.toString(), QStringLiteral("HH:mm:ss"));
}

} // namespace

QString IsoDeviceTime(const QString &date, const QString &time)
{
    const QDate d = DeviceDate(QStringView(date).trimmed());
    if (!d.isValid())
        return QString();
    QTime t = DeviceTime(QStringView(time).trimmed());
    // A valid date with an unreadable time is still exported, at midnight, instead of being
    // dropped.
    if (!t.isValid())
        t = QTime(0, 0);
    return d.toString(Qt::ISODate) + QLatin1Char('T') + t.toString(QStringLiteral("HH:mm:ss"));
}

QByteArray RecordsCsv(const QList<T_SAMPLEDATA> &records, const TCsvStyle &style)
{
    QList<QList<TValue>> rows;
    for (const T_SAMPLEDATA &rec : records)
        rows.append(RecordRow(rec));
    return Csv(RecordColumns(), rows, style);
}

QByteArray RecordsJson(const QList<T_SAMPLEDATA> &records, const QString &serialNumber)
{
    const QList<TColumn> columns = RecordColumns();
    QJsonArray list;
    for (const T_SAMPLEDATA &rec : records)
        list.append(JsonObject(columns, RecordRow(rec)));
    QJsonObject doc;
    // An empty serial number is written as null, not as "".
    doc.insert(QStringLiteral("serial_number"), serialNumber.isEmpty() ? QJsonValue() : QJsonValue(serialNumber));
    doc.insert(QStringLiteral("records"), list);
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

QByteArray LogCsv(const QList<T_SAMPLEDATA> &records, int index, bool fullLogRead, const TCsvStyle &style)
{
    return Csv(LogColumns(), LogRows(records, index, fullLogRead), style);
}

QByteArray LogJson(const QList<T_SAMPLEDATA> &records, int index, bool fullLogRead, const QString &serialNumber)
{
    QJsonObject doc;
    doc.insert(QStringLiteral("serial_number"), serialNumber.isEmpty() ? QJsonValue() : QJsonValue(serialNumber));
    // The record object is left out for an invalid index, while the entries array is always
    // present, then empty.
    if (index >= 0 && index < records.size())
        doc.insert(QStringLiteral("record"), JsonObject(RecordColumns(), RecordRow(records.at(index))));
    const QList<TColumn> columns = LogColumns();
    QJsonArray entries;
    for (const QList<TValue> &row : LogRows(records, index, fullLogRead))
        entries.append(JsonObject(columns, row));
    doc.insert(QStringLiteral("entries"), entries);
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

TCsvStyle PlainCsvStyle()
{
    // Program language 0 picks semicolons, a decimal comma and a byte order mark; every other
    // language gets the comma and decimal point default.
    return CurrentProgramLanguage() == 0 ? TCsvStyle::GermanSpreadsheet() : TCsvStyle();
}

QString ExportDialogFilter(const QString &outputExtension)
{
    return QStringLiteral("EXCEL (*.%1);;CSV (*.csv);;JSON (*.json);;All (*.*)").arg(outputExtension);
}

bool WriteExportFile(const QString &fileName, const QByteArray &bytes, QString &error)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit. If the open,
    // the full write or the commit fails, the target stays as it was and error holds the file's
    // error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = RecordExport::tr("Datei %1 kann nicht geschrieben werden: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

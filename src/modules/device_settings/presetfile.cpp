/*
 * Turns the program list into an INI preset file and back. WritePresetFile writes one section per
 * program the pump reported, with decimals in the chosen separator. ReadPresetFile reads the
 * section of each number the list holds and accepts either separator. It checks every field
 * against the device's ranges, against the interval limits and finally against the program write
 * itself, and collects one report line per fault. A readable file gives one TPresetImport for
 * every section found, faulty or not, and the caller sends only those whose fault list stays
 * empty.
 */
#include "presetfile.h"

#include "inputchecks.h"

#include "link/frame.h"
#include "settings/inifile.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

// Key of one channel: the name with the channel number appended, so "flow_" and 2 give "flow_2".
QString channelKey(const char *name, int channel)
{
    return QLatin1String(name) + QString::number(channel);
}

// Reads text as a decimal written with this separator only. A text that also holds the other of
// "," and "." fails, so "1,234.5" fails with either separator. With separator "," the text "1,5"
// becomes "1.5" and reads as 1.5, while "1.5" fails here and is left to the second attempt.
// Infinite and NaN results are refused, so the range checks later only see finite numbers.
bool parseWith(QString text, QChar separator, double &value)
{
    text = text.trimmed();
    const QChar other = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    if (text.isEmpty() || text.contains(other))
        return false;
    text.replace(separator, QLatin1Char('.'));
    double v = 0;
    if (!IniTextToFloat(text, v) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// A decimal key: absent or empty gives 0; a text that converts with neither separator fails
// and leaves raw holding it for the report.
bool readDecimal(const TIniFile &ini, const QString &section, const QString &key, QChar separator, float &value,
                 QString &raw)
{
    raw = ini.readString(section, key, QString()).trimmed();
    // Every path that returns false leaves value at 0; only the report uses raw then.
    value = 0.0f;
    if (raw.isEmpty())
        return true;
    double v = 0;
    // The configured separator is tried first, then the other one.
    if (!ParsePresetFileNumber(raw, separator, v))
        return false;
    value = float(v);
    return true;
}

// A whole-number key of the device's range: absent or empty gives 0; a text that is no number
// or lies outside minimum … maximum fails and leaves raw holding it for the report. The number
// is read wide, so that no text can wrap it into the range.
bool readRangedInt(const TIniFile &ini, const QString &section, const QString &key, qint64 minimum, qint64 maximum,
                   int &value, QString &raw)
{
    raw = ini.readString(section, key, QString()).trimmed();
    value = 0;
    if (raw.isEmpty())
        return true;
    bool ok = false;
    // For example "4294967297" keeps its size here and fails the range check, where a narrow read
    // could wrap it to a small number.
    const qint64 v = raw.toLongLong(&ok, 10);
    if (!ok || v < minimum || v > maximum)
        return false;
    value = int(v);
    return true;
}

} // namespace

QString PresetSectionName(int number)
{
    // For example 3 gives "preset_03"; a number of three digits or more is written in full.
    return QStringLiteral("preset_%1").arg(number, 2, 10, QLatin1Char('0'));
}

QChar RegionalDecimalSeparator()
{
    // An empty decimal point from the system locale falls back to "."; of a longer one only the
    // first character is used.
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QString FormatPresetFileNumber(float value, QChar decimalSeparator)
{
    // The number is written with "." first and the point is then swapped for the separator, so
    // with "," the text "1.5" becomes "1,5".
    QString text = FloatToIniText(double(value));
    if (decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

bool ParsePresetFileNumber(const QString &text, QChar decimalSeparator, double &value)
{
    // With separator "." the fallback is ","; any other separator also falls back to ",".
    const QChar other = decimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    return parseWith(text, decimalSeparator, value) || parseWith(text, other, value);
}

bool WritePresetFile(const QString &fileName, const TPreSetList &presets, QChar decimalSeparator, QString &error)
{
    // The file is opened with its current content, so sections and keys not written here stay in
    // it after updateFile.
    TIniFile ini(fileName);
    for (int i = 0; i < presets.size(); ++i) {
        const TPreSet &p = presets.at(i);
        // a place kept free for a program the pump has not reported: nothing to export, and
        // importing it would overwrite that program with an empty one
        if (p.ilfdNr != i + 1)
            continue;
        // Section and number both come from the position, which the check above has just matched
        // to ilfdNr.
        const QString section = PresetSectionName(i + 1);
        ini.writeString(section, QStringLiteral("name"), p.strBez);
        ini.writeInteger(section, QStringLiteral("voltype"), p.iVolType);
        ini.writeBool(section, QStringLiteral("flowcontrol"), p.fFlagFlow);
        for (int c = 0; c < 2; ++c) {
            const TPreSetChannel &ch = p.aSet[c];
            // Flow and volume go through FormatPresetFileNumber, so they carry the chosen
            // separator; the integer and bool keys carry none.
            ini.writeString(section, channelKey("flow_", c + 1), FormatPresetFileNumber(ch.sSetFlow, decimalSeparator));
            ini.writeString(section, channelKey("volume_", c + 1),
                            FormatPresetFileNumber(ch.sSetVolume, decimalSeparator));
            // The delay is stored as its interval code and the set time in minutes, the units the
            // program record holds.
            ini.writeInteger(section, channelKey("delay_", c + 1), ch.iDelayCode);
            ini.writeInteger(section, channelKey("settime_", c + 1), ch.tSetTime);
            ini.writeBool(section, channelKey("intervalmode_", c + 1), ch.fIntervalMode);
        }
    }
    // A TSettingsError from writing the file becomes the false return, with the exception's
    // message as the reason.
    try {
        ini.updateFile();
    } catch (const TSettingsError &e) {
        error = e.message();
        return false;
    }
    return true;
}

bool ReadPresetFile(const QString &fileName, const TPreSetList &presets, int limit1, int limit2, QChar decimalSeparator,
                    QList<TPresetImport> &programs, QString &error)
{
    // programs is emptied first, so after a false return the caller sees no programs.
    programs.clear();
    // A missing path or a directory gets its own message before any reading is tried.
    if (!QFileInfo(fileName).isFile()) {
        error = QCoreApplication::translate("TfEinstellung", "Datei \"%1\" existiert nicht")
                    .arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    const TIniFile ini(fileName);
    // A read error of the INI reader ends the import with that text, and no program is checked.
    if (!ini.readError().isEmpty()) {
        error = ini.readError();
        return false;
    }

    const QLocale loc = DisplayLocale();
    // Shortest set time the interval check accepts, in seconds. With limit1 5 and limit2 10 it is
    // (2*5+10)*60 = 1200.
    const int minSetTime = (2 * limit1 + limit2) * 60;
    // Only numbers the list already holds are looked for, so a file with more sections than the
    // pump's list imports only the first presets.size() of them.
    for (int i = 0; i < presets.size(); ++i) {
        const int n = i + 1;
        const QString section = PresetSectionName(n);
        if (!ini.sectionExists(section))
            continue;

        TPresetImport item;
        item.number = n;
        TPreSet &p = item.preset;
        // The number comes from the section name and not from the file's content. A section
        // without a "name" key gets "Import P n" as its designation.
        p.ilfdNr = n;
        // Cut to the device's length; a space the cut leaves at the end would not survive the
        // next save and load of the file (values are read trimmed), so it goes now.
        p.strBez = ini.readString(section, QStringLiteral("name"), QStringLiteral("Import P %1").arg(n))
                       .left(PresetLimits::DesignationLength)
                       .trimmed();
        // voltype and flowcontrol are taken as read; a voltype outside 0 to 2 is reported below
        // and not corrected.
        p.iVolType = ini.readInteger(section, QStringLiteral("voltype"), 0);
        p.fFlagFlow = ini.readBool(section, QStringLiteral("flowcontrol"), false);

        // setTimeOk starts true because it is assigned only for channels in interval mode; the
        // other three flags are assigned for both channels in the loop.
        bool flowOk[2], volumeOk[2], delayOk[2], setTimeOk[2] = {true, true};
        QString flowRaw[2], volumeRaw[2], delayRaw[2], setTimeRaw[2];
        for (int c = 0; c < 2; ++c) {
            TPreSetChannel &ch = p.aSet[c];
            flowOk[c] =
                readDecimal(ini, section, channelKey("flow_", c + 1), decimalSeparator, ch.sSetFlow, flowRaw[c]);
            volumeOk[c] =
                readDecimal(ini, section, channelKey("volume_", c + 1), decimalSeparator, ch.sSetVolume, volumeRaw[c]);
            // The running time is derived and never read from the file; it stays 0 unless both
            // flow and volume are above zero.
            if (ch.sSetFlow > 0.0f && ch.sSetVolume > 0.0f)
                ch.tRunTime = PresetRunTime(ch.sSetVolume, ch.sSetFlow);
            // The delay code is checked against the code range here; whether its seconds exceed
            // one day is checked below.
            delayOk[c] = readRangedInt(ini, section, channelKey("delay_", c + 1), 0, CommandRanges::IntervalCodeMax,
                                       ch.iDelayCode, delayRaw[c]);
            ch.fIntervalMode = ini.readBool(section, channelKey("intervalmode_", c + 1), false);
            // A set time is read only in interval mode, in minutes up to SetTimeMaxSeconds/60 =
            // 60000; outside interval mode it stays 0.
            if (ch.fIntervalMode)
                setTimeOk[c] = readRangedInt(ini, section, channelKey("settime_", c + 1), 0,
                                             PresetLimits::SetTimeMaxSeconds / 60, ch.tSetTime, setTimeRaw[c]);
        }

        QStringList &faults = item.faults;
        if (p.iVolType < 0 || p.iVolType > 2)
            faults
                << QCoreApplication::translate("TfEinstellung", "  Wert für Volumentyp ungütig (%1)").arg(p.iVolType);
        // The interval check runs once for the whole program. Its message is attached to each
        // channel in interval mode whose set time passed its own range check.
        QString intervalMessage;
        const bool intervalOk = CheckIntervalTimes(p, limit1, limit2, intervalMessage);
        for (int c = 0; c < 2; ++c) {
            const TPreSetChannel &ch = p.aSet[c];
            const int j = c + 1;
            // A value that did not parse is reported with its raw text. One that parsed is
            // reported with its number when it lies outside 0 to the maximum. The range test is
            // written as a negation, so a value that fails both comparisons counts as out of
            // range.
            if (!flowOk[c])
                faults << QCoreApplication::translate(
                              "TfEinstellung", "  Kanal %1: Volumenstrom liegt außerhalb des gültigen Bereichs (%2)")
                              .arg(QString::number(j), flowRaw[c]);
            else if (!(ch.sSetFlow >= 0.0f && ch.sSetFlow <= float(PresetLimits::FlowMax)))
                faults << QCoreApplication::translate(
                              "TfEinstellung", "  Kanal %1: Volumenstrom liegt außerhalb des gültigen Bereichs (%2)")
                              .arg(QString::number(j), FormatDecimal(ch.sSetFlow, 2, loc));
            if (!volumeOk[c])
                faults << QCoreApplication::translate("TfEinstellung",
                                                      "  Kanal %1: Volumen liegt außerhalb des gültigen Bereichs (%2)")
                              .arg(QString::number(j), volumeRaw[c]);
            else if (!(ch.sSetVolume >= 0.0f && ch.sSetVolume <= float(PresetLimits::VolumeMax)))
                faults << QCoreApplication::translate("TfEinstellung",
                                                      "  Kanal %1: Volumen liegt außerhalb des gültigen Bereichs (%2)")
                              .arg(QString::number(j), FormatDecimal(ch.sSetVolume, 1, loc));
            // the code is checked before it is turned into seconds, which a huge code would overflow
            if (!delayOk[c] || IntervalCodeToSeconds(ch.iDelayCode) > PresetLimits::DelayMaxSeconds)
                faults << QCoreApplication::translate(
                              "TfEinstellung",
                              "  Kanal %1: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (%2)")
                              .arg(QString::number(j), delayOk[c] ? QString::number(ch.iDelayCode) : delayRaw[c]);
            // Only channels in interval mode are checked for a set time. The raw-text report comes
            // first, then the range, then the interval check.
            if (ch.fIntervalMode && !setTimeOk[c]) {
                faults << QCoreApplication::translate(
                              "TfEinstellung", "  Kanal %1: Vorgabezeit liegt außerhalb des gültigen Bereichs (%2)")
                              .arg(QString::number(j), setTimeRaw[c]);
            } else if (ch.fIntervalMode) {
                // Minutes are turned into seconds in a wide type before the compare. For example
                // 20 minutes give 1200 s, which passes with limits 5 and 10.
                const long long setSeconds = (long long)ch.tSetTime * 60;
                if (setSeconds < minSetTime || setSeconds > PresetLimits::SetTimeMaxSeconds)
                    faults << QCoreApplication::translate(
                                  "TfEinstellung", "  Kanal %1: Vorgabezeit liegt außerhalb des gültigen Bereichs (%2)")
                                  .arg(QString::number(j), QString::number(ch.tSetTime));
                else if (!intervalOk)
                    faults << QCoreApplication::translate("TfEinstellung",
                                                          "  Kanal %1: Vorgabezeit ist ungültig: %2 (%3)")
                                  .arg(QString::number(j), intervalMessage, QString::number(ch.tSetTime));
            }
        }
        // a ";" would split the program write into extra fields
        if (p.strBez.contains(QLatin1Char(';')))
            faults << QCoreApplication::translate("TfEinstellung", "  Bezeichnung darf kein \";\" enthalten (%1)")
                          .arg(p.strBez);
        // whatever else the program write would refuse (a character outside the code page)
        if (faults.isEmpty()) {
            // The 2.1 form is built whatever the firmware, so the set times also go through the
            // write's checks. The error gets the same indent as the other fault lines.
            const DeviceCommand command = BuildPresetCommand(p, true);
            if (!command.ok())
                faults << QStringLiteral("  ") + command.error();
        }

        // Every section found is appended, faulty or not; the caller uses faults.isEmpty() to
        // decide what is sent.
        programs.append(item);
    }
    return true;
}

QString PresetImportReport(const TPresetImport &program)
{
    // The title line carries the program number, and each fault follows on its own line in the
    // order it was found.
    QString text =
        QCoreApplication::translate("TfEinstellung", "Voreinstellprogramm Nummer %1 konnte nicht importiert werden:")
            .arg(program.number);
    for (const QString &line : program.faults)
        text += QLatin1Char('\n') + line;
    return text;
}

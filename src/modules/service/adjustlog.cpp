/*
 * Builds the lines of a per-device adjustment log and appends them to a CSV file. The file name
 * comes from the cleaned serial number and the date. Each block-building function starts from the
 * same stamp lines or value-line format and returns a list of lines; AdjustAppendLines then writes
 * that list in one call. Cells are separated by semicolons, and value lines use commas as decimal
 * separators.
 */
#include "adjustlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("TfKalib", text);
}

QString Header()
{
    return QStringLiteral(";;1;2;3;4;5");
}

// The channel is 0-based here and printed 1-based, so channel 0 appears as "Kanal 1".
QStringList StampLines(const QDateTime &when, int channel)
{
    return {Tr("Datum") + QLatin1Char(';') + when.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(';') + Tr("Zeit")
                + QLatin1Char(';') + when.toString(QStringLiteral("HH:mm:ss")),
            Tr("Kanal") + QLatin1Char(' ') + QString::number(channel + 1)};
}

QString ValueLine(const QStringList &coefficientTexts)
{
    QString line = Tr("Wert") + QStringLiteral(";;") + coefficientTexts.join(QLatin1Char(';'));
    // Every point in the line is replaced, including any in the label, so "1.25" becomes "1,25".
    line.replace(QLatin1Char('.'), QLatin1Char(','));
    return line;
}

} // namespace

// Trims the serial, then keeps only ASCII letters, digits, '-' and '_'; for example " AB 12/3 "
// gives "AB123", and a serial with nothing kept gives "unknown".
QString AdjustSafeSerial(const QString &serialNumber)
{
    QString out;
    for (const QChar ch : serialNumber.trimmed()) {
        const ushort u = ch.unicode();
        const bool plain =
            (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' || u == '_';
        if (plain)
            out += ch;
    }
    return out.isEmpty() ? QStringLiteral("unknown") : out;
}

QString AdjustLogFileName(const QString &dir, const QString &serialNumber, const QDate &date)
{
    const QString name = AdjustSafeSerial(serialNumber) + QLatin1Char('_') + date.toString(QStringLiteral("yyyyMMdd"))
                         + QStringLiteral(".csv");
    return QDir(dir).filePath(name);
}

// Returns eight lines: two stamp lines and six data lines.
QStringList AdjustCalculationBlock(const QDateTime &when, int channel, const QStringList &flowTexts,
                                   const QStringList &sensorTexts, const QStringList &coefficientTexts)
{
    QStringList lines = StampLines(when, channel);
    lines << Tr("Justagepunkt") + Header();
    QString flows =
        Tr("Vol.strom") + QLatin1Char(';') + Tr("NL/min") + QLatin1Char(';') + flowTexts.join(QLatin1Char(';'));
    flows.replace(QLatin1Char('.'), QLatin1Char(','));
    lines << flows;
    lines << Tr("Sensorsignal") + QLatin1Char(';') + Tr("Inkremente") + QLatin1Char(';')
                 + sensorTexts.join(QLatin1Char(';'));
    lines << Tr("Errechnete Justagedaten");
    lines << Tr("Datum Nr.") + Header();
    lines << ValueLine(coefficientTexts);
    return lines;
}

QStringList AdjustTransferBlock(const QDateTime &when, int channel, const QStringList &coefficientTexts)
{
    QStringList lines = StampLines(when, channel);
    lines << Tr("An Sorvex übertragene Justagedaten");
    lines << Tr("Datum Nr.") + Header();
    lines << ValueLine(coefficientTexts);
    return lines;
}

QStringList AdjustReadBackBlock(const QStringList &coefficientTexts)
{
    return {Tr("Von Sorvex erhaltene Justagedaten"), ValueLine(coefficientTexts)};
}

// Returns false if the file cannot be opened or fewer bytes are written than built. Every line,
// the last included, ends in CRLF, so the next append starts on a new line.
bool AdjustAppendLines(const QString &fileName, const QStringList &lines)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok;
}

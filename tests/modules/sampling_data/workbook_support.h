// Opens saved workbooks with an independent reader (python3's zipfile and ElementTree, see
// fixtures/xlsx_dump.py) and builds template fixtures (fixtures/make_template.py).
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace WorkbookSupport {

inline QString fixture(const QString &name)
{
    return QStringLiteral(SAMPLING_FIXTURES "/") + name;
}

// Runs a fixture script; false with the script's error output in error.
inline bool runPython(const QStringList &args, QByteArray &output, QString &error)
{
    QProcess p;
    p.start(QStringLiteral("python3"), args);
    if (!p.waitForFinished(60000)) {
        error = QStringLiteral("python3 did not finish: ") + p.errorString();
        return false;
    }
    output = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

// The dump of a workbook file; "ok" is false with "error" when it could not be read.
inline QJsonObject dump(const QString &path)
{
    QByteArray out;
    QString error;
    if (!runPython({fixture(QStringLiteral("xlsx_dump.py")), path}, out, error))
        return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
    return QJsonDocument::fromJson(out).object();
}

// kind: xlsx, xlsm, xltx, xltm; options: --prefixed, --empty-sheet, --no-dimension
inline bool makeTemplate(const QString &path, const QString &kind, const QStringList &options, QString &error)
{
    QByteArray out;
    return runPython(QStringList{fixture(QStringLiteral("make_template.py")), path, kind} + options, out, error);
}

inline QJsonObject cell(const QJsonObject &dump, const QString &ref)
{
    return dump.value(QStringLiteral("cells")).toObject().value(ref).toObject();
}

inline bool hasCell(const QJsonObject &dump, const QString &ref)
{
    return dump.value(QStringLiteral("cells")).toObject().contains(ref);
}

// "A1:B2" (or "A1") from the bounds the reader found: [minRow, minCol, maxRow, maxCol].
inline QString boundsReference(const QJsonObject &dump)
{
    const QJsonArray b = dump.value(QStringLiteral("bounds")).toArray();
    if (b.size() != 4)
        return QStringLiteral("A1");
    auto ref = [](int row, int col) {
        QString letters;
        for (int c = col; c > 0; c = (c - 1) / 26)
            letters.prepend(QChar('A' + (c - 1) % 26));
        return letters + QString::number(row);
    };
    const QString first = ref(b[0].toInt(), b[1].toInt());
    const QString last = ref(b[2].toInt(), b[3].toInt());
    return first == last ? first : first + QLatin1Char(':') + last;
}

inline QString columnLetters(int col)
{
    QString letters;
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters;
}

inline QString ref(int row, int col)
{
    return columnLetters(col) + QString::number(row);
}

} // namespace WorkbookSupport

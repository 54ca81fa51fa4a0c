// What the tool prints: results on stdout (lines, a table, or one JSON document), one line per
// failure on stderr, and a progress bar on stderr while stderr is a terminal.
#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class TCtlOutput
{
public:
    TCtlOutput(bool json, bool quiet);

    bool Json() const { return FJson; }
    bool Quiet() const { return FQuiet; }

    // A line of the result (not in JSON mode).
    void Line(const QString &text);
    // Rows as a table with aligned columns, the first row being the header (not in JSON mode).
    void Table(const QList<QStringList> &rows);
    // The JSON document of the result.
    void Document(const QJsonObject &object);
    // "sorvexctl: text" on stderr, once per failure.
    void Error(const QString &text);
    // A note on stderr (not with --quiet).
    void Note(const QString &text);

    // Progress bar with percentage and remaining time; only on a terminal and not with --quiet.
    void Progress(qint64 done, qint64 total);
    void EndProgress();
    bool ProgressShown() const { return FBarEnabled; }

    static QString ProgramName() { return QStringLiteral("sorvexctl"); }

private:
    void clearBar();
    bool FJson;
    bool FQuiet;
    bool FBarEnabled;
    bool FBarVisible = false;
    QElapsedTimer FBarClock;
    qint64 FLastDrawMs = -1;
};

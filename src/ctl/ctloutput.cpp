/*
 * Writes the tool's output: results go to stdout as lines, an aligned table or one indented JSON
 * document, while errors, notes and a progress bar go to stderr. Line and Table print nothing in
 * JSON mode, so only Document reaches stdout there. The bar redraws itself on one terminal line
 * after a carriage return and stays until Error, Note or EndProgress erase it through clearBar, so
 * no stderr text follows a half-drawn bar.
 */
#include "ctloutput.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>
#include <unistd.h>

namespace {
class TCtlOutputText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};

// Flushes after each write, so stdout results and stderr messages appear in the order they were
// made, even on one terminal.
void Write(FILE *f, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    std::fflush(f);
}
} // namespace

TCtlOutput::TCtlOutput(bool json, bool quiet)
    : FJson(json), FQuiet(quiet), FBarEnabled(!quiet && ::isatty(STDERR_FILENO) == 1)
{}

void TCtlOutput::Line(const QString &text)
{
    if (!FJson)
        Write(stdout, text + QLatin1Char('\n'));
}

void TCtlOutput::Table(const QList<QStringList> &rows)
{
    if (FJson || rows.isEmpty())
        return;
    // Each column gets the width of its longest cell over all rows; rows may differ in length, and
    // widths grows to the longest row.
    QList<int> widths;
    for (const QStringList &row : rows)
        for (int i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = qMax(widths[i], int(row.at(i).size()));
        }
    QString out;
    for (const QStringList &row : rows) {
        QString line;
        for (int i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row.at(i).leftJustified(widths.at(i) + 2) : row.at(i);
        out += line + QLatin1Char('\n');
    }
    Write(stdout, out);
}

void TCtlOutput::Document(const QJsonObject &object)
{
    Write(stdout, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

void TCtlOutput::Error(const QString &text)
{
    clearBar();
    Write(stderr, ProgramName() + QStringLiteral(": ") + text + QLatin1Char('\n'));
}

void TCtlOutput::Note(const QString &text)
{
    if (FQuiet)
        return;
    clearBar();
    Write(stderr, text + QLatin1Char('\n'));
}

void TCtlOutput::Progress(qint64 done, qint64 total)
{
    if (!FBarEnabled || total <= 0)
        return;
    if (!FBarVisible) {
        FBarClock.start();
        FLastDrawMs = -1;
    }
    const qint64 now = FBarClock.elapsed();
    // Redraws at most every 100 ms, but the final call with done equal to total always draws.
    if (FBarVisible && now - FLastDrawMs < 100 && done < total)
        return;
    FLastDrawMs = now;
    FBarVisible = true;
    const int width = 30;
    const qint64 clamped = qBound<qint64>(0, done, total);
    const int filled = int(clamped * width / total);
    const int percent = int(clamped * 100 / total);
    QString left = QStringLiteral("--:--");
    if (clamped > 0) {
        // Extrapolates the rate so far, rounded up to seconds: 20000 ms elapsed with 250 of 1000
        // done gives 20000*750/250 = 60000 ms, so 60 s, shown as 01:00.
        const qint64 rest = (now * (total - clamped) / clamped + 999) / 1000;
        left = QStringLiteral("%1:%2").arg(QStringLiteral("%1").arg(rest / 60, 2, 10, QLatin1Char('0')),
                                           QStringLiteral("%1").arg(rest % 60, 2, 10, QLatin1Char('0')));
    }
    const QString bar = QStringLiteral("\r[%1%2] %3 %  %4")
                            .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
                            .arg(percent, 3)
                            .arg(TCtlOutputText::tr("noch %1").arg(left));
    Write(stderr, bar);
}

void TCtlOutput::EndProgress()
{
    clearBar();
}

void TCtlOutput::clearBar()
{
    if (!FBarVisible)
        return;
    FBarVisible = false;
    Write(stderr, QStringLiteral("\r\x1b[K"));
}

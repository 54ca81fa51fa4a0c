// Opens workbooks in LibreOffice (headless, with a private profile) and reads every sheet back
// as a grid of the values it shows, so a test sees what an operator's spreadsheet program sees.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace OfficeSupport {

using Grid = QList<QStringList>;    // rows of cells, row 1 first
using Sheets = QMap<QString, Grid>; // sheet name -> grid

inline QString officeProgram()
{
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// RFC 4180 reading as LibreOffice writes it: "," between fields, '"' around fields that need
// it, doubled quotes inside; a quoted field may hold line breaks.
inline Grid parseCsv(const QString &text)
{
    Grid rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == u',') {
            row << field;
            field.clear();
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

// The cell at a 1-based row and column; empty outside the grid.
inline QString at(const Grid &g, int row, int col)
{
    if (row < 1 || row > g.size() || col < 1 || col > g[row - 1].size())
        return {};
    return g[row - 1][col - 1];
}

inline int columnNumber(QStringView letters)
{
    int col = 0;
    for (QChar c : letters)
        col = col * 26 + (c.unicode() - 'A' + 1);
    return col;
}

// The cell at a reference like "AK30".
inline QString at(const Grid &g, const QString &ref)
{
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    return at(g, ref.mid(i).toInt(), columnNumber(QStringView(ref).left(i)));
}

// Converts the files in one LibreOffice run; every sheet of every file is read back.
// Returns false with a reason when LibreOffice is missing, fails or leaves a file unread.
inline bool readWithOffice(const QStringList &files, const QString &workDir, QMap<QString, Sheets> &out, QString &error)
{
    const QString program = officeProgram();
    if (program.isEmpty()) {
        error = QStringLiteral("LibreOffice (soffice) not found; scripts/setup.sh installs libreoffice-calc-nogui");
        return false;
    }
    const QString outDir = QDir(workDir).filePath(QStringLiteral("office-out"));
    QDir(outDir).removeRecursively();
    QDir().mkpath(outDir);
    const QString profile = QDir(workDir).filePath(QStringLiteral("office-profile"));

    // Field separator ",", text delimiter '"', UTF-8, values as stored (not as formatted), every
    // sheet into its own file named <file>-<sheet>.csv.
    const QString filter =
        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1");
    QStringList args{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                     QStringLiteral("--headless"),
                     QStringLiteral("--norestore"),
                     QStringLiteral("--convert-to"),
                     filter,
                     QStringLiteral("--outdir"),
                     outDir};
    args += files;

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("HOME"), workDir);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        error = QStringLiteral("LibreOffice did not finish: ") + p.errorString();
        return false;
    }
    const QString log = QString::fromLocal8Bit(p.readAll());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = QStringLiteral("LibreOffice failed: ") + log;
        return false;
    }
    for (const QString &file : files) {
        const QString base = QFileInfo(file).completeBaseName();
        Sheets sheets;
        const QStringList csvs = QDir(outDir).entryList({base + QStringLiteral("-*.csv")}, QDir::Files);
        for (const QString &csv : csvs) {
            QFile f(QDir(outDir).filePath(csv));
            if (!f.open(QIODevice::ReadOnly)) {
                error = f.fileName() + QStringLiteral(": ") + f.errorString();
                return false;
            }
            const QString sheet = csv.mid(base.size() + 1, csv.size() - base.size() - 5);
            sheets.insert(sheet, parseCsv(QString::fromUtf8(f.readAll())));
        }
        if (sheets.isEmpty()) {
            error = QStringLiteral("LibreOffice could not open ") + file + QStringLiteral(":\n") + log;
            return false;
        }
        out.insert(file, sheets);
    }
    return true;
}

} // namespace OfficeSupport

// A small rich-text (RTF) writer for coloured text lines, as the system messages are saved.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

struct TColoredLine
{
    QString text;
    QColor color;
};

// Text escaped for an RTF body: "\", "{" and "}" get a backslash, a tab becomes \tab,
// every character outside printable ASCII becomes \uN? (N the signed 16-bit code unit).
QByteArray RtfEscape(const QString &text);

// A whole RTF document: one paragraph per line, each in its own colour.
QByteArray ColoredLinesToRtf(const QList<TColoredLine> &lines, const QString &fontFamily = QStringLiteral("Arial"),
                             int pointSize = 9);

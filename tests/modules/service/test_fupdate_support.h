// Helpers for the firmware upgrade window tests: the coloured lines of its message list, its
// controls, and firmware files on disk.
#pragma once

#include "shell/colors.h"
#include "test_intelhex_writer.h"
#include "update.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

struct UpdateLine
{
    QString text;
    QColor color;
};

namespace UpdateTest {

inline QTextEdit *Memo(TfUpdate &w)
{
    return w.findChild<QTextEdit *>(QStringLiteral("mem1"));
}
inline QProgressBar *Progress(TfUpdate &w)
{
    return w.findChild<QProgressBar *>(QStringLiteral("pb1"));
}
inline QPushButton *Button(TfUpdate &w, const char *name)
{
    return w.findChild<QPushButton *>(QLatin1String(name));
}

// The lines of the message list with the colour they are written in.
inline QList<UpdateLine> Lines(TfUpdate &w)
{
    QList<UpdateLine> out;
    QTextDocument *doc = Memo(w)->document();
    if (doc->isEmpty())
        return out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QColor color;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            color = it.fragment().charFormat().foreground().color();
            break;
        }
        out.append({b.text(), color});
    }
    return out;
}

inline QStringList Texts(TfUpdate &w)
{
    QStringList out;
    for (const auto &l : Lines(w))
        out << l.text;
    return out;
}

// The colour of the first line with that text; invalid when there is none.
inline QColor ColorOf(TfUpdate &w, const QString &text)
{
    for (const auto &l : Lines(w))
        if (l.text == text)
            return l.color;
    return QColor();
}

inline bool HasLineStartingWith(TfUpdate &w, const QString &prefix)
{
    for (const auto &l : Lines(w))
        if (l.text.startsWith(prefix))
            return true;
    return false;
}

inline QString Tr(const char *text)
{
    return QCoreApplication::translate("TfUpdate", text);
}

inline bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(content) == content.size();
}

} // namespace UpdateTest

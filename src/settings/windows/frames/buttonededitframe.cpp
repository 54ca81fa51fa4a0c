/*
 * Edits a string node as a path. A group box titled with the caption holds a line edit, a "..."
 * button and an error line. The button asks the frame host for a file or a folder, depending on
 * whether the node is a TFileSelectionNode, and starts in a folder taken from the current text.
 * FileDialogFilter turns the node's filter into dialog form. A chosen path goes into the edit and
 * is checked at once, while a cancelled dialog changes nothing.
 */
#include "settings/windows/frames/buttonededitframe.h"

#include "settings/settingsnodes.h"
#include "settings/windows/frames/errorframe.h"
#include "settings/windows/frames/framehost.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// Turns pairs of the form "description|patterns|..." into Qt's "description (patterns);;..." form.
// For example, "Text files (*.TXT)|*.TXT;*.txt" becomes "Text files (*.TXT *.txt)": the patterns
// are trimmed and duplicates dropped, lowercase forms are added, and the old bracketed list is cut
// from the description.
QString FileDialogFilter(const QString &catalogFilter)
{
    const QStringList parts = catalogFilter.split(u'|');
    QStringList out;
    // The loop steps over pairs, so a trailing description with no pattern part is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts.at(i).trimmed();
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            if (!t.isEmpty() && !patterns.contains(t))
                patterns << t;
        }
        // Iterating a copy lets the loop below append to patterns safely; for example, *.CSV gains
        // *.csv after it.
        const QStringList given = patterns;
        for (const QString &p : given) {
            const QString lower = p.toLower();
            if (!patterns.contains(lower))
                patterns << lower;
        }
        // A pair whose pattern part is empty or holds only separators produces no entry.
        if (patterns.isEmpty())
            continue;
        static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)$"));
        desc.remove(trailing);
        // If the description was empty or only a bracketed list, the given patterns are used as
        // the description.
        if (desc.isEmpty())
            desc = given.join(u' ');
        out << QStringLiteral("%1 (%2)").arg(desc, patterns.join(u' '));
    }
    return out.join(QStringLiteral(";;"));
}

TButtonedEditFrame::TButtonedEditFrame(TStringNode &node, TFrameHost &host, QWidget *parent)
    : TNodeFrame(node, host, parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    outer->addWidget(GroupBox1);
    auto *lay = new QVBoxLayout(GroupBox1);
    lay->setContentsMargins(8, 4, 8, 2);
    lay->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1 = new QPushButton(QStringLiteral("..."), GroupBox1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    // The button is as wide as the three dots plus 12 pixels, and never narrower than 25.
    Button1->setFixedWidth(qMax(25, Button1->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 12));
    row->addWidget(Edit1, 1);
    row->addWidget(Button1);
    lay->addLayout(row);
    ErrorFrame1 = new TErrorFrame(GroupBox1);
    // room for the error line whether it shows or not, so the frames below do not jump
    QSizePolicy sp = ErrorFrame1->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    ErrorFrame1->setSizePolicy(sp);
    lay->addWidget(ErrorFrame1);
    setMinimumHeight(65);
    connect(Button1, &QPushButton::clicked, this, &TButtonedEditFrame::Button1Click);
}

void TButtonedEditFrame::LoadValue()
{
    Edit1->setText(FNode.GetStr(-1, -1));
}

void TButtonedEditFrame::Relabel(const QString &caption)
{
    FCaption = caption;
    GroupBox1->setTitle(caption);
}

QString TButtonedEditFrame::InputText(int, int) const
{
    return Edit1->text();
}

// For a file node this gives an existing file's folder; for a folder node it gives the existing
// folder itself. Otherwise, including empty or missing paths, it gives the process's current
// directory. For example, text naming the existing file "C:\logs\a.txt" starts the dialog in
// "C:/logs".
QString TButtonedEditFrame::StartFolder() const
{
    const QString text = Edit1->text();
    if (!text.isEmpty()) {
        const QFileInfo fi(text);
        if (dynamic_cast<TFileSelectionNode *>(&FNode)) {
            if (fi.isFile())
                return fi.absolutePath();
        } else if (fi.isDir()) {
            return fi.absoluteFilePath();
        }
    }
    return QDir::currentPath();
}

void TButtonedEditFrame::Button1Click()
{
    QString chosen;
    if (auto *file = dynamic_cast<TFileSelectionNode *>(&FNode))
        chosen = FHost.ChooseFile(FCaption, StartFolder(), FileDialogFilter(file->Filter()), file->defaultExt);
    else
        chosen = FHost.ChooseDirectory(FCaption, StartFolder());
    // An empty result is taken as a cancelled dialog, so the edit keeps its text and is not
    // checked again.
    if (chosen.isEmpty())
        return;
    // The path is shown with the platform's own separators.
    Edit1->setText(QDir::toNativeSeparators(chosen));
    // the chosen path is checked at once
    FireExit();
}

/*
 * Keeps a floating tool window that collects timestamped, coloured system messages in a read-only,
 * non-wrapping view. FLines holds the same lines and colours in parallel for writing them out as
 * RTF. AddSystemMessage appends to both, drops the oldest line once MaxLines are held, and brings
 * the window up unless told to stay silent. Saving proposes a name in the log folder, gets the
 * target through askSaveFileName or a file dialog, and reports failure through showSaveError or a
 * message box. Close and Escape only hide the window, so its contents survive.
 */
#include "sysmeld.h"

#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shellinterface.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

TfSysMeld::TfSysMeld(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId::SystemMessages);
    setObjectName(QStringLiteral("fSysMeld"));
    // floats above the main window and is not one of its child windows
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(420, 200);

    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("reMessages"));
    FMemo->setReadOnly(true);
    FMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No undo history is kept; the view only changes through program appends, trims and Clear.
    FMemo->setUndoRedoEnabled(false);

    FSave = new QPushButton(this);
    FSave->setObjectName(QStringLiteral("btnSave"));
    FClear = new QPushButton(this);
    FClear->setObjectName(QStringLiteral("btnClear"));
    FClose = new QPushButton(this);
    FClose->setObjectName(QStringLiteral("btnClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(FSave);
    buttons->addWidget(FClear);
    buttons->addStretch(1);
    buttons->addWidget(FClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FMemo, 1);
    layout->addLayout(buttons);

    connect(FSave, &QPushButton::clicked, this, &TfSysMeld::btnSaveClick);
    connect(FClear, &QPushButton::clicked, this, &TfSysMeld::btnClearClick);
    // Goes through close(), so closeEvent decides what closing means.
    connect(FClose, &QPushButton::clicked, this, &QWidget::close);

    resize(560, 300);
    // Called here so the title and buttons have their texts before the first show.
    SwitchLanguage();
}

void TfSysMeld::SwitchLanguage()
{
    setWindowTitle(tr("Systemmeldungen"));
    FSave->setText(tr("Speichern"));
    FClear->setText(tr("Löschen"));
    FClose->setText(tr("Schließen"));
}

void TfSysMeld::AddSystemMessage(const QString &text, const QColor &color, bool silent)
{
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM. hh:mm:ss:zzz ")) + text;
    QTextDocument *doc = FMemo->document();
    // At 1001 held lines, the oldest goes before the new one is added, so the count stays at 1001.
    // This removes the right text only while FLines and the document's blocks stay one to one.
    if (FLines.size() > MaxLines - 1) {
        // drop the oldest line together with the break after it
        QTextCursor first(doc->firstBlock());
        // Selecting from the first block's start into the next block takes the first line together
        // with its paragraph break.
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
        FLines.removeFirst();
    }
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    // An empty view still has one empty block; the first line fills it instead of leaving a blank
    // line above.
    if (!FLines.isEmpty())
        cursor.insertBlock();
    QTextCharFormat fmt;
    // An invalid colour is drawn and stored as black, so the saved file matches what is shown.
    fmt.setForeground(color.isValid() ? color : QColor(Qt::black));
    cursor.insertText(line, fmt);
    FLines.append({line, color.isValid() ? color : QColor(Qt::black)});
    scrollToEnd();
    // A silent message is still recorded and appears the next time the window is opened.
    if (!silent && isHidden())
        show();
}

void TfSysMeld::Clear()
{
    FMemo->clear();
    FLines.clear();
}

void TfSysMeld::btnClearClick()
{
    Clear();
}

QString TfSysMeld::ProposedFileName() const
{
    QString folder;
    try {
        // A missing or unreadable setting lands in the catch and is treated like an empty folder.
        folder = FShell.Settings().GetStr(SettingsPath::LogFolder);
    } catch (const TSettingsError &) {
    }
    if (folder.trimmed().isEmpty())
        folder = QStringLiteral(".");
    const QString name = tr("Pumpe") + QLatin1Char('_')
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
                         + QStringLiteral(".rtf");
    return QDir(folder).filePath(name);
}

bool TfSysMeld::SaveToFile(const QString &fileName, QString *error) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // pointSize() is -1 for a font sized in pixels; qMax keeps at least 6 points.
    file.write(ColoredLinesToRtf(FLines, FMemo->font().family(), qMax(6, FMemo->font().pointSize())));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void TfSysMeld::btnSaveClick()
{
    // With an empty list, no dialog opens at all.
    if (FLines.isEmpty())
        return;
    const QString proposed = ProposedFileName();
    QString chosen;
    // When a hook is set, it is used instead of the modal dialog or message box.
    if (askSaveFileName)
        chosen = askSaveFileName(proposed);
    else
        chosen =
            QFileDialog::getSaveFileName(this, tr("Systemmeldungen speichern"), proposed, tr("RTF-Dateien (*.rtf)"));
    // An empty name means the choice was cancelled; nothing is written.
    if (chosen.isEmpty())
        return;
    QString err;
    if (!SaveToFile(chosen, &err)) {
        const QString msg = tr("Die Datei \"%1\" konnte nicht gespeichert werden:\n%2").arg(chosen, err);
        if (showSaveError)
            showSaveError(msg);
        else
            QMessageBox::warning(this, windowTitle(), msg);
    }
}

void TfSysMeld::scrollToEnd()
{
    FMemo->moveCursor(QTextCursor::End);
    // Lines do not wrap, so moving to the start of the last line brings the view back to its left
    // edge before scrolling fully down.
    FMemo->moveCursor(QTextCursor::StartOfLine);
    FMemo->verticalScrollBar()->setValue(FMemo->verticalScrollBar()->maximum());
}

void TfSysMeld::showEvent(QShowEvent *event)
{
    // shown and hidden many times: the position is read at every show, stored at every close;
    // restoring the minimised window (a show from the window system) keeps where it is now
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    DoShow();
    scrollToEnd();
}

void TfSysMeld::closeEvent(QCloseEvent *event)
{
    DoClose();
    // Ignoring the close keeps the widget and its lines alive; hide() only takes it off screen.
    event->ignore();
    hide();
}

void TfSysMeld::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close(), so it ends the same way as the title bar's close button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TQorForm::keyPressEvent(event);
}

bool TfSysMeld::event(QEvent *event)
{
    // Reactivating the window also jumps to the newest line.
    if (event->type() == QEvent::WindowActivate)
        scrollToEnd();
    return TQorForm::event(event);
}

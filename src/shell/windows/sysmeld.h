// The system-message window: a list of time-stamped, coloured lines that floats above the
// main window (client 4). Closing only hides it; it lives for the whole run.
#pragma once

#include "qorform.h"
#include "rtfwriter.h"

#include <QColor>
#include <QList>
#include <functional>

class QPlainTextEdit;
class QPushButton;

class TfSysMeld : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int MaxLines = 1001;

    explicit TfSysMeld(IShell &shell, QWidget *parent = nullptr);

    // Adds "dd.MM. hh:mm:ss:zzz " + text in the colour; shows the window unless silent.
    void AddSystemMessage(const QString &text, const QColor &color, bool silent);

    const QList<TColoredLine> &Lines() const { return FLines; }
    int LineCount() const { return FLines.size(); }
    void Clear();

    // Writes the list as rich text; false with the reason when the file cannot be written.
    bool SaveToFile(const QString &fileName, QString *error = nullptr) const;
    // "Pumpe_yyyyMMddhhmmss.rtf" in the log folder.
    QString ProposedFileName() const;

    void SwitchLanguage() override;

    // Asks for the file name to save to (a save dialog unless replaced); empty = cancelled.
    std::function<QString(const QString &proposedPath)> askSaveFileName;
    // Tells the operator that saving failed (a message box unless replaced).
    std::function<void(const QString &message)> showSaveError;

public slots:
    void btnSaveClick();
    void btnClearClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void scrollToEnd();

    QPlainTextEdit *FMemo = nullptr;
    QPushButton *FSave = nullptr;
    QPushButton *FClear = nullptr;
    QPushButton *FClose = nullptr;
    QList<TColoredLine> FLines;
};

// The shell's two small dialogs (the warning before the adjustment window and the about box) and
// where file dialogs start.
#pragma once

#include <QDialog>
#include <QIcon>

#include <functional>

// The program's icon (our plain logo), for the application's windows.
QIcon SorvexIcon();

// The folder a file dialog starts in: the configured one, or while that setting is empty the
// user's documents folder (home when there is none), not the folder the program was started in.
QString DialogFolder(const QString &configured);

// Runs ask (a question, message box or file dialog and what follows from its answer) after the
// handler that decided on it has returned. Answers, ticks and the order worker's hand-overs must
// never wait for a person: the worker sends nothing while a hand-over runs. Dropped when context
// goes first.
void AfterHandler(QObject *context, std::function<void()> ask);

// Closes every open dialog as if cancelled, without their own questions. Returns how many were
// open.
int CancelOpenDialogs();

class QLabel;
class QPushButton;

// Modal warning; Yes (Accepted) only through "Ich kenne das Risiko - Formular öffnen".
class TfWarn : public QDialog
{
    Q_OBJECT
public:
    explicit TfWarn(QWidget *parent = nullptr);
    void Retranslate();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *FHeading;
    QLabel *FText;
    QPushButton *FOk;
    QPushButton *FCancel;
};

// The about box: program name, purpose, version and the maker's address.
class TFormAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAbout(QWidget *parent = nullptr);
    void SetVersion(const QString &version)
    {
        FVersionText = version;
        Retranslate();
    }
    void Retranslate();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString FVersionText;
    QLabel *FLogo;
    QLabel *FName;
    QLabel *FPurpose;
    QLabel *FVersion;
    QLabel *FNotice;
    QLabel *FMaker;
    QPushButton *FClose;
};

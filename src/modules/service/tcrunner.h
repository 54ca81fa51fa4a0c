// The text-configuration runner: sends the lines of a command file one at a time, or asks the
// device the requests of a read-out definition and turns the answers into command lines.
// A long operation without widgets: the window binds the hooks to its controls and the shell,
// forwards its tick and the answers of its orders, and may cancel a run.
#pragma once

#include "link/operation.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One line of a read-out definition: request@write@fromToken.
struct T_KONFDATA
{
    QString sRequest = QStringLiteral(" "); // sent to read the value ("#": comment, "%": nothing sent)
    QString sWrite;                         // start of the write command (for "%": the whole line)
    int iFromTok = 0;                       // answer field from which the values are taken, <= 0: unused
    QString sVal;                           // the values taken from the answer
};

// A faulty definition line: which token, which line (1-based) and its text.
struct TKonfParseError
{
    int token;
    int lineNumber;
    QString line;
};

// The hooks "progress" and "finished" stand beside the operation's signals of the same names;
// connect to the signals as TOperation::progress and TOperation::finished.
class TTcRunner : public TOperation
{
public:
    enum class Mode { Transfer, Readout };

    // Parses a read-out definition, one record per line (empty and faulty lines included).
    // Complete lines are listed in infos by their index, faulty lines in errors.
    static QList<T_KONFDATA> ParseDefinition(const QStringList &lines, QList<TKonfParseError> *errors = nullptr,
                                             QList<int> *complete = nullptr);

    // Reads a command file (or a read-out definition) into its lines. Command files are single-byte
    // text (the device's code page); a file saved by an editor as UTF-8 is read as such. False
    // with the reason when the file cannot be read.
    static bool ReadCommandFile(const QString &fileName, QStringList &lines, QString &error);
    // The bytes of a command file with this text: single-byte, every line ending with a line
    // break (an empty last line too), so that the file loads back as it was.
    static QByteArray CommandFileBytes(const QString &text);
    // The line as it goes out: "§TIME§" anywhere makes it "SST;hh:mm:ss", else "§DATE§" makes
    // it "SSD;dd.MM.yyyy"; every other line is sent trimmed.
    static QString ExpandLine(const QString &line, const QDateTime &now);

    // Hooks to the window.
    std::function<void(const QString &text, int tag)> queueCommand;
    std::function<void(int current, int count)> progress;                               // a line was sent (1-based)
    std::function<void(bool aborted)> finished;                                         // the run ended
    std::function<void(int tag, const QString &line, const QString &answer)> answered;  // transfer answer
    std::function<void(int tag, const QString &line, const QString &received)> failed;  // failed order
    std::function<void(int index)> invalidAnswer;                                       // read-out answer too short
    std::function<void(int index, const QString &line, const QString &reason)> refused; // line not sent; the run stops
    std::function<void(int index, const QString &line)> lineChanged;                    // a list line was replaced
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // The list lines (memK); the read-out replaces lines in place.
    QStringList lines;
    // The records of the last parsed definition.
    QList<T_KONFDATA> records;

    // Starts a run; false when there is nothing to process or a run is going on.
    bool Start(Mode mode);
    // One step of a running run (the window's timer tick).
    void Step(bool online);
    // The answer of an order of this window.
    void Answer(int status, int tag, const QString &data);

    // As an operation: start() runs in the mode set here; Tick steps with the link state last
    // forwarded by SetOnline; cancel() ends the run before its next line.
    void SetStartMode(Mode mode) { FStartMode = mode; }
    bool RXData(int status, int tag, const QString &data) override;
    void SetOnline(bool online) override { FOnline = online; }
    void Tick(qint64 nowMs) override;

    bool Running() const { return FRunning; }
    Mode CurrentMode() const { return FMode; }
    int Position() const { return FPosition; }
    int Count() const { return FCount; }
    int AwaitedLine() const { return FAwaited; }

protected:
    bool doStart(QString &refusal) override;
    void doCancel() override;

private:
    void setLine(int index, const QString &text);
    void stop(const QString &reason);

    Mode FMode = Mode::Transfer;
    int FPosition = 0;
    int FCount = 0;
    bool FRunning = false;
    bool FReady = true;
    bool FAbort = false;
    int FAwaited = -1;
    Mode FStartMode = Mode::Transfer;
    bool FOnline = true;
    bool FCancelled = false;
    QString FReason; // why the run stops early
};

// Configuration through text files (client 5): sends command files (.puc) line by line and, in
// service mode, builds such a file from the device with a read-out definition (.pkd).
//
// Controls by objectName: memK, btnLoad, btnStart, btnSave, btnClear, btnClose,
// btnKonfLaden, btnAuslesen, btnKonfSpeichern (service mode), pb1, panSatzNr, sbStatus.
#pragma once

#include "shell/windows/qorform.h"
#include "tcrunner.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

class Tftc : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = ClientId::TextConfig;

    explicit Tftc(IShell &shell, QWidget *parent = nullptr);

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    // File work without dialogs (the buttons pick the name and call these).
    bool LoadCommandFile(const QString &fileName);
    bool LoadDefinitionFile(const QString &fileName);
    bool SaveCommandFile(const QString &fileName);
    // Parses the list into read-out records (after loading a definition).
    void ParseDefinition();

    // Proposed names for the save dialogs.
    QString ProposedSaveName(const QDateTime &now) const;
    QString ProposedReadoutName(const QDateTime &now) const;
    // Keeps letters, digits, "-" and "_" of a text meant for a file name.
    static QString SafeFileNamePart(const QString &text);

    TTcRunner &Runner() { return FRunner; }

private slots:
    void btnLoadClick();
    void btnStartClick();
    void btnSaveClick();
    void btnClearClick();
    void btnKonfLadenClick();
    void btnAuslesenClick();
    void btnKonfSpeichernClick();

private:
    void retranslate();
    void syncLinesFromEditor();
    void rememberFolder(const QString &fileName);
    bool readFile(const QString &fileName, QStringList &lines);

    TTcRunner FRunner;
    QPlainTextEdit *memK;
    QPushButton *btnLoad, *btnStart, *btnSave, *btnClear, *btnClose;
    QPushButton *btnKonfLaden, *btnAuslesen, *btnKonfSpeichern;
    QProgressBar *pb1;
    QLabel *panSatzNr;
    QStatusBar *sbStatus;
    bool FUpdatingEditor = false;
};

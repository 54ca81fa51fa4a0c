// The device settings window (client 1): operating settings, clock, the ten sampling programs
// and their preset files.
//
// Controls by objectName:
//   pcMain (tabs tsSystem, tsSystem2, tsPresets)
//   "System":  gbDateTime: dtpDate, teTime, btnReadTime, btnSetTime, btnSystemTime
//              gbDisplay: tspBrightness        gbSignal: cbKeySignal, cbEndSignal, cbAlarmSignal
//              gbLanguage: tspLanguage         gbOptions: cbBatteryWarning, lampClimate
//              gbPresetCount: tspPresetCount   gbLogging: cbLogging, eLogIntervall, btnLogIntervall
//              gbIntervalMode: eMaxIntervals, btnMaxIntervals, lblIntervalFirmware
//   "System2": rgShutdown (radio buttons rbShutdown0..3)
//              gbStandardLiter: eRefTemp, btnRefTemp, lblRefTempFirmware
//   "Probenahme-Voreinstellungen": btnExport, btnImport, lvPreset, eNr, eBez, cbFlowControl,
//              rgVolType (rbVolType0..2), panChannel1/2 with eVolume1/2, lblVolUnit1/2, eFlow1/2,
//              lblFlowUnit1/2, eTime1/2, eDelay1/2, cbInterval1/2; btnSavePreset
//   bottom:    btnRefresh, btnClose, sbStatus
#pragma once

#include "preset.h"
#include "shell/windows/qorform.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTimeEdit;
class QFrame;
class TIndicatorLamp;
class TTextSpinner;

class TfEinstellung : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = ClientId::DeviceSettings;
    static constexpr qint64 ReadPeriodMs = 60000;
    static constexpr qint64 OptionWriteDelayMs = 200;
    static constexpr qint64 OptionWriteFollowMs = 50;

    explicit TfEinstellung(IShell &shell, QWidget *parent = nullptr);
    ~TfEinstellung() override;

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    // Sampling programs
    void ApplyPresetAnswer(const QString &data);
    void ShowPresetRow(int index);
    bool CheckIntervalTimes(const TPreSet &preset, QString &message) const;
    // Empty when the program write was queued (or the device is offline); otherwise why a field
    // was refused (nothing queued).
    QString SendPreset(const TPreSet &preset);
    // Reads the edit's duration; on failure the message is shown as an alarm.
    bool CheckTimeText(QLineEdit *edit, int minimumSeconds, int maximumSeconds, int &seconds);

    // Input checks of the window; on failure the message is shown as an alarm and the edit gets
    // the focus back with its text selected.
    bool CheckIntEdit(QLineEdit *edit, int minimum, int maximum, int &value);
    bool CheckFloatEdit(QLineEdit *edit, double minimum, double maximum, float &value);

    // Preset files. The buttons only pick the file name with a dialog.
    bool ExportPresetFile(const QString &fileName);
    void ImportPresetFile(const QString &fileName);
    // The PC's regional decimal separator unless set otherwise (tests).
    void setPresetFileSeparator(QChar separator) { FFileSeparator = separator; }

    const TPreSetList &Presets() const { return FPresets; }
    const QStringList &LanguageNames() const { return FLanguageNames; }
    bool SetupLoaded() const { return FSetupLoaded; }
    bool SetupPending() const { return FSetupPending; }
    // Index into Presets of the program in the editor, -1 when none.
    int LoadedPreset() const { return FLoaded; }
    // The option bits of the five check boxes.
    int OptionBitsFromBoxes() const;

public slots:
    void btnRefreshClick();
    void btnReadTimeClick();
    void btnSetTimeClick();
    void btnSystemTimeClick();
    void btnLogIntervallClick();
    void btnMaxIntervalsClick();
    void btnRefTempClick();
    void btnSavePresetClick();
    void btnExportClick();
    void btnImportClick();

    // Exit checks of the edits (also run when the focus leaves them).
    // Each returns false when its check failed (the message is in the status line).
    bool eLogIntervallExit();
    bool eMaxIntervalsExit();
    bool eVolumeExit(int channel);
    bool eFlowExit(int channel);
    bool eTimeExit(int channel);
    bool eDelayExit(int channel);

protected:
    void DoShow() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildSystemPage(QWidget *page);
    void buildSystem2Page(QWidget *page);
    void buildPresetPage(QWidget *page);
    void retranslateUi();
    void installKeyFilters();

    void queue(const QString &text, int tag);
    // Queues a built command, or shows why it was refused; false when refused.
    bool queue(const DeviceCommand &command, int tag);
    bool online() const;
    bool from21() const;
    bool from24() const;

    void applySetup(const QString &data);
    void requestOptionWrite();
    void sendOptionWrite();
    void applyLanguageName(const QString &data);
    void showRefTemp();
    void recolorPresetRows();
    void clearPresets();
    void updateExportButton();

    // editor
    void loadPreset(int index);
    void loadPresetFromRow(int row);
    void showVolumeType();
    void rebuildVolumeTypeItems();
    void showChannelTime(int channel);
    void volTypeClicked(int id);
    void intervalClicked(int channel);
    void failEdit(QLineEdit *edit, const QString &message);
    bool handleDecimalKey(QLineEdit *edit, QKeyEvent *key, const QString &allowed, const QString &message);

    // the window's own clock: the sum of the tick intervals
    qint64 FNow = 1;
    qint64 NextReadTime = 0;
    bool FSetupLoaded = false;
    bool FSetupPending = false;
    qint64 SetupDueTime = 0;
    QStringList FLanguageNames;
    TPreSetList FPresets;
    int FLoaded = -1;
    bool FHaveRefTemp = false;
    int FRefTemp = 0;
    bool FRestoringFocus = false;
    QChar FFileSeparator;

    QTabWidget *pcMain = nullptr;
    QWidget *tsSystem = nullptr, *tsSystem2 = nullptr, *tsPresets = nullptr;
    QGroupBox *gbDateTime = nullptr, *gbDisplay = nullptr, *gbSignal = nullptr, *gbLanguage = nullptr;
    QGroupBox *gbOptions = nullptr, *gbPresetCount = nullptr, *gbLogging = nullptr, *gbIntervalMode = nullptr;
    QGroupBox *rgShutdown = nullptr, *gbStandardLiter = nullptr;
    QDateEdit *dtpDate = nullptr;
    QTimeEdit *teTime = nullptr;
    QPushButton *btnReadTime = nullptr, *btnSetTime = nullptr, *btnSystemTime = nullptr;
    TTextSpinner *tspBrightness = nullptr, *tspLanguage = nullptr, *tspPresetCount = nullptr;
    QLabel *lblBrightness = nullptr;
    QCheckBox *cbKeySignal = nullptr, *cbEndSignal = nullptr, *cbAlarmSignal = nullptr;
    QCheckBox *cbBatteryWarning = nullptr, *cbLogging = nullptr;
    TIndicatorLamp *lampClimate = nullptr;
    QLabel *lblLogIntervall = nullptr, *lblLogUnit = nullptr, *lblMaxIntervals = nullptr;
    QLineEdit *eLogIntervall = nullptr, *eMaxIntervals = nullptr, *eRefTemp = nullptr;
    QPushButton *btnLogIntervall = nullptr, *btnMaxIntervals = nullptr, *btnRefTemp = nullptr;
    QLabel *lblIntervalFirmware = nullptr, *lblRefTemp = nullptr, *lblRefTempUnit = nullptr;
    QLabel *lblRefTempFirmware = nullptr;
    QButtonGroup *bgShutdown = nullptr;
    QRadioButton *rbShutdown[4] = {};

    QPushButton *btnExport = nullptr, *btnImport = nullptr;
    QTableWidget *lvPreset = nullptr;
    QLabel *lblNr = nullptr, *lblBez = nullptr;
    QLineEdit *eNr = nullptr, *eBez = nullptr;
    QCheckBox *cbFlowControl = nullptr;
    QGroupBox *rgVolType = nullptr;
    QButtonGroup *bgVolType = nullptr;
    QRadioButton *rbVolType[3] = {};
    QFrame *panChannel[2] = {};
    QLabel *lblChannel[2] = {}, *lblVolume[2] = {}, *lblFlow[2] = {}, *lblTime[2] = {}, *lblDelay[2] = {};
    QLabel *lblVolUnit[2] = {}, *lblFlowUnit[2] = {};
    QLineEdit *eVolume[2] = {}, *eFlow[2] = {}, *eTime[2] = {}, *eDelay[2] = {};
    QCheckBox *cbInterval[2] = {};
    QPushButton *btnSavePreset = nullptr;

    QPushButton *btnRefresh = nullptr, *btnClose = nullptr;
    QStatusBar *sbStatus = nullptr;
};

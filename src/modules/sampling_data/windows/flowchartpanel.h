// The chart panel of the sampling data window: the flow over the sampling time of one record
// whose log has been read, with a read-out of the entry under the mouse, and the chart saved as
// a PNG image.
#pragma once

#include "flowchart.h"
#include "sampledata.h"

#include <QWidget>

class QLabel;
class QPushButton;

class TFlowChartView : public QWidget
{
    Q_OBJECT
public:
    explicit TFlowChartView(QWidget *parent = nullptr);

    void SetRecord(const T_SAMPLEDATA &rec);
    void Clear();
    bool HasRecord() const { return FHasRecord; }
    const T_SAMPLEDATA &Record() const { return FRecord; }
    const TFlowChartModel &Model() const { return FModel; }
    // Index into the record's log of the entry shown in the read-out, or -1.
    int HoverEntry() const { return FHover; }
    // The entry nearest to a point of the widget (as the mouse would pick it), or -1.
    int EntryAt(const QPoint &pos) const;
    void SetHoverEntry(int entry);
    // The chart as an image of that size, painted like the widget (without the read-out).
    QImage Render(const QSize &size) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    T_SAMPLEDATA FRecord;
    TFlowChartModel FModel;
    bool FHasRecord = false;
    int FHover = -1;
    mutable QRectF FPlot; // the flow plot's area in the last painting
};

class TFlowChartPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TFlowChartPanel(QWidget *parent = nullptr);

    void SetRecord(const T_SAMPLEDATA &rec);
    void Clear();
    TFlowChartView *View() const { return FView; }
    QPushButton *SaveButton() const { return btnSaveImage; }
    QPushButton *CloseButton() const { return btnClose; }
    void Retranslate();

    // Saves the chart as a PNG; false with the reason in *error (naming the file).
    bool SaveImage(const QString &fileName, QString *error) const;

signals:
    void saveRequested();
    void closeRequested();

private:
    QLabel *lblTitle = nullptr;
    QPushButton *btnSaveImage = nullptr;
    QPushButton *btnClose = nullptr;
    TFlowChartView *FView = nullptr;
};

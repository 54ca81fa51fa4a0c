/*
 * Shows one record's flow chart and lets the operator point at its log entries. TFlowChartView
 * keeps a copy of the record and the model built from it, paints them with PaintFlowChart, and
 * maps mouse positions to the nearest log entry for the hover read-out. TFlowChartPanel puts a
 * title, a save button and a close button above the view, and passes the two buttons on as
 * signals. The view remembers its plot rectangle from every painting, and EntryAt needs that
 * rectangle to pick an entry.
 */
#include "flowchartpanel.h"

#include "shell/shellinterface.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TFlowChartView::TFlowChartView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FlowChart"));
    setMouseTracking(true);
    setMinimumSize(320, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TFlowChartView::SetRecord(const T_SAMPLEDATA &rec)
{
    FRecord = rec;
    // Bit 3 of iSetFlags (flow monitoring) decides whether FlowControlTolerance goes into the
    // model; without monitoring the tolerance is 0.
    FModel = BuildFlowChart(rec, (rec.iSetFlags & 8) ? FlowControlTolerance : 0.0);
    FHasRecord = true;
    // An old hover index belongs to the previous record's log, so it is dropped.
    FHover = -1;
    update();
}

void TFlowChartView::Clear()
{
    FRecord = T_SAMPLEDATA();
    FModel = TFlowChartModel();
    FHasRecord = false;
    FHover = -1;
    update();
}

void TFlowChartView::SetHoverEntry(int entry)
{
    // Mouse moves over the same entry cause no repaint.
    if (entry == FHover)
        return;
    FHover = entry;
    update();
}

int TFlowChartView::EntryAt(const QPoint &pos) const
{
    // Points up to 8 pixels left or right of the plot still pick an entry, so the first and last
    // entries can be reached at the edges. Without a painted plot or without a record the answer
    // is -1.
    if (!FHasRecord || FPlot.isEmpty() || pos.x() < FPlot.left() - 8 || pos.x() > FPlot.right() + 8)
        return -1;
    const double span = FModel.spanSeconds > 0 ? FModel.spanSeconds : 1;
    // x maps linearly onto the span in seconds. A plot 600 px wide whose left edge is at 40, with
    // a span of 3600 s, turns x 340 into 300 / 600 * 3600 = 1800 s. A span of 0 or less is taken
    // as 1 s.
    const double t = (pos.x() - FPlot.left()) / FPlot.width() * span;
    return FModel.NearestEntry(t);
}

void TFlowChartView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // FPlot is refreshed on every painting, and EntryAt uses the last one.
    FPlot = PaintFlowChart(p, QRectF(rect()), FModel, FlowChartTexts(FModel.flowUnit), QLocale(), FHover,
                           FHasRecord ? &FRecord : nullptr);
}

void TFlowChartView::mouseMoveEvent(QMouseEvent *event)
{
    SetHoverEntry(EntryAt(event->position().toPoint()));
}

void TFlowChartView::leaveEvent(QEvent *)
{
    SetHoverEntry(-1);
}

QImage TFlowChartView::Render(const QSize &size) const
{
    // RGB32 has no alpha channel, so the white fill becomes the background of the PNG. Hover and
    // record are not passed, so no read-out appears.
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font());
    PaintFlowChart(p, QRectF(img.rect()), FModel, FlowChartTexts(FModel.flowUnit), QLocale());
    return img;
}

TFlowChartPanel::TFlowChartPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panChart"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 2, 0, 0);
    v->setSpacing(2);
    auto *bar = new QHBoxLayout;
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblChartTitle"));
    QFont f = lblTitle->font();
    f.setBold(true);
    lblTitle->setFont(f);
    btnSaveImage = new QPushButton(this);
    btnSaveImage->setObjectName(QStringLiteral("btnSaveImage"));
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnChartClose"));
    bar->addWidget(lblTitle, 1);
    bar->addWidget(btnSaveImage);
    bar->addWidget(btnClose);
    v->addLayout(bar);
    FView = new TFlowChartView(this);
    v->addWidget(FView, 1);
    connect(btnSaveImage, &QPushButton::clicked, this, &TFlowChartPanel::saveRequested);
    connect(btnClose, &QPushButton::clicked, this, &TFlowChartPanel::closeRequested);
    // Sets all texts and the save button's state before the panel is first shown.
    Retranslate();
}

void TFlowChartPanel::SetRecord(const T_SAMPLEDATA &rec)
{
    FView->SetRecord(rec);
    Retranslate();
}

void TFlowChartPanel::Clear()
{
    FView->Clear();
    Retranslate();
}

void TFlowChartPanel::Retranslate()
{
    lblTitle->setText(FView->HasRecord() ? tr("Probenahmeverlauf der Probe-Nr. %1").arg(FView->Record().uiNummer)
                                         : tr("Probenahmeverlauf"));
    btnSaveImage->setText(tr("Als Bild speichern"));
    btnClose->setText(tr("Schließen"));
    // Saving needs a record; the button follows SetRecord and Clear through this method.
    btnSaveImage->setEnabled(FView->HasRecord());
    FView->update();
}

bool TFlowChartPanel::SaveImage(const QString &fileName, QString *error) const
{
    const QString shown = QDir::toNativeSeparators(fileName);
    // at least the size of the panel on a screen, in the proportions of a page's chart
    const QSize size(qMax(1200, FView->width()), qMax(700, FView->height()));
    QImageWriter writer(fileName, "png");
    if (writer.write(FView->Render(size)))
        return true;
    // A missing folder gets its own text; otherwise the writer's error string is added. error may
    // be null, in which case only false comes back.
    if (error) {
        const QFileInfo info(fileName);
        *error = !info.absoluteDir().exists()
                     ? tr("Das Bild %1 kann nicht gespeichert werden: der Ordner fehlt").arg(shown)
                     : tr("Das Bild %1 kann nicht gespeichert werden: %2").arg(shown, writer.errorString());
    }
    return false;
}

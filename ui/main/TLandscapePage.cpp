/*
 * Keeps the range boxes, the plot's horizontal axis and the computed values in step. Typing moves
 * the axis at once, while a wheel turn or drag moves the axis first and fills the boxes when
 * SettleTimer fires; both then call OnRangeChange, from which the owner can call Compute. Placing
 * is raised while the page itself sets boxes or axis, so that their signals do not come back as
 * input. The veil marks drawn values that no longer fit after a bad range, a stop or a failure,
 * and ValuesCurrent relies on it.
 */
#include "TLandscapePage.h"
#include "engine/Error.h"

#include "scan/LandscapeRange.h"

#include "PlotTipEvent.h"
#include "TEdit.h"
#include "TVeil.h"
#include "engine/TextConvert.h"
#include "render/PlotAxes.h"
#include "render/TLandscapePlot.h"
#include "workset/TWorkingSet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

namespace {

// The narrowest range the wheel zooms into, kHz.
constexpr double NarrowestRange = 10;
// How long the view must rest before the range follows it, in milliseconds.
constexpr int SettleMs = 250;

} // namespace

TLandscapePage::TLandscapePage(QWidget* parent) : QWidget(parent) {

    FromEdit = new TEdit;
    ToEdit = new TEdit;
    for (TEdit* box : {FromEdit, ToEdit})
        box->setFixedWidth(70);
    FitButton = new QPushButton(QStringLiteral("Fit"));
    Status = new QLabel;
    Progress = new QProgressBar;
    Progress->setFixedWidth(120);
    Progress->setRange(0, 1000);
    Progress->hide();
    StopButton = new QPushButton(QStringLiteral("Stop"));
    Run.ShowProgressIn(Progress, StopButton, Status);
    StopButton->hide();
    Plot = new TLandscapePlot;
    UseNumbersOf(*Plot, QLocale());
    Plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Drag and wheel act on the IF axis alone; the vertical scale stays put.
    Plot->axisRect()->setRangeDrag(Qt::Horizontal);
    Plot->axisRect()->setRangeZoom(Qt::Horizontal);
    Plot->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see the plot's tip events before the plot does.
    Plot->installEventFilter(this);
    OutOfDateVeil = new TVeil(Plot);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(4, 4, 4, 0);
    strip->addWidget(new QLabel(QStringLiteral("From, kHz")));
    strip->addWidget(FromEdit);
    strip->addWidget(new QLabel(QStringLiteral("To, kHz")));
    strip->addWidget(ToEdit);
    strip->addWidget(FitButton);
    strip->addWidget(Status, 1);
    strip->addWidget(Progress);
    strip->addWidget(StopButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(strip);
    layout->addWidget(Plot, 1);

    // Starting a running timer restarts it, so a burst of wheel turns ends in one ViewSettled, 250
    // ms after the last turn.
    SettleTimer.setSingleShot(true);
    SettleTimer.setInterval(SettleMs);
    connect(&SettleTimer, &QTimer::timeout, this, &TLandscapePage::ViewSettled);
    connect(FromEdit, &TEdit::Change, this, &TLandscapePage::RangeTyped);
    connect(ToEdit, &TEdit::Change, this, &TLandscapePage::RangeTyped);
    connect(FitButton, &QPushButton::clicked, this, &TLandscapePage::FitClick);
    connect(StopButton, &QPushButton::clicked, this, &TLandscapePage::StopClick);
    // rangeChanged has two overloads, so the one that passes only the new range must be named.
    connect(Plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            &TLandscapePage::ViewMoved);
    connect(Plot, &QCustomPlot::mousePress, this, &TLandscapePage::PlotPressed);
    connect(Plot, &QCustomPlot::mouseRelease, this, &TLandscapePage::PlotReleased);
    // OnContextMenu is tested at each request, so the owner may set it after construction.
    connect(Plot, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (OnContextMenu)
            OnContextMenu(Plot->mapToGlobal(pos));
    });
}

std::optional<std::pair<std::int32_t, std::int32_t>>
TLandscapePage::ParseRange(QString* why, std::vector<TEdit*>* faulty) const {
    // Holds the boxes to blame if the next step throws, and is narrowed before each conversion.
    // Text that is no number in From blames From alone; 500 to 400 passes both conversions and
    // blames both boxes.
    std::vector<TEdit*> boxes{FromEdit, ToEdit};
    try {
        TIFRange range;
        boxes = {FromEdit};
        range.FirstIF = StrToInt(Text(FromEdit));
        boxes = {ToEdit};
        range.LastIF = StrToInt(Text(ToEdit));
        boxes = {FromEdit, ToEdit};
        if (range.FirstIF >= range.LastIF)
            throw TError("From must be less than To");
        CheckRange(range);
        return std::pair{range.FirstIF, range.LastIF};
    } catch (const TError& error) {
        // Either pointer may be null; Range passes null for both because it needs no reason.
        if (why)
            *why = QString::fromUtf8(error.what());
        if (faulty)
            *faulty = std::move(boxes);
        return std::nullopt;
    }
}

std::optional<std::pair<std::int32_t, std::int32_t>> TLandscapePage::Range() const {
    return ParseRange(nullptr, nullptr);
}

// isHidden reads the veil's own state. isVisible would also be false while the whole page is out
// of sight, and a veil that is set would then be missed.
bool TLandscapePage::ValuesCurrent() const {
    return Plot->Values() && !Plot->Values()->Quality.empty() && OutOfDateVeil->isHidden();
}

void TLandscapePage::RangeValid() {
    FromEdit->SetFault({});
    ToEdit->SetFault({});
    ShowOutOfDate(false);
}

// The values drawn stay readable but faded while they are not those of the range shown.
void TLandscapePage::ShowOutOfDate(bool outOfDate) {
    OutOfDateVeil->raise();
    OutOfDateVeil->setVisible(outOfDate);
}

// Placing must cover both setText calls. Going from 100–200 to 300–400, RangeTyped would otherwise
// meet 300 and 200 after the first call and report a fault.
void TLandscapePage::SetRange(std::int32_t firstIF, std::int32_t lastIF) {
    Placing = true;
    FromEdit->setText(QString::number(firstIF));
    ToEdit->setText(QString::number(lastIF));
    RangeValid();
    Plot->ShowRange(firstIF, lastIF);
    Placing = false;
    // Queued replots are merged, so several requests in a row paint once.
    Plot->replot(QCustomPlot::rpQueuedReplot);
}

void TLandscapePage::RangeTyped() {
    if (Placing)
        return;
    QString why;
    std::vector<TEdit*> faulty;
    const auto range = ParseRange(&why, &faulty);
    if (!range) {
        // Nothing is computed until the range is mended, and the last values are not saved as
        // if they were the range's.
        Cancel();
        for (TEdit* box : {FromEdit, ToEdit})
            box->SetFault(std::ranges::find(faulty, box) != faulty.end() ? why : QString());
        Status->setText(why);
        ShowOutOfDate(true);
        return;
    }
    Status->clear();
    RangeValid();
    // ShowRange moves the axis, and ViewMoved would otherwise start the timer and write the range
    // back into the boxes being typed in.
    Placing = true;
    Plot->ShowRange(range->first, range->second);
    Placing = false;
    Plot->replot(QCustomPlot::rpQueuedReplot);
    if (OnRangeChange)
        OnRangeChange();
}

// The IF with the landscape's default range around it, widened to every ranked range.
void TLandscapePage::FitClick() {
    const TLandscapeMarks& marks = Plot->Marks();
    if (!marks.CurrentIF && marks.BestRanges.empty())
        return;
    // Starts inverted so that the first range met sets both ends; the return above ensures there
    // is at least one. A default range of 400 to 500 with a best range of 450 to 700 gives 400 to
    // 700.
    std::int64_t first = std::numeric_limits<std::int64_t>::max();
    std::int64_t last = std::numeric_limits<std::int64_t>::min();
    if (marks.CurrentIF) {
        const TIFRange around = TWorkingSet::DefaultRange(*marks.CurrentIF);
        first = around.FirstIF;
        last = around.LastIF;
    }
    for (const TZone& span : marks.BestRanges) {
        first = std::min<std::int64_t>(first, span.FirstIF);
        last = std::max<std::int64_t>(last, span.LastIF);
    }
    SetRange(LandscapeRangeEnd(static_cast<double>(first), true),
             LandscapeRangeEnd(static_cast<double>(last), false));
    // SetRange reports nothing to the owner, so the change is announced here.
    Status->clear();
    if (OnRangeChange)
        OnRangeChange();
}

// Wheel and drag move the view at once; the range follows once the view rests.
void TLandscapePage::ViewMoved() {
    if (Placing)
        return;
    const QCPRange view = Plot->xAxis->range();
    // A view zoomed to 4 kHz around 1000 is set back to 995 to 1005. Placing keeps this correction
    // from entering ViewMoved again.
    if (view.size() < NarrowestRange) {
        Placing = true;
        Plot->xAxis->setRange(view.center(), NarrowestRange, Qt::AlignCenter);
        Placing = false;
    }
    SettleTimer.start();
}

// Only the boxes are set: the axis stays exactly where the user left it, although the boxes hold
// whole numbers.
void TLandscapePage::ViewSettled() {
    const QCPRange view = Plot->xAxis->range();
    Placing = true;
    FromEdit->setText(QString::number(LandscapeRangeEnd(view.lower, true)));
    ToEdit->setText(QString::number(LandscapeRangeEnd(view.upper, false)));
    Placing = false;
    Status->clear();
    RangeValid();
    if (OnRangeChange)
        OnRangeChange();
}

// Remembers where a left press began, so that PlotReleased can tell a click from a drag.
void TLandscapePage::PlotPressed(QMouseEvent* event) {
    Pressed = event->button() == Qt::LeftButton;
    PressedAt = event->pos();
}

// A click sets the IF; a drag only moves the view.
void TLandscapePage::PlotReleased(QMouseEvent* event) {
    // manhattanLength adds the horizontal and vertical moves: with a drag distance of 10, a move
    // of 6 across and 5 down counts as 11 and is a drag. A release outside the axes' area is no
    // click either.
    const bool click =
        Pressed && event->button() == Qt::LeftButton &&
        (event->pos() - PressedAt).manhattanLength() < QApplication::startDragDistance() &&
        Plot->axisRect()->rect().contains(event->pos());
    // Cleared before any return, so a later release without its own left press is not taken for a
    // click.
    Pressed = false;
    if (!click || !OnClick)
        return;
    // A view moved far out can give an IF beyond 32 bits; clamping to plus or minus 2147483647
    // keeps the cast in range.
    const double limit = std::numeric_limits<std::int32_t>::max();
    OnClick(static_cast<std::int32_t>(
        std::clamp(static_cast<double>(Plot->IFAt(event->pos().x())), -limit, limit)));
}

void TLandscapePage::Compute(TLandscapeJob job, TLandscapeTip tip,
                             std::optional<TLandscapeTitle> title) {
    Run.Cancel();
    // Parked until Finished: the older values stay on the plot meanwhile, and their own tip and
    // title must go on describing them.
    PendingTip = std::move(tip);
    PendingTitle = std::move(title);
    Run.Start<TLandscape>(
        std::move(job), [this](TLandscape&& values) { Finished(std::move(values)); },
        [this](const QString& error) { Failed(error); });
}

void TLandscapePage::Cancel() {
    Run.Cancel();
}

// The values drawn stay, greyed: they are not those of the range and settings of the moment.
void TLandscapePage::StopClick() {
    // With nothing running there is nothing to stop, and values that still fit must not be veiled.
    if (!Run.Busy())
        return;
    Cancel();
    Status->setText(QStringLiteral("Stopped"));
    ShowOutOfDate(true);
}

// Only the newest computation's result is drawn; an older one was cancelled on the way.
void TLandscapePage::Failed(const QString& error) {
    // Tip and DrawnTitle are left alone, since the older values remain under the veil.
    Status->setText(error);
    ShowOutOfDate(true);
}

// Tip, title and values are replaced together, so the tip and saved images never describe another
// computation's values.
void TLandscapePage::Finished(TLandscape&& values) {
    Status->clear();
    ShowOutOfDate(false);
    Tip = std::move(PendingTip);
    DrawnTitle = std::move(PendingTitle);
    // Set ahead of the values and the replot. Without a title, or a weighting in it, the plot
    // keeps the weighting it has.
    if (DrawnTitle && DrawnTitle->Header.Weighting)
        Plot->SetWeighting(*DrawnTitle->Header.Weighting);
    Plot->SetValues(std::make_shared<const TLandscape>(std::move(values)));
    Plot->replot(QCustomPlot::rpQueuedReplot);
}

void TLandscapePage::SetMarks(TLandscapeMarks marks) {
    Plot->SetMarks(std::move(marks));
    Plot->replot(QCustomPlot::rpQueuedReplot);
}

// Returns false when there is nothing to tell: no tip or values yet, or a pointer outside the axes
// or beyond the values.
bool TLandscapePage::ShowTip(const QPoint& pos, const QPoint& global) {
    const QRect area = Plot->axisRect()->rect();
    const auto& values = Plot->Values();
    if (!Tip || !values || !area.contains(pos))
        return false;
    // Quality holds one value per kHz from FirstIF on: with FirstIF 400, a pointer over 455 gives
    // index 55. The view can reach past the computed values on either side, hence the check that
    // follows.
    const std::int64_t index = Plot->IFAt(pos.x()) - values->FirstIF;
    if (index < 0 || index >= static_cast<std::int64_t>(values->Quality.size()))
        return false;
    const auto i = static_cast<std::size_t>(index);
    const auto ifKHz = static_cast<std::int32_t>(values->FirstIF + index);
    // The tip stays while the pointer stays over the same pixel column.
    QToolTip::showText(global, Tip(ifKHz, values->Quality[i], values->Feasible[i] != 0), Plot,
                       QRect(pos.x(), area.top(), 1, area.height()));
    return true;
}

// Returning true ends the handling of a tip event that ShowTip has answered; other events go on to
// the base class.
bool TLandscapePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Plot && HandlePlotTipEvent(event, [this](QPoint pos, QPoint global) {
            return ShowTip(pos, global);
        }))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace tarnwick

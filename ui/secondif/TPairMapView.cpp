/*
 * Shows a map of scores over pairs of IF1 and IF2, with four range boxes, a progress strip and a
 * veil that marks the map as out of date. Typed ranges move the plot at once, while dragging or
 * zooming the plot writes the boxes once the view has settled; both then report through
 * OnRangeChange. Placing is set while the code itself changes boxes or axes, so that the two
 * directions don't trigger each other. Compute starts a background run whose result replaces the
 * map, tip and title together in Finished, while a stopped or failed run leaves the old map under
 * the veil.
 */
#include "TPairMapView.h"

#include "PlotTipEvent.h"
#include "TEdit.h"
#include "TVeil.h"
#include "engine/Error.h"
#include "engine/TextConvert.h"
#include "render/PlotAxes.h"
#include "render/TPairMapPlot.h"
#include "scan/LandscapeRange.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace tarnwick {

namespace {

constexpr double NarrowestIF1Range = 10; // kHz, the narrowest the wheel zooms into
constexpr double NarrowestIF2Range = 4;
constexpr int SettleMs = 250;

// An IF2 end from an axis position: as an IF1 end, and kept at 1 kHz or above.
std::int32_t IF2End(double key, bool first) {
    return std::max(1, LandscapeRangeEnd(key, first));
}

} // namespace

TPairMapView::TPairMapView(QWidget* parent) : QWidget(parent) {
    // The order of the boxes is fixed as IF1 from, IF1 to, IF2 from, IF2 to; the captions,
    // ParseRanges and the arrays written back all index by it.
    for (TEdit*& box : RangeEdits) {
        box = new TEdit;
        box->setFixedWidth(60);
    }
    FitButton = new QPushButton(QStringLiteral("Fit"));
    Status = new QLabel;
    Progress = new QProgressBar;
    Progress->setFixedWidth(100);
    Progress->setRange(0, 1000);
    Progress->hide();
    StopButton = new QPushButton(QStringLiteral("Stop"));
    Run.ShowProgressIn(Progress, StopButton, Status);
    // An explicit hide keeps the button out of sight when the parent widget is shown later.
    StopButton->hide();
    Plot = new TPairMapPlot;
    UseNumbersOf(*Plot, QLocale());
    Plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    Plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    Plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    Plot->setContextMenuPolicy(Qt::CustomContextMenu);
    // Tip events go to the plot, not to this widget, so eventFilter has to watch it.
    Plot->installEventFilter(this);
    OutOfDateVeil = new TVeil(Plot);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(4, 4, 4, 0);
    const char* const captions[] = {"IF1 from", "to", "IF2 from", "to"};
    for (std::size_t i = 0; i < RangeEdits.size(); ++i) {
        strip->addWidget(new QLabel(QString::fromLatin1(captions[i])));
        strip->addWidget(RangeEdits[i]);
        if (i % 2 == 1)
            strip->addSpacing(6);
    }
    strip->addWidget(new QLabel(QStringLiteral("kHz")));
    strip->addWidget(FitButton);
    strip->addWidget(Status, 1);
    strip->addWidget(Progress);
    strip->addWidget(StopButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(strip);
    layout->addWidget(Plot, 1);

    // Single shot, and restarted by each move: ViewSettled runs once, 250 ms after the last
    // change, instead of for every step of a drag.
    SettleTimer.setSingleShot(true);
    SettleTimer.setInterval(SettleMs);
    connect(&SettleTimer, &QTimer::timeout, this, &TPairMapView::ViewSettled);
    for (TEdit* box : RangeEdits)
        connect(box, &TEdit::Change, this, &TPairMapView::RangeTyped);
    connect(FitButton, &QPushButton::clicked, this, &TPairMapView::FitClick);
    connect(StopButton, &QPushButton::clicked, this, &TPairMapView::StopClick);
    // rangeChanged has a second overload that also passes the old range, so the one wanted must be
    // named.
    for (QCPAxis* axis : {Plot->xAxis, Plot->yAxis})
        connect(axis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
                &TPairMapView::ViewMoved);
    connect(Plot, &QCustomPlot::mousePress, this, &TPairMapView::PlotPressed);
    connect(Plot, &QCustomPlot::mouseRelease, this, &TPairMapView::PlotReleased);
    connect(Plot, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (OnContextMenu)
            OnContextMenu(Plot->mapToGlobal(pos));
    });
}

std::optional<TPairRanges> TPairMapView::ParseRanges(QString* why,
                                                     std::vector<TEdit*>* faulty) const {
    // Holds the boxes that the next check would blame. It is set before each check, so when a
    // TError arrives it already names the culprits: one box for a bad number, both boxes of a pair
    // for a wrong order. With 45000 in both IF1 boxes, both are marked.
    std::vector<TEdit*> boxes;
    try {
        std::array<std::int32_t, 4> ends{};
        for (std::size_t i = 0; i < RangeEdits.size(); ++i) {
            boxes = {RangeEdits[i]};
            ends[i] = StrToInt(Text(RangeEdits[i]));
        }
        boxes = {RangeEdits[0], RangeEdits[1]};
        if (ends[0] >= ends[1])
            throw TError("IF1 from must be less than to");
        boxes = {RangeEdits[2], RangeEdits[3]};
        if (ends[2] >= ends[3])
            throw TError("IF2 from must be less than to");
        // The order check has already passed, so testing the lower end is enough to keep the whole
        // IF2 range at 1 kHz or above.
        boxes = {RangeEdits[2]};
        if (ends[2] < 1)
            throw TError("IF2 must be 1 kHz or above");
        return TPairRanges{ends[0], ends[1], ends[2], ends[3]};
    } catch (const TError& error) {
        if (why)
            *why = QString::fromUtf8(error.what());
        if (faulty)
            *faulty = std::move(boxes);
        return std::nullopt;
    }
}

std::optional<TPairRanges> TPairMapView::Ranges() const {
    return ParseRanges(nullptr, nullptr);
}

bool TPairMapView::ValuesCurrent() const {
    // isHidden tells whether the veil itself was hidden, so the answer stays right while this view
    // is not on screen; isVisible would also depend on the parents.
    return Plot->Values() && !Plot->Values()->Empty() && OutOfDateVeil->isHidden();
}

void TPairMapView::ShowOutOfDate(bool outOfDate) {
    OutOfDateVeil->raise();
    OutOfDateVeil->setVisible(outOfDate);
}

void TPairMapView::SetRanges(const TPairRanges& ranges) {
    // Setting the texts would otherwise run RangeTyped after each box, with the ranges half
    // written.
    Placing = true;
    const std::int32_t ends[] = {ranges.FirstIF1, ranges.LastIF1, ranges.FirstIF2, ranges.LastIF2};
    for (std::size_t i = 0; i < RangeEdits.size(); ++i) {
        RangeEdits[i]->setText(QString::number(ends[i]));
        RangeEdits[i]->SetFault({});
    }
    Placing = false;
    ShowRangesOnPlot(ranges);
}

void TPairMapView::ShowRangesOnPlot(const TPairRanges& ranges) {
    // Keeps the axis changes from reaching ViewMoved, which would start the settle timer and write
    // the ranges back into the boxes.
    Placing = true;
    Plot->ShowRange(ranges.FirstIF1, ranges.LastIF1, ranges.FirstIF2, ranges.LastIF2);
    Placing = false;
    Plot->replot(QCustomPlot::rpQueuedReplot);
}

void TPairMapView::RangeTyped() {
    if (Placing)
        return;
    QString why;
    std::vector<TEdit*> faulty;
    const auto ranges = ParseRanges(&why, &faulty);
    if (!ranges) {
        // A run still going was started for ranges the boxes no longer show, so it ends before the
        // fault is displayed.
        Cancel();
        // Visits all four boxes, so one that was at fault before and no longer is loses its mark.
        for (TEdit* box : RangeEdits)
            box->SetFault(std::ranges::find(faulty, box) != faulty.end() ? why : QString());
        Status->setText(why);
        ShowOutOfDate(true);
        return;
    }
    for (TEdit* box : RangeEdits)
        box->SetFault({});
    Status->clear();
    // Typing or moving the view sets Chosen, and Fit clears it. It is set before OnRangeChange, so
    // the callback already sees the new state.
    Chosen = true;
    ShowRangesOnPlot(*ranges);
    if (OnRangeChange)
        OnRangeChange();
}

// Back to the ranges around the main window's pair.
void TPairMapView::FitClick() {
    Chosen = false;
    Status->clear();
    if (OnRangeChange)
        OnRangeChange();
}

void TPairMapView::ViewMoved() {
    if (Placing)
        return;
    // Widens a view that is too narrow around its own centre: an IF1 view of 6 kHz around 45000
    // becomes 44995 to 45005. Placing stops the correction from calling ViewMoved again.
    const auto keep = [this](QCPAxis* axis, double narrowest) {
        const QCPRange view = axis->range();
        if (view.size() < narrowest) {
            Placing = true;
            axis->setRange(view.center(), narrowest, Qt::AlignCenter);
            Placing = false;
        }
    };
    keep(Plot->xAxis, NarrowestIF1Range);
    keep(Plot->yAxis, NarrowestIF2Range);
    SettleTimer.start();
}

void TPairMapView::ViewSettled() {
    const QCPRange across = Plot->xAxis->range();
    const QCPRange up = Plot->yAxis->range();
    // The lower IF2 end is at least 1 and the upper at least 2, so a view dragged wholly below
    // zero gives 1 to 2, which ParseRanges still accepts.
    const TPairRanges ranges{LandscapeRangeEnd(across.lower, true),
                             LandscapeRangeEnd(across.upper, false), IF2End(up.lower, true),
                             std::max(2, LandscapeRangeEnd(up.upper, false))};
    // The boxes take the rounded ends, but the axes stay where the user left them.
    Placing = true;
    const std::int32_t ends[] = {ranges.FirstIF1, ranges.LastIF1, ranges.FirstIF2, ranges.LastIF2};
    for (std::size_t i = 0; i < RangeEdits.size(); ++i) {
        RangeEdits[i]->setText(QString::number(ends[i]));
        RangeEdits[i]->SetFault({});
    }
    Placing = false;
    Status->clear();
    Chosen = true;
    if (OnRangeChange)
        OnRangeChange();
}

void TPairMapView::PlotPressed(QMouseEvent* event) {
    Pressed = event->button() == Qt::LeftButton;
    PressedAt = event->pos();
}

// A click puts the pair into the main window's boxes; a drag only moves the view.
void TPairMapView::PlotReleased(QMouseEvent* event) {
    // A click needs press and release of the left button, less movement than the platform's drag
    // distance, and a release inside the axis area, so the axis labels don't count.
    const bool click =
        Pressed && event->button() == Qt::LeftButton &&
        (event->pos() - PressedAt).manhattanLength() < QApplication::startDragDistance() &&
        Plot->axisRect()->rect().contains(event->pos());
    Pressed = false;
    if (!click || !OnClick)
        return;
    const double limit = std::numeric_limits<std::int32_t>::max();
    // Clamps before narrowing, because a position far off the axis range could exceed 32 bits. The
    // limit is exactly representable as a double.
    const auto whole = [limit](std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp(static_cast<double>(value), -limit, limit));
    };
    OnClick(whole(Plot->IF1At(event->pos().x())),
            std::max(1, whole(Plot->IF2At(event->pos().y()))));
}

void TPairMapView::Compute(TPairMapJob job, TPairMapTip tip, QString scoreLabel,
                           std::optional<TPlotTitle> title) {
    // Ends the previous run before the pending values are replaced, so its result can't be paired
    // with the new tip and title.
    Run.Cancel();
    // Kept apart from what is drawn until Finished: the old map remains in view during the run and
    // still needs its own tip.
    PendingTip = std::move(tip);
    PendingLabel = std::move(scoreLabel);
    PendingTitle = std::move(title);
    Run.Start<TPairMapResult>(
        std::move(job), [this](TPairMapResult&& values) { Finished(std::move(values)); },
        [this](const QString& error) { Failed(error); });
}

void TPairMapView::Cancel() {
    Run.Cancel();
}

void TPairMapView::StopClick() {
    // Without a run there is nothing to stop, and the current map must not be veiled.
    if (!Run.Busy())
        return;
    Cancel();
    Status->setText(QStringLiteral("Stopped"));
    ShowOutOfDate(true);
}

void TPairMapView::Failed(const QString& error) {
    Status->setText(error);
    ShowOutOfDate(true);
}

void TPairMapView::Finished(TPairMapResult&& values) {
    // A result without values counts as a failure with no message: the status is emptied and the
    // veil shown.
    if (!values.Values) {
        Failed({});
        return;
    }
    Status->clear();
    ShowOutOfDate(false);
    Tip = std::move(PendingTip);
    DrawnTitle = std::move(PendingTitle);
    DrawnFirstTerm = std::move(values.FirstTerm);
    DrawnPairs = std::move(values.Pairs);
    Plot->SetScoreLabel(PendingLabel);
    Plot->SetValues(values.Values);
    Plot->replot(QCustomPlot::rpQueuedReplot);
}

void TPairMapView::SetMark(TPairMark mark) {
    Plot->SetMark(mark);
    Plot->replot(QCustomPlot::rpQueuedReplot);
}

bool TPairMapView::ShowTip(const QPoint& pos, const QPoint& global) {
    const QRect area = Plot->axisRect()->rect();
    const auto& values = Plot->Values();
    if (!Tip || !values || values->Empty() || !area.contains(pos))
        return false;
    // Offsets from the first IF of the computed values, not of the view: the view may have moved
    // beyond them, and positions outside give no tip.
    const std::int64_t i1 = Plot->IF1At(pos.x()) - values->FirstIF1;
    const std::int64_t i2 = Plot->IF2At(pos.y()) - values->FirstIF2;
    if (i1 < 0 || i1 >= values->IF1Count || i2 < 0 || i2 >= values->IF2Count)
        return false;
    const std::size_t i =
        values->IndexOf(static_cast<std::int32_t>(i1), static_cast<std::int32_t>(i2));
    const auto column = static_cast<std::size_t>(i1);
    // The first term is stored per IF1 column, while the quality is stored per pair; a column
    // without one passes 0.
    const double first = column < DrawnFirstTerm.size() ? DrawnFirstTerm[column] : 0;
    // The one-pixel rectangle makes Qt hide the tip as soon as the mouse leaves this point, so the
    // text never lingers over another pair.
    QToolTip::showText(global,
                       Tip(static_cast<std::int32_t>(values->FirstIF1 + i1),
                           static_cast<std::int32_t>(values->FirstIF2 + i2), values->Quality[i],
                           first, values->Feasible[i] != 0),
                       Plot, QRect(pos, QSize(1, 1)));
    return true;
}

bool TPairMapView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the event; whatever the tip handler declines takes the normal path.
    if (watched == Plot && HandlePlotTipEvent(event, [this](QPoint pos, QPoint global) {
            return ShowTip(pos, global);
        }))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace tarnwick

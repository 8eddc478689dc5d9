/*
 * Shows the filter needs of one band at a time as a summary, a graph and a list, and reads the
 * target levels typed above them. Compute keeps a copy of the job's inputs and hands the job to
 * the runner; the result comes back through Finished, which pairs it with those inputs and redraws
 * through FillBandBox and ShowBand. Title, graph, list and summary are drawn from that pair, Shown
 * and ShownBasis, because the boxes may have moved on since. Typed targets leave through callbacks
 * once they are valid, and ShowNote gathers faults, failures and hints in one line.
 */
#include "TFiltersPage.h"
#include "engine/Error.h"

#include "DecimalSeparator.h"
#include "ErrorGuard.h"
#include "FilterSummary.h"
#include "FilterTip.h"
#include "LocaleNumber.h"
#include "PlotTipEvent.h"
#include "TEdit.h"
#include "TRequirementsRunner.h"
#include "TResponseListModel.h"
#include "TVeil.h"
#include "TVirtualListView.h"
#include "engine/MixerTable.h"
#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "render/FilterPicture.h"
#include "render/PlotAxes.h"
#include "render/TFilterPlot.h"
#include "workset/RequirementsJob.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {

// The graph's share of the height below the targets, and the least it and the list get: a plot
// with room for its title, legend and axes, and a list that shows its header, two rows and its
// scroll bar.
constexpr double GraphShare = 0.62;
constexpr int MinGraphHeight = 250;
constexpr int MinListHeight = 70;

// Half the width (pixels) of the stretch of frequencies under the pointer that a tip names:
// a spike of a single frequency is found without hitting its pixel exactly.
constexpr int TipReach = 3;

// ShowNote falls back to this hint when no box is at fault, no computation failed and the result
// shown was worked out without a table.
const char* const NeedsTable = "Levels, requirements and poles need a mixer spur table: "
                               "right-click the band list, \"Mixer spur table ...\"";

// The number in a target box, or the box's fault.
double ReadTarget(const TEdit* box) {
    // No value means the text does not read as a level in the user's locale; the callers catch the
    // error and keep its message as the box's fault.
    const std::optional<double> value = ReadLocaleLevel(box->text());
    if (!value)
        throw TError(QuotedText(Text(box)) + " is not a valid floating point value");
    return *value;
}

// The label has no parent yet; the layout it is added to hands it to the page, which then owns it.
QLabel* Caption(const char* text) {
    return new QLabel(QString::fromLatin1(text));
}

} // namespace

TFiltersPage::TFiltersPage(QWidget* parent) : QWidget(parent) {
    Runner = new TRequirementsRunner(this);
    Runner->OnResult = [this](std::shared_ptr<const TFilterRequirements> requirements,
                              const QString& failure) {
        Finished(std::move(requirements), failure);
    };

    BandBox = new QComboBox;
    BandBox->setMinimumWidth(120);
    BandBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Summary = new QLabel;
    // The reference matters: each new box has to land in the TargetEdits array itself, not in a
    // copy of the pointer.
    for (TEdit*& box : TargetEdits) {
        box = new TEdit;
        box->setFixedWidth(50);
    }
    Note = new QLabel;
    Note->setWordWrap(true);
    Plot = new TFilterPlot;
    UseNumbersOf(*Plot, QLocale());
    Plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Dragging and zooming act on the frequency axis only, so the vertical scale stays put under
    // the mouse.
    Plot->axisRect()->setRangeDrag(Qt::Horizontal);
    Plot->axisRect()->setRangeZoom(Qt::Horizontal);
    // With this policy Qt emits customContextMenuRequested, which is connected at the end of the
    // constructor, instead of handling the menu itself.
    Plot->setContextMenuPolicy(Qt::CustomContextMenu);
    Plot->installEventFilter(this);
    Rows = new TResponseListModel(this);
    List = new TVirtualListView(Rows);
    List->horizontalHeader()->setSectionsClickable(true);
    // Section -1 means sorted by no column. It is set before sorting is enabled, since enabling
    // sorts at once by whatever section the header indicates.
    List->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    List->horizontalHeader()->setSortIndicatorShown(true);
    List->setSortingEnabled(true);
    List->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* bandRow = new QHBoxLayout;
    bandRow->addWidget(Caption("Band"));
    bandRow->addWidget(BandBox);
    bandRow->addSpacing(8);
    bandRow->addWidget(Summary, 1);
    auto* targetRow = new QHBoxLayout;
    // Captions and units run parallel to TargetEdits: rejection, emission limit, wanted level.
    // ShowTargets and TargetTyped rely on the same order, so a change here has to be made there
    // too.
    const char* const captions[] = {"Spurious response rejection", "Emission limit",
                                    "Wanted level"};
    const char* const units[] = {"dB", "dBc", "dBm"};
    for (std::size_t i = 0; i < TargetEdits.size(); ++i) {
        targetRow->addWidget(Caption(captions[i]));
        targetRow->addWidget(TargetEdits[i]);
        targetRow->addWidget(Caption(units[i]));
        targetRow->addSpacing(8);
    }
    WantedLevel2Label = Caption("Wanted level at the second mixer");
    WantedLevel2Edit = new TEdit;
    WantedLevel2Edit->setFixedWidth(50);
    WantedLevel2Unit = Caption("dBm");
    targetRow->addWidget(WantedLevel2Label);
    targetRow->addWidget(WantedLevel2Edit);
    targetRow->addWidget(WantedLevel2Unit);
    targetRow->addStretch();
    Split = new QSplitter(Qt::Vertical);
    Split->addWidget(Plot);
    Split->addWidget(List);
    // These factors share out height changes once the user has dragged the handle and ShareSplit
    // no longer sets the sizes.
    Split->setStretchFactor(0, 3);
    Split->setStretchFactor(1, 2);
    Split->setChildrenCollapsible(false);
    Split->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(3);
    layout->addLayout(bandRow);
    layout->addLayout(targetRow);
    layout->addWidget(Note);
    layout->addWidget(Split, 1);
    OutOfDateVeil = new TVeil(Split);
    // Filling the boxes ends in ShowNote, which uses the note, the second level's box and the
    // veil, so all of them have to exist by now.
    ShowTargets(TTargets{});
    ShowSecondWantedLevel(std::nullopt);

    for (std::size_t i = 0; i < TargetEdits.size(); ++i) {
        connect(TargetEdits[i], &TEdit::Change, this,
                [this, i] { TargetTyped(static_cast<TTargetBox>(i)); });
    }
    connect(WantedLevel2Edit, &TEdit::Change, this, [this] { WantedLevel2Typed(); });
    connect(Split, &QSplitter::splitterMoved, this, [this] { SplitDragged = true; });
    // QComboBox emits activated for a choice by the user only, so the setCurrentIndex in ShowBand
    // does not come back here and change Wanted.
    connect(BandBox, &QComboBox::activated, this, [this](int index) {
        Wanted = BandBox->itemData(index).toInt();
        ShowBand();
    });
    // Makes a handler that turns a position in the given widget into a global one; without an
    // OnContextMenu callback the request is dropped.
    const auto menu = [this](QWidget* widget) {
        return [this, widget](const QPoint& pos) {
            if (OnContextMenu)
                OnContextMenu(widget->mapToGlobal(pos));
        };
    };
    connect(Plot, &QWidget::customContextMenuRequested, this, menu(Plot));
    // A scroll area reports the menu position in the coordinates of its viewport, so mapping from
    // the list itself would be off by the header.
    connect(List, &QWidget::customContextMenuRequested, this, menu(List->viewport()));
}

TFiltersPage::~TFiltersPage() = default;

void TFiltersPage::ShowTargets(const TTargets& targets) {
    // While Placing is set, TargetTyped returns at once, so values put in by the program are not
    // reported back as typed ones.
    Placing = true;
    const double values[] = {targets.Rejection, targets.EmissionLimit, targets.WantedLevel};
    for (std::size_t i = 0; i < TargetEdits.size(); ++i) {
        TargetEdits[i]->setText(LocaleNumberText(values[i]));
        TargetEdits[i]->SetFault({});
    }
    Placing = false;
    ShowNote();
}

// Without a level the three controls are hidden and the box is emptied. Its old fault is cleared
// as well, or ShowNote would go on showing a fault for a box nobody can see.
void TFiltersPage::ShowSecondWantedLevel(std::optional<double> level) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{WantedLevel2Label, WantedLevel2Edit, WantedLevel2Unit})
        control->setVisible(level.has_value());
    Placing = true;
    WantedLevel2Edit->setText(level ? LocaleNumberText(*level) : QString());
    WantedLevel2Edit->SetFault({});
    Placing = false;
    ShowNote();
}

void TFiltersPage::WantedLevel2Typed() {
    if (Placing)
        return;
    // A bad text throws before the callback, so the owner hears of valid levels only; the fault
    // then goes to the box and the note.
    try {
        const double level = ReadTarget(WantedLevel2Edit);
        WantedLevel2Edit->SetFault({});
        ShowNote();
        if (OnWantedLevel2Typed)
            OnWantedLevel2Typed(level);
    } catch (const TError& error) {
        WantedLevel2Edit->SetFault(QString::fromUtf8(error.what()));
        ShowNote();
    }
}

// Every box is checked, so that the first wrong one is named even while another is typed in.
void TFiltersPage::TargetTyped(TTargetBox box) {
    if (Placing)
        return;
    // A box that fails leaves its value at 0 here, but valid then keeps the whole set from being
    // passed on.
    double values[3] = {};
    bool valid = true;
    for (std::size_t i = 0; i < TargetEdits.size(); ++i) {
        try {
            values[i] = ReadTarget(TargetEdits[i]);
            TargetEdits[i]->SetFault({});
        } catch (const TError& error) {
            TargetEdits[i]->SetFault(QString::fromUtf8(error.what()));
            valid = false;
        }
    }
    ShowNote();
    // The callback gets all three values along with the box that was typed in. With one box still
    // wrong nothing is sent, even if the typed one is right.
    if (valid && OnTargetsTyped)
        OnTargetsTyped(box, TTargets{values[0], values[1], values[2]});
}

void TFiltersPage::Compute(TRequirementsJob job) {
    // The copy has to be taken before the job is moved into the runner. WithTable records just
    // whether a mixer was given, which is all that ShowNote needs.
    Computed = {job.Bands, job.Settings, job.View, job.Targets, job.Mixer.has_value()};
    Runner->Run(std::move(job));
}

void TFiltersPage::Cancel() {
    Runner->Cancel();
}

bool TFiltersPage::Busy() const {
    return Runner->Busy();
}

// Only the newest computation's result arrives; an older one was cancelled on the way.
void TFiltersPage::Finished(std::shared_ptr<const TFilterRequirements> requirements,
                            const QString& failure) {
    // Result and inputs change together, so band indices in Shown always refer to
    // ShownBasis.Bands.
    Shown = std::move(requirements);
    ShownBasis = std::move(Computed);
    Failure = failure;
    // The band box comes first, because ShowBand selects a row in it by band index.
    FillBandBox();
    ShowBand();
    ShowNote();
    // The receiver gets a plain pointer, null when there is no result; the page's hold on the
    // object ends with the next call of Finished.
    if (OnRequirements)
        OnRequirements(Shown.get());
}

void TFiltersPage::FollowListBand(int band) {
    // The wish is kept even with nothing to show yet, and ShowBand honours it when a result
    // arrives.
    Wanted = band;
    if (Shown)
        ShowBand();
}

// Every band of the plan; those without requirements (not selected or not feasible) greyed. The
// items are replaced only when they change: typing an IF mostly leaves them as they are.
void TFiltersPage::FillBandBox() {
    std::vector<bool> listed(ShownBasis.Bands.size());
    if (Shown) {
        for (const TBandFilterNeeds& needs : Shown->Bands) {
            // An index outside the plan is skipped, as it has no row in the box.
            if (needs.Band >= 0 && static_cast<std::size_t>(needs.Band) < listed.size())
                listed[static_cast<std::size_t>(needs.Band)] = true;
        }
    }
    std::vector<std::pair<QString, bool>> wanted;
    for (std::size_t i = 0; i < ShownBasis.Bands.size(); ++i)
        wanted.emplace_back(QString::fromStdString(ShownBasis.Bands[i].Name), listed[i]);
    // A combo box that was given no model of its own uses a QStandardItemModel, so this cast
    // succeeds.
    auto* items = qobject_cast<QStandardItemModel*>(BandBox->model());
    // The row counts are compared first, so item(row++) finds an item for each wanted entry. A
    // changed name or a changed enabled state is enough to rebuild the list.
    const bool same =
        items->rowCount() == static_cast<int>(wanted.size()) &&
        std::all_of(wanted.begin(), wanted.end(), [&, row = 0](const auto& item) mutable {
            const QStandardItem* shown = items->item(row++);
            return shown->text() == item.first && shown->isEnabled() == item.second;
        });
    if (same)
        return;
    Placing = true;
    BandBox->clear();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // The row number and the item's data are both the band's index in the plan. The user's
        // choice reads the data, while ShowBand sets the row.
        BandBox->addItem(wanted[i].first, static_cast<int>(i));
        items->item(static_cast<int>(i))->setEnabled(wanted[i].second);
    }
    Placing = false;
}

// The band asked for when it has requirements, else the first band that has.
void TFiltersPage::ShowBand() {
    // Reset first, so that the early return below leaves -1, which ShowTip takes as no band shown.
    ShownBand = -1;
    const TBandFilterNeeds* needs = nullptr;
    if (Shown && !Shown->Bands.empty()) {
        // With Wanted 3 and requirements for bands 1 and 4, band 1 is shown. Wanted stays 3, so
        // that band returns as soon as a later result includes it.
        const auto wanted =
            std::find_if(Shown->Bands.begin(), Shown->Bands.end(),
                         [this](const TBandFilterNeeds& band) { return band.Band == Wanted; });
        needs = wanted != Shown->Bands.end() ? &*wanted : &Shown->Bands.front();
    }
    Plot->setEnabled(needs != nullptr);
    List->setEnabled(needs != nullptr);
    if (!needs) {
        Plot->Clear();
        Plot->SetTitle({});
        Plot->replot(QCustomPlot::rpQueuedReplot);
        Rows->Clear();
        // A result without bands gets the message, while no result at all leaves the summary
        // blank.
        Summary->setText(Shown ? QStringLiteral("No band is selected and feasible") : QString());
        BandBox->setCurrentIndex(-1);
        return;
    }
    ShownBand = needs->Band;
    BandBox->setCurrentIndex(ShownBand);
    const TBand& band = ShownBasis.Bands.at(static_cast<std::size_t>(ShownBand));
    Plot->SetTitle(FilterTitleText(QString::fromStdString(band.Name), ShownBasis.Settings.IFKHz,
                                   ShownBasis.Targets, DecimalSeparator()));
    Plot->SetPicture(FilterPictureOf(*Shown, ShownBasis.Bands, ShownBand,
                                     RequiredMask(*Shown, ShownBasis.Bands, ShownBand, true),
                                     RequiredMask(*Shown, ShownBasis.Bands, ShownBand, false)));
    Plot->replot(QCustomPlot::rpQueuedReplot);
    Rows->SetRows(Shown, ShownBand, DecimalSeparator());
    Summary->setText(FilterSummaryText(*needs, Shown->Entries, DecimalSeparator()));
}

// A wrong box first, then a failed computation, then the lack of a table.
void TFiltersPage::ShowNote() {
    QString text;
    // The first fault in box order wins; later ones show up once it is put right.
    for (const TEdit* box : TargetEdits) {
        if (text.isEmpty())
            text = box->Fault();
    }
    if (text.isEmpty() && WantedLevel2Edit)
        text = WantedLevel2Edit->Fault();
    const bool fault = !text.isEmpty();
    if (!fault)
        text = Failure;
    if (text.isEmpty() && Shown && !ShownBasis.WithTable)
        text = QString::fromLatin1(NeedsTable);
    // Starting from the application's palette each time drops the red of an earlier fault.
    QPalette palette = QApplication::palette(Note);
    if (fault)
        palette.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    Note->setPalette(palette);
    Note->setText(text);
    Note->setVisible(!text.isEmpty());
    // Half-typed or wrong, a target leaves the results of the last valid one: faded, as the
    // other pages are while a settings box holds no number.
    Summary->setEnabled(!fault);
    // Raised before it is shown, so that it lies over the plot and the list.
    OutOfDateVeil->raise();
    OutOfDateVeil->setVisible(fault);
}

// Describes the picture on screen, so the values come from ShownBasis. A band has to be shown:
// with ShownBand at -1 the lookup by at() throws.
TFilterImageTitle TFiltersPage::ShownTitle(const QString& mapFile) const {
    const TWorkSettings& settings = ShownBasis.Settings;
    TFilterImageTitle title{{QFileInfo(mapFile).fileName(), QString::number(settings.IFKHz),
                             settings.MaxOrderRX, settings.MaxOrderTX,
                             QString::number(settings.Gap), settings.GapMode},
                            ShownBasis.View};
    title.Header.Band =
        QString::fromStdString(ShownBasis.Bands.at(static_cast<std::size_t>(ShownBand)).Name);
    title.Header.Targets = ShownBasis.Targets;
    return title;
}

bool TFiltersPage::ShowTip(const QPoint& pos, const QPoint& global) {
    const QRect area = Plot->axisRect()->rect();
    if (!Shown || ShownBand < 0 || !area.contains(pos))
        return false;
    // The stretch reaches 3 pixels to each side: a pointer at x = 100 covers 97 to 103, the same 7
    // pixels as the rectangle given to the tooltip.
    const double lo = Plot->MHzAt(pos.x() - TipReach);
    const double hi = Plot->MHzAt(pos.x() + TipReach);
    const QString text =
        FilterTipText(*Shown, ShownBasis.Bands, ShownBand, lo, hi, DecimalSeparator());
    if (text.isEmpty())
        return false;
    // The tip stays while the pointer stays over the same stretch.
    QToolTip::showText(global, text, Plot,
                       QRect(pos.x() - TipReach, area.top(), 2 * TipReach + 1, area.height()));
    return true;
}

// Until the user drags the handle, the graph gets its share of the height, never less than it
// needs while the list keeps room for a few rows.
void TFiltersPage::ShareSplit() {
    // The handle's own width is taken off, as the two sizes below share only what is left.
    const int total = Split->height() - Split->handleWidth();
    if (SplitDragged || total <= 0)
        return;
    // The list's minimum is applied last and wins. A total of 600 gives the graph 372 and the list
    // 228; with 300 the share of 186 is raised to 250, then cut to 230 to leave the list 70.
    const int graph = std::min(std::max(static_cast<int>(total * GraphShare), MinGraphHeight),
                               total - MinListHeight);
    Split->setSizes({graph, total - graph});
}

bool TFiltersPage::eventFilter(QObject* watched, QEvent* event) {
    // The resize is not swallowed: it goes on to the splitter after the sizes are set.
    if (watched == Split && event->type() == QEvent::Resize)
        ShareSplit();
    if (watched == Plot && HandlePlotTipEvent(event, [this](QPoint pos, QPoint global) {
            return ShowTip(pos, global);
        }))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace tarnwick

/*
 * Shows the results of one moment's second conversion and reports the user's edits through
 * callbacks; it works out no results itself. Show stores a snapshot in Current, from which the
 * band box, the graph, the summary, the list and the note are filled, so Current must be set
 * before any of them is refreshed. The band asked for (Wanted) is kept apart from the band shown,
 * which ShowBand derives anew from each snapshot. A valid number typed into a level box goes out
 * by callback, and an invalid one only changes the note and the veil.
 */
#include "TSecondIFPage.h"

#include "DecimalSeparator.h"
#include "LocaleNumber.h"
#include "PlotTipEvent.h"
#include "RoofingText.h"
#include "TChainListModel.h"
#include "TEdit.h"
#include "TPairMapView.h"
#include "TVeil.h"
#include "TVirtualListView.h"
#include "engine/Error.h"
#include "engine/RoofingMask.h"
#include "engine/TextConvert.h"
#include "render/FilterPicture.h"
#include "render/PlotAxes.h"
#include "render/TFilterPlot.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

constexpr int TipReach = 3; // pixels either side of the pointer a tip names
// The graph's share of the roofing view's height until the user drags the handle.
constexpr double GraphShare = 0.6;
// The settings row: a box of 21 px and arrows of 22 px with a little air around them.
constexpr int SettingsRowHeight = 28;

const char* const ExplanationText =
    "A second conversion takes the first IF to a second IF through a roofing filter. Tick "
    "\"Second IF\" above to give the plan one: this page then shows what "
    "the roofing filter around the first IF must reject (the second image among it), how each "
    "response of the second mixer reaches the antenna in the chosen band, the birdies the two "
    "LOs make on tuned frequencies, and a map of the score of every (IF1, IF2) pair, on which a "
    "click picks the pair.";

const char* const NeedsTable = "Levels, requirements and poles need a mixer spur table: "
                               "right-click the band list, \"Mixer spur table ...\"";

// Made without a parent: the label comes to belong to the page's widget once its row is added to
// that widget's layout.
QLabel* Caption(const char* text) {
    return new QLabel(QString::fromLatin1(text));
}

// Used both by the plot on the page and by GraphImage, so a saved image carries the same wording
// as the screen.
TFilterPlot::TWords RoofingWords() {
    return {QStringLiteral("Roofing edges"), QStringLiteral("Roofing mask"),
            QStringLiteral("Roofing")};
}

// The graph's picture: the roofing edges shaded and as the Butterworth response's passband, the
// entries as a mask of spikes, the poles they need.
TFilterPicture RoofingPicture(const TSecondIFShown& shown) {
    TFilterPicture picture;
    if (!shown.Roofing)
        return picture;
    const TPassband edges = RoofingPassband(shown.Stage, shown.IF1KHz);
    // Edges that are not positive and ascending are left out, and the picture then holds only the
    // mask and the poles.
    if (edges.P1 > 0 && edges.P1 < edges.P2) {
        picture.GuardRange = edges;
        picture.Passband = edges;
    }
    const TRoofingNeeds needs = RoofingNeedsOf(*shown.Roofing);
    picture.RxMask = needs.Mask;
    picture.RxPoles = needs.Poles;
    return picture;
}

} // namespace

// Builds both faces of the page, the explanation and the results, and then connects the controls.
// The boxes get the default targets before their signals are connected, so filling them reports
// nothing.
TSecondIFPage::TSecondIFPage(QWidget* parent) : QWidget(parent) {
    Explanation = new QLabel(QString::fromLatin1(ExplanationText));
    Explanation->setWordWrap(true);
    auto* offer = new QWidget;
    auto* offerLayout = new QVBoxLayout(offer);
    offerLayout->setContentsMargins(12, 8, 12, 12);
    offerLayout->addWidget(Explanation);
    offerLayout->addStretch();

    BandBox = new QComboBox;
    BandBox->setMinimumWidth(120);
    BandBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The summary changes with every keystroke. In a layout each change would lay the page out
    // again and repaint it whole with the main window's tabs; in a row of its own without a
    // layout only the line itself repaints.
    SummaryRow = new QWidget;
    Summary = new QLabel(SummaryRow);
    SummaryRow->setFixedHeight(Summary->fontMetrics().height() + 2);
    // With no layout in the row, eventFilter has to fit the label to the row on each resize;
    // without it the summary would keep its initial size.
    SummaryRow->installEventFilter(this);
    RejectionEdit = new TEdit;
    WantedLevel2Edit = new TEdit;
    for (TEdit* box : {RejectionEdit, WantedLevel2Edit})
        box->setFixedWidth(50);
    Note = new QLabel;
    Note->setWordWrap(true);
    Plot = new TFilterPlot;
    Plot->SetWords(RoofingWords());
    // The plot paints all of itself from its buffer: nothing beneath it needs repainting.
    Plot->setAttribute(Qt::WA_OpaquePaintEvent);
    UseNumbersOf(*Plot, QLocale());
    Plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Dragging and zooming act on the frequency axis only, so the level scale stays put under the
    // mouse.
    Plot->axisRect()->setRangeDrag(Qt::Horizontal);
    Plot->axisRect()->setRangeZoom(Qt::Horizontal);
    Plot->setContextMenuPolicy(Qt::CustomContextMenu);
    Plot->installEventFilter(this);
    Rows = new TChainListModel(this);
    List = new TVirtualListView(Rows);
    List->horizontalHeader()->setSectionsClickable(true);
    // Section -1 means that no column sorts. It has to be set before sorting is enabled, because
    // enabling sorts at once by the indicator's column.
    List->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    List->horizontalHeader()->setSortIndicatorShown(true);
    List->setSortingEnabled(true);
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    Split = new QSplitter(Qt::Vertical);
    Split->addWidget(Plot);
    Split->addWidget(List);
    Split->setStretchFactor(0, 3);
    Split->setStretchFactor(1, 2);
    Split->setChildrenCollapsible(false);
    Split->installEventFilter(this);
    // QSplitter emits this for a moved handle and not for setSizes, so the shares that eventFilter
    // sets are not mistaken for the user's choice.
    connect(Split, &QSplitter::splitterMoved, this, [this] { SplitDragged = true; });
    Map = new TPairMapView;
    Views = new QTabWidget;
    Views->addTab(Split, QStringLiteral("Roofing filter"));
    Views->addTab(Map, QStringLiteral("IF1, IF2 map"));

    auto* bandRow = new QHBoxLayout;
    bandRow->addWidget(Caption("Band"));
    bandRow->addWidget(BandBox);
    bandRow->addSpacing(8);
    bandRow->addWidget(Caption("Spurious response rejection"));
    bandRow->addWidget(RejectionEdit);
    bandRow->addWidget(Caption("dB"));
    bandRow->addSpacing(8);
    bandRow->addWidget(Caption("Wanted level at the second mixer"));
    bandRow->addWidget(WantedLevel2Edit);
    bandRow->addWidget(Caption("dBm"));
    bandRow->addStretch();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The settings row above leaves air enough.
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(3);
    layout->addLayout(bandRow);
    layout->addWidget(SummaryRow);
    layout->addWidget(Note);
    layout->addWidget(Views, 1);
    OutOfDateVeil = new TVeil(Split);

    Stack = new QStackedWidget;
    // The order matters: ShowStage picks index 0 for the explanation and 1 for the results.
    Stack->addWidget(offer);
    Stack->addWidget(page);
    SettingsRow = new QWidget;
    SettingsRow->setFixedHeight(SettingsRowHeight);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addWidget(SettingsRow);
    whole->addWidget(Stack, 1);
    ShowLevels(TTargets{}.Rejection, TTargets{}.WantedLevel);

    for (TEdit* box : {RejectionEdit, WantedLevel2Edit})
        connect(box, &TEdit::Change, this, [this, box] { BoxTyped(box); });
    // QComboBox emits activated only when the user chooses, so the index changes made by
    // FillBandBox and ShowBand never alter Wanted.
    connect(BandBox, &QComboBox::activated, this, [this](int index) {
        Wanted = BandBox->itemData(index).toInt();
        ShowBand();
    });
    // Connected after the tabs were added, so adding them does not call this. Leaving the map
    // cancels its computation, and coming back tells the owner through OnMapShown.
    connect(Views, &QTabWidget::currentChanged, this, [this] {
        if (MapShowing() && OnMapShown)
            OnMapShown();
        if (!MapShowing())
            Map->Cancel();
    });
    // The position comes in the coordinates of the widget passed here. For the list that is the
    // viewport, because a scroll area reports context menu positions relative to its viewport and
    // not to its frame.
    const auto menu = [this](QWidget* widget) {
        return [this, widget](const QPoint& pos) {
            if (OnContextMenu)
                OnContextMenu(widget->mapToGlobal(pos));
        };
    };
    connect(Plot, &QWidget::customContextMenuRequested, this, menu(Plot));
    connect(List, &QWidget::customContextMenuRequested, this, menu(List->viewport()));
}

TSecondIFPage::~TSecondIFPage() = default;

// Removing the stage hides the map without changing the tab, so the tab handler does not run and
// the computation has to be cancelled here.
void TSecondIFPage::ShowStage(bool hasStage) {
    Stack->setCurrentIndex(hasStage ? 1 : 0);
    if (!hasStage)
        Map->Cancel();
}

// Looks at the chosen tab only, so it stays true while the explanation covers the results.
bool TSecondIFPage::MapShowing() const {
    return Views->currentWidget() == Map;
}

// While Placing is set BoxTyped returns at once, so neither text is reported as typed. Faults left
// from earlier typing are therefore cleared by hand, and the note is refreshed once for both
// boxes.
void TSecondIFPage::ShowLevels(double rejection, double wantedLevel2) {
    Placing = true;
    RejectionEdit->setText(LocaleNumberText(rejection));
    WantedLevel2Edit->setText(LocaleNumberText(wantedLevel2));
    RejectionEdit->SetFault({});
    WantedLevel2Edit->SetFault({});
    Placing = false;
    ShowNote();
}

// Marks or clears the box's fault and refreshes the note before any callback runs. An invalid text
// is not reported, so the owner goes on with the last valid number.
void TSecondIFPage::BoxTyped(TEdit* box) {
    if (Placing)
        return;
    const std::optional<double> value = ReadLocaleLevel(box->text());
    box->SetFault(value ? QString()
                        : QString::fromStdString(QuotedText(Text(box)) +
                                                 " is not a valid floating point value"));
    ShowNote();
    if (!value)
        return;
    if (box == RejectionEdit && OnRejectionTyped)
        OnRejectionTyped(*value);
    if (box == WantedLevel2Edit && OnWantedLevel2Typed)
        OnWantedLevel2Typed(*value);
}

void TSecondIFPage::Show(TSecondIFShown shown) {
    Current = std::move(shown);
    FillBandBox();
    const TFilterPicture picture = RoofingPicture(Current);
    // The kind of axis is chosen from the same picture that is drawn below, so the two agree.
    // Without roofing entries that picture is empty.
    Plot->SetLinearAxis(SpansUnderAnOctave(picture));
    if (Current.Roofing) {
        Plot->SetTitle(RoofingTitleText(Current.IF1KHz, Current.Stage, Current.Targets.Rejection,
                                        DecimalSeparator()));
        Plot->SetPicture(picture);
    } else {
        Plot->SetTitle({});
        Plot->Clear();
    }
    Plot->setEnabled(Current.Roofing != nullptr);
    // A queued replot waits for the event loop, so several calls to Show in a row cost one
    // drawing.
    Plot->replot(QCustomPlot::rpQueuedReplot);
    Summary->setText(Current.Roofing ? RoofingSummaryText(*Current.Roofing, Current.WithTable,
                                                          DecimalSeparator())
                                     : QString());
    ShowBand();
    ShowNote();
}

// Shares Wanted with the band box, so whichever was used last decides. With -1 ShowBand falls back
// to the first band that takes part.
void TSecondIFPage::FollowListBand(int band) {
    Wanted = band;
    ShowBand();
}

// Every band of the plan; those that are not ticked or have no LO greyed. The items are
// replaced only when they change.
void TSecondIFPage::FillBandBox() {
    // The cast relies on the box keeping QComboBox's default model, whose items can be disabled
    // one by one.
    auto* items = qobject_cast<QStandardItemModel*>(BandBox->model());
    const TBands& bands = Current.Bands;
    // The counts are compared first, so the loop below never asks for an item that does not exist.
    bool same = items->rowCount() == static_cast<int>(bands.size());
    for (std::size_t i = 0; same && i < bands.size(); ++i) {
        const QStandardItem* item = items->item(static_cast<int>(i));
        same = item->text() == QString::fromStdString(bands[i].Name) &&
               item->isEnabled() == (bands[i].Selected && bands[i].Feasible);
    }
    if (same)
        return;
    Placing = true;
    // Refilling moves the box's current index; ShowBand, which Show calls later, sets it again.
    BandBox->clear();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The item carries the band's index as its data, which the activated handler reads back
        // into Wanted.
        BandBox->addItem(QString::fromStdString(bands[i].Name), static_cast<int>(i));
        items->item(static_cast<int>(i))->setEnabled(bands[i].Selected && bands[i].Feasible);
    }
    Placing = false;
}

// The band asked for when it takes part, else the first that does.
void TSecondIFPage::ShowBand() {
    const TBands& bands = Current.Bands;
    const auto takesPart = [&](std::int32_t band) {
        return band >= 0 && static_cast<std::size_t>(band) < bands.size() &&
               bands[static_cast<std::size_t>(band)].Selected &&
               bands[static_cast<std::size_t>(band)].Feasible;
    };
    // Wanted itself is left alone. If band 2 is wanted but has no LO and band 0 is not ticked, the
    // loop stops at band 1; once a later snapshot has an LO for band 2, it is shown again without
    // being asked for.
    ShownBand = -1;
    if (takesPart(Wanted)) {
        ShownBand = Wanted;
    } else {
        for (std::size_t i = 0; i < bands.size() && ShownBand < 0; ++i) {
            if (takesPart(static_cast<std::int32_t>(i)))
                ShownBand = static_cast<std::int32_t>(i);
        }
    }
    BandBox->setCurrentIndex(ShownBand);
    List->setEnabled(ShownBand >= 0 && Current.Chain);
    // Either chain entries or birdies are enough to fill the rows, so one of the two pointers
    // given to SetRows may be null.
    if (ShownBand < 0 || (!Current.Chain && !Current.Birdies)) {
        Rows->Clear();
        return;
    }
    Rows->SetRows(Current.Chain, Current.Birdies, ShownBand, DecimalSeparator());
}

// A wrong box first, then a failed computation, then the lack of a table.
void TSecondIFPage::ShowNote() {
    QString text;
    for (const TEdit* box : {RejectionEdit, WantedLevel2Edit}) {
        if (text.isEmpty())
            text = box->Fault();
    }
    // Taken before the other texts are considered, so only a wrong box turns the note red and
    // raises the veil.
    const bool fault = !text.isEmpty();
    if (!fault)
        text = Current.Failure;
    if (text.isEmpty() && Current.Roofing && !Current.WithTable)
        text = QString::fromLatin1(NeedsTable);
    // Starts from the application's palette each time, so the red goes away with the fault.
    QPalette palette = QApplication::palette(Note);
    if (fault)
        palette.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    Note->setPalette(palette);
    Note->setText(text);
    Note->setVisible(!text.isEmpty());
    OutOfDateVeil->raise();
    // The graph and the list still belong to the last valid numbers, hence the veil until both
    // boxes are valid.
    OutOfDateVeil->setVisible(fault);
}

TFilterImage TSecondIFPage::GraphImage(std::optional<TPlotTitle> title) const {
    TFilterImage image{Plot->Picture(), std::move(title)};
    image.Words = RoofingWords();
    image.LinearAxis = Plot->LinearAxis();
    image.SvgTitle = QStringLiteral("Roofing filter");
    return image;
}

// Returns false when there is nothing to name, and eventFilter then passes the event on.
bool TSecondIFPage::ShowTip(const QPoint& pos, const QPoint& global) {
    const QRect area = Plot->axisRect()->rect();
    if (!Current.Roofing || !area.contains(pos))
        return false;
    const double lo = Plot->MHzAt(pos.x() - TipReach);
    const double hi = Plot->MHzAt(pos.x() + TipReach);
    const QString text = RoofingTipText(*Current.Roofing, lo, hi, DecimalSeparator());
    if (text.isEmpty())
        return false;
    // Qt hides the tip once the pointer leaves this rectangle. With the pointer at x = 100 it
    // covers pixels 97 to 103, the span looked up above, over the full height of the axes, so
    // moving straight up or down keeps the tip.
    QToolTip::showText(global, text, Plot,
                       QRect(pos.x() - TipReach, area.top(), 2 * TipReach + 1, area.height()));
    return true;
}

// The two resize cases fall through, so the widgets still get their events; only a tip that was
// handled ends here.
bool TSecondIFPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SummaryRow && event->type() == QEvent::Resize)
        Summary->setGeometry(SummaryRow->rect());
    if (watched == Split && event->type() == QEvent::Resize && !SplitDragged) {
        // The handle's width is not shared out. At a height of 406 with a handle of 5, total is
        // 401: the graph gets 240 (240.6 cut) and the list the remaining 161.
        const int total = Split->height() - Split->handleWidth();
        if (total > 0) {
            const int graph = static_cast<int>(total * GraphShare);
            Split->setSizes({graph, total - graph});
        }
    }
    if (watched == Plot && HandlePlotTipEvent(event, [this](QPoint pos, QPoint global) {
            return ShowTip(pos, global);
        }))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace tarnwick

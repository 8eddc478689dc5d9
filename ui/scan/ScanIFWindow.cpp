#include "ScanIFWindow.h"
#include "engine/Error.h"

#include "ControlFactory.h"
#include "DecimalSeparator.h"
#include "NoPositiveLOTip.h"
#include "QualityText.h"
#include "TEdit.h"
#include "TRankingListModel.h"
#include "TUpDown.h"
#include "TVirtualListView.h"
#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "render/FormFont.h"
#include "workset/OptionWords.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>

namespace tarnwick {

namespace {

// The client size the window is laid out for; the results list takes up whatever the user
// adds to it.
constexpr QSize DesignSize(192, 539);
constexpr QRect ListPlace(8, 179, 176, 352);
// The smallest the window may be made, frame included.
constexpr QSize MinimumOuterSize(200, 400);
constexpr QPoint PanelPlace(0, 128);
constexpr QSize PanelSize(194, 17);
// Pixels between the window and the main window beside it.
constexpr int Gap = 2;
// Pixels between the ranking and the note under it.
constexpr int NoteGap = 2;

// Explicit groups: Qt's automatic radio groups take in every radio button below the parent,
// so they would mix the window's two groups and, the window being the main window's child,
// the main window's View buttons with both.
void MakeRadioGroup(QWidget* parent, std::initializer_list<QRadioButton*> buttons) {
    auto* group = new QButtonGroup(parent);
    for (QRadioButton* button : buttons)
        group->addButton(button);
}

// The IF a row stands for: the middle of its entry, truncated toward zero.
int MiddleIF(const TRankEntry& entry) {
    return static_cast<int>((std::int64_t{entry.FirstIF} + entry.LastIF) / 2);
}

QString MHzText(std::int32_t kHz, char separator) {
    return QString::fromStdString(FormatMHz(kHz / 1000.0, separator));
}

QString FreqText(const TRankEntry& entry, char separator) {
    if (entry.FirstIF == entry.LastIF)
        return MHzText(entry.FirstIF, separator);
    return MHzText(entry.FirstIF, separator) + QStringLiteral("...") +
           MHzText(entry.LastIF, separator);
}

// Places of the Weight by buttons Order and Count in window terms before the strip is laid out.
constexpr QRect OrderPlace(80, 128, 49, 17);
constexpr QRect CountPlace(135, 128, 49, 17);
// The buttons shown sit close together right of the caption, each as wide as it needs. Those that
// need a table are shown only with one, so without a table the strip holds Order and Count and
// the window keeps its width.
constexpr int WeightButtonGap = 2;

// A radio button's circle, the space after it and its caption, without further margins.
int CaptionedWidth(const QRadioButton& button) {
    const QStyle* style = button.style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button) +
           button.fontMetrics().horizontalAdvance(button.text()) + 1;
}

} // namespace

TForm3::TForm3(TDialogs& dialogs, QWidget& mainWindow, TScanHost& host, TDocument& document)
    : QWidget(&mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Dialogs(dialogs), MainWindow(mainWindow), Host(host), Document(document) {
    setWindowTitle(QStringLiteral("Scan IF"));
    setFont(FormFont(11));
    setAutoFillBackground(true);
    CreateControls();
    resize(DesignSize);
    UpdateMinimumSize();

    SetButton1OnClick(&TForm3::Button1Click);
    connect(ListView1, &TVirtualListView::DblClick, this, Guard(&TForm3::ListView1DblClick));
    // Closing the main window ends the program, which a running sweep must not hold up.
    MainWindow.installEventFilter(this);
    Listening = Document.Subscribe([this](const TDocumentNotice& notice) {
        RunGuarded(Dialogs, this, [&] { DocumentChanged(notice); });
    });
}

void TForm3::DocumentChanged(const TDocumentNotice& notice) {
    if (notice.Touches(dcTable))
        EnableTableWeightings(Document.Work().Mixer().has_value());
    if (notice.Touches(dcChoices))
        ShowWeighting();
}

void TForm3::ShowWeighting() {
    switch (Document.Weighting()) {
    case TWeighting::wtCount:
        RadioButton5->setChecked(true);
        break;
    case TWeighting::wtLevel:
        RadioButton6->setChecked(true);
        break;
    case TWeighting::wtPoles:
        RadioButton7->setChecked(true);
        break;
    case TWeighting::wtShortfall:
        RadioButton8->setChecked(true);
        break;
    default:
        RadioButton4->setChecked(true);
        break;
    }
}

// Created in keyboard order: the Weight by strip comes last although it sits above the button.
void TForm3::CreateControls() {
    Label1 = MakeLabel(this, "IF Freq Start, kHz", {8, 11});
    Edit1 = MakeEdit(this, "", {102, 8, 83, 21});
    Label2 = MakeLabel(this, "IF Freq Stop, kHz", {8, 35});
    Edit2 = MakeEdit(this, "", {102, 32, 83, 21});

    Label3 = MakeLabel(this, "Max RX product order", {9, 59});
    Edit3 = MakeEdit(this, "15", {120, 56, 49, 21});
    UpDown1 = MakeUpDown(this, Edit3, 15, {169, 56, 16, 21});
    Label4 = MakeLabel(this, "Max TX product order", {9, 83});
    Edit4 = MakeEdit(this, "7", {119, 80, 50, 21});
    UpDown2 = MakeUpDown(this, Edit4, 7, {169, 80, 16, 21});

    Label5 = MakeLabel(this, "Check for", {8, 109});
    RadioButton1 = MakeRadioButton(this, "RX+TX", QRect(60, 108, 54, 17));
    RadioButton2 = MakeRadioButton(this, "RX", QRect(115, 108, 36, 17));
    RadioButton3 = MakeRadioButton(this, "TX", QRect(152, 108, 32, 17));
    MakeRadioGroup(this, {RadioButton1, RadioButton2, RadioButton3});
    RadioButton1->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("Go!"), this);
    Button1->setGeometry(8, 148, 176, 25);

    RankingRows = new TRankingListModel(this);
    ListView1 = new TVirtualListView(RankingRows, this);
    ListView1->setGeometry(ListPlace);
    ListView1->setShowGrid(false);

    CreateWeightByStrip();
    CreatePlanChangedNote();
    CreateOrderChecks();
}

void TForm3::CreatePlanChangedNote() {
    PlanChangedLabel = new QLabel(
        QStringLiteral("The plan changed during the sweep; Go! again for a ranking of one plan."),
        this);
    PlanChangedLabel->setWordWrap(true);
    PlanChangedLabel->hide();
}

void TForm3::ShowPlanChanged(bool changed) {
    PlanChangedLabel->setVisible(changed);
    PlaceRankingList();
}

// The order boxes as the main window's: text that is no number gets a red frame and its message,
// and a box shows the order in use once the user is done with it.
void TForm3::CreateOrderChecks() {
    OrderFaultLabel = new QLabel(this);
    OrderFaultLabel->setWordWrap(true);
    QPalette palette = OrderFaultLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    OrderFaultLabel->setPalette(palette);
    OrderFaultLabel->hide();
    for (auto [box, upDown] : {std::pair{Edit3, UpDown1}, std::pair{Edit4, UpDown2}}) {
        connect(box, &TEdit::Change, this, &TForm3::CheckOrderBoxes);
        connect(box, &QLineEdit::editingFinished, this,
                [upDown] { upDown->SetPosition(upDown->Position()); });
    }
}

void TForm3::CheckOrderBoxes() {
    QString first;
    for (TEdit* box : {Edit3, Edit4}) {
        const QString& fault = box->CheckInteger();
        if (first.isEmpty())
            first = fault;
    }
    OrderFaultLabel->setText(first);
    OrderFaultLabel->setVisible(!first.isEmpty());
    PlaceRankingList();
}

// The notes go under the ranking, the order fault lowest, and the ranking takes the room left.
void TForm3::PlaceRankingList() {
    QRect list(ListPlace.topLeft(), ListPlace.size() + (size() - DesignSize));
    for (QLabel* note : {OrderFaultLabel, PlanChangedLabel}) {
        if (note == nullptr || note->isHidden())
            continue;
        const int noteHeight = note->heightForWidth(list.width());
        note->setGeometry(list.left(), list.bottom() + 1 - noteHeight, list.width(), noteHeight);
        list.setBottom(list.bottom() - noteHeight - NoteGap);
    }
    ListView1->setGeometry(list);
}

void TForm3::CreateWeightByStrip() {
    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry({PanelPlace, PanelSize});
    // Places inside the strip are laid out in window terms.
    const auto inStrip = [](QRect place) { return place.translated(-PanelPlace); };
    Label6 = MakeLabel(Panel1, "Weight by", QPoint(8, 129) - PanelPlace);
    RadioButton4 = MakeRadioButton(Panel1, "Order", inStrip(OrderPlace));
    RadioButton5 = MakeRadioButton(Panel1, "Count", inStrip(CountPlace));
    RadioButton6 = MakeRadioButton(Panel1, "Level", inStrip(CountPlace));
    RadioButton7 = MakeRadioButton(Panel1, "Filter poles", inStrip(CountPlace));
    RadioButton8 = MakeRadioButton(Panel1, "Shortfall", inStrip(CountPlace));
    MakeRadioGroup(Panel1, {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8});
    RadioButton4->setChecked(true);
    for (QRadioButton* button :
         {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RunGuarded(Dialogs, this, [&] { Document.SetWeighting(Weighting()); });
        });
    }
    EnableTableWeightings(Document.Work().Mixer().has_value());
    ShowWeighting();
}

void TForm3::EnableTableWeightings(bool enable) {
    const std::array<QRadioButton*, 5> buttons{RadioButton4, RadioButton5, RadioButton6,
                                               RadioButton7, RadioButton8};
    for (QRadioButton* button : buttons) {
        if (!NeedsMixerTable(WeightingOf(button)))
            continue;
        // The weighting switches to order where the user sees it, never behind the buttons.
        if (!enable && button->isChecked())
            RadioButton4->setChecked(true);
        button->setEnabled(enable);
        button->setVisible(enable);
    }
    int left = Label6->geometry().right() + 1 + WeightButtonGap;
    for (QRadioButton* button : buttons) {
        if (button->isHidden())
            continue;
        const int width = CaptionedWidth(*button);
        button->setGeometry(left, 0, width, OrderPlace.height());
        left += width + WeightButtonGap;
    }
    // A wide font may need more than the window is laid out for.
    Panel1->resize(std::max(PanelSize.width(), left), PanelSize.height());
    if (width() < left)
        resize(left, height());
}

void TForm3::SetButton1OnClick(void (TForm3::*handler)()) {
    disconnect(Button1Connection);
    Button1Connection = connect(Button1, &QPushButton::clicked, this, Guard(handler));
}

void TForm3::Open() {
    if (isVisible())
        return;
    PlaceBesideMainWindow();
    if (Edit1->text().isEmpty())
        Seed();
    show();
}

// Left of the main window; right of it when there is no room on the left; never past the
// screen's right edge, even if that covers the main window.
void TForm3::PlaceBesideMainWindow() {
    const QRect mainFrame = MainWindow.frameGeometry();
    const QRect screenArea = MainWindow.screen()->geometry();
    const int outerWidth = width() + FrameExtent().width();
    int left = mainFrame.left() - outerWidth - Gap;
    if (left < screenArea.left())
        left = mainFrame.left() + mainFrame.width() + Gap;
    if (left + outerWidth > screenArea.left() + screenArea.width())
        left = screenArea.left() + screenArea.width() - outerWidth;
    move(left, mainFrame.top());
}

void TForm3::Seed() {
    const TScanSeed seed = Host.ScanSeed();
    Edit1->setText(QString::number(std::int64_t{seed.IFKHz} - DefaultHalfRange));
    Edit2->setText(QString::number(std::int64_t{seed.IFKHz} + DefaultHalfRange));
    UpDown1->SetPosition(seed.MaxOrderRX);
    UpDown2->SetPosition(seed.MaxOrderTX);
    switch (seed.View) {
    case TSpurView::svBoth:
        RadioButton1->setChecked(true);
        break;
    case TSpurView::svRX:
        RadioButton2->setChecked(true);
        break;
    case TSpurView::svTX:
        RadioButton3->setChecked(true);
        break;
    }
}

TWeighting TForm3::WeightingOf(const QRadioButton* button) const {
    if (button == RadioButton8)
        return TWeighting::wtShortfall;
    if (button == RadioButton7)
        return TWeighting::wtPoles;
    if (button == RadioButton6)
        return TWeighting::wtLevel;
    return button == RadioButton5 ? TWeighting::wtCount : TWeighting::wtOrder;
}

TWeighting TForm3::Weighting() const {
    for (const QRadioButton* button : {RadioButton5, RadioButton6, RadioButton7, RadioButton8}) {
        if (button->isChecked())
            return WeightingOf(button);
    }
    return TWeighting::wtOrder;
}

TIFRange TForm3::ReadRange() const {
    const std::int32_t first = StrToInt(Text(Edit1));
    return {first, StrToInt(Text(Edit2))};
}

TScoreScope TForm3::ReadScope() const {
    // An order box that holds no number stops the sweep as an IF box does.
    for (const TEdit* box : {Edit3, Edit4}) {
        if (!box->Fault().isEmpty())
            throw TError(box->Fault().toStdString());
    }
    const TSpurView view = RadioButton2->isChecked()   ? TSpurView::svRX
                           : RadioButton3->isChecked() ? TSpurView::svTX
                                                       : TSpurView::svBoth;
    return {UpDown1->Position(), UpDown2->Position(), view};
}

void TForm3::Button1Click() {
    // The button stops a running sweep, but a sweep is never nested whoever calls.
    if (Running)
        return;
    StopRequested = false;
    SetButton1OnClick(&TForm3::StopClick);
    Button1->setText(QStringLiteral("Stop"));
    Running = true;
    const auto idle = qScopeGuard([this] {
        Running = false;
        setWindowTitle(QStringLiteral("Scan IF"));
        Button1->setText(QStringLiteral("Go!"));
        SetButton1OnClick(&TForm3::Button1Click);
    });

    const TIFRange range = ReadRange();
    const TScoreScope scope = ReadScope();
    const TWeighting weighting = Weighting();
    // The plan is not copied: a change made during the sweep applies from the next IF on, and
    // the ranking then says that it mixes plans.
    const std::uint64_t revision = Document.Work().Revision();
    ShowPlanChanged(false);
    TScanHooks hooks;
    hooks.Progress = [this](std::int32_t ifKHz) {
        setWindowTitle(QStringLiteral("Scan IF: ") + QString::number(ifKHz));
    };
    hooks.RankingChanged = [this, weighting](const TRanking& ranking) {
        ShowRanking(ranking, weighting);
    };
    hooks.Yield = [this] {
        QCoreApplication::processEvents();
        return StopRequested;
    };
    Document.Work().ScanAsPlanChanges(range, weighting, scope, hooks);
    ShowPlanChanged(Document.Work().Revision() != revision);
}

void TForm3::StopClick() {
    StopRequested = true;
}

void TForm3::ShowRanking(const TRanking& ranking, bool weightByOrder) {
    ShowRanking(ranking, weightByOrder ? TWeighting::wtOrder : TWeighting::wtCount);
}

void TForm3::ShowRanking(const TRanking& ranking, TWeighting weighting) {
    const char separator = DecimalSeparator();
    std::vector<TRankingRow> rows;
    rows.reserve(ranking.Entries().size());
    for (const TRankEntry& entry : ranking.Entries()) {
        const int middle = MiddleIF(entry);
        rows.push_back({QualityText(entry.Quality, weighting, separator),
                        FreqText(entry, separator), middle, PlanFailureTip(middle)});
    }
    RankingRows->SetRows(std::move(rows), palette().color(QPalette::Disabled, QPalette::Text));
    Host.RankingShown(ranking.Entries());
}

// A row whose IF leaves some band without a positive LO stays in its place, greyed, and its tip
// names those bands, as the plan stands when the row is made.
QString TForm3::PlanFailureTip(int ifKHz) const {
    const TWorkingSet& work = Document.Work();
    return NoPositiveLOTip(work.Bands(), work.BandsWithoutLO(ifKHz));
}

void TForm3::ListView1DblClick() {
    const int row = ListView1->SelectedRow();
    if (row < 0)
        return;
    Host.UseIF(ListView1->Data(row));
}

// Frame around the client area: the window's own once it has been shown; until then the main
// window's is the best guess.
QSize TForm3::FrameExtent() const {
    const QSize own = frameGeometry().size() - size();
    return own.isNull() ? MainWindow.frameGeometry().size() - MainWindow.size() : own;
}

// The outer minimum never makes the client wider or taller than it is laid out, on frames
// thinner than the ones the minimum was chosen for.
void TForm3::UpdateMinimumSize() {
    setMinimumSize((MinimumOuterSize - FrameExtent()).boundedTo(DesignSize));
}

void TForm3::showEvent(QShowEvent* event) {
    UpdateMinimumSize();
    QWidget::showEvent(event);
}

void TForm3::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceRankingList();
}

// Watches the main window alone.
bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close)
        StopRequested = true;
    return QWidget::eventFilter(watched, event);
}

} // namespace tarnwick

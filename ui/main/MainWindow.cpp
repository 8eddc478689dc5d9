/*
 * Builds the main window's controls at fixed design positions, wires their signals and callbacks
 * to the handlers, and keeps the window fitted to the desktop. The constructor's order carries the
 * logic: controls first, then connections and the document subscription, then the remaining result
 * pages, then start-up loading and last the Scan IF window. User actions reach handlers through
 * Guard, which shows a failure, or through Recorded, which also makes the change one undo step.
 * The band list and the result pages are the two parts that stretch, both measured from the design
 * size.
 */
#include "MainWindow.h"

#include "ControlFactory.h"
#include "DesktopFit.h"
#include "ScanIFWindow.h"
#include "TBandListModel.h"
#include "TChartListModel.h"
#include "TDesktopStyle.h"
#include "TEdit.h"
#include "TElidedTipDelegate.h"
#include "TReportModel.h"
#include "TRequirementsRunner.h"
#include "TSpinButton.h"
#include "TUpDown.h"
#include "TVirtualListView.h"
#include "render/ChartStyle.h"
#include "render/FormFont.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// The client size the window is laid out for; the band list and the result pages take up
// whatever the user adds to it.
constexpr QSize DesignSize(722, 666);
// Both places leave a margin of 8 in the design size: 198 + 516 = 714 of 722 across, and for the
// pages 248 + 410 = 658 of 666 down. Change DesignSize and these together, since resizeEvent adds
// the window's growth to them.
constexpr QRect BandListPlace(198, 8, 516, 227);
constexpr QRect PagesPlace(8, 248, 706, 410);

QPushButton* MakeButton(QWidget* parent, const char* text, const QRect& place) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setGeometry(place);
    return button;
}

// The page has no parent yet and takes over the list through its layout, so a list made without a
// parent is owned too. The caller must hand the page to a tab widget, which then owns both.
QWidget* MakePage(QWidget* list) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    return page;
}

QAction* MakeItem(QMenu* menu, const char* caption) {
    return menu->addAction(QString::fromLatin1(caption));
}

} // namespace

TForm1::TForm1(TDialogs& dialogs, TDocument& document, const QString& folder, QWidget* parent)
    : TForm1(dialogs, document, TDefaultMapPlace::InFolder(folder), parent) {}

TForm1::TForm1(TDialogs& dialogs, TDocument& document, const TDefaultMapPlace& mapPlace,
               QWidget* parent)
    : QWidget(parent), Dialogs(dialogs), Document(document), Work(document.Work()),
      DefaultMap(mapPlace.FilePath()) {
    // Info tips without delay for the whole application; the style also sets the caption
    // spacing that the controls below are sized for.
    if (!qobject_cast<TDesktopStyle*>(QApplication::style()))
        QApplication::setStyle(new TDesktopStyle);
    setWindowTitle(QStringLiteral("Tarnwick ver 0.6"));
    setFont(FormFont(11));
    setAutoFillBackground(true);
    // The window is still hidden, so Qt holds the resize event back until the first show. That
    // matters because resizeEvent uses ListView1 and PageControl1, which do not exist yet here.
    resize(DesignSize);

    CreateSettingsControls();
    CreateBandList();
    CreateResultPages();
    CreatePopupMenu1();
    CreatePopupMenu2();
    CreateSecondIFControls();

    OpenDialog1 = {TFileDialog::TKind::Open,
                   QStringLiteral("Open bands map"),
                   QStringLiteral("Bands map (*.ifm)"),
                   QStringLiteral("ifm"),
                   {}};
    SaveDialog1 = {TFileDialog::TKind::Save,
                   QStringLiteral("Save bands map"),
                   QStringLiteral("Bands map (*.ifm)"),
                   QStringLiteral("ifm"),
                   {}};
    SaveDialog2 = {TFileDialog::TKind::Save,
                   {},
                   QStringLiteral("Text files (*.txt);;All files (*)"),
                   QStringLiteral("txt"),
                   {}};

    // Every control that Connect names must exist by now, the second conversion's included. The
    // first two tabs are already in place as well, so the currentChanged that Qt emits for the
    // first tab added does not run Edit1Change on a half-built window.
    Connect();
    CreateSettingsStatus();
    CreateUndo();
    // Subscribed before FormCreate, so that changes made to the document while the start-up map
    // loads are heard.
    Listening =
        Document.Subscribe([this](const TDocumentNotice& notice) { DocumentChanged(notice); });
    CreateBandChartView();
    CreateLandscapePage();
    CreateFiltersPage();
    CreateSecondIFPage();
    // A start-up failure is shown as a message and construction goes on, so Form3 is still
    // created.
    RunGuarded(Dialogs, this, [this] { FormCreate(); });
    Form3 = new TForm3(Dialogs, *this, *this, Document);
}

// The child widgets are deleted by the QWidget base destructor, when this class's own members are
// already gone. disconnect(this) cuts the links from a box to this window and leaves the box's
// links to other objects alone.
TForm1::~TForm1() {
    // The boxes lose the focus while the window goes away; nothing may handle that any more.
    for (TEdit* box : {Edit1, Edit2, Edit3, Edit4, IF2Edit, RoofingEdit, RX2OrderEdit})
        box->disconnect(this);
}

void TForm1::CreateSettingsControls() {
    Label1 = MakeLabel(this, "IF Freq, kHz", {8, 11});
    Edit1 = MakeEdit(this, "8867", {118, 8, 42, 21});
    SpinButton3 = MakeSpinButton(this, Edit1, {161, 8, 15, 22});
    SpinButton1 = MakeSpinButton(this, Edit1, {177, 8, 15, 22});

    Label2 = MakeLabel(this, "Max RX product order", {8, 37});
    Edit2 = MakeEdit(this, "15", {118, 34, 58, 21});
    UpDown1 = MakeUpDown(this, Edit2, 15, {176, 34, 16, 21});

    Label4 = MakeLabel(this, "Max TX product order", {8, 63});
    Edit4 = MakeEdit(this, "7", {118, 60, 58, 21});
    UpDown2 = MakeUpDown(this, Edit4, 7, {176, 60, 16, 21});

    Label3 = MakeLabel(this, "Band Gap", {8, 90});
    // The order of the entries matters: the index is a TGapMode.
    ComboBox1 =
        MakeDropDownList(this, {QStringLiteral("%"), QStringLiteral("kHz")}, {72, 87, 54, 21});
    Edit3 = MakeEdit(this, "3", {126, 87, 50, 21});
    SpinButton2 = MakeSpinButton(this, Edit3, {177, 87, 15, 22});

    Label5 = MakeLabel(this, "View", {8, 135});
    RadioButton1 = MakeRadioButton(this, "RX+TX", QPoint(55, 134));
    RadioButton2 = MakeRadioButton(this, "RX", QPoint(118, 134));
    RadioButton3 = MakeRadioButton(this, "TX", QPoint(165, 134));
    RadioButton1->setChecked(true);

    AllSpurCheckBox = MakeCheckBox(this, "Show all products", false, {8, 154, 105, 17});
    RecalcCheckBox = MakeCheckBox(this, "AutoRecalc", true, {119, 154, 73, 17});

    Label6 = MakeLabel(this, "Sort by", {8, 180});
    SortComboBox = MakeDropDownList(
        this, {QStringLiteral("Spur Frequency"), QStringLiteral("Spur Order")}, {59, 177, 132, 21});

    Button2 = MakeButton(this, "Scan IF Wizard", {8, 214, 89, 21});
    Button1 = MakeButton(this, "Calculate", {103, 214, 89, 21});
    // AutoRecalc starts ticked, so the button for calculating by hand starts hidden.
    Button1->hide();
}

void TForm1::CreateBandList() {
    BandListModel = new TBandListModel(Work.Bands(), this);
    VerdictRunner = new TRequirementsRunner(this);
    // The reason of a failure is dropped here; a failed job arrives as null requirements, which
    // ShowFilterVerdicts accepts. The shared pointer keeps the requirements alive for the length
    // of the call, so the raw pointer must not be kept beyond it.
    VerdictRunner->OnResult = [this](std::shared_ptr<const TFilterRequirements> requirements,
                                     const QString&) { ShowFilterVerdicts(requirements.get()); };
    ListView1 = new TVirtualListView(BandListModel, this);
    ListView1->setGeometry(BandListPlace);
    ListView1->setItemDelegate(new TElidedTipDelegate(ListView1));
    ListView1->setDragEnabled(true);
    ListView1->setDragDropMode(QAbstractItemView::DragDrop);
    // After a move, Qt's stock item views remove the dragged rows themselves. With a copy the rows
    // are left alone and the reordering is up to ListView1DragDrop.
    ListView1->setDefaultDropAction(Qt::CopyAction);
    ListView1->setDropIndicatorShown(false);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TForm1::CreateResultPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->setGeometry(PagesPlace);

    ReportModel = new TReportModel(this);
    ListView2 = new QTableView;
    ListView2->setModel(ReportModel);
    ApplyReportStyle(*ListView2);
    // Needs ReportModel, whose HasLevel decides the number of columns.
    ApplyReportColumnWidths();
    ListView2->setContextMenuPolicy(Qt::CustomContextMenu);
    TabSheet1 = MakePage(ListView2);
    PageControl1->addTab(TabSheet1, QStringLiteral("Spur Details"));

    ChartListModel = new TChartListModel(this);
    ListView3 = new TVirtualListView(ChartListModel);
    ListView3->setFont(ChartFont());
    ListView3->ApplyStyle();
    TabSheet2 = MakePage(ListView3);
    PageControl1->addTab(TabSheet2, QStringLiteral("Band Chart"));
}

// Lists the widths in column order: seven without a level column, eight with one, where the
// columns from LevelColumn on move one place right. The list has to match the model's columns, so
// the widths must be applied again whenever HasLevel changes.
void TForm1::ApplyReportColumnWidths() {
    TListColumns columns{{{}, 56},
                         {{}, 46},
                         {{}, 110},
                         {{}, 110},
                         {{}, DefaultColumnWidth},
                         {{}, 140},
                         {{}, FillColumnWidth}};
    // The level of a row, with a table, right after its order.
    if (ReportModel->HasLevel())
        columns.insert(columns.begin() + TReportModel::LevelColumn, {{}, 50});
    ApplyColumnWidths(*ListView2, columns);
}

void TForm1::CreatePopupMenu1() {
    PopupMenu1 = new QMenu(this);
    auto* schemes = new QActionGroup(PopupMenu1);
    // Allows no scheme to be checked at all, which a plainly exclusive group would not once one
    // had been checked.
    schemes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    trVFO1 = MakeItem(PopupMenu1, "IF = LO - RF");
    trVFO2 = MakeItem(PopupMenu1, "IF = RF - LO");
    trVFO3 = MakeItem(PopupMenu1, "IF = RF + LO");
    for (QAction* item : {trVFO1, trVFO2, trVFO3}) {
        item->setCheckable(true);
        schemes->addAction(item);
    }
    N1 = PopupMenu1->addSeparator();
    Add1 = MakeItem(PopupMenu1, "Add");
    Edit5 = MakeItem(PopupMenu1, "Edit");
    Delete1 = MakeItem(PopupMenu1, "Delete");
    N2 = PopupMenu1->addSeparator();
    Load1 = MakeItem(PopupMenu1, "Load ...");
    Save1 = MakeItem(PopupMenu1, "Save ...");
    N3 = PopupMenu1->addSeparator();
    LoadDefault1 = MakeItem(PopupMenu1, "Load Default");
    N4 = PopupMenu1->addSeparator();
    MixerTable1 = MakeItem(PopupMenu1, "Mixer spur table ...");
    MixerTable2 = MakeItem(PopupMenu1, "Second mixer spur table ...");
}

void TForm1::CreatePopupMenu2() {
    PopupMenu2 = new QMenu(this);
    Savespurs1 = MakeItem(PopupMenu2, "Save spurs ...");
}

// Handlers that edit the plan or its tables go through Recorded and become undo steps; those that
// save, open a menu or just react go through Guard. Either way a TError ends in a message and does
// not escape into Qt's event loop.
void TForm1::Connect() {
    // The settings boxes and the gap unit run Edit1Change through their undo recording.
    connect(SortComboBox, &QComboBox::activated, this, Guard(&TForm1::Edit1Change));
    // clicked, like activated above, comes from the user's action and not from setChecked or
    // setCurrentIndex, so the program can set these controls without starting a settings pass.
    connect(AllSpurCheckBox, &QCheckBox::clicked, this, Guard(&TForm1::Edit1Change));
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3})
        connect(button, &QRadioButton::clicked, this, Guard(&TForm1::Edit1Change));
    // Unlike clicked, currentChanged also fires when the program switches the page.
    connect(PageControl1, &QTabWidget::currentChanged, this, Guard(&TForm1::Edit1Change));

    connect(RecalcCheckBox, &QCheckBox::clicked, this, Guard(&TForm1::RecalcCheckBoxClick));
    connect(Button1, &QPushButton::clicked, this, Guard(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guard(&TForm1::Button2Click));
    connect(SpinButton1, &TSpinButton::UpClick, this, Guard(&TForm1::SpinButton1UpClick));
    connect(SpinButton1, &TSpinButton::DownClick, this, Guard(&TForm1::SpinButton1DownClick));
    connect(SpinButton2, &TSpinButton::UpClick, this, Guard(&TForm1::SpinButton2UpClick));
    connect(SpinButton2, &TSpinButton::DownClick, this, Guard(&TForm1::SpinButton2DownClick));
    connect(SpinButton3, &TSpinButton::UpClick, this, Guard(&TForm1::SpinButton3UpClick));
    connect(SpinButton3, &TSpinButton::DownClick, this, Guard(&TForm1::SpinButton3DownClick));

    // OnTick and the drag callbacks are plain functions and not signals, so they are guarded by
    // hand.
    BandListModel->OnTick = [this](int row, bool ticked) {
        RunGuarded(Dialogs, this, [&] { TickRow(row, ticked); });
    };
    connect(ListView1, &TVirtualListView::Click, this, Guard(&TForm1::ListView1Click));
    connect(ListView1, &TVirtualListView::DblClick, this,
            Recorded(&TForm1::ListView1DblClick, "Edit"));
    connect(ListView1, &QWidget::customContextMenuRequested, this, Guard(&TForm1::ShowPopupMenu1));
    ListView1->OnStartDrag = [this] {
        RunGuarded(Dialogs, this, [this] { ListView1StartDrag(); });
    };
    ListView1->OnDragOver = [this](int targetRow) {
        // Stays false when the handler throws, so a failed check refuses the drop.
        bool accept = false;
        RunGuarded(Dialogs, this, [&] { accept = ListView1DragOver(targetRow); });
        return accept;
    };
    ListView1->OnDragDrop = [this](int targetRow) {
        // The guard is outside and the recording inside, so a failure passes through RecordStep
        // before its message is shown.
        RunGuarded(Dialogs, this, [&] {
            RecordStep(QStringLiteral("Move"), TStepNaming::ActionAndBand,
                       [&] { ListView1DragDrop(targetRow); });
        });
    };

    connect(trVFO1, &QAction::triggered, this, Recorded(&TForm1::trVFO1Click, "Scheme"));
    connect(trVFO2, &QAction::triggered, this, Recorded(&TForm1::trVFO2Click, "Scheme"));
    connect(trVFO3, &QAction::triggered, this, Recorded(&TForm1::trVFO3Click, "Scheme"));
    connect(Add1, &QAction::triggered, this, Recorded(&TForm1::Add1Click, "Add"));
    connect(Edit5, &QAction::triggered, this, Recorded(&TForm1::Edit5Click, "Edit"));
    connect(Delete1, &QAction::triggered, this, Recorded(&TForm1::Delete1Click, "Delete"));
    connect(Load1, &QAction::triggered, this,
            Recorded(&TForm1::Load1Click, "Load", TStepNaming::Action));
    connect(Save1, &QAction::triggered, this, Guard(&TForm1::Save1Click));
    connect(LoadDefault1, &QAction::triggered, this,
            Recorded(&TForm1::LoadDefault1Click, "Load Default", TStepNaming::Action));
    connect(MixerTable1, &QAction::triggered, this,
            Recorded(&TForm1::MixerTable1Click, "Mixer table", TStepNaming::Action));
    connect(MixerTable2, &QAction::triggered, this,
            Recorded(&TForm1::MixerTable2Click, "Second mixer table", TStepNaming::Action));

    ConnectSecondIF();

    connect(ListView2, &QWidget::customContextMenuRequested, this, Guard(&TForm1::ShowPopupMenu2));
    connect(Savespurs1, &QAction::triggered, this, Guard(&TForm1::Savespurs1Click));
}

void TForm1::FormCreate() {
    FitToDesktop();
    {
        Updating = true;
        // The block ends the guard's life: Updating is false again before the map is loaded, even
        // if setting the index throws.
        const auto done = qScopeGuard([this] { Updating = false; });
        SortComboBox->setCurrentIndex(0);
    }
    LoadDefaultAtStart();
}

// Moves the window to the top left of its screen's available area and fits its height, leaving the
// width alone. It runs twice: from FormCreate and again after the first show.
void TForm1::FitToDesktop() {
    const QScreen* desktop = screen();
    if (!desktop)
        return;
    const QRect available = desktop->availableVirtualGeometry();
    move(desktop->availableGeometry().topLeft());
    // Before the first show the frame is not known yet and counts as nothing; the fit after the
    // first show corrects that.
    const int frame = frameGeometry().height() - height();
    const int outer = height() + frame;
    // FittedOuterHeight works with the frame included while resize takes the height without it, so
    // the frame is added before and taken off after. With a frame of 30 and a height of 666, 696
    // goes in; if 696 comes back, the height stays 666.
    resize(width(), FittedOuterHeight(outer, available.height()) - frame);
}

// The frame is known once the window is shown: the fit is made again with it.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FittedWithFrame)
        return;
    // Set before the fit is queued, so hiding and showing the window again does not move it back
    // to the corner.
    FittedWithFrame = true;
    // The zero timer runs the fit once control is back in the event loop, after this show event;
    // with the window as its context, it is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { FitToDesktop(); });
}

// Sizes are worked out from the design size and not from the last size, so repeated resizing adds
// no drift. At 822 x 766 the growth is 100 x 100: the band list becomes 616 x 227, its height
// being fixed, and the pages 806 x 510. Below the design size the growth is negative and both
// shrink.
void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize grown = event->size() - DesignSize;
    ListView1->resize(BandListPlace.width() + grown.width(), BandListPlace.height());
    PageControl1->resize(PagesPlace.size() + grown);
}

// PopupMenu1Popup must come first, as it prepares the menu for the state of the moment. popup
// returns at once, and the item chosen arrives later through its own triggered signal. For a
// scrolling list the position is in viewport coordinates, hence the viewport's mapping.
void TForm1::ShowPopupMenu1(const QPoint& pos) {
    PopupMenu1Popup();
    PopupMenu1->popup(ListView1->viewport()->mapToGlobal(pos));
}

void TForm1::ShowPopupMenu2(const QPoint& pos) {
    PopupMenu2->popup(ListView2->viewport()->mapToGlobal(pos));
}

void TForm1::Button2Click() {
    Form3->Open();
}

} // namespace tarnwick

#pragma once

#include "BandFields.h"
#include "ErrorGuard.h"
#include "TDefaultMapPlace.h"
#include "TDeferredErrors.h"
#include "TFileDialog.h"
#include "TScanHost.h"
#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/MixerTable.h"
#include "engine/QualityScore.h"
#include "engine/SpurReport.h"
#include "engine/SpurSearch.h"
#include "render/ChartHeader.h"
#include "render/LandscapePicture.h"
#include "render/PlotImage.h"
#include "workset/TDocument.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace tarnwick {

class TBandListModel;
class TChartListModel;
class TDialogs;
class TEdit;
class TFiltersPage;
class TForm3;
class TLandscapePage;
class TReportModel;
class TRequirementsRunner;
class TSecondIFPage;
class TSpinButton;
class TUpDown;
class TVeil;
class TVirtualListView;
struct TMapSettings;
struct TPairRanges;
struct TRankEntry;

// The main window: the settings, the band list with its editing, and the result pages. It shows
// a document it does not own, sends every change to it and follows its notices of changes made
// elsewhere (undo, redo, the Scan IF window); the results on screen are those of its last
// calculation.
class TForm1 : public QWidget, public TScanHost {
    Q_OBJECT

  public:
    // mapPlace: where start-up and "Load Default" find "default.ifm", or write the built-in
    // plan to.
    TForm1(TDialogs& dialogs, TDocument& document, const TDefaultMapPlace& mapPlace,
           QWidget* parent = nullptr);
    // The map is read from and written to folder alone.
    TForm1(TDialogs& dialogs, TDocument& document, const QString& folder,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // The plan and settings the window shows.
    const TWorkingSet& WorkingSet() const { return Work; }
    // The calculation the result pages show (none before the first): the latest unless
    // AutoRecalc is off.
    const std::shared_ptr<const TCalculation>& Results() const { return ShownCalculation; }

    // Controls, top to bottom.
    QLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr; // IF, kHz
    TSpinButton* SpinButton3 = nullptr;
    TSpinButton* SpinButton1 = nullptr;
    QLabel* Label2 = nullptr;
    TEdit* Edit2 = nullptr; // max RX order
    TUpDown* UpDown1 = nullptr;
    QLabel* Label4 = nullptr;
    TEdit* Edit4 = nullptr; // max TX order
    TUpDown* UpDown2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr; // gap unit, a TGapMode index
    TEdit* Edit3 = nullptr;         // gap
    TSpinButton* SpinButton2 = nullptr;
    QLabel* StatusLabel = nullptr; // why the results are out of date, under the settings
    QLabel* Label5 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // RX+TX
    QRadioButton* RadioButton2 = nullptr; // RX
    QRadioButton* RadioButton3 = nullptr; // TX
    QCheckBox* AllSpurCheckBox = nullptr;
    QCheckBox* RecalcCheckBox = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* SortComboBox = nullptr;
    // The second conversion, in the top row of the "Second IF" page; the boxes are enabled by
    // the check box and keep their values while it is unticked.
    QCheckBox* SecondIFCheckBox = nullptr;
    TEdit* IF2Edit = nullptr;              // IF2, kHz
    TSpinButton* IF2SpinButton1 = nullptr; // +-1
    TSpinButton* IF2SpinButton2 = nullptr; // +-10
    QLabel* IF2UnitLabel = nullptr;
    QComboBox* Scheme2ComboBox = nullptr; // the second scheme, a TTransform less 1
    QLabel* RoofingLabel = nullptr;
    TEdit* RoofingEdit = nullptr; // the roofing filter's bandwidth B, kHz
    QLabel* RoofingUnitLabel = nullptr;
    QLabel* RX2OrderLabel = nullptr;
    TEdit* RX2OrderEdit = nullptr; // the second mixer's max RX order
    TUpDown* RX2OrderUpDown = nullptr;
    QPushButton* Button2 = nullptr;        // Scan IF Wizard
    QPushButton* Button1 = nullptr;        // Calculate
    TVirtualListView* ListView1 = nullptr; // band list, row i shows band i
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QTableView* ListView2 = nullptr; // spur report
    QWidget* TabSheet2 = nullptr;
    TVirtualListView* ListView3 = nullptr; // band chart
    QWidget* TabSheet3 = nullptr;          // "IF Landscape", the page itself
    TLandscapePage* Landscape = nullptr;
    QWidget* TabSheet4 = nullptr; // "Filters", the page itself
    TFiltersPage* Filters = nullptr;
    QWidget* TabSheet5 = nullptr; // "Second IF", the page itself
    TSecondIFPage* SecondIF = nullptr;

    QMenu* PopupMenu1 = nullptr; // band list
    QAction* Undo1 = nullptr;    // also on the window: Ctrl+Z
    QAction* Redo1 = nullptr;    // also on the window: Ctrl+Shift+Z, Ctrl+Y
    QAction* N0 = nullptr;
    QAction* trVFO1 = nullptr;
    QAction* trVFO2 = nullptr;
    QAction* trVFO3 = nullptr;
    QAction* N1 = nullptr;
    QAction* Add1 = nullptr;
    QAction* Edit5 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Load1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* N3 = nullptr;
    QAction* LoadDefault1 = nullptr;
    QAction* N4 = nullptr;
    QAction* MixerTable1 = nullptr; // "Mixer spur table ..."
    QAction* MixerTable2 = nullptr; // "Second mixer spur table ..."
    QMenu* PopupMenu2 = nullptr;    // spur report
    QAction* Savespurs1 = nullptr;
    QMenu* PopupMenu3 = nullptr; // band chart
    QAction* Savechartimage1 = nullptr;
    // The colours of the level steps, shown while a table is set: a caption and four items.
    std::array<QAction*, 5> LevelLegend{};
    QAction* BirdieLegend1 = nullptr; // "birdie", shown with a second stage
    QMenu* PopupMenu4 = nullptr;      // IF landscape
    QAction* Savelandscapeimage1 = nullptr;
    QAction* Savelandscapedata1 = nullptr;
    QMenu* PopupMenu5 = nullptr; // filters
    QAction* Savefiltergraph1 = nullptr;
    QAction* Savefiltertable1 = nullptr;
    QMenu* PopupMenu6 = nullptr; // roofing graph and chain list
    QAction* Saveroofinggraph1 = nullptr;
    QAction* Savechainlist1 = nullptr;
    QMenu* PopupMenu7 = nullptr; // pair map
    QAction* Savepairmapimage1 = nullptr;
    QAction* Savepairmapdata1 = nullptr;

    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;
    TFileDialog SaveDialog2;
    TFileDialog SaveDialog3;  // chart image
    TFileDialog SaveDialog4;  // landscape image
    TFileDialog SaveDialog5;  // landscape data
    TFileDialog SaveDialog6;  // filter graph image
    TFileDialog SaveDialog7;  // filter table
    TFileDialog SaveDialog8;  // roofing graph image
    TFileDialog SaveDialog9;  // chain list
    TFileDialog SaveDialog10; // pair map image
    TFileDialog SaveDialog11; // pair map data

    TBandListModel* BandListModel = nullptr; // the rows of ListView1
    // Works out the band list's filter verdicts away from the typing.
    TRequirementsRunner* VerdictRunner = nullptr;
    TReportModel* ReportModel = nullptr;       // the rows of ListView2
    TChartListModel* ChartListModel = nullptr; // the rows of ListView3
    TForm3* Form3 = nullptr;                   // the Scan IF window, created hidden after this one

    int DragItem = -1; // band list row under drag, -1 for none
    bool Updating = false;

    // The message for the first settings box that holds no integer, empty when all do. Until
    // it is empty nothing is calculated and the results shown are marked as out of date.
    QString SettingsFault;
    TVeil* OutOfDateVeil = nullptr; // over the result pages while SettingsFault is set

    // Each handler may fail by throwing TError; the connections show its message and go on.
  public slots:
    void FormCreate();
    void Edit1Change();
    void RefreshBandList();
    void AutoRecalc();
    void Button1Click();
    void Button2Click();
    void RecalcCheckBoxClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpinButton2UpClick();
    void SpinButton2DownClick();
    void SpinButton3UpClick();
    void SpinButton3DownClick();
    void ListView1Click();
    void ListView1DblClick();
    void ListView1StartDrag();
    bool ListView1DragOver(int targetRow);
    void ListView1DragDrop(int targetRow);
    void PopupMenu1Popup();
    void trVFO1Click();
    void trVFO2Click();
    void trVFO3Click();
    void Add1Click();
    void Edit5Click();
    void Delete1Click();
    void Load1Click();
    void Save1Click();
    void LoadDefault1Click();
    void Savespurs1Click();
    void Savechartimage1Click();
    // Edits the mixer spur table in its dialog; OK applies it and recalculates.
    void MixerTable1Click();
    // Edits the second mixer's table and levels in the same dialog.
    void MixerTable2Click();
    void Savelandscapeimage1Click();
    void Savelandscapedata1Click();
    void Savefiltergraph1Click();
    void Savefiltertable1Click();
    void SecondIFCheckBoxClick();
    void IF2SpinButton1UpClick();
    void IF2SpinButton1DownClick();
    void IF2SpinButton2UpClick();
    void IF2SpinButton2DownClick();
    void Saveroofinggraph1Click();
    void Savechainlist1Click();
    void Savepairmapimage1Click();
    void Savepairmapdata1Click();

  public:
    void LoadBandsMap(const QString& fileName);
    void SaveBandsMap(const QString& fileName);
    void FillSpurReport();
    void FillBandChart();
    // Recomputes the landscape page in the background for the settings of the moment.
    void FillLandscape();
    // Works out the filter requirements of the moment in the background for the Filters page.
    void FillFilters();
    // Shows the second stage of the moment on the "Second IF" page; its map follows in the
    // background.
    void FillSecondIF();
    void FillPairMap();
    // Draws a chart row over the list's own painting of its "Spurs" cell.
    void ListView3AdvancedCustomDrawSubItem(QPainter& painter, int row);
    // The tip for the pointer (viewport coordinates) resting on a row of the chart.
    void ListView3InfoTip(int row, QString& infoTip, const QPoint& pointer);

    // Sets or clears the table; the document's notice shows the choices that only a table
    // offers and recalculates.
    void SetMixer(std::optional<TMixer> mixer);

    // What the Scan IF window reads and sets.
    TScanSeed ScanSeed() const override;
    void UseIF(std::int32_t ifKHz) override;
    // The Scan IF window's ranking, marked on the landscape.
    void RankingShown(std::span<const TRankEntry> ranking) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void CreateSettingsControls();
    // The "Second IF" page with its row of the second conversion's settings
    // (MainWindowSecondIF.cpp).
    void CreateSecondIFControls();
    void ConnectSecondIF();
    void EnableSecondIFControls();
    // Marks the second conversion's boxes that hold no valid number (none while it is unticked);
    // returns the first box's message, empty when all are valid.
    QString CheckSecondIFBoxes();
    // The second conversion as the boxes give it; none while it is unticked.
    std::optional<TSecondStage> ChosenSecondStage() const;
    void ForgetUnshownSecondValues();
    void ShowSecondStage();
    void ShowSecondLevels();
    // The levels as the plan holds them in one page's boxes, after a level typed on the other:
    // a box left with the value before would send it back with the next target typed beside it.
    void ShowSecondIFPageLevels();
    void ShowFiltersSecondLevel();
    // The second order box shows the stage's order, or the first's while it follows that.
    void ShowSecondOrderInUse();
    void StepIF2(std::int64_t delta);
    // The "Second IF" page's tab, views and menus (MainWindowSecondIFPage.cpp).
    void CreateSecondIFPage();
    // A click on the map: the pair into the IF and IF2 boxes, one settings pass.
    void UsePair(std::int32_t if1, std::int32_t if2);
    // The wanted level at the second mixer typed on a page: a step of typing in its box.
    void SecondWantedLevelTyped(double level);
    // The wanted level at the second mixer in use (dBm): the stage's, else the first's.
    double SecondWantedLevel() const;
    TPlotTitle PairMapTitle(const TPairRanges& ranges, TWeighting weighting) const;
    TPlotTitle SecondIFTitle() const;
    void ShowPopupMenu6(const QPoint& global);
    void ShowPopupMenu7(const QPoint& global);
    void CreateBandList();
    void CreateResultPages();
    void CreatePopupMenu1();
    void CreatePopupMenu2();
    void ApplyReportColumnWidths();
    void Connect();
    void FitToDesktop();
    void LoadDefaultAtStart();
    void UseBuiltInPlan();
    // The band dialog's rule for a model's default edges, for a band of this scheme.
    TModelEdgesRule ModelEdgesRule(std::int32_t transform) const;

    void FillBandColumns();
    // The band list's "Filter" column, worked out in the background; empty at once when no
    // band has a filter or there is no table. While the Filters page follows every change its
    // own computation fills the column, so the same requirements are not worked out twice.
    void FillFilterColumn();
    // The column's texts from requirements of the plan of the moment; none: a failed computation.
    void ShowFilterVerdicts(const TFilterRequirements* requirements);
    // The Filters page is shown and works out every change as it comes.
    bool FiltersFollowChanges() const;
    // RefreshBandList after a band edit.
    void RefreshBandListAfterEdit();
    // The user ticked or unticked a band list row: one undo step.
    void TickRow(int row, bool ticked);
    void StepInteger(TEdit* box, std::int64_t delta);
    void SetSelectedTransform(std::int32_t transform);
    // Sends the settings boxes that hold whole numbers and the result choices to the working
    // set.
    void SendSettings();
    // The IF in use; fails (TError) with the IF box's message while it holds no whole number.
    std::int32_t CheckedIF() const;
    TSpurView ChosenView() const;
    TReportSort ChosenSort() const;
    // The map file name as the window shows it.
    QString MapFileName() const;
    void ShowMixerChoices();
    void ShowPopupMenu1(const QPoint& pos);
    void ShowPopupMenu2(const QPoint& pos);
    void ShowPopupMenu3(const QPoint& pos);
    void CreateBandChartView();
    void CreateLevelLegend();
    void CreateLandscapePage();
    void DropStaleRanking();
    void ShowPopupMenu4(const QPoint& global);
    void CreateFiltersPage();
    void ShowPopupMenu5(const QPoint& global);

    // Typing in the settings boxes (Unit1Typing.cpp).
    void CreateSettingsStatus();
    bool CheckSettingsBoxes();
    void ShowSettingsFault(const QString& message);
    void ShowOrderInUse(TEdit* box);

    // Undo (Unit1Undo.cpp).
    void CreateUndo();
    // Shows the working set's settings in the boxes.
    void ShowSettings();
    // Shows the document's view, show-all and sort in their controls.
    void ShowChoices();
    // Undo and Redo say what they would do, and are enabled when there is something.
    void ShowUndoActions();
    // A change the document made known: the window redraws what it shows of it, except what
    // its own action under way draws itself. A change made elsewhere is first shown in the
    // controls.
    void DocumentChanged(const TDocumentNotice& notice);
    // Redraws what shows the changes of the notice (own: of the window's own action).
    void FollowChange(const TDocumentNotice& notice, bool own);
    // Sends an edit of the window's own to the document; it draws the changes `drawn` itself
    // and leaves the rest to the document's notice.
    void Send(const TDocument::TEditing& editing, unsigned drawn = 0);
    // Runs send as an action of the window's own that draws the changes `drawn` itself.
    void OwnEdit(unsigned drawn, const std::function<void()>& send);
    // Runs action as one user action, recorded by the document as an undo step called text.
    void RecordStep(const QString& text, TStepNaming naming, const std::function<void()>& action);
    // A settings control changed: the settings pass, recorded as a step of typing in the box.
    void SettingsTyped(int typingBox);
    // A target box of the Filters page holds a new number: the targets, recorded as a step of
    // typing in the box (box: its TFiltersPage::TTargetBox).
    void TargetsTyped(int box, const TTargets& targets);
    // A handler as a slot that records what it changed as one undo step.
    template <class... Args>
    auto Recorded(void (TForm1::*handler)(Args...), const char* text,
                  TStepNaming naming = TStepNaming::ActionAndBand) {
        return [this, handler, text, naming](Args... args) {
            RunGuarded(Dialogs, this, [&] {
                RecordStep(QString::fromLatin1(text), naming, [&] { (this->*handler)(args...); });
            });
        };
    }

    // A handler as a slot that shows its failure instead of passing it on.
    template <class... Args> auto Guard(void (TForm1::*handler)(Args...)) {
        return GuardedSlot(Dialogs, this, handler);
    }

    TDialogs& Dialogs;
    TDocument& Document;
    const TWorkingSet& Work; // the document's, read by every handler
    TDocument::TSubscription Listening;
    int Acting = 0;     // the window's own actions under way, whose notices it follows
    unsigned Drawn = 0; // what those actions draw themselves (TDocumentChange flags)
    // The calculation the result pages show: the latest unless AutoRecalc is off.
    std::shared_ptr<const TCalculation> ShownCalculation;
    // What the chart on screen was calculated from, for the header of a saved chart image.
    TChartHeader ChartHeader;
    std::vector<TBirdie> ChartBirdies;          // the second stage's, of the chart on screen
    QString DefaultMap;                         // the file start-up and "Load Default" read
    TDeferredErrors PaintErrors{Dialogs, this}; // of the chart rows, shown after the paint
    bool FittedWithFrame = false;
    int TypingRun = 0;                // steps of one run of typing in one box merge
    std::vector<TZone> LandscapeBest; // the Scan IF window's last ranking
    // What that ranking was scored with.
    TWeighting RankedWeighting = TWeighting::wtOrder;
    std::optional<TMixer> RankedMixer;
    // The second conversion's values while it is unticked, for ticking it again.
    TSecondStage KeptStage;
    QString RX2OrderShown; // the second order box's text as the window last put it there
};

} // namespace tarnwick

#pragma once

#include "ErrorGuard.h"
#include "TScanHost.h"
#include "engine/Error.h"
#include "engine/QualityScore.h"
#include "scan/Ranking.h"
#include "scan/ScanSettings.h"
#include "workset/TDocument.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarnwick {

class TDialogs;
class TEdit;
class TRankingListModel;
class TVirtualListView;
class TUpDown;

// The Scan IF window: sweeps a range of IFs over the document's band plan, ranks them and puts
// a chosen IF back into the main window through its TScanHost. Its Weight by is the document's
// weighting, which the landscape scores with too. A tool
// window of the main window that stays on top; closing it only hides it, and it lives as long as
// the main window.
class TForm3 : public QWidget {
    Q_OBJECT

  public:
    // Created hidden, placed beside mainWindow, which is also host, showing document. Failures
    // of its handlers go to dialogs' error box.
    TForm3(TDialogs& dialogs, QWidget& mainWindow, TScanHost& host, TDocument& document);

    // Controls in keyboard order; the Weight by strip comes last.
    QLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr; // start IF, kHz
    QLabel* Label2 = nullptr;
    TEdit* Edit2 = nullptr; // stop IF, kHz
    QLabel* Label3 = nullptr;
    TEdit* Edit3 = nullptr; // max RX order
    TUpDown* UpDown1 = nullptr;
    QLabel* Label4 = nullptr;
    TEdit* Edit4 = nullptr; // max TX order
    TUpDown* UpDown2 = nullptr;
    QLabel* Label5 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // check for RX+TX
    QRadioButton* RadioButton2 = nullptr;  // RX
    QRadioButton* RadioButton3 = nullptr;  // TX
    QPushButton* Button1 = nullptr;        // "Go!", or "Stop" while a sweep runs
    TVirtualListView* ListView1 = nullptr; // the ranking, best first; row data: the middle IF
    QFrame* Panel1 = nullptr;              // the Weight by strip, a radio group of its own
    QLabel* Label6 = nullptr;
    QRadioButton* RadioButton4 = nullptr; // weight by order
    QRadioButton* RadioButton5 = nullptr; // count
    QRadioButton* RadioButton6 = nullptr; // level: only while the main window has a table
    QRadioButton* RadioButton7 = nullptr; // filter poles: only while it has a table
    QRadioButton* RadioButton8 = nullptr; // shortfall: only while it has a table
    // Under the ranking when the plan changed while it was swept.
    QLabel* PlanChangedLabel = nullptr;
    // Under the ranking, in red, while an order box holds no number: the first such box's fault.
    QLabel* OrderFaultLabel = nullptr;

    // Set by Stop and when the main window closes; the sweep ends after the IF in progress.
    bool StopRequested = false;

    // The main window's "Scan IF Wizard": unless the window is shown already, places it beside
    // the main window, seeds it from the main window's settings when its start box is empty,
    // and shows it. Fails (TError) when seeding meets an IF box that is no integer; the window
    // then stays hidden, already moved.
    void Open();

    // Rebuilds the results list; the weighting is the sweep's own setting, which decides
    // between three decimals (order), whole numbers (count) and dBc (level).
    void ShowRanking(const TRanking& ranking, TWeighting weighting);
    void ShowRanking(const TRanking& ranking, bool weightByOrder);

    // The Weight by choice of the moment.
    TWeighting Weighting() const;
    // The weighting a Weight by button stands for.
    TWeighting WeightingOf(const QRadioButton* button) const;

    // Each handler may fail by throwing TError; the connections show its message and go on.
  public slots:
    // Go!: sweeps the boxes' range over the main window's band plan, letting pending events
    // run after every IF.
    void Button1Click();
    void StopClick();
    // Writes the selected row's IF into the main window's IF box.
    void ListView1DblClick();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateWeightByStrip();
    // Enables the weightings that need a mixer spur table (Level, Filter poles, Shortfall), or
    // disables them; one of them that was chosen gives way to Order, visibly.
    void EnableTableWeightings(bool enable);
    // Checks the button of the document's weighting.
    void ShowWeighting();
    void DocumentChanged(const TDocumentNotice& notice);
    void CreatePlanChangedNote();
    void CreateOrderChecks();
    // Marks an order box that holds no number and says so under the ranking.
    void CheckOrderBoxes();
    // Shows or hides the note under the ranking, the ranking taking the room it leaves.
    void ShowPlanChanged(bool changed);
    void PlaceRankingList();
    void PlaceBesideMainWindow();
    void Seed();
    // The boxes' range, orders and view; fails (TError) for a box that holds no number.
    TIFRange ReadRange() const;
    TScoreScope ReadScope() const;
    QString PlanFailureTip(int ifKHz) const;
    void SetButton1OnClick(void (TForm3::*handler)());
    QSize FrameExtent() const;
    void UpdateMinimumSize();

    // A handler as a slot that shows its failure instead of passing it on.
    template <class... Args> auto Guard(void (TForm3::*handler)(Args...)) {
        return GuardedSlot(Dialogs, this, handler);
    }

    TDialogs& Dialogs;
    QWidget& MainWindow;
    TScanHost& Host;
    TDocument& Document;
    TDocument::TSubscription Listening;
    TRankingListModel* RankingRows = nullptr;
    QMetaObject::Connection Button1Connection;
    bool Running = false;
};

} // namespace tarnwick

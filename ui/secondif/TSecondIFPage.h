#pragma once

#include "engine/BandPlan.h"
#include "engine/FilterTargets.h"
#include "engine/SecondStage.h"
#include "render/FilterImage.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTabWidget;

namespace tarnwick {

class TChainListModel;
class TEdit;
class TFilterPlot;
class TPairMapView;
class TVeil;
class TVirtualListView;

// What the page shows of the plan of one moment: its second stage's roofing entries, chain
// entries and birdies, and what they were worked out with.
struct TSecondIFShown {
    std::shared_ptr<const std::vector<TRoofingEntry>> Roofing;
    std::shared_ptr<const std::vector<TChainEntry>> Chain;
    std::shared_ptr<const std::vector<TBirdie>> Birdies;
    TBands Bands;
    std::int32_t IF1KHz = 0;
    TSecondStage Stage;
    TTargets Targets;
    bool WithTable = false;
    QString Failure; // why nothing could be worked out; empty when all was
};

// The "Second IF" page. Its top row holds the second conversion's settings, which the main
// window places there (the "Second IF" check box and the boxes it enables). Without a second
// stage the rest says what the page does. With one: a band chooser (the band list's selection until
// another is chosen), the rejection target and the wanted level at the second mixer, and two views:
// the roofing filter's graph above one sortable list of the chosen band's chain entries and
// birdies, and the (IF1, IF2) map.
class TSecondIFPage : public QWidget {
    Q_OBJECT

  public:
    explicit TSecondIFPage(QWidget* parent = nullptr);
    ~TSecondIFPage() override;

    // The row of the second conversion's settings, at the page's top; its controls are placed
    // by pixel by whoever fills it.
    QWidget* SettingsRow = nullptr;
    QStackedWidget* Stack = nullptr; // the explanation without a second stage, else the results
    QLabel* Explanation = nullptr;
    QComboBox* BandBox = nullptr;
    QWidget* SummaryRow = nullptr;
    QLabel* Summary = nullptr;         // the roofing filter's poles and what sets them
    TEdit* RejectionEdit = nullptr;    // the rejection target T, dB
    TEdit* WantedLevel2Edit = nullptr; // Pw2, dBm at the second mixer
    QLabel* Note = nullptr;            // a wrong box, a failed computation, the lack of a table
    QTabWidget* Views = nullptr;
    QSplitter* Split = nullptr; // the graph above the list
    TFilterPlot* Plot = nullptr;
    TVirtualListView* List = nullptr;
    TChainListModel* Rows = nullptr;
    TPairMapView* Map = nullptr;
    TVeil* OutOfDateVeil = nullptr; // over the roofing view while a box holds no valid number

    // Shows the explanation (no stage) or the results.
    void ShowStage(bool hasStage);
    // Puts the target and the second wanted level into the boxes, without a typing notice.
    void ShowLevels(double rejection, double wantedLevel2);
    // Shows the results of the plan of the moment.
    void Show(TSecondIFShown shown);
    // The band list's selection (a band's index, -1 for none): the band shown from now on.
    void FollowListBand(int band);
    // The results and the band shown (-1 for none).
    const TSecondIFShown& Shown() const { return Current; }
    std::int32_t Band() const { return ShownBand; }
    // Whether the roofing view shows the map.
    bool MapShowing() const;
    // The graph as a saved image draws it, under the header given.
    TFilterImage GraphImage(std::optional<TPlotTitle> title) const;

    // Told that a box holds a new valid number.
    std::function<void(double rejection)> OnRejectionTyped;
    std::function<void(double wantedLevel2)> OnWantedLevel2Typed;
    // Told that the map's view was chosen.
    std::function<void()> OnMapShown;
    // Told where the user asked for the roofing view's context menu (global position).
    std::function<void(const QPoint& global)> OnContextMenu;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BoxTyped(TEdit* box);
    void FillBandBox();
    void ShowBand();
    void ShowNote();
    bool ShowTip(const QPoint& pos, const QPoint& global);

    TSecondIFShown Current;
    std::int32_t Wanted = -1;
    std::int32_t ShownBand = -1;
    bool Placing = false;
    bool SplitDragged = false; // the user has shared the graph's and the list's height
};

} // namespace tarnwick

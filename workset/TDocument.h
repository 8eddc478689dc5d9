#pragma once

#include "engine/Error.h"
#include "workset/DocumentNotice.h"
#include "workset/TWorkingSet.h"
#include "workset/UndoHistory.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tarnwick {

// How an undo step is called: its action alone, or for a change of one band the action and the
// band ("Delete "40"").
enum class TStepNaming { Action, ActionAndBand };

// The band plan a user works on, outside every window: the working set, the choices that every
// window shares (view, report sort and show-all, weighting, landscape range), and the undo
// history. Every window sends its edits here and follows the notices of what changed; none
// keeps plan state of its own. Notices go out when the outermost edit is done, so an edit made
// of smaller ones tells the windows once.
class TDocument {
  public:
    using TEditing = std::function<void(TWorkingSet&)>;
    using TListener = std::function<void(const TDocumentNotice&)>;

    // Ends a listener's subscription when it goes.
    class TSubscription {
      public:
        TSubscription() = default;
        TSubscription(TDocument* document, std::uint64_t id) : Document(document), Id(id) {}
        TSubscription(TSubscription&& other) noexcept { *this = std::move(other); }
        TSubscription& operator=(TSubscription&& other) noexcept;
        ~TSubscription();

      private:
        TDocument* Document = nullptr;
        std::uint64_t Id = 0;
    };

    TDocument() = default;
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    const TWorkingSet& Work() const { return Set; }
    const TUndoHistory& History() const { return Steps; }

    // An edit that records no undo step of its own: inside a recorded action it is part of it.
    void Edit(const TEditing& editing);
    // One user action, recorded as an undo step called text when it changed anything. An action
    // that fails after changing something (a load that took a map, then reported a setting it
    // cannot use) is recorded too, and the failure passed on.
    void Change(const std::string& text, TStepNaming naming, const TEditing& editing);
    // A step of typing in box `box` (0 or more) during its run of typing `run`: the steps of one
    // run in one box become one undo step.
    void Type(int box, int run, const std::string& text, const TEditing& editing);
    // Puts the state before the last step back, or does the next step again. A step that cannot
    // be put back (TError) changes nothing and clears the history, which no longer fits.
    void Undo();
    void Redo();
    void ClearHistory();

    // The choices every window shares, which the windows ask their queries of the working set
    // with; the view and the weighting shape the results.
    TSpurView View() const { return Choices.View; }
    TReportSort Sort() const { return Choices.Sort; }
    bool ShowAll() const { return Choices.ShowAll; }
    // The weighting chosen. One that needs a mixer table (NeedsMixerTable) is refused without
    // one, and taking the table away while it is chosen chooses order.
    TWeighting Weighting() const;
    // The IF range of the landscape, kHz; none: around the IF.
    const std::optional<std::pair<std::int32_t, std::int32_t>>& LandscapeRange() const {
        return Range;
    }
    void SetView(TSpurView view);
    void SetSort(TReportSort sort);
    void SetShowAll(bool showAll);
    // Fails (TNeedsMixerTable) for a weighting that needs a table while there is none.
    void SetWeighting(TWeighting weighting);
    void SetLandscapeRange(std::optional<std::pair<std::int32_t, std::int32_t>> range);

    // Every notice goes to the listener until the subscription ends.
    [[nodiscard]] TSubscription Subscribe(TListener listener);

  private:
    struct TChoices {
        TSpurView View = TSpurView::svBoth;
        TReportSort Sort = TReportSort::rsFrequency;
        bool ShowAll = false;
        TWeighting Weighting = TWeighting::wtOrder;

        bool operator==(const TChoices&) const = default;
    };

    // Runs body as an edit; the outermost one tells the listeners what all of it changed.
    void Run(const std::function<void()>& body);
    void Notify();
    void PutStep(const TPlanChange& change, bool back);

    TWorkingSet Set;
    TUndoHistory Steps;
    TChoices Choices;
    std::optional<std::pair<std::int32_t, std::int32_t>> Range;

    std::map<std::uint64_t, TListener> Listeners;
    std::uint64_t NextListener = 1;
    int Depth = 0;
    TDocumentNotice Pending;
};

} // namespace tarnwick

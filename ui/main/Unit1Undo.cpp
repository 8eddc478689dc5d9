#include "Unit1.h"

#include "TEdit.h"
#include "TFiltersPage.h"
#include "TPlanCommand.h"
#include "TUpDown.h"
#include "TVirtualListView.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QScopeGuard>
#include <QUndoStack>

namespace tarnwick {

namespace {

// Typing runs merge only within one box.
enum TTypingBox {
    tbIFFreq,
    tbMaxOrderRX,
    tbMaxOrderTX,
    tbGap,
    tbGapMode,
    tbRejection,
    tbEmissionLimit,
    tbWantedLevel
};

// Enough to step back through a long session; each step keeps only what it changed, but a
// load keeps both plans.
constexpr int UndoLimit = 200;

const char* StepText(int typingBox) {
    switch (typingBox) {
    case tbIFFreq:
        return "IF";
    case tbMaxOrderRX:
        return "Max RX order";
    case tbMaxOrderTX:
        return "Max TX order";
    case tbGapMode:
        return "Gap unit";
    case tbRejection:
        return "Spurious response rejection";
    case tbEmissionLimit:
        return "Emission limit";
    case tbWantedLevel:
        return "Wanted level";
    default:
        return "Band Gap";
    }
}

// "Delete" becomes Delete "40" when the step concerns just that band.
QString NamedStep(const QString& text, const TPlanChange& change) {
    const TBands& named = change.After.empty() ? change.Before : change.After;
    if (named.size() != 1 || change.Before.size() > 1)
        return text;
    return QStringLiteral("%1 \"%2\"").arg(text, QString::fromStdString(named.front().Name));
}

} // namespace

void TForm1::CreateUndo() {
    UndoStack = new QUndoStack(this);
    UndoStack->setUndoLimit(UndoLimit);
    Undo1 = UndoStack->createUndoAction(this);
    Undo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Redo1 = UndoStack->createRedoAction(this);
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(Undo1);
    addAction(Redo1);
    PopupMenu1->insertAction(trVFO1, Undo1);
    PopupMenu1->insertAction(trVFO1, Redo1);
    N0 = PopupMenu1->insertSeparator(trVFO1);

    const std::pair<TEdit*, TTypingBox> boxes[] = {
        {Edit1, tbIFFreq}, {Edit2, tbMaxOrderRX}, {Edit4, tbMaxOrderTX}, {Edit3, tbGap}};
    for (const auto& [box, typingBox] : boxes) {
        // Ctrl+Z in a box takes back its whole run of typing, as a step of the window.
        box->LeaveUndoKeysToWindow();
        connect(box, &TEdit::Change, this, [this, typingBox] {
            RunGuarded(Dialogs, this, [&] { SettingsTyped(typingBox); });
        });
        // Leaving the box or pressing Enter ends its run of typing.
        connect(box, &QLineEdit::editingFinished, this, [this] { ++TypingRun; });
    }
    connect(ComboBox1, &QComboBox::activated, this,
            [this] { RunGuarded(Dialogs, this, [&] { SettingsTyped(tbGapMode); }); });
}

void TForm1::ShowSettings() {
    const TWorkSettings& settings = Work.Settings();
    Edit1->setText(QString::number(settings.IFKHz));
    UpDown1->SetPosition(settings.MaxOrderRX);
    UpDown2->SetPosition(settings.MaxOrderTX);
    // An index the box does not have leaves it without a selection.
    ComboBox1->setCurrentIndex(settings.GapMode);
    Edit3->setText(QString::number(settings.Gap));
    Filters->ShowTargets(Work.Targets());
}

void TForm1::RecordStep(const QString& text, TStepName naming,
                        const std::function<void()>& action) {
    const TBands before = Work.Bands();
    const TPlanState stateBefore = Work.PlanState();
    try {
        action();
    } catch (...) {
        // A load that applied a map and then reported a setting it cannot use is undoable too.
        PushStep(text, naming, before, stateBefore);
        throw;
    }
    PushStep(text, naming, before, stateBefore);
}

void TForm1::ChangeWorkingSet(const QString& text,
                              const std::function<void(TWorkingSet&)>& change) {
    RecordStep(text, TStepName::Action, [&] {
        change(Work);
        {
            Updating = true;
            const auto done = qScopeGuard([this] { Updating = false; });
            ShowSettings();
        }
        ShowMixerChoices();
        RefreshBandList();
    });
}

void TForm1::PushStep(const QString& text, TStepName naming, const TBands& before,
                      const TPlanState& stateBefore) {
    TPlanChange change = MakePlanChange(before, Work.Bands(), stateBefore, Work.PlanState());
    if (!change.ChangesAnything())
        return;
    const QString name = naming == TStepName::ActionAndBand ? NamedStep(text, change) : text;
    PushCommand(name, std::move(change));
}

void TForm1::PushCommand(const QString& text, TPlanChange change, int typingBox) {
    auto* command = new TPlanCommand(
        text, std::move(change),
        [this](const TPlanState& state, std::size_t first, std::size_t count, const TBands& bands) {
            ApplyStep(state, first, count, bands);
        },
        typingBox, TypingRun);
    command->OnFailure = [this](const QString& message) { StepFailed(message); };
    UndoStack->push(command);
}

// The settings pass of a settings control, and what it changed as a step of typing in it.
void TForm1::SettingsTyped(int typingBox) {
    if (Updating)
        return;
    const TPlanState before = Work.PlanState();
    Edit1Change();
    if (Work.PlanState() == before)
        return;
    const bool unit = typingBox == tbGapMode;
    PushCommand(QString::fromLatin1(StepText(typingBox)),
                TPlanChange{before, Work.PlanState(), 0, {}, {}}, unit ? -1 : typingBox);
}

void TForm1::TargetsTyped(int box, const TTargets& targets) {
    const TPlanState before = Work.PlanState();
    Work.SetTargets(targets);
    if (Work.PlanState() == before)
        return;
    const int typingBox = tbRejection + box;
    PushCommand(QString::fromLatin1(StepText(typingBox)),
                TPlanChange{before, Work.PlanState(), 0, {}, {}}, typingBox);
    FillFilterColumn(); // the requirements, so the verdicts, follow the targets
    AutoRecalc();
}

void TForm1::ApplyStep(const TPlanState& state, std::size_t first, std::size_t count,
                       const TBands& bands) {
    // Fails before anything changes, so a failed step leaves the working set as it was.
    Work.Restore(state, first, count, bands);
    // The step is back in place; what goes wrong in showing it is reported as any failure.
    RunGuarded(Dialogs, this, [&] {
        {
            Updating = true;
            const auto done = qScopeGuard([this] { Updating = false; });
            ShowSettings();
        }
        ShowMixerChoices();
        if (count == 0 && bands.empty()) {
            Edit1Change();
            return;
        }
        RefreshBandList();
        // The band that came back is shown selected.
        if (!bands.empty())
            ListView1->selectRow(static_cast<int>(first));
    });
}

// A step that cannot be put back leaves the history behind it meaningless: it is reported and
// the history cleared once the stack has finished its own work, so the window and the stack
// agree again.
void TForm1::StepFailed(const QString& message) {
    Dialogs.ShowError(this, message);
    QMetaObject::invokeMethod(UndoStack, &QUndoStack::clear, Qt::QueuedConnection);
}

} // namespace tarnwick

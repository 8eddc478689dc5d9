/*
 * Ties the window's settings controls to the document's undo history. A change in a control goes
 * through OwnEdit to Document as a named step, and the notice that comes back to DocumentChanged
 * refreshes what the sender has not drawn itself. Acting and Drawn carry that knowledge from the
 * sender to the notice, while Updating keeps values set by the program from being recorded as
 * typing. CreateUndo needs the edit boxes, both combo boxes, PopupMenu1 and trVFO1 to exist
 * already.
 */
#include "MainWindow.h"

#include "TEdit.h"
#include "TFiltersPage.h"
#include "TSecondIFPage.h"
#include "TUpDown.h"
#include "TVirtualListView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>

namespace tarnwick {

namespace {

// Typing runs merge only within one box.
enum TTypingBox {
    tbIFFreq,
    tbMaxOrderRX,
    tbMaxOrderTX,
    tbGap,
    tbGapMode,
    // TargetsTyped adds its box number to this value, so the three targets must stay adjacent and
    // in this order: box 1 gives tbEmissionLimit and box 2 gives tbWantedLevel.
    tbRejection,
    tbEmissionLimit,
    tbWantedLevel,
    tbIF2,
    tbRoofing,
    tbMaxOrderRX2,
    tbScheme2,
    tbWantedLevel2
};

// tbGap has no case and takes the default, so a new enumerator left without a case would also be
// named "Band Gap".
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
    case tbIF2:
        return "IF2";
    case tbRoofing:
        return "Roofing bandwidth";
    case tbMaxOrderRX2:
        return "Max RX2 order";
    case tbScheme2:
        return "Second scheme";
    case tbWantedLevel2:
        return "Second wanted level";
    default:
        return "Band Gap";
    }
}

} // namespace

void TForm1::CreateUndo() {
    Undo1 = new QAction(this);
    Undo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Redo1 = new QAction(this);
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(Undo1, &QAction::triggered, this,
            [this] { RunGuarded(Dialogs, this, [&] { Document.Undo(); }); });
    connect(Redo1, &QAction::triggered, this,
            [this] { RunGuarded(Dialogs, this, [&] { Document.Redo(); }); });
    // Sets the captions and the enabled state now; otherwise they would wait for the first
    // dcHistory notice.
    ShowUndoActions();
    // An action that sits only in a popup menu does not answer its shortcut, so both are added to
    // the window as well.
    addAction(Undo1);
    addAction(Redo1);
    // Each insertion lands directly before trVFO1, which gives the order Undo, Redo, separator.
    PopupMenu1->insertAction(trVFO1, Undo1);
    PopupMenu1->insertAction(trVFO1, Redo1);
    N0 = PopupMenu1->insertSeparator(trVFO1);

    const std::pair<TEdit*, TTypingBox> boxes[] = {
        {Edit1, tbIFFreq}, {Edit2, tbMaxOrderRX},    {Edit4, tbMaxOrderTX},        {Edit3, tbGap},
        {IF2Edit, tbIF2},  {RoofingEdit, tbRoofing}, {RX2OrderEdit, tbMaxOrderRX2}};
    for (const auto& [box, typingBox] : boxes) {
        // Ctrl+Z in a box takes back its whole run of typing, as a step of the window.
        box->LeaveUndoKeysToWindow();
        connect(box, &TEdit::Change, this, [this, typingBox] {
            RunGuarded(Dialogs, this, [&] { SettingsTyped(typingBox); });
        });
        // Leaving the box or pressing Enter ends its run of typing.
        connect(box, &QLineEdit::editingFinished, this, [this] { ++TypingRun; });
    }
    // activated comes only from a choice by the user, so setCurrentIndex in ShowSettings does not
    // end up here.
    connect(ComboBox1, &QComboBox::activated, this,
            [this] { RunGuarded(Dialogs, this, [&] { SettingsTyped(tbGapMode); }); });
    connect(Scheme2ComboBox, &QComboBox::activated, this,
            [this] { RunGuarded(Dialogs, this, [&] { SettingsTyped(tbScheme2); }); });
}

// Fills the controls from Work. Setting a box can raise its change signal, so DocumentChanged
// calls this with Updating set.
void TForm1::ShowSettings() {
    const TWorkSettings& settings = Work.Settings();
    Edit1->setText(QString::number(settings.IFKHz));
    UpDown1->SetPosition(settings.MaxOrderRX);
    UpDown2->SetPosition(settings.MaxOrderTX);
    // An index the box does not have leaves it without a selection.
    ComboBox1->setCurrentIndex(settings.GapMode);
    Edit3->setText(QString::number(settings.Gap));
    ShowSecondStage();
    Filters->ShowTargets(Work.Targets());
    ShowSecondLevels();
}

void TForm1::ShowUndoActions() {
    const TUndoHistory& history = Document.History();
    // A step named "IF" reads "Undo IF"; an empty name leaves the bare verb.
    const auto caption = [](const char* verb, const std::string& step) {
        QString text = QString::fromLatin1(verb);
        if (!step.empty())
            text += QLatin1Char(' ') + QString::fromStdString(step);
        return text;
    };
    Undo1->setText(caption("Undo", history.UndoText()));
    Undo1->setEnabled(history.CanUndo());
    Redo1->setText(caption("Redo", history.RedoText()));
    Redo1->setEnabled(history.CanRedo());
}

void TForm1::ShowChoices() {
    const TSpurView view = Document.View();
    RadioButton1->setChecked(view == TSpurView::svBoth);
    RadioButton2->setChecked(view == TSpurView::svRX);
    RadioButton3->setChecked(view == TSpurView::svTX);
    AllSpurCheckBox->setChecked(Document.ShowAll());
    const int sortIndex = static_cast<int>(Document.Sort());
    // A sort order without an entry in the box leaves the selection as it is, where
    // setCurrentIndex would clear it.
    if (sortIndex < SortComboBox->count())
        SortComboBox->setCurrentIndex(sortIndex);
}

void TForm1::Send(const TDocument::TEditing& editing, unsigned drawn) {
    OwnEdit(drawn, [&] { Document.Edit(editing); });
}

// Marks notices that arrive while send runs as the window's own. Calls may nest: Acting counts the
// depth, and Drawn gathers the parts drawn until the next outermost call clears it. An outer call
// with 0 around an inner one with dcTargets therefore has dcTargets in Drawn from then on.
void TForm1::OwnEdit(unsigned drawn, const std::function<void()>& send) {
    if (Acting++ == 0)
        Drawn = 0;
    Drawn |= drawn;
    // Lowers the count even when send throws. A count left above zero would make a later undo look
    // like the window's own edit, and the controls would not be refilled.
    const auto done = qScopeGuard([this] { --Acting; });
    send();
}

void TForm1::RecordStep(const QString& text, TStepNaming naming,
                        const std::function<void()>& action) {
    OwnEdit(0,
            [&] { Document.Change(text.toStdString(), naming, [&](TWorkingSet&) { action(); }); });
}

// The settings pass of a settings control, and what it changed as a step of typing in it.
void TForm1::SettingsTyped(int typingBox) {
    // Without this return, refilling the boxes after an undo could be recorded as new typing.
    if (Updating)
        return;
    // A choice from a list is a step of its own.
    const bool unit = typingBox == tbGapMode || typingBox == tbScheme2;
    // Typing 1, 0, 7 into Edit1 sends tbIFFreq three times with the same TypingRun;
    // editingFinished then raises the run, so the next key belongs to a new one. The -1 matches no
    // box.
    OwnEdit(0, [&] {
        Document.Type(unit ? -1 : typingBox, TypingRun, StepText(typingBox),
                      [&](TWorkingSet&) { Edit1Change(); });
    });
}

void TForm1::TargetsTyped(int box, const TTargets& targets) {
    const TPlanState before = Work.PlanState();
    OwnEdit(dcTargets, [&] {
        Document.Type(tbRejection + box, TypingRun, StepText(tbRejection + box),
                      [&](TWorkingSet& work) { work.SetTargets(targets); });
    });
    // When the plan state compares equal before and after, the filter column and the results need
    // no new pass.
    if (Work.PlanState() == before)
        return;
    FillFilterColumn(); // the requirements, so the verdicts, follow the targets
    AutoRecalc();
}

void TForm1::SecondWantedLevelTyped(double level) {
    if (!Work.SecondStage())
        return;
    // The level is changed in a copy; Work receives it only inside the recorded step, through
    // SetSecondStage.
    TSecondStage stage = *Work.SecondStage();
    stage.WantedLevel = level;
    OwnEdit(dcSecondStage, [&] {
        Document.Type(tbWantedLevel2, TypingRun, StepText(tbWantedLevel2),
                      [&](TWorkingSet& work) { work.SetSecondStage(stage); });
    });
    KeptStage = stage;
    AutoRecalc();
}

void TForm1::DocumentChanged(const TDocumentNotice& notice) {
    if (notice.Touches(dcHistory))
        ShowUndoActions();
    // The chart paints in the view of the moment, recalculated or not.
    if (notice.Touches(dcChoices))
        ListView3->viewport()->update();
    // Drawn counts only during an own edit. Its value outlives the edit, so it must not hide parts
    // of a change that comes from Undo or Redo.
    const bool own = Acting > 0;
    TDocumentNotice rest = notice;
    if (own)
        rest.Changes &= ~Drawn;
    // A step that could not be put back has been reported by whoever asked for it.
    RunGuarded(Dialogs, this, [&] {
        // The controls are refilled before FollowChange, so that a settings pass started there
        // finds the boxes in step with the document. Each guard ends with its block, so Updating
        // is down again by then.
        if (!own && rest.Touches(dcPlan)) {
            Updating = true;
            const auto done = qScopeGuard([this] { Updating = false; });
            ShowSettings();
        }
        if (!own && rest.Touches(dcChoices)) {
            Updating = true;
            const auto done = qScopeGuard([this] { Updating = false; });
            ShowChoices();
        }
        FollowChange(rest, own);
    });
}

// Refreshes what depends on the changed parts. A change to bands or filters goes through the band
// list; only without one does a change of plan or choices call Edit1Change here.
void TForm1::FollowChange(const TDocumentNotice& notice, bool own) {
    if (notice.Touches(dcPlan))
        ShowMixerChoices();
    if (notice.Touches(dcChoices))
        DropStaleRanking();
    if (notice.Touches(dcBands | dcFilters)) {
        if (own)
            RefreshBandListAfterEdit();
        else
            RefreshBandList();
        // The band that came back is shown selected.
        if (notice.BroughtBack)
            ListView1->selectRow(static_cast<int>(*notice.BroughtBack));
    } else if (notice.Touches((dcPlan | dcChoices) & ~dcFile)) {
        // The file's name alone changes no result.
        Edit1Change();
    }
}

} // namespace tarnwick

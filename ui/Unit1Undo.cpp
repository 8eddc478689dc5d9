#include "Unit1.h"

#include "TEdit.h"
#include "TPlanCommand.h"
#include "TVirtualListView.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QScopeGuard>
#include <QUndoStack>

namespace tarnwick {

namespace {

// Typing runs merge only within one box.
enum TTypingBox { tbIFFreq, tbMaxOrderRX, tbMaxOrderTX, tbGap };

// Enough to step back through a long session; each step keeps only what it changed, but a
// load keeps both plans.
constexpr int UndoLimit = 200;

QString& Field(TSettingsState& settings, int typingBox) {
    switch (typingBox) {
    case tbIFFreq:
        return settings.IFFreq;
    case tbMaxOrderRX:
        return settings.MaxOrderRX;
    case tbMaxOrderTX:
        return settings.MaxOrderTX;
    default:
        return settings.Gap;
    }
}

const char* StepText(int typingBox) {
    switch (typingBox) {
    case tbIFFreq:
        return "IF";
    case tbMaxOrderRX:
        return "Max RX order";
    case tbMaxOrderTX:
        return "Max TX order";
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
        connect(box, &TEdit::Change, this, [this, box, typingBox] {
            RunGuarded(Dialogs, this, [&] { RecordTyping(box, typingBox); });
        });
        // Leaving the box or pressing Enter ends its run of typing.
        connect(box, &QLineEdit::editingFinished, this, [this] { ++TypingRun; });
    }
    LastGapMode = ComboBox1->currentIndex();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, Guard(&TForm1::RecordGapUnit));
}

TSettingsState TForm1::CurrentSettings() const {
    return {Edit1->text(), Edit2->text(), Edit4->text(), ComboBox1->currentIndex(),
            Edit3->text(), Mixer,         MapFileName};
}

void TForm1::ShowSettings(const TSettingsState& settings) {
    Edit1->setText(settings.IFFreq);
    Edit2->setText(settings.MaxOrderRX);
    Edit4->setText(settings.MaxOrderTX);
    ComboBox1->setCurrentIndex(settings.GapMode);
    Edit3->setText(settings.Gap);
    SetMixer(settings.Mixer);
    MapFileName = settings.MapFileName;
}

void TForm1::RecordStep(const QString& text, TStepName naming,
                        const std::function<void()>& action) {
    const TBands before = Bands;
    const TSettingsState settingsBefore = CurrentSettings();
    try {
        action();
    } catch (...) {
        // A load that applied a map and then reported a setting it cannot use is undoable too.
        PushStep(text, naming, before, settingsBefore);
        throw;
    }
    PushStep(text, naming, before, settingsBefore);
}

void TForm1::PushStep(const QString& text, TStepName naming, const TBands& before,
                      const TSettingsState& settingsBefore) {
    TPlanChange change = MakePlanChange(before, Bands, settingsBefore, CurrentSettings());
    if (!change.ChangesAnything())
        return;
    const QString name = naming == TStepName::ActionAndBand ? NamedStep(text, change) : text;
    PushCommand(name, std::move(change));
}

void TForm1::PushCommand(const QString& text, TPlanChange change, int typingBox) {
    UndoStack->push(new TPlanCommand(
        text, std::move(change),
        [this](const TSettingsState& settings, std::size_t first, std::size_t count,
               const TBands& bands) { ApplyStep(settings, first, count, bands); },
        typingBox, TypingRun));
}

void TForm1::RecordTyping(const TEdit* box, int typingBox) {
    if (Updating)
        return;
    const TSettingsState after = CurrentSettings();
    TSettingsState before = after;
    Field(before, typingBox) = box->PreviousText();
    PushCommand(QString::fromLatin1(StepText(typingBox)), TPlanChange{before, after, 0, {}, {}},
                typingBox);
}

void TForm1::RecordGapUnit(int index) {
    const int previous = std::exchange(LastGapMode, index);
    if (Updating)
        return;
    TSettingsState after = CurrentSettings();
    TSettingsState before = after;
    before.GapMode = previous;
    PushCommand(QStringLiteral("Gap unit"), TPlanChange{before, after, 0, {}, {}});
}

void TForm1::ApplyStep(const TSettingsState& settings, std::size_t first, std::size_t count,
                       const TBands& bands) {
    // Runs from the undo actions, inside Qt: a failure goes to the error box.
    RunGuarded(Dialogs, this, [&] {
        {
            Updating = true;
            const auto done = qScopeGuard([this] { Updating = false; });
            ShowSettings(settings);
        }
        if (count == 0 && bands.empty()) {
            Edit1Change();
            return;
        }
        ReplaceBands(Bands, first, count, bands);
        RefreshBandList();
        // The band that came back is shown selected.
        if (!bands.empty())
            ListView1->selectRow(static_cast<int>(first));
    });
}

} // namespace tarnwick

/*
 * Edits a mixer's spur table and levels in a grid and a few boxes, for the first mixer or, with
 * the "same as the first" box shown, for the second. A cell is read once, by MarkCell when it is
 * typed or by ShowTable when it is filled, and carries its number in RejectionRole and its problem
 * in its tool tip; ReadTable collects these. The OK button does a trial read that throws on bad
 * input, and the free functions at the end read again once the dialog is accepted. Code that
 * changes cells itself blocks the grid's signals to keep MarkCell out.
 */
#include "TMixerDialog.h"
#include "engine/Error.h"

#include "ErrorGuard.h"
#include "LocaleNumber.h"
#include "TDialogs.h"
#include "engine/MixerTable.h"
#include "engine/TextConvert.h"
#include "render/FormFont.h"
#include "render/LocalName.h"
#include "workset/PlanFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace tarnwick {

namespace {

constexpr int CellWidth = 48;
const QColor BadCellColor(255, 190, 190);

// What a cell holds: none when it is empty (not given) or no rejection, then with the reason.
struct TCellReading {
    std::optional<double> Rejection;
    QString Problem;
};

// Reads a cell's text, once, where it is typed: ">x" is read as x, as the importer reads a bound
// (at least x dB down).
TCellReading ReadCell(const QString& text) {
    // Blank text gives neither a number nor a problem, so an emptied cell counts as not given.
    // ">40" gives 40, "-5" and "abc" give only a problem.
    const QString cell = text.trimmed();
    if (cell.isEmpty())
        return {};
    const std::optional<double> value =
        ReadLocaleNumber(cell.startsWith(QLatin1Char('>')) ? cell.mid(1) : cell);
    if (!value)
        return {{},
                QString::fromStdString(QuotedText(text.toStdString())) +
                    QStringLiteral(" is not a number")};
    if (*value < 0)
        return {{},
                QString::fromStdString(QuotedText(text.toStdString())) +
                    QStringLiteral(" is negative: a rejection is 0 dB or more")};
    return {value, {}};
}

// The role under which a cell carries the rejection read from it or shown in it.
constexpr int RejectionRole = Qt::UserRole;

QString CellName(int m, int n) {
    return QStringLiteral("Cell m = %1, n = %2").arg(m).arg(n);
}

QLineEdit* MakeLevelEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setFixedWidth(70);
    return edit;
}

// A level box's number within the levels' range; fails naming the box's caption and selects its
// text.
double ReadLevel(QLineEdit* edit, const QString& caption) {
    // Two failures end in the same place: text that gives no value keeps the message prepared
    // here, and a TError from ReadLocaleLevel replaces it with its own. Either way the box gets
    // the focus and the error starts with the caption, as in "Floor: ...".
    const std::string text = edit->text().toStdString();
    std::string problem = QuotedText(text) + " is not a number";
    try {
        if (const std::optional<double> value = ReadLocaleLevel(edit->text()))
            return *value;
    } catch (const TError& e) {
        problem = e.what();
    }
    edit->setFocus();
    edit->selectAll();
    throw TError(caption.toStdString() + ": " + problem);
}

std::optional<double> ReadOptionalLevel(QLineEdit* edit, const QString& caption) {
    // Only a blank box means "not given"; wrong text still fails in ReadLevel and is not taken for
    // a missing level.
    if (edit->text().trimmed().isEmpty())
        return std::nullopt;
    return ReadLevel(edit, caption);
}

} // namespace

TMixerDialog::TMixerDialog(TDialogs& dialogs, QWidget* parent) : QDialog(parent), Dialogs(dialogs) {
    setWindowTitle(QStringLiteral("Mixer spur table"));
    setFont(FormFont(11));

    auto* layout = new QVBoxLayout(this);
    SameAsFirstCheckBox = new QCheckBox(QStringLiteral("Same as the first mixer"), this);
    // Hidden is also the mark of the first mixer's dialog: OKClick and EnableOwnMixer test
    // isHidden(). That asks for the box's own state, so it holds before the window is on screen
    // and after it has closed.
    SameAsFirstCheckBox->hide();
    layout->addWidget(SameAsFirstCheckBox);
    connect(SameAsFirstCheckBox, &QCheckBox::toggled, this, &TMixerDialog::EnableOwnMixer);
    // The controls must exist before the layouts below take them and before ShowMixer at the end
    // fills them.
    CreateGridControls();
    CreateLevelControls();
    CreateButtons();
    layout->addWidget(GridLabel);
    layout->addWidget(Grid, 1);
    auto* gridButtons = new QHBoxLayout;
    for (QPushButton* button :
         {AddRowButton, RemoveRowButton, AddColumnButton, RemoveColumnButton, TransposeButton})
        gridButtons->addWidget(button);
    gridButtons->addStretch();
    layout->addLayout(gridButtons);

    // Kept as a member because ShowSecondMixer hides two of its rows, finding them by their edit
    // boxes.
    Levels = new QFormLayout;
    Levels->addRow(QStringLiteral("Reference level Pref, dBm"), RefLevelEdit);
    Levels->addRow(QStringLiteral("RX signal level Prx, dBm"), RxLevelEdit);
    Levels->addRow(QStringLiteral("TX IF level Ptx, dBm"), TxLevelEdit);
    Levels->addRow(QStringLiteral("Floor, dBc"), FloorEdit);
    Levels->addRow(LimitCheckBox, LimitEdit);
    layout->addLayout(Levels);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ImportButton);
    buttons->addWidget(new QLabel(QStringLiteral("Rows are:"), this));
    buttons->addWidget(RowsComboBox);
    buttons->addSpacing(12);
    for (QPushButton* button : {ExportButton, ClearButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    ImportDialog = {TFileDialog::TKind::Open,
                    QStringLiteral("Import mixer table"),
                    QStringLiteral("Mixer tables (*.csv *.tsv *.txt);;All files (*)"),
                    {},
                    {}};
    // The file's ending chooses commas or tabs.
    ExportDialog = {TFileDialog::TKind::Save,
                    QStringLiteral("Export mixer table"),
                    QStringLiteral("CSV file (*.csv);;TSV file (*.tsv)"),
                    QStringLiteral("csv"),
                    {}};

    // Starts from an empty grid and a default TMixer's levels, so the buttons and the limit box
    // are in a consistent state even before a caller shows a mixer.
    ShowMixer(std::nullopt);
    resize(640, 520);
}

void TMixerDialog::CreateGridControls() {
    GridLabel = new QLabel(QStringLiteral("Rejection R(m, n) in dB below the wanted output; "
                                          "rows: signal harmonic m, columns: LO harmonic n; "
                                          "an empty cell is not given"),
                           this);
    GridLabel->setWordWrap(true);
    Grid = new QTableWidget(this);
    Grid->horizontalHeader()->setDefaultSectionSize(CellWidth);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    // Numbers right-aligned, also in the cells the user fills.
    auto* prototype = new QTableWidgetItem;
    prototype->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The grid owns the prototype and clones it for cells the user starts to fill; ShowTable
    // clones it as well, so both kinds of cell look alike.
    Grid->setItemPrototype(prototype);
    Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Edits by the user and by the Delete action both arrive here, so a cell's stored number
    // follows its text.
    connect(Grid, &QTableWidget::itemChanged, this, &TMixerDialog::MarkCell);
    // Delete empties the selected cells: "not given".
    auto* clearCells = new QAction(Grid);
    clearCells->setShortcut(QKeySequence::Delete);
    // Active only while the grid itself has the focus; in an open cell editor Delete still removes
    // a character.
    clearCells->setShortcutContext(Qt::WidgetShortcut);
    Grid->addAction(clearCells);
    connect(clearCells, &QAction::triggered, this, [this] {
        // Cells never filled have no item and need no clearing. Signals stay on here, as MarkCell
        // must drop the stored number and any problem mark.
        for (QTableWidgetItem* item : Grid->selectedItems())
            item->setText(QString());
    });

    AddRowButton = new QPushButton(QStringLiteral("Add row"), this);
    RemoveRowButton = new QPushButton(QStringLiteral("Remove row"), this);
    AddColumnButton = new QPushButton(QStringLiteral("Add column"), this);
    RemoveColumnButton = new QPushButton(QStringLiteral("Remove column"), this);
    TransposeButton = new QPushButton(QStringLiteral("Transpose"), this);
    connect(AddRowButton, &QPushButton::clicked, this, &TMixerDialog::AddRowClick);
    connect(RemoveRowButton, &QPushButton::clicked, this, &TMixerDialog::RemoveRowClick);
    connect(AddColumnButton, &QPushButton::clicked, this, &TMixerDialog::AddColumnClick);
    connect(RemoveColumnButton, &QPushButton::clicked, this, &TMixerDialog::RemoveColumnClick);
    connect(TransposeButton, &QPushButton::clicked, this, &TMixerDialog::TransposeClick);
}

void TMixerDialog::CreateLevelControls() {
    RefLevelEdit = MakeLevelEdit(this);
    RxLevelEdit = MakeLevelEdit(this);
    TxLevelEdit = MakeLevelEdit(this);
    // A blank box is a valid entry for these two, and the placeholder tells what it stands for.
    for (QLineEdit* edit : {RxLevelEdit, TxLevelEdit})
        edit->setPlaceholderText(QStringLiteral("= Pref"));
    FloorEdit = MakeLevelEdit(this);
    LimitCheckBox = new QCheckBox(QStringLiteral("Limit, dBc: leave out weaker spurs"), this);
    LimitEdit = MakeLevelEdit(this);
    connect(LimitCheckBox, &QCheckBox::toggled, LimitEdit, &QWidget::setEnabled);
}

void TMixerDialog::CreateButtons() {
    ImportButton = new QPushButton(QStringLiteral("Import ..."), this);
    // Makers print either way round; the grid always shows signal harmonics down the rows.
    RowsComboBox = new QComboBox(this);
    // Each entry carries its TTableRows value as an int, which ImportClick casts back, so the
    // order and wording of the entries can change freely.
    RowsComboBox->addItem(QStringLiteral("signal harmonic"),
                          QVariant::fromValue(static_cast<int>(TTableRows::trSignal)));
    RowsComboBox->addItem(QStringLiteral("LO harmonic"),
                          QVariant::fromValue(static_cast<int>(TTableRows::trLO)));
    RowsComboBox->setToolTip(QStringLiteral("What the rows of the file Import reads list"));
    ExportButton = new QPushButton(QStringLiteral("Export ..."), this);
    ClearButton = new QPushButton(QStringLiteral("Clear"), this);
    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Cancel"), this);

    // Wraps the handlers that can throw, so that an error is dealt with through Dialogs and does
    // not escape into Qt's event loop. Cancel and the row and column buttons are connected
    // directly.
    const auto guarded = [this](void (TMixerDialog::*handler)()) {
        return GuardedSlot(Dialogs, this, handler);
    };
    connect(ImportButton, &QPushButton::clicked, this, guarded(&TMixerDialog::ImportClick));
    connect(ExportButton, &QPushButton::clicked, this, guarded(&TMixerDialog::ExportClick));
    connect(ClearButton, &QPushButton::clicked, this, guarded(&TMixerDialog::ClearClick));
    connect(OKButton, &QPushButton::clicked, this, guarded(&TMixerDialog::OKClick));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the grid and the level boxes from a mixer. None gives an empty grid with the levels of a
// default TMixer, which is also how ClearClick resets the dialog.
void TMixerDialog::ShowMixer(const std::optional<TMixer>& mixer) {
    const TMixer shown = mixer.value_or(TMixer{});
    if (mixer)
        ShowTable(mixer->Table);
    else
        ResizeGrid(0, 0);
    RefLevelEdit->setText(LocaleNumberText(shown.RefLevel));
    RxLevelEdit->setText(shown.RxLevel ? LocaleNumberText(*shown.RxLevel) : QString());
    TxLevelEdit->setText(shown.TxLevel ? LocaleNumberText(*shown.TxLevel) : QString());
    FloorEdit->setText(LocaleNumberText(shown.Floor));
    LimitCheckBox->setChecked(shown.Limit.has_value());
    // Set explicitly because toggled is sent only when the check state changes; a box that was
    // already unchecked would otherwise leave the edit as it was.
    LimitEdit->setEnabled(shown.Limit.has_value());
    // Without a limit the box holds the floor, so ticking the limit starts from a usable number.
    LimitEdit->setText(LocaleNumberText(shown.Limit.value_or(shown.Floor)));
}

// Each cell carries the number it shows, so that nothing reads its text back.
void TMixerDialog::ShowTable(const TMixerTable& table) {
    // Old cells go first: a missing entry in the new table creates no item, so an old value would
    // otherwise stay visible there.
    Grid->clearContents();
    ResizeGrid(table.Rows(), table.Cols());
    // Blocked so that MarkCell does not replace the table's own number with one read back from the
    // displayed text.
    const QSignalBlocker quiet(Grid);
    for (int m = 0; m < table.Rows(); ++m) {
        for (int n = 0; n < table.Cols(); ++n) {
            if (const std::optional<double> dB = table.Rejection(m, n)) {
                QTableWidgetItem* item = Grid->itemPrototype()->clone();
                item->setText(LocaleNumberText(*dB));
                item->setData(RejectionRole, *dB);
                Grid->setItem(m, n, item);
            }
        }
    }
}

void TMixerDialog::ResizeGrid(int rows, int columns) {
    // Shrinking deletes the cells outside the new size, growing adds cells without items. The
    // headers are written anew for the whole grid, counting from 0.
    Grid->setRowCount(rows);
    Grid->setColumnCount(columns);
    QStringList m, n;
    for (int i = 0; i < rows; ++i)
        m << QStringLiteral("m = %1").arg(i);
    for (int i = 0; i < columns; ++i)
        n << QStringLiteral("n = %1").arg(i);
    Grid->setVerticalHeaderLabels(m);
    Grid->setHorizontalHeaderLabels(n);
    UpdateGridState();
}

void TMixerDialog::UpdateGridState() {
    AddRowButton->setEnabled(Grid->rowCount() < MaxTableSize);
    AddColumnButton->setEnabled(Grid->columnCount() < MaxTableSize);
    RemoveRowButton->setEnabled(Grid->rowCount() > 0);
    RemoveColumnButton->setEnabled(Grid->columnCount() > 0);
    // Rows alone are tested, since the add and remove handlers keep the grid from having rows
    // without columns or the reverse.
    TransposeButton->setEnabled(Grid->rowCount() > 0);
}

// A grid of one row or column has both; removing the last one leaves no table.
void TMixerDialog::AddRowClick() {
    // From an empty grid this gives 1 x 1, as a row without a column could not hold a cell.
    ResizeGrid(Grid->rowCount() + 1, std::max(Grid->columnCount(), 1));
}

void TMixerDialog::AddColumnClick() {
    ResizeGrid(std::max(Grid->rowCount(), 1), Grid->columnCount() + 1);
}

void TMixerDialog::RemoveRowClick() {
    const int rows = Grid->rowCount() - 1;
    // Removing the only row of a 1 x 5 grid gives 0 x 0, not 0 x 5.
    ResizeGrid(std::max(rows, 0), rows > 0 ? Grid->columnCount() : 0);
}

void TMixerDialog::RemoveColumnClick() {
    const int columns = Grid->columnCount() - 1;
    ResizeGrid(columns > 0 ? Grid->rowCount() : 0, std::max(columns, 0));
}

void TMixerDialog::TransposeClick() {
    const int rows = Grid->rowCount();
    const int columns = Grid->columnCount();
    const QModelIndex current = Grid->currentIndex();
    std::vector<QTableWidgetItem*> items; // row by row; taken items keep their text and mark
    const QSignalBlocker quiet(Grid);     // and what was read from them
    // takeItem passes ownership to the vector, so the resize below cannot delete cells. Empty
    // places are stored as null to keep the index regular.
    for (int m = 0; m < rows; ++m)
        for (int n = 0; n < columns; ++n)
            items.push_back(Grid->takeItem(m, n));
    ResizeGrid(columns, rows);
    // In a 2 x 3 grid the cell m = 1, n = 2 is item 1 * 3 + 2 = 5 and goes to row 2, column 1.
    // Each non-null item must go back, as the grid owns it again only then.
    for (int m = 0; m < rows; ++m)
        for (int n = 0; n < columns; ++n)
            if (QTableWidgetItem* item = items[static_cast<std::size_t>(m * columns + n)])
                Grid->setItem(n, m, item);
    if (current.isValid())
        Grid->setCurrentCell(current.column(), current.row());
}

void TMixerDialog::MarkCell(QTableWidgetItem* item) {
    const TCellReading cell = ReadCell(item->text());
    // Storing the number, colour and tip changes the item too; with signals on, each change would
    // call this handler again.
    const QSignalBlocker quiet(Grid);
    // An invalid QVariant stands for no number, which keeps it apart from a rejection of 0 dB. A
    // correct entry also clears the colour and tip of an earlier mistake.
    item->setData(RejectionRole, cell.Rejection ? QVariant(*cell.Rejection) : QVariant());
    item->setBackground(cell.Problem.isEmpty() ? QBrush() : QBrush(BadCellColor));
    item->setToolTip(cell.Problem);
}

// Each cell as it was read when typed or shown (MarkCell, ShowTable); its tip holds its problem.
TMixerTable TMixerDialog::ReadTable() {
    TMixerTable table(Grid->rowCount(), Grid->columnCount());
    for (int m = 0; m < Grid->rowCount(); ++m) {
        for (int n = 0; n < Grid->columnCount(); ++n) {
            const QTableWidgetItem* item = Grid->item(m, n);
            if (!item)
                continue;
            // Stops at the first bad cell, row by row, and makes it current so that the user sees
            // which one the message means.
            if (const QString problem = item->toolTip(); !problem.isEmpty()) {
                Grid->setCurrentCell(m, n);
                Grid->setFocus();
                throw TError((CellName(m, n) + QStringLiteral(": ") + problem).toStdString());
            }
            if (const QVariant rejection = item->data(RejectionRole); rejection.isValid())
                table.SetRejection(m, n, rejection.toDouble());
        }
    }
    return table;
}

std::optional<TMixer> TMixerDialog::ReadMixer() {
    // An empty grid means no mixer at all, and the level boxes are then not read, so wrong text in
    // them does not stop OK.
    if (Grid->rowCount() == 0 || Grid->columnCount() == 0)
        return std::nullopt;
    TMixer mixer;
    mixer.Table = ReadTable();
    mixer.RefLevel = ReadLevel(RefLevelEdit, QStringLiteral("Pref"));
    mixer.RxLevel = ReadOptionalLevel(RxLevelEdit, QStringLiteral("Prx"));
    mixer.TxLevel = ReadOptionalLevel(TxLevelEdit, QStringLiteral("Ptx"));
    mixer.Floor = ReadLevel(FloorEdit, QStringLiteral("Floor"));
    if (LimitCheckBox->isChecked())
        mixer.Limit = ReadLevel(LimitEdit, QStringLiteral("Limit"));
    return mixer;
}

void TMixerDialog::ImportClick() {
    if (!Dialogs.Execute(this, ImportDialog))
        return;
    // The file is read before ShowTable is entered, so a failed import leaves the grid untouched.
    // The level boxes keep their values, as only a table is imported.
    ShowTable(OpenMixerTableFile(LocalName(ImportDialog.FileName),
                                 static_cast<TTableRows>(RowsComboBox->currentData().toInt())));
}

void TMixerDialog::ExportClick() {
    if (Grid->rowCount() == 0 || Grid->columnCount() == 0)
        throw TError("The grid is empty: there is no table to export");
    // Read before the file name is asked for: a bad cell is reported at once, not after the user
    // has chosen a file.
    const TMixerTable table = ReadTable();
    if (!Dialogs.Execute(this, ExportDialog))
        return;
    SaveMixerTableFile(LocalName(ExportDialog.FileName), table);
}

void TMixerDialog::ClearClick() {
    ShowMixer(std::nullopt);
}

void TMixerDialog::OKClick() {
    // The results are dropped on purpose: the reading is done for its errors. A throw skips
    // accept(), so the dialog stays open with the faulty box or cell selected.
    if (SameAsFirstCheckBox->isHidden())
        ReadMixer();
    else
        ReadSecondMixer();
    accept();
}

// Prepares the dialog for the second mixer, each setting falling back on the first mixer's where
// the second has none. The received and transmitted level rows are hidden, and ReadSecondMixer
// does not read them.
void TMixerDialog::ShowSecondMixer(const TSecondMixer& mixer, const std::optional<TMixer>& first) {
    setWindowTitle(QStringLiteral("Second mixer spur table"));
    SameAsFirstCheckBox->show();
    Levels->setRowVisible(RxLevelEdit, false);
    Levels->setRowVisible(TxLevelEdit, false);
    // What the second mixer works with: its own settings, the first's for the rest.
    std::optional<TMixer> shown = first;
    if (mixer.Table) {
        TMixer own = first.value_or(TMixer{});
        own.Table = *mixer.Table;
        shown = own;
    }
    // Must precede the lines below: it also writes the first mixer's levels into the boxes, which
    // the second's own values then replace.
    ShowMixer(shown);
    const TMixer levels = first.value_or(TMixer{});
    RefLevelEdit->setText(LocaleNumberText(mixer.RefLevel.value_or(levels.RefLevel)));
    FloorEdit->setText(LocaleNumberText(mixer.Floor.value_or(levels.Floor)));
    // Limit is an optional within an optional. An empty outer one follows the first mixer; an
    // outer one holding nothing means "no limit", even if the first mixer has -80.
    const std::optional<double> limit = mixer.Limit.value_or(levels.Limit);
    LimitCheckBox->setChecked(limit.has_value());
    LimitEdit->setEnabled(limit.has_value());
    LimitEdit->setText(LocaleNumberText(limit.value_or(mixer.Floor.value_or(levels.Floor))));
    SameAsFirstCheckBox->setChecked(mixer.IsEmpty());
    // Called even if the check state did not change and sent no signal. It also has to come after
    // ShowMixer, whose resize enables the row and column buttons regardless of the check box.
    EnableOwnMixer();
}

TSecondMixer TMixerDialog::ReadSecondMixer() {
    // An empty TSecondMixer follows the first in everything. The boxes are not read, so their
    // contents cannot cause an error.
    if (SameAsFirstCheckBox->isChecked())
        return {};
    TSecondMixer mixer;
    // An empty grid leaves Table unset, and ShowSecondMixer then shows the first mixer's table.
    // The levels are stored even when they equal the first's, so from then on they no longer
    // follow it.
    if (Grid->rowCount() > 0 && Grid->columnCount() > 0)
        mixer.Table = ReadTable();
    mixer.RefLevel = ReadLevel(RefLevelEdit, QStringLiteral("Pref"));
    mixer.Floor = ReadLevel(FloorEdit, QStringLiteral("Floor"));
    // Unticked stores an inner empty value, not an unset Limit: the second mixer then has no limit
    // whatever the first one has.
    mixer.Limit = LimitCheckBox->isChecked()
                      ? std::optional<double>(ReadLevel(LimitEdit, QStringLiteral("Limit")))
                      : std::optional<double>();
    return mixer;
}

// While the second mixer is the first, what the first has is shown but cannot be changed here.
void TMixerDialog::EnableOwnMixer() {
    // In the first mixer's dialog the check box is hidden, so the controls count as its own
    // whatever the box's state.
    const bool own = SameAsFirstCheckBox->isHidden() || !SameAsFirstCheckBox->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{
             Grid, AddRowButton, RemoveRowButton, AddColumnButton, RemoveColumnButton,
             TransposeButton, RefLevelEdit, FloorEdit, LimitCheckBox, ImportButton, RowsComboBox,
             ClearButton})
        control->setEnabled(own);
    LimitEdit->setEnabled(own && LimitCheckBox->isChecked());
    // The loop enables all the grid buttons alike; this disables again those the grid's size rules
    // out, such as "Remove row" on an empty grid.
    if (own)
        UpdateGridState();
}

bool MixerTableDialog(TDialogs& dialogs, QWidget* parent, std::optional<TMixer>& mixer) {
    TMixerDialog form(dialogs, parent);
    form.ShowMixer(mixer);
    if (form.exec() != QDialog::Accepted)
        return false;
    // OKClick has already read the same contents without an error. On Cancel the caller's mixer is
    // left as it was.
    mixer = form.ReadMixer();
    return true;
}

bool SecondMixerTableDialog(TDialogs& dialogs, QWidget* parent, TSecondMixer& mixer,
                            const std::optional<TMixer>& first) {
    TMixerDialog form(dialogs, parent);
    form.ShowSecondMixer(mixer, first);
    if (form.exec() != QDialog::Accepted)
        return false;
    // Assigned only after OK; an empty result means that the second mixer follows the first.
    mixer = form.ReadSecondMixer();
    return true;
}

} // namespace tarnwick

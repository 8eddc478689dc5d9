#pragma once

#include "TFileDialog.h"
#include "engine/Error.h"
#include "engine/MixerTable.h"
#include "engine/SecondStage.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace tarnwick {

class TDialogs;

// The mixer spur table dialog: the rejections R(m, n) in an editable grid (rows m, columns n,
// an empty cell not given), the drive levels, the floor and the limit. An empty grid means no
// table. Numbers are read and shown in the user's locale; a bad cell is marked as it is typed,
// and OK refuses it with a message naming the cell, keeping everything typed.
class TMixerDialog : public QDialog {
    Q_OBJECT

  public:
    // Failures of its buttons go to dialogs' error box; file names are asked through it too.
    TMixerDialog(TDialogs& dialogs, QWidget* parent = nullptr);

    // Fills the dialog; none shows an empty grid and the default levels.
    void ShowMixer(const std::optional<TMixer>& mixer);

    // What the dialog holds: none for an empty grid. Fails (TError) naming the first bad value,
    // whose box or cell then has the focus.
    std::optional<TMixer> ReadMixer();

    // Fills the dialog with the second mixer: "Same as the first mixer" ticked when it sets
    // nothing of its own, the grid and levels then the first mixer's, greyed; the drive levels
    // only the first mixer has are hidden.
    void ShowSecondMixer(const TSecondMixer& mixer, const std::optional<TMixer>& first);
    // The second mixer the dialog holds: nothing of its own while "Same as the first mixer" is
    // ticked; else the grid (none when empty: the first mixer's table), the reference level, the
    // floor and the limit. Fails as ReadMixer does.
    TSecondMixer ReadSecondMixer();

    QCheckBox* SameAsFirstCheckBox = nullptr; // "Same as the first mixer", second mixer only

    QLabel* GridLabel = nullptr;
    QTableWidget* Grid = nullptr; // row m, column n: R(m, n) in dB
    QPushButton* AddRowButton = nullptr;
    QPushButton* RemoveRowButton = nullptr;
    QPushButton* AddColumnButton = nullptr;
    QPushButton* RemoveColumnButton = nullptr;
    QPushButton* TransposeButton = nullptr;
    QLineEdit* RefLevelEdit = nullptr; // Pref, dBm
    QLineEdit* RxLevelEdit = nullptr;  // Prx, dBm; empty: Pref
    QLineEdit* TxLevelEdit = nullptr;  // Ptx, dBm; empty: Pref
    QLineEdit* FloorEdit = nullptr;    // dBc
    QCheckBox* LimitCheckBox = nullptr;
    QLineEdit* LimitEdit = nullptr; // dBc
    QPushButton* ImportButton = nullptr;
    QComboBox* RowsComboBox = nullptr; // what the imported file's rows list: signal or LO harmonics
    QPushButton* ExportButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    TFileDialog ImportDialog;
    TFileDialog ExportDialog;

  public slots:
    void AddRowClick();
    void RemoveRowClick();
    void AddColumnClick();
    void RemoveColumnClick();
    // Rows become columns and columns rows, every cell kept as typed.
    void TransposeClick();
    // Replaces the grid by a CSV or TSV table file, read with the rows the rows choice names; a
    // bad file leaves the grid as it was.
    void ImportClick();
    // Writes the grid as a CSV or TSV table file, by the name's ending.
    void ExportClick();
    // No table: an empty grid and the default levels.
    void ClearClick();
    void OKClick();

  private:
    void CreateGridControls();
    void CreateLevelControls();
    void CreateButtons();
    void ShowTable(const TMixerTable& table);
    TMixerTable ReadTable();
    void ResizeGrid(int rows, int columns);
    void UpdateGridState();
    void MarkCell(QTableWidgetItem* item);
    void EnableOwnMixer();

    TDialogs& Dialogs;
    QFormLayout* Levels = nullptr;
};

// Shows the dialog filled with mixer; on OK passes its contents back (none: no table).
bool MixerTableDialog(TDialogs& dialogs, QWidget* parent, std::optional<TMixer>& mixer);

// Shows the dialog filled with the second mixer (ShowSecondMixer); on OK passes its contents back.
bool SecondMixerTableDialog(TDialogs& dialogs, QWidget* parent, TSecondMixer& mixer,
                            const std::optional<TMixer>& first);

} // namespace tarnwick

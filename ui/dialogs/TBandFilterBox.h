#pragma once

#include "BandFields.h"
#include "TFileDialog.h"
#include "engine/BandFilter.h"
#include "engine/Error.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tarnwick {

class TDialogs;
class TEdit;

// The band dialog's "Filter" group: no filter, a Butterworth model typed in, or a loss curve
// read from a Touchstone or CSV file. A curve once read stays on offer while the dialog is open,
// so switching to a model and back does not lose it.
class TBandFilterBox : public QGroupBox {
    Q_OBJECT

  public:
    TBandFilterBox(TDialogs& dialogs, QWidget* parent);

    QRadioButton* RadioButton1 = nullptr; // none
    QRadioButton* RadioButton2 = nullptr; // model
    QRadioButton* RadioButton3 = nullptr; // curve from a file; only once there is one
    QLabel* Label4 = nullptr;
    TEdit* Edit4 = nullptr; // poles
    QLabel* Label5 = nullptr;
    TEdit* Edit5 = nullptr; // lower edge, kHz
    QLabel* Label6 = nullptr;
    TEdit* Edit6 = nullptr;         // upper edge, kHz
    QPushButton* Button2 = nullptr; // "Guard range": the default edges into the edge boxes
    QPushButton* Button1 = nullptr; // "From file ..."
    QLabel* Label7 = nullptr;       // the file's name and point count
    TFileDialog OpenDialog;

    // The edges a model starts from when it is chosen with empty edge boxes, and that "Guard
    // range" puts back; none leaves the boxes as they are.
    std::function<std::optional<TModelEdges>()> DefaultEdges;

    // Shows a band's filter.
    void Show(const std::optional<TBandFilter>& filter);
    // The filter chosen. Fails (TError) for a model whose boxes hold no valid model, naming what
    // is wrong, and tidies the boxes that are right.
    std::optional<TBandFilter> Chosen();

  public slots:
    // Asks for a file and reads its curve; a file that cannot be read fails (TError) and leaves
    // the choice as it was.
    void Button1Click();

  private:
    void ModelToggled(bool checked);
    void ShowDefaultEdges();
    void ShowCurve();
    void EnableModelBoxes();

    TDialogs& Dialogs;
    std::optional<TBandFilter> Curve; // the curve on offer, with its file's name
};

} // namespace tarnwick

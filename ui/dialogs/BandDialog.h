#pragma once

#include "BandFields.h"
#include "TEdit.h"
#include "engine/Error.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarnwick {

class TBandFilterBox;
class TDialogs;

// The band dialog: a band's name, its edges in kHz and its filter.
class TForm2 : public QDialog {
    Q_OBJECT

  public:
    // Errors of the OK button go to dialogs' error box; the dialog then stays open.
    TForm2(TDialogs& dialogs, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr; // name
    QLabel* Label2 = nullptr;
    TEdit* Edit2 = nullptr; // lower edge, kHz
    QLabel* Label3 = nullptr;
    TEdit* Edit3 = nullptr; // upper edge, kHz
    TBandFilterBox* GroupBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

  public slots:
    // Tidies and checks the boxes, then closes with OK; fails (TError) with "Band name is
    // empty", a conversion's message or what is wrong with the filter's model.
    void BitBtn1Click();

    // The filter chosen when the dialog was closed with OK.
    const std::optional<TBandFilter>& Filter() const { return ChosenFilter; }
    // Where a model starts from for the edges typed; none: the band's edges as typed.
    void SetModelEdges(TModelEdgesRule rule) { ModelEdges = std::move(rule); }

  private:
    std::optional<TModelEdges> DefaultModelEdges() const;

    TDialogs& Dialogs;
    std::optional<TBandFilter> ChosenFilter;
    TModelEdgesRule ModelEdges;
};

// Shows the dialog as designed ("Add new band") with the filter of fields; on OK passes the
// texts and the filter back.
bool NewBandDialog(TDialogs& dialogs, QWidget* parent, TBandFields& fields);

// Shows the dialog filled with fields ("Edit band"); on OK passes them back.
bool EditBandDialog(TDialogs& dialogs, QWidget* parent, TBandFields& fields);

} // namespace tarnwick

#include "MainWindow.h"

#include "TEdit.h"
#include "TFiltersPage.h"
#include "TRequirementsRunner.h"
#include "TResponseListModel.h"
#include "TVirtualListView.h"
#include "render/ChartAnnotation.h"
#include "render/FilterImage.h"
#include "render/LocalName.h"
#include "render/TFilterPlot.h"
#include "workset/ResultFiles.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTabWidget>

namespace tarnwick {

void TForm1::CreateFiltersPage() {
    Filters = new TFiltersPage;
    TabSheet4 = Filters;
    PageControl1->addTab(TabSheet4, QStringLiteral("Filters"));
    Filters->OnTargetsTyped = [this](TFiltersPage::TTargetBox box, const TTargets& targets) {
        RunGuarded(Dialogs, this, [&] {
            TargetsTyped(box, targets);
            ShowSecondIFPageLevels();
            // Without a level of its own the second mixer's follows the wanted level.
            ShowFiltersSecondLevel();
        });
    };
    Filters->OnWantedLevel2Typed = [this](double level) {
        RunGuarded(Dialogs, this, [&] {
            SecondWantedLevelTyped(level);
            ShowSecondIFPageLevels();
        });
    };
    Filters->OnRequirements = [this](const TFilterRequirements* requirements) {
        ShowFilterVerdicts(requirements);
    };
    Filters->OnContextMenu = [this](const QPoint& global) {
        RunGuarded(Dialogs, this, [&] { ShowPopupMenu5(global); });
    };
    for (TEdit* box : {Filters->TargetEdits[0], Filters->TargetEdits[1], Filters->TargetEdits[2],
                       Filters->WantedLevel2Edit}) {
        // Ctrl+Z in a box takes back its whole run of typing, as a step of the window.
        box->LeaveUndoKeysToWindow();
        // Leaving the box or pressing Enter ends its run of typing.
        connect(box, &QLineEdit::editingFinished, this, [this] { ++TypingRun; });
    }
    // The page shows the band the list has selected, until the user chooses another.
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Filters->FollowListBand(ListView1->SelectedRow()); });
    // Off the page nothing is drawn, so nothing is worth computing.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() != TabSheet4)
            Filters->Cancel();
    });

    PopupMenu5 = new QMenu(this);
    Savefiltergraph1 = PopupMenu5->addAction(QStringLiteral("Save filter graph ..."));
    Savefiltertable1 = PopupMenu5->addAction(QStringLiteral("Save filter table ..."));
    SaveDialog6 = {TFileDialog::TKind::Save,
                   QStringLiteral("Save filter graph"),
                   QStringLiteral("PNG image (*.png);;SVG image (*.svg)"),
                   QStringLiteral("png"),
                   {}};
    SaveDialog7 = {TFileDialog::TKind::Save,
                   QStringLiteral("Save filter table"),
                   QStringLiteral("CSV files (*.csv);;All files (*)"),
                   QStringLiteral("csv"),
                   {}};
    connect(Savefiltergraph1, &QAction::triggered, this, Guard(&TForm1::Savefiltergraph1Click));
    connect(Savefiltertable1, &QAction::triggered, this, Guard(&TForm1::Savefiltertable1Click));
}

// While a settings box holds no number the last requirements stay, marked as out of date like
// the other pages.
void TForm1::FillFilters() {
    if (!SettingsFault.isEmpty())
        return;
    // The page's result is the newest; an older one of the column's own would overwrite it.
    VerdictRunner->Cancel();
    Filters->Compute(Work.RequirementsJob(Document.View()));
}

void TForm1::ShowPopupMenu5(const QPoint& global) {
    const bool drawn = Filters->Band() >= 0;
    Savefiltergraph1->setEnabled(drawn);
    Savefiltertable1->setEnabled(drawn);
    PopupMenu5->popup(global);
}

// The graph on the page at the images' own size, whatever the window's, under the line that
// names what it shows.
void TForm1::Savefiltergraph1Click() {
    if (Filters->Band() < 0 || !Dialogs.Execute(this, SaveDialog6))
        return;
    SaveFilterImage(SaveDialog6.FileName,
                    {Filters->Plot->Picture(), Filters->ShownTitle(MapFileName())});
}

// The rows of the band shown, in the order shown, under the graph's header line.
void TForm1::Savefiltertable1Click() {
    if (Filters->Band() < 0 || !Dialogs.Execute(this, SaveDialog7))
        return;
    const TFilterImageTitle title = Filters->ShownTitle(MapFileName());
    SaveResponseTableFile(LocalName(SaveDialog7.FileName), Filters->Rows->Entries(),
                          Filters->Bands(),
                          ChartHeaderText(title.Header, title.View).toStdString());
}

} // namespace tarnwick

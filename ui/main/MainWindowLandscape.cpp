#include "MainWindow.h"

#include "DecimalSeparator.h"
#include "NoPositiveLOTip.h"
#include "QualityText.h"
#include "ScanIFWindow.h"
#include "TEdit.h"
#include "TLandscapePage.h"
#include "WrappedTipLine.h"
#include "render/ChartAnnotation.h"
#include "render/LandscapeImage.h"
#include "render/LocalName.h"
#include "render/TLandscapePlot.h"
#include "workset/ResultFiles.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QThread>

namespace tarnwick {

namespace {

// "<lead>order 3: 2   order 11: 1", or "<lead>none", wrapped as a tip line.
QString CountsByOrder(const QString& lead, const auto& counts) {
    QStringList parts;
    for (std::size_t order = 1; order < counts.size(); ++order) {
        if (counts[order] > 0)
            parts << QStringLiteral("order %1: %2").arg(order).arg(counts[order]);
    }
    if (parts.isEmpty())
        parts << QStringLiteral("none");
    return WrappedTipLine(lead, parts, QStringLiteral("   "));
}

QString TipText(const TSweepJob& sweep, std::int32_t ifKHz, double quality, bool feasible) {
    const TScanSettings& settings = sweep.Settings();
    QString text = QStringLiteral("%1 kHz   Quality %2")
                       .arg(ifKHz)
                       .arg(QualityText(quality, settings.Weighting(), DecimalSeparator()));
    const TScoreBreakdown breakdown = sweep.Breakdown(ifKHz);
    if (settings.CheckRX)
        text += QLatin1Char('\n') +
                CountsByOrder(QStringLiteral("RX spurs (kHz)   "), breakdown.ReceiveKHz);
    if (settings.CheckTX)
        text += QLatin1Char('\n') +
                CountsByOrder(QStringLiteral("TX products (runs)   "), breakdown.TransmitRuns);
    if (!feasible)
        text += QLatin1Char('\n') + NoPositiveLOTip(sweep.Bands(), sweep.BandsWithoutLO(ifKHz));
    return text;
}

} // namespace

void TForm1::CreateLandscapePage() {
    Landscape = new TLandscapePage;
    TabSheet3 = Landscape;
    PageControl1->addTab(TabSheet3, QStringLiteral("IF Landscape"));
    Landscape->OnClick = [this](std::int32_t ifKHz) {
        RunGuarded(Dialogs, this, [&] { UseIF(ifKHz); });
    };
    // The range is the document's: the page shows it and sends what the user makes of it.
    Landscape->OnRangeChange = [this] {
        RunGuarded(Dialogs, this, [&] {
            OwnEdit(dcChoices, [&] { Document.SetLandscapeRange(Landscape->Range()); });
            FillLandscape();
        });
    };
    Landscape->OnContextMenu = [this](const QPoint& global) {
        RunGuarded(Dialogs, this, [&] { ShowPopupMenu4(global); });
    };
    // Off the page nothing is drawn, so nothing is worth computing.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() != TabSheet3)
            Landscape->Cancel();
    });

    PopupMenu4 = new QMenu(this);
    Savelandscapeimage1 = PopupMenu4->addAction(QStringLiteral("Save landscape image ..."));
    Savelandscapedata1 = PopupMenu4->addAction(QStringLiteral("Save landscape data ..."));
    SaveDialog4 = {TFileDialog::TKind::Save,
                   QStringLiteral("Save landscape image"),
                   QStringLiteral("PNG image (*.png);;SVG image (*.svg)"),
                   QStringLiteral("png"),
                   {}};
    SaveDialog5 = {TFileDialog::TKind::Save,
                   QStringLiteral("Save landscape data"),
                   QStringLiteral("CSV files (*.csv);;All files (*)"),
                   QStringLiteral("csv"),
                   {}};
    connect(Savelandscapeimage1, &QAction::triggered, this,
            Guard(&TForm1::Savelandscapeimage1Click));
    connect(Savelandscapedata1, &QAction::triggered, this, Guard(&TForm1::Savelandscapedata1Click));
}

// Starts the landscape of the page's range for the settings of the moment; the IF line moves
// at once, the values follow from the background. While a settings box holds no number the last
// landscape stays, marked as out of date like the other pages.
void TForm1::FillLandscape() {
    if (!SettingsFault.isEmpty())
        return;
    const std::int32_t ifKHz = Work.Settings().IFKHz;
    // Until a range is chosen the landscape lies around the IF; a range being mended in the
    // boxes is left as typed.
    const auto& chosen = Document.LandscapeRange();
    if (!chosen) {
        const TIFRange around = Work.DefaultRange();
        Landscape->SetRange(around.FirstIF, around.LastIF);
        OwnEdit(dcChoices, [&] { Document.SetLandscapeRange(Landscape->Range()); });
    } else if (const auto shown = Landscape->Range(); shown && shown != chosen) {
        Landscape->SetRange(chosen->first, chosen->second);
    }
    Landscape->SetMarks({ifKHz, LandscapeBest});
    const auto range = Landscape->Range();
    if (!range)
        return;

    // The plan as the main window last limited it and the settings of that moment, shared by the
    // computation and the tips of its result.
    auto sweep = std::make_shared<const TSweepJob>(
        Work.Sweep({range->first, range->second}, Document.Weighting(), Document.View()));

    auto job = [sweep](TJobControl& control) {
        TLandscapeRun run;
        run.Jobs = std::max(1, QThread::idealThreadCount());
        run.Cancel = &control.Cancelled;
        run.Progress = [&control](std::int64_t done, std::int64_t total) {
            control.Total = total;
            control.Done = done;
        };
        return sweep->Landscape(run).value_or(TLandscape{});
    };
    auto tip = [this, sweep](std::int32_t at, double quality, bool feasible) {
        QString text;
        RunGuarded(Dialogs, this, [&] { text = TipText(*sweep, at, quality, feasible); });
        return text;
    };
    const TWorkSettings& plan = Work.Settings();
    Landscape->Compute(
        std::move(job), std::move(tip),
        LandscapeTitle(MapFileName(), sweep->Settings(), plan.IFKHz, plan.Gap, plan.GapMode));
}

void TForm1::RankingShown(std::span<const TRankEntry> ranking) {
    LandscapeBest = RangesOf(ranking);
    RankedWeighting = Document.Weighting();
    RankedMixer = Work.Mixer();
    TLandscapeMarks marks = Landscape->Plot->Marks();
    marks.BestRanges = LandscapeBest;
    Landscape->SetMarks(std::move(marks));
}

// The ranked ranges belong to the weighting and table they were ranked with: a change of either
// takes them off the landscape, so that no ranking is drawn over another weighting's curve.
void TForm1::DropStaleRanking() {
    if (LandscapeBest.empty() ||
        (Document.Weighting() == RankedWeighting && Work.Mixer() == RankedMixer))
        return;
    LandscapeBest.clear();
    TLandscapeMarks marks = Landscape->Plot->Marks();
    marks.BestRanges.clear();
    Landscape->SetMarks(std::move(marks));
}

void TForm1::ShowPopupMenu4(const QPoint& global) {
    const bool current = Landscape->ValuesCurrent();
    Savelandscapeimage1->setEnabled(current);
    Savelandscapedata1->setEnabled(current);
    PopupMenu4->popup(global);
}

// The picture on the page, at the page's size.
void TForm1::Savelandscapeimage1Click() {
    const auto& values = Landscape->Plot->Values();
    if (!Landscape->ValuesCurrent() || !Dialogs.Execute(this, SaveDialog4))
        return;
    TLandscapeImage image;
    image.Values = values;
    image.Marks = Landscape->Plot->Marks();
    image.FirstIF = values->FirstIF;
    image.LastIF = values->LastIF();
    image.Title = Landscape->Title();
    // The plot as the page shows it, the title above it.
    image.Size = Landscape->Plot->size() + QSize(0, image.Title ? ChartHeaderHeight : 0);
    SaveLandscapeImage(SaveDialog4.FileName, image);
}

// The values drawn, one line per IF.
void TForm1::Savelandscapedata1Click() {
    const auto& values = Landscape->Plot->Values();
    if (!Landscape->ValuesCurrent() || !Dialogs.Execute(this, SaveDialog5))
        return;
    SaveLandscapeDataFile(LocalName(SaveDialog5.FileName), *values);
}

} // namespace tarnwick

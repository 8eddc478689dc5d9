#include "MainWindow.h"

#include "ScanIFWindow.h"
#include "TDialogs.h"
#include "engine/BandChart.h"
#include "render/ChartLegend.h"
#include "render/ChartStyle.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPixmap>

namespace tarnwick {

namespace {

// The "Sort by" entry that only a table offers.
constexpr int SortByLevel = 2;

QIcon Swatch(std::int32_t colorWord) {
    QPixmap swatch(12, 12);
    swatch.fill(ChartColor(colorWord));
    return QIcon(swatch);
}

} // namespace

void TForm1::CreateLevelLegend() {
    // The same steps as a saved chart image's legend.
    const std::vector<TLegendEntry> steps = tarnwick::LevelLegend();
    Q_ASSERT(steps.size() + 1 == LevelLegend.size());
    LevelLegend.front() = PopupMenu3->addSection(QStringLiteral("Spur level"));
    for (std::size_t i = 0; i < steps.size(); ++i)
        LevelLegend[i + 1] = PopupMenu3->addAction(Swatch(steps[i].Color), steps[i].Text);
    for (QAction* item : LevelLegend)
        item->setVisible(false);
}

void TForm1::SetMixer(std::optional<TMixer> mixer) {
    Send([&](TWorkingSet& work) { work.SetMixer(std::move(mixer)); });
}

void TForm1::ShowMixerChoices() {
    const bool hasTable = Work.Mixer().has_value();
    for (QAction* item : LevelLegend)
        item->setVisible(hasTable);
    // Without a table "Sort by" offers exactly its two entries.
    const bool offersLevel = SortComboBox->count() > SortByLevel;
    if (hasTable && !offersLevel)
        SortComboBox->addItem(QStringLiteral("Spur Level"));
    if (!hasTable && offersLevel) {
        if (SortComboBox->currentIndex() == SortByLevel)
            SortComboBox->setCurrentIndex(0);
        SortComboBox->removeItem(SortByLevel);
    }
    DropStaleRanking();
}

TReportSort TForm1::ChosenSort() const {
    switch (SortComboBox->currentIndex()) {
    case 1:
        return TReportSort::rsOrder;
    case SortByLevel:
        return TReportSort::rsLevel;
    default: // "Spur Frequency" and no selection
        return TReportSort::rsFrequency;
    }
}

void TForm1::MixerTable1Click() {
    std::optional<TMixer> mixer = Work.Mixer();
    if (!Dialogs.MixerTableDialog(this, mixer))
        return;
    SetMixer(std::move(mixer));
}

// The second mixer's table and levels; the notice of the change recalculates.
void TForm1::MixerTable2Click() {
    if (!Work.SecondStage())
        return;
    TSecondStage stage = *Work.SecondStage();
    if (!Dialogs.SecondMixerTableDialog(this, stage.Mixer, Work.Mixer()))
        return;
    KeptStage = stage;
    Send([&](TWorkingSet& work) { work.SetSecondStage(stage); });
}

} // namespace tarnwick

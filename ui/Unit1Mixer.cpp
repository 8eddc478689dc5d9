/*
 * Keeps the controls that depend on the optional mixer table in step with it: the legend, the
 * level entry of the sort box and the weighting in Form3. SetMixer updates them but recalculates
 * nothing; MixerTable1Click does that afterwards through Edit1Change.
 */
#include "Unit1.h"

#include "BandChart.h"
#include "ChartStyle.h"
#include "TDialogs.h"
#include "Unit3.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPixmap>

namespace tarnwick {

namespace {

// The "Sort by" entry that only a table offers.
constexpr int SortByLevel = 2;

QIcon LevelIcon(double levelDBc) {
    QPixmap swatch(12, 12);
    swatch.fill(ChartColor(LevelColor(levelDBc)));
    return QIcon(swatch);
}

} // namespace

void TForm1::CreateLevelLegend() {
    // The first three swatches are coloured by their step's own edge, the last by a level 1 below
    // the third edge.
    LevelLegend = {
        PopupMenu3->addSection(QStringLiteral("Spur level")),
        PopupMenu3->addAction(LevelIcon(LevelStepEdges[0]), QStringLiteral("-40 dBc and above")),
        PopupMenu3->addAction(LevelIcon(LevelStepEdges[1]), QStringLiteral("-60 to -40 dBc")),
        PopupMenu3->addAction(LevelIcon(LevelStepEdges[2]), QStringLiteral("-80 to -60 dBc")),
        PopupMenu3->addAction(LevelIcon(LevelStepEdges[2] - 1), QStringLiteral("below -80 dBc"))};
    for (QAction* item : LevelLegend)
        item->setVisible(false);
}

void TForm1::SetMixer(std::optional<TMixer> mixer) {
    Mixer = std::move(mixer);
    for (QAction* item : LevelLegend)
        item->setVisible(Mixer.has_value());
    // Without a table "Sort by" offers exactly its two entries.
    const bool offersLevel = SortComboBox->count() > SortByLevel;
    // Added to a box of two entries, the new one gets index 2, which is SortByLevel; replacing one
    // table by another adds nothing.
    if (Mixer && !offersLevel)
        SortComboBox->addItem(QStringLiteral("Spur Level"));
    if (!Mixer && offersLevel) {
        // The selection moves to the first entry before its own entry goes.
        if (SortComboBox->currentIndex() == SortByLevel)
            SortComboBox->setCurrentIndex(0);
        SortComboBox->removeItem(SortByLevel);
    }
    if (Form3)
        Form3->EnableLevelWeighting(Mixer.has_value());
}

TReportSort TForm1::ReportSort() const {
    switch (SortComboBox->currentIndex()) {
    case 1:
        return TReportSort::rsOrder;
    case SortByLevel:
        return TReportSort::rsLevel;
    default: // "Spur Frequency" and no selection
        return TReportSort::rsFrequency;
    }
}

const TMixer* TForm1::MixerInUse() const {
    // Points into Mixer, so it must not be kept across a SetMixer call.
    return Mixer ? &*Mixer : nullptr;
}

void TForm1::MixerTable1Click() {
    // The dialog works on a copy, so a cancelled one leaves the table in use untouched.
    std::optional<TMixer> mixer = Mixer;
    if (!Dialogs.MixerTableDialog(this, mixer))
        return;
    SetMixer(std::move(mixer));
    // Takes the same path as a typed IF, so new results appear at once only while automatic
    // recalculation is on.
    Edit1Change();
}

} // namespace tarnwick

// The "Filters" page of the main window: the band's entries, the targets, background results
// that are never older than the settings, the note without a table, and the saves.
#include "DecimalSeparator.h"
#include "MainWindowFixture.h"
#include "PublishedTable.h"
#include "TFiltersPage.h"
#include "TResponseListModel.h"
#include "TVeil.h"
#include "engine/NumberFormat.h"
#include "render/FilterPicture.h"
#include "render/FilterStyle.h"
#include "render/TFilterPlot.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace tarnwick::testing {
namespace {

// Compares what the page shows with what the working set returns for the same state. The page's
// result comes from the background, so after a change a test calls WaitForResult() before it reads
// the page.
class FiltersPageTest : public MainWindowTest {
  protected:
    TFiltersPage* Page() const { return Form->Filters; }
    // The result is dereferenced unchecked, so this may be called just in states that have
    // requirements; at an IF of 0 the page has none.
    const TFilterRequirements& Expected() const {
        return *Form->WorkingSet().Requirements(Document.View());
    }

    void ShowPage() {
        Form->PageControl1->setCurrentWidget(Form->TabSheet4);
        WaitForResult();
    }

    // Waits up to 20 s for the background work. The replot brings the plot's layout and axes up to
    // date, which the tests need before they turn a frequency into a pixel.
    void WaitForResult() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Page()->Busy(); }, 20000));
        Page()->Plot->replot();
    }

    // The entries of a band in the requirements' own order.
    static std::vector<TResponse> EntriesOf(const TFilterRequirements& requirements,
                                            std::int32_t band) {
        std::vector<TResponse> entries;
        for (const TResponse& entry : requirements.Entries) {
            if (entry.Band == band)
                entries.push_back(entry);
        }
        return entries;
    }

    // Rows holds pointers to entries; they are copied out so that values are compared. The list's
    // order counts too, so ExpectCurrent() suits a list that has not been sorted by its header.
    std::vector<TResponse> ListedEntries() const {
        std::vector<TResponse> entries;
        for (const TResponse* entry : Page()->Rows->Entries())
            entries.push_back(*entry);
        return entries;
    }

    // The page shows exactly what the working set works out for the state of the moment.
    void ExpectCurrent() {
        // Checks the whole chain: the result held by the page, the rows listed for the chosen band
        // and the picture drawn. The expected picture is built afresh from the working set's
        // requirements with both masks, so a stale mask or band would show.
        ASSERT_TRUE(Page()->Requirements());
        const TFilterRequirements& expected = Expected();
        EXPECT_EQ(Page()->Requirements()->Entries, expected.Entries);
        EXPECT_EQ(Page()->Requirements()->Bands, expected.Bands);
        ASSERT_GE(Page()->Band(), 0);
        EXPECT_EQ(ListedEntries(), EntriesOf(expected, Page()->Band()));
        EXPECT_EQ(Page()->Plot->Picture(),
                  FilterPictureOf(expected, Plan(), Page()->Band(),
                                  BandMask(expected, Plan(), Page()->Band(), true),
                                  BandMask(expected, Plan(), Page()->Band(), false)));
    }

    // The second band that has requirements, as a band list row.
    std::int32_t SecondBand() const { return Expected().Bands.at(1).Band; }
};

TEST_F(FiltersPageTest, ShowsTheEntriesOfTheBandSelectedInTheListAndGreysTheOthers) {
    EXPECT_EQ(Form->PageControl1->tabText(3), "Filters");
    // The second band, because a page that ignored the list's selection could show the first one
    // by chance.
    const std::int32_t band = SecondBand();
    ClickRow(band);
    ShowPage();
    ExpectCurrent();
    EXPECT_EQ(Page()->Band(), band);
    EXPECT_EQ(Page()->BandBox->currentText(), QString::fromStdString(Plan()[band].Name));
    EXPECT_FALSE(ListedEntries().empty());

    // The chooser has an item for every band of the plan, so its index is the band's index. Bands
    // that are unticked or not feasible stay in it, disabled.
    const auto* items = qobject_cast<QStandardItemModel*>(Page()->BandBox->model());
    ASSERT_EQ(items->rowCount(), static_cast<int>(Plan().size()));
    for (std::size_t i = 0; i < Plan().size(); ++i) {
        const bool listed = Plan()[i].Selected && Plan()[i].Feasible;
        EXPECT_EQ(items->item(static_cast<int>(i))->isEnabled(), listed) << i;
    }

    // The chooser shows another band at once, from the same result.
    const std::int32_t first = Expected().Bands.front().Band;
    // QComboBox sends activated() for a user's choice and not for setCurrentIndex(), so the signal
    // is sent by hand. There is no wait after it: the band comes from the result already there.
    Page()->BandBox->setCurrentIndex(first);
    emit Page()->BandBox->activated(first);
    EXPECT_EQ(Page()->Band(), first);
    EXPECT_EQ(ListedEntries(), EntriesOf(Expected(), first));
}

TEST_F(FiltersPageTest, WithoutATableListsTheEntriesWithoutLevelsAndSaysWhatTheyNeed) {
    ShowPage();
    ExpectCurrent();
    EXPECT_TRUE(Page()->Note->isVisibleTo(Page()));
    EXPECT_EQ(Page()->Note->text(), "Levels, requirements and poles need a mixer spur table: "
                                    "right-click the band list, \"Mixer spur table ...\"");
    // Without a table the rows are there, but their level, requirement and poles stay blank; the
    // mask is empty as well.
    for (int row = 0; row < Page()->Rows->rowCount(); ++row) {
        for (int column :
             {TResponseListModel::Level, TResponseListModel::Required, TResponseListModel::Poles})
            EXPECT_EQ(Page()->List->model()->index(row, column).data().toString(), "") << row;
    }
    EXPECT_TRUE(Page()->Plot->Picture().RxMask.empty());

    // The page is already shown, so AutoRecalc() is called to take up the new table. Tests that
    // set the table before ShowPage() do without it.
    Form->SetMixer(PublishedMixer());
    Form->AutoRecalc();
    WaitForResult();
    ExpectCurrent();
    EXPECT_FALSE(Page()->Note->isVisibleTo(Page()));
    EXPECT_FALSE(Page()->Plot->Picture().RxMask.empty());
}

// A band with a filter lists what the filter rejects over each entry's range and the margin.
TEST_F(FiltersPageTest, ABandFilterAddsRejectionAndMarginToTheList) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    const std::int32_t band = Page()->Band();
    // The margins are blank before the filter is set, so the text found later must come from the
    // filter.
    for (int row = 0; row < Page()->Rows->rowCount(); ++row)
        EXPECT_EQ(Page()->List->model()->index(row, TResponseListModel::Margin).data().toString(),
                  "");
    // The change goes through the document, and the window follows it without a call to
    // AutoRecalc().
    Document.Change("Filter", TStepNaming::Action, [&](TWorkingSet& work) {
        work.SetFilter(static_cast<std::size_t>(band),
                       TBandFilter{TButterworthModel{3, 6900, 7300}, ""});
    });
    WaitForResult();
    ExpectCurrent();
    ASSERT_GT(Page()->Rows->rowCount(), 0);
    const TResponse& first = *Page()->Rows->Entries().front();
    // Margin and Rejection are optional values. The margin is asserted because it is dereferenced
    // below.
    ASSERT_TRUE(first.Margin);
    EXPECT_EQ(Page()->List->model()->index(0, TResponseListModel::Margin).data().toString(),
              QString::fromStdString(FormatFixed(*first.Margin, 1, DecimalSeparator())));
    EXPECT_EQ(Page()->List->model()->index(0, TResponseListModel::Rejection).data().toString(),
              QString::fromStdString(FormatFixed(*first.Rejection, 1, DecimalSeparator())));
}

// A filter too weak for its band: its rejection is drawn, every entry it falls short of is
// marked, the heading gives the worst margin and the tip what the filter rejects.
TEST_F(FiltersPageTest, AWeakBandFilterIsDrawnWithItsShortfallsAndWorstMargin) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    const std::int32_t band = Page()->Band();
    // Neither the heading nor the picture may speak of a filter yet; the later checks rest on
    // this.
    EXPECT_FALSE(Page()->Summary->text().contains("Band filter"));
    EXPECT_FALSE(Page()->Plot->Picture().BandFilter);
    // A first-order filter from 6000 to 8000 is wide and falls off slowly, so it misses some of
    // the requirements; the verdict asserted below confirms that.
    Document.Change("Filter", TStepNaming::Action, [&](TWorkingSet& work) {
        work.SetFilter(static_cast<std::size_t>(band),
                       TBandFilter{TButterworthModel{1, 6000, 8000}, ""});
    });
    WaitForResult();
    ExpectCurrent();

    // The search result is dereferenced at once. That holds because the band shown on the page is
    // one of those with requirements.
    const TBandFilterNeeds& needs =
        *std::find_if(Expected().Bands.begin(), Expected().Bands.end(),
                      [&](const TBandFilterNeeds& needs) { return needs.Band == band; });
    ASSERT_TRUE(needs.Verdict);
    ASSERT_FALSE(needs.Verdict->Met);
    // Worst is an index into the entries of all bands, not a row of this page's list. The heading
    // names that entry by its product.
    const QString worst = QStringLiteral("worst margin %1 dB (%2)")
                              .arg(QString::fromStdString(FormatFixed(*needs.Verdict->WorstMargin,
                                                                      1, DecimalSeparator())),
                                   QString::fromStdString(ResponseProduct(
                                       Expected().Entries.at(*needs.Verdict->Worst))));
    // The filter's loss on its band follows the verdict.
    EXPECT_TRUE(Page()->Summary->text().contains(worst + "    Passband loss "))
        << Page()->Summary->text().toStdString();

    const TFilterPicture& picture = Page()->Plot->Picture();
    ASSERT_TRUE(picture.BandFilter);
    // An entry falls short if it requires something and its margin is negative. Missing values
    // count as 0 and so do not add to the number, which must match both the drawn shortfalls and
    // the red margins in the list.
    std::size_t short_of = 0;
    for (const TResponse* entry : Page()->Rows->Entries())
        short_of += entry->Required.value_or(0) > 0 && entry->Margin.value_or(0) < 0;
    EXPECT_GT(short_of, 0u);
    EXPECT_EQ(picture.Shortfalls.size(), short_of);
    // The list marks the same entries' margins.
    std::size_t red = 0;
    for (int row = 0; row < Page()->Rows->rowCount(); ++row) {
        const QVariant colour =
            Page()->List->model()->index(row, TResponseListModel::Margin).data(Qt::ForegroundRole);
        red += colour.isValid() && colour.value<QColor>() == FilterShortColor;
    }
    EXPECT_EQ(red, short_of);
    EXPECT_EQ(Page()->Plot->yAxis->label(), "Rejection, dB");

    TFilterPlot* plot = Page()->Plot;
    // The axis is in MHz while the filter's edges are in kHz: 7.1 lies between 6000 and 8000.
    const QPoint pos(static_cast<int>(std::lround(plot->xAxis->coordToPixel(7.1))),
                     plot->axisRect()->rect().center().y());
    // The tip event is sent straight to the plot, so its text can be read at once, without the
    // delay of a resting mouse.
    QHelpEvent rest(QEvent::ToolTip, pos, plot->mapToGlobal(pos));
    QApplication::sendEvent(plot, &rest);
    EXPECT_TRUE(QToolTip::text().contains("Band filter rejection"))
        << QToolTip::text().toStdString();
}

TEST_F(FiltersPageTest, ATargetTypedIsWorkedOutRecordedAsOneUndoStepAndSavedInTheMap) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    // A copy, as it is compared with the result after the change and again after the undo.
    const TFilterRequirements before = Expected();
    const int steps = static_cast<int>(Document.History().Count());

    TypeInto(Page()->TargetEdits[TFiltersPage::tbRejection], "55");
    WaitForResult();
    EXPECT_EQ(Form->WorkingSet().Targets().Rejection, 55);
    ExpectCurrent();
    // The new target must really alter the entries, otherwise the comparison above would also pass
    // for a page that had not recalculated.
    EXPECT_NE(Page()->Requirements()->Entries, before.Entries);
    EXPECT_EQ(static_cast<int>(Document.History().Count()),
              steps + 1); // "5" then "55": one run of typing
    EXPECT_EQ(Document.History().UndoText(), "Spurious response rejection");

    Form->SaveBandsMap(PathOf("targets.ifm"));
    QFile map(PathOf("targets.ifm"));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly));
    const QByteArray text = map.readAll();
    EXPECT_TRUE(text.contains("[Targets]")) << text.toStdString();
    EXPECT_TRUE(text.contains("Rejection=55")) << text.toStdString();

    Form->Undo1->trigger();
    WaitForResult();
    // One undo brings back both the target in the working set and the text in its box, and the
    // entries equal those from before the typing.
    EXPECT_EQ(Form->WorkingSet().Targets(), TTargets{});
    EXPECT_EQ(Page()->TargetEdits[TFiltersPage::tbRejection]->text(), "70");
    ExpectCurrent();
    EXPECT_EQ(Page()->Requirements()->Entries, before.Entries);
}

// A text that is no valid target, and the fault expected both at the box and in the page's note.
struct TBadTarget {
    const char* Name;
    const char* Text;
    const char* Fault;
};

class FiltersPageBadTargetTest : public FiltersPageTest,
                                 public ::testing::WithParamInterface<TBadTarget> {};

TEST_P(FiltersPageBadTargetTest, IsMarkedInItsBoxAndChangesNothing) {
    ShowPage();
    const int steps = static_cast<int>(Document.History().Count());
    TEdit* box = Page()->TargetEdits[TFiltersPage::tbEmissionLimit];
    // The text is set in one go. Typed key by key, \"-400\" would pass through -4 and -40, which
    // are valid targets and would change the working set.
    box->setText(GetParam().Text);
    EXPECT_EQ(box->Fault(), GetParam().Fault);
    EXPECT_EQ(Page()->Note->text(), GetParam().Fault);
    EXPECT_EQ(Form->WorkingSet().Targets(), TTargets{});
    // A refused text leaves no undo step and starts no background work.
    EXPECT_EQ(static_cast<int>(Document.History().Count()), steps);
    EXPECT_FALSE(Page()->Busy());
    // The results are those of the last valid target, not of the box: greyed.
    EXPECT_TRUE(Page()->OutOfDateVeil->isVisibleTo(Page()));
    EXPECT_FALSE(Page()->Summary->isEnabled());

    // Typing passes through \"-\", which is refused, then -5 and -50, which are valid. Fault and
    // veil are gone without a call to WaitForResult().
    TypeInto(box, "-50");
    EXPECT_TRUE(box->Fault().isEmpty());
    EXPECT_EQ(Form->WorkingSet().Targets().EmissionLimit, -50);
    EXPECT_FALSE(Page()->OutOfDateVeil->isVisibleTo(Page()));
    EXPECT_TRUE(Page()->Summary->isEnabled());
}

// The cases cover text that is no number, a lone sign, and numbers below and above the range of
// -300 to 300.
INSTANTIATE_TEST_SUITE_P(
    Targets, FiltersPageBadTargetTest,
    ::testing::Values(TBadTarget{"NoNumber", "abc", "'abc' is not a valid floating point value"},
                      TBadTarget{"OutOfRange", "-400", "'-400' is not in -300..300"},
                      TBadTarget{"HalfTypedSign", "-", "'-' is not a valid floating point value"},
                      TBadTarget{"HalfTypedNumber", "500", "'500' is not in -300..300"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each keystroke starts a computation and cancels the one before: only the last is drawn.
TEST_F(FiltersPageTest, TypingFastLeavesTheResultOfTheLastSettings) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    // There is no wait inside the loop, so a computation may still be under way when the next text
    // arrives. The values also differ widely, so a late result of an earlier IF would not match
    // the one for 8999.
    for (const char* ifText : {"9000", "10700", "455", "21400", "8999"}) {
        TypeInto(Form->Edit1, ifText);
    }
    TypeInto(Page()->TargetEdits[TFiltersPage::tbWantedLevel], "-80");
    WaitForResult();
    ExpectCurrent();
    EXPECT_EQ(Form->WorkingSet().Settings().IFKHz, 8999);
}

// With an IF of 0 there are no requirements, so the page drops band, rows and picture and says why
// in its note. ExpectCurrent() cannot be used in that state; it comes back once the IF is valid
// again.
TEST_F(FiltersPageTest, AtAnIFOfZeroSaysSoAndShowsNothing) {
    ShowPage();
    TypeInto(Form->Edit1, "0");
    WaitForResult();
    EXPECT_EQ(Page()->Note->text(), RequirementsNeedIF);
    EXPECT_FALSE(Page()->Requirements());
    EXPECT_EQ(Page()->Band(), -1);
    EXPECT_EQ(Page()->Rows->rowCount(), 0);
    EXPECT_FALSE(Page()->Plot->HasPicture());
    EXPECT_FALSE(Page()->Plot->isEnabled());

    TypeInto(Form->Edit1, "8867");
    WaitForResult();
    ExpectCurrent();
    EXPECT_TRUE(Page()->Plot->isEnabled());
}

TEST_F(FiltersPageTest, TheTipNamesTheEntriesThatSetTheMaskAndTheHeaderSorts) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    const TMask& mask = Page()->Plot->Picture().RxMask;
    ASSERT_FALSE(mask.empty());
    // Copies the interval with the greatest requirement, the one whose value and product the tip
    // must give.
    const TMaskInterval highest = *std::max_element(
        mask.begin(), mask.end(),
        [](const TMaskInterval& a, const TMaskInterval& b) { return a.Required < b.Required; });
    // The geometric mean lies between the interval's ends: for 4 and 9 it is 6. The pointer is
    // therefore inside the interval and not on its border, where a neighbour might answer.
    const double at = std::sqrt(highest.Lo * highest.Hi);
    TFilterPlot* plot = Page()->Plot;
    const QPoint pos(static_cast<int>(std::lround(plot->xAxis->coordToPixel(at))),
                     plot->axisRect()->rect().center().y());
    QHelpEvent rest(QEvent::ToolTip, pos, plot->mapToGlobal(pos));
    QApplication::sendEvent(plot, &rest);
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.contains(QStringLiteral("RX mask %1 dB")
                                 .arg(QString::fromStdString(FormatFixed(highest.Required, 1)))))
        << tip.toStdString();
    // Several receive entries can cover this frequency with the same requirement, so it is enough
    // that the tip names one of them. The exact comparison of doubles relies on the mask carrying
    // an entry's own value.
    bool named = false;
    for (const TResponse* entry : Page()->Rows->Entries()) {
        if (entry->IsRX && entry->Required == highest.Required && entry->FreqLo <= at &&
            entry->FreqHi >= at)
            named = named || tip.contains(QString::fromStdString(ResponseProduct(*entry)));
    }
    EXPECT_TRUE(named) << tip.toStdString();

    // A click on "Required" sorts by it; a second click turns the order round.
    QHeaderView* header = Page()->List->horizontalHeader();
    // Five pixels inside the section's left edge; sectionViewportPosition() already allows for
    // sideways scrolling.
    const QPoint required(header->sectionViewportPosition(TResponseListModel::Required) + 5,
                          header->height() / 2);
    // The rows' requirements run the way the header's indicator points.
    const auto sortedAsShown = [&] {
        // Collects the requirements in row order, a missing one as 0, and reverses them if the
        // indicator says descending, so one ascending check serves both directions. The first
        // value must be less than the last, since a list of equal values would pass as sorted
        // without any sorting.
        std::vector<double> values;
        for (const TResponse* entry : Page()->Rows->Entries())
            values.push_back(entry->Required.value_or(0));
        if (header->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(values.begin(), values.end());
        return values.size() > 1 && values.front() < values.back() &&
               std::is_sorted(values.begin(), values.end());
    };
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, required);
    ASSERT_EQ(header->sortIndicatorSection(), TResponseListModel::Required);
    EXPECT_TRUE(sortedAsShown());
    // The direction of the first click is not laid down; the second must give the other one.
    const Qt::SortOrder first = header->sortIndicatorOrder();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, required);
    EXPECT_NE(header->sortIndicatorOrder(), first);
    EXPECT_TRUE(sortedAsShown());
}

TEST_F(FiltersPageTest, SavesTheGraphAsPngAndSvgAndTheListAsCsvThroughTheFileDialog) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    // One name for each of the three saves, in the order of the triggers. The fake dialog changes
    // nothing but the file name, so PNG or SVG follows from the name's ending.
    Dialogs.FileNames = {PathOf("filters.png"), PathOf("filters.svg"), PathOf("filters.csv")};
    Form->Savefiltergraph1->trigger();
    Form->Savefiltergraph1->trigger();
    Form->Savefiltertable1->trigger();
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    ASSERT_EQ(Dialogs.FileDialogs.size(), 3u);
    EXPECT_EQ(Dialogs.FileDialogs[0].Title, "Save filter graph");
    EXPECT_EQ(Dialogs.FileDialogs[2].Title, "Save filter table");

    // The same size whatever the window's.
    EXPECT_EQ(QImage(PathOf("filters.png")).size(), QSize(1000, 500));
    QFile svg(PathOf("filters.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    QFile csv(PathOf("filters.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The split leaves an empty piece after the last LF. With the comment and the header that
    // makes three more than the rows: 20 rows give 23 pieces.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    // Comment, header, rows, nothing after the LF.
    ASSERT_EQ(lines.size(), Page()->Rows->rowCount() + 3);
    const QString band = QString::fromStdString(Plan()[Page()->Band()].Name);
    // The comment line carries the map, the band, the settings and the targets at their defaults,
    // so the table can be understood without the program.
    EXPECT_EQ(QString::fromUtf8(lines[0]),
              "# Map: default.ifm   Band: " + band +
                  "   IF: 8867 kHz   Orders: RX 15, TX 7   View: RX+TX   Targets: rejection 70 "
                  "dB, emission limit -60 dBc, wanted level -90 dBm   Gap: 3 %");
    EXPECT_EQ(lines[1], "Band,Side,Kind,Product,FreqLo_MHz,FreqHi_MHz,Order,Level_dBc,"
                        "Required_dB,Poles,InBand,Rejection_dB,Margin_dB,BeyondData");
    const TResponse& first = *Page()->Rows->Entries().front();
    // The first data line must be the first row of the list. It is compared up to the product; the
    // numbers after it are not checked.
    EXPECT_TRUE(lines[2].startsWith(band.toUtf8() + (first.IsRX ? ",RX," : ",TX,") +
                                    KindText(first.Kind) + ',' + ResponseProduct(first).c_str() +
                                    ','))
        << lines[2].toStdString();
}

// A level the table does not give is a bound: greyed, said in its tip, and sorted after every
// level the table gives, whichever way the column is sorted.
TEST_F(FiltersPageTest, LevelsAtTheFloorAreMarkedAndSortLast) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    const double floor = Form->WorkingSet().Mixer()->Floor;
    QAbstractItemModel* list = Page()->List->model();
    std::size_t atFloor = 0;
    for (int row = 0; row < Page()->Rows->rowCount(); ++row) {
        const TResponse& entry = *Page()->Rows->Entries()[static_cast<std::size_t>(row)];
        const QModelIndex level = list->index(row, TResponseListModel::Level);
        // A level found in the table has no tip. A row without one is counted and must show the
        // floor as an upper bound, in grey and with the reason.
        if (!entry.LevelIsFloor) {
            EXPECT_FALSE(level.data(Qt::ToolTipRole).isValid()) << row;
            continue;
        }
        ++atFloor;
        EXPECT_EQ(level.data().toString(),
                  "<= " + QString::fromStdString(FormatFixed(floor, 1, DecimalSeparator())));
        EXPECT_EQ(level.data(Qt::ToolTipRole).toString(),
                  "not in the mixer spur table: taken as the floor; requires nothing");
        EXPECT_EQ(level.data(Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 128));
    }
    // Both kinds of row must occur, or the sorting check below would pass on any order.
    ASSERT_GT(atFloor, 0u);
    ASSERT_LT(atFloor, static_cast<std::size_t>(Page()->Rows->rowCount()));

    QHeaderView* header = Page()->List->horizontalHeader();
    const QPoint level(header->sectionViewportPosition(TResponseListModel::Level) + 5,
                       header->height() / 2);
    // Two clicks sort by level in one direction and then in the other.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, level);
        ASSERT_EQ(header->sortIndicatorSection(), TResponseListModel::Level);
        const std::vector<const TResponse*>& rows = Page()->Rows->Entries();
        const auto firstAtFloor = std::find_if(
            rows.begin(), rows.end(), [](const TResponse* entry) { return entry->LevelIsFloor; });
        // From the first row at the floor to the end there may be no other kind. The count after
        // it shows that no such row was lost in the sorting.
        EXPECT_TRUE(std::all_of(firstAtFloor, rows.end(),
                                [](const TResponse* entry) { return entry->LevelIsFloor; }))
            << "click " << click;
        EXPECT_EQ(rows.end() - firstAtFloor, static_cast<std::ptrdiff_t>(atFloor));
    }
}

// A curve that ends inside the entries' ranges: every loss taken past its ends is said, in the
// list, the heading and the tip.
TEST_F(FiltersPageTest, LossesBeyondACurvesDataAreSaidWhereverTheyShow) {
    Form->SetMixer(PublishedMixer());
    ShowPage();
    const std::int32_t band = Page()->Band();
    const TBand& shown = Plan()[static_cast<std::size_t>(band)];
    // The curve's data reach 50 kHz past each edge of the band. For a band from 7000 to 7200 its
    // points are 6950, 7001 and 7250, with losses of 3, 1 and 3 dB.
    const double lo = shown.FMin - 50.0;
    const double hi = shown.FMax + 50.0;
    auto curve = std::make_shared<const TFilterCurve>(std::vector<double>{lo, shown.FMin + 1.0, hi},
                                                      std::vector<double>{3, 1, 3});
    Document.Change("Filter", TStepNaming::Action, [&](TWorkingSet& work) {
        work.SetFilter(static_cast<std::size_t>(band), TBandFilter{curve, "narrow.csv"});
    });
    WaitForResult();
    ExpectCurrent();

    QAbstractItemModel* list = Page()->List->model();
    std::size_t beyond = 0;
    for (int row = 0; row < Page()->Rows->rowCount(); ++row) {
        const TResponse& entry = *Page()->Rows->Entries()[static_cast<std::size_t>(row)];
        const QModelIndex rejection = list->index(row, TResponseListModel::Rejection);
        // Every entry gets a rejection, even beyond the curve's ends; there it is marked with a
        // star and explained in the tip. Both marks must agree with BeyondData in every row.
        ASSERT_TRUE(entry.Rejection);
        EXPECT_EQ(rejection.data().toString().endsWith(" *"), entry.BeyondData) << row;
        EXPECT_EQ(rejection.data(Qt::ToolTipRole).toString().contains("beyond the filter's data"),
                  entry.BeyondData)
            << row;
        beyond += entry.BeyondData;
    }
    // At least one entry must lie beyond the data, or the loop has tested just the unmarked form.
    ASSERT_GT(beyond, 0u);

    const TBandFilterNeeds& needs =
        *std::find_if(Expected().Bands.begin(), Expected().Bands.end(),
                      [&](const TBandFilterNeeds& needs) { return needs.Band == band; });
    // The verdict and its worst entry are both optional and are dereferenced next.
    ASSERT_TRUE(needs.Verdict && needs.Verdict->Worst);
    const TResponse& worst = Expected().Entries.at(*needs.Verdict->Worst);
    ASSERT_TRUE(worst.BeyondData); // a flat curve far off the band rejects nothing there
    EXPECT_TRUE(Page()->Summary->text().contains(
        "(" + QString::fromStdString(ResponseProduct(worst)) + ", beyond the filter's data)"))
        << Page()->Summary->text().toStdString();

    TFilterPlot* plot = Page()->Plot;
    // The curve's upper end is in kHz and the axis in MHz, hence the division. An end of 7250
    // gives 7.25 * 1.5 = 10.875 MHz, so the pointer is past the data even if the worst entry
    // starts lower.
    const double far = std::max(worst.FreqLo, hi / 1000 * 1.5);
    const QPoint pos(static_cast<int>(std::lround(plot->xAxis->coordToPixel(far))),
                     plot->axisRect()->rect().center().y());
    QHelpEvent rest(QEvent::ToolTip, pos, plot->mapToGlobal(pos));
    QApplication::sendEvent(plot, &rest);
    EXPECT_TRUE(QToolTip::text().contains("dB, beyond the filter's data"))
        << QToolTip::text().toStdString();
}

struct TWindowSize {
    const char* Name;
    QSize Size;
};

class FiltersPageLayoutTest : public FiltersPageTest,
                              public ::testing::WithParamInterface<TWindowSize> {};

// The graph has room for its title, legend and axes, and the list shows rows whose every column
// can be scrolled to, at the window's own size and at a laptop's full screen.
TEST_P(FiltersPageLayoutTest, TheGraphIsHighAndEveryListColumnReachable) {
    Form->SetMixer(PublishedMixer());
    // The window gets its size before the page is shown, so the heights read below are those of
    // the final layout.
    Form->resize(GetParam().Size);
    ShowPage();
    EXPECT_GE(Page()->Plot->height(), 250);
    TVirtualListView* list = Page()->List;
    // At least two rows must fit into the visible part of the list.
    EXPECT_GE(list->viewport()->height(), 2 * list->rowHeight(0));
    QHeaderView* header = list->horizontalHeader();
    const int last = header->count() - 1;
    // Scrolled fully to the right, the view ends at its width plus the scroll bar's maximum. A
    // last column ending at 900 in a view of 700 thus needs a maximum of at least 200.
    EXPECT_LE(header->sectionPosition(last) + header->sectionSize(last),
              list->viewport()->width() + list->horizontalScrollBar()->maximum());
    // The last column must also be wide enough for its heading, and not merely reachable as a
    // narrow strip.
    EXPECT_GE(header->sectionSize(last), header->fontMetrics().horizontalAdvance("In band"));
    // The list's bottom lies inside the window.
    EXPECT_LE(list->mapTo(Form.get(), QPoint(0, list->height())).y(), Form->height());
}

// The laptop case is much wider but just 40 px higher than the default, so the height stays tight
// in both.
INSTANTIATE_TEST_SUITE_P(Sizes, FiltersPageLayoutTest,
                         ::testing::Values(TWindowSize{"Default", {722, 666}},
                                           TWindowSize{"Laptop", {1366, 706}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tarnwick::testing

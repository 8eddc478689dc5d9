#pragma once

#include "render/FilterPicture.h"

#include <qcustomplot.h>

namespace tarnwick {

// "Band filter: 5-pole model 7000..7200 kHz" or "Band filter: presel.s2p" (the file's name
// without its folder): how every view of the plan names a band's own filter, numbers in the
// locale's form.
QString BandFilterName(const TBandFilter& filter, const QLocale& numbers);

// The filter graph of one band drawn with QCustomPlot: a title line, the rejection required (dB)
// against the frequency (MHz, logarithmic, labelled at 1, 2 and 5 per decade), the guard range
// shaded, the receive and transmit masks as step curves and the response of each side's
// Butterworth filter over its mask; with a filter on the band, its rejection over the masks and
// the entries it falls short of in red. The legend sits below the plot area, never over a curve,
// in a fixed order and in as few lines as the width allows; it is hidden when nothing is drawn.
// The window shows it as a widget; the images render an unshown one.
class TFilterPlot : public QCustomPlot {
  public:
    // What the legend calls the shaded range, the receive mask and the receive filter ("<Side>
    // filter, N poles"): another graph of the same kind names its own.
    struct TWords {
        QString Shade = QStringLiteral("Guard range");
        QString RxMask = QStringLiteral("RX mask");
        QString RxSide = QStringLiteral("RX");
    };

    explicit TFilterPlot(QWidget* parent = nullptr);

    void SetWords(TWords words);
    // A linear frequency axis instead of the logarithmic one.
    void SetLinearAxis(bool linear);
    bool LinearAxis() const;

    // Shows a picture over the frequencies it spans.
    void SetPicture(TFilterPicture picture);
    // Shows nothing but the axes.
    void Clear();
    // The line above the plot area; none when empty.
    void SetTitle(const QString& title);
    QString Title() const;
    const TFilterPicture& Picture() const { return Shown; }
    bool HasPicture() const { return Drawn; }
    // The frequency (MHz) at a pixel column.
    double MHzAt(double pixelX) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SetFrequencyRange(double lo, double hi);
    void ResampleFilters();
    void ShowShortfalls();
    void FitValueAxis();
    void ShowLegend();

    TFilterPicture Shown;
    TWords Words;
    bool Drawn = false;
    bool Placing = false; // the program sets the frequency range
    QCPTextElement* TitleLine = nullptr;
    QCPItemRect* Guard = nullptr;
    QCPBars* GuardKey = nullptr; // no data: the guard range's legend entry
    QCPCurve* RxMask = nullptr;
    QCPCurve* TxMask = nullptr;
    QCPGraph* RxFilter = nullptr;
    QCPGraph* TxFilter = nullptr;
    QCPGraph* BandFilter = nullptr;
    QCPCurve* Shortfalls = nullptr;
};

} // namespace tarnwick

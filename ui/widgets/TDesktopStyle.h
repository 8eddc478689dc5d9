#pragma once

#include <QProxyStyle>

namespace tarnwick {

// The application's style, adjusted to the windows' classic desktop layout: info tips show
// at once and follow each other at once, and check box and radio button captions sit as close
// to their boxes as the layout's sizes expect.
class TDesktopStyle : public QProxyStyle {
    Q_OBJECT

  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace tarnwick

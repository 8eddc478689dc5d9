/*
 * Answers two tip delays and two caption spacings itself and passes other queries on to the base
 * style, which keeps the rest of the look.
 */
#include "TDesktopStyle.h"

namespace tarnwick {

namespace {

// Pixels between a check box or radio button and its caption.
constexpr int CaptionSpacing = 3;

} // namespace

int TDesktopStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    // The delays are in milliseconds, so zero removes the wait before a tip.
    if (hint == SH_ToolTip_WakeUpDelay || hint == SH_ToolTip_FallAsleepDelay)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int TDesktopStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
        return CaptionSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace tarnwick

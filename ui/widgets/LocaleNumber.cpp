#include "LocaleNumber.h"

#include "engine/MixerTable.h"

#include <QLocale>

#include <cmath>

namespace tarnwick {

namespace {

// Group separators refused: in many locales the point groups thousands, and "12.5" must not
// quietly read as 125 there.
QLocale UserLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

std::optional<double> ReadLocaleNumber(const QString& text) {
    bool ok = false;
    const double value = UserLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ReadLocaleLevel(const QString& text) {
    const std::optional<double> value = ReadLocaleNumber(text);
    if (!value)
        return std::nullopt;
    return CheckedMixerLevel(*value, text.toStdString());
}

QString LocaleNumberText(double value) {
    return UserLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace tarnwick

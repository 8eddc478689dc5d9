/*
 * Turns a score into text by its weighting: level scores go to LevelQualityText, the others become
 * fixed-point numbers whose count of decimals depends on the weighting, three unless a case says
 * otherwise.
 */
#include "QualityText.h"

#include "engine/NumberFormat.h"

namespace tarnwick {

QString QualityText(double quality, TWeighting weighting, char separator) {
    switch (weighting) {
    case TWeighting::wtLevel:
        return QString::fromStdString(LevelQualityText(quality, separator));
    case TWeighting::wtShortfall:
        return QString::fromStdString(FormatFixed(quality, 1, separator));
    case TWeighting::wtCount:
    case TWeighting::wtPoles:
        return QString::fromStdString(FormatFixed(quality, 0, separator));
    default:
        return QString::fromStdString(FormatFixed(quality, 3, separator));
    }
}

} // namespace tarnwick

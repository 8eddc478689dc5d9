/*
 * Words a filter verdict for the band list, one cell at a time or for a whole plan.
 */
#include "FilterVerdictText.h"

#include "engine/NumberFormat.h"

namespace tarnwick {

QString FilterVerdictText(const std::optional<TFilterVerdict>& verdict, char separator) {
    if (!verdict)
        return {};
    if (verdict->MissesBand)
        return QString::fromLatin1(VerdictText(*verdict));
    // A verdict without a margin reads "met" too, which keeps the dereference below valid.
    if (verdict->Met || !verdict->WorstMargin)
        return QStringLiteral("met");
    return QString::fromStdString(FormatFixed(*verdict->WorstMargin, 1, separator)) +
           QStringLiteral(" dB");
}

std::vector<QString> FilterVerdictTexts(const TFilterRequirements& requirements, std::size_t bands,
                                        char separator) {
    std::vector<QString> texts(bands);
    for (const TBandFilterNeeds& needs : requirements.Bands) {
        const auto band = static_cast<std::size_t>(needs.Band);
        // Requirements naming a band outside the plan are skipped, so texts is indexed within its
        // size.
        if (needs.Band >= 0 && band < bands)
            texts[band] = FilterVerdictText(needs.Verdict, separator);
    }
    return texts;
}

} // namespace tarnwick

/*
 * Classifies responses and emissions purely by their harmonic numbers and the band's scheme,
 * without looking at a frequency, and words them as text; the wanted conversion matches no test
 * and comes out as rkNone.
 */
#include "engine/ResponseKind.h"

#include "engine/BandPlan.h"
#include "engine/SpurReport.h"

#include <cstdlib>

namespace tarnwick {

const char* KindText(TResponseKind kind) {
    switch (kind) {
    case TResponseKind::rkImage:
        return "image";
    case TResponseKind::rkHalfIF:
        return "half-IF";
    case TResponseKind::rkIF:
        return "IF";
    case TResponseKind::rkLO:
        return "LO";
    case TResponseKind::rkLOHarmonic:
        return "LO harmonic";
    default:
        return "";
    }
}

TResponseKind ReceiveKind(std::int32_t transform, std::int32_t m, std::int32_t n, std::int32_t k) {
    if (m == 1 && n == 0 && k == 1)
        return TResponseKind::rkIF;
    // With LO 110 and IF 10 under "IF = LO - RF" the wanted signal is 100 and the image LO + IF =
    // 120. "IF = RF - LO" takes two sign pairs because its image LO - IF becomes IF - LO once the
    // IF exceeds the LO.
    const bool image =
        m == 1 &&
        (transform == trRFminusLO ? (n == -1 && k == -1) || (n == 1 && k == 1) : n == -1 && k == 1);
    if (image)
        return TResponseKind::rkImage;
    // Twice the signal meets twice the LO, so the same figures give 110 - 5 = 105; under "IF = RF
    // + LO" it is 2f = IF, without the LO.
    const bool halfIF = m == 2 && (transform == trLOminusRF   ? n == -2 && k == -1
                                   : transform == trRFminusLO ? n == -2 && k == 1
                                                              : n == 0 && k == 1);
    if (halfIF)
        return TResponseKind::rkHalfIF;
    if (m == 1 && std::abs(n) >= 2)
        return TResponseKind::rkLOHarmonic;
    return TResponseKind::rkNone;
}

TResponseKind EmissionKind(std::int32_t transform, std::int32_t m, std::int32_t n) {
    if (m == 0)
        return std::abs(n) == 1 ? TResponseKind::rkLO : TResponseKind::rkLOHarmonic;
    if (std::abs(m) == 1 && n == 0)
        return TResponseKind::rkIF;
    // The other sideband of the wanted product: LO + IF for "IF = LO - RF" and "IF = RF + LO",
    // LO - IF or IF - LO for "IF = RF - LO".
    const bool image =
        transform == trRFminusLO ? (m == -1 && n == 1) || (m == 1 && n == -1) : m == 1 && n == 1;
    return image ? TResponseKind::rkImage : TResponseKind::rkNone;
}

std::string ResponseProduct(const TResponse& r) {
    if (r.IsRX)
        return ProductText(r.HarmSig, "RF", r.HarmLO, "LO") + (r.Sign > 0 ? "=IF" : "=-IF");
    // A negative IF harmonic goes second, so LO - IF opens with its LO term.
    return r.HarmSig < 0 ? ProductText(r.HarmLO, "LO", r.HarmSig, "IF")
                         : ProductText(r.HarmSig, "IF", r.HarmLO, "LO");
}

} // namespace tarnwick

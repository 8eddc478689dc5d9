#pragma once

#include "engine/BandPlan.h"
#include "engine/MixerTable.h"
#include "engine/SpurSearch.h"
#include "scan/Landscape.h"
#include "scan/PairSweep.h"
#include "scan/Ranking.h"
#include "scan/ScanSettings.h"
#include "workset/WorkSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What tarnwick-cli asks its image library (images/, loaded by ImageLibrary.h only when an image
// is written) to draw. Plain values only: the command line includes no drawing or Qt header and
// links no GUI library, so its text commands start without them.
//
// To add an image kind:
//  1. Add a struct T<Kind>ImageRequest below with the values the picture is drawn from.
//  2. Add it to TImagePicture's alternatives and raise ImageInterfaceRevision by one.
//  3. Draw it in images/: one more DrawImage(const std::string& fileName, const T<Kind>Image-
//     Request&) overload, declared in images/ImageDrawing.h and defined in a file of its own; the
//     entry point (images/ImageEntry.cpp) picks the overload by the request's type.
//  4. The command checks its options, opens TImageLibrary (ImageLibrary.h) before a long
//     computation and hands it the request. The library's failures are the data's (exit
//     status 1), so what is bad usage must be refused before.

namespace tarnwick {

// Where the plan came from and the settings it was calculated with, as an image names them above
// its picture.
struct TImageSource {
    std::string MapFile; // as given on the command line; empty for the built-in plan
    TWorkSettings Settings;
};

// The "Band Chart" rows of the selected, feasible bands, `Width` pixels wide; with a mixer the
// spurs are coloured by level; with a header the map and settings above the rows and a kHz scale
// and a colour legend below them.
struct TChartImageRequest {
    TBands Bands; // limited for the calculation's IF and gap
    TSpurs Spurs;
    TSpurView View = TSpurView::svBoth;
    std::optional<TMixer> Mixer;
    std::optional<TImageSource> Header;
    int Width = 0;
};

// The "IF Landscape" page's picture of a sweep: the values, the IF as a line, the ranking's best
// ranges marked, under the header line of the plan and the sweep's settings.
struct TLandscapeImageRequest {
    std::shared_ptr<const TLandscape> Values;
    std::vector<TRankEntry> Ranking; // best first
    TImageSource Source;
    TScanSettings Scored; // the range, orders, view and weighting swept
};

// The heat map of a pairs sweep: IF1 across, IF2 up (the IF2s every kHz of a run), each pair's
// score as a colour, the pairs at which the chain does not work hatched and the plan's own pair
// (its IF and IF2) marked, under the header line of the plan, the IF1 range, the IF2s and the
// settings scored with.
struct TPairsImageRequest {
    std::shared_ptr<const TPairs> Values;
    TImageSource Source;
    TScanSettings Scored;         // the orders, view and weighting scored with
    std::int32_t IF2KHz = 0;      // the second stage's own
    std::int32_t MaxOrderRX2 = 0; // the second mixer's highest order in use
};

using TImagePicture = std::variant<TChartImageRequest, TLandscapeImageRequest, TPairsImageRequest>;

// One image to write: PNG or SVG as the file name's ending says; the file is replaced in one step.
struct TImageRequest {
    std::string FileName;
    TImagePicture Picture;
};

// Raised whenever the request types change, so that a library built from other sources refuses
// a request it would misread.
inline constexpr int ImageInterfaceRevision = 2;

// The library's one entry point, called with the caller's ImageInterfaceRevision: draws and writes
// the image; on failure leaves the reason (the message of a TError) in `error`, else empties it.
// Nothing is thrown across it.
using TDrawImageEntry = void(int revision, const TImageRequest& request, std::string& error);

// The entry point's symbol.
inline constexpr const char* ImageEntryName = "tarnwick_draw_image";

} // namespace tarnwick

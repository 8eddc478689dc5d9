/*
 * Receives an image request from the command-line program, checks that both sides use the same
 * interface revision and passes the picture to the matching DrawImage overload. Standard
 * exceptions come back as text in error.
 */
#include "ImageDrawing.h"
#include "OffscreenGui.h"

#include <exception>
#include <string>
#include <type_traits>
#include <variant>

// The image library's entry point (ImageRequest.h).
extern "C" void tarnwick_draw_image(int revision, const tarnwick::TImageRequest& request,
                                    std::string& error) {
    error.clear();
    // Comes before any use of the request, whose layout may differ between revisions.
    if (revision != tarnwick::ImageInterfaceRevision) {
        error =
            "The image library and tarnwick-cli are of different builds (requests of revision " +
            std::to_string(tarnwick::ImageInterfaceRevision) + " drawn, " +
            std::to_string(revision) + " sent)";
        return;
    }
    try {
        // Declared before the visit so that the application object outlives all drawing.
        const tarnwick::TOffscreenGui gui;
        std::visit([&](const auto& picture) { tarnwick::DrawImage(request.FileName, picture); },
                   request.Picture);
    } catch (const std::exception& e) {
        error = e.what();
    }
}

static_assert(std::is_same_v<decltype(tarnwick_draw_image), tarnwick::TDrawImageEntry>);

#pragma once

#include <QString>

namespace tarnwick {

// Settings of one open or save file dialog. FileName is what the dialog offers and, after a
// confirmed run, what the user chose; it lasts as long as the window that owns the dialog.
struct TFileDialog {
    enum class TKind { Open, Save };

    TKind Kind = TKind::Open;
    QString Title;         // empty: the system's own title
    QString Filter;        // Qt name filters, e.g. "Bands map (*.ifm)"
    QString DefaultSuffix; // added to a name typed without an extension
    QString FileName;
};

} // namespace tarnwick

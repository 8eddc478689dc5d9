#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tarnwick {

// Replaces the file's whole content in one step: the text goes to a new file in the same
// folder, is flushed to disk and then renamed over the old name, so a reader or a crash sees
// either the old file or the new one, never a half-written one. An existing file keeps its
// permissions (and owner, where allowed); a symbolic link is followed, not replaced. A file
// that exists but is not writable is refused like a failed write. Returns the system's error
// on failure, with any previous file left as it was.
std::error_code WriteFileAtomically(const std::string& fileName, std::string_view content);

} // namespace tarnwick

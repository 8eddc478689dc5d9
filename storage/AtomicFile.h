#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tarnwick {

// Replaces the file's whole content in one step: the text goes to a new file in the same
// folder, is flushed to disk and then renamed over the old name, so a reader or a crash sees
// either the old file or the new one, never a half-written one. The new file has no name until
// it is complete (an unnamed temporary, linked and renamed with signals held), or, where the
// folder's file system has no unnamed files, a temporary name that a terminating signal removes:
// an interrupted write leaves nothing beside the target. An existing file keeps its permissions
// (and owner, where allowed); a symbolic link is followed, not replaced. An existing target that
// is not a regular file (a device, FIFO or socket, directly or through a link) is refused
// (NotRegularFile), as is a folder and a file that is not writable. Returns the system's error
// on failure, with any previous file left as it was.
std::error_code WriteFileAtomically(const std::string& fileName, std::string_view content);

// As above, failing with TError "Cannot create file \"<name>\". <the system's reason>" instead of
// returning the error: the one message of the files that are only ever written.
void SaveFileAtomically(const std::string& fileName, std::string_view content);

// How the new content waits for the target's name.
enum class TTemporaryKind {
    tkUnnamed, // an unnamed file where the system offers one, else as tkNamed
    tkNamed,   // a file named beside the target, removed by a terminating signal
};

// As above with the temporary chosen, so that either form can be tried.
std::error_code WriteFileAtomically(const std::string& fileName, std::string_view content,
                                    TTemporaryKind temporary);

// The refusal of a target that is not a regular file: EINVAL, told as "It is not a regular
// file", as the file readers tell it.
std::error_code NotRegularFile();

} // namespace tarnwick

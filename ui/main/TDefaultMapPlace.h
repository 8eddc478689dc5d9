#pragma once

#include <QString>

#include <functional>

namespace tarnwick {

// Where the window keeps "default.ifm": beside the executable for a program run from a folder
// of its own (the build folder, a portable copy), otherwise in the user's settings folder.
struct TDefaultMapPlace {
    QString ProgramFolder; // the executable's folder
    QString UserFolder;    // the per-user settings folder, created when the map is written
    // The executable sits in the install prefix's bin/: never write beside it.
    bool Installed = false;
    // Whether the program may create files in a folder; tests stand in for the file system.
    std::function<bool(const QString& folder)> FolderWritable;

    // The running executable's places: its folder, $XDG_CONFIG_HOME/tarnwick (by default
    // ~/.config/tarnwick), and whether it is the installed program.
    static TDefaultMapPlace OfThisProgram();
    // One folder for both: the map is read from and written to folder alone.
    static TDefaultMapPlace InFolder(const QString& folder);

    // The map start-up and "Load Default" read: the one beside the executable when it exists,
    // else the user's when it exists, else where the built-in plan is to be written (beside
    // the executable when the program is not installed and may write there, else the user's,
    // whose folder is then made).
    QString FilePath() const;
};

// The executable in programFolder is the installed program: programFolder is the install
// prefix's bin/ as built, or an install's bin/ moved elsewhere (the desktop metadata that the
// install puts beside bin/ is there).
bool IsInstalledProgram(const QString& programFolder);

} // namespace tarnwick

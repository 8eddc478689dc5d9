#include "TDefaultMapPlace.h"

#include "render/LocalName.h"
#include "workset/PlanFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarnwick {

namespace {

QString MapIn(const QString& folder) {
    return QFile::decodeName(QByteArray::fromStdString(DefaultMapFile(LocalName(folder))));
}

bool IsWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// Both sides as real paths, so that links and "/usr/bin/../bin" do not hide a match.
bool SameFolder(const QString& a, const QString& b) {
    const QString realA = QFileInfo(a).canonicalFilePath();
    return !realA.isEmpty() && realA == QFileInfo(b).canonicalFilePath();
}

} // namespace

TDefaultMapPlace TDefaultMapPlace::OfThisProgram() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {programFolder, QDir(config).filePath(QStringLiteral("tarnwick")),
            IsInstalledProgram(programFolder), IsWritableFolder};
}

TDefaultMapPlace TDefaultMapPlace::InFolder(const QString& folder) {
    return {folder, folder, false, IsWritableFolder};
}

QString TDefaultMapPlace::FilePath() const {
    const QString beside = MapIn(ProgramFolder);
    if (QFileInfo::exists(beside))
        return beside;
    const QString user = MapIn(UserFolder);
    if (QFileInfo::exists(user))
        return user;
    if (!Installed && FolderWritable(ProgramFolder))
        return beside;
    // The map is about to be written there; a folder that cannot be made shows as the write
    // error. A folder of the program's own is never made.
    if (UserFolder != ProgramFolder)
        QDir().mkpath(UserFolder);
    return user;
}

bool IsInstalledProgram(const QString& programFolder) {
    if (SameFolder(programFolder, QStringLiteral(TARNWICK_INSTALL_BINDIR)))
        return true;
    const QString metadata = QDir(programFolder).filePath(QStringLiteral(TARNWICK_BIN_TO_METAINFO));
    return QFileInfo::exists(metadata);
}

} // namespace tarnwick

#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace tarnwick {

// A file name as the system's file routines take it (the locale's 8-bit encoding).
inline std::string LocalName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

} // namespace tarnwick

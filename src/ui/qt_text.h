// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>

#include <QFile>
#include <QString>

namespace qv::ui {

// File names are the system's bytes (on Windows UTF-8, which the engine gives
// the system as wide characters); texts of files and reports are one byte per
// character (Latin-1).
#ifdef Q_OS_WIN
inline QString FromPath(const std::string& path) { return QString::fromStdString(path); }
inline std::string ToPath(const QString& path) { return path.toStdString(); }
#else
inline QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
inline std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
#endif
inline QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToLatin1(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace qv::ui

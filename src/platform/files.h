#pragma once

#include <QByteArray>
#include <QString>

namespace zovrek {

// Each of these throws Error, with the system's errno, when it fails.

QByteArray readFile(const QString& path);
void makeFolder(const QString& path);
// Writes a file that only its owner can read.
void writePrivateFile(const QString& path, const QByteArray& content);
// Copies a file and waits until the copy is on the disk. A failed copy leaves nothing behind.
void copyToDisk(const QString& from, const QString& to);
// Renames in one step, over any file of that name, and waits until the new name is on the disk.
void renameOnDisk(const QString& from, const QString& to);

} // namespace zovrek
